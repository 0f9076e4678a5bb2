// The weapons as the sandbox makes them: each syringe kind has its syringe, the bullets and
// effects the weapons fire are in the store, only the guns are tagged for the hand.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/catalogue.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "items/puska.h"
#include "items/spric.h"
#include "ragdoll/stick.h"
#include "tests/support/scenario.h"
#include "world/names.h"

namespace {

namespace names = game::names;

// Every kind of the syringe table has its syringe, and every syringe a kind of the table.
TEST(WeaponNames, EachSyringeKindHasItsSyringe) {
    Scenario s;
    std::set<int> kinds, syringes;
    for (const game::SyringeKind& k : game::spric::kinds()) kinds.insert(k.spricNumber);
    for (std::string_view name : {names::kSpric1, names::kSpric2, names::kSpric3, names::kSpric4, names::kSpric5,
                                  names::kSpric6, names::kSpric7}) {
        eng::GameObject* p = s.scene().templates().prototype(std::string(name));
        ASSERT_NE(p, nullptr) << name;
        ASSERT_NE(p->get<game::spric>(), nullptr) << name;
        syringes.insert(p->get<game::spric>()->spricNumber);
    }
    EXPECT_EQ(syringes, kinds);
    EXPECT_EQ(kinds, (std::set<int>{1, 2, 3, 4, 5, 6, 7}));
}

// Each weapon's bullet and effect are templates of the store; only the nine guns carry the
// tag that lets the hand take them, and the hand has a gun of each of their names.
TEST(WeaponNames, WeaponsFireStoredBulletsAndOnlyTheGunsAreTaggedGun) {
    Scenario s;
    auto& store = s.scene().templates();
    std::set<std::string> tagged;
    for (const content::ItemRow& row : content::weapons().rows) {
        if (!row.strike) continue;
        auto* p = store.prototype(row.name)->get<game::puska>();
        ASSERT_NE(p, nullptr) << row.name;
        EXPECT_EQ(p->metak, nullptr) << row.name << " strikes, and fires too";
    }
    for (std::string_view name : {names::kPuska1, names::kPuska2, names::kPuska3, names::kPuska4, names::kPuska5,
                                  names::kPuska6, names::kPuska7, names::kPuska8, names::kPuska9, names::kTenk1,
                                  names::kTenk2, names::kTenk3}) {
        eng::GameObject* proto = store.prototype(std::string(name));
        auto* p = proto->get<game::puska>();
        ASSERT_NE(p, nullptr) << name;
        ASSERT_NE(p->metak, nullptr) << name;
        EXPECT_EQ(store.find(p->metak->name), p->metak) << name;
        if (proto->compareTag(names::kTagGun)) tagged.insert(std::string(name));
    }
    EXPECT_EQ(tagged.size(), 9u);
    EXPECT_EQ(tagged.count(std::string(names::kTenk1)) + tagged.count(std::string(names::kTenk2)) +
                  tagged.count(std::string(names::kTenk3)),
              0u);
    auto* shocker = store.prototype(std::string(names::kSoker1))->get<game::puska>();
    EXPECT_EQ(store.find(shocker->strujaEffect->name), shocker->strujaEffect);

    eng::GameObject* hand = store.prototype(std::string(names::kStick))->get<game::stick>()->part(4);
    for (size_t n = 0; n < 9; ++n) EXPECT_EQ(hand->child(n)->name(), names::clone(names::kPuska[n])) << n;
}

}  // namespace

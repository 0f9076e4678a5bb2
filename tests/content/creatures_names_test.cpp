// The creature family's names: every one is a template of the sandbox, the cannon's spawned copy
// finds its smoke, flash and sounds, and the first page shows them right after the ragdolls.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/catalogue.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "items/top.h"
#include "tests/support/scenario.h"
#include "world/names.h"

namespace names = game::names;

TEST(CreatureNames, EveryNameIsATemplateAndTheCannonFindsItsParts) {
    Scenario s;
    auto& store = s.scene().templates();
    for (std::string_view n : {names::kCannon, names::kCannonSmoke, names::kCannonFlash, names::kBat,
                               names::kGhost, names::kPhone})
        EXPECT_TRUE(store.find(std::string(n))) << n;

    // The checks below are on a live copy and not on the prototype, so they show what the cannon
    // holds after it is spawned.
    eng::GameObject* cannon = s.spawn(std::string(names::kCannon), {0, 0});
    ASSERT_NE(cannon, nullptr);
    auto* t = cannon->get<game::top>();
    ASSERT_NE(t, nullptr);
    // Compared with the store's own entries: a template of the same name is not enough, it has to
    // be the same one.
    EXPECT_EQ(t->dim, store.find(std::string(names::kCannonSmoke)));
    EXPECT_EQ(t->explosion, store.find(std::string(names::kCannonFlash)));
    EXPECT_TRUE(t->aSource);
    ASSERT_TRUE(t->clip);
    EXPECT_FALSE(t->clip->samples.empty());
    // The size is asserted before the loop, as an empty list would pass it without a check.
    ASSERT_EQ(t->clipDeath.size(), 2u);
    for (const eng::ClipPtr& c : t->clipDeath) EXPECT_TRUE(c && !c->samples.empty());
}

TEST(CreatureNames, TheFirstPageShowsThemAfterTheRagdolls) {
    std::vector<std::string> page1;
    for (const content::CatalogueEntry& e : content::catalogue())
        if (e.page == 1) page1.push_back(e.thing->name);
    std::vector<std::string> want{std::string(names::kBat), std::string(names::kGhost), std::string(names::kCannon),
                                  std::string(names::kPhone)};
    // The four names must stand next to each other in this order. The place of the first is also
    // the number of entries before it, so 4 means places 0 to 3 go to the ragdolls.
    auto at = std::search(page1.begin(), page1.end(), want.begin(), want.end());
    ASSERT_NE(at, page1.end());
    EXPECT_EQ(at - page1.begin(), 4) << "right after the four ragdolls";
}

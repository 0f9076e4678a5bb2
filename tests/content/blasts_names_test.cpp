// Every name the explosives' and hazards' tables test for is a template the sandbox has: a
// misspelt fuse or ragdoll name would silently light or fell nothing.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene.h"
#include "items/blast.h"
#include "tests/support/scenario.h"
#include "tools/buttonGlobalGO_blasts.h"
#include "world/action_buttons.h"
#include "world/names.h"

namespace {

namespace names = game::names;

TEST(BlastNames, EveryNameInTheTablesIsATemplate) {
    Scenario s;
    auto& store = s.scene().templates();
    auto known = [&](std::string_view n) { return store.find(std::string(n)) != nullptr; };
    for (std::string_view n : game::blast::kAllRagdolls) EXPECT_TRUE(known(n)) << n;
    for (std::string_view n : game::blast::kFirstThreeRagdolls) EXPECT_TRUE(known(n)) << n;
    for (const game::ChargeKind& k : game::chargeKinds()) {
        EXPECT_TRUE(known(k.numbers.fuse)) << k.numbers.fuse;
        for (std::string_view n : k.numbers.ragdolls) EXPECT_TRUE(known(n)) << n;
        // The grab that arms this kind's slot names a template too.
        const game::ActionButton* row = nullptr;
        for (const game::ActionButton& b : game::actionButtons())
            if (b.slot == k.slot) row = &b;
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(known(row->armedBy)) << row->armedBy;
        EXPECT_EQ(row->button, k.button);
    }
    for (std::string_view n : {names::kPumpkin, names::kBarrel, names::kBox2, names::kPetarda1, names::kPetarda2,
                               names::kExplosion, names::kBlood, names::kPoison, names::kCactus, names::kWeight,
                               names::kKazan, names::kSveca, names::kVatra})
        EXPECT_TRUE(known(n)) << n;
}

}  // namespace

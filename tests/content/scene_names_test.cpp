// Every name the scene's own tables use resolves to something the game makes: the copies that
// arm the action buttons, the templates the scene controller and the action buttons' handlers
// are given, and every sound a thing carries.
#include <gtest/gtest.h>

#include "content/catalogue.h"
#include "content/sounds.h"
#include "engine/audio.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "tests/support/scenario.h"
#include "tools/buttonGlobalGO.h"
#include "world/action_buttons.h"
#include "world/display.h"

namespace {

TEST(SceneNames, EveryActionButtonIsArmedByAThingTheSceneCanMake) {
    Scenario s;
    for (const game::ActionButton& row : game::actionButtons()) {
        // Some buttons need no thing to arm them; their empty name is not looked up.
        if (row.armedBy.empty()) continue;
        EXPECT_NE(s.scene().templates().find(std::string(row.armedBy)), nullptr)
            << row.name << " is armed by " << row.armedBy << ", which no template makes";
    }
}

TEST(SceneNames, TheControllerAndTheHandlersGetEveryTemplateTheyAskFor) {
    Scenario s;
    game::display& d = s.disp();
    struct Named {
        const char* what;
        eng::TemplatePtr t;
    };
    // The handler's own templates are read through this pointer in the list below, so a missing
    // handler has to stop the test here.
    game::buttonGlobalGO* h = game::buttonGlobalGO::of(s.scene());
    ASSERT_NE(h, nullptr);
    // Pairs each template with a label, since a null pointer could not say which one is missing.
    for (const Named& n : {Named{"krvObject", d.krvObject}, Named{"explosion", d.explosion},
                           Named{"ballon", d.ballon}, Named{"zombie1Real", d.zombie1Real},
                           Named{"zombie2Real", d.zombie2Real}, Named{"zombie3Real", d.zombie3Real},
                           Named{"zombie4Real", d.zombie4Real}, Named{"buttonGlobalGO.explosion", h->explosion},
                           Named{"buttonGlobalGO.blood", h->blood}, Named{"buttonGlobalGO.metak", h->metak}})
        EXPECT_NE(n.t, nullptr) << n.what << " is empty";
    // A clip can exist and still hold no samples, so it is the samples that show the sound was
    // really made; the clip's name tells which one failed.
    for (const eng::ClipPtr& c : d.stickDead) EXPECT_FALSE(c->samples.empty()) << c->name;
    for (const eng::ClipPtr& c : d.sounds) EXPECT_FALSE(c->samples.empty()) << c->name;
}

TEST(SceneNames, EverySoundAThingCarriesIsOneTheGameMakes) {
    Scenario s;
    for (const content::CatalogueEntry& e : content::catalogue()) {
        eng::GameObject* proto = s.scene().templates().prototype(e.thing->name);
        ASSERT_NE(proto, nullptr) << e.thing->name;
        // Walks the whole hierarchy, so a sound on a part of the thing is checked as well as one
        // on its root.
        for (eng::AudioSource* src : proto->getInHierarchy<eng::AudioSource>()) {
            // A source may have no clip; that is allowed and is skipped.
            if (!src->clip) continue;
            EXPECT_FALSE(src->clip->samples.empty()) << e.thing->name << " plays " << src->clip->name;
        }
    }
}

}  // namespace

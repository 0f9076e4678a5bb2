// Where the health bar shows and when: over the head and whatever it wears, and only while it
// has something to say.
#include <gtest/gtest.h>

#include <algorithm>

#include "ragdoll/ragdoll_layout.h"
#include "tests/ragdoll/ragdoll_helpers.h"

using namespace ragdoll_test;

namespace {

float barAlpha(game::stick& st) { return st.healthBar->get<eng::SpriteRenderer>()->color.a; }

// The top of a drawn object's sprite as it is turned now.
float topOf(const eng::GameObject& o) {
    eng::Rect b = o.get<eng::SpriteRenderer>()->sprite->bounds();
    float top = -1e9f;
    // A turned sprite can have its highest point at any of its four corners, so all are carried
    // into world space and the greatest y wins. A unit square turned 45 degrees, for example,
    // reaches about 0.71 above its centre, not 0.5.
    for (eng::Vec2 c : {eng::Vec2{b.x, b.y}, eng::Vec2{b.x + b.w, b.y}, eng::Vec2{b.x, b.y + b.h}, eng::Vec2{b.x + b.w, b.y + b.h}})
        top = std::max(top, o.transformPoint(c).y);
    return top;
}

float barBottom(game::stick& st) {
    eng::GameObject& bar = *st.healthBar;
    eng::Rect b = bar.get<eng::SpriteRenderer>()->sprite->bounds();
    // The lower left corner stands for the whole lower edge, which holds only while the bar is
    // level; a turned bar would need the corner search of topOf.
    return bar.transformPoint({b.x, b.y}).y;
}

TEST(HealthBar, SitsAboveEveryHatAndTheBareHead) {
    for (const char* kind : {"Stick", "Stick3", "Stick4"}) {
        for (int slot = -1; slot < game::ragdoll::kHatLooks; ++slot) {  // -1: no hat
            SCOPED_TRACE(std::string(kind) + " hat " + std::to_string(slot));
            Scenario s;
            eng::GameObject* r = landed(s, kind);
            game::stick& st = stickOf(r);
            eng::GameObject& head = part(r, 0);
            if (slot >= 0) {
                head.child(size_t(slot))->setActive(true);  // as putting the hat on does
                st.mask = true;
            }
            // Frames must run between dressing the head and measuring, so that the bar is placed
            // for what the head wears now.
            s.step(2);
            float wears = topOf(slot >= 0 ? *head.child(size_t(slot)) : head);
            EXPECT_GT(barBottom(st), wears);
            EXPECT_LT(barBottom(st), wears + 0.4f) << "and not far above it";
        }
    }
}

TEST(HealthBar, AFullBarFadesAndDamageOrHealingShowsItAgain) {
    Scenario s;
    eng::GameObject* r = landed(s, "Stick2");
    game::stick& st = stickOf(r);
    s.stepSeconds(1);
    EXPECT_FLOAT_EQ(barAlpha(st), 0) << "full and unchanged for a while";

    st.minusHealth(2);
    s.step(1);
    EXPECT_FLOAT_EQ(barAlpha(st), 1);
    s.stepSeconds(5);
    EXPECT_FLOAT_EQ(barAlpha(st), 1) << "a bar short of full keeps showing";

    // From 8 this stops at the cap of 10 rather than 13, so the bar is full again and may fade.
    st.addHealth(5);
    s.step(1);
    EXPECT_FLOAT_EQ(barAlpha(st), 1) << "healed to full: shown at once";
    s.stepSeconds(1);
    EXPECT_GT(barAlpha(st), 0) << "then fading";
    // With the second before it, this gives the bar about 2.5 s from healing to invisible.
    s.stepSeconds(1.5f);
    EXPECT_FLOAT_EQ(barAlpha(st), 0);
}

}  // namespace

// The rope tool's other links and its ties to the world: the picker beside the rope button, a
// weld, a hinge and a spring made by the same two touches and told apart by their lines, a
// ragdoll hung from the ceiling, a hinge's motor switched by a tap on its ring, cutting at the
// world, and every kind saved, loaded and undone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/physics.h"
#include "engine/render.h"
#include "engine/ui.h"
#include "ragdoll/ragdoll_layout.h"
#include "tests/saves/saves_helpers.h"
#include "world/names.h"
#include "world/freeze.h"
#include "world/rope_tool.h"

using namespace saves_test;
using eng::GameObject;
using eng::Ref;
using eng::Vec2;
using game::LinkKind;

namespace {

const char* const kPicker[] = {"LinkRope", "LinkWeld", "LinkHinge", "LinkSpring"};

struct Links {
    Scenario s;

    Links() {
        s.press("InventoryButton");  // the panel away from the top of the view
        s.step(2);
    }
    game::display& d() { return s.disp(); }
    GameObject* thing(const std::string& name, Vec2 at) { return s.spawn(name, at, Scenario::Registry::Yes); }
    void mode(int m) {
        for (int i = 0; i < 3 && d().ropeMode != m; ++i) s.press("Rope");
        ASSERT_EQ(d().ropeMode, m);
    }
    void tying(LinkKind kind) {
        mode(1);
        s.press(kPicker[int(kind)]);
        ASSERT_EQ(d().ropeKind, int(kind));
    }
    void tap(Vec2 p) {
        s.touchDown(p);
        s.release();
    }
    // The camera over the given point, zoomed out: the ceiling's underside is at y 20.
    void look(Vec2 at) {
        eng::Camera* cam = s.scene().mainCamera();
        cam->halfHeight = 10;
        cam->gameObject().setPosition(eng::Vec3(at, cam->gameObject().position().z));
        s.step(1);
    }
    size_t links() { return d().ropeList.size(); }
    GameObject& picker(int kind) { return *d().linkButtons[size_t(kind)].get(); }
    std::optional<game::LinkSpec> link(size_t i) { return game::linkAt(d(), i); }
};

// Each kind by the same two touches, from the picker that shows only while tying; each drawn in
// its own look, and cut by the cut at either end.
TEST(Links, EachKindIsTiedByTwoTouchesDrawnApartAndCut) {
    Links l;
    for (int k = 0; k < game::kLinkKinds; ++k) EXPECT_FALSE(l.picker(k).activeSelf()) << kPicker[k] << " hidden until tying";
    l.mode(1);
    for (int k = 0; k < game::kLinkKinds; ++k) EXPECT_EQ(l.picker(k).name(), kPicker[k]);
    for (int k = 0; k < game::kLinkKinds; ++k) EXPECT_TRUE(l.picker(k).activeSelf()) << kPicker[k];

    struct Case {
        LinkKind kind;
        bool (*jointIs)(GameObject&);
    };
    const Case cases[] = {
        {LinkKind::Rope, [](GameObject& o) { auto* j = o.get<eng::DistanceJoint>(); return j && j->springFrequency() == 0; }},
        {LinkKind::Weld, [](GameObject& o) { return o.get<eng::WeldJoint>() != nullptr; }},
        {LinkKind::Hinge, [](GameObject& o) { return o.get<eng::RevoluteJoint>() != nullptr; }},
        {LinkKind::Spring, [](GameObject& o) { auto* j = o.get<eng::DistanceJoint>(); return j && j->springFrequency() > 0; }},
    };
    std::vector<eng::Color> looks;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(game::linkKindName(c.kind)));
        GameObject* a = l.thing("crate", {-3, -5});
        GameObject* b = l.thing("crate", {0, -5});
        l.s.step(30);
        l.tying(c.kind);
        // The chosen kind's tile is lit, the others not.
        for (int k = 0; k < game::kLinkKinds; ++k)
            EXPECT_EQ(l.picker(k).get<eng::Image>()->color == game::kChosenTile, k == int(c.kind));
        l.tap(a->position().xy());
        l.tap(b->position().xy());
        ASSERT_EQ(l.links(), 1u);
        EXPECT_TRUE(c.jointIs(*a));
        auto link = l.link(0);
        ASSERT_TRUE(link);
        EXPECT_EQ(link->kind, c.kind);
        EXPECT_EQ(link->from, a);
        EXPECT_EQ(link->to, b);
        EXPECT_FALSE(link->toWorld);
        eng::LineRenderer* line = a->get<eng::LineRenderer>();
        ASSERT_NE(line, nullptr);
        for (const eng::Color& seen : looks) EXPECT_FALSE(seen == line->startColor) << "a look of its own";
        looks.push_back(line->startColor);

        l.mode(2);
        l.tap(b->position().xy());
        EXPECT_EQ(l.links(), 0u);
        EXPECT_TRUE(a->getAll<eng::Joint>().empty());
        EXPECT_TRUE(a->getAll<eng::LineRenderer>().empty());
        l.s.scene().destroy(a);
        l.s.scene().destroy(b);
        l.s.step(2);
    }
    l.mode(0);
    for (int k = 0; k < game::kLinkKinds; ++k) EXPECT_FALSE(l.picker(k).activeSelf()) << kPicker[k] << " away with the tool";
}

// A ragdoll tied by its head to the ceiling hangs and swings there, never further from the
// point than the rope is long; the cut at that point drops it.
TEST(Links, ARagdollTiedToTheCeilingSwingsWithinTheRopeAndDropsWhenCut) {
    Links l;
    l.look({0, 12});
    GameObject* figure = l.thing("Stick", {2, 14});
    l.s.step(5);
    GameObject* head = stickOf(figure).part(game::ragdoll::kHeadPart);
    l.mode(1);
    l.tap(head->position().xy());
    const Vec2 anchor{-1, 20};
    l.tap(anchor + Vec2{0, -0.1f});  // a fingertip under the ceiling's face
    ASSERT_EQ(l.links(), 1u);
    auto link = l.link(0);
    ASSERT_TRUE(link && link->toWorld);
    EXPECT_EQ(link->to->name(), game::names::kCeiling);
    EXPECT_NEAR(link->at.x, anchor.x, 0.05f);
    EXPECT_NEAR(link->at.y, anchor.y, 0.02f) << "on the face itself";
    const float length = link->length;
    EXPECT_LT(length, 6.5f);

    float leftmost = 100, rightmost = -100, worst = 0;
    for (int i = 0; i < 600; ++i) {
        l.s.step(1);
        Vec2 p = head->position().xy();
        worst = std::max(worst, eng::distance(p, anchor) - length);
        leftmost = std::min(leftmost, p.x);
        rightmost = std::max(rightmost, p.x);
    }
    EXPECT_LT(worst, 0.05f) << "never further than the rope";
    EXPECT_LT(leftmost, anchor.x - 0.5f) << "it swings through under the point";
    EXPECT_GT(rightmost, anchor.x + 0.5f);
    EXPECT_GT(head->position().y, 20 - length - 0.1f) << "and hangs there";

    l.mode(2);
    l.tap(anchor + Vec2{0, -0.1f});
    EXPECT_EQ(l.links(), 0u);
    l.s.step(90);
    EXPECT_LT(head->position().y, 20 - length - 3) << "cut, it drops";
}

// A weld tied between two things holds them as one piece through a throw and a landing.
TEST(Links, AWeldedPairKeepsItsPoseThroughAThrow) {
    Links l;
    GameObject* a = l.thing("crate", {-2, -5});
    GameObject* b = l.thing("crate", {0, -5});
    l.s.step(60);
    l.tying(LinkKind::Weld);
    l.tap(a->position().xy());
    l.tap(b->position().xy());
    ASSERT_EQ(l.links(), 1u);
    l.mode(0);
    auto relative = [&] { return a->inverseTransformPoint(b->position().xy()); };
    Vec2 start = relative();
    l.s.touchDown(a->position().xy());
    l.s.dragTo({-3, -3}, 20);
    l.s.dragTo({-2, -2}, 12);
    l.s.release();
    float worst = 0, highest = -100;
    int off = 0;
    for (int i = 0; i < 240; ++i) {
        l.s.step(1);
        float d = eng::distance(relative(), start);
        worst = std::max(worst, d);
        off += d > 1e-3f;
        highest = std::max(highest, a->position().y);
    }
    EXPECT_GT(highest, -2) << "it flew";
    // The frame of the landing may sweep one of the pair to its impact alone; the next step
    // puts it back.
    EXPECT_LE(off, 2) << "held together in flight";
    EXPECT_LT(worst, 0.15f);
    EXPECT_LT(eng::distance(relative(), start), 1e-3f) << "and at rest";
}

// A hinge to the ceiling carries a crate on its pin; a tap on the ring (with hinges chosen)
// starts its motor, which swings the crate up about the pin as far as the ceiling lets it, and
// a second tap stops it. Both taps are acts to undo.
TEST(Links, AHingesMotorTurnsItsThingAFullTurnAndATapSwitchesIt) {
    Links l;
    l.look({0, 14});
    GameObject* crate = l.thing("crate", {0, 16});
    l.s.step(2);
    l.tying(LinkKind::Hinge);
    l.tap(crate->position().xy());
    const Vec2 pin{1.5f, 20};
    l.tap(pin + Vec2{0, -0.1f});
    ASSERT_EQ(l.links(), 1u);
    ASSERT_TRUE(l.link(0)->toWorld);
    EXPECT_FALSE(l.link(0)->motor);
    l.s.step(120);  // it swings down and about comes to rest under the pin
    const float radius = eng::distance(crate->position().xy(), pin);

    l.tap(pin);
    ASSERT_TRUE(l.link(0)->motor);
    EXPECT_EQ(l.links(), 1u) << "the tap made no new link";
    EXPECT_FALSE(l.d().preesedInstRope1);
    const float hung = crate->rotation();
    float turned = 0, last = hung;
    for (int i = 0; i < 60; ++i) {
        l.s.step(1);
        float r = crate->rotation();
        turned += std::remainder(r - last, 360.0f);
        last = r;
        EXPECT_NEAR(eng::distance(crate->position().xy(), pin), radius, 0.05f);
    }
    EXPECT_GT(std::fabs(turned), 45) << "the motor lifts it";
    EXPECT_LT(std::fabs(turned), 180) << "at the motor's pace";

    l.tap(pin);
    EXPECT_FALSE(l.link(0)->motor);
    ASSERT_TRUE(keeper(l.s).undo());
    EXPECT_TRUE(l.link(0)->motor) << "the stop undone";
    ASSERT_TRUE(keeper(l.s).undo());
    EXPECT_FALSE(l.link(0)->motor) << "the start undone";
}

// A hinge from a crate to a frozen one, its motor on: the crate turns a full turn about the pin
// at the motor's pace, lifting itself round.
TEST(Links, AHingeToAFrozenThingTurnsItsThingAFullTurn) {
    Links l;
    GameObject* post = l.thing("crate", {0, 0});
    GameObject* arm = l.thing("crate", {1.6f, 0});
    game::setFrozen(l.d(), *post, true);  // where it came, in the air
    game::LinkSpec spec;
    spec.kind = LinkKind::Hinge;
    spec.from = arm;
    spec.to = post;
    spec.at = post->position().xy();
    spec.motor = true;
    ASSERT_TRUE(game::makeLink(l.d(), spec));
    float turned = 0, last = arm->rotation();
    int frames = 0;
    for (; frames < 600 && std::fabs(turned) < 360; ++frames) {
        l.s.step(1);
        turned += std::remainder(arm->rotation() - last, 360.0f);
        last = arm->rotation();
    }
    EXPECT_GE(std::fabs(turned), 360) << "a full turn within ten seconds";
    EXPECT_GE(frames, 120) << "at the motor's pace (120 degrees a second), not at once";
    EXPECT_LT(eng::distance(post->position().xy(), spec.at), 1e-3f) << "the frozen post stays";
}

// A spring to the ceiling, pulled down and let go, swings about its rest and comes to rest.
TEST(Links, ASpringPulledAndLetGoSwingsAndSettles) {
    Links l;
    l.look({0, 12});
    GameObject* crate = l.thing("crate", {0, 17});
    l.s.step(2);
    l.tying(LinkKind::Spring);
    l.tap(crate->position().xy());
    l.tap({0, 19.9f});
    ASSERT_EQ(l.links(), 1u);
    l.mode(0);
    l.s.step(240);
    const float rest = crate->position().y;
    l.s.touchDown(crate->position().xy());
    l.s.dragTo({0, rest - 2}, 20);
    l.s.step(20);
    l.s.release();
    int crossings = 0;
    float before = crate->position().y - rest;
    for (int i = 0; i < 180; ++i) {
        l.s.step(1);
        float now = crate->position().y - rest;
        if (now * before < 0) ++crossings;
        before = now;
    }
    EXPECT_GE(crossings, 3) << "up and down about its rest";
    l.s.step(600);
    EXPECT_NEAR(crate->position().y, rest, 0.05f) << "and settles where it hung";
    EXPECT_LT(crate->get<eng::RigidBody>()->velocity().length(), 0.05f);
}

// Cutting at the world takes what is tied within a fingertip of the touch and nothing else.
TEST(Links, CuttingAtTheWorldTakesOnlyWhatIsTiedThere) {
    Links l;
    l.look({0, 12});
    GameObject* a = l.thing("crate", {-3, 16});
    GameObject* b = l.thing("crate", {3, 16});
    l.s.step(2);
    l.mode(1);
    l.tap(a->position().xy());
    l.tap({-3, 19.9f});
    l.tap(b->position().xy());
    l.tap({3, 19.9f});
    ASSERT_EQ(l.links(), 2u);
    l.mode(2);
    l.tap({0, 19.9f});
    EXPECT_EQ(l.links(), 2u) << "nothing tied there";
    l.tap({3, 19.9f});
    ASSERT_EQ(l.links(), 1u);
    EXPECT_EQ(l.link(0)->from, a);
}

// Links of every kind, to things and to the world, come back the same from a scene file in a
// fresh run and from an undo of the broom.
TEST(Links, EveryKindIsSavedLoadedAndUndone) {
    Links l;
    GameObject* a = l.thing("crate", {-6, 10});
    GameObject* b = l.thing("crate", {-3, 10});
    GameObject* c = l.thing("crate", {0, 10});
    GameObject* e = l.thing("ball", {3, 10});
    GameObject* floor = l.s.scene().find(game::names::kFloor);
    GameObject* ceiling = l.s.scene().find(game::names::kCeiling);
    auto make = [&](LinkKind kind, GameObject* from, GameObject* to, Vec2 at, bool motor = false) {
        game::LinkSpec spec;
        spec.kind = kind;
        spec.from = from;
        spec.to = to;
        spec.toWorld = game::isWall(to);
        spec.at = at;
        spec.motor = motor;
        ASSERT_TRUE(game::makeLink(l.d(), spec));
    };
    make(LinkKind::Weld, a, b, {-4.5f, 10});
    make(LinkKind::Hinge, b, c, {-1.5f, 10}, true);
    make(LinkKind::Spring, c, ceiling, {0, 20});
    make(LinkKind::Rope, e, floor, game::pointOnWall(*floor, {3, 0}));
    make(LinkKind::Hinge, a, ceiling, {-6, 20});
    ASSERT_EQ(l.links(), 5u);
    auto shape = [](Scenario& s) {
        std::string out;
        for (size_t i = 0; i < s.disp().ropeList.size(); ++i) {
            auto k = game::linkAt(s.disp(), i);
            if (!k) continue;
            char buf[200];
            std::snprintf(buf, sizeof buf, "%s %s>%s %s at %.2f,%.2f len %.2f motor %d\n",
                          std::string(game::linkKindName(k->kind)).c_str(), k->from->root()->name().c_str(),
                          k->to->root()->name().c_str(), k->toWorld ? "world" : "thing", double(k->at.x), double(k->at.y),
                          double(k->length), int(k->motor));
            out += buf;
        }
        return out;
    };
    const std::string before = shape(l.s);
    const std::string text = keeper(l.s).saveText();

    Scenario fresh;
    std::string why;
    ASSERT_TRUE(keeper(fresh).loadText(text, &why)) << why;
    EXPECT_EQ(shape(fresh), before);
    EXPECT_EQ(keeper(fresh).saveText(), text) << "saved again, the same file";

    // Undone, the broom gives back each link as it was at the sweep (in whatever order).
    auto sorted = [](std::string t) {
        std::vector<std::string> lines;
        for (size_t at = 0, nl; (nl = t.find('\n', at)) != std::string::npos; at = nl + 1) lines.push_back(t.substr(at, nl - at));
        std::sort(lines.begin(), lines.end());
        return lines;
    };
    const auto swept = sorted(shape(l.s));
    l.s.press("DeleteAll");
    l.s.step(2);
    EXPECT_EQ(l.links(), 0u);
    ASSERT_TRUE(keeper(l.s).undo());
    EXPECT_EQ(sorted(shape(l.s)), swept);
}

}  // namespace

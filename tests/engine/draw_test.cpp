/*
 * Checks the draw list a scene builds from its sprite and line drawers, and the bounds of a
 * sprite. Each DrawList test sets up drawers, calls finishLoad, and then reads the positions,
 * colours or order that buildDrawList puts in the list. Some build the list again and again after
 * changes, to cover what is carried over from earlier builds. Changes made straight to a drawer's
 * fields show in the next build, while a destroy needs a frame first.
 */
#include <functional>
#include <string>

#include "engine/physics.h"
#include "engine/render.h"
#include "fixture.h"

using namespace eng;
using namespace enginetest;

namespace {

TEST(DrawList, SpritesSortByLayerOrderDepthThenCreation) {
    registerSortingLayer("top", 50);
    World w;
    auto sprite = std::make_shared<Sprite>(Sprite{"dot", {Shape::circle({0, 0}, 0.5f, Color::white())}});
    struct Row {
        const char* name;
        const char* layer;
        int order;
        // Rows are made out of drawing order. Expected is layer first, then order, then depth with
        // the larger z ahead, then creation: far (3), first and second (0), near (-1), then front
        // for its order 5, and top last for its layer.
        float z;
    } rows[] = {
        {"top", "top", 0, 0},       {"front", "Default", 5, 0}, {"near", "Default", 0, -1},
        {"far", "Default", 0, 3}, {"first", "Default", 0, 0}, {"second", "Default", 0, 0},
    };
    for (auto r : rows) {
        GameObject& o = w.scene->create(r.name);
        o.setPosition(Vec3{0, 0, r.z});
        auto& s = o.add<SpriteRenderer>();
        s.sprite = sprite;
        s.sortingLayer = r.layer;
        s.sortingOrder = r.order;
    }
    GameObject& hidden = w.scene->create("hidden");
    hidden.add<SpriteRenderer>().sprite = sprite;
    // Invisible drawers are left out: eight are made and seven are listed.
    hidden.get<SpriteRenderer>()->visible = false;
    GameObject& flipped = w.scene->create("flipped");
    flipped.setLocalScale({2, 3});
    auto& fs = flipped.add<SpriteRenderer>();
    fs.sprite = sprite;
    // The flip comes out as a negative x scale, {2, 3} turning into {-2, 3}, and order -1 puts
    // this drawer at the front of the list.
    fs.flipX = true;
    fs.sortingOrder = -1;
    w.scene->finishLoad();

    DrawList dl;
    w.scene->buildDrawList(dl);
    std::vector<float> zs;
    std::vector<int> orders;
    for (auto& d : dl.sprites) zs.push_back(d.z), orders.push_back(d.order);
    ASSERT_EQ(dl.sprites.size(), 7u);
    EXPECT_EQ(orders, (std::vector<int>{-1, 0, 0, 0, 0, 5, 0}));
    EXPECT_EQ(zs, (std::vector<float>{0, 3, 0, 0, -1, 0, 0}));
    EXPECT_EQ(dl.sprites.back().layer, 50);
    EXPECT_EQ(dl.sprites.front().scale, (Vec2{-2, 3}));
}

// The order is carried from frame to frame and mended where keys changed: it must always come
// out as a fresh sort would give it.
TEST(DrawList, OrderFollowsChangesFromFrameToFrame) {
    World w;
    auto sprite = std::make_shared<Sprite>(Sprite{"dot", {Shape::circle({0, 0}, 0.5f, Color::white())}});
    std::vector<SpriteRenderer*> all;
    auto add = [&](int order, float z) {
        GameObject& o = w.scene->create("s" + std::to_string(all.size()));
        // x holds the index in creation order, so the check can tell from the draw list alone
        // which of two equal drawers was made first.
        o.setPosition(Vec3{float(all.size()), 0, z});
        auto& r = o.add<SpriteRenderer>();
        r.sprite = sprite;
        r.sortingOrder = order;
        all.push_back(&r);
    };
    // Orders run over 0 to 4 and depths over 0 to 3, and each of the 20 pairs comes up twice:
    // drawers 0 and 20 both get order 0 and depth 0. These ties are what puts creation order to
    // the test.
    for (int i = 0; i < 40; ++i) add((i * 7) % 5, float((i * 3) % 4));
    w.scene->finishLoad();
    Random pick(3);
    DrawList dl;
    auto check = [&](const char* what) {
        w.scene->buildDrawList(dl);
        for (size_t k = 1; k < dl.sprites.size(); ++k) {
            const SpriteDraw &a = dl.sprites[k - 1], &b = dl.sprites[k];
            bool ok = a.layer != b.layer ? a.layer < b.layer
                    : a.order != b.order ? a.order < b.order
                    : a.z != b.z         ? a.z > b.z
                                         : a.position.x < b.position.x;  // creation order
            ASSERT_TRUE(ok) << what << ", place " << k;
        }
    };
    check("first frame");
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"orders changed", [&] { for (int i = 0; i < 5; ++i) all[size_t(pick.range(0, 40))]->sortingOrder = pick.range(-3, 8); }},
        {"depths changed", [&] {
             for (int i = 0; i < 5; ++i) {
                 GameObject& o = all[size_t(pick.range(0, 40))]->gameObject();
                 // Keeps x, which the check reads as creation order.
                 o.setPosition(Vec3{o.position().x, 0, float(pick.range(-2, 5))});
             }
         }},
        {"a layer changed", [&] { all[size_t(pick.range(0, 40))]->sortingLayer = "ui"; }},
        {"some hidden, others shown", [&] { for (int i = 0; i < 6; ++i) all[size_t(pick.range(0, 40))]->visible ^= true; }},
        {"new drawers", [&] { for (int i = 0; i < 3; ++i) add(pick.range(0, 5), 1); }},
        {"nothing", [] {}},
    };
    for (int round = 0; round < 3; ++round)
        for (const auto& c : changes) {
            c.change();
            check(c.what);
        }
}

// A drawer that stands still out of view is set aside and not looked at again; whatever moves
// it (code, its parent, its body) or the view brings it back at its new place, and one destroyed
// meanwhile is simply gone.
TEST(DrawList, DrawersSetAsideOutOfViewComeBackWhenTheyOrTheViewMove) {
    auto sprite = std::make_shared<Sprite>(Sprite{"dot", {Shape::circle({0, 0}, 0.5f, Color::white())}});
    struct Scene3 {
        GameObject &cam, &parent, &drawer;
    };
    const struct {
        const char* what;
        std::function<void(World&, Scene3&)> change;
        bool drawn;
        Vec2 at;
    } cases[] = {
        {"nothing moved", [](World&, Scene3&) {}, false, {}},
        {"moved into view", [](World&, Scene3& s) { s.drawer.setPosition(Vec3{1, 0, 0}); }, true, {1, 0}},
        {"its parent moved", [](World&, Scene3& s) { s.parent.setPosition(Vec3{-29, 1, 0}); }, true, {1, 1}},
        {"its parent shrank towards it", [](World&, Scene3& s) { s.parent.setLocalScale({0.05f, 1}); }, true, {1.5f, 0}},
        {"the view moved over it", [](World&, Scene3& s) { s.cam.setPosition(Vec3{30, 0, 0}); }, true, {30, 0}},
        {"its body carried it in", [](World& w, Scene3& s) {
             // From x 30 at -60 a second for 25 x 0.02 = 0.5 s, the body arrives at 0.
             s.drawer.get<RigidBody>()->setVelocity({-60, 0});
             w.frames(25);  // 0.5 s at 60 units a second
         }, true, {0, 0}},
        {"destroyed", [](World& w, Scene3& s) { w.scene->destroy(&s.drawer); w.frames(1); }, false, {}},
    };
    for (const auto& c : cases) {
        World w;
        GameObject& cam = w.scene->create("camera");
        cam.add<Camera>().halfHeight = 5;
        GameObject& parent = w.scene->create("parent");
        parent.setPosition(Vec3{0, 0, 0});
        GameObject& drawer = w.scene->create("drawer", &parent);
        // Local x 30 is far out of a view of half height 5. The parent cases follow from it: -29 +
        // 30 = 1, and 30 x 0.05 = 1.5.
        drawer.setLocalPosition(Vec3{30, 0, 0});
        drawer.add<SpriteRenderer>().sprite = sprite;
        // The body is added only for the case with "body" in its name, whose change fetches it, so
        // that word must stay there. Without gravity the drawer keeps its y.
        if (std::string(c.what).find("body") != std::string::npos) drawer.add<RigidBody>().setGravityScale(0);
        w.scene->finishLoad();
        Scene3 s{cam, parent, drawer};
        DrawList dl;
        for (int f = 0; f < 3; ++f) {
            w.frames(1);
            w.scene->buildDrawList(dl);
            ASSERT_TRUE(dl.sprites.empty()) << c.what;
        }
        c.change(w, s);
        // This extra frame can take the body another 60 x 0.02 = 1.2 units past 0, inside the 1.5
        // allowed below.
        w.frames(1);
        w.scene->buildDrawList(dl);
        ASSERT_EQ(dl.sprites.size(), c.drawn ? 1u : 0u) << c.what;
        if (c.drawn) {
            EXPECT_NEAR(dl.sprites[0].position.x, c.at.x, 1.5f) << c.what;  // a body: within a step
            EXPECT_NEAR(dl.sprites[0].position.y, c.at.y, 0.01f) << c.what;
        }
    }
}

TEST(DrawList, LinesCarryMaterialColourAndDisappearWhenDestroyed) {
    registerSortingLayer("top", 50);
    World w;
    GameObject& rope = w.scene->create("rope");
    auto& l = rope.add<LineRenderer>();
    l.points = {{0, 0, 0}, {1, 2, 0}};
    l.sortingLayer = "top";
    l.startColor = Color(1, 0.5f, 0, 1);
    l.material = std::make_shared<Material>(Material{"rope", Color(0.5f, 1, 1, 1)});
    w.scene->finishLoad();
    DrawList dl;
    w.scene->buildDrawList(dl);
    ASSERT_EQ(dl.lines.size(), 1u);
    EXPECT_EQ(dl.lines[0].points, (std::vector<Vec2>{{0, 0}, {1, 2}}));
    // Start colour times material colour, channel by channel: red 1 x 0.5, green 0.5 x 1, blue 0 x
    // 1.
    EXPECT_EQ(dl.lines[0].startColor, Color(0.5f, 0.5f, 0, 1));
    EXPECT_EQ(dl.lines[0].layer, 50);
    w.scene->destroy(&l);
    w.frames(1);
    w.scene->buildDrawList(dl);
    EXPECT_TRUE(dl.lines.empty());
}

TEST(Sprites, BoundsCoverEveryShape) {
    // The box spans x -1 to 1, the circle x 2 to 4 and y up to 1, the capsule y down to -3.5 with
    // its radius. Together that is x -1 to 4 and y -3.5 to 1, so 5 by 4.5 from the corner (-1,
    // -3.5).
    Sprite s{"mix", {Shape::box({0, 0}, {2, 1}, Color::white()), Shape::circle({3, 0}, 1, Color::white()),
                     Shape::capsule({0, -2}, {0, -3}, 0.5f, Color::white())}};
    Rect b = s.bounds();
    EXPECT_FLOAT_EQ(b.x, -1);
    EXPECT_FLOAT_EQ(b.y, -3.5f);
    EXPECT_FLOAT_EQ(b.w, 5);
    EXPECT_FLOAT_EQ(b.h, 4.5f);
    EXPECT_EQ(Sprite{}.bounds(), Rect{});
}

}  // namespace

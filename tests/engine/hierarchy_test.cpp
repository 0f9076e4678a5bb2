/*
 * Checks how objects are arranged, found and placed in a scene, and how templates turn into
 * prototypes and copies. Component searches walk the tree depth first and can skip inactive
 * branches, while the scene's lookups see active objects only. World poses are worked out from the
 * chain of parents, and a change of parent adjusts the local pose to keep the world one. A
 * template's builder makes one inactive prototype to be read, and a spawned copy is what gets the
 * hooks.
 */
#include <cmath>

#include "fixture.h"

using namespace eng;
using namespace enginetest;

namespace {

// Labels a component so a search result can be compared as a list of names; one object may carry
// several.
struct Marker : Behaviour {
    explicit Marker(std::string n) : name(std::move(n)) {}
    std::string name;
};

std::vector<std::string> names(const std::vector<Marker*>& ms) {
    std::vector<std::string> out;
    for (auto* m : ms) out.push_back(m->name);
    return out;
}

TEST(Hierarchy, ComponentsDepthFirstParentBeforeChildren) {
    World w;
    GameObject& root = w.scene->create("root");
    root.add<Marker>("root1");
    root.add<Marker>("root2");
    GameObject& a = w.scene->create("a", &root);
    a.add<Marker>("a");
    GameObject& b = w.scene->create("b", &root);
    b.add<Marker>("b");
    w.scene->create("c", &b).add<Marker>("c");
    GameObject& d = w.scene->create("d", &root);
    d.add<Marker>("d");
    b.setActive(false);
    w.scene->finishLoad();

    EXPECT_EQ(names(root.getInHierarchy<Marker>()), (std::vector<std::string>{"root1", "root2", "a", "b", "c", "d"}));
    // With true, b is left out and c with it, though c itself was never switched off.
    EXPECT_EQ(names(root.getInHierarchy<Marker>(true)), (std::vector<std::string>{"root1", "root2", "a", "d"}));
    EXPECT_TRUE(b.child(0)->getInHierarchy<Marker>(true).empty()) << "active itself, but under an inactive parent";
    EXPECT_EQ(b.child(0)->getInChildren<Marker>(true), nullptr);
    EXPECT_EQ(names(root.getAll<Marker>()), (std::vector<std::string>{"root1", "root2"}));
    EXPECT_EQ(b.child(0)->getInParent<Marker>()->name, "c") << "itself first";
    // bare has no Marker of its own, so the search climbs to b, and finds it though b is inactive.
    EXPECT_EQ(w.scene->create("bare", &b).getInParent<Marker>()->name, "b");
    EXPECT_EQ(root.child(9), nullptr);
    EXPECT_EQ(root.findChild("d"), &d);

    // Moving a child reorders: it goes after its new siblings.
    a.setParent(&d);
    EXPECT_EQ(names(root.getInHierarchy<Marker>(true)), (std::vector<std::string>{"root1", "root2", "d", "a"}));
    // An object cannot become its own ancestor.
    root.setParent(&a);
    // The call is refused and root stays at the top; taking it would close a loop that a walk over
    // the tree could not leave.
    EXPECT_EQ(root.parent(), nullptr);
}

TEST(Hierarchy, FindByTagInCreationOrderActiveOnly) {
    World w;
    GameObject& s1 = w.scene->create("s1");
    GameObject& parent = w.scene->create("p");
    GameObject& s2 = w.scene->create("s2", &parent);
    GameObject& s3 = w.scene->create("s3");
    for (auto* o : {&s1, &s2, &s3}) o->setTag("stick");
    w.scene->create("other").setTag("Stick");  // tags compare exactly
    w.scene->finishLoad();
    EXPECT_EQ(w.scene->findAllWithTag("stick"), (std::vector<GameObject*>{&s1, &s2, &s3}));
    parent.setActive(false);
    // s2 is active itself but drops out with its parent.
    EXPECT_EQ(w.scene->findAllWithTag("stick"), (std::vector<GameObject*>{&s1, &s3}));
    EXPECT_EQ(w.scene->find("s2"), nullptr);
}

TEST(Hierarchy, WorldTransformComposesThroughParents) {
    World w;
    GameObject& p = w.scene->create("p");
    p.setPosition(Vec3{10, 0, 1});
    p.setRotation(90);
    p.setLocalScale({2, 2});
    GameObject& c = w.scene->create("c", &p);
    c.setLocalPosition({1, 0, 0.5f});
    c.setLocalRotation(10);
    // {1, 0} is scaled by 2 to {2, 0}, turned by 90 degrees to {0, 2} and moved by the parent to
    // {10, 2}. Depth is only added, 1 + 0.5, and the angles add up to 100.
    EXPECT_NEAR(c.position().x, 10, 1e-4);
    EXPECT_NEAR(c.position().y, 2, 1e-4);
    EXPECT_FLOAT_EQ(c.position().z, 1.5f);
    EXPECT_FLOAT_EQ(c.rotation(), 100);
    // The same steps backwards: {12, 0} lies {2, 0} from the parent, turns back to {0, -2} and is
    // halved to {0, -1}.
    c.setPosition(Vec2{12, 0});
    EXPECT_NEAR(c.localPosition().x, 0, 1e-4);
    EXPECT_NEAR(c.localPosition().y, -1, 1e-4);

    // Rotating about a point moves the object around it and turns it by the same angle.
    GameObject& r = w.scene->create("r");
    r.setPosition(Vec2{2, 0});
    r.rotateAround({1, 0}, 90);
    // The offset {1, 0} from the pivot turns into {0, 1}, giving {1, 1}.
    EXPECT_NEAR(r.position().x, 1, 1e-5);
    EXPECT_NEAR(r.position().y, 1, 1e-5);
    EXPECT_FLOAT_EQ(r.rotation(), 90);

    // Reparenting keeps the world pose.
    r.setParent(&p);
    EXPECT_NEAR(r.position().x, 1, 1e-4);
    EXPECT_NEAR(r.position().y, 1, 1e-4);
    EXPECT_NEAR(r.rotation(), 90, 1e-4);
    // World scale 1 under a parent scaled by 2 means the local scale became 0.5.
    EXPECT_NEAR(r.lossyScale().x, 1, 1e-5);
}

TEST(Templates, CloneNamesAndPrototypes) {
    World w;
    Log log;
    int builds = 0;
    w.scene->templates().add(std::make_shared<Template>(Template{"Stick", [&](GameObject& root) {
        ++builds;
        root.setTag("stick");
        root.add<Probe>(log, "stick");
        GameObject& torso = root.scene().create("torso", &root);
        torso.setTag("telo1");
    }}));
    w.scene->finishLoad();

    GameObject* proto = w.scene->templates().prototype("Stick");
    ASSERT_NE(proto, nullptr);
    EXPECT_EQ(w.scene->templates().prototype("Stick"), proto) << "built once";
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(proto->name(), "Stick");
    EXPECT_FALSE(proto->activeInHierarchy());
    EXPECT_EQ(proto->child(0)->tag(), "telo1") << "its parts can be read";
    // The prototype's torso has this tag, but being inactive it is not found.
    EXPECT_TRUE(w.scene->findAllWithTag("telo1").empty());
    EXPECT_EQ(w.scene->templates().prototype("nothing"), nullptr);

    GameObject* copy = w.scene->spawn("Stick", {1, 2, 0}, 30);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Stick(Clone)");
    EXPECT_EQ(copy->child(0)->name(), "torso");
    EXPECT_FLOAT_EQ(copy->position().x, 1);
    EXPECT_FLOAT_EQ(copy->rotation(), 30);
    EXPECT_EQ(w.scene->findAllWithTag("stick"), std::vector<GameObject*>{copy});
    EXPECT_EQ(w.scene->find("Stick(Clone)"), copy);
    EXPECT_EQ(w.scene->spawn("nothing", {}), nullptr);

    w.frames(1);
    EXPECT_EQ(of(log, "stick"), (std::vector<std::string>{"awake", "onEnable", "start", "fixedUpdate", "update"}))
        << "only the spawned copy runs; the prototype never does";
}

}  // namespace

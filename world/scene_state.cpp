/*
 * Moves the sandbox between its live objects and a SceneDoc. captureScene records the saved things
 * first and notes each one's index, then uses those indices to name the ends of links and the
 * targets of armed buttons. checkScene holds a document against the scene without changing it,
 * working from template prototypes because nothing is built yet. applyScene clears what is there
 * and builds the document, and expects one that has passed readSceneFile and checkScene.
 * linkRecordOf and linkSpecOf translate single links between the document's form and the rope
 * tool's.
 */
#include "world/scene_state.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <utility>

#include "engine/clock.h"
#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "engine/settings.h"
#include "engine/text.h"
#include "items/blast.h"
#include "ragdoll/ragdoll_layout.h"
#include "ragdoll/stickPress.h"
#include "tools/spawn_place.h"
#include "world/action_buttons.h"
#include "world/display.h"
#include "world/names.h"
#include "world/rope_tool.h"
#include "world/sceneKeeper.h"
#include "world/slow_motion.h"
#include "world/speed.h"
#include "world/worldBounds.h"

namespace game {

namespace {

// A crowd: more bodies than this with their origins in one square of the grid below. Bodies
// piled on one point make the physics engine's broad phase quadratic (a freeze, then a crash),
// which no scene a player builds comes near: a settled heap of collapsed figures puts at most
// about 60 origins in one such square.
constexpr float kCrowdCell = 2.0f;
constexpr int kCrowdedCell = 200;

const ActionButton* buttonRow(std::string_view name) {
    for (const ActionButton& row : actionButtons())
        if (row.name == name) return &row;
    return nullptr;
}

// The first active background counts, numbered from 1 as in the document; with none active it
// answers 1, so the result is always a number to save.
int backgroundShowing(const display& d) {
    for (size_t i = 0; i < d.bgs.size(); ++i)
        if (GameObject* o = d.bgs[i].get(); o && o->activeSelf()) return int(i) + 1;
    return 1;
}

// The object of a link end or a button's target in the built things; null when out of range.
GameObject* objectAt(const std::vector<GameObject*>& things, const LinkEnd& e) {
    if (e.thing < 0 || size_t(e.thing) >= things.size() || !things[size_t(e.thing)]) return nullptr;
    // Uses the same depth-first order as objectIndexIn, so an index taken at capture finds the
    // matching object in the rebuilt thing.
    std::vector<GameObject*> objs = eng::objectsInOrder(*things[size_t(e.thing)]);
    return e.object >= 0 && size_t(e.object) < objs.size() ? objs[size_t(e.object)] : nullptr;
}

struct ThingIndex {
    // Keyed by the root object of each saved thing; the value is its index in doc.things.
    std::map<const GameObject*, int> of;
    // Where `obj` is among the saved things, if it is part of one.
    std::optional<LinkEnd> find(GameObject* obj) const {
        if (!obj) return std::nullopt;
        GameObject* root = obj->root();
        auto it = of.find(root);
        // An object whose root was not saved, such as a wall or something already spent, has no
        // place in the document.
        if (it == of.end()) return std::nullopt;
        int index = objectIndexIn(*root, *obj);
        if (index < 0) return std::nullopt;
        return LinkEnd{it->second, index};
    }
};

// Always returns false, so a check can set the reason and give up in one statement.
bool fail(std::string* why, const std::string& what) {
    if (why) *why = what;
    return false;
}

// The prototype's object at a link end: what kind of object the end will be once built.
GameObject* prototypeObject(eng::Scene& scene, const SceneDoc& doc, const LinkEnd& e) {
    // Indexes doc.things unchecked: e.thing must already be in range, as readEnd makes sure.
    GameObject* proto = scene.templates().prototype(doc.things[size_t(e.thing)].templateName);
    if (!proto) return nullptr;
    std::vector<GameObject*> objs = eng::objectsInOrder(*proto);
    return e.object >= 0 && size_t(e.object) < objs.size() ? objs[size_t(e.object)] : nullptr;
}

std::string endPlace(const std::string& place, const char* key) { return place + "." + key; }

bool checkLinks(eng::Scene& scene, const SceneDoc& doc, std::string* why) {
    worldBounds* room = worldBounds::of(scene);
    for (size_t i = 0; i < doc.links.size(); ++i) {
        const LinkRecord& l = doc.links[i];
        std::string place = "links[" + std::to_string(i) + "]";
        // Both ends go through the same tests. A link to the world has a null second end, which is
        // skipped as there is no object to look up.
        for (auto [end, key] : {std::pair{&l.from, "from"}, std::pair{l.to ? &*l.to : nullptr, "to"}}) {
            if (!end) continue;
            GameObject* p = prototypeObject(scene, doc, *end);
            if (!p) return fail(why, endPlace(place, key) + ".object: the thing has no such object");
            if (!p->get<eng::RigidBody>()) return fail(why, endPlace(place, key) + ": " + p->name() + " has no body to tie");
        }
        if (l.at && room && room->lost(*l.at)) return fail(why, place + ".at: outside the room");
    }
    return true;
}

bool checkArmed(eng::Scene& scene, const SceneDoc& doc, std::string* why) {
    for (size_t i = 0; i < doc.armed.size(); ++i) {
        const ArmedButton& a = doc.armed[i];
        std::string place = "armed[" + std::to_string(i) + "]";
        const ActionButton* row = buttonRow(a.button);
        if (!row) return fail(why, place + ".button: \"" + eng::escapeControls(a.button) + "\" is not an action button");
        // A button with a slot must come with a target and one without a slot must not, so
        // whatever passes the next two tests and still has a target also has a slot.
        if (!row->slot && a.target) return fail(why, place + ".target: " + a.button + " acts on nothing");
        if (row->slot && !a.target) return fail(why, place + ".target: " + a.button + " needs the thing it acts on");
        if (!a.target) continue;
        const eng::ThingRecord& t = doc.things[size_t(a.target->thing)];
        GameObject* p = prototypeObject(scene, doc, *a.target);
        if (!p) return fail(why, place + ".target.object: the thing has no such object");
        if (!row->armedBy.empty()) {
            // A button armed by a thing of its kind acts on that thing itself.
            if (t.templateName != row->armedBy || a.target->object != 0)
                return fail(why, place + ".target: " + a.button + " acts on a " + std::string(row->armedBy));
        } else {
            // The gun button acts on a gun in a ragdoll's hand.
            GameObject* hand = p->parent();
            // The prototype has to be nested as root, hand, gun: the root has no parent and the
            // hand is its own kHandPart child. A target that is itself the root has no parent and
            // is refused here as well.
            GameObject* root = hand ? hand->parent() : nullptr;
            if (!root || root->parent() || root->child(ragdoll::kHandPart) != hand)
                return fail(why, place + ".target: " + a.button + " acts on a gun in a hand");
        }
    }
    return true;
}

// Every body in the room, and no crowd of them in one place.
bool checkRoom(eng::Scene& scene, const SceneDoc& doc, std::string* why) {
    // Without a worldBounds the position tests are skipped, but crowding is still checked.
    worldBounds* room = worldBounds::of(scene);
    std::map<std::pair<long, long>, size_t> cells;
    auto crowded = [&](eng::Vec2 p, size_t bodies) {
        // floor keeps the squares equal on both sides of zero: x = -0.5 gives cell -1 and x = 0.5
        // gives cell 0. A plain cast would put both in cell 0 and make that one twice as wide.
        auto cell = std::pair{long(std::floor(p.x / kCrowdCell)), long(std::floor(p.y / kCrowdCell))};
        // Adds before comparing, so the 200th body in a cell passes and the 201st is refused. The
        // counts run on across all things, which catches a pile made of many small ones.
        return (cells[cell] += bodies) > size_t(kCrowdedCell);
    };
    const std::string crowd = ": more than " + std::to_string(kCrowdedCell) + " bodies piled in one place";
    for (size_t i = 0; i < doc.things.size(); ++i) {
        const eng::ThingRecord& t = doc.things[i];
        std::string place = "things[" + std::to_string(i) + "]";
        if (room && room->lost(t.position.xy())) return fail(why, place + ".position: outside the room");
        size_t placed = 0;
        for (size_t k = 0; k < t.objects.size(); ++k) {
            const eng::ObjectRecord& o = t.objects[k];
            if (!o.body) continue;
            ++placed;
            std::string at = place + ".objects[" + std::to_string(k) + "].body.position";
            if (room && room->lost(o.body->position)) return fail(why, at + ": outside the room");
            if (crowded(o.body->position, 1)) return fail(why, at + crowd);
        }
        // Bodies the record leaves where the template puts them stand about the thing's origin.
        size_t all = eng::bodiesOf(scene, t);
        // If a thing has 12 bodies and its record places 10, the other 2 are counted at the
        // thing's origin. Testing all > placed first also keeps the unsigned subtraction from
        // wrapping.
        if (all > placed && crowded(t.position.xy(), all - placed)) return fail(why, place + ".position" + crowd);
    }
    return true;
}

}  // namespace

// The order of this list becomes the order of doc.things, and so the numbering that links and
// buttons use.
std::vector<GameObject*> savedThings(display& d) {
    std::vector<GameObject*> out;
    for (const Ref<GameObject>& r : d.globalList) {
        GameObject* o = r.get();
        // Children are left out because they are recorded as part of their root, and an object
        // without a template name has nothing to be rebuilt from.
        if (!o || o->destroyScheduled() || o->parent() || o->templateName().empty() || !o->activeSelf()) continue;
        // A thing listed twice in globalList must be saved once, or loading would build two of it.
        if (blast::spent(o) || std::find(out.begin(), out.end(), o) != out.end()) continue;
        out.push_back(o);
    }
    return out;
}

eng::ThingRecord recordOf(GameObject& thing) {
    eng::ThingRecord t = eng::captureThing(thing);
    bool held = false;
    // One held object is enough to mark the whole thing: all its recorded bodies then lose
    // velocity and spin, so the motion of being dragged is not saved as the thing's own.
    for (GameObject* o : eng::objectsInOrder(thing)) held = held || stickPress::isHeld(*o);
    if (held)
        for (eng::ObjectRecord& o : t.objects)
            if (o.body) o.body->velocity = {}, o.body->spin = 0;
    return t;
}

// Gives -1 when obj is not under root.
int objectIndexIn(GameObject& root, const GameObject& obj) {
    std::vector<GameObject*> objs = eng::objectsInOrder(root);
    auto it = std::find(objs.begin(), objs.end(), &obj);
    return it == objs.end() ? -1 : int(it - objs.begin());
}

LinkRecord linkRecordOf(const LinkSpec& link, LinkEnd from, std::optional<LinkEnd> to) {
    LinkRecord r;
    r.kind = std::string(linkKindName(link.kind));
    r.from = from;
    r.to = link.toWorld ? std::nullopt : to;
    bool holdsAtPoint = link.kind == LinkKind::Hinge || link.kind == LinkKind::Weld;
    // Sets a point in just the cases where readEnds asks for one. A rope or spring between two
    // things must go without, because the reader refuses a point there.
    if (holdsAtPoint || link.toWorld) r.at = link.at;
    if (link.kind == LinkKind::Rope || link.kind == LinkKind::Spring) r.length = link.length;
    r.motor = link.kind == LinkKind::Hinge && link.motor;
    return r;
}

// A null b means the link goes to the world.
LinkSpec linkSpecOf(eng::Scene& scene, const LinkRecord& l, GameObject& a, GameObject* b) {
    LinkSpec s;
    s.kind = linkKindNamed(l.kind).value_or(LinkKind::Rope);
    s.from = &a;
    s.to = b;
    s.toWorld = !b;
    // Without a stored point the link holds at b's origin, or at a's when it is tied to the world.
    s.at = l.at.value_or(b ? b->position().xy() : a.position().xy());
    // The world end is the face nearest the point, however far the room's faces have moved.
    if (!b) s.to = wallNear(scene, s.at, std::numeric_limits<float>::infinity());
    s.length = l.length;
    s.motor = l.motor;
    return s;
}

SceneDoc captureScene(eng::Scene& scene) {
    SceneDoc doc;
    display* d = display::of(scene);
    // Outside the sandbox the result is a default, empty document.
    if (!d) return doc;
    doc.background = backgroundShowing(*d);
    if (eng::Camera* cam = scene.mainCamera()) {
        doc.camera = cam->gameObject().position().xy();
        doc.halfHeight = cam->halfHeight;
    }
    // readTime refuses a scale that isSpeed does not know, so any other speed is saved as 1 to
    // keep the file readable.
    doc.timeScale = isSpeed(d->speed) ? d->speed : 1.0f;
    // Clamped to the range readTime accepts.
    if (d->slowMotionGo) doc.slowMotion = std::clamp(d->slowMotionTimer, 0.0f, kSlowMotionLength);

    ThingIndex index;
    for (GameObject* thing : savedThings(*d)) {
        // The size before the push is the index this thing is about to get: 0 for the first.
        index.of[thing] = int(doc.things.size());
        doc.things.push_back(recordOf(*thing));
    }
    for (size_t i = 0; i < d->ropeList.size(); ++i) {
        std::optional<LinkSpec> link = linkAt(*d, i);
        if (!link) continue;
        auto from = index.find(link->from);
        auto to = link->toWorld ? std::nullopt : index.find(link->to);
        // Drops a link with an end outside the saved things, and one whose ends lie in the same
        // thing, which readEnds would refuse on loading.
        if (!from || (!link->toWorld && (!to || from->thing == to->thing))) continue;
        doc.links.push_back(linkRecordOf(*link, *from, to));
    }
    for (const ActionButton& row : actionButtons()) {
        // The table holds pointers to display's members, so each row reaches its own button and
        // slot through d.
        GameObject* button = (d->*row.button).get();
        if (!button || !button->activeSelf()) continue;
        ArmedButton a{std::string(row.name), std::nullopt};
        if (row.slot) {
            a.target = index.find((d->*row.slot).get());
            if (!a.target) continue;  // what it would set off is gone: pressing it does nothing
        }
        doc.armed.push_back(std::move(a));
    }
    return doc;
}

// Changes nothing in the scene, so a refused document leaves the sandbox as it was. Things are
// checked first, because the later checks look up prototypes by their template names.
bool checkScene(eng::Scene& scene, const SceneDoc& doc, std::string* why) {
    sceneKeeper* keeper = sceneKeeper::of(scene);
    if (!display::of(scene) || !keeper) return fail(why, "scenes load only into the sandbox");
    eng::TemplateFilter offered = [keeper](const std::string& name) { return keeper->offers(name); };
    size_t bodies = 0;
    for (size_t i = 0; i < doc.things.size(); ++i) {
        std::string thingWhy;
        if (!eng::checkThing(scene, doc.things[i], offered, &thingWhy))
            return fail(why, "things[" + std::to_string(i) + "]." + thingWhy);
        bodies += eng::bodiesOf(scene, doc.things[i]);
    }
    // A ceiling of 0 means there is no limit.
    if (spawnGuard* guard = spawnGuard::of(scene); guard && guard->bodyCeiling > 0) {
        // With a ceiling of 500 and a reserve of 100, a scene may bring 400 bodies. A reserve as
        // large as the ceiling leaves 0 instead of a subtraction that goes below it. Bodies now in
        // the sandbox are not counted, since applyScene removes the spawned ones first.
        size_t room = guard->bodyCeiling > guard->effectsReserve ? guard->bodyCeiling - guard->effectsReserve : 0;
        if (bodies > room)
            return fail(why, "things: " + std::to_string(bodies) + " bodies, more than the " + std::to_string(room) +
                                 " the world carries");
    }
    return checkRoom(scene, doc, why) && checkLinks(scene, doc, why) && checkArmed(scene, doc, why);
}

std::vector<GameObject*> applyScene(eng::Scene& scene, const SceneDoc& doc) {
    display* d = display::of(scene);
    if (!d) return {};
    // Everything spawned goes: the things, and what they made (bullets, blood, flashes).
    std::vector<GameObject*> spawned;
    // Collected first and destroyed afterwards, so the scene's list is not altered while it is
    // being walked. Objects without a template name stay.
    for (GameObject* o : scene.objects())
        if (o->alive() && !o->parent() && !o->templateName().empty()) spawned.push_back(o);
    for (GameObject* o : spawned) scene.destroyImmediate(o);
    d->pressedInst.reset();
    d->globalList.clear();
    // These five lists are parallel, entry i of each describing link i, so they have to be emptied
    // together.
    d->ropeList.clear();
    d->ropeList2.clear();
    d->ropeJoints.clear();
    d->ropeLines.clear();
    d->ropeKinds.clear();
    d->preesedInstRope1.reset();
    d->preesedInstRope2.reset();
    for (const ActionButton& row : actionButtons()) {
        // Empties each slot and hides each button; the document's armed ones are filled and shown
        // again at the end, once their targets exist.
        if (row.slot) (d->*row.slot).reset();
        if (GameObject* b = (d->*row.button).get()) b->setActive(false);
    }

    // The choice is stored only when setBackground reports success.
    if (d->setBackground(doc.background, d->bgButton.get()))
        if (eng::Settings* settings = scene.services().settings) settings->setInt("bg", doc.background);
    if (eng::Camera* cam = scene.mainCamera()) {
        GameObject& camObj = cam->gameObject();
        // The document holds only x and y; the camera keeps its own z.
        camObj.setPosition(eng::Vec3(doc.camera, camObj.position().z));
        cam->halfHeight = doc.halfHeight;
        // Taken after halfHeight is set, so that it follows the new zoom.
        d->camHeight = 2 * cam->shownHalfHeight();
    }
    d->orthSize = doc.halfHeight;
    d->zoomIn = d->zoomOut = d->pressedMove = false;
    setSpeed(scene, doc.timeScale);
    if (doc.slowMotion) {
        startSlowMotion(scene);
        // Set after the start, so the document's elapsed time is the one that stands and the slow
        // motion resumes partway through.
        d->slowMotionTimer = *doc.slowMotion;
    } else {
        endSlowMotion(scene);
    }

    // Gets one entry per record, in order, so the indices in links and buttons apply to it
    // directly.
    std::vector<GameObject*> things;
    for (const eng::ThingRecord& t : doc.things) {
        GameObject& copy = eng::restoreThing(scene, t);
        // Also listed with the display, which is where savedThings looks at the next save.
        d->globalList.emplace_back(&copy);
        things.push_back(&copy);
    }
    for (const LinkRecord& l : doc.links) {
        GameObject* a = objectAt(things, l.from);
        GameObject* b = l.to ? objectAt(things, *l.to) : nullptr;
        // A link whose end cannot be found is skipped. The second test tells a missing object from
        // a link that has no "to" and belongs to the world.
        if (a && (b || !l.to)) makeLink(*d, linkSpecOf(scene, l, *a, b));
    }
    for (const ArmedButton& a : doc.armed) {
        const ActionButton* row = buttonRow(a.button);
        if (!row) continue;
        // The slot is filled before the button is shown, so a button never appears ahead of its
        // target.
        if (row->slot && a.target) d->*row->slot = objectAt(things, *a.target);
        showActionButton(*d, *row);
    }
    return things;
}

}  // namespace game

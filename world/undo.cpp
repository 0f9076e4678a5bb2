#include "world/undo.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/json.h"
#include "engine/physics.h"
#include "engine/scene.h"
#include "world/display.h"
#include "world/speed.h"
#include "world/rope_tool.h"
#include "tools/spawn_place.h"
#include "world/sceneKeeper.h"
#include "world/scene_state.h"

namespace game {

namespace {

// At most this many things across the whole history (a broom of a big scene is one act of
// hundreds): older acts go first when it is passed.
constexpr size_t kMostThingsKept = 20000;

// A thing is there while it is alive and no part of it is on its way out: a ragdoll whose
// part the bin took follows that part at the end of the frame.
bool present(GameObject* o) {
    if (!o || o->destroyScheduled()) return false;
    for (GameObject* part : eng::objectsInOrder(*o))
        if (part->destroyScheduled()) return false;
    return true;
}

const eng::ThingRecord* find(const ActSide& side, int id) {
    for (const auto& [i, t] : side.things)
        if (i == id) return &t;
    return nullptr;
}

bool involves(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// The links with an end on one of the things, their ends named by id.
std::vector<LinkRecord> linksAt(display& d, UndoHistory& h, const std::vector<int>& ids) {
    std::vector<LinkRecord> out;
    for (size_t i = 0; i < d.ropeList.size(); ++i) {
        std::optional<LinkSpec> link = linkAt(d, i);
        if (!link || !present(link->from) || (!link->toWorld && !present(link->to))) continue;
        GameObject* ra = link->from->root();
        if (ra->templateName().empty()) continue;
        int ia = h.idOf(*ra);
        std::optional<LinkEnd> to;
        if (!link->toWorld) {
            GameObject* rb = link->to->root();
            if (ra == rb || rb->templateName().empty()) continue;
            to = LinkEnd{h.idOf(*rb), objectIndexIn(*rb, *link->to)};
        }
        if (!involves(ids, ia) && !(to && involves(ids, to->thing))) continue;
        out.push_back(linkRecordOf(*link, LinkEnd{ia, objectIndexIn(*ra, *link->from)}, to));
    }
    return out;
}

ActSide take(eng::Scene& scene, UndoHistory& h, const std::vector<int>& ids) {
    ActSide side;
    for (int id : ids)
        if (GameObject* t = h.thingOf(id); present(t)) side.things.emplace_back(id, recordOf(*t));
    if (display* d = display::of(scene)) side.links = linksAt(*d, h, ids);
    return side;
}

// A record without where its bodies are and how they move: what the act changed on a thing
// that is in both sides.
std::string stateOf(eng::ThingRecord t) {
    t.position = {};
    t.rotation = 0;
    t.expires.reset();
    for (eng::ObjectRecord& o : t.objects)
        if (o.body) o.body->position = {}, o.body->rotation = 0, o.body->velocity = {}, o.body->spin = 0;
    std::string out;
    eng::json::write(out, eng::thingToJson(t));
    return out;
}

std::string textOf(const ActSide& s) {
    std::string out;
    for (const auto& [id, t] : s.things) {
        out += std::to_string(id) + ":";
        eng::json::write(out, eng::thingToJson(t));
    }
    if (s.speed) out += "speed " + std::to_string(*s.speed);
    for (const LinkRecord& l : s.links) {
        out += l.kind + std::to_string(l.from.thing) + "." + std::to_string(l.from.object) + "-";
        out += l.to ? std::to_string(l.to->thing) + "." + std::to_string(l.to->object) : std::string("world");
        if (l.at) out += "@" + std::to_string(l.at->x) + "," + std::to_string(l.at->y);
        out += "/" + std::to_string(l.length) + (l.motor ? "+motor" : "");
    }
    return out;
}

// The record to build a changed thing from: its state as `to` has it, where it is now.
eng::ThingRecord placedAsNow(const eng::ThingRecord& to, GameObject& now) {
    eng::ThingRecord t = to;
    eng::ThingRecord here = recordOf(now);
    t.position = here.position;
    t.rotation = here.rotation;
    for (eng::ObjectRecord& o : t.objects) {
        auto it = std::find_if(here.objects.begin(), here.objects.end(),
                               [&](const eng::ObjectRecord& h) { return h.index == o.index; });
        if (it != here.objects.end() && it->body && o.body) {
            eng::BodyRecord b = *it->body;
            b.fixedRotation = o.body->fixedRotation;
            b.type = o.body->type;
            o.body = b;
        }
    }
    return t;
}

// The object a link end names, by the thing's id in the history; null when it is not there.
GameObject* linkedObject(UndoHistory& h, const LinkEnd& e) {
    GameObject* root = h.thingOf(e.thing);
    if (!present(root)) return nullptr;
    std::vector<GameObject*> objs = eng::objectsInOrder(*root);
    return e.object >= 0 && size_t(e.object) < objs.size() ? objs[size_t(e.object)] : nullptr;
}

GameObject* build(eng::Scene& scene, display* d, const eng::ThingRecord& t) {
    if (!scene.templates().find(t.templateName)) return nullptr;
    GameObject& copy = eng::restoreThing(scene, t);
    if (d) d->globalList.emplace_back(&copy);
    return &copy;
}

}  // namespace

UndoAct::UndoAct(eng::Scene& scene, std::string_view kind) : keeper_(sceneKeeper::of(scene)), kind_(kind) {}

UndoAct::~UndoAct() { commit(); }

void UndoAct::before(GameObject* thing) {
    if (!keeper_ || !thing) return;
    GameObject* root = thing->root();
    if (!present(root) || root->templateName().empty()) return;
    int id = keeper_->history.idOf(*root);
    if (involves(ids_, id)) return;
    ids_.push_back(id);
    before_.things.emplace_back(id, recordOf(*root));
    // The ropes at it as they are now; the ones already taken stay as they were.
    if (display* d = display::of(root->scene()))
        for (LinkRecord& l : linksAt(*d, keeper_->history, {id})) {
            bool known = std::any_of(before_.links.begin(), before_.links.end(), [&](const LinkRecord& k) {
                return k.kind == l.kind && k.from == l.from && k.to == l.to && k.at == l.at;
            });
            if (!known) before_.links.push_back(std::move(l));
        }
}

void UndoAct::made(GameObject* thing) {
    if (!keeper_ || !thing) return;
    GameObject* root = thing->root();
    if (root->templateName().empty()) return;
    int id = keeper_->history.idOf(*root);
    if (!involves(ids_, id)) ids_.push_back(id);
}

void UndoAct::commit() {
    sceneKeeper* keeper = keeper_;
    keeper_ = nullptr;
    if (!keeper || (ids_.empty() && !before_.speed)) return;
    Act act{kind_, std::move(before_), take(keeper->scene(), keeper->history, ids_)};
    if (act.before.speed)
        if (display* d = display::of(keeper->scene())) act.after.speed = d->speed;
    if (textOf(act.before) == textOf(act.after)) return;
    keeper->history.push(std::move(act));
    keeper->noteAct();
}

const Act* UndoHistory::undo() {
    if (!canUndo()) return nullptr;
    return &acts_[--done_];
}

const Act* UndoHistory::redo() {
    if (!canRedo()) return nullptr;
    return &acts_[done_++];
}

void UndoHistory::push(Act act) {
    acts_.resize(done_);
    acts_.push_back(std::move(act));
    auto thingsKept = [&] {
        size_t n = 0;
        for (const Act& a : acts_) n += a.before.things.size() + a.after.things.size();
        return n;
    };
    while (acts_.size() > kMostActs || (acts_.size() > 1 && thingsKept() > kMostThingsKept))
        acts_.erase(acts_.begin());
    done_ = acts_.size();
}

void UndoHistory::clear() {
    acts_.clear();
    done_ = 0;
    ids_.clear();
}

int UndoHistory::idOf(GameObject& thing) {
    for (auto& [id, ref] : ids_)
        if (ref.get() == &thing) return id;
    // Ids of things that are gone and named by no act any more could go; a history holds at
    // most a few thousand, so they are simply kept with their dead references.
    ids_.emplace_back(nextId_, &thing);
    return nextId_++;
}

int UndoHistory::idIfAny(const GameObject& thing) const {
    for (auto& [id, ref] : ids_)
        if (ref.get() == &thing) return id;
    return 0;
}

GameObject* UndoHistory::thingOf(int id) const {
    for (auto& [i, ref] : ids_)
        if (i == id) return ref.get();
    return nullptr;
}

void UndoHistory::rename(int id, GameObject& thing) {
    for (auto& [i, ref] : ids_)
        if (i == id) {
            ref = &thing;
            return;
        }
    ids_.emplace_back(id, &thing);
}

namespace {

// Whether the bodies the side brings back, less those it takes away, fit under the ceiling.
bool fits(eng::Scene& scene, UndoHistory& h, const ActSide& from, const ActSide& to) {
    spawnGuard* guard = spawnGuard::of(scene);
    if (!guard || guard->bodyCeiling == 0) return true;
    long change = 0;
    for (const auto& [id, t] : to.things)
        if (!find(from, id) && !present(h.thingOf(id))) change += long(eng::bodiesOf(scene, t));
    for (const auto& [id, t] : from.things)
        if (!find(to, id) && present(h.thingOf(id))) change -= long(eng::bodiesOf(scene, t));
    long room = long(guard->bodyCeiling) - long(guard->effectsReserve);
    return change <= 0 || long(scene.physics().bodyCount()) + change <= room;
}

}  // namespace

bool applyActSide(eng::Scene& scene, UndoHistory& h, const ActSide& from, const ActSide& to) {
    if (!fits(scene, h, from, to)) return false;
    display* d = display::of(scene);
    if (to.speed) setSpeed(scene, *to.speed);
    std::vector<int> ids;
    for (const ActSide* s : {&from, &to})
        for (const auto& [id, t] : s->things)
            if (!involves(ids, id)) ids.push_back(id);
    for (const ActSide* s : {&from, &to})
        for (const LinkRecord& l : s->links)
            for (int id : {l.from.thing, l.to ? l.to->thing : 0})
                if (id != 0 && !involves(ids, id)) ids.push_back(id);

    // The links at these things go first; the ones `to` has are made again at the end.
    if (d)
        for (size_t i = d->ropeList.size(); i-- > 0;) {
            GameObject* a = d->ropeList[i].get();
            GameObject* b = i < d->ropeList2.size() ? d->ropeList2[i].get() : nullptr;
            bool at = false;
            for (GameObject* end : {a, b})
                if (end && !isWall(end)) at = at || involves(ids, h.idIfAny(*end->root()));
            if (at) removeRope(*d, i);
        }

    for (const auto& [id, t] : from.things)
        if (!find(to, id))
            if (GameObject* gone = h.thingOf(id); present(gone)) scene.destroyImmediate(gone);
    for (const auto& [id, t] : to.things) {
        GameObject* now = h.thingOf(id);
        const eng::ThingRecord* was = find(from, id);
        GameObject* made = nullptr;
        if (!was) {
            // Taken by the act (or made by it, for a redo): it comes back as it was then.
            if (!present(now)) made = build(scene, d, t);
        } else if (present(now) && stateOf(*was) != stateOf(t)) {
            // Changed by the act: its old state, where it is now. A thing gone since stays gone.
            eng::ThingRecord placed = placedAsNow(t, *now);
            scene.destroyImmediate(now);
            made = build(scene, d, placed);
        }
        if (made) h.rename(id, *made);
    }

    if (d)
        for (const LinkRecord& l : to.links) {
            GameObject* a = linkedObject(h, l.from);
            GameObject* b = l.to ? linkedObject(h, *l.to) : nullptr;
            if (a && (b || !l.to)) makeLink(*d, linkSpecOf(scene, l, *a, b));
        }
    return true;
}

}  // namespace game

// A thing's record against the scene: taken from a live copy, held against the template, and
// built again. The template's prototype (built once by the store, never live) says what a fresh
// copy looks like, so a record keeps only what play changed.
#include <algorithm>
#include <cmath>
#include <map>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/scene.h"
#include "engine/state_io.h"
#include "engine/text.h"
#include "engine/thing_record.h"

namespace eng {

namespace {

using json::Value;

// A parent comes before its children, and a child's whole branch before the next child. A root
// with children A and C, where A holds B, gives root 0, A 1, B 2, C 3. Saved indexes are places in
// this list, so another order would make existing records point at the wrong objects.
void collect(GameObject& o, std::vector<GameObject*>& out) {
    out.push_back(&o);
    for (GameObject* c : o.children()) collect(*c, out);
}

// Components that are no longer alive can still be in the list; they are passed over, so they are
// neither saved nor called.
std::vector<Behaviour*> behavioursOf(const GameObject& o) {
    std::vector<Behaviour*> out;
    for (auto& c : o.components())
        if (c->alive())
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) out.push_back(b);
    return out;
}

// Saving: every field a behaviour lists, as it is now.
class SaveIO final : public StateIO {
public:
    Value fields = Value::object();
    void field(std::string_view name, bool& v) override { fields.set(name, v); }
    void field(std::string_view name, int& v, int, int) override { fields.set(name, v); }
    void field(std::string_view name, float& v, float, float) override { fields.set(name, v); }
    // No template is saved as an empty string, which CheckIO lets through and LoadIO turns back
    // into null.
    void field(std::string_view name, TemplatePtr& v) override { fields.set(name, v ? v->name : std::string()); }
};

// Checking a file's fields against what the behaviour lists, without changing it.
class CheckIO final : public StateIO {
public:
    // Keeps references to both arguments, so they must outlive it. It serves one behaviour: build
    // it, pass it to persist(), then ask fault().
    CheckIO(const Value& saved, const TemplateFilter& allowed) : saved_(saved), allowed_(allowed) {}

    void field(std::string_view name, bool&) override {
        // A field the file lacks is no fault, here and in the other overloads: LoadIO leaves such
        // a field as the fresh copy has it.
        if (const Value* v = take(name); v && !v->isBool()) fail(name, "not true or false");
    }
    void field(std::string_view name, int&, int lowest, int highest) override {
        const Value* v = take(name);
        if (!v) return;
        // 3.0 passes and 2.5 does not. NaN is refused here because it never equals itself;
        // infinity gets past this line and falls to the range check. LoadIO relies on both when it
        // converts to int.
        if (!v->isNumber() || v->number() != std::floor(v->number())) return fail(name, "not a whole number");
        if (v->number() < lowest || v->number() > highest)
            fail(name, "outside " + std::to_string(lowest) + " to " + std::to_string(highest));
    }
    void field(std::string_view name, float&, float lowest, float highest) override {
        const Value* v = take(name);
        if (!v) return;
        if (!v->isNumber()) return fail(name, "not a number");
        // Written as a negated "inside" test so that NaN, which fails both comparisons, is
        // refused. Asking whether it is below or above the range would let it through.
        if (!(v->number() >= double(lowest) && v->number() <= double(highest)))
            fail(name, "outside " + std::to_string(lowest) + " to " + std::to_string(highest));
    }
    void field(std::string_view name, TemplatePtr&) override {
        const Value* v = take(name);
        if (!v) return;
        if (!v->isString()) return fail(name, "not a template name");
        // An empty name means no template and needs no permission. With an empty filter every
        // other name is refused.
        if (!v->string().empty() && !(allowed_ && allowed_(v->string())))
            fail(name, "\"" + escapeControls(v->string()) + "\" is not a thing this game has");
    }

    // The first fault, or a field the behaviour does not keep.
    std::string fault() const {
        // Means something only after persist() has run, since that is what fills taken_. If the
        // behaviour lists "health" and the file holds "health" and "helth", the second is reported
        // as not kept.
        if (!fault_.empty()) return fault_;
        for (const Value::Member& m : saved_.members())
            if (!taken_.count(m.first)) return escapeControls(m.first) + ": not a field it keeps";
        return {};
    }

private:
    // Marks the name as known even when its value is then refused, so one bad value is not also
    // reported as a stray field.
    const Value* take(std::string_view name) {
        const Value* v = saved_.find(name);
        if (v) taken_[std::string(name)] = true;
        return v;
    }
    void fail(std::string_view name, const std::string& what) {
        if (fault_.empty()) fault_ = std::string(name) + ": " + what;
    }
    const Value& saved_;
    const TemplateFilter& allowed_;
    std::map<std::string, bool> taken_;
    std::string fault_;
};

// Loading: the fields the file has, put back; the rest keep the fresh copy's values.
class LoadIO final : public StateIO {
public:
    // Puts values in without checking type or range, so the same saved object must have passed
    // CheckIO against the same persist() list. Converting an out-of-range number to int would be
    // undefined behaviour.
    LoadIO(const Value& saved, Scene& scene) : saved_(saved), scene_(scene) {}
    void field(std::string_view name, bool& v) override {
        if (const Value* s = saved_.find(name)) v = s->boolean();
    }
    void field(std::string_view name, int& v, int, int) override {
        if (const Value* s = saved_.find(name)) v = int(s->number());
    }
    void field(std::string_view name, float& v, float, float) override {
        if (const Value* s = saved_.find(name)) v = float(s->number());
    }
    void field(std::string_view name, TemplatePtr& v) override {
        if (const Value* s = saved_.find(name)) v = s->string().empty() ? nullptr : scene_.templates().find(s->string());
    }

private:
    const Value& saved_;
    Scene& scene_;
};

// The first call for a template adds an inactive object to the scene; later calls reuse it while
// it lives. Null when no such template exists.
GameObject* prototypeOf(Scene& scene, const std::string& templateName) {
    return scene.templates().prototype(templateName);
}

}  // namespace

std::vector<GameObject*> objectsInOrder(GameObject& root) {
    std::vector<GameObject*> out;
    collect(root, out);
    return out;
}

// Pairs the copy's objects with the prototype's by place in the depth-first list. An object with
// no partner, or any object when there is no prototype, has nothing to be compared with, so only
// its body and its behaviours' fields can be recorded.
ThingRecord captureThing(GameObject& root) {
    ThingRecord t;
    t.templateName = root.templateName();
    t.position = root.position();
    t.rotation = root.rotation();
    // A negative answer means no removal is due; 0 is a real time left and is kept.
    float due = root.scene().destroyDueIn(root);
    if (due >= 0) t.expires = due;

    GameObject* proto = prototypeOf(root.scene(), t.templateName);
    std::vector<GameObject*> mine = objectsInOrder(root);
    std::vector<GameObject*> theirs = proto ? objectsInOrder(*proto) : std::vector<GameObject*>{};
    for (size_t i = 0; i < mine.size(); ++i) {
        GameObject& o = *mine[i];
        GameObject* p = i < theirs.size() ? theirs[i] : nullptr;
        ObjectRecord r;
        r.index = int(i);
        r.name = o.name();
        bool any = false;
        // The root is left out because the prototype's root is always switched off: comparing the
        // two would record a difference for every live copy, and checkThing refuses an active flag
        // on the root.
        if (i > 0 && p && o.activeSelf() != p->activeSelf()) r.active = o.activeSelf(), any = true;
        if (p && !(o.localScale() == p->localScale())) r.scale = o.localScale(), any = true;

        auto* body = o.get<RigidBody>();
        // The root's pose is already in the record, and an object with a body gets its world pose
        // below. checkThing holds a record to the same split, so the two must change together.
        if (i > 0 && p && !body) {
            if (!(o.localPosition() == p->localPosition())) r.localPosition = o.localPosition(), any = true;
            if (o.localRotation() != p->localRotation()) r.localRotation = o.localRotation(), any = true;
        }
        // A body is recorded even if it has not moved, because its pose and speed are world values
        // that the prototype cannot supply. One that is switched off, itself or through a parent,
        // is left out.
        if (body && o.activeInHierarchy()) {
            BodyRecord b;
            b.position = o.position().xy();
            b.rotation = o.rotation();
            b.velocity = body->velocity();
            b.spin = body->angularVelocity();
            auto* pb = p ? p->get<RigidBody>() : nullptr;
            if (pb && pb->freezeRotation() != body->freezeRotation()) b.fixedRotation = body->freezeRotation();
            if (pb && pb->bodyType() != body->bodyType()) b.type = body->bodyType();
            r.body = b;
            any = true;
        }

        auto* hinge = o.get<HingeJoint>();
        auto* ph = p ? p->get<HingeJoint>() : nullptr;
        // A hinge is compared only where the template has one. Gone gives present = false; still
        // there with the motor switched gives the new motor setting; unchanged gives no entry.
        if (ph && !hinge) r.hinge = HingeRecord{false, {}}, any = true;
        if (ph && hinge && hinge->useMotor() != ph->useMotor()) r.hinge = HingeRecord{true, hinge->useMotor()}, any = true;

        Value state = Value::object();
        for (Behaviour* b : behavioursOf(o)) {
            // A new SaveIO for each behaviour keeps their fields apart. A behaviour that lists no
            // fields leaves no entry under its type name.
            SaveIO io;
            b->persist(io);
            if (!io.fields.members().empty()) state.set(b->typeName(), std::move(io.fields));
        }
        if (!state.members().empty()) r.state = std::move(state), any = true;
        // Unchanged objects are dropped, so the indexes have gaps but still rise, as thingFromJson
        // demands.
        if (any) t.objects.push_back(std::move(r));
    }
    return t;
}

bool checkThing(Scene& scene, const ThingRecord& t, const TemplateFilter& allowed, std::string* why) {
    auto fail = [&](const std::string& what) {
        if (why) *why = what;
        return false;
    };
    const std::string name = escapeControls(t.templateName);
    // The filter is asked before the prototype is built, so a template that is not allowed never
    // has its build function run from here.
    if (!(allowed && allowed(t.templateName)) || !scene.templates().find(t.templateName))
        return fail("template: \"" + name + "\" is not a thing this game has");
    GameObject* proto = prototypeOf(scene, t.templateName);
    if (!proto) return fail("template: \"" + name + "\" cannot be built");
    std::vector<GameObject*> theirs = objectsInOrder(*proto);
    // `k` is the entry's place in the record and r.index the object's place in the hierarchy.
    // Messages use `k`, so they lead to the right entry in the file.
    for (size_t k = 0; k < t.objects.size(); ++k) {
        const ObjectRecord& r = t.objects[k];
        std::string place = "objects[" + std::to_string(k) + "]";
        if (r.index < 0 || size_t(r.index) >= theirs.size())
            return fail(place + ".index: " + name + " has " + std::to_string(theirs.size()) + " objects");
        GameObject& p = *theirs[size_t(r.index)];
        // The root is named as a spawned copy, its parts as the template names them.
        std::string expected = r.index == 0 ? t.templateName + "(Clone)" : p.name();
        // An index alone would still fit after a template's parts were reordered, and would put
        // one part's values on another. For a template "stick", index 0 must be named
        // "stick(Clone)".
        if (r.name != expected)
            return fail(place + ".name: \"" + escapeControls(r.name) + "\" where " + name + " has \"" + expected + "\"");
        if (r.active && r.index == 0) return fail(place + ".active: the thing itself is always active");
        if (r.body && !p.get<RigidBody>()) return fail(place + ".body: " + p.name() + " has no body");
        if ((r.localPosition || r.localRotation) && (r.index == 0 || p.get<RigidBody>()))
            return fail(place + ": " + p.name() + " is placed by its body or as the thing itself, not by a local pose");
        if (r.hinge && !p.get<HingeJoint>()) return fail(place + ".hinge: " + p.name() + " has no hinge");
        // Looks for infinity and NaN as well, since a record need not have come through
        // thingFromJson. Negative scales pass.
        if (r.scale && (!isFinite(*r.scale) || r.scale->x == 0 || r.scale->y == 0))
            return fail(place + ".scale: a scale of 0 leaves nothing to see or touch");
        // Leaves the rest of the loop for an object without saved state, so a check that concerns
        // every object has to go above this line.
        if (r.state.isNull()) continue;
        std::vector<Behaviour*> behaviours = behavioursOf(p);
        for (const Value::Member& m : r.state.members()) {
            Behaviour* found = nullptr;
            for (Behaviour* b : behaviours)
                if (b->typeName() == m.first) found = b;
            if (!found) return fail(place + ".state." + escapeControls(m.first) + ": " + expected + " has no such behaviour");
            CheckIO io(m.second, allowed);
            // Runs on the prototype's own behaviour. CheckIO never assigns to the fields it is
            // handed, so the prototype stays as the template built it.
            found->persist(io);
            if (std::string f = io.fault(); !f.empty()) return fail(place + ".state." + m.first + "." + f);
        }
    }
    return true;
}

// Works the count out from the prototype and the record, so that it is known before anything is
// spawned.
size_t bodiesOf(Scene& scene, const ThingRecord& t) {
    GameObject* proto = prototypeOf(scene, t.templateName);
    if (!proto) return 0;
    std::vector<GameObject*> theirs = objectsInOrder(*proto);
    std::vector<bool> active(theirs.size());
    // The root counts as active although the prototype's is switched off, because restoreThing
    // switches the copy's root on. Flags in the record then replace the template's.
    for (size_t i = 0; i < theirs.size(); ++i) active[i] = i == 0 || theirs[i]->activeSelf();
    for (const ObjectRecord& r : t.objects)
        if (r.active && size_t(r.index) < active.size()) active[size_t(r.index)] = *r.active;
    // An object counts when it and every object above it are active.
    size_t n = 0;
    for (size_t i = 0; i < theirs.size(); ++i) {
        bool on = true;
        // Walks up to the top and stops at the first object that is off, so a body under a
        // switched-off parent is not counted. Anything above the copy's root is not in the list
        // and changes nothing.
        for (const GameObject* o = theirs[i]; o && on; o = o->parent()) {
            auto at = std::find(theirs.begin(), theirs.end(), o);
            if (at != theirs.end()) on = active[size_t(at - theirs.begin())];
        }
        if (on && theirs[i]->get<RigidBody>()) ++n;
    }
    return n;
}

GameObject& restoreThing(Scene& scene, const ThingRecord& t) {
    // The template is used without a null check; checkThing has made sure that it exists.
    TemplatePtr tmpl = scene.templates().find(t.templateName);
    GameObject& root = scene.spawn(*tmpl, t.position, t.rotation);
    std::vector<GameObject*> mine = objectsInOrder(root);
    // The list is taken once, right after spawning, and all later steps use it. An index past its
    // end gives null and the entry is skipped.
    auto at = [&](const ObjectRecord& r) { return size_t(r.index) < mine.size() ? mine[size_t(r.index)] : nullptr; };

    // What the objects are, then where they are (a parent before its children), then how fast
    // they move, so that nothing set later moves what was placed before.
    for (const ObjectRecord& r : t.objects) {
        GameObject* o = at(r);
        if (!o) continue;
        if (r.active) o->setActive(*r.active);
        if (r.scale) o->setLocalScale(*r.scale);
        if (r.localPosition) o->setLocalPosition(*r.localPosition);
        if (r.localRotation) o->setLocalRotation(*r.localRotation);
        if (r.hinge) {
            auto* hinge = o->get<HingeJoint>();
            // A torn-off hinge goes before any body is placed, so it no longer joins the two parts
            // when they are set down apart.
            if (hinge && !r.hinge->present) scene.destroyImmediate(hinge);
            else if (hinge && r.hinge->motor) hinge->setUseMotor(*r.hinge->motor);
        }
        if (r.body) {
            auto* body = o->get<RigidBody>();
            if (body && r.body->fixedRotation) body->setFreezeRotation(*r.body->fixedRotation);
            if (body && r.body->type) body->setBodyType(*r.body->type);
        }
    }
    // The record holds no flag for the root, so it is switched on here, when the parts saved as
    // inactive have already been switched off.
    root.setActive(true);
    for (const ObjectRecord& r : t.objects) {
        GameObject* o = at(r);
        if (!o || !r.body) continue;
        // A body's record is flat, so the depth comes from where the object stands now.
        o->setPosition(Vec3(r.body->position, o->position().z));
        o->setRotation(r.body->rotation);
    }
    for (const ObjectRecord& r : t.objects) {
        GameObject* o = at(r);
        auto* body = o && r.body ? o->get<RigidBody>() : nullptr;
        if (!body) continue;
        body->setVelocity(r.body->velocity);
        body->setAngularVelocity(r.body->spin);
    }
    for (const ObjectRecord& r : t.objects) {
        GameObject* o = at(r);
        if (!o || !r.state.isObject()) continue;
        // Matched by type name, the key captureThing saved under. A behaviour without an entry
        // keeps the values its template gave it.
        for (Behaviour* b : behavioursOf(*o))
            if (const Value* saved = r.state.find(b->typeName())) {
                LoadIO io(*saved, scene);
                b->persist(io);
            }
    }
    // A negative time, which thingFromJson would refuse, is taken as 0 when a record made another
    // way holds one.
    if (t.expires) scene.destroy(&root, std::max(*t.expires, 0.0f));
    // A separate pass, so that a behaviour looking at another part from restored() finds that
    // part's fields loaded too. It reaches behaviours that had nothing saved as well.
    for (GameObject* o : mine)
        for (Behaviour* b : behavioursOf(*o)) b->restored();
    return root;
}

}  // namespace eng

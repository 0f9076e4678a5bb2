// A thing's record as JSON, both ways. Reading needs no scene: it checks the shape and every
// number, and leaves the template's own checks to checkThing (thing_restore.cpp).
#include "engine/thing_record.h"

#include "engine/json_fields.h"
#include "engine/text.h"

namespace eng {

namespace {

using json::Fields;
using json::Value;

// Written as [x, y], the form the vec2 reads below take back.
Value pair(Vec2 v) {
    Value a = Value::array();
    a.push(v.x);
    a.push(v.y);
    return a;
}

// These words must stay the ones readBody compares with, or a saved body type would be refused on
// loading.
const char* bodyTypeName(BodyType t) {
    switch (t) {
        case BodyType::Dynamic: return "dynamic";
        case BodyType::Kinematic: return "kinematic";
        case BodyType::Static: return "static";
    }
    return "dynamic";
}

// Pose and speeds are always written, since readBody requires them. The two flags appear only when
// set; without them the spawned copy keeps what its template built.
Value bodyToJson(const BodyRecord& b) {
    Value v = Value::object();
    v.set("position", pair(b.position));
    v.set("rotation", b.rotation);
    v.set("velocity", pair(b.velocity));
    v.set("spin", b.spin);
    if (b.fixedRotation) v.set("fixedRotation", *b.fixedRotation);
    if (b.type) v.set("type", bodyTypeName(*b.type));
    return v;
}

// Index and name are always there, to find the object and to check that it is the right one. A
// missing optional key means "as the template has it", so an unset value must not be written as a
// default.
Value objectToJson(const ObjectRecord& o) {
    Value v = Value::object();
    v.set("index", o.index);
    v.set("name", o.name);
    if (o.active) v.set("active", *o.active);
    if (o.scale) v.set("scale", pair(*o.scale));
    if (o.localPosition) {
        Value p = Value::array();
        p.push(o.localPosition->x);
        p.push(o.localPosition->y);
        p.push(o.localPosition->z);
        v.set("localPosition", std::move(p));
    }
    if (o.localRotation) v.set("localRotation", *o.localRotation);
    if (o.body) v.set("body", bodyToJson(*o.body));
    if (o.hinge) {
        // Two shapes: false for a hinge that is gone, an object for one still there. An object
        // without "motor" leaves the motor as the template built it.
        if (!o.hinge->present) {
            v.set("hinge", false);
        } else {
            Value h = Value::object();
            if (o.hinge->motor) h.set("motor", *o.hinge->motor);
            v.set("hinge", std::move(h));
        }
    }
    // A null state and an empty object both leave the key out, and both load as null.
    if (o.state.isObject() && !o.state.members().empty()) v.set("state", o.state);
    return v;
}

// Fills `out` as it goes, so after a failure it may be half filled; readObject passes a local and
// keeps it only when this returns true.
bool readBody(Fields& parent, const Value& v, const RecordLimits& lim, BodyRecord& out) {
    Fields f = parent.child(v, parent.placeOf("body"));
    f.vec2("position", out.position, -lim.farthest, lim.farthest, true);
    f.number("rotation", out.rotation, -lim.mostTurned, lim.mostTurned, true);
    f.vec2("velocity", out.velocity, -lim.fastest, lim.fastest, true);
    f.number("spin", out.spin, -lim.fastestSpin, lim.fastestSpin, true);
    // The key is looked for first, so that an absent flag leaves the optional empty. Setting it to
    // false instead would override a template whose rotation is frozen.
    if (f.has("fixedRotation")) {
        bool b = false;
        if (f.boolean("fixedRotation", b, true)) out.fixedRotation = b;
    }
    if (f.has("type")) {
        std::string t;
        // The word is compared only once it has been read as a string; an unknown word fails the
        // record rather than falling back to a type.
        if (f.string("type", t, true)) {
            if (t == "dynamic") out.type = BodyType::Dynamic;
            else if (t == "kinematic") out.type = BodyType::Kinematic;
            else if (t == "static") out.type = BodyType::Static;
            else f.failAt("type", "not dynamic, kinematic or static");
        }
    }
    return f.finish();
}

// The hinge is built in a local and handed over at the end, so a fault inside the object leaves
// out.hinge unset.
bool readHinge(Fields& parent, const Value& v, ObjectRecord& out) {
    HingeRecord h;
    if (v.isBool()) {
        if (v.boolean()) return parent.failAt("hinge", "true means nothing here: false (torn off) or an object");
        h.present = false;
        out.hinge = h;
        return true;
    }
    Fields f = parent.child(v, parent.placeOf("hinge"));
    if (f.has("motor")) {
        bool m = false;
        if (f.boolean("motor", m, true)) h.motor = m;
    }
    if (!f.finish()) return false;
    out.hinge = h;
    return true;
}

// Behaviour state: an object of behaviours, each an object of fields holding true, false, a
// number or a string. Which fields a behaviour keeps is the template's business (checkThing).
bool readState(Fields& parent, const Value& v, ObjectRecord& out) {
    // The whole value is looked through before it is copied, so out.state has the two-level shape
    // or stays null. Names come from the file, so they are escaped before they go into a message.
    if (!v.isObject()) return parent.failAt("state", "not an object");
    for (const Value::Member& b : v.members()) {
        if (!b.second.isObject()) return parent.failAt("state", escapeControls(b.first) + ": not an object");
        for (const Value::Member& field : b.second.members()) {
            const Value& x = field.second;
            if (!x.isBool() && !x.isNumber() && !x.isString())
                return parent.failAt("state", escapeControls(b.first) + "." + escapeControls(field.first) +
                                                  ": not true, false, a number or a string");
        }
    }
    out.state = v;
    return true;
}

bool readObject(Fields& parent, const Value& v, std::string place, const RecordLimits& lim, ObjectRecord& out) {
    Fields f = parent.child(v, std::move(place));
    // Indexes start at 0, so the highest is one less than the number of objects allowed: 4095 with
    // the default limits.
    f.integer("index", out.index, 0, lim.mostObjects - 1, true);
    f.string("name", out.name, true);
    if (f.has("active")) {
        bool a = false;
        if (f.boolean("active", a, true)) out.active = a;
    }
    if (f.has("scale")) {
        Vec2 s;
        if (f.vec2("scale", s, -lim.largestScale, lim.largestScale, true)) out.scale = s;
    }
    if (f.has("localPosition")) {
        Vec3 p;
        if (f.vec3("localPosition", p, -lim.farthest, lim.farthest, true)) out.localPosition = p;
    }
    if (f.has("localRotation")) {
        float r = 0;
        if (f.number("localRotation", r, -lim.mostTurned, lim.mostTurned, true)) out.localRotation = r;
    }
    // Body, hinge and state are read only while nothing before them has failed.
    if (const Value* b = f.take("body"); b && f.ok()) {
        BodyRecord body;
        if (readBody(f, *b, lim, body)) out.body = body;
    }
    if (const Value* h = f.take("hinge"); h && f.ok()) readHinge(f, *h, out);
    if (const Value* s = f.take("state"); s && f.ok()) readState(f, *s, out);
    return f.finish();
}

}  // namespace

// Objects keep the order they have in the record. thingFromJson accepts only rising indexes, so a
// record built by hand must list them that way too.
Value thingToJson(const ThingRecord& t) {
    Value v = Value::object();
    v.set("template", t.templateName);
    Value p = Value::array();
    p.push(t.position.x);
    p.push(t.position.y);
    p.push(t.position.z);
    v.set("position", std::move(p));
    v.set("rotation", t.rotation);
    if (t.expires) v.set("expires", *t.expires);
    Value objects = Value::array();
    for (const ObjectRecord& o : t.objects) objects.push(objectToJson(o));
    v.set("objects", std::move(objects));
    return v;
}

// Gives a whole record or nothing. A record that passes has the right shape and numbers in range,
// but its template, names and state fields are still unchecked.
std::optional<ThingRecord> thingFromJson(const Value& v, const RecordLimits& lim, std::string* why,
                                         const std::string& place) {
    Fields f(v, place, why);
    ThingRecord t;
    f.string("template", t.templateName, true);
    f.vec3("position", t.position, -lim.farthest, lim.farthest, true);
    f.number("rotation", t.rotation, -lim.mostTurned, lim.mostTurned, true);
    if (f.has("expires")) {
        // The time left shares the limit for positions, 0 to 1e6 by default, here in seconds.
        float e = 0;
        if (f.number("expires", e, 0, lim.farthest, true)) t.expires = e;
    }
    std::vector<const Value*> objects;
    f.array("objects", objects, size_t(lim.mostObjects), true);
    // Starts below the first valid index so that 0 can pass. Gaps are fine, since unchanged
    // objects are left out: 0, 2, 5 passes, while 0, 2, 2 stops at the third entry.
    int last = -1;
    for (size_t i = 0; i < objects.size() && f.ok(); ++i) {
        ObjectRecord o;
        std::string at = f.placeOf(Fields::itemPlace("objects", i));
        if (!readObject(f, *objects[i], at, lim, o)) break;
        // In order and each once, so a record names every object at most once.
        if (o.index <= last) {
            f.child(*objects[i], at).failAt("index", "not after the one before");
            break;
        }
        last = o.index;
        t.objects.push_back(std::move(o));
    }
    if (!f.finish()) return std::nullopt;
    return t;
}

}  // namespace eng

/*
 * Writes objects as JSON text by appending to one string passed down through the helpers. Both
 * entry points produce an array and share the same object writer; one walks the scene's flat
 * object list, the other descends from given roots. Behaviours supply their own fields through an
 * inspector that writes into that same string, so the order of the appends is the order of the
 * output.
 */
#include "engine/dump.h"

#include <cmath>
#include <cstdio>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/inspect.h"
#include "engine/scene.h"
#include "engine/text.h"

namespace eng {

namespace {

void appendNumber(std::string& out, float v) {
    if (!std::isfinite(v)) {  // JSON has no NaN or infinity
        out += "null";
        return;
    }
    // Room enough for the largest float, which takes 39 digits before the point.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.4f", double(v));
    // "-0.0000" and "0.0000" are the same number; print one form so equal runs match.
    if (std::string_view(buf) == "-0.0000") {
        out += "0.0000";
        return;
    }
    out += buf;
}

void appendString(std::string& out, std::string_view s) { appendJsonString(out, s); }

// A null pointer and an object no longer alive both come out as null, so a reference held past its
// target's death is never printed as a name.
void appendName(std::string& out, const GameObject* o) {
    if (o && o->alive())
        appendString(out, o->name());
    else
        out += "null";
}

void appendVec(std::string& out, std::initializer_list<float> vs) {
    out += '[';
    bool first = true;
    for (float v : vs) {
        if (!first) out += ", ";
        first = false;
        appendNumber(out, v);
    }
    out += ']';
}

// Writes the fields a behaviour lists as `, "name": value` pairs of one JSON object.
class JsonInspector final : public Inspector {
public:
    // Keeps a reference to the caller's string, so it must not outlive it; fields land right where
    // the object writer stopped.
    explicit JsonInspector(std::string& out) : out_(out) {}
    void field(std::string_view name, bool v) override { key(name); out_ += v ? "true" : "false"; }
    void field(std::string_view name, int v) override { key(name); out_ += std::to_string(v); }
    void field(std::string_view name, float v) override { key(name); appendNumber(out_, v); }
    void field(std::string_view name, std::string_view v) override { key(name); appendString(out_, v); }
    void field(std::string_view name, Vec2 v) override { key(name); appendVec(out_, {v.x, v.y}); }
    void field(std::string_view name, const GameObject* v) override { key(name); appendName(out_, v); }
    void field(std::string_view name, const std::vector<const GameObject*>& v) override {
        key(name);
        out_ += '[';
        for (size_t i = 0; i < v.size(); ++i) {
            if (i) out_ += ", ";
            appendName(out_, v[i]);
        }
        out_ += ']';
    }
    using Inspector::field;

private:
    // Can open with a comma unconditionally because the "type" pair is already written before any
    // field is listed.
    void key(std::string_view name) {
        out_ += ", ";
        appendString(out_, name);
        out_ += ": ";
    }
    std::string& out_;
};

void appendObject(std::string& out, const GameObject& o) {
    out += "{\"name\": ";
    appendString(out, o.name());
    out += ", \"tag\": ";
    appendString(out, o.tag());
    out += ", \"active\": ";
    out += o.activeSelf() ? "true" : "false";
    Vec3 p = o.position();
    out += ", \"position\": ";
    appendVec(out, {p.x, p.y, p.z});
    out += ", \"rotation\": ";
    appendNumber(out, o.rotation());
    Vec2 s = o.localScale();
    out += ", \"scale\": ";
    appendVec(out, {s.x, s.y});
    out += ", \"parent\": ";
    appendName(out, o.parent());
    out += ", \"behaviours\": [";
    bool first = true;
    for (auto& c : o.components()) {
        auto* b = dynamic_cast<const Behaviour*>(c.get());
        // Built-in components fail the cast and are left out, as are behaviours already destroyed
        // but still in the list.
        if (!b || !b->alive()) continue;
        if (!first) out += ", ";
        first = false;
        out += "{\"type\": ";
        appendString(out, b->typeName());
        JsonInspector fields(out);
        b->inspect(fields);
        out += '}';
    }
    out += "]}";
}

// A dead object ends the descent, so nothing beneath it is written either. `first` is shared by
// the whole walk, so the comma is left out only before the first object written, whatever its
// depth.
void appendTree(std::string& out, const GameObject& o, bool& first) {
    if (!o.alive()) return;
    out += first ? "\n  " : ",\n  ";
    first = false;
    appendObject(out, o);
    for (const GameObject* c : o.children()) appendTree(out, *c, first);
}

}  // namespace

std::string dumpObjects(const std::vector<const GameObject*>& roots) {
    std::string out = "[";
    bool first = true;
    for (const GameObject* r : roots)
        if (r) appendTree(out, *r, first);
    // With nothing written the brackets close on one line, giving "[]".
    out += first ? "]\n" : "\n]\n";
    return out;
}

std::string dumpScene(const Scene& scene) {
    // One object a line, so two dumps can be compared with a plain diff.
    std::string out = "[";
    bool first = true;
    // No descent into children here: they have their own entries in this list, and following them
    // would write them twice.
    for (const GameObject* o : scene.objects()) {
        if (!o || !o->alive()) continue;
        out += first ? "\n  " : ",\n  ";
        first = false;
        appendObject(out, *o);
    }
    out += first ? "]\n" : "\n]\n";
    return out;
}

}  // namespace eng

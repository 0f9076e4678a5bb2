/*
 * Converts a SceneDoc to JSON text and back without touching a scene. Reading parses under size
 * limits, checks the header, then fills the document section by section. The things come before
 * the links and armed buttons, because those refer to things by index and are checked against the
 * list already read. Each link kind has a row in a table with its reader and writer, so both
 * directions find a kind the same way. A refusal anywhere yields no document at all, with the
 * reason in why.
 */
#include "world/scene_file.h"

#include <algorithm>

#include "engine/json_fields.h"
#include "engine/text.h"
#include "world/camera_limits.h"
#include "world/slow_motion.h"
#include "world/speed.h"

namespace game {

namespace {

using eng::json::Fields;
using eng::json::Value;

// A rope is never longer than the room is wide, nor shorter than the shortest the tool makes.
constexpr float kShortestLink = 0.001f, kLongestLink = 1000;
// A link's point in the world, as far as any position may be (the room is checked later).
constexpr float kFarthestPoint = 1e6f;

Value endToJson(const LinkEnd& e) {
    Value v = Value::object();
    v.set("thing", e.thing);
    v.set("object", e.object);
    return v;
}

// Reads a link end or a button's target. A missing optional end leaves out as it was and returns
// whether the parent is still without a failure.
bool readEnd(Fields& parent, std::string_view key, const std::vector<eng::ThingRecord>& things, LinkEnd& out,
             bool required) {
    const Value* v = parent.take(key);
    if (!v) return required ? parent.failAt(key, "missing") : parent.ok();
    Fields f = parent.child(*v, parent.placeOf(key));
    // The index must fall within the things already read, so later code can index doc.things with
    // it directly. With no things the range is 0 to -1, which holds no index.
    f.integer("thing", out.thing, 0, int(things.size()) - 1, true);
    // Just a broad bound: how many objects the thing really has depends on its template, so
    // checkLinks and checkArmed look that up against the scene.
    f.integer("object", out.object, 0, 1 << 20, true);
    return f.finish();
}

// A link's reader by its kind: the fields beside "kind". One row a kind.
struct LinkKind {
    std::string_view name;
    // Called with out.kind already set, since the readers put it in their messages.
    bool (*read)(Fields& f, const std::vector<eng::ThingRecord>& things, LinkRecord& out);
    void (*write)(const LinkRecord& l, Value& out);
};

Value pointToJson(eng::Vec2 p) {
    Value v = Value::array();
    v.push(p.x);
    v.push(p.y);
    return v;
}

// The ends every kind has: from a thing, to another thing or (without "to") the world. A link
// that holds at a point has it in "at"; one tied to the world needs it to know where.
bool readEnds(Fields& f, const std::vector<eng::ThingRecord>& things, LinkRecord& out, bool needsPoint,
              std::string_view kind) {
    readEnd(f, "from", things, out.from, true);
    if (f.has("to")) {
        LinkEnd to;
        if (readEnd(f, "to", things, to, true)) out.to = to;
    }
    // Welds and hinges need a point whatever they join; a rope or spring needs one only when it
    // has no "to".
    bool wantsPoint = needsPoint || !out.to;
    if (f.has("at") || wantsPoint) {
        eng::Vec2 at;
        if (f.vec2("at", at, -kFarthestPoint, kFarthestPoint, true)) out.at = at;
    }
    // A rope between two things that carries an "at" ends up here: the point is refused, not
    // silently ignored.
    if (f.ok() && out.at && !wantsPoint)
        return f.failAt("at", "a " + std::string(kind) + " between two things holds at their origins");
    // Only the thing index is compared, so two different objects of the same figure are refused
    // too.
    if (f.ok() && out.to && out.from.thing == out.to->thing)
        return f.fail("a " + std::string(kind) + " joins two things, not a thing to itself");
    return f.ok();
}

// Leaves out "to" for the world and "at" when there is no point, which is how readEnds tells these
// cases apart.
void writeEnds(const LinkRecord& l, Value& out) {
    out.set("from", endToJson(l.from));
    if (l.to) out.set("to", endToJson(*l.to));
    if (l.at) out.set("at", pointToJson(*l.at));
}

// Serves ropes and springs alike, so the messages take their wording from out.kind. A failure in
// readEnds stays in f and shows in the f.ok() returned at the end.
bool readRope(Fields& f, const std::vector<eng::ThingRecord>& things, LinkRecord& out) {
    readEnds(f, things, out, false, out.kind);
    f.number("length", out.length, kShortestLink, kLongestLink, true);
    return f.ok();
}

void writeRope(const LinkRecord& l, Value& out) {
    writeEnds(l, out);
    out.set("length", l.length);
}

bool readHinge(Fields& f, const std::vector<eng::ThingRecord>& things, LinkRecord& out) {
    readEnds(f, things, out, true, out.kind);
    // A hinge without this field has its motor off.
    f.boolean("motor", out.motor, false);
    return f.ok();
}

void writeHinge(const LinkRecord& l, Value& out) {
    writeEnds(l, out);
    out.set("motor", l.motor);
}

bool readWeld(Fields& f, const std::vector<eng::ThingRecord>& things, LinkRecord& out) {
    return readEnds(f, things, out, true, out.kind);
}

// A spring is a rope that pulls back: the same fields, its length the one it rests at.
constexpr LinkKind kLinkKinds[] = {
    {"rope", readRope, writeRope},
    {"weld", readWeld, writeEnds},
    {"hinge", readHinge, writeHinge},
    {"spring", readRope, writeRope},
};

// Null for a name without a row; readLink turns that into a refusal.
const LinkKind* linkKind(std::string_view name) {
    for (const LinkKind& k : kLinkKinds)
        if (k.name == name) return &k;
    return nullptr;
}

bool readCamera(Fields& parent, SceneDoc& doc) {
    const Value* v = parent.take("camera");
    if (!v) return parent.failAt("camera", "missing");
    Fields f = parent.child(*v, "camera");
    eng::Vec2 p;
    if (f.vec2("position", p, -1e6f, 1e6f, true)) {
        // The range in the read above only bounds the numbers; the pan limits are a second,
        // narrower test with a message of its own.
        if (p.x < kPanMinX || p.x > kPanMaxX || p.y < kPanMinY || p.y > kPanMaxY)
            f.failAt("position", "outside the camera's pan limits");
        doc.camera = p;
    }
    f.number("halfHeight", doc.halfHeight, kZoomInFloor - kZoomStep, kLargestHalfHeight, true);
    return f.finish();
}

bool readTime(Fields& parent, SceneDoc& doc) {
    const Value* v = parent.take("time");
    if (!v) return parent.ok();  // a file without it runs at the usual speed
    Fields f = parent.child(*v, "time");
    // isSpeed is asked only about a number that was read and lies within 0 to 100.
    if (f.number("scale", doc.timeScale, 0, 100, true) &&
        !isSpeed(doc.timeScale))
        f.failAt("scale", "not a speed this game runs at");
    // Presence matters apart from the value: 0 is a slow motion that has just begun, while a
    // missing field leaves the optional empty and means none is running.
    if (f.has("slowMotion")) {
        float s = 0;
        // A file may be caught anywhere in a slow motion.
        if (f.number("slowMotion", s, 0, kSlowMotionLength, true)) doc.slowMotion = s;
    }
    return f.finish();
}

bool readLink(Fields& parent, const Value& v, std::string place, const std::vector<eng::ThingRecord>& things,
              LinkRecord& out) {
    Fields f = parent.child(v, std::move(place));
    // The kind has to be read first, because it picks the row that reads the remaining fields.
    if (!f.string("kind", out.kind, true)) return false;
    const LinkKind* kind = linkKind(out.kind);
    // The name comes from the file, so its control characters are escaped before it goes into a
    // message.
    if (!kind) return f.failAt("kind", "\"" + eng::escapeControls(out.kind) + "\" is not a link this game has");
    kind->read(f, things, out);
    return f.finish();
}

// Checks the shape only. Whether the button exists, and whether it must have a target, is for
// checkArmed to say.
bool readArmed(Fields& parent, const Value& v, std::string place, const std::vector<eng::ThingRecord>& things,
               ArmedButton& out) {
    Fields f = parent.child(v, std::move(place));
    f.string("button", out.button, true);
    if (f.has("target")) {
        LinkEnd e;
        if (readEnd(f, "target", things, e, true)) out.target = e;
    }
    return f.finish();
}

// The header first, so that a file that is not ours or is from a newer game says so rather
// than tripping over a field this game does not know.
bool readHeader(Fields& f, SceneDoc& doc) {
    std::string mark;
    if (!f.has("game")) return f.fail("not a scene file of this game (no \"game\" field)");
    if (!f.string("game", mark, true)) return false;
    if (mark != kSceneMark) return f.failAt("game", "not a scene file of this game");
    const Value* v = f.take("version");
    if (!v) return f.failAt("version", "missing");
    // Comparing with the truncated value refuses fractions: 1.5 becomes 1 and no longer matches.
    if (!v->isNumber() || v->number() != double(int(v->number())) || v->number() < 1)
        return f.failAt("version", "not a version number");
    doc.version = int(v->number());
    if (doc.version > kSceneVersion)
        return f.failAt("version", "the file is of version " + std::to_string(doc.version) +
                                       ", made by a newer game; this one reads up to version " +
                                       std::to_string(kSceneVersion));
    return true;
}

}  // namespace

bool isLinkKind(std::string_view kind) { return linkKind(kind) != nullptr; }

std::string writeSceneFile(const SceneDoc& doc) {
    Value v = Value::object();
    v.set("game", kSceneMark);
    // The current version, not doc.version, because the layout written below is the current one
    // whatever file the document was read from.
    v.set("version", kSceneVersion);
    v.set("background", doc.background);
    Value cam = Value::object();
    Value p = Value::array();
    p.push(doc.camera.x);
    p.push(doc.camera.y);
    cam.set("position", std::move(p));
    cam.set("halfHeight", doc.halfHeight);
    v.set("camera", std::move(cam));
    Value time = Value::object();
    time.set("scale", doc.timeScale);
    if (doc.slowMotion) time.set("slowMotion", *doc.slowMotion);
    v.set("time", std::move(time));
    Value things = Value::array();
    for (const eng::ThingRecord& t : doc.things) things.push(eng::thingToJson(t));
    v.set("things", std::move(things));
    Value links = Value::array();
    for (const LinkRecord& l : doc.links) {
        Value lv = Value::object();
        lv.set("kind", l.kind);
        // A kind without a row would be written with its name alone, which readLink refuses.
        if (const LinkKind* k = linkKind(l.kind)) k->write(l, lv);
        links.push(std::move(lv));
    }
    v.set("links", std::move(links));
    Value armed = Value::array();
    for (const ArmedButton& a : doc.armed) {
        Value av = Value::object();
        av.set("button", a.button);
        if (a.target) av.set("target", endToJson(*a.target));
        armed.push(std::move(av));
    }
    v.set("armed", std::move(armed));
    std::string out;
    eng::json::write(out, v, 2);
    out += '\n';
    return out;
}

std::optional<SceneDoc> readSceneFile(std::string_view text, const SceneLimits& limits, std::string* why) {
    eng::json::Limits jl;
    jl.maxBytes = limits.maxBytes;
    jl.maxValues = limits.maxValues;
    jl.maxDepth = 16;  // the document nests 7 deep
    jl.maxString = 256;
    std::string jsonWhy;
    std::optional<Value> v = eng::json::parse(text, jl, &jsonWhy);
    if (!v) {
        if (why) *why = text.empty() ? "the file is empty" : jsonWhy;
        return std::nullopt;
    }
    SceneDoc doc;
    Fields f(*v, "", why);
    // Stops at once on a bad header, before any other field can produce a less helpful message.
    if (!f.ok() || !readHeader(f, doc)) return std::nullopt;
    f.integer("background", doc.background, 1, 3, true);
    readCamera(f, doc);
    readTime(f, doc);

    std::vector<const Value*> items;
    if (f.array("things", items, limits.maxThings, true))
        for (size_t i = 0; i < items.size() && f.ok(); ++i) {
            // thingFromJson is given the item's place, such as things[2], and builds the whole
            // message itself, so it goes to f.fail as it is.
            std::string thingWhy;
            std::optional<eng::ThingRecord> t =
                eng::thingFromJson(*items[i], limits.record, &thingWhy, Fields::itemPlace("things", i));
            if (!t) {
                f.fail(thingWhy);
                break;
            }
            doc.things.push_back(std::move(*t));
        }
    // Links and armed buttons may be left out of a file; the list of things may not.
    if (f.ok() && f.array("links", items, limits.maxLinks, false))
        for (size_t i = 0; i < items.size() && f.ok(); ++i) {
            LinkRecord l;
            if (readLink(f, *items[i], Fields::itemPlace("links", i), doc.things, l)) doc.links.push_back(std::move(l));
        }
    if (f.ok() && f.array("armed", items, 64, false))
        for (size_t i = 0; i < items.size() && f.ok(); ++i) {
            ArmedButton a;
            if (readArmed(f, *items[i], Fields::itemPlace("armed", i), doc.things, a)) doc.armed.push_back(std::move(a));
        }
    // The results of readCamera and readTime were not looked at above; this is where a failure in
    // any section turns into no document.
    if (!f.finish()) return std::nullopt;
    return doc;
}

}  // namespace game

// A world exported by the engine (docs/physics-export.md) loaded into a bare b2World, for
// timing the same bodies on Box2D alone. Plain Box2D: continuous collision as Box2D does it by
// default, and a contact filter for the ignored pairs.
#pragma once
#include <box2d/box2d.h>

#include <cctype>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace bench {

// Just enough JSON for the export: objects, arrays, numbers, strings, true and false.
struct Json {
    enum Kind { Null, Bool, Number, String, Array, Object } kind = Null;
    double number = 0;
    bool boolean = false;
    std::string text;
    std::vector<Json> items;
    std::map<std::string, Json> fields;

    // A missing key gives one shared empty value, so lookups can be chained without checks: an
    // absent number reads as 0, an absent flag as false, an absent list as empty. The caller can't
    // tell absent from zero.
    const Json& operator[](const std::string& k) const {
        static const Json none;
        auto it = fields.find(k);
        return it == fields.end() ? none : it->second;
    }
    float f() const { return float(number); }
    int i() const { return int(number); }
    // Only an array of exactly two items counts as a vector; anything else, a missing field
    // included, gives (0, 0).
    b2Vec2 v() const { return items.size() == 2 ? b2Vec2(items[0].f(), items[1].f()) : b2Vec2(0, 0); }
};

// Recursive descent over one cursor, `p_`, which each helper moves past what it has taken. A false
// return ends the whole read and leaves `out` partly filled.
class JsonReader {
public:
    // Keeps a reference, so the text must outlive the reader.
    explicit JsonReader(const std::string& s) : s_(s) {}
    bool read(Json& out) {
        bool ok = value(out);
        space();
        // Only white space may follow the value: `{} x` fails.
        return ok && p_ == s_.size();
    }

private:
    void space() {
        while (p_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[p_]))) ++p_;
    }
    // Moves the cursor only on a match, so `value` can try one word after another from the same
    // place. `p_` must not be past the end, or `compare` throws; `value` checks that first.
    bool lit(const char* w) {
        size_t n = std::char_traits<char>::length(w);
        if (s_.compare(p_, n, w) != 0) return false;
        p_ += n;
        return true;
    }
    bool str(std::string& out) {
        if (p_ >= s_.size() || s_[p_] != '"') return false;
        ++p_;
        while (p_ < s_.size() && s_[p_] != '"') {
            // The backslash is dropped and the character after it taken as it is, so an escaped
            // quote doesn't end the string.
            if (s_[p_] == '\\' && p_ + 1 < s_.size()) ++p_;
            out += s_[p_++];
        }
        if (p_ >= s_.size()) return false;
        ++p_;
        return true;
    }
    bool value(Json& out) {
        space();
        if (p_ >= s_.size()) return false;
        char c = s_[p_];
        if (c == '{') {
            out.kind = Json::Object;
            ++p_;
            space();
            if (p_ < s_.size() && s_[p_] == '}') return ++p_, true;
            for (;;) {
                space();
                std::string key;
                if (!str(key)) return false;
                space();
                if (p_ >= s_.size() || s_[p_++] != ':') return false;
                // Parsed straight into the map's entry. The nested call changes only that entry,
                // so the reference stays good.
                if (!value(out.fields[key])) return false;
                space();
                // After a comma another key must come, so `{"a":1,}` fails in `str` at the brace.
                if (p_ < s_.size() && s_[p_] == ',') { ++p_; continue; }
                if (p_ < s_.size() && s_[p_] == '}') return ++p_, true;
                return false;
            }
        }
        if (c == '[') {
            out.kind = Json::Array;
            ++p_;
            space();
            if (p_ < s_.size() && s_[p_] == ']') return ++p_, true;
            for (;;) {
                // The slot is added before its value is parsed. Nested arrays grow their own
                // `items`, not this one, so `back()` stays valid during the call.
                out.items.emplace_back();
                if (!value(out.items.back())) return false;
                space();
                if (p_ < s_.size() && s_[p_] == ',') { ++p_; continue; }
                if (p_ < s_.size() && s_[p_] == ']') return ++p_, true;
                return false;
            }
        }
        if (c == '"') return out.kind = Json::String, str(out.text);
        if (lit("true")) return out.kind = Json::Bool, out.boolean = true, true;
        if (lit("false")) return out.kind = Json::Bool, true;
        // `out` is still as constructed, and its kind is already Null.
        if (lit("null")) return true;
        char* end = nullptr;
        out.number = std::strtod(s_.c_str() + p_, &end);
        // `strtod` moved nowhere, so no number starts here. This is also where stray characters
        // end up, such as the bracket after the comma in `[1,]`.
        if (end == s_.c_str() + p_) return false;
        out.kind = Json::Number;
        p_ = size_t(end - s_.c_str());
        return true;
    }
    const std::string& s_;
    size_t p_ = 0;
};

// The world keeps a plain pointer to this object as its contact filter, so the object must stay
// where it is once loaded. `step` and `world` need a `load` that succeeded, as there is no world
// before it.
class RawWorld : b2ContactFilter {
public:
    bool load(const std::string& text, std::string* why) {
        Json j;
        if (!JsonReader(text).read(j) || j.kind != Json::Object) return *why = "not JSON", false;
        world_ = std::make_unique<b2World>(j["gravity"].v());
        world_->SetContinuousPhysics(j["continuous"].boolean);
        world_->SetContactFilter(this);
        // These replace the defaults of 8 and 3 even when the export lacks them, in which case
        // they become 0.
        velocityIterations_ = j["velocityIterations"].i();
        positionIterations_ = j["positionIterations"].i();
        std::vector<b2Body*> bodies;
        for (const Json& jb : j["bodies"].items) {
            b2BodyDef d;
            const std::string& t = jb["type"].text;
            d.type = t == "dynamic" ? b2_dynamicBody : t == "kinematic" ? b2_kinematicBody : b2_staticBody;
            d.position = jb["position"].v();
            d.angle = jb["angle"].f();
            d.linearVelocity = jb["linearVelocity"].v();
            d.angularVelocity = jb["angularVelocity"].f();
            d.linearDamping = jb["linearDamping"].f();
            d.angularDamping = jb["angularDamping"].f();
            d.gravityScale = jb["gravityScale"].f();
            d.fixedRotation = jb["fixedRotation"].boolean;
            d.bullet = jb["bullet"].boolean;
            d.awake = jb["awake"].boolean;
            d.allowSleep = jb["sleepingAllowed"].boolean;
            b2Body* b = world_->CreateBody(&d);
            // Joints name bodies by their index in the export, so every body is pushed, even one
            // whose fixtures are all skipped below.
            bodies.push_back(b);
            for (const Json& jf : jb["fixtures"].items) {
                b2FixtureDef fd;
                // Both shapes are declared outside the branches because `fd.shape` points at one
                // of them until `CreateFixture` clones it.
                b2CircleShape circle;
                b2PolygonShape poly;
                if (jf["shape"].text == "circle") {
                    circle.m_p = jf["center"].v();
                    circle.m_radius = jf["radius"].f();
                    fd.shape = &circle;
                } else if (jf["shape"].text == "polygon") {
                    b2Vec2 pts[b2_maxPolygonVertices];
                    int n = 0;
                    for (const Json& p : jf["vertices"].items)
                        if (n < b2_maxPolygonVertices) pts[n++] = p.v();
                    // Box2D needs at least three points for a polygon.
                    if (n < 3) continue;
                    poly.Set(pts, n);
                    fd.shape = &poly;
                } else {
                    continue;
                }
                fd.friction = jf["friction"].f();
                fd.restitution = jf["restitution"].f();
                fd.isSensor = jf["sensor"].boolean;
                const Json& fl = jf["filter"];
                // Category, mask and group, in that order. Without all three, Box2D's default
                // filter stays.
                if (fl.items.size() == 3) {
                    fd.filter.categoryBits = uint16_t(fl.items[0].i());
                    fd.filter.maskBits = uint16_t(fl.items[1].i());
                    fd.filter.groupIndex = int16_t(fl.items[2].i());
                }
                // Shifted by one because 0 is Box2D's unset value: collider 0 is stored as 1, and
                // -1 as 0. The ignored pairs are shifted in the same way.
                fd.userData.pointer = uintptr_t(jf["collider"].i() + 1);  // 0: none
                b->CreateFixture(&fd);
            }
            if (d.type == b2_dynamicBody) {
                // The fixtures were given no density, so the mass has to come from the export.
                // Box2D takes `I` about the body's origin, not its centre of mass.
                b2MassData md;
                md.mass = jb["mass"].f();
                md.center = jb["center"].v();
                md.I = jb["inertia"].f();
                b->SetMassData(&md);
            }
        }
        for (const Json& jj : j["joints"].items) {
            int a = jj["bodyA"].i(), b = jj["bodyB"].i();
            if (a < 0 || b < 0 || size_t(a) >= bodies.size() || size_t(b) >= bodies.size()) continue;
            if (jj["type"].text == "revolute") {
                b2RevoluteJointDef d;
                d.bodyA = bodies[size_t(a)];
                d.bodyB = bodies[size_t(b)];
                d.localAnchorA = jj["anchorA"].v();
                d.localAnchorB = jj["anchorB"].v();
                // Taken from the export rather than through `Initialize`, which would derive it
                // from the pose the bodies have now and so shift the limits.
                d.referenceAngle = jj["referenceAngle"].f();
                d.enableLimit = jj["enableLimit"].boolean;
                d.lowerAngle = jj["lower"].f();
                d.upperAngle = jj["upper"].f();
                d.enableMotor = jj["enableMotor"].boolean;
                d.motorSpeed = jj["motorSpeed"].f();
                d.maxMotorTorque = jj["maxMotorTorque"].f();
                d.collideConnected = jj["collideConnected"].boolean;
                world_->CreateJoint(&d);
            } else if (jj["type"].text == "distance") {
                b2DistanceJointDef d;
                d.bodyA = bodies[size_t(a)];
                d.bodyB = bodies[size_t(b)];
                d.localAnchorA = jj["anchorA"].v();
                d.localAnchorB = jj["anchorB"].v();
                d.length = jj["length"].f();
                d.minLength = jj["minLength"].f();
                d.maxLength = jj["maxLength"].f();
                d.stiffness = jj["stiffness"].f();
                d.damping = jj["damping"].f();
                d.collideConnected = jj["collideConnected"].boolean;
                world_->CreateJoint(&d);
            }
        }
        // Filling this after the fixtures is early enough, since Box2D asks the filter about pairs
        // during a step.
        for (const Json& p : j["ignoredPairs"].items)
            if (p.items.size() == 2) ignored_.insert(key(p.items[0].i() + 1, p.items[1].i() + 1));
        bodyCount_ = bodies.size();
        return true;
    }
    void step(float dt) { world_->Step(dt, velocityIterations_, positionIterations_); }
    size_t bodyCount() const { return bodyCount_; }
    b2World& world() { return *world_; }

private:
    // The smaller id goes first, so (7, 3) and (3, 7) are the same entry whichever way round Box2D
    // passes the fixtures.
    static std::pair<uintptr_t, uintptr_t> key(uintptr_t a, uintptr_t b) { return a < b ? std::pair{a, b} : std::pair{b, a}; }
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        // Box2D's own rule on groups, categories and masks comes first; the ignored pairs can only
        // take contacts away.
        if (!b2ContactFilter::ShouldCollide(a, b)) return false;
        return !ignored_.count(key(a->GetUserData().pointer, b->GetUserData().pointer));
    }
    std::unique_ptr<b2World> world_;
    std::set<std::pair<uintptr_t, uintptr_t>> ignored_;
    int velocityIterations_ = 8, positionIterations_ = 3;
    size_t bodyCount_ = 0;
};

}  // namespace bench

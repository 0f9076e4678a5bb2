// The saved form of one spawned copy of a template (a "thing"): enough to build the same copy
// again in another run. A copy is its template's hierarchy, so the record holds only what play
// changed on it, object by object in the hierarchy's depth-first order (the root is 0):
//
//   - every body that is in the world: its pose, velocity and spin, and its flags where they
//     differ from what the template builds (frozen rotation, body type);
//   - an object's active flag, scale and (for one without a body, placed by code) its pose
//     relative to its parent, where they differ from the template's;
//   - a hinge joint the template has that is gone (torn off) or whose motor was switched;
//   - the saved fields of its behaviours (Behaviour::persist), by the behaviour's type name;
//   - the time left before the thing leaves the world, if it is on its way out.
//
// Reading a record from JSON is pure (no scene needed), so files can be checked whole before
// anything changes; checkThing then holds it against the template, and restoreThing builds it.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/json.h"
#include "engine/math.h"
#include "engine/physics.h"

namespace eng {

class GameObject;
class Scene;
struct Template;

struct BodyRecord {
    Vec2 position;
    float rotation = 0;  // degrees
    Vec2 velocity;
    float spin = 0;      // degrees per second
    std::optional<bool> fixedRotation;
    std::optional<BodyType> type;
};

struct HingeRecord {
    bool present = true;            // false: torn off
    std::optional<bool> motor;      // switched on or off against the template
};

struct ObjectRecord {
    int index = 0;                  // in the copy's depth-first order; the root is 0
    std::string name;               // as the template names it: checked on load
    std::optional<bool> active;
    std::optional<Vec2> scale;
    std::optional<Vec3> localPosition;  // objects without a body only
    std::optional<float> localRotation;
    std::optional<BodyRecord> body;
    std::optional<HingeRecord> hinge;
    json::Value state;              // {"typeName": {"field": value, ...}, ...}; null when none
};

struct ThingRecord {
    std::string templateName;
    Vec3 position;                  // the root's world pose (depth included)
    float rotation = 0;
    std::optional<float> expires;   // seconds of game time left before it leaves the world
    std::vector<ObjectRecord> objects;
};

// The limits a record read from outside must keep.
struct RecordLimits {
    float farthest = 1e6f;     // any position, either axis
    float fastest = 1e4f;      // units a second
    float fastestSpin = 1e6f;  // degrees a second
    float mostTurned = 1e9f;   // degrees: a body's angle grows as it spins
    float largestScale = 1e3f;
    int mostObjects = 4096;    // objects in one copy
};

// JSON, both ways. Reading checks the shape and every number (finite, within the limits); on
// failure `why` says what, starting with the place (`place` + ".objects[3].body.velocity: ...").
json::Value thingToJson(const ThingRecord& t);
std::optional<ThingRecord> thingFromJson(const json::Value& v, const RecordLimits& limits, std::string* why,
                                         const std::string& place = "");

// What the scene may build by name: templates a loaded thing or a saved field may name.
using TemplateFilter = std::function<bool(const std::string& templateName)>;

// The record of a live copy, compared with its template's prototype (the scene's store builds
// it once). `root` must be a spawned copy.
ThingRecord captureThing(GameObject& root);
// Whether the record fits its template as this scene has it: the template exists and passes
// the filter, every object index and name is the template's, every saved field is one the
// behaviour keeps, of its type and in its range, and every template a field names passes the
// filter. Nothing in the scene changes (the prototype may be built).
bool checkThing(Scene& scene, const ThingRecord& t, const TemplateFilter& allowed, std::string* why);
// The number of bodies the copy will carry in the world (checkThing first).
size_t bodiesOf(Scene& scene, const ThingRecord& t);
// Spawns the template at the record's pose and puts back everything the record holds, then
// calls restored() on its behaviours. The record must have passed checkThing.
GameObject& restoreThing(Scene& scene, const ThingRecord& t);

// Every object of the copy in depth-first order, the root first (the order records use).
std::vector<GameObject*> objectsInOrder(GameObject& root);

}  // namespace eng

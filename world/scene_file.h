// A saved sandbox scene: one JSON document of our own (docs/scene-format.md) holding the
// background, the camera, the time, every thing the player spawned (engine/thing_record.h),
// the links between things (ropes) and the armed action buttons. This header is the document
// and its text, both ways; reading needs no scene, so a file is checked whole before anything
// on screen changes (world/scene_state.h holds it against the scene and builds it).
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/thing_record.h"

namespace game {

// The version this game writes and the newest it reads. A file of a later version is refused
// with a message saying so; every earlier one is read.
inline constexpr int kSceneVersion = 1;
// What the "game" field of every scene file says.
inline constexpr std::string_view kSceneMark = "stick sandbox scene";

// The caps a file must keep: a hostile or damaged file is refused rather than read in part.
struct SceneLimits {
    size_t maxBytes = size_t(8) << 20;
    size_t maxThings = 10000;
    size_t maxLinks = 20000;
    size_t maxValues = 2000000;  // JSON values in the whole document
    eng::RecordLimits record;
};

// One end of a link: an object of a thing (its index in the file's list of things, and the
// object's index in that thing's depth-first order, as in the thing's record).
struct LinkEnd {
    int thing = 0;
    int object = 0;
    bool operator==(const LinkEnd&) const = default;
};

// A link from a thing to another thing or to the world (the floor, a wall, the ceiling): a
// rope (a maximum distance), a weld, a hinge (and whether its motor runs) or a spring (a rest
// length). Each kind is a row of the reader's table.
struct LinkRecord {
    std::string kind = "rope";
    LinkEnd from;
    std::optional<LinkEnd> to;    // none: the world
    std::optional<eng::Vec2> at;  // where it holds in the world: a hinge's pin, a weld's bolt, the
                                  // point on the world a rope or a spring is tied to
    float length = 0;             // rope, spring
    bool motor = false;           // hinge
};

// An action button showing, with the object its slot holds (none for buttons without a slot).
struct ArmedButton {
    std::string button;  // the button's name in the action-button table
    std::optional<LinkEnd> target;
};

struct SceneDoc {
    int version = kSceneVersion;
    int background = 1;           // 1 to 3
    eng::Vec2 camera;             // the camera's position
    float halfHeight = 5;         // its zoom
    float timeScale = 1;          // the speed the world runs at outside slow motion
    std::optional<float> slowMotion;  // seconds of a slow motion already run; none: no slow motion
    std::vector<eng::ThingRecord> things;
    std::vector<LinkRecord> links;
    std::vector<ArmedButton> armed;
};

// The document as text: pretty at the top, one thing, link or button a line.
std::string writeSceneFile(const SceneDoc& doc);
// The document, or nothing with the reason in `why` ("things[2].objects[0].body.velocity:
// outside ..."). Checks the shape, the version, every number and every link's ends against the
// things of the file; what the scene must say (templates, the room, the body ceiling) comes in
// checkScene.
std::optional<SceneDoc> readSceneFile(std::string_view text, const SceneLimits& limits, std::string* why);

// The link kinds this game reads.
bool isLinkKind(std::string_view kind);

}  // namespace game

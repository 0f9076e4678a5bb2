// The layout every ragdoll shares: eleven body parts in a fixed order (the order `stick`
// addresses them by), each with its place, outline, mass and joint. Parts are drawn and
// collide in these canonical units; a kind of ragdoll differs by scaling them (see
// ragdoll_looks.h), so any look's sprites fit any kind.
//
// Each part's origin is the joint that holds it to its parent part, so a hinge sits at the
// part's own origin whatever the part's scale.
#pragma once
#include <array>
#include <vector>

#include "engine/math.h"
#include "engine/physics.h"
#include "ragdoll/ragdoll_layout.h"

namespace content {

enum class PartRole { Head, Torso, UpperArm, Forearm, Hand, Thigh, Shin };

using game::ragdoll::kHandPart;
using game::ragdoll::kHeadPart;
using game::ragdoll::kPartCount;
using game::ragdoll::kTorsoPart;

struct PartSpec {
    const char* name;
    const char* tag;
    PartRole role;
    int parent;          // list index of the part it hangs on; -1 for the torso
    eng::Vec2 origin;    // the joint, relative to the ragdoll's root, at size 1
    float mass;
    float motorTorque;   // 0: no motor
    eng::JointLimits limits;
    bool frozen;         // rotation frozen while standing
    int order;           // drawing order: the far limbs behind, the head and near arm in front
    bool far;            // the limb on the far side, drawn a shade darker
    float pose;          // angle in the standing pose, degrees
};

// Where each part's origin is, relative to the root, and its angle in the standing pose. A
// limb's joint follows the end of the limb it hangs on, so bent poses stay joined.
struct PartPlace {
    eng::Vec2 at;
    float angle = 0;
};
std::array<PartPlace, kPartCount> standingPose(float size, float thick);

extern const std::array<PartSpec, kPartCount> kParts;

// The collider outline of a part, in its own units around its origin.
std::vector<eng::Vec2> partOutline(PartRole role);
// The head and the hands collide as circles: they are round to the eye, and a circle costs
// Box2D far less than an eight-sided polygon in a pile.
bool roundPart(PartRole role, eng::Vec2& center, float& radius);

// Canonical measures the sprites follow.
namespace body {
constexpr float kHeadRadius = 0.24f;
constexpr eng::Vec2 kHeadCenter{0, 0.26f};  // from the neck
constexpr float kTorsoHalfW = 0.1f, kTorsoHalfH = 0.44f;
constexpr float kUpperArmLen = 0.36f, kUpperArmHalfW = 0.05f;
constexpr float kForearmLen = 0.32f, kForearmHalfW = 0.045f;
constexpr float kHandRadius = 0.065f;
constexpr eng::Vec2 kHandCenter{0, -0.05f};
constexpr float kThighLen = 0.52f, kThighHalfW = 0.065f;
constexpr float kShinLen = 0.52f, kShinHalfW = 0.06f;
constexpr float kFootFront = 0.17f;  // the foot points to +x
}  // namespace body

}  // namespace content

/*
 * Holds the table of body parts and works out places and collision shapes for them. standingPose
 * reads the table and turns it into positions and angles for a given size and thickness.
 * partOutline and roundPart go by role alone, so the near and far limbs of a pair share one shape.
 * The table's order matters: a limb that hangs on another limb must come after it, because
 * standingPose fills the places in one pass.
 */
#include "content/ragdoll_parts.h"

#include <cmath>

namespace content {

using namespace body;

// Hips and knees carry strong motors: with the legs' rotation frozen they alone keep the
// torso upright. The head and the near upper arm have light ones so they hold a pose but
// give way to a knock.
const std::array<PartSpec, kPartCount> kParts = {{
    {"head", "glava", PartRole::Head, 1, {0, 0.78f}, 3.0f, 80, {-35, 35}, false, 6, false, 0},
    {"torso", "telo1", PartRole::Torso, -1, {0, 0.34f}, 8.0f, 0, {0, 0}, false, 4, false, 0},
    {"arm", "stick", PartRole::UpperArm, 1, {0, 0.66f}, 2.0f, 40, {-120, 160}, false, 7, false, 22},
    {"forearm", "stick", PartRole::Forearm, 2, {0, 0.30f}, 1.5f, 0, {-5, 140}, false, 7, false, 48},
    {"hand", "stick", PartRole::Hand, 3, {0, -0.02f}, 0.8f, 0, {-50, 50}, false, 8, false, 48},
    {"arm2", "stick", PartRole::UpperArm, 1, {0, 0.66f}, 2.0f, 0, {-120, 160}, false, 2, true, -14},
    {"forearm2", "stick", PartRole::Forearm, 5, {0, 0.30f}, 1.5f, 0, {-5, 140}, false, 2, true, -4},
    {"leg", "stick", PartRole::Thigh, 1, {0.05f, -0.1f}, 4.0f, 400, {-30, 110}, true, 5, false, 14},
    {"leg2", "stick", PartRole::Thigh, 1, {-0.05f, -0.1f}, 4.0f, 400, {-30, 110}, true, 1, true, -4},
    {"shin", "stick", PartRole::Shin, 7, {0.05f, -0.62f}, 4.0f, 400, {-130, 5}, true, 5, false, -2},
    {"shin2", "stick", PartRole::Shin, 8, {-0.05f, -0.62f}, 4.0f, 400, {-130, 5}, true, 1, true, -12},
}};

namespace {
// The half step of 22.5 degrees puts flat sides at the top, bottom, left and right. The corners
// lie on the circle, so the shape is slightly smaller than it.
std::vector<eng::Vec2> octagon(eng::Vec2 c, float r) {
    std::vector<eng::Vec2> pts;
    for (int i = 0; i < 8; ++i) {
        float a = (22.5f + 45.0f * float(i)) * eng::kDeg2Rad;
        pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return pts;
}
// The top edge lies 0.02 above the joint, so the limb overlaps its parent a little. The points run
// counter-clockwise, as in the other outlines here.
std::vector<eng::Vec2> hanging(float len, float halfW) {
    return {{-halfW, 0.02f}, {-halfW, -len}, {halfW, -len}, {halfW, 0.02f}};
}
}  // namespace

std::array<PartPlace, kPartCount> standingPose(float size, float thick) {
    std::array<PartPlace, kPartCount> out;
    for (size_t i = 0; i < kPartCount; ++i) {
        const PartSpec& spec = kParts[i];
        out[i].angle = spec.pose;
        // The torso and whatever hangs on it take their place straight from the table. The last
        // test catches a parent that has not been placed yet: the head is part 0 and its parent,
        // the torso, is part 1.
        if (spec.parent < 0 || size_t(spec.parent) == kTorsoPart || spec.parent > int(i)) {
            // Thickness widens only x, so shoulders and hips spread on a broad build without
            // changing its height.
            out[i].at = {spec.origin.x * size * thick, spec.origin.y * size};
            continue;
        }
        // A joint at the end of the limb above: that limb's length, turned by its angle.
        const PartSpec& up = kParts[size_t(spec.parent)];
        // For the forearm at size 1 this gives y = 0.30 - 0.66 = -0.36, which matches
        // kUpperArmLen. A change to a limb's length has to be made in both places.
        eng::Vec2 along = (spec.origin - up.origin) * size;
        // Only the parent's own angle is applied, since poses are measured from the root and do
        // not add up down the limb. The x part can be dropped because these joints share their
        // parent's x in the table.
        out[i].at = out[size_t(spec.parent)].at + eng::rotated({0, along.y}, out[size_t(spec.parent)].angle);
    }
    return out;
}

// Writes `center` and `radius` only when it returns true; for other roles they keep what the
// caller put in.
bool roundPart(PartRole role, eng::Vec2& center, float& radius) {
    if (role == PartRole::Head) {
        center = kHeadCenter, radius = kHeadRadius;
        return true;
    }
    if (role == PartRole::Hand) {
        center = kHandCenter, radius = kHandRadius;
        return true;
    }
    return false;
}

std::vector<eng::Vec2> partOutline(PartRole role) {
    switch (role) {
        case PartRole::Head: return octagon(kHeadCenter, kHeadRadius);
        case PartRole::Torso:
            return {{-kTorsoHalfW, -kTorsoHalfH}, {kTorsoHalfW, -kTorsoHalfH}, {kTorsoHalfW, kTorsoHalfH},
                    {-kTorsoHalfW, kTorsoHalfH}};
        case PartRole::UpperArm: return hanging(kUpperArmLen, kUpperArmHalfW);
        case PartRole::Forearm: return hanging(kForearmLen, kForearmHalfW);
        case PartRole::Hand: return octagon(kHandCenter, kHandRadius);
        case PartRole::Thigh: return hanging(kThighLen, kThighHalfW);
        case PartRole::Shin:
            // A shin that widens into the foot: convex, flat underneath.
            return {{-kShinHalfW, 0.02f}, {-kShinHalfW - 0.01f, -kShinLen}, {kFootFront, -kShinLen},
                    {kFootFront, -kShinLen + 0.07f}, {kShinHalfW, 0.02f}};
    }
    // Every role returns above, so this is reached only by a value outside the enum, which gets an
    // empty outline.
    return {};
}

}  // namespace content

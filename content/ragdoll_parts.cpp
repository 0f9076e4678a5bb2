#include "content/ragdoll_parts.h"

#include <cmath>

namespace content {

using namespace body;

// Hips and knees carry strong motors: with the legs' rotation frozen they alone keep the
// torso upright. The head and the near upper arm have light ones so they hold a pose but
// give way to a knock.
const std::array<PartSpec, kPartCount> kParts = {{
    {"head", "glava", PartRole::Head, 1, {0, 0.78f}, 3.0f, 80, {-35, 35}, false, 6, false},
    {"torso", "telo1", PartRole::Torso, -1, {0, 0.34f}, 8.0f, 0, {0, 0}, false, 4, false},
    {"arm", "stick", PartRole::UpperArm, 1, {0, 0.66f}, 2.0f, 40, {-120, 160}, false, 7, false},
    {"forearm", "stick", PartRole::Forearm, 2, {0, 0.30f}, 1.5f, 0, {-5, 140}, false, 7, false},
    {"hand", "stick", PartRole::Hand, 3, {0, -0.02f}, 0.8f, 0, {-50, 50}, false, 8, false},
    {"arm2", "stick", PartRole::UpperArm, 1, {0, 0.66f}, 2.0f, 0, {-120, 160}, false, 2, true},
    {"forearm2", "stick", PartRole::Forearm, 5, {0, 0.30f}, 1.5f, 0, {-5, 140}, false, 2, true},
    {"leg", "stick", PartRole::Thigh, 1, {0.05f, -0.1f}, 4.0f, 400, {-30, 110}, true, 5, false},
    {"leg2", "stick", PartRole::Thigh, 1, {-0.05f, -0.1f}, 4.0f, 400, {-30, 110}, true, 1, true},
    {"shin", "stick", PartRole::Shin, 7, {0.05f, -0.62f}, 4.0f, 400, {-130, 5}, true, 5, false},
    {"shin2", "stick", PartRole::Shin, 8, {-0.05f, -0.62f}, 4.0f, 400, {-130, 5}, true, 1, true},
}};

namespace {
std::vector<eng::Vec2> octagon(eng::Vec2 c, float r) {
    std::vector<eng::Vec2> pts;
    for (int i = 0; i < 8; ++i) {
        float a = (22.5f + 45.0f * float(i)) * eng::kDeg2Rad;
        pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return pts;
}
std::vector<eng::Vec2> hanging(float len, float halfW) {
    return {{-halfW, 0.02f}, {-halfW, -len}, {halfW, -len}, {halfW, 0.02f}};
}
}  // namespace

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
    return {};
}

}  // namespace content

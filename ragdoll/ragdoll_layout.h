// The layout every ragdoll template follows and the code relies on: body parts by their index
// in stick::childrens (the first five are also the root's first five children), the hat looks
// under the head, the guns in the hand, and the health bar's width. The templates in content/
// build to these numbers; the behaviours address parts by them.
#pragma once
#include <cstddef>

namespace game::ragdoll {

// 0 head (holds the hat looks), 1 torso, 2 upper arm, 3 forearm, 4 hand (holds the nine guns),
// 5 and 6 the other arm, 7 and 8 the thighs, 9 and 10 the shins.
inline constexpr size_t kPartCount = 11;
inline constexpr size_t kHeadPart = 0, kTorsoPart = 1, kUpperArmPart = 2, kForearmPart = 3, kHandPart = 4;
// Motors hold these while the figure stands...
inline constexpr size_t kMotorParts[] = {0, 2, 7, 8, 9, 10};
// ...and these turn only once it collapses.
inline constexpr size_t kFrozenParts[] = {7, 8, 9, 10};

// Hat looks under the head, by child index; three of them are also loose hats.
inline constexpr int kHatLooks = 7;
inline constexpr int kWitchHatLook = 2, kBirthdayHatLook = 3, kAnonMaskLook = 6;

// Guns in the hand: child n - 1 is gun n.
inline constexpr int kGunCount = 9;
// A shot from the hand's gun (the gun button) starts kHandShotOffset from the gun, that point
// turned about the hand by the hand's angle plus kHandShotTurn, and flies away from the hand
// through it. A figure that holds a gun holds its hand at the angle that makes this level.
inline constexpr float kHandShotOffsetX = 1.3f, kHandShotOffsetY = -0.5f;
inline constexpr float kHandShotTurn = 20;

// Health and its bar: full health draws the bar this wide; healing sets the width from the
// health at this much per point.
inline constexpr int kFullHealth = 10;
inline constexpr float kBarWidthPerPoint = 0.175f;
inline constexpr float kBarFullWidth = kFullHealth * kBarWidthPerPoint;

}  // namespace game::ragdoll

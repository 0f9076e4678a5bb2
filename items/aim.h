// Turning a hand-held item towards the nearest ragdoll: the guns, knives and lamps each frame,
// the wand each frame, the syringes each physics step. All of them turn at once, without any
// turning speed, and keep their rotation while no ragdoll is in the scene.
#pragma once
#include "engine/math.h"

namespace eng { class GameObject; }

namespace game {

// Finds the torso nearest to the item's position in the plane. When there is one, `diff`
// becomes the unit direction to it (zero for a distance of 0.00001 or less, giving the angle 0)
// and `rot_z` its angle in degrees, and the item is turned to rot_z + offset. Gives false,
// changing nothing, when there is no torso.
bool aimAtNearestStick(eng::GameObject& item, float& rot_z, eng::Vec3& diff, float offset = 0);

// A thing drawn pointing right that turns to aim at something on its left would hang upside
// down: it is mirrored top to bottom instead (its object's scale turns negative on y, picture
// and collider alike), so its top stays up. Aiming straight up or down keeps the side it had.
void keepTopUp(eng::GameObject& item);

}  // namespace game

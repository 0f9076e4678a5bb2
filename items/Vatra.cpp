#include "items/Vatra.h"

#include "items/burn.h"

namespace game {

namespace {
constexpr int kBurn = 2;
}  // namespace

void Vatra::onCollisionStay(const eng::Collision& collision) { burn(collision, kBurn); }

}  // namespace game

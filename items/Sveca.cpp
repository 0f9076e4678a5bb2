#include "items/Sveca.h"

#include "items/burn.h"

namespace game {

namespace {
constexpr int kBurn = 1;
}  // namespace

void Sveca::onCollisionStay(const eng::Collision& collision) { burn(collision, kBurn); }

}  // namespace game

#include "items/metak1.h"

#include <array>

#include "engine/clock.h"
#include "engine/game_object.h"
#include "engine/inspect.h"
#include "engine/scene.h"
#include "items/strike.h"
#include "world/names.h"

namespace game {

namespace {

constexpr float kLifetime = 1.5f;

// The handguns and rifles take 4, the heavier long guns 3, a tank's shell 10.
constexpr std::array<BulletDamage, 11> kBulletTable = {{
    {names::kPuska1, 4}, {names::kPuska2, 4}, {names::kPuska3, 4}, {names::kPuska6, 4},
    {names::kPuska7, 4}, {names::kPuska9, 4}, {names::kPuska4, 3}, {names::kPuska5, 3},
    {names::kPuska8, 3}, {names::kTenk3, 10}, {names::kTenk2, 10},
}};

}  // namespace

int metak1::damageFor(std::string_view fatherName) {
    for (const BulletDamage& row : kBulletTable)
        if (names::isCopyOf(fatherName, row.firer)) return row.damage;
    return 0;
}

std::span<const BulletDamage> metak1::bulletTable() { return kBulletTable; }

void metak1::RotateAround(eng::Vec2 point, float angle) { gameObject().rotateAround(point, angle); }

void metak1::update() {
    timer += clock().deltaTime();
    if (timer > kLifetime) scene().destroyImmediate(&gameObject());
}

void metak1::onCollisionEnter(const eng::Collision& collision) {
    const eng::GameObject* f = father.get();
    strikeOnce(collision, contact, f ? damageFor(f->name()) : 0);
}

ENG_DEFINE_INSPECT(metak1, METAK1_FIELDS)

}  // namespace game

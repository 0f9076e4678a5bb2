/*
 * Ages a bullet until its time is up, and on a collision looks up the damage by its firer's name
 * and leaves the once-only hit to strikeOnce.
 */
#include "items/metak1.h"

#include "engine/clock.h"
#include "engine/game_object.h"
#include "engine/inspect.h"
#include "engine/scene.h"
#include "items/strike.h"
#include "world/display.h"
#include "world/names.h"

namespace game {

namespace {

constexpr float kLifetime = 1.5f;

}  // namespace

int metak1::damageFor(std::string_view fatherName) {
    display* d = display::of(scene());
    if (!d) return 0;
    // The first matching row wins, so the rows' order matters.
    for (const BulletDamage& row : d->bulletDamages)
        if (names::isCopyOf(fatherName, row.firer)) return row.damage;
    return 0;
}

void metak1::RotateAround(eng::Vec2 point, float angle) { gameObject().rotateAround(point, angle); }

void metak1::update() {
    timer += clock().deltaTime();
    if (timer > kLifetime) scene().destroyImmediate(&gameObject());
}

void metak1::onCollisionEnter(const eng::Collision& collision) {
    const eng::GameObject* f = father.get();
    // With the firer gone the damage is 0: a standing ragdoll still cries and bleeds.
    strikeOnce(collision, contact, f ? damageFor(f->name()) : 0);
}

ENG_DEFINE_INSPECT(metak1, METAK1_FIELDS)

}  // namespace game

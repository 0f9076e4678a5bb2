// The gun button (a shot from the gun in a standing ragdoll's hand) and the book button (a
// balloon from the armed book).
#include "engine/audio.h"
#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/scene.h"
#include "items/metak1.h"
#include "ragdoll/ragdoll_layout.h"
#include "ragdoll/stick.h"
#include "tools/buttonGlobalGO.h"
#include "world/display.h"

namespace game {

namespace {

// Where the bullet appears from the gun before it is turned with the hand, and the extra turn
// (ragdoll_layout.h: the figure holds its hand so that this shot flies level).
constexpr eng::Vec2 kShotOffset{ragdoll::kHandShotOffsetX, ragdoll::kHandShotOffsetY};
constexpr float kShotTurn = ragdoll::kHandShotTurn;
constexpr float kShotForce = 1500;
constexpr float kRecoilForce = 300;
constexpr float kFlashScale = 0.8f;
constexpr float kFlashLife = 2;

eng::Vec2 unit(eng::Vec2 v) {
    float len = v.length();
    return len > 0 ? v / len : eng::Vec2{};
}

}  // namespace

void buttonGlobalGO::OnClickGun() {
    display* d = display::of(scene());
    GameObject* gun = d ? d->globalGunGo.get() : nullptr;
    GameObject* hand = gun ? gun->parent() : nullptr;
    GameObject* root = hand ? hand->parent() : nullptr;
    stick* holder = root ? root->get<stick>() : nullptr;
    // A figure that has collapsed or died cannot shoot, whatever its button still shows.
    if (!holder || !holder->stay || !metak) return;

    eng::Vec2 handAt = hand->position().xy();
    eng::GameObject& bullet = scene().spawn(*metak, eng::Vec3(gun->position().xy() + kShotOffset, 0), 0);
    metak1* m = bullet.get<metak1>();
    if (m) m->RotateAround(handAt, hand->rotation() + kShotTurn);
    bullet.setActive(true);
    eng::Vec2 bulletAt = bullet.position().xy();
    if (auto* body = bullet.get<eng::RigidBody>()) body->addForce(unit(bulletAt - handAt) * kShotForce);
    if (m) m->father = gun;
    if (auto* handBody = hand->get<eng::RigidBody>()) handBody->addForce(unit(handAt - bulletAt) * kRecoilForce);

    if (explosion) {
        eng::GameObject& flash = scene().spawn(*explosion, eng::Vec3(bulletAt, 0), 0);
        scene().destroy(&flash, kFlashLife);
        flash.setLocalScale({kFlashScale, kFlashScale});
        flash.setActive(true);
    }
    if (auto* source = gameObject().get<eng::AudioSource>()) source->play();
}

void buttonGlobalGO::OnClickBook() {
    display* d = display::of(scene());
    GameObject* book = d ? d->globalBook.get() : nullptr;
    if (!book) return;
    if (d->ballon) scene().spawn(*d->ballon, book->position(), 0).setActive(true);
    d->globalBook.reset();
    if (GameObject* button = d->bookButton.get()) button->setActive(false);
}

}  // namespace game

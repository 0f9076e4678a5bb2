// stick (the stick figure): the ragdoll. Health and its bar, standing and collapse, tearing
// apart and removal, the dying sequence, the zombie looks, and the flags items set on it (hat
// worn, gun held). Sits on the ragdoll's root; every item that hurts or heals a ragdoll goes
// through these operations.
//
// The body parts are addressed by their index in `childrens` (every active collider of the
// ragdoll, depth first). The templates keep this layout:
//   0 head (holds the hat looks), 1 torso, 2 upper arm, 3 forearm, 4 hand (holds the nine
//   guns), 5 and 6 the other arm, 7 and 8 the thighs, 9 and 10 the shins.
//   Motors hold 0, 2, 7, 8, 9 and 10; the rotation of 7 to 10 is frozen while standing.
#pragma once
#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/inspect.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/physics.h"
#include "engine/routine.h"
#include "engine/template.h"

namespace eng {
class Collider;
class GameObject;
class AudioSource;
class Scene;
}  // namespace eng

namespace game {

// childrens: its parts' colliders (the layout above); myCopy: the template it was made from;
// joint: its joints hold (false once torn apart); stay: it stands, its motors holding it up
// (false once collapsed); stickSkin: the zombie look it has taken (0 none, 1 to 4); deathing,
// deathingTimer, deathingCount: the slow death and how far it has gone; mask: it wears a hat;
// canMinus: the timed-damage gate lets the next hit through; puskaActive (puska, "gun"): a gun
// is in its hand; timer, timerCount: the countdown to its removal once torn apart.
#define STICK_FIELDS(X) \
    X(std::vector<eng::Ref<eng::Collider>>, childrens) \
    X(eng::TemplatePtr, myCopy) \
    X(eng::Ref<eng::GameObject>, healthBar) \
    X(int, health, 10) \
    X(bool, joint, true) \
    X(bool, stay, true) \
    X(int, stickSkin, 0) \
    X(bool, deathing, false) \
    X(float, deathingTimer, 0) \
    X(int, deathingCount, 0) \
    X(bool, mask, false) \
    X(bool, canMinus, true) \
    X(bool, puskaActive, false) \
    X(bool, timer, false) \
    X(float, timerCount, 0)

class stick : public eng::Behaviour {
public:
    STICK_FIELDS(ENG_FIELD)

    // The slow death (`deathing`): every second of game time a standing ragdoll loses
    // kDyingDamage with a cry, kDyingTicks times.
    static constexpr float kDyingTick = 1.0f;
    static constexpr int kDyingDamage = 2;
    static constexpr int kDyingTicks = 4;
    static constexpr int kSlowDeathLoss = kDyingDamage * kDyingTicks;

    // A ragdoll body part by its tag ("telo1", "glava" or "stick").
    static bool isPart(const eng::GameObject* obj);
    // The ragdoll a body part belongs to: the `stick` on the part's parent, or null.
    static stick* ofPart(const eng::GameObject* part);
    // The two ways items recognise the ragdoll they touch. The part test: the other object is
    // tagged as a body part; the parent test: the other object's parent is tagged "stick".
    // Either gives the `stick` on the parent, or null.
    static stick* byPartTest(const eng::GameObject* other);
    static stick* byParentTest(const eng::GameObject* other);
    // Whether the ragdoll's root is one of these ragdoll templates' copies.
    bool isCopyOfAny(std::initializer_list<std::string_view> templateNames) const;

    void start() override;
    void update() override;
    void fixedUpdate() override;  // the arm of a figure holding a gun

    // Takes `minus` health off and shrinks the bar; at 0 the figure collapses.
    void minusHealth(int minus);
    void minusHealthWithSound(int minus);  // and a cry
    // The timed-damage gate: a hit takes health only while `canMinus`, then none for `waitTime`
    // game seconds (every hit still cries).
    void minusHealthWithSoundAndTimer(int minus, float waitTime);
    eng::Routine WaitAndCanMinus(float waitTime);
    void addHealth(int addHealth);  // up to full health
    // Collapse ("stay off"): health 0, the bar hidden, every motor let go, the legs free to turn.
    void stayOff();
    // Tears the figure apart: collapses it, destroys every joint and starts its removal.
    void deleteJoints();
    // A blood splash (krv, "blood") at `pos`, through spawnBlood.
    void createKrv(eng::Vec2 pos);
    void changeZombie1();
    void changeZombie2();
    void changeZombie3();
    void changeZombie4();

    // Plays one of the two cries on the ragdoll's voice.
    void cry();
    // The body part's object at list index i, or null.
    eng::GameObject* part(size_t i) const;

    void persist(eng::StateIO& io) override;
    void restored() override;  // the zombie look
    void inspect(eng::Inspector& out) const override;

private:
    void fillChildrens();
    // A figure whose health changes wakes as a whole, if it lay at rest.
    void wakeParts();
    // Tips the limbs of a torn-apart figure over, or only those left standing on an end.
    void fallApart(bool standingOnly);
    // Keeps the bar over the head and any hat on it, and lets a full bar fade away.
    void placeHealthBar(float dt);
    // A standing figure with a gun in its hand holds it up, level ahead; otherwise its arm is
    // as the template made it.
    void holdGun();
    void letGunArmGo();
    bool holdingGun_ = false;
    eng::JointLimits handLimits_;  // the hand's own, while it bends back to hold a gun level

    // The bar's width when last looked at, and how long it has kept it (scaled seconds).
    float barWidthSeen_ = -1;
    float barUnchanged_ = 0;
    void changeZombie(const eng::TemplatePtr& look, int skin);
};

// Every blood splash comes from here: a copy of the splash template at `at`, or nothing (null)
// when the player has turned the blood off; the rest of the hurt is the same either way.
eng::GameObject* spawnBlood(eng::Scene& scene, const eng::Template& splash, eng::Vec3 at);

}  // namespace game

#include "ragdoll/stick.h"

#include <algorithm>
#include <cmath>

#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/game_object.h"
#include "engine/inspect.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "engine/state_io.h"
#include "ragdoll/ragdoll_layout.h"
#include "world/display.h"
#include "world/names.h"
#include "world/preferences.h"

namespace game {

namespace {
using ragdoll::kBarFullWidth;
using ragdoll::kBarWidthPerPoint;
using ragdoll::kFullHealth;
using ragdoll::kFrozenParts;
using ragdoll::kForearmPart;
using ragdoll::kHandPart;
using ragdoll::kTorsoPart;
using ragdoll::kUpperArmPart;
using ragdoll::kMotorParts;
// A figure that holds a gun holds it up: the upper arm raised ahead, the forearm level ahead
// (angles from hanging, about the torso), and the hand, bent back as far as kHandBendWithGun,
// at whatever angle makes the gun button's shot fly level. Each physics step every one of the
// three joints' motors turns at kHoldGain degrees a second for each degree the part is off,
// up to kHoldSpeed, with a torque a knock can still beat.
constexpr float kGunArmRaise = 70, kGunForearmRaise = 92;
constexpr float kHandBendWithGun = 100;
constexpr float kHoldGain = 12, kHoldSpeed = 400;
constexpr float kForearmHoldShare = 0.5f, kHandHoldShare = 0.25f;  // of the upper arm's torque
constexpr float kHoldWakeError = 2;  // degrees off that wake a resting figure to move its arm
constexpr float kBarLossPerPoint = 5.7f;    // damage shrinks the bar by minus / 5.7
constexpr float kBarAboveNeck = 0.68f;       // in head units: just over the crown
constexpr float kBarOverHat = 0.1f;          // world units between a hat's top and the bar
// A full bar says nothing new: it shows for a moment after it last changed, then fades, so a
// crowd of healthy figures is not buried under bars. A bar short of full always shows.
constexpr float kFullBarShown = 1.5f, kFullBarFade = 0.5f;
constexpr float kRemovalDelay = 2.0f;
constexpr float kSplashLife = 2.0f;
constexpr float kSplashDepthBehind = 1.0f;
constexpr float kFallingTip = 250;  // degrees a second: a push off balance, not a spin
constexpr float kUpright = 0.95f;   // cos of the angle from upright: within about 18 degrees
constexpr float kStill = 0.2f, kStillTurn = 10;  // units and degrees a second
}  // namespace

bool stick::isPart(const eng::GameObject* obj) {
    return obj && (obj->compareTag(names::kTagTorso) || obj->compareTag(names::kTagHead) ||
                   obj->compareTag(names::kTagStick));
}

stick* stick::ofPart(const eng::GameObject* part) {
    if (!part || !part->parent()) return nullptr;
    return part->parent()->get<stick>();
}

stick* stick::byPartTest(const eng::GameObject* other) { return isPart(other) ? ofPart(other) : nullptr; }

stick* stick::byParentTest(const eng::GameObject* other) {
    eng::GameObject* root = other ? other->parent() : nullptr;
    return root && root->compareTag(names::kTagStick) ? root->get<stick>() : nullptr;
}

bool stick::isCopyOfAny(std::initializer_list<std::string_view> templateNames) const {
    for (std::string_view n : templateNames)
        if (names::isCopyOf(&gameObject(), n)) return true;
    return false;
}

eng::GameObject* stick::part(size_t i) const {
    if (i >= childrens.size()) return nullptr;
    eng::Collider* c = childrens[i].get();
    return c ? &c->gameObject() : nullptr;
}

void stick::fillChildrens() {
    childrens.clear();
    // The body parts only: a gun already in the hand (a figure loaded from a saved scene) has a
    // collider too, and would shift every part after it.
    for (eng::Collider* c : gameObject().getInHierarchy<eng::Collider>(true))
        if (isPart(&c->gameObject())) childrens.emplace_back(c);
}

void stick::start() {
    fillChildrens();
    eng::Physics& physics = scene().physics();
    // The parts of one figure never collide with each other...
    std::vector<eng::Collider*> parts;
    for (size_t i = 0; i < childrens.size(); ++i)
        if (eng::GameObject* p = part(i))
            if (auto* c = p->get<eng::Collider>()) parts.push_back(c);
    for (size_t i = 0; i < parts.size(); ++i)
        for (size_t j = i + 1; j < parts.size(); ++j) physics.ignoreCollision(*parts[i], *parts[j]);
    // ...nor with the guns waiting in the hand, which are inactive until one is put in.
    if (eng::GameObject* hand = part(kHandPart))
        for (eng::GameObject* gun : hand->children())
            if (auto* g = gun->get<eng::Collider>())
                for (eng::Collider* c : parts) physics.ignoreCollision(*c, *g);
}

namespace {

// An angle brought into -180..180.
float wrapped(float degrees) { return std::remainder(degrees, 360.0f); }

// The angle the gun button's shot would leave at now, from the hand and its active gun.
float shotAngle(const eng::GameObject& hand, const eng::GameObject& gun) {
    eng::Vec2 v = gun.position().xy() - hand.position().xy() +
                  eng::Vec2{ragdoll::kHandShotOffsetX, ragdoll::kHandShotOffsetY};
    return std::atan2(v.y, v.x) * eng::kRad2Deg + hand.rotation() + ragdoll::kHandShotTurn;
}

// Turns the joint's motor so that its part comes `error` degrees round, at most `torque`.
void drive(eng::HingeJoint& j, float error, float torque) {
    j.setUseMotor(true);
    j.setMotor({std::clamp(error * kHoldGain, -kHoldSpeed, kHoldSpeed), torque});
}

}  // namespace

void stick::fixedUpdate() {
    if (stay && puskaActive) holdGun();
    else if (holdingGun_) letGunArmGo();
}

void stick::holdGun() {
    eng::GameObject *torso = part(kTorsoPart), *arm = part(kUpperArmPart), *forearm = part(kForearmPart),
                    *hand = part(kHandPart);
    eng::GameObject* gun = nullptr;
    if (hand)
        for (eng::GameObject* g : hand->children())
            if (g->activeSelf()) gun = g;
    auto* armJoint = arm ? arm->get<eng::HingeJoint>() : nullptr;
    auto* forearmJoint = forearm ? forearm->get<eng::HingeJoint>() : nullptr;
    auto* handJoint = hand ? hand->get<eng::HingeJoint>() : nullptr;
    if (!torso || !gun || !armJoint || !forearmJoint || !handJoint) return;
    if (!holdingGun_) {
        holdingGun_ = true;
        handLimits_ = handJoint->limits();
        handJoint->setLimits({std::min(handLimits_.min, -kHandBendWithGun), handLimits_.max});
        wakeParts();
    }
    const float up = torso->rotation();
    float armOff = wrapped(up + kGunArmRaise - arm->rotation());
    float forearmOff = wrapped(up + kGunForearmRaise - forearm->rotation());
    float handOff = wrapped(-shotAngle(*hand, *gun));
    const float torque = armJoint->motor().maxTorque;
    // Each joint turns its part against the one above it, which is turning too: the part's own
    // error less the error of the part above.
    drive(*armJoint, armOff, torque);
    drive(*forearmJoint, forearmOff - armOff, torque * kForearmHoldShare);
    drive(*handJoint, handOff - forearmOff, torque * kHandHoldShare);
    if (std::max({std::fabs(armOff), std::fabs(forearmOff), std::fabs(handOff)}) > kHoldWakeError) wakeParts();
}

// Back to the template's arm: the upper arm's motor holding still (off once the figure has
// fallen, as stayOff leaves it), the forearm and the hand free, the hand's own limits.
void stick::letGunArmGo() {
    holdingGun_ = false;
    if (auto* j = part(kUpperArmPart) ? part(kUpperArmPart)->get<eng::HingeJoint>() : nullptr) {
        j->setMotor({0, j->motor().maxTorque});
        j->setUseMotor(stay);
    }
    if (auto* j = part(kForearmPart) ? part(kForearmPart)->get<eng::HingeJoint>() : nullptr) j->setUseMotor(false);
    if (auto* j = part(kHandPart) ? part(kHandPart)->get<eng::HingeJoint>() : nullptr) {
        j->setUseMotor(false);
        j->setLimits(handLimits_);
    }
}

void stick::update() {
    float dt = clock().deltaTime();
    placeHealthBar(dt);
    if (timer) {
        timerCount += dt;
        if (timerCount > kRemovalDelay) scene().destroy(&gameObject());
        else if (!joint) fallApart(true);
    }
    if (deathing && stay) {
        deathingTimer += dt;
        if (deathingTimer > kDyingTick) {
            deathingTimer = 0;
            deathingCount += 1;
            minusHealth(kDyingDamage);
            cry();
            if (health <= 0) stayOff();
            if (deathingCount >= kDyingTicks) {
                deathingTimer = 0;
                deathingCount = 0;
                deathing = false;
            }
        }
    }
}

// The bar hangs on the root, which never moves; it is kept centred over the head, and over
// the top of whatever the head wears.
void stick::placeHealthBar(float dt) {
    eng::GameObject* bar = healthBar.get();
    eng::GameObject* head = part(0);
    if (!bar || !head || !bar->activeSelf()) return;
    eng::Vec3 h = head->position();
    float y = h.y + kBarAboveNeck * head->lossyScale().y;
    for (eng::GameObject* worn : head->children()) {
        auto* r = worn->activeInHierarchy() ? worn->get<eng::SpriteRenderer>() : nullptr;
        if (!r || !r->sprite) continue;
        eng::Rect b = r->sprite->bounds();
        // The highest corner of the hat as the head is turned now.
        for (eng::Vec2 corner : {eng::Vec2{b.x, b.y}, eng::Vec2{b.x + b.w, b.y}, eng::Vec2{b.x, b.y + b.h},
                                 eng::Vec2{b.x + b.w, b.y + b.h}})
            y = std::max(y, worn->transformPoint(corner).y + kBarOverHat);
    }
    bar->setPosition(eng::Vec3(h.x - kBarFullWidth * 0.5f, y, h.z));

    float width = bar->localScale().x;
    if (width != barWidthSeen_) {
        barWidthSeen_ = width;
        barUnchanged_ = 0;
    }
    barUnchanged_ += dt;
    float alpha = 1;
    if (health >= kFullHealth) alpha = std::clamp(1 - (barUnchanged_ - kFullBarShown) / kFullBarFade, 0.0f, 1.0f);
    if (auto* r = bar->get<eng::SpriteRenderer>()) r->color.a = alpha;
}

void stick::cry() {
    display* d = display::of(scene());
    auto* voice = gameObject().get<eng::AudioSource>();
    if (!d || !voice || d->stickDead.size() < 2) return;
    voice->playClip(d->stickDead[size_t(random().range(0, 2))]);
}

void stick::wakeParts() {
    for (const eng::Ref<eng::Collider>& c : childrens)
        if (eng::Collider* col = c.get())
            if (eng::RigidBody* body = col->attachedRigidbody()) body->wakeUp();
}

void stick::minusHealth(int minus) {
    health -= minus;
    wakeParts();
    if (eng::GameObject* bar = healthBar.get()) {
        eng::Vec2 s = bar->localScale();
        bar->setLocalScale({s.x + float(minus) / -kBarLossPerPoint, s.y});
    }
    if (health <= 0) stayOff();
}

void stick::minusHealthWithSound(int minus) {
    minusHealth(minus);
    cry();
}

void stick::minusHealthWithSoundAndTimer(int minus, float waitTime) {
    if (canMinus) {
        minusHealth(minus);
        canMinus = false;
    }
    cry();
    startRoutine(WaitAndCanMinus(waitTime));
}

eng::Routine stick::WaitAndCanMinus(float waitTime) {
    co_await eng::WaitSeconds{waitTime};
    canMinus = true;
}

void stick::addHealth(int addHealth) {
    health += addHealth;
    wakeParts();
    if (health >= kFullHealth) health = kFullHealth;
    if (eng::GameObject* bar = healthBar.get())
        bar->setLocalScale({float(health) * kBarWidthPerPoint, bar->localScale().y});
}

void stick::stayOff() {
    if (!stay) return;
    stay = false;
    health = 0;
    if (eng::GameObject* bar = healthBar.get()) bar->setActive(false);
    for (size_t i : kMotorParts)
        if (eng::GameObject* p = part(i))
            if (auto* j = p->get<eng::HingeJoint>()) j->setUseMotor(false);
    for (size_t i : kFrozenParts)
        if (eng::GameObject* p = part(i))
            if (auto* b = p->get<eng::RigidBody>()) b->setFreezeRotation(false);
}

void stick::deleteJoints() {
    stayOff();
    for (size_t i = 0; i < childrens.size(); ++i)
        if (eng::GameObject* p = part(i))
            if (auto* j = p->get<eng::HingeJoint>()) scene().destroy(j);
    fallApart(false);
    timer = true;
    joint = false;
}

// A figure taken apart where it stood would leave its legs and shins balanced on their flat ends
// like posts: each limb is tipped over its lowest point, away from the middle of the figure, so
// the pieces lie down. One that comes to rest standing on its end all the same (on another
// piece, say) is tipped again.
void stick::fallApart(bool standingOnly) {
    eng::GameObject* middle = part(ragdoll::kTorsoPart);
    if (!middle) return;
    const float midX = middle->position().x;
    for (size_t i = 0; i < childrens.size(); ++i) {
        if (i == ragdoll::kHeadPart || i == kHandPart) continue;  // round: they roll as they are
        eng::GameObject* p = part(i);
        eng::Collider* c = childrens[i].get();
        auto* body = p ? p->get<eng::RigidBody>() : nullptr;
        eng::Vec2 lower, upper;
        if (!body || !c || !c->worldBounds(lower, upper)) continue;
        // Every limb is drawn along its own y axis.
        bool upright = std::abs(std::cos(p->rotation() * eng::kDeg2Rad)) > kUpright;
        bool still = body->velocity().length() < kStill && std::abs(body->angularVelocity()) < kStillTurn;
        if (standingOnly && !(upright && still)) continue;
        eng::Vec2 centre = (lower + upper) * 0.5f;
        bool right = centre.x > midX || (centre.x == midX && i % 2 == 0);
        float tip = (right ? -kFallingTip : kFallingTip) * eng::kDeg2Rad;
        // Turning about the bottom of its box: the middle moves with the turn, the foot stays.
        eng::Vec2 arm = centre - eng::Vec2{centre.x, lower.y};
        body->setAngularVelocity(body->angularVelocity() + tip * eng::kRad2Deg);
        body->setVelocity(body->velocity() + eng::Vec2{-arm.y * tip, arm.x * tip});
    }
}

void stick::createKrv(eng::Vec2 pos) {
    display* d = display::of(scene());
    if (!d || !d->krvObject) return;
    // Just behind the ragdoll's own depth: the droplets draw on top by their sorting order, but
    // the finger must still reach the ragdoll through them.
    if (eng::GameObject* splash =
            spawnBlood(scene(), *d->krvObject, eng::Vec3(pos, gameObject().position().z + kSplashDepthBehind)))
        scene().destroy(splash, kSplashLife);
}

eng::GameObject* spawnBlood(eng::Scene& scene, const eng::Template& splash, eng::Vec3 at) {
    if (!preferences::of(scene).blood) return nullptr;
    eng::GameObject& copy = scene.spawn(splash, at, 0);
    copy.setActive(true);
    return &copy;
}

void stick::changeZombie(const eng::TemplatePtr& look, int skin) {
    if (!look) return;
    eng::GameObject* proto = scene().templates().prototype(look->name);
    stick* other = proto ? proto->get<stick>() : nullptr;
    if (!other) return;
    for (size_t j = 0; j < childrens.size(); ++j) {
        eng::GameObject* mine = part(j);
        eng::GameObject* theirs = other->part(j);
        if (!mine || !theirs) continue;
        auto* to = mine->get<eng::SpriteRenderer>();
        auto* from = theirs->get<eng::SpriteRenderer>();
        if (to && from) to->sprite = from->sprite;
    }
    stickSkin = skin;
}

void stick::changeZombie1() { if (display* d = display::of(scene())) changeZombie(d->zombie1Real, 1); }
void stick::changeZombie2() { if (display* d = display::of(scene())) changeZombie(d->zombie2Real, 2); }
void stick::changeZombie3() { if (display* d = display::of(scene())) changeZombie(d->zombie3Real, 3); }
void stick::changeZombie4() { if (display* d = display::of(scene())) changeZombie(d->zombie4Real, 4); }

// What a saved scene keeps. The look of the health bar, the motors, the frozen joints and the
// hat or gun shown are kept with the objects themselves; the timed-damage gate (canMinus) opens
// again on load, as its routine is not kept.
void stick::persist(eng::StateIO& io) {
    io.field("health", health, -1000000, kFullHealth);
    io.field("joint", joint);
    io.field("stay", stay);
    io.field("stickSkin", stickSkin, 0, 4);
    io.field("deathing", deathing);
    io.time("deathingTimer", deathingTimer);
    io.field("deathingCount", deathingCount, 0, kDyingTicks);
    io.field("mask", mask);
    io.field("puskaActive", puskaActive);
    io.field("timer", timer);
    io.time("timerCount", timerCount);
}

void stick::restored() {
    switch (stickSkin) {
        case 1: changeZombie1(); break;
        case 2: changeZombie2(); break;
        case 3: changeZombie3(); break;
        case 4: changeZombie4(); break;
        default: break;
    }
}

ENG_DEFINE_INSPECT(stick, STICK_FIELDS)

}  // namespace game

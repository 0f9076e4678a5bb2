#include "items/spric.h"

#include <array>

#include "engine/game_object.h"
#include "engine/inspect.h"
#include "items/aim.h"
#include "items/contact_point.h"
#include "ragdoll/stick.h"
#include "ragdoll/stickPress.h"

namespace game {

namespace {

// The syringe is drawn needle down, so it points at its target a quarter turn on.
constexpr float kNeedleOffset = 90;

template <int Skin>
bool notLook(const stick& r) { return r.stickSkin != Skin; }

template <void (stick::*Change)()>
void zombie(stick& r, eng::Vec2 at) {
    (r.*Change)();
    r.createKrv(at);
}

// The kinds: 1 collapse, 2 to 5 the zombie looks, 6 tearing apart, 7 the slow dying.
const std::array<SyringeKind, 7> kKinds = {{
    {1, [](const stick& r) { return r.stay; },
     [](stick& r, eng::Vec2 at) {
         r.cry();
         r.stayOff();
         r.createKrv(at);
     }},
    {2, notLook<1>, zombie<&stick::changeZombie1>},
    {3, notLook<2>, zombie<&stick::changeZombie2>},
    {4, notLook<3>, zombie<&stick::changeZombie3>},
    {5, notLook<4>, zombie<&stick::changeZombie4>},
    // The blood comes before the joints go, while the wound is still on the whole figure.
    {6, [](const stick& r) { return r.joint; },
     [](stick& r, eng::Vec2 at) {
         r.cry();
         r.createKrv(at);
         r.deleteJoints();
     }},
    {7, [](const stick& r) { return r.stay && !r.deathing; },
     [](stick& r, eng::Vec2 at) {
         r.deathing = true;
         r.createKrv(at);
     }},
}};

}  // namespace

std::span<const SyringeKind> spric::kinds() { return kKinds; }

void spric::fixedUpdate() {
    if (!stickPress::isHeld(gameObject())) return;
    aimAtNearestStick(gameObject(), rot_z, diff, kNeedleOffset);
}

void spric::onCollisionEnter(const eng::Collision& collision) {
    if (!stick::isPart(collision.gameObject) || !stickPress::isHeld(gameObject())) return;
    stick* r = stick::ofPart(collision.gameObject);
    if (!r) return;
    for (const SyringeKind& kind : kKinds)
        if (kind.spricNumber == spricNumber && kind.takes(*r)) kind.inject(*r, firstContactPoint(collision));
    if (auto* source = gameObject().get<eng::AudioSource>()) source->playClip(spricSound);
}

ENG_DEFINE_INSPECT(spric, SPRIC_FIELDS)

}  // namespace game

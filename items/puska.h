// puska ("gun"): the hand-held weapons: the nine guns, the tanks, the knives and other things
// the finger swings, the shocker, the drill, the hand lamp and the laser. While held, each
// turns towards the nearest ragdoll. By its tag it fires a bullet every half second ("gun" and
// any tag but the melee ones), or it strikes the ragdoll part it touches ("noz", "soker",
// "busilica" and any tag but "gun"), or both. A strike does what the thing's catalogue row says
// (its `strike`) and is followed by a short cool-down.
#pragma once
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/inspect.h"
#include "engine/math.h"
#include "engine/template.h"

namespace game {

// What a melee thing does when it is swung into a ragdoll: its catalogue row says, and the row
// hands it to the thing's puska. A puska given no strike (a tank swung into a ragdoll) strikes
// plainly: a cry, the item's sound and blood, no damage.
struct Strike {
    enum class Effect {
        Plain,     // a cry from a standing ragdoll, the item's sound, blood
        Damage,    // and `damage` points off a standing ragdoll
        Shock,     // a standing ragdoll collapses; the electricity effect; no blood
        Drill,     // tears the ragdoll apart, standing or not; blood
        Harmless,  // a light: it never strikes
    };
    Effect effect = Effect::Plain;
    int damage = 0;

    static constexpr Strike damaging(int points) { return {Effect::Damage, points}; }
    // How the dump shows it: "damage 4", "shock", ...
    std::string inspectText() const;
};

// metak ("bullet"): the bullet it fires (null: it fires nothing); strike: what a melee hit does;
// rot_z, diff: its turn towards the nearest ragdoll and the way to it; timer: the firing
// interval and the strike's cool-down share it; col: cooling down after a strike; strujaEffect
// (struja, "electric current"): the shocker's electricity.
#define PUSKA_FIELDS(X) \
    X(eng::TemplatePtr, metak) \
    X(Strike, strike) \
    X(float, rot_z, 0) \
    X(eng::Vec3, diff) \
    X(float, timer, 0) \
    X(bool, col, false) \
    X(eng::TemplatePtr, strujaEffect)

class puska : public eng::Behaviour {
public:
    PUSKA_FIELDS(ENG_FIELD)

    // Where a shot leaves, in the weapon's own units before its turn; the loose guns' pictures
    // are placed so that it lies just past their muzzle.
    static constexpr eng::Vec2 kMuzzle{0.55f, 0.05f};

    void update() override;
    void onCollisionEnter(const eng::Collision& collision) override;

    // One shot now, as the firing interval would make it (nothing when it has no bullet): the
    // tanks' own buttons fire them.
    void fireNow();

    void persist(eng::StateIO& io) override;
    void inspect(eng::Inspector& out) const override;

private:
    bool meleeOnly() const;
    void fire();
    void shock(eng::GameObject& ragdoll);
};

}  // namespace game

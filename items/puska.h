// The hand-held weapons: the nine guns, the tanks, the knives and other things the finger
// swings, the shocker, the drill, the hand lamp and the laser. While held, each turns towards
// the nearest ragdoll. By its tag it fires a bullet every half second ("gun" and any tag but
// the melee ones), or it strikes the ragdoll part it touches ("noz", "soker", "busilica" and any
// tag but "gun"), or both. A strike acts by the item's name (the melee table) and is followed
// by a short cool-down.
#pragma once
#include <span>
#include <string_view>

#include "engine/component.h"
#include "engine/inspect.h"
#include "engine/math.h"
#include "engine/template.h"

namespace game {

// What a melee strike does to a standing ragdoll, by the striking item's name.
struct MeleeRow {
    enum class Effect {
        Damage,    // `damage` points; blood
        Shock,     // collapse; the electricity effect; no blood
        Drill,     // tears the ragdoll apart, standing or not; blood
        Harmless,  // a light: it never strikes
    };
    std::string_view item;  // template name
    Effect effect;
    int damage = 0;
};

// metak: the bullet it fires (null: it fires nothing); timer: the firing interval and the
// strike's cool-down share it; col: cooling down after a strike; strujaEffect: the shocker's
// electricity.
#define PUSKA_FIELDS(X) \
    X(eng::TemplatePtr, metak) \
    X(float, rot_z, 0) \
    X(eng::Vec3, diff) \
    X(float, timer, 0) \
    X(bool, col, false) \
    X(eng::TemplatePtr, strujaEffect)

class puska : public eng::Behaviour {
public:
    PUSKA_FIELDS(ENG_FIELD)

    void update() override;
    void onCollisionEnter(const eng::Collision& collision) override;

    // One shot now, as the firing interval would make it (nothing when it has no bullet): the
    // tanks' own buttons fire them.
    void fireNow();

    static std::span<const MeleeRow> meleeTable();
    // The row for an item of this name; null for a name the table does not know.
    static const MeleeRow* meleeRowFor(std::string_view itemName);

    void persist(eng::StateIO& io) override;
    void inspect(eng::Inspector& out) const override;
    std::string_view typeName() const override { return "puska"; }

private:
    bool meleeOnly() const;
    void fire();
    void shock(eng::GameObject& ragdoll);
};

}  // namespace game

// Hats and food: things the player drags onto a ragdoll. A hat is put on (one per ragdoll);
// food is eaten by a standing ragdoll and gives back health.
#include "content/catalogue.h"
#include "content/hat_sprites.h"
#include "content/item_kit.h"
#include "content/sprite_kit.h"
#include "engine/game_object.h"
#include "ragdoll/Hrana.h"
#include "ragdoll/Naocare.h"
#include "world/names.h"

namespace content {

namespace {

namespace names = game::names;

constexpr int kPage = 3;
constexpr float kHatMass = 0.4f;
constexpr float kFoodMass = 0.5f;
constexpr float kFoodSize = 0.6f;

// Collider and picture are given separately: `outline` has to follow the drawing that `look`
// picks, as nothing here ties the two together.
ItemRow hat(std::string_view name, int look, const char* title, const char* description,
            std::vector<eng::Vec2> outline) {
    ItemRow r = itemRow(name, title, description, kPage, kHatMass, ColliderSpec::polygon(std::move(outline)),
                        hatSprite(look));
    r.behaviour = [](eng::GameObject& root) { root.add<game::Naocare>(); };
    return r;
}

// Food that gives back `addHealth`.
ItemRow food(const char* name, char32_t glyph, int addHealth, const char* title) {
    // The body is sized from the picture, with a radius of 0.6 * 0.42 = 0.252, so a change to
    // kFoodSize scales both.
    ItemRow r = itemRow(name, title, describe("A standing ragdoll eats it: +{} health.", {double(addHealth)}), kPage,
                        kFoodMass, ColliderSpec::circle(kFoodSize * 0.42f), emojiThing(name, glyph, kFoodSize));
    // `addHealth` is captured by value because the lambda is kept in the row after this call
    // returns. The same number fills the description above, so text and effect agree.
    r.behaviour = [addHealth](eng::GameObject& root) { root.add<game::Hrana>().addHealth = addHealth; };
    return r;
}

// The order here is the order on the inventory page: hats first, then food.
std::vector<ItemRow> rows() {
    return {
        hat(names::kWitchHat, kWitchHatLook, "Witch hat", "Drag onto a ragdoll to put it on.",
            {{-0.36f, -0.03f}, {0.36f, -0.03f}, {0.2f, 0.46f}, {-0.06f, 0.4f}}),
        hat(names::kBirthdayHat, kBirthdayHatLook, "Party hat", "Drag onto a ragdoll to put it on.",
            {{-0.17f, -0.01f}, {0.17f, -0.01f}, {0.05f, 0.47f}, {-0.05f, 0.47f}}),
        hat(names::kAnonHat, kAnonMaskLook, "Mask", "Drag onto a ragdoll to cover its face.",
            {{-0.2f, -0.2f}, {0, -0.25f}, {0.2f, -0.2f}, {0.2f, 0.2f}, {0, 0.25f}, {-0.2f, 0.2f}}),
        food("apple", U'\U0001F34E', 2, "Apple"),
        food("pizza", U'\U0001F355', 3, "Pizza"),
        food("burger", U'\U0001F354', 5, "Burger"),
    };
}

}  // namespace

// The rows are built at the first call and kept. Callers get their own copy of the family, whose
// entries still share the same templates.
Family accessories() {
    static const Family family = itemFamily(rows());
    return family;
}

}  // namespace content

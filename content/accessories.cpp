// Hats and food: things the player drags onto a ragdoll. A hat is put on (one per ragdoll);
// food is eaten by a standing ragdoll and gives back health.
#include <memory>

#include "content/catalogue.h"
#include "content/hat_sprites.h"
#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/render.h"
#include "ragdoll/Hrana.h"
#include "ragdoll/Naocare.h"
#include "ragdoll/stickPress.h"

namespace content {

namespace {

constexpr int kPage = 3;
constexpr float kHatMass = 0.4f;
constexpr float kFoodMass = 0.5f;
constexpr float kFoodSize = 0.6f;

struct HatRow {
    const char* name;
    int slot;  // the look under the head it shows
    const char* title;
    const char* description;
    std::vector<eng::Vec2> outline;
};

struct FoodRow {
    const char* name;
    char32_t glyph;
    int addHealth;
    const char* title;
    const char* description;
};

const std::vector<HatRow>& hats() {
    static const std::vector<HatRow> rows = {
        {"witchHat", kWitchHatSlot, "Witch hat", "Drag onto a ragdoll to put it on.",
         {{-0.36f, -0.03f}, {0.36f, -0.03f}, {0.2f, 0.46f}, {-0.06f, 0.4f}}},
        {"birthdayHat", kBirthdayHatSlot, "Party hat", "Drag onto a ragdoll to put it on.",
         {{-0.17f, -0.01f}, {0.17f, -0.01f}, {0.05f, 0.47f}, {-0.05f, 0.47f}}},
        {"anonHat", kAnonMaskSlot, "Mask", "Drag onto a ragdoll to cover its face.",
         {{-0.2f, -0.2f}, {0, -0.25f}, {0.2f, -0.2f}, {0.2f, 0.2f}, {0, 0.25f}, {-0.2f, 0.2f}}},
    };
    return rows;
}

const std::vector<FoodRow>& foods() {
    static const std::vector<FoodRow> rows = {
        {"apple", U'\U0001F34E', 2, "Apple", "A standing ragdoll eats it: +2 health."},
        {"pizza", U'\U0001F355', 3, "Pizza", "A standing ragdoll eats it: +3 health."},
        {"burger", U'\U0001F354', 5, "Burger", "A standing ragdoll eats it: +5 health."},
    };
    return rows;
}

eng::SpritePtr foodSprite(const FoodRow& row) {
    auto s = std::make_shared<eng::Sprite>();
    s->name = row.name;
    s->shapes.push_back(eng::Shape::emoji(row.glyph, {0, 0}, kFoodSize));
    return s;
}

// Both kinds are plain draggable bodies; the behaviour decides what touching a ragdoll does.
void draggable(eng::GameObject& root, float mass) {
    auto& body = root.add<eng::RigidBody>();
    body.setMass(mass);
    root.add<game::stickPress>().rig = &body;
}

eng::TemplatePtr hatTemplate(const HatRow& row) {
    return std::make_shared<eng::Template>(eng::Template{row.name, [&row](eng::GameObject& root) {
        draggable(root, kHatMass);
        root.add<eng::PolygonCollider>(row.outline).setFriction(0.6f);
        root.add<eng::SpriteRenderer>().sprite = hatSprite(row.slot);
        root.add<game::Naocare>();
    }});
}

eng::TemplatePtr foodTemplate(const FoodRow& row, eng::SpritePtr sprite) {
    return std::make_shared<eng::Template>(eng::Template{row.name, [&row, sprite](eng::GameObject& root) {
        draggable(root, kFoodMass);
        root.add<eng::CircleCollider>(kFoodSize * 0.42f).setFriction(0.6f);
        root.add<eng::SpriteRenderer>().sprite = sprite;
        root.add<game::Hrana>().addHealth = row.addHealth;
    }});
}

}  // namespace

Family accessories() {
    static const Family family = [] {
        Family f;
        int slot = 0;
        for (const HatRow& h : hats())
            f.entries.push_back({kPage, slot++, hatTemplate(h), h.title, h.description, hatSprite(h.slot)});
        for (const FoodRow& food : foods()) {
            eng::SpritePtr sprite = foodSprite(food);
            f.entries.push_back({kPage, slot++, foodTemplate(food, sprite), food.title, food.description, sprite});
        }
        return f;
    }();
    return family;
}

}  // namespace content

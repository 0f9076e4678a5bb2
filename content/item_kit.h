// The item kit: what turns item rows (item_row.h) into templates, slots and things-list entries,
// and the helpers the families write their rows with.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "content/catalogue.h"
#include "content/item_row.h"
#include "engine/math.h"
#include "engine/render.h"
#include "engine/template.h"

namespace eng {
class GameObject;
class RigidBody;
}  // namespace eng

namespace content {

// A plain draggable body: a rigid body of this mass and a stickPress that moves it.
eng::RigidBody& draggableBody(eng::GameObject& root, float mass);
// Adds the row's collider to an object.
void addCollider(eng::GameObject& obj, const ColliderSpec& shape);

// A row with the fields every spawnable thing names; the caller adds its sound, behaviour and
// the rest.
ItemRow itemRow(std::string_view name, std::string_view title, std::string_view description, int page, float mass,
                ColliderSpec collider, eng::SpritePtr sprite);

// A description with its numbers filled in: each "{}" in turn takes the next number, written
// as a player reads it (4, 0.5, 1.25). The numbers are the ones the row hands its behaviour, so
// what the things list says is what the thing does.
std::string describe(std::string_view text, std::initializer_list<double> numbers);

eng::TemplatePtr itemTemplate(const ItemRow& row);
// The rows as a family: every row's template, and a catalogue entry for each row with a page,
// in row order.
Family itemFamily(const std::vector<ItemRow>& rows);

}  // namespace content

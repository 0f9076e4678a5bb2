// Marks the book. What the book does is the book button's: taking hold of the book arms it,
// and its press lets a balloon go from the book's place.
#pragma once
#include <string_view>

#include "engine/component.h"

namespace game {

class Book : public eng::Behaviour {
public:
};

}  // namespace game

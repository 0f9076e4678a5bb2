/*
 * Tests an object by its name; a null object is no copy.
 */
#include "world/names.h"

#include "engine/game_object.h"

namespace game::names {

bool isCopyOf(const eng::GameObject* obj, std::string_view templateName) {
    return obj && isCopyOf(std::string_view(obj->name()), templateName);
}

}  // namespace game::names

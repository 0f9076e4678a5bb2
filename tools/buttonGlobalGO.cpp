/*
 * Finds the scene's instance by walking its objects and returning the first that carries the
 * component, and reports three template names to the inspector, an unset template as an empty
 * string.
 */
#include "tools/buttonGlobalGO.h"

#include "engine/game_object.h"
#include "engine/inspect.h"
#include "engine/scene.h"

namespace game {

buttonGlobalGO* buttonGlobalGO::of(eng::Scene& scene) {
    for (eng::GameObject* o : scene.objects())
        if (auto* b = o->get<buttonGlobalGO>()) return b;
    return nullptr;
}

void buttonGlobalGO::inspect(eng::Inspector& out) const {
    out.field("explosion", explosion ? std::string_view(explosion->name) : std::string_view());
    out.field("blood", blood ? std::string_view(blood->name) : std::string_view());
    out.field("metak", metak ? std::string_view(metak->name) : std::string_view());
}

}  // namespace game

// A line the sandbox says to the player for a few seconds over the world: a scene saved or
// loaded, a file refused and why. It fades by itself, on the wall clock, so a paused world shows
// it too; a new line replaces the last.
#pragma once
#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/object.h"

namespace eng {
class Image;
class Scene;
class Text;
}  // namespace eng

namespace game {

class notice : public eng::Behaviour {
public:
    eng::Ref<eng::Text> text;   // the line (scene)
    eng::Ref<eng::Image> back;  // the tile behind it (scene)
    float seconds = 4;          // shown this long, then faded over half a second
    float widest = 600;         // the widest the tile grows, canvas units (the layout sets it)

    // Says the line on the scene's notice (and nothing where the scene has none).
    static void say(eng::Scene& scene, std::string_view line);
    void show(std::string_view line);

    void update() override;
    void inspect(eng::Inspector& out) const override;
    std::string_view typeName() const override { return "notice"; }

private:
    double shownAt_ = -1;
};

}  // namespace game

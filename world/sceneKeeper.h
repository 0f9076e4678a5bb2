// What saving and loading the sandbox needs from the scene: the things a saved scene may build
// (the templates the inventory offers; content fills the list), on the main camera's object.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/template.h"
#include "world/undo.h"

namespace eng { class Scene; }

namespace game {

class sceneKeeper : public eng::Behaviour {
public:
    // Every template a scene file or a saved field may name (scene).
    std::vector<eng::TemplatePtr> things;
    // The player's acts, for undo and redo (world/undo.h).
    UndoHistory history;

    // The sandbox's keeper: on the main camera's object; null when the scene has none.
    static sceneKeeper* of(eng::Scene& scene);
    bool offers(const std::string& templateName) const;

    // The sandbox as a scene file (docs/scene-format.md).
    std::string saveText();
    // Reads and checks the whole file, then puts its scene in place of what is there at the
    // end of this frame (at once outside a frame). A file that is refused changes nothing and
    // says why; the reason starts with where in the file the fault is.
    bool loadText(std::string_view text, std::string* why);

    // The last act undone or done again, at the end of this frame; false when there is none.
    bool undo();
    bool redo();
    // An act was recorded, undone or done again: the undo button shows for a while.
    void noteAct();
    // Unscaled seconds since then (a large number before the first act).
    double sinceLastAct() const;

    // A sandbox opened to resume (the menu's button) loads the automatic slot.
    void start() override;
    // Leaving the sandbox keeps what is there in the automatic slot.
    void onSceneUnload() override;

    void inspect(eng::Inspector& out) const override;

    // The load note that asks a new sandbox to resume.
    static constexpr std::string_view kResume = "resume";

private:
    void refused(bool undoing);
    double lastAct_ = -1e9;
};

}  // namespace game

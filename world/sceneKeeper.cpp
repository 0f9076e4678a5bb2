#include "world/sceneKeeper.h"

#include "engine/game_object.h"
#include "engine/inspect.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "world/scene_file.h"
#include "world/scene_state.h"

namespace game {

sceneKeeper* sceneKeeper::of(eng::Scene& scene) {
    eng::Camera* cam = scene.mainCamera();
    return cam ? cam->gameObject().get<sceneKeeper>() : nullptr;
}

bool sceneKeeper::offers(const std::string& templateName) const {
    for (const eng::TemplatePtr& t : things)
        if (t && t->name == templateName) return true;
    return false;
}

std::string sceneKeeper::saveText() { return writeSceneFile(captureScene(scene())); }

bool sceneKeeper::loadText(std::string_view text, std::string* why) {
    std::optional<SceneDoc> doc = readSceneFile(text, SceneLimits{}, why);
    if (!doc || !checkScene(scene(), *doc, why)) return false;
    eng::Scene& s = scene();
    s.afterFrame([&s, d = std::move(*doc)] { applyScene(s, d); });
    return true;
}

void sceneKeeper::inspect(eng::Inspector& out) const { out.field("things", int(things.size())); }

}  // namespace game

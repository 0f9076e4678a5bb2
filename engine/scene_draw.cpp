#include "engine/scene_impl.h"

namespace eng {

void Scene::buildDrawList(DrawList& out) const { out.clear(); }

}  // namespace eng

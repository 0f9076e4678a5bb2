#include "engine/scene_impl.h"

namespace eng {

void Scene::Impl::pointer() {}

}  // namespace eng

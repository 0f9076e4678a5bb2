// JSON dump of a scene: every live object in creation order with name, tag, active flag,
// world position, rotation, scale, and the inspected fields of its behaviours. Numbers are
// printed with fixed precision so that equal runs give equal bytes.
#pragma once
#include <string>
#include <vector>

namespace eng {

class GameObject;
class Scene;
std::string dumpScene(const Scene& scene);
// The same for these objects and everything under them, each hierarchy depth first.
std::string dumpObjects(const std::vector<const GameObject*>& roots);

}  // namespace eng

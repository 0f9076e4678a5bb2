// JSON dump of a scene: every live object in creation order with name, tag, active flag,
// world position, rotation, scale, and the inspected fields of its behaviours. Numbers are
// printed with fixed precision so that equal runs give equal bytes.
#pragma once
#include <string>

namespace eng {

class Scene;
std::string dumpScene(const Scene& scene);

}  // namespace eng

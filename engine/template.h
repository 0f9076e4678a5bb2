// Templates: named recipes that build a fresh hierarchy with all its components and values.
// Spawning one gives a copy whose root is named the template's name followed by "(Clone)".
// Templates that must be read without being spawned are kept built once, inactive, in the
// store (prototype()).
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/object.h"

namespace eng {

class GameObject;
class Scene;

struct Template {
    std::string name;
    // Fills the root (already created and named) with components and children.
    std::function<void(GameObject& root)> build;
};
using TemplatePtr = std::shared_ptr<const Template>;

class TemplateStore {
public:
    explicit TemplateStore(Scene& scene) : scene_(scene) {}
    void add(TemplatePtr t);
    TemplatePtr find(const std::string& name) const;
    // The template built once, inactive and never shown, for reading its parts. Null when no
    // such template exists.
    GameObject* prototype(const std::string& name);

private:
    Scene& scene_;
    std::map<std::string, TemplatePtr> templates_;
    std::map<std::string, Ref<GameObject>> prototypes_;
};

}  // namespace eng

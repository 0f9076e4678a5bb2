#include "engine/template.h"

#include "engine/game_object.h"
#include "engine/scene.h"

namespace eng {

void TemplateStore::add(TemplatePtr t) {
    if (!t) return;
    prototypes_.erase(t->name);
    templates_[t->name] = std::move(t);
}

TemplatePtr TemplateStore::find(const std::string& name) const {
    auto it = templates_.find(name);
    return it == templates_.end() ? nullptr : it->second;
}

// The prototype keeps the plain template name (no "(Clone)"), so that nothing that looks for
// spawned copies by name can mistake it for one. Its root is inactive before anything is built
// under it, so no part of it ever goes live, wakes up or collides.
GameObject* TemplateStore::prototype(const std::string& name) {
    if (auto it = prototypes_.find(name); it != prototypes_.end())
        if (GameObject* o = it->second.get()) return o;
    TemplatePtr t = find(name);
    if (!t) return nullptr;
    GameObject& root = scene_.create(t->name);
    root.setActive(false);
    if (t->build) t->build(root);
    prototypes_[name] = Ref<GameObject>(root);
    return &root;
}

}  // namespace eng

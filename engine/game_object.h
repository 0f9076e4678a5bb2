// GameObject: a node of the scene tree with a name, a tag, an active flag, a transform and
// components. Objects are created and destroyed only through the Scene, which owns them.
//
// Transform: position (x, y, z), rotation in degrees counter-clockwise about the screen axis
// and scale (x, y) are kept relative to the parent; the world-space accessors compose the chain
// of parents. Depth z grows away from the camera (the camera looks towards +z).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/object.h"

namespace eng {

class GameObject final : public Object {
public:
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }

    // Own flag and effective flag (own flag of this object and of every ancestor).
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    // The template a spawned copy's root was built from; empty for everything else.
    const std::string& templateName() const { return template_; }

    // True once destroy() was called on it or an ancestor (it may still be alive this frame).
    bool destroyScheduled() const { return destroyScheduled_; }

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    size_t childCount() const { return children_.size(); }
    // Child by index, or null when out of range.
    GameObject* child(size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
    GameObject* findChild(std::string_view name) const;  // direct child by name
    GameObject* root();
    // Moves the object under a new parent (null: a root), appended after the other children.
    // With keepWorld the world pose stays the same.
    void setParent(GameObject* parent, bool keepWorld = true);

    Scene& scene() const { return *scene_; }

    // World-space transform.
    Vec3 position() const;
    void setPosition(Vec3 p);
    void setPosition(Vec2 p) { setPosition(Vec3(p, position().z)); }
    float rotation() const;  // degrees
    void setRotation(float degrees);
    Vec2 lossyScale() const;
    // Local transform (relative to the parent).
    Vec3 localPosition() const { return localPos_; }
    void setLocalPosition(Vec3 p);
    float localRotation() const { return localRot_; }
    void setLocalRotation(float degrees);
    Vec2 localScale() const { return localScale_; }
    void setLocalScale(Vec2 s);  // rebuilds collider shapes in its hierarchy
    // Rotates the object about a world point by an angle in degrees (position and rotation).
    void rotateAround(Vec2 point, float degrees);
    Vec2 transformPoint(Vec2 local) const;
    Vec2 inverseTransformPoint(Vec2 world) const;

    // Components.
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        attach(std::move(c));
        return ref;
    }
    // First component of the kind on this object, or null.
    template <class T>
    T* get() const {
        for (auto& c : components_)
            if (c->alive())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getAll() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (c->alive())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first through this object and its descendants, a parent before its children and
    // siblings in order. With activeOnly, inactive objects (and everything below them) are
    // skipped; an object under an inactive parent is itself inactive.
    template <class T>
    std::vector<T*> getInHierarchy(bool activeOnly = false) const {
        std::vector<T*> out;
        if (activeOnly && !activeInHierarchy()) return out;
        collect<T>(out, activeOnly);
        return out;
    }
    template <class T>
    T* getInChildren(bool activeOnly = false) const {
        auto all = getInHierarchy<T>(activeOnly);
        return all.empty() ? nullptr : all.front();
    }
    // This object, then each ancestor in turn.
    template <class T>
    T* getInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (T* t = o->get<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;
    friend class PhysicsWorld;  // writes body poses back without a round trip
    GameObject(Scene& scene, std::string name);
    void attach(std::unique_ptr<Component> c);
    template <class T>
    void collect(std::vector<T*>& out, bool activeOnly) const {
        if (activeOnly && !activeSelf_) return;
        for (auto& c : components_)
            if (c->alive())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto* ch : children_) ch->collect(out, activeOnly);
    }
    void transformChanged();
    // One more change of the local pose; the scene hears of it, so a drawer set aside out of
    // view below this object is looked at again.
    void posed();

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    std::string template_;
    bool activeSelf_ = true;
    bool destroyScheduled_ = false;
    bool initialized_ = false;  // set up by the scene (awake may run)
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    Vec3 localPos_;
    float localRot_ = 0;
    Vec2 localScale_{1, 1};
    // Counts changes of the local pose, so the draw list can tell a drawer whose pose is as it
    // was (summed up the chain: any ancestor's change shows); drawnBetween_: its body moved in
    // the last step, so it is drawn between two poses and worked out every frame.
    uint64_t poseVersion_ = 0;
    bool drawnBetween_ = false;
    mutable uint16_t spritesAside_ = 0;  // its own drawers the draw list has set aside
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace eng

/*
 * Keeps each object's pose relative to its parent and works out world values on demand by walking
 * up the parent chain, so an ancestor's move shows without updating its descendants. World setters
 * convert the wanted value into the parent's frame and store it locally. Pose changes then go
 * through posed(), which counts them and tells the scene; physics hears of them only once the
 * object is initialized and while it is alive.
 */
#include "engine/game_object.h"

#include <algorithm>

#include "engine/physics.h"
#include "engine/scene.h"
#include "engine/private/scene_impl.h"

namespace eng {

namespace {
// A zero scale would make the inverse transform blow up; treat it as tiny instead.
float safeDiv(float v, float s) {
    constexpr float kTiny = 1e-6f;
    // The sign survives, so a tiny mirrored scale stays mirrored; zero counts as positive, and 2 /
    // 0 becomes 2 / 1e-6 = 2,000,000.
    if (std::fabs(s) < kTiny) s = s < 0 ? -kTiny : kTiny;
    return v / s;
}
}  // namespace

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Before the scene has initialized the object only the flag is stored.
    if (initialized_ && alive()) scene_->impl_->refresh(*this);
}

GameObject* GameObject::findChild(std::string_view name) const {
    // With duplicate names the first living child in sibling order wins.
    for (auto* c : children_)
        if (c->alive() && c->name_ == name) return c;
    return nullptr;
}

GameObject* GameObject::root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

void GameObject::setParent(GameObject* parent, bool keepWorld) {
    if (!alive() || parent == parent_) return;
    if (parent && (!parent->alive() || &parent->scene() != scene_)) return;
    // Refuse to make an object its own ancestor.
    for (GameObject* p = parent; p; p = p->parent_)
        if (p == this) return;

    // The world pose must be read before the parent link changes, because these calls walk that
    // link.
    Vec3 worldPos = position();
    float worldRot = rotation();
    Vec2 worldScale = lossyScale();

    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);

    if (keepWorld) {
        Vec2 ps = parent_ ? parent_->lossyScale() : Vec2{1, 1};
        // A world scale of 2 under a parent of scale 4 is stored as 0.5.
        localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y)};
        if (parent_) {
            localPos_ = Vec3(parent_->inverseTransformPoint(worldPos.xy()), worldPos.z - parent_->position().z);
            localRot_ = worldRot - parent_->rotation();
        } else {
            localPos_ = worldPos;
            localRot_ = worldRot;
        }
    }
    posed();
    if (initialized_) {
        scene_->impl_->refresh(*this);
        transformChanged();
        if (keepWorld) scene_->physics().scaleChanged(*this);
    }
}

Vec3 GameObject::position() const {
    if (!parent_) return localPos_;
    // Depth only adds up along the chain; scale and rotation never touch it.
    return Vec3(parent_->transformPoint(localPos_.xy()), parent_->position().z + localPos_.z);
}

void GameObject::setPosition(Vec3 p) {
    // One NaN or infinity stored here would spread to every descendant's world pose, so the old
    // position is kept.
    if (!isFinite(p)) return;
    if (parent_)
        localPos_ = Vec3(parent_->inverseTransformPoint(p.xy()), p.z - parent_->position().z);
    else
        localPos_ = p;
    transformChanged();
}

// Rotations add up along the chain; mirroring by a negative scale does not reverse them.
float GameObject::rotation() const {
    float r = 0;
    for (const GameObject* o = this; o; o = o->parent_) r += o->localRot_;
    return r;
}

void GameObject::setRotation(float degrees) {
    if (!isFinite(degrees)) return;
    // Asking for 90 degrees under parents that add up to 30 stores 60.
    localRot_ = degrees - (parent_ ? parent_->rotation() : 0.0f);
    transformChanged();
}

Vec2 GameObject::lossyScale() const {
    Vec2 s{1, 1};
    for (const GameObject* o = this; o; o = o->parent_) s = {s.x * o->localScale_.x, s.y * o->localScale_.y};
    return s;
}

void GameObject::setLocalPosition(Vec3 p) {
    if (!isFinite(p)) return;
    localPos_ = p;
    transformChanged();
}

void GameObject::setLocalRotation(float degrees) {
    if (!isFinite(degrees)) return;
    localRot_ = degrees;
    transformChanged();
}

void GameObject::setLocalScale(Vec2 s) {
    if (!isFinite(s)) return;
    localScale_ = s;
    // Physics is told through scaleChanged below, so this does not go through transformChanged.
    posed();
    if (initialized_ && alive()) scene_->physics().scaleChanged(*this);
}

void GameObject::rotateAround(Vec2 point, float degrees) {
    if (!isFinite(point) || !isFinite(degrees)) return;
    Vec3 p = position();
    // Turns the offset from the pivot: (3, 0) about (1, 0) by 180 degrees has offset (2, 0), which
    // becomes (-2, 0) and lands on (-1, 0).
    Vec2 moved = point + rotated(p.xy() - point, degrees);
    float rot = rotation() + degrees;
    if (parent_) {
        localPos_ = Vec3(parent_->inverseTransformPoint(moved), localPos_.z);
        localRot_ = rot - parent_->rotation();
    } else {
        localPos_ = Vec3(moved, p.z);
        localRot_ = rot;
    }
    transformChanged();
}

Vec2 GameObject::transformPoint(Vec2 local) const {
    Vec2 p = local;
    // Each level scales, then rotates, then shifts, from this object outwards. With scale 2, no
    // rotation and position (5, 0), local (1, 0) becomes (7, 0).
    for (const GameObject* o = this; o; o = o->parent_)
        p = o->localPos_.xy() + rotated({p.x * o->localScale_.x, p.y * o->localScale_.y}, o->localRot_);
    return p;
}

Vec2 GameObject::inverseTransformPoint(Vec2 world) const {
    // Undoes transformPoint in reverse, the outermost ancestor first: (7, 0) less (5, 0) is (2,
    // 0), and divided by scale 2 gives (1, 0) again.
    Vec2 p = parent_ ? parent_->inverseTransformPoint(world) : world;
    p = rotated(p - localPos_.xy(), -localRot_);
    return {safeDiv(p.x, localScale_.x), safeDiv(p.y, localScale_.y)};
}

void GameObject::attach(std::unique_ptr<Component> c) {
    c->owner_ = this;
    // Taken before the move below, which leaves c empty; the component itself stays at the same
    // address.
    Component& ref = *c;
    components_.push_back(std::move(c));
    scene_->impl_->onAttach(ref);
}

void GameObject::posed() {
    ++poseVersion_;
    scene_->impl_->posed(*this);
}

void GameObject::transformChanged() {
    posed();
    if (initialized_ && alive()) scene_->physics().transformChanged(*this);
}

}  // namespace eng

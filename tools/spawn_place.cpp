#include "tools/spawn_place.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/game_object.h"
#include "engine/inspect.h"
#include "engine/physics.h"
#include "engine/scene.h"
#include "engine/thing_record.h"
#include "world/display.h"
#include "world/favourites.h"
#include "world/scene_state.h"
#include "world/undo.h"
#include "world/worldBounds.h"

namespace game {

namespace {

// The search moves by half the thing's size, at least this much (world units).
constexpr float kLeastStep = 0.25f;
// Sorting order of the refusal mark: over the things, under the UI.
constexpr int kMarkOrder = 900;

struct Box {
    eng::Vec2 lower, upper;
    eng::Vec2 size() const { return upper - lower; }
    Box shifted(eng::Vec2 d) const { return {lower + d, upper + d}; }
};

bool partOf(const eng::GameObject* o, const eng::GameObject* root) {
    for (; o; o = o->parent())
        if (o == root) return true;
    return false;
}

// The box around the copy's solid colliders, or nothing when it has none.
std::optional<Box> footprint(const eng::GameObject& copy) {
    std::optional<Box> box;
    for (eng::Collider* c : copy.getInHierarchy<eng::Collider>()) {
        eng::Vec2 lo, hi;
        if (c->isTrigger() || !c->worldBounds(lo, hi)) continue;
        if (!box) box = Box{lo, hi};
        box->lower = {std::min(box->lower.x, lo.x), std::min(box->lower.y, lo.y)};
        box->upper = {std::max(box->upper.x, hi.x), std::max(box->upper.y, hi.y)};
    }
    return box;
}

// Something that moves (a thing, not a wall or a trigger) other than the copy is in the box.
bool occupied(eng::Scene& scene, const Box& box, const eng::GameObject& copy) {
    for (eng::Collider* c : scene.physics().overlapBox(box.lower, box.upper)) {
        if (c->isTrigger() || partOf(&c->gameObject(), &copy)) continue;
        eng::RigidBody* body = c->attachedRigidbody();
        if (body && body->bodyType() != eng::BodyType::Static) return true;
    }
    return false;
}

// The nearest free offset from the copy's place: straight up first, then columns to the left
// and right in turn, nearest first, each from the asked height up to the ceiling.
std::optional<eng::Vec2> freeOffset(eng::Scene& scene, const Box& at, const eng::GameObject& copy,
                                    const worldBounds* room) {
    if (!occupied(scene, at, copy)) return eng::Vec2{0, 0};
    if (!room) return std::nullopt;
    eng::Vec2 step{std::max(kLeastStep, at.size().x * 0.5f), std::max(kLeastStep, at.size().y * 0.5f)};
    auto fits = [&](const Box& b) {
        return b.lower.x >= room->left && b.upper.x <= room->right && b.upper.y <= room->top;
    };
    auto column = [&](float dx) -> std::optional<eng::Vec2> {
        for (int k = dx == 0 ? 1 : 0;; ++k) {
            eng::Vec2 d{dx, float(k) * step.y};
            Box b = at.shifted(d);
            if (b.upper.y > room->top) return std::nullopt;
            if (fits(b) && !occupied(scene, b, copy)) return d;
        }
    };
    if (auto d = column(0)) return d;
    const float widest = room->right - room->left;
    for (int k = 1; float(k) * step.x <= widest; ++k) {
        for (float side : {-1.0f, 1.0f}) {
            float dx = side * float(k) * step.x;
            if (at.lower.x + dx > room->right || at.upper.x + dx < room->left) continue;
            if (auto d = column(dx)) return d;
        }
    }
    return std::nullopt;
}

SpawnOutcome refuse(eng::Scene& scene, eng::Vec2 where, std::string why) {
    if (spawnGuard* g = spawnGuard::of(scene)) g->showRefusal(where);
    return {nullptr, std::move(why)};
}

size_t bodiesIn(const eng::GameObject& copy) { return copy.getInHierarchy<eng::RigidBody>().size(); }

// The new copy moved to the nearest free place from where it is (or taken away when there is
// none), registered as a slot's, heard and recorded as an act.
SpawnOutcome settle(eng::Scene& scene, eng::GameObject& copy, const eng::ClipPtr& swish, std::string_view kind) {
    const worldBounds* room = worldBounds::of(scene);
    const eng::Vec3 wanted = copy.position();
    if (std::optional<Box> box = footprint(copy)) {
        std::optional<eng::Vec2> d = freeOffset(scene, *box, copy, room);
        if (!d) {
            std::string name = copy.templateName();
            scene.destroyImmediate(&copy);
            return refuse(scene, wanted.xy(), "no free place for " + name);
        }
        if (d->x != 0 || d->y != 0) copy.setPosition(wanted + eng::Vec3(*d, 0));
    }
    if (display* disp = display::of(scene)) {
        disp->globalList.push_back(copy);
        if (eng::AudioSource* source = disp->audioSource.get()) source->playClip(swish);
    }
    copy.setActive(true);
    UndoAct act(scene, kind);
    act.made(&copy);
    return {&copy, {}};
}

}  // namespace

spawnGuard* spawnGuard::of(eng::Scene& scene) {
    eng::Camera* cam = scene.mainCamera();
    return cam ? cam->gameObject().get<spawnGuard>() : nullptr;
}

size_t spawnGuard::bodiesOf(const eng::Template& t) const {
    auto it = bodiesPerTemplate_.find(&t);
    return it == bodiesPerTemplate_.end() ? 1 : it->second;
}

void spawnGuard::showRefusal(eng::Vec2 where) {
    display* d = display::of(scene());
    if (d && refusedClip)
        if (eng::AudioSource* source = d->audioSource.get()) source->playClip(refusedClip);
    if (!refusedMark) return;
    // Where the thing would have come, unless that is out of sight: then the middle of the view.
    if (eng::Camera* cam = scene().mainCamera()) {
        eng::Vec2 c = cam->gameObject().position().xy();
        float h = cam->shownHalfHeight(), w = h * cam->aspect();
        if (std::fabs(where.x - c.x) > w - markSize || std::fabs(where.y - c.y) > h - markSize) where = c;
    }
    if (eng::GameObject* old = mark_.get()) scene().destroy(old);
    eng::GameObject& mark = scene().create("refused");
    mark.setPosition(eng::Vec3(where, 0));
    mark.setLocalScale({markSize, markSize});
    auto& r = mark.add<eng::SpriteRenderer>();
    r.sprite = refusedMark;
    r.sortingOrder = kMarkOrder;
    scene().destroy(&mark, markSeconds);
    mark_ = &mark;
}

void spawnGuard::inspect(eng::Inspector& out) const {
    out.field("bodyCeiling", int(bodyCeiling));
    out.field("effectsReserve", int(effectsReserve));
}

SpawnOutcome spawnLikeSlot(eng::Scene& scene, const eng::Template& t, eng::Vec3 wanted, const eng::ClipPtr& swish) {
    const worldBounds* room = worldBounds::of(scene);
    if (room && !room->inside(wanted.xy())) return refuse(scene, wanted.xy(), "outside the world");
    spawnGuard* guard = spawnGuard::of(scene);
    if (guard && guard->bodyCeiling > 0 &&
        scene.physics().bodyCount() + guard->bodiesOf(t) + guard->effectsReserve > guard->bodyCeiling)
        return refuse(scene, wanted.xy(),
                      "the world is full (" + std::to_string(scene.physics().bodyCount()) + " bodies, at most " +
                          std::to_string(guard->bodyCeiling - guard->effectsReserve) + " for things)");

    eng::GameObject& copy = scene.spawn(t, wanted, 0);
    if (guard) guard->learn(t, bodiesIn(copy));
    SpawnOutcome out = settle(scene, copy, swish, "spawn");
    // The inventory's fourth page lists the last things spawned.
    if (out.copy)
        if (eng::Settings* settings = scene.services().settings) favourites::noteSpawned(*settings, t.name);
    return out;
}

SpawnOutcome cloneLikeSlot(eng::Scene& scene, eng::GameObject& thing, const eng::ClipPtr& swish) {
    eng::GameObject& original = *thing.root();
    if (original.templateName().empty() || !scene.templates().find(original.templateName()))
        return refuse(scene, original.position().xy(), "not a thing to copy");
    spawnGuard* guard = spawnGuard::of(scene);
    if (guard && guard->bodyCeiling > 0 &&
        scene.physics().bodyCount() + bodiesIn(original) + guard->effectsReserve > guard->bodyCeiling)
        return refuse(scene, original.position().xy(), "the world is full");
    // The copy as the thing is now, a little more than its own width to its right; the search
    // for a free place takes it on from there.
    eng::ThingRecord r = recordOf(original);
    std::optional<Box> box = footprint(original);
    const float dx = box ? box->size().x + 0.2f : 1.0f;
    r.position.x += dx;
    for (eng::ObjectRecord& o : r.objects)
        if (o.body) o.body->position.x += dx;
    eng::GameObject& copy = eng::restoreThing(scene, r);
    return settle(scene, copy, swish, "clone");
}

}  // namespace game

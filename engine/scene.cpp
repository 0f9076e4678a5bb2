// The scene's public face: creation, spawning, destruction requests, lookups and the frame
// order. The lifecycle machinery lives in scene_lifecycle.cpp, pointer events in
// scene_pointer.cpp and the draw list in scene_draw.cpp.
#include "engine/scene.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/physics.h"
#include "engine/private/scene_impl.h"
#include "engine/ui.h"

namespace eng {

// Runs a scene's life from creation to teardown. Objects made before finishLoad stay uninitialised
// until it sets them up together, while later ones are set up as they are made. Plain destroy
// requests only fill queues, which frame drains after the updates and routines, so objects stay
// usable while game code runs; destroyImmediate skips the queues. Tasks given to afterFrame wait
// in the same way for the frame to finish.
Scene::Scene(Services& services, Input& input, Random& random)
    : impl_(std::make_unique<Impl>(*this)),
      services_(services),
      input_(input),
      random_(random),
      templates_(*this),
      physics_(makePhysics(*this)) {}

// Tearing a scene down calls no game hooks: behaviours may not touch a half-gone world. The
// built-in components still let go of their physics resources, children first, before the
// physics world itself goes.
Scene::~Scene() {
    // Dropping a routine destroys its suspended coroutine frame, so this goes first, while the
    // objects its locals may refer to still exist.
    impl_->routines.clear();
    auto& store = impl_->store;
    for (size_t i = store.size(); i-- > 0;) {
        auto& comps = store[i]->components_;
        for (size_t j = comps.size(); j-- > 0;) {
            Component& c = *comps[j];
            if (!c.live_) continue;
            // Cleared before the hook, so the component already counts as not live while it lets
            // go of its resources.
            c.live_ = false;
            if (!dynamic_cast<Behaviour*>(&c)) c.onLiveChanged(false);
        }
    }
    // Everything is marked dead before anything is freed, so no destructor finds a neighbour that
    // still claims to be alive.
    for (auto& o : store) {
        for (auto& c : o->components_) c->markDead();
        o->markDead();
    }
    objects_.clear();
    while (!store.empty()) store.pop_back();
    physics_.reset();
}

GameObject& Scene::create(std::string name, GameObject* parent) {
    // A dead parent counts as none: the new object becomes a root.
    if (parent && !parent->alive()) parent = nullptr;
    // Parts of a hierarchy still being built are set up with the whole hierarchy.
    bool now = loaded_ && (!parent || parent->initialized_);
    return impl_->createObject(std::move(name), parent, now);
}

// The root is created without set-up so that awake sees the finished hierarchy, pose and name.
// Pose and name come after build and override what it set: a template "Rock" gives a root named
// "Rock(Clone)" with template_ "Rock". Before loading ends, finishLoad does the set-up instead.
GameObject& Scene::spawn(const Template& t, Vec3 position, float rotation) {
    GameObject& root = impl_->createObject(t.name, nullptr, false);
    if (t.build) t.build(root);
    root.setPosition(position);
    root.setRotation(rotation);
    root.setName(t.name + "(Clone)");
    root.template_ = t.name;
    if (loaded_) impl_->setUp({&root});
    return root;
}

GameObject* Scene::spawn(const std::string& templateName, Vec3 position, float rotation) {
    TemplatePtr t = templates_.find(templateName);
    return t ? &spawn(*t, position, rotation) : nullptr;
}

void Scene::destroy(GameObject* obj, float delay) {
    if (!obj || !obj->alive() || &obj->scene() != this) return;
    // A zero, negative, infinite or NaN delay falls through to the end of this frame.
    if (std::isfinite(delay) && delay > 0) {
        double due = clock_.time() + delay;
        for (auto& d : impl_->delayed)
            if (d.obj.get() == obj) {
                // The earliest request wins: at time 10, a delay of 5 is due at 15, a later call
                // with 2 moves it to 12, and one with 8 changes nothing.
                if (due < d.due) d.due = due;
                return;
            }
        impl_->delayed.push_back({Ref<GameObject>(obj), due});
        return;
    }
    // Only end-of-frame requests are checked here, so a pending delayed one does not hold back an
    // immediate one.
    if (obj->destroyScheduled_) return;
    impl_->markScheduled(*obj);
    impl_->endOfFrame.emplace_back(obj);
}

float Scene::destroyDueIn(const GameObject& obj) const {
    double best = -1;
    for (const auto& d : impl_->delayed)
        if (d.obj.get() == &obj && (best < 0 || d.due < best)) best = d.due;
    // An overdue entry gives 0, because a negative result means none is pending.
    return best < 0 ? -1.0f : float(std::max(0.0, best - clock_.time()));
}

void Scene::destroy(Component* c) {
    if (!c || !c->alive()) return;
    impl_->endOfFrameComponents.emplace_back(c);
}

void Scene::destroyImmediate(GameObject* obj) {
    if (!obj || !obj->alive() || &obj->scene() != this) return;
    impl_->kill({obj});
}

void Scene::destroyImmediate(Component* c) {
    if (!c || !c->alive()) return;
    impl_->killComponent(*c);
}

GameObject* Scene::find(std::string_view name) const {
    for (auto* o : objects_)
        if (o->alive() && o->name() == name && o->activeInHierarchy()) return o;
    return nullptr;
}

std::vector<GameObject*> Scene::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (auto* o : objects_)
        if (o->alive() && o->tag() == tag && o->activeInHierarchy()) out.push_back(o);
    return out;
}

void Scene::finishLoad() {
    if (loaded_) return;
    // Set before setUp, so objects created by awake hooks are set up at once instead of missing
    // the list gathered below.
    loaded_ = true;
    std::vector<GameObject*> tops;
    for (auto* o : objects_)
        if (!o->initialized_ && !o->parent_) tops.push_back(o);
    impl_->setUp(tops);
}

void Scene::frame(float unscaledDt) {
    using Tick = std::chrono::steady_clock;
    auto t = Tick::now();
    // Adds the time since the last mark to `into`.
    auto mark = [&t](double& into) {
        auto now = Tick::now();
        into += std::chrono::duration<double, std::milli>(now - t).count();
        t = now;
    };
    int steps = clock_.beginFrame(unscaledDt);
    inFrame_ = true;
    // 1. physics steps
    impl_->runStarts();
    mark(times_.behaviours);
    // With no step due, physics is skipped this frame; with three, fixedUpdate, step and events
    // run three times in turn, so each fixedUpdate sees the previous step's contacts.
    for (int i = 0; i < steps; ++i) {
        impl_->fixedUpdates();
        mark(times_.behaviours);
        physics_->step(clock_.fixedDeltaTime());
        mark(times_.physics);
        physics_->dispatchEvents();
        mark(times_.events);
        const PhysicsStepInfo& info = physics_->lastStep();
        times_.sweep += info.sweepMs;
        times_.box2d += info.stepMs;
        times_.sweptSteps += info.swept;
        times_.fastBodies += info.fastBodies;
        times_.restingSkipped += info.restingSkipped;
        times_.froze += info.froze;
        times_.woke += info.woke;
        // Assigned, not summed: it is a current count, and keeps its last value in a frame without
        // steps.
        times_.resting = info.resting;
    }
    times_.steps += steps;
    ++times_.frames;
    // 2. pointer events and button presses
    impl_->pointer();
    mark(times_.pointer);
    // 3. starts, then updates
    impl_->runStarts();
    impl_->updates();
    // 4. routines
    impl_->runRoutines();
    mark(times_.behaviours);
    // 5. destruction, then the safe point where dead things are freed
    impl_->processDestruction();
    impl_->freeDead();
    // 6. what was asked to wait for the frame's end, with nothing of the frame still running
    inFrame_ = false;
    // inFrame_ is already false, so a task that calls afterFrame itself runs the new one at once,
    // nested, instead of queueing it.
    for (size_t i = 0; i < afterFrame_.size(); ++i) {
        auto task = std::move(afterFrame_[i]);
        if (task) task();
    }
    // A second pass removes what the tasks destroyed now, rather than a frame later.
    if (!afterFrame_.empty()) {
        afterFrame_.clear();
        impl_->processDestruction();
        impl_->freeDead();
    }
    mark(times_.cleanup);
}

void Scene::afterFrame(std::function<void()> task) {
    if (!task) return;
    if (inFrame_)
        afterFrame_.push_back(std::move(task));
    else
        task();
}

Camera* Scene::mainCamera() const {
    for (auto* c : impl_->cameras)
        if (c->alive() && c->isLive()) return c;
    return nullptr;
}

Canvas& Scene::canvas() {
    for (auto* c : impl_->canvases)
        if (c->alive() && c->isLive()) return *c;
    // A canvas that is alive but not live is preferred to making a second one.
    for (auto* c : impl_->canvases)
        if (c->alive()) return *c;
    return create("Canvas").add<Canvas>();
}

GameObject& Scene::canvasObject() { return canvas().gameObject(); }

void Scene::startRoutine(Object& owner, Routine routine) {
    auto h = routine.handle;
    if (!h || h.done() || !owner.alive()) return;
    h.resume();
    // A routine that ends without waiting is never queued; its coroutine frame is freed when the
    // parameter goes.
    if (h.done()) return;
    Impl::RoutineEntry e{Ref<Object>(owner), std::move(routine)};
    impl_->noteWait(e);
    impl_->routines.push_back(std::move(e));
}

GameObject* Scene::pointerTarget() const { return impl_->pointerTarget.get(); }

}  // namespace eng

// Set-up, live state, starts, updates, routines and destruction of the scene's objects.
//
// Loops that call game code walk by index over lists that only grow while they run; dead
// entries stay in place (they read as not alive) until freeDead() at the end of the frame.
#include <algorithm>

#include "engine/physics.h"
#include "engine/private/scene_impl.h"

namespace eng {

namespace {
// Scene time is a sum of float frame times; a wait that is due "now" must not slip a frame
// because of rounding.
constexpr double kTimeSlack = 1e-5;
}  // namespace

void Scene::Impl::preorder(GameObject& top, std::vector<GameObject*>& out) {
    out.push_back(&top);
    for (size_t i = 0; i < top.children_.size(); ++i) preorder(*top.children_[i], out);
}

// With setUpNow false the object stays uninitialized: shouldLive() refuses its components and
// onAttach() stops after listing them, so a whole hierarchy can be built before setUp() wakes it.
GameObject& Scene::Impl::createObject(std::string name, GameObject* parent, bool setUpNow) {
    store.push_back(std::unique_ptr<GameObject>(new GameObject(scene, std::move(name))));
    GameObject& o = *store.back();
    scene.objects_.push_back(&o);
    if (parent) {
        o.parent_ = parent;
        parent->children_.push_back(&o);
    }
    if (setUpNow) setUp({&o});
    return o;
}

// A component goes into the list of the first cast that fits. On an object that is already
// initialized this also does for one component what refresh() does for a hierarchy: awake first,
// then live.
void Scene::Impl::onAttach(Component& c) {
    if (auto* b = dynamic_cast<Behaviour*>(&c)) behaviours.push_back(b);
    else if (auto* s = dynamic_cast<SpriteRenderer*>(&c)) sprites.push_back(s);
    else if (auto* l = dynamic_cast<LineRenderer*>(&c)) lines.push_back(l);
    else if (auto* cam = dynamic_cast<Camera*>(&c)) cameras.push_back(cam);
    else if (auto* cv = dynamic_cast<Canvas*>(&c)) canvases.push_back(cv);
    else if (auto* sv = dynamic_cast<ScrollView*>(&c)) scrollViews.push_back(sv);

    GameObject& o = *c.owner_;
    if (!o.initialized_ || !o.alive()) return;
    if (dynamic_cast<Behaviour*>(&c)) scene.physics().behaviourAdded(o);
    if (auto* b = dynamic_cast<Behaviour*>(&c); b && !b->awoken_ && o.activeInHierarchy()) {
        // Set before the call, so that a refresh() set off from inside awake() does not wake the
        // behaviour twice.
        b->awoken_ = true;
        b->awake();
    }
    if (!c.live_ && shouldLive(c)) goLive(c);
}

bool Scene::Impl::shouldLive(const Component& c) const {
    const GameObject* o = c.owner_;
    if (!c.alive() || !c.enabled_ || !o || !o->alive() || !o->initialized_) return false;
    // What is being killed still reads as alive until markDead(), so without this check a hook run
    // by kill() could bring a component of a dying object live again.
    if (!dying.empty() && (dying.count(&c) || dying.count(o))) return false;
    return o->activeInHierarchy();
}

void Scene::Impl::goLive(Component& c) {
    c.live_ = true;
    c.onLiveChanged(true);
    // Going off and on before the first start queues a behaviour twice; runStarts() skips the
    // second entry because started_ is set by then.
    if (auto* b = dynamic_cast<Behaviour*>(&c); b && !b->started_) startQueue.emplace_back(b);
}

void Scene::Impl::goNotLive(Component& c) {
    c.live_ = false;
    c.onLiveChanged(false);
}

// Three passes so that a whole hierarchy is awake before any of it is enabled, and what
// stops goes children first, last component first.
void Scene::Impl::refresh(GameObject& top) {
    std::vector<GameObject*> nodes;
    preorder(top, nodes);
    for (size_t i = nodes.size(); i-- > 0;) {
        auto& comps = nodes[i]->components_;
        for (size_t j = comps.size(); j-- > 0;)
            if (comps[j]->live_ && !shouldLive(*comps[j])) goNotLive(*comps[j]);
    }
    for (GameObject* n : nodes) {
        if (!n->alive() || !n->initialized_ || dying.count(n) || !n->activeInHierarchy()) continue;
        // The size is read afresh each turn because awake() may add components. onAttach() wakes
        // those itself while the object is active, and awoken_ keeps them from a second call here.
        for (size_t j = 0; j < n->components_.size(); ++j) {
            auto* b = dynamic_cast<Behaviour*>(n->components_[j].get());
            if (b && b->alive() && !b->awoken_) {
                b->awoken_ = true;
                b->awake();
            }
        }
    }
    for (GameObject* n : nodes)
        for (size_t j = 0; j < n->components_.size(); ++j) {
            Component& c = *n->components_[j];
            if (!c.live_ && shouldLive(c)) goLive(c);
        }
}

void Scene::Impl::setUp(const std::vector<GameObject*>& roots) {
    std::vector<GameObject*> nodes;
    for (GameObject* r : roots) preorder(*r, nodes);
    // All nodes are marked before any is refreshed, so an awake() under the first root that
    // touches the last one finds it initialized.
    for (GameObject* n : nodes) n->initialized_ = true;
    for (GameObject* r : roots)
        if (r->alive()) refresh(*r);
}

// The whole subtree is flagged so that processDestruction() does not queue a child whose own delay
// runs out while its parent is already queued.
void Scene::Impl::markScheduled(GameObject& top) {
    top.destroyScheduled_ = true;
    for (GameObject* c : top.children_) markScheduled(*c);
}

// Ends whole subtrees in stages: stop what is live, run onDestroy, mark dead, unlink from
// surviving parents. `dying` holds the batch meanwhile, which stops a nested kill() from taking
// the same objects again. The memory stays until freeDead().
void Scene::Impl::kill(const std::vector<GameObject*>& tops) {
    std::vector<GameObject*> nodes;
    for (GameObject* t : tops)
        if (t && t->alive() && !dying.count(t)) {
            size_t from = nodes.size();
            // For tops {child, parent} the child is taken first; the parent's subtree then yields
            // both, and the child is filtered out through `dying`, leaving each object in `nodes`
            // once.
            preorder(*t, nodes);
            // A top inside another top's subtree is already covered.
            nodes.erase(std::remove_if(nodes.begin() + long(from), nodes.end(),
                                       [&](GameObject* n) { return dying.count(n) > 0; }),
                        nodes.end());
            for (size_t i = from; i < nodes.size(); ++i) dying.insert(nodes[i]);
        }
    if (nodes.empty()) return;
    for (GameObject* n : nodes) n->destroyScheduled_ = true;

    for (size_t i = nodes.size(); i-- > 0;) {
        auto& comps = nodes[i]->components_;
        for (size_t j = comps.size(); j-- > 0;)
            if (comps[j]->live_) goNotLive(*comps[j]);
    }
    for (size_t i = nodes.size(); i-- > 0;) {
        auto& comps = nodes[i]->components_;
        for (size_t j = comps.size(); j-- > 0;) {
            auto* b = dynamic_cast<Behaviour*>(comps[j].get());
            if (b && b->alive() && b->awoken_) b->onDestroy();
        }
    }
    // Children added to a dying object by its own onDestroy go with it.
    std::vector<GameObject*> late;
    // Gathered before the nested kill(), because that call erases the late objects from the very
    // children_ lists walked here.
    for (GameObject* n : nodes)
        for (GameObject* c : n->children_)
            if (!dying.count(c) && c->alive()) late.push_back(c);
    if (!late.empty()) kill(late);

    // Marked only after the batch's hooks have run, so during onDestroy its objects still see each
    // other as alive.
    for (GameObject* n : nodes) {
        for (auto& c : n->components_) c->markDead();
        n->markDead();
    }
    for (GameObject* n : nodes) {
        if (n->parent_ && n->parent_->alive()) {
            auto& sib = n->parent_->children_;
            sib.erase(std::remove(sib.begin(), sib.end(), n), sib.end());
        }
        dying.erase(n);
    }
    auto& objs = scene.objects_;
    objs.erase(std::remove_if(objs.begin(), objs.end(), [](GameObject* o) { return !o->alive(); }), objs.end());
    anyDead = true;
}

void Scene::Impl::killComponent(Component& c) {
    if (!c.alive() || dying.count(&c)) return;
    dying.insert(&c);
    if (c.live_) goNotLive(c);
    if (auto* b = dynamic_cast<Behaviour*>(&c); b && b->awoken_) b->onDestroy();
    c.markDead();
    dying.erase(&c);
    if (c.owner_) deadComponentOwners.emplace_back(c.owner_);
    anyDead = true;
}

void Scene::Impl::processDestruction() {
    double now = scene.clock_.time();
    for (size_t i = 0; i < delayed.size();) {
        GameObject* o = delayed[i].obj.get();
        // With the slack, a delay due at 2.000004 is over when the clock reads 2.0, since 2.00001
        // is not below it. An entry whose object is already gone falls through and is dropped.
        if (o && now + kTimeSlack < delayed[i].due) {
            ++i;
            continue;
        }
        if (o && !o->destroyScheduled_) {
            markScheduled(*o);
            endOfFrame.emplace_back(o);
        }
        // The last entry fills the gap and i stays put, so that entry is examined next; the list's
        // order is not kept.
        delayed[i] = delayed.back();
        delayed.pop_back();
    }
    // onDestroy may destroy more; those go in the same frame, within reason.
    for (int round = 0; round < 16 && (!endOfFrame.empty() || !endOfFrameComponents.empty()); ++round) {
        // The lists are moved out so that requests made by the hooks gather for the next round.
        // After 16 rounds what is left waits for the next call.
        auto comps = std::move(endOfFrameComponents);
        endOfFrameComponents.clear();
        for (auto& r : comps)
            if (Component* c = r.get()) killComponent(*c);
        auto objs = std::move(endOfFrame);
        endOfFrame.clear();
        std::vector<GameObject*> tops;
        for (auto& r : objs)
            if (GameObject* o = r.get()) tops.push_back(o);
        kill(tops);
    }
}

void Scene::Impl::freeDead() {
    if (!anyDead) return;
    anyDead = false;
    // Forget dead components everywhere before any memory goes.
    auto purge = [](auto& v) { v.erase(std::remove_if(v.begin(), v.end(), [](auto* c) { return !c->alive(); }), v.end()); };
    purge(behaviours);
    purge(sprites);
    {
        // Closes the gaps and tells each surviving sprite its new place: of A, dead B and C, A
        // keeps 0, C moves to 1 and the list shrinks to 2. The dead sprites must still be in
        // memory, since they lead to the object whose count is lowered.
        size_t kept = 0;
        for (SetAside& a : setAside)
            if (a.sprite->alive()) {
                a.sprite->setAsideAt_ = int(kept);
                setAside[kept++] = a;
            } else {
                --a.sprite->gameObject().spritesAside_;
            }
        setAside.resize(kept);
    }
    purge(lines);
    purge(cameras);
    purge(canvases);
    purge(scrollViews);
    // A routine's frame may hold things that point at its behaviour: end it while that is
    // still in memory.
    routines.erase(std::remove_if(routines.begin(), routines.end(), [](const RoutineEntry& e) { return !e.owner.get(); }),
                   routines.end());

    for (auto& r : deadComponentOwners)
        if (GameObject* o = r.get()) {
            auto& comps = o->components_;
            std::vector<std::unique_ptr<Component>> gone;
            for (auto& c : comps)
                if (!c->alive()) gone.push_back(std::move(c));
            comps.erase(std::remove(comps.begin(), comps.end(), nullptr), comps.end());
            while (!gone.empty()) gone.pop_back();
        }
    deadComponentOwners.clear();

    // Stable, so the dead keep their order of creation, on which freeing from the back relies.
    auto it = std::stable_partition(store.begin(), store.end(), [](auto& p) { return p->alive(); });
    std::vector<std::unique_ptr<GameObject>> gone;
    gone.reserve(size_t(store.end() - it));
    for (auto i = it; i != store.end(); ++i) gone.push_back(std::move(*i));
    store.erase(it, store.end());
    // Children were made after their parents: free them first.
    while (!gone.empty()) gone.pop_back();
}

// The size is read afresh each turn: behaviours brought live by a start() are started in the same
// call. Entries that are not live are dropped, and goLive() queues them again later.
void Scene::Impl::runStarts() {
    for (size_t i = 0; i < startQueue.size(); ++i) {
        Behaviour* b = startQueue[i].get();
        if (!b || b->started_ || !b->live_) continue;
        b->started_ = true;
        b->start();
    }
    startQueue.clear();
}

void Scene::Impl::fixedUpdates() {
    // Fixed before the loop, so a behaviour added by one of these calls waits for the next round.
    size_t n = behaviours.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours[i];
        if (b->live_ && b->started_ && b->alive()) b->fixedUpdate();
    }
}

void Scene::unload() {
    if (unloaded_) return;
    unloaded_ = true;
    auto& all = impl_->behaviours;
    size_t n = all.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = all[i];
        // started_ is not asked here, so a behaviour that is live but still waiting for start()
        // hears it too.
        if (b->live_ && b->alive()) b->onSceneUnload();
    }
}

void Scene::Impl::updates() {
    size_t n = behaviours.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours[i];
        if (b->live_ && b->started_ && b->alive()) b->update();
    }
}

// At time 3.0 a wait of 0.5 is due at 3.5. The frame number stops runRoutines() from resuming the
// routine twice in one frame.
void Scene::Impl::noteWait(RoutineEntry& e) {
    auto& p = e.routine.handle.promise();
    e.due = scene.clock_.time() + double(p.waitLeft);
    e.frame = scene.clock_.frameCount();
}

void Scene::Impl::runRoutines() {
    double now = scene.clock_.time();
    long frame = scene.clock_.frameCount();
    size_t n = routines.size();
    for (size_t i = 0; i < n; ++i) {
        if (!routines[i].owner.get()) {
            routines[i].routine = Routine();  // ends without being resumed
            continue;
        }
        auto h = routines[i].routine.handle;
        if (!h || h.done() || routines[i].frame >= frame) continue;
        auto& p = h.promise();
        // A condition, when there is one, decides alone. Otherwise a frame wait is over at once,
        // as the frame test above has passed, and a timed wait goes by the clock.
        bool due = p.waitFor ? p.waitFor() : (p.waitFrame || now + kTimeSlack >= routines[i].due);
        if (!due) continue;
        // Cleared before resuming, so a routine that sets no new wait is due again in the next
        // frame.
        p.waitFor = nullptr;
        p.waitFrame = false;
        p.waitLeft = 0;
        h.resume();
        if (!h.done()) noteWait(routines[i]);  // index, not a reference: the list may have grown
    }
    routines.erase(std::remove_if(routines.begin(), routines.end(),
                                  [](const RoutineEntry& e) { return !e.routine.handle || e.routine.handle.done() || !e.owner.get(); }),
                   routines.end());
}

}  // namespace eng

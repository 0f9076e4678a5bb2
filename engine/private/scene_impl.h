// Engine-private state of a Scene: object storage, the lists the frame loops walk, pending
// starts, destruction queues, routines and the pointer state. Only engine/*.cpp include this.
#pragma once
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/render.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "engine/ui.h"

namespace eng {

struct Scene::Impl {
    explicit Impl(Scene& s) : scene(s) {}
    Scene& scene;

    // Every object not yet freed, alive or dead. Dead ones are freed at the safe point at the
    // end of a frame, never while a loop or a dispatch may still hold them.
    std::vector<std::unique_ptr<GameObject>> store;
    bool anyDead = false;  // something is waiting to be freed
    std::vector<Ref<GameObject>> deadComponentOwners;  // objects with dead components to drop

    // Registries by kind, in the order the components were attached; dead entries are purged
    // at the safe point, and every reader checks isLive().
    std::vector<Behaviour*> behaviours;
    std::vector<SpriteRenderer*> sprites;
    std::vector<LineRenderer*> lines;
    std::vector<Camera*> cameras;
    std::vector<Canvas*> canvases;
    std::vector<ScrollView*> scrollViews;

    std::vector<Ref<Behaviour>> startQueue;

    struct Delayed {
        Ref<GameObject> obj;
        double due;  // scene time (scaled seconds)
    };
    std::vector<Delayed> delayed;
    std::vector<Ref<GameObject>> endOfFrame;
    std::vector<Ref<Component>> endOfFrameComponents;
    // Objects and components being taken out right now: they cannot go live again.
    std::unordered_set<const Object*> dying;

    struct RoutineEntry {
        Ref<Object> owner;
        Routine routine;
        double due = 0;  // scene time at which a WaitSeconds is over
        long frame = 0;  // frame it last suspended in: never resumed twice in one frame
    };
    void noteWait(RoutineEntry& e);
    std::vector<RoutineEntry> routines;

    // Pointer state: the object under the world's finger, and what each finger that went down
    // on the UI may still press or scroll.
    std::vector<Ref<GameObject>> pointerTargets;  // first is the picked object
    Ref<GameObject> pointerTarget;
    struct UiFinger {
        int finger = -1;
        Ref<Button> button;      // the button it went down on, pressed if it lifts there
        Ref<ScrollView> scroll;  // the scroll view it went down in
        Vec2 start;
        float startOffset = 0;
        bool scrolling = false;
        // Where the view stood at the last few frames (wall-clock time, offset): how fast the
        // finger was going when it let go.
        struct Sample {
            double time = 0;
            float offset = 0;
        };
        Sample samples[6];
        int sampleCount = 0;
        void sample(double time, float offset);
        float speed(double now) const;  // canvas units per second over the last moments
    };
    std::vector<UiFinger> uiFingers;

    // Scratch for the draw list, reused so an idle frame allocates little.
    mutable std::vector<SpriteDraw> spriteScratch;
    mutable std::vector<const SpriteRenderer*> spriteOwners;
    mutable std::vector<uint32_t> sortScratch;
    mutable size_t lastDrawn = 0;  // sprites in the last draw list

    // Drawers out of the camera's view whose pose has not changed are set aside (`sprites`
    // holds the rest), so a frame does not look at them: each with the box its sprite can reach.
    // One comes back when anything up its chain changes pose (`posedSince`, the objects that
    // did since the last draw list) or when the view moves over its box.
    struct SetAside {
        SpriteRenderer* sprite;
        Rect box;
    };
    std::vector<SetAside> setAside;
    std::vector<ObjectId> posedSince;
    bool posedTooMany = false;  // more than were set aside: all come back
    Rect setAsideView{};
    void posed(const GameObject& o) {
        if (setAside.empty() || posedTooMany) return;
        if (posedSince.size() >= setAside.size()) posedTooMany = true;
        else posedSince.push_back(o.id());
    }
    void bringBack(size_t i);
    void bringBackBelow(const GameObject& o);
    void bringBackAll();
    void bringBackForFrame(const Rect* view);  // before the drawers are gathered

    // Object creation and set-up.
    GameObject& createObject(std::string name, GameObject* parent, bool setUpNow);
    void setUp(const std::vector<GameObject*>& roots);
    void onAttach(Component& c);

    // Live state: brings every component in the subtree to what it should be, going
    // not-live in reverse hierarchy order, awake, then going live in hierarchy order.
    void refresh(GameObject& top);
    bool shouldLive(const Component& c) const;
    void goLive(Component& c);
    void goNotLive(Component& c);

    // Destruction.
    void kill(const std::vector<GameObject*>& tops);
    void killComponent(Component& c);
    void processDestruction();
    void markScheduled(GameObject& top);
    void freeDead();

    // Frame parts.
    void runStarts();
    void fixedUpdates();
    void updates();
    void runRoutines();
    void pointer();
    GameObject* worldPick(Vec2 screenPos, GameObject*& body);

    static void preorder(GameObject& top, std::vector<GameObject*>& out);
};

}  // namespace eng

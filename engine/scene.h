// The scene owns every GameObject, the physics world, the clock, the routines, the camera, the
// UI canvas and the template store. Scene::frame runs one frame in a fixed order:
//
//   0. input.newFrame() has been called by the owner (Game) before the frame
//   1. `start` of behaviours not yet started; then each due physics step: fixedUpdate of all
//      behaviours, one Box2D step, the queued contact and trigger events
//   2. UI button presses and scroll views for every finger; pointer events from the world's
//      finger (UI first, then the world collider under it or nearest to it)
//   3. `start` of behaviours created since, then `update` of all
//   4. timed routines
//   5. delayed and end-of-frame destruction
//   6. tasks asked for with afterFrame (loading a saved scene, an undo)
//   (7. drawing: buildDrawList, called by the owner)
//
// Objects made during a frame (spawned, created) are set up at once: awake and onEnable run
// when they are made (for a spawned template, after the whole hierarchy is built).
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/keys.h"
#include "engine/random.h"
#include "engine/render.h"
#include "engine/routine.h"
#include "engine/services.h"
#include "engine/template.h"

namespace eng {

class Physics;
class Camera;
class Canvas;
class UIRect;
class Behaviour;
class Button;
class TextField;

// Where a frame's time went, summed over the frames since the last reset (milliseconds of
// wall-clock time). For the benchmarks; the game never reads it.
struct FrameTimes {
    double physics = 0;     // Box2D steps, pose write-back
    double box2d = 0;       // of which inside Box2D's step
    double sweep = 0;       // of which Box2D's continuous pass
    double events = 0;      // contact and trigger dispatch
    double behaviours = 0;  // start, fixedUpdate, update, routines
    double pointer = 0;     // pointer events and button presses
    double cleanup = 0;     // destruction
    long frames = 0, steps = 0, sweptSteps = 0;
    long fastBodies = 0;       // bodies swept, summed over steps
    long restingSkipped = 0;   // touching contacts kept out of the sweep, summed over steps
    long froze = 0, woke = 0;  // bodies that came to rest and woke, summed over steps
    int resting = 0;           // bodies at rest after the last step
};

class Scene {
public:
    Scene(Services& services, Input& input, Random& random);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Creates an empty object (a root when parent is null). Objects created while the scene is
    // being built are set up by finishLoad(); later ones at once.
    GameObject& create(std::string name, GameObject* parent = nullptr);
    // Builds a copy of the template at a world position and rotation, names its root
    // name + "(Clone)", sets it up (awake, onEnable) and schedules start.
    GameObject& spawn(const Template& t, Vec3 position, float rotation = 0);
    // By template name from the store; null when unknown.
    GameObject* spawn(const std::string& templateName, Vec3 position, float rotation = 0);
    TemplateStore& templates() { return templates_; }

    // Removes the object and its children at the end of this frame (still usable until then),
    // or after `delay` seconds of scaled time. Destroying twice does nothing.
    void destroy(GameObject* obj, float delay = 0);
    void destroy(Component* c);
    // Removes at once: the object (or component) is unreachable from here on.
    void destroyImmediate(GameObject* obj);
    void destroyImmediate(Component* c);
    // Seconds of scaled time left before a delayed destroy of the object itself takes it;
    // negative when none is pending.
    float destroyDueIn(const GameObject& obj) const;

    // Live objects in creation order.
    const std::vector<GameObject*>& objects() const { return objects_; }
    GameObject* find(std::string_view name) const;  // first active object with this name
    // Active objects with the tag, in creation order.
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;

    // Called once by the scene builder after creating the scene's own objects.
    void finishLoad();
    // Another scene is about to replace this one: onSceneUnload of every live behaviour, once.
    void unload();
    bool loaded() const { return loaded_; }
    // What the scene was opened for, as the loader was told (empty for a plain load).
    const std::string& loadNote() const { return loadNote_; }
    void setLoadNote(std::string note) { loadNote_ = std::move(note); }

    void frame(float unscaledDt);
    // Runs the task once this frame's destruction is done, when nothing of the frame runs any
    // more (at once outside a frame): for replacing many things in one go.
    void afterFrame(std::function<void()> task);
    void buildDrawList(DrawList& out) const;

    FrameTimes& frameTimes() { return times_; }

    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    Input& input() { return input_; }
    const Input& input() const { return input_; }
    Random& random() { return random_; }
    Physics& physics() { return *physics_; }
    Services& services() { return services_; }
    Vec2 screenSize() const { return input_.screenSize(); }
    const Screen& screen() const { return input_.screen(); }

    // The main camera: the first live Camera.
    Camera* mainCamera() const;
    // The canvas object under which UI elements live (made on first use).
    GameObject& canvasObject();
    Canvas& canvas();

    void startRoutine(Object& owner, Routine routine);

    // The finger's touch presses nothing when it lifts (a long press that did something else).
    void cancelPress(int fingerId);

    // The object under the world's finger this frame (UI element or world collider's object),
    // if any; with no finger on the world, under the first finger.
    GameObject* pointerTarget() const;

    // The keyboard (engine/keyboard.cpp). One text field at a time has it; typed text goes
    // there. Keys go to that field, else, where the canvas asks for it, move the focus between
    // buttons (Tab, the arrows) and press the focused one (Enter). A finger that goes down
    // takes the focus from the buttons: the ring is for those who play by keyboard.
    void focusField(TextField* field);  // null: no field has it
    TextField* focusedField() const;    // null when none, or it has gone or is hidden
    // False (nothing typed) when no field has the keyboard.
    bool type(std::string_view utf8);
    // True when the key did something here.
    bool key(Key k);
    Button* focusedButton() const;

private:
    friend class GameObject;
    friend class Component;
    friend class Behaviour;
    // The steps of buildDrawList, in its order (engine/scene_draw.cpp).
    void drawView(DrawList& out) const;
    void gatherSprites() const;
    void sortSprites(DrawList& out) const;
    void drawLines(DrawList& out) const;
    void drawCanvases(DrawList& out) const;
    struct Impl;
    std::unique_ptr<Impl> impl_;
    Services& services_;
    Input& input_;
    Random& random_;
    Clock clock_;
    TemplateStore templates_;
    std::unique_ptr<Physics> physics_;
    std::vector<GameObject*> objects_;
    bool loaded_ = false;
    bool unloaded_ = false;
    bool inFrame_ = false;
    std::string loadNote_;
    std::vector<std::function<void()>> afterFrame_;
    FrameTimes times_;
    Ref<TextField> field_;
    Ref<Button> focused_;
};

}  // namespace eng

// Undo and redo of the player's acts: a spawn, the bin, the broom, a tie, a cut, a gun put in
// a hand, a hat or food given, a scene loaded. Every act is recorded the same way: the things
// it concerns and the ropes at them, as saved-scene records (engine/thing_record.h), before the
// act and after it. Undo makes the world match "before" for those things and no others, redo
// "after": a thing the act made goes, a thing it took comes back where it was, a thing it
// changed takes its old state where it is now, and the ropes at them are made as they were.
//
// An act site wraps its change:
//
//     UndoAct act(scene, "hat");
//     act.before(ragdoll);      // taken as it is now
//     act.before(hat);
//     ...put the hat on, consume the loose one...
//     act.commit();             // taken again; recorded if anything changed
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/object.h"
#include "engine/thing_record.h"
#include "world/scene_file.h"

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace game {

class sceneKeeper;

// One side of an act: the things by their id in the history (0: none), and the ropes at them,
// whose ends name things by that id.
struct ActSide {
    std::vector<std::pair<int, eng::ThingRecord>> things;
    std::vector<LinkRecord> links;
    std::optional<float> speed;  // the picked speed, for an act that picks one (world/speed.h)
};

struct Act {
    std::string kind;
    ActSide before, after;
};

class UndoAct {
public:
    UndoAct(eng::Scene& scene, std::string_view kind);
    ~UndoAct();
    UndoAct(const UndoAct&) = delete;
    UndoAct& operator=(const UndoAct&) = delete;

    // A thing the act concerns, taken now: as it is before the act changes or removes it.
    void before(eng::GameObject* thing);
    // The speed before the act picks another; the one picked then is taken at the end.
    void speedBefore(float s) { before_.speed = s; }
    // A thing the act made (or changed without taking it first).
    void made(eng::GameObject* thing);
    // Ends the act: every thing it concerns is taken as it is now (gone, or on its way out this
    // frame, counts as gone) and the act goes on the history if anything changed. Also run by
    // the destructor; a second call does nothing.
    void commit();
    // Forget the act: nothing is recorded.
    void drop() { keeper_ = nullptr; }
    // Whether any thing was taken with before().
    bool tookAny() const { return !before_.things.empty(); }

private:
    sceneKeeper* keeper_;
    std::string kind_;
    std::vector<int> ids_;
    ActSide before_;
};

// The history of acts, kept by the sandbox's sceneKeeper.
class UndoHistory {
public:
    // At least this many acts can be undone.
    static constexpr size_t kMostActs = 50;

    bool canUndo() const { return done_ > 0; }
    bool canRedo() const { return done_ < acts_.size(); }
    size_t size() const { return acts_.size(); }
    const Act* lastDone() const { return done_ > 0 ? &acts_[done_ - 1] : nullptr; }
    // The act to undo or redo, moving the history's place; null when there is none.
    const Act* undo();
    const Act* redo();
    // A new act: whatever was undone is dropped (it cannot be redone any more).
    void push(Act act);
    void clear();

    // Ids of things across acts: a thing undone and made again keeps its id.
    int idOf(eng::GameObject& thing);
    int idIfAny(const eng::GameObject& thing) const;  // 0 when it has none
    eng::GameObject* thingOf(int id) const;
    void rename(int id, eng::GameObject& thing);

private:
    std::vector<Act> acts_;
    size_t done_ = 0;
    std::vector<std::pair<int, eng::Ref<eng::GameObject>>> ids_;
    int nextId_ = 1;
};

// Makes the world match `to` for the things of `from` and `to` (see above). Runs at once:
// call it where nothing of the frame runs (Scene::afterFrame). False, and nothing changed,
// when the things it would bring back do not fit under the world's body ceiling.
bool applyActSide(eng::Scene& scene, UndoHistory& history, const ActSide& from, const ActSide& to);

}  // namespace game

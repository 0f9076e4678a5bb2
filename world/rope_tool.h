// The rope tool, all in tools/: the grab runs the tie step (tying mode) or the cut step
// (cutting mode) on the object the finger takes hold of, a touch on the floor, a wall or the
// ceiling runs them on the world, and display runs the upkeep last in its frame (lines follow
// their ends; links whose end is gone drop).
//
// The tool ties links of four kinds, with the same two touches: a rope (the anchors come no
// further apart than they were), a weld (the two hold together as one piece), a hinge (a pin
// the first turns about, with a motor the player switches) and a spring. The second end may be
// another thing or the world. Every link lives in display's rope registry: link i joins
// ropeList[i] (its first end, which carries its joint and its line) to ropeList2[i] (the
// second end: a thing's object, or the wall, floor or ceiling object it is tied to), with the
// joint ropeJoints[i], the line ropeLines[i] and the kind ropeKinds[i].
#pragma once
#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/math.h"

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace game {

class display;

enum class LinkKind { Rope = 0, Weld = 1, Hinge = 2, Spring = 3 };
inline constexpr int kLinkKinds = 4;
// "rope", "weld", "hinge", "spring": the names scene files use.
std::string_view linkKindName(LinkKind kind);
std::optional<LinkKind> linkKindNamed(std::string_view name);

// A link, to make or as it is: from an object with a body to another thing's object with a
// body, or to the world (`to` is then the wall, floor or ceiling object).
struct LinkSpec {
    LinkKind kind = LinkKind::Rope;
    eng::GameObject* from = nullptr;
    eng::GameObject* to = nullptr;
    bool toWorld = false;
    // The point in the world the link holds at: a hinge's pin, a weld's bolt, the place on the
    // world a rope or a spring is tied to. A rope or a spring between two things holds their
    // origins, as the rope always has.
    eng::Vec2 at;
    // A rope's longest, a spring's rest length; 0 or less: the distance between its ends now.
    float length = 0;
    bool motor = false;  // a hinge's motor is running
};

// How a hinge's motor turns its first end against the second: degrees a second, and a torque
// that lifts a figure on a plank.
inline constexpr float kMotorSpeed = 120;
inline constexpr float kMotorTorque = 20000;

// The rope button's modes (off, tying, cutting) in turn; while tying, the picker beside it
// chooses the kind of link (world/choices.h).
void nextRopeMode(display& d);
void chooseLinkKind(display& d, int kind);

void ropeTieStep(display& d, eng::GameObject& touched);
void ropeCutStep(display& d, eng::GameObject& touched);
// The world's finger went down on no thing while the tool is out: on the floor, a wall or the
// ceiling it ties there or cuts what is tied there. display runs it each frame.
void ropeWorldTouchStep(display& d);
void ropeUpkeep(display& d);

// Makes the link and puts it in the registry (a loaded scene or an undo makes links this way
// too). False, and nothing made, when its ends cannot carry it.
bool makeLink(display& d, const LinkSpec& spec);
// A rope from a to b, each with a body of its own, that lets their origins come no further
// apart than `length`: what the tie step makes between two things.
bool tieRope(display& d, eng::GameObject& a, eng::GameObject& b, float length);
// Puts link i's line where its ends are now, in its kind's look.
void drawLink(display& d, size_t i);
// Link i of the registry as it is now; none when an end is gone.
std::optional<LinkSpec> linkAt(display& d, size_t i);
// Link i (its joint and line) taken out at once.
void removeRope(display& d, size_t i);
// Switches the motor of hinge i on or off (an act the player can undo).
void toggleMotor(display& d, size_t i);

// The world's ends: the floor, the two walls and the ceiling. wallNear is the one whose face is
// nearest the point, within `reach`; pointOnWall the point of its face nearest to p.
bool isWall(const eng::GameObject* obj);
eng::GameObject* wallNear(eng::Scene& scene, eng::Vec2 p, float reach);
eng::Vec2 pointOnWall(const eng::GameObject& wall, eng::Vec2 p);

}  // namespace game

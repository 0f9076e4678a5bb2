// A saved scene against the running sandbox: taken from it, checked against it (the templates
// it has, the room, the body ceiling) and built into it in place of what is there.
#pragma once
#include <string>
#include <vector>

#include "engine/thing_record.h"
#include "world/rope_tool.h"
#include "world/scene_file.h"

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace game {

class display;

// The things a scene file keeps: every live thing of the spawn registry (what the broom takes)
// that has not gone off, each once, in the registry's order.
std::vector<eng::GameObject*> savedThings(display& d);

// A thing's record (engine/thing_record.h). A thing in the finger is taken at rest: the
// finger's speed is not its own, and nothing holds it once it is built again.
eng::ThingRecord recordOf(eng::GameObject& thing);

// The index of `obj` in its thing's depth-first order, or -1 when it is not part of `root`.
int objectIndexIn(eng::GameObject& root, const eng::GameObject& obj);

// A link as a record, its ends already named (`to` none: the world), and the link a record
// makes between built objects (`b` null: the world, at the wall nearest its point).
LinkRecord linkRecordOf(const LinkSpec& link, LinkEnd from, std::optional<LinkEnd> to);
LinkSpec linkSpecOf(eng::Scene& scene, const LinkRecord& l, eng::GameObject& a, eng::GameObject* b);

// The sandbox as a document. Needs the scene's display.
SceneDoc captureScene(eng::Scene& scene);

// Whether the document can be built here: every thing's template is one the sandbox offers
// and fits its record (engine/thing_record.h), every body lies in the room and no crowd of
// them is packed into one place, the bodies stay under the world's ceiling, and every link
// and armed button names objects that can carry it. Nothing on screen changes. `why` says
// what is wrong, with its place in the file.
bool checkScene(eng::Scene& scene, const SceneDoc& doc, std::string* why);

// Replaces everything spawned (things, bullets, blood, effects) with the document's things,
// links and buttons, and takes its background, camera and time. checkScene first. Returns the
// new things in the document's order.
std::vector<eng::GameObject*> applyScene(eng::Scene& scene, const SceneDoc& doc);

}  // namespace game

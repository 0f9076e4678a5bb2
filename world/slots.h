// The player's saved scenes: six slots, each a scene file (docs/scene-format.md) with a small
// picture of the view at saving, and the automatic slot that leaving the sandbox fills and the
// main menu offers to resume. They live in the data folder through the scene's storage
// (eng::Storage: files on the desktop, IndexedDB on the page), every write whole or nothing.
#pragma once
#include <string>
#include <string_view>

namespace eng {
class Scene;
struct Services;
}  // namespace eng

namespace game {

inline constexpr int kSlotCount = 6;
// The automatic slot: leaving the sandbox saves it, the menu's resume loads it.
inline constexpr int kAutoSlot = 0;

// The files of slot 1 to 6, or of the automatic slot: "slot3.json" and "slot3.png".
std::string slotFile(int slot);
std::string slotPicture(int slot);

// Whether the slot holds a scene.
bool slotUsed(eng::Services& services, int slot);
// Writes the sandbox into the slot, then its picture (none where the run cannot draw). False
// with the reason, the slot as it was, when the scene cannot be written.
bool saveSlot(eng::Scene& scene, int slot, std::string* why);
// Reads and checks the slot's scene, and puts it in place at the end of this frame. False with
// the reason when the slot is empty or its file is refused; nothing changes then.
bool loadSlot(eng::Scene& scene, int slot, std::string* why);
bool deleteSlot(eng::Services& services, int slot, std::string* why);
// The slot's scene file as it is stored (for sharing), and its picture's bytes; false when there
// is none.
bool slotText(eng::Services& services, int slot, std::string& text);
bool slotPictureBytes(eng::Services& services, int slot, std::string& png);
// A scene file from outside put into the slot, once it has been read and checked whole
// against this sandbox (it has no picture). False with the reason, the slot as it was.
bool importSlot(eng::Scene& scene, int slot, std::string_view text, std::string* why);

// The automatic save, the one call the app makes where the sandbox may end without being left
// (the window closing, the page hidden on a phone); leaving the sandbox for the menu makes it
// too. An empty sandbox leaves the slot as it was (nothing new to keep). Does nothing outside
// the sandbox or without storage; false when a write failed.
bool saveAutomaticSlot(eng::Scene& scene);

}  // namespace game

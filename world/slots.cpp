/*
 * Keeps each slot as two files in the scene's storage, a scene text and a PNG, both named from the
 * slot number. The scene text alone decides whether a slot is used and whether a call succeeds;
 * writing or removing the picture never changes a result. Saving and loading pass the text through
 * the sceneKeeper, while importing stores outside text once it has passed its checks. Failure is
 * reported as false, with the reason wherever the caller gave a string for it.
 */
#include "world/slots.h"

#include "engine/scene.h"
#include "engine/services.h"
#include "engine/storage.h"
#include "world/display.h"
#include "world/sceneKeeper.h"
#include "world/scene_file.h"
#include "world/scene_state.h"

namespace game {

namespace {

// A slot's picture: a thumbnail, well under what a picture download may be.
constexpr int kPictureWidth = 320;
constexpr size_t kMostPictureBytes = size_t(1) << 20;

// Returns false so that a caller can give the reason and leave in one statement; a null why drops
// the reason.
bool fail(std::string* why, const std::string& what) {
    if (why) *why = what;
    return false;
}

std::string slotName(int slot) { return slot == kAutoSlot ? "auto" : "slot" + std::to_string(slot); }

// The automatic slot 0 passes here too, so importSlot has to turn it away itself.
bool validSlot(int slot) { return slot >= 0 && slot <= kSlotCount; }

}  // namespace

std::string slotFile(int slot) { return slotName(slot) + ".json"; }
std::string slotPicture(int slot) { return slotName(slot) + ".png"; }

bool slotUsed(eng::Services& services, int slot) {
    return validSlot(slot) && services.storage && services.storage->has(slotFile(slot));
}

bool saveSlot(eng::Scene& scene, int slot, std::string* why) {
    eng::Storage* storage = scene.services().storage;
    sceneKeeper* keeper = sceneKeeper::of(scene);
    if (!validSlot(slot)) return fail(why, "no slot " + std::to_string(slot));
    if (!storage) return fail(why, "this run keeps no files");
    if (!keeper) return fail(why, "only the sandbox is saved");
    std::string reason;
    // The scene is written before the picture is touched, so a failed write leaves the old scene
    // with its own picture.
    if (!storage->write(slotFile(slot), keeper->saveText(), &reason)) return fail(why, "not saved: " + reason);
    // The picture is the slot's face, not its content: without one the slot still loads.
    std::string png;
    // When no picture can be taken the stored one is removed, as it would show the scene just
    // written over.
    eng::ViewPicture* pictures = scene.services().pictures;
    if (pictures && pictures->take(kPictureWidth, png, nullptr) && !png.empty())
        storage->write(slotPicture(slot), png, nullptr);
    else
        storage->remove(slotPicture(slot), nullptr);
    return true;
}

bool loadSlot(eng::Scene& scene, int slot, std::string* why) {
    eng::Storage* storage = scene.services().storage;
    sceneKeeper* keeper = sceneKeeper::of(scene);
    if (!validSlot(slot) || !storage || !keeper) return fail(why, "nothing to load here");
    std::string text, reason;
    eng::ReadStatus status = storage->read(slotFile(slot), SceneLimits{}.maxBytes, text, &reason);
    if (status == eng::ReadStatus::Missing) return fail(why, "the slot is empty");
    if (status != eng::ReadStatus::Ok) return fail(why, "cannot be read: " + reason);
    return keeper->loadText(text, why);
}

bool deleteSlot(eng::Services& services, int slot, std::string* why) {
    if (!validSlot(slot) || !services.storage) return fail(why, "nothing to delete");
    std::string reason;
    // The picture goes whatever happens to the scene file, but only the scene's result is
    // returned.
    bool ok = services.storage->remove(slotFile(slot), &reason);
    services.storage->remove(slotPicture(slot), nullptr);
    return ok || fail(why, reason);
}

bool slotText(eng::Services& services, int slot, std::string& text) {
    return validSlot(slot) && services.storage &&
           services.storage->read(slotFile(slot), SceneLimits{}.maxBytes, text, nullptr) == eng::ReadStatus::Ok;
}

bool slotPictureBytes(eng::Services& services, int slot, std::string& png) {
    return validSlot(slot) && services.storage &&
           services.storage->read(slotPicture(slot), kMostPictureBytes, png, nullptr) == eng::ReadStatus::Ok;
}

bool importSlot(eng::Scene& scene, int slot, std::string_view text, std::string* why) {
    eng::Storage* storage = scene.services().storage;
    if (!validSlot(slot) || slot == kAutoSlot || !storage) return fail(why, "nowhere to put it");
    // Both checks come before the write, so refused text never replaces the scene in the slot.
    std::optional<SceneDoc> doc = readSceneFile(text, SceneLimits{}, why);
    if (!doc || !checkScene(scene, *doc, why)) return false;
    std::string reason;
    if (!storage->write(slotFile(slot), text, &reason)) return fail(why, "not saved: " + reason);
    // A picture left here would belong to the scene that the import replaced.
    storage->remove(slotPicture(slot), nullptr);
    return true;
}

bool saveAutomaticSlot(eng::Scene& scene) {
    display* d = display::of(scene);
    // True also stands for having nothing to save; false can only come from saveSlot below.
    if (!d || !scene.services().storage || !sceneKeeper::of(scene)) return true;
    // An empty sandbox has nothing new to keep: a scene saved before (a resume the player
    // passed over for PLAY) stays to be resumed.
    if (savedThings(*d).empty()) return true;
    return saveSlot(scene, kAutoSlot, nullptr);
}

}  // namespace game

// The sandbox's scene controller. One instance sits on the main camera's object (beside
// admob) and holds the world state that more than one behaviour needs: what the finger holds,
// the registry of spawned things, the rope registries, zoom and pan, slow motion, the
// advertising timer, the inventory panel state, and the templates, sounds and buttons that the
// scene provides. Every other behaviour reaches it through display::of(scene).
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/render.h"
#include "engine/template.h"

namespace eng {
class Camera;
class GameObject;
class Scene;
}  // namespace eng

namespace game {

using eng::Ref;
using eng::GameObject;

class display : public eng::Behaviour {
public:
    // Zoom and pan.
    bool zoomIn = false;
    bool zoomOut = false;
    bool move = false;
    bool pressedMove = false;
    eng::Vec2 pressedPos;
    eng::Vec2 cameraPos;
    // This game's own store-page link for the running platform.
    std::string globalGame;
    // What the finger holds, and everything spawned (emptied only by delete-all). Entries may
    // name objects that are gone; readers treat those as absent.
    Ref<GameObject> pressedInst;
    std::vector<Ref<GameObject>> globalList;
    // Inventory panel.
    int invPage = 1;
    bool inventoryIsEnabled = true;
    // Rope tool: 0 off, 1 tying, 2 cutting; rope i joins ropeList[i] to ropeList2[i].
    int ropeMode = 0;
    Ref<GameObject> preesedInstRope1, preesedInstRope2;
    std::vector<Ref<GameObject>> ropeList, ropeList2;
    std::shared_ptr<const eng::Material> lineMaterial;
    // Backgrounds and their button.
    std::array<Ref<GameObject>, 3> bgs;
    Ref<GameObject> bgButton;
    // Zoom target (camera half-height).
    float orthSize = 0;
    Ref<eng::AudioSource> audioSource;  // the spawn swish
    // Interstitial pacing.
    float adTimer = 0;
    bool adReady = false;
    // Action object slots and the action buttons (declaration order matters to
    // otherButtonsOff).
    Ref<GameObject> globalDetonate, globalDetonate2, globalPetarda, globalPetarda2, globalGunGo, globalBook;
    Ref<GameObject> detonateButton, detonate2Button, petardaButton, petarda2Button, raketniSistemButton,
        busButton, sankeButton, magnetButton, ventilatorButton, tenkButton, tenkMitraljezacButton,
        minobacacButton, lampaButton, zvucnikButton, phoneButton, vatrometButton, gunButton, bookButton;
    std::array<eng::SpritePtr, 2> magnetOn;
    std::vector<eng::ClipPtr> stickDead;  // ragdoll cries: index 0 or 1
    eng::TemplatePtr zombie1Real, zombie2Real, zombie3Real, zombie4Real;
    // Slow motion.
    bool slowMotionGo = false;
    float slowMotionTimer = 0;
    eng::TemplatePtr krvObject;  // blood splash
    eng::TemplatePtr explosion;  // explosion effect
    std::vector<eng::ClipPtr> sounds;  // index 2: eating
    bool snowOn = false;
    Ref<GameObject> zoomI, zoomO;  // zoom buttons (their cameraButton's `over` is read)
    eng::TemplatePtr ballon;
    // Camera.
    float camHeight = 0;
    bool bannerHiden = false;
    // Things list overlay.
    Ref<GameObject> invList;
    std::array<Ref<GameObject>, 2> invLines;
    Ref<GameObject> invBG, xButton;

    // The scene's controller: on the main camera's object; null when the scene has none.
    static display* of(eng::Scene& scene);

    void awake() override;   // the creation steps
    void update() override;  // the frame step, in its fixed order

    // Torso (tag "telo1") nearest to the point in the plane; the first met wins a tie.
    GameObject* getNearestStick(eng::Vec2 currentPos);
    // Hides the action buttons other than the two firecracker buttons.
    void otherButtonsOff();
    // Shows an interstitial through admob and asks for the next one.
    void showAd();
    // Shows background `bg` (1 to 3): the one active background and its colour on `button`'s
    // image. Any other value changes nothing and gives false.
    bool setBackground(int bg, GameObject* button);

    void inspect(eng::Inspector& out) const override;
    std::string_view typeName() const override { return "display"; }

private:
    eng::Camera* camera() const;
};

}  // namespace game

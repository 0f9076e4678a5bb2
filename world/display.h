// display: the sandbox's scene controller. One instance sits on the main camera's object (beside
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
#include "engine/gesture.h"
#include "engine/inspect.h"
#include "engine/object.h"
#include "engine/render.h"
#include "engine/template.h"
#include "world/choices.h"

namespace eng {
class Camera;
class Joint;
class GameObject;
class Scene;
}  // namespace eng

namespace game {

using eng::Ref;
using eng::GameObject;

// What a bullet does to a standing ragdoll, by the weapon that fired it: the damage of each
// firer's catalogue row, by the firer's template name (a bullet from a copy of `firer`, or from
// the hand's gun of that name, does `damage`). A firer with no row does none.
struct BulletDamage {
    std::string firer;
    int damage;
};
using BulletDamages = std::vector<BulletDamage>;

// The fields, in their declared order:
// zoom and pan (zoomIn ... cameraPos); this game's own store-page link; what the finger holds
// and everything spawned (emptied only by delete-all; entries may name objects that are gone,
// and readers treat those as absent); the inventory panel; the rope tool (ropeMode 0 off,
// 1 tying, 2 cutting; ropeKind the kind of link tying makes; the first pick and where it was
// touched; link i, whatever its kind, joins ropeList[i] to ropeList2[i] through its own joint
// ropeJoints[i] and is drawn by its own line ropeLines[i], so cutting one link never touches
// another of the same object; the link picker's buttons; world/rope_tool.h); the marks over
// frozen things, beside the things they mark, and their picture (world/freeze.h); the thing the
// camera follows until the player pans or zooms; the speed picked and the speeds' row
// (world/speed.h); the backgrounds and their
// button; the zoom target (a camera half-height); the spawn swish's source; interstitial
// pacing; the action object slots and the action buttons (world/action_buttons.h lists them);
// the phone button's looks; the ragdoll cries (index 0 or 1); the zombie looks; slow motion
// (world/slow_motion.h starts, counts and ends it); the blood splash (krv, "blood") and
// explosion templates; the sounds (index 2: eating); the zoom buttons
// (their cameraButton's `over` is read); the balloon; the camera's height; the things list;
// the bullets' damage by firer (from the catalogue).
// The names in the game's own words: preesedInstRope1 and 2 ("pressed instance"), the two things
// picked for a rope; globalDetonate, globalPetarda (petarda, "firecracker"), globalGunGo,
// globalBook: the thing the finger armed for each action button; the buttons raketniSistem
// ("rocket system", the rocket launcher), tenk ("tank"), tenkMitraljezac ("machine-gunner
// tank"), minobacac ("mortar"), sanke ("sled"), ventilator ("fan"), lampa ("lamp"), zvucnik
// ("loudspeaker") and vatromet ("fireworks"); magnetOn: the phone button's two looks; stickDead:
// the ragdoll cries; zombie1Real to zombie4Real: the zombie looks' templates; ballon: the book's
// balloon; bgs: the three backgrounds; orthSize: the zoom's target half-height.
#define DISPLAY_FIELDS(X) \
    X(bool, zoomIn, false) \
    X(bool, zoomOut, false) \
    X(bool, move, false) \
    X(bool, pressedMove, false) \
    X(eng::Vec2, pressedPos) \
    X(eng::Vec2, cameraPos) \
    X(std::string, globalGame) \
    X(Ref<GameObject>, pressedInst) \
    X(std::vector<Ref<GameObject>>, globalList) \
    X(int, invPage, 1) \
    X(bool, inventoryIsEnabled, true) \
    X(int, ropeMode, 0) \
    X(int, ropeKind, 0) \
    X(Ref<GameObject>, preesedInstRope1) \
    X(eng::Vec2, ropePickPoint) \
    X(Ref<GameObject>, preesedInstRope2) \
    X(std::vector<Ref<GameObject>>, ropeList) \
    X(std::vector<Ref<GameObject>>, ropeList2) \
    X(RopeJoints, ropeJoints) \
    X(RopeLines, ropeLines) \
    X(RopeKinds, ropeKinds) \
    X(ChoiceButtons, linkButtons) \
    X(std::vector<Ref<GameObject>>, frozenMarks) \
    X(std::vector<Ref<GameObject>>, frozenMarked) \
    X(eng::SpritePtr, frozenSprite) \
    X(Ref<GameObject>, followed) \
    X(float, speed, 1) \
    X(ChoiceButtons, speedButtons) \
    X(std::shared_ptr<const eng::Material>, lineMaterial) \
    X(Backgrounds, bgs) \
    X(Ref<GameObject>, bgButton) \
    X(float, orthSize, 0) \
    X(Ref<eng::AudioSource>, audioSource) \
    X(float, adTimer, 0) \
    X(bool, adReady, false) \
    X(Ref<GameObject>, globalDetonate) \
    X(Ref<GameObject>, globalDetonate2) \
    X(Ref<GameObject>, globalPetarda) \
    X(Ref<GameObject>, globalPetarda2) \
    X(Ref<GameObject>, globalGunGo) \
    X(Ref<GameObject>, globalBook) \
    X(Ref<GameObject>, detonateButton) \
    X(Ref<GameObject>, detonate2Button) \
    X(Ref<GameObject>, petardaButton) \
    X(Ref<GameObject>, petarda2Button) \
    X(Ref<GameObject>, raketniSistemButton) \
    X(Ref<GameObject>, busButton) \
    X(Ref<GameObject>, sankeButton) \
    X(Ref<GameObject>, magnetButton) \
    X(Ref<GameObject>, ventilatorButton) \
    X(Ref<GameObject>, tenkButton) \
    X(Ref<GameObject>, tenkMitraljezacButton) \
    X(Ref<GameObject>, minobacacButton) \
    X(Ref<GameObject>, lampaButton) \
    X(Ref<GameObject>, zvucnikButton) \
    X(Ref<GameObject>, phoneButton) \
    X(Ref<GameObject>, vatrometButton) \
    X(Ref<GameObject>, gunButton) \
    X(Ref<GameObject>, bookButton) \
    X(PhoneLooks, magnetOn) \
    X(std::vector<eng::ClipPtr>, stickDead) \
    X(eng::TemplatePtr, zombie1Real) \
    X(eng::TemplatePtr, zombie2Real) \
    X(eng::TemplatePtr, zombie3Real) \
    X(eng::TemplatePtr, zombie4Real) \
    X(bool, slowMotionGo, false) \
    X(float, slowMotionTimer, 0) \
    X(eng::TemplatePtr, krvObject) \
    X(eng::TemplatePtr, explosion) \
    X(std::vector<eng::ClipPtr>, sounds) \
    X(bool, snowOn, false) \
    X(Ref<GameObject>, zoomI) \
    X(Ref<GameObject>, zoomO) \
    X(eng::TemplatePtr, ballon) \
    X(float, camHeight, 0) \
    X(bool, bannerHiden, false) \
    X(Ref<GameObject>, invList) \
    X(InvLines, invLines) \
    X(Ref<GameObject>, invBG) \
    X(Ref<GameObject>, xButton) \
    X(BulletDamages, bulletDamages)

class display : public eng::Behaviour {
public:
    using Backgrounds = std::array<Ref<GameObject>, 3>;
    using PhoneLooks = std::array<eng::SpritePtr, 2>;
    using InvLines = std::array<Ref<GameObject>, 2>;
    using RopeJoints = std::vector<Ref<eng::Joint>>;
    using RopeLines = std::vector<Ref<eng::LineRenderer>>;
    using RopeKinds = std::vector<int>;  // LinkKind (world/rope_tool.h)

    DISPLAY_FIELDS(ENG_FIELD)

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

private:
    eng::Camera* camera() const;
    // Two fingers on the world with nothing held: the camera's half-height follows the change
    // of their distance, and the world point that was between them stays between them.
    void pinch(eng::Camera& cam);

    eng::FingerPair pinch_;
    float pinchHalfHeight_ = 0;  // at the start of the pinch
    eng::Vec2 pinchAnchor_;      // the world point between the fingers at its start
};

}  // namespace game

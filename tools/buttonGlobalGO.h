// buttonGlobalGO (the global buttons' object): the handlers of the action buttons that fire
// what the finger armed: the two detonators and the two firecrackers
// (tools/buttonGlobalGO_blasts.cpp), the gun in a ragdoll's hand and the book's balloon
// (tools/buttonGlobalGO_gun.cpp). One instance sits on a UI object of the sandbox; each action
// button's press calls one of these (see world/action_buttons.h).
#pragma once
#include <string_view>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/object.h"
#include "engine/template.h"

namespace eng { class AudioSource; }

namespace game {

class buttonGlobalGO : public eng::Behaviour {
public:
    eng::Ref<eng::AudioSource> aSource;  // plays the blast sound
    eng::ClipPtr audioClip;              // put into aSource just before it plays
    eng::ClipPtr petardaClip;            // the firecrackers' (petarda) bang, played the same way
    eng::TemplatePtr explosion;          // blast visual, and the gun's muzzle flash
    eng::TemplatePtr blood;              // bleeding of a ragdoll a blast collapses
    eng::TemplatePtr metak;              // the bullet (metak) the gun button fires

    // The two detonators set off their charges; the two firecrackers (petarda) go off.
    void onClickDetonate1();
    void onClickDetonate2();
    void onClickPetarda1();
    void onClickPetarda2();
    void OnClickGun();
    void OnClickBook();
    // The buttons a held tank or phone shows: every rocket launcher (raketni sistem, "rocket
    // system"), tank (tenk) or machine-gun tank (tenk mitraljezac) in the world fires once;
    // every phone rings.
    void onClickRaketniSistem();
    void onClickTenk();
    void onClickTenkMitraljezac();
    void onClickPhone();

    // The instance in the scene, or null.
    static buttonGlobalGO* of(eng::Scene& scene);

    void inspect(eng::Inspector& out) const override;
};

}  // namespace game

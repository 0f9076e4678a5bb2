// The buttons a held tank or phone shows. They fire, or ring, every thing of that kind in the
// world at once: a tank lets go of the finger before its button can be pressed.
#include "engine/audio.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "items/Phone.h"
#include "items/puska.h"
#include "tools/buttonGlobalGO.h"
#include "world/names.h"

namespace game {

namespace {

// Copies of the template that are in the world now (taken first: a shot may spawn more).
std::vector<eng::GameObject*> copiesOf(eng::Scene& scene, std::string_view templateName) {
    std::vector<eng::GameObject*> out;
    for (eng::GameObject* o : scene.objects())
        if (o->alive() && !o->destroyScheduled() && o->activeInHierarchy() && names::isCopyOf(o, templateName))
            out.push_back(o);
    return out;
}

void fireAll(eng::Scene& scene, std::string_view tank) {
    for (eng::GameObject* o : copiesOf(scene, tank))
        if (auto* gun = o->get<puska>()) gun->fireNow();
}

}  // namespace

void buttonGlobalGO::onClickRaketniSistem() { fireAll(scene(), names::kTenk1); }
void buttonGlobalGO::onClickTenk() { fireAll(scene(), names::kTenk3); }
void buttonGlobalGO::onClickTenkMitraljezac() { fireAll(scene(), names::kTenk2); }

void buttonGlobalGO::onClickPhone() {
    for (eng::GameObject* o : copiesOf(scene(), names::kPhone)) {
        if (auto* phone = o->get<Phone>()) phone->ring();
        else if (auto* source = o->get<eng::AudioSource>()) source->play();
    }
}

}  // namespace game

#include "items/Kazan.h"

#include "engine/audio.h"
#include "engine/game_object.h"
#include "engine/physics.h"
#include "engine/scene.h"
#include "ragdoll/stick.h"

namespace game {

void Kazan::onTriggerEnter(eng::Collider& other) {
    stick* ragdoll = stick::byParentTest(&other.gameObject());
    if (!ragdoll || !ragdoll->joint) return;
    // The motors go off first, while the joints that carry them are still there.
    ragdoll->stayOff();
    for (size_t i = 0; i < ragdoll->childrens.size(); ++i)
        if (eng::GameObject* p = ragdoll->part(i))
            if (auto* j = p->get<eng::HingeJoint>()) scene().destroy(j);
    if (auto* a = gameObject().get<eng::AudioSource>()) a->play();
    ragdoll->joint = false;
    ragdoll->timer = true;
}

}  // namespace game

// createInstance (it creates an instance of its template): one inventory slot. A press puts a
// fresh copy of its thing into the world above the floor, level with the camera (or the nearest
// free place), and registers it for delete-all.
#pragma once
#include <string_view>

#include "engine/audio.h"
#include "engine/component.h"
#include "engine/template.h"

namespace game {

class createInstance : public eng::Behaviour {
public:
    eng::TemplatePtr realItem;
    eng::ClipPtr swish;

    void OnClickCreate();

    void inspect(eng::Inspector& out) const override;
};

}  // namespace game

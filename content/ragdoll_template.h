// Builds a ragdoll template from a look: the root with `stick` and its voice, the eleven parts
// in list order (each with body, collider, sprite, joint and `stickPress`), the hat looks
// under the head, the nine guns in the hand, and the health bar.
#pragma once
#include "content/ragdoll_looks.h"
#include "engine/template.h"

namespace content {

eng::TemplatePtr ragdollTemplate(const RagdollLook& look);
// The whole figure standing, as one sprite (inventory icons, the things list).
eng::SpritePtr figureSprite(const RagdollLook& look);

}  // namespace content

// The eight ragdoll looks: the four kinds the player spawns and the four zombie looks a
// syringe gives. A look is a build (how the shared parts are scaled) and a palette.
#pragma once
#include <array>
#include <string>

#include "content/ragdoll_sprites.h"

namespace content {

struct RagdollBuild {
    float size = 1;    // everything, joints included
    float thick = 1;   // limbs' width
    float torsoW = 1;  // torso's width, on top of `thick`
    float head = 1;    // head's size, on top of `size`
};

struct RagdollLook {
    std::string name;  // the template's name
    std::string title, description;
    RagdollBuild build;
    Palette palette;
    std::array<eng::SpritePtr, kPartCount> sprites;
    // The colour a zombie look is known by, one of its palette's: the syringe that gives it is
    // filled with it. Clear for the four kinds.
    eng::Color tint = eng::Color::clear();
};

// "Stick", "Stick2", "Stick3", "Stick4", in that order.
const std::array<RagdollLook, 4>& ragdollKinds();
// "zombie1Real" to "zombie4Real", in that order.
const std::array<RagdollLook, 4>& zombieLooks();

}  // namespace content

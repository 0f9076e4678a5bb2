// The state a behaviour keeps in a saved scene (and in the undo history). A behaviour lists the
// fields that matter to play in its persist() override, each with the range a loaded value
// must fall in; the same list saves them, checks a file's values and puts them back:
//
//     void stick::persist(eng::StateIO& io) {
//         io.field("health", health, -1000, 10);
//         io.field("stay", stay);
//     }
//
// Fields that only say how the thing was built (its templates, sprites, sounds, references
// to its own parts) are left out: a loaded copy is built from its template, so it has them.
// What a field's value sets off besides itself (a look, a motor) goes in restored().
#pragma once
#include <string_view>

#include "engine/math.h"
#include "engine/template.h"

namespace eng {

class StateIO {
public:
    // Time and distances in the game's units stay well within this; anything larger in a file
    // is a damaged or hostile value, and would only upset the physics.
    static constexpr float kLargest = 1e6f;

    virtual ~StateIO() = default;
    virtual void field(std::string_view name, bool& v) = 0;
    virtual void field(std::string_view name, int& v, int lowest, int highest) = 0;
    virtual void field(std::string_view name, float& v, float lowest, float highest) = 0;
    // A template by its name; a loaded name must be one the scene may spawn.
    virtual void field(std::string_view name, TemplatePtr& v) = 0;

    void field(std::string_view name, float& v) { field(name, v, -kLargest, kLargest); }
    // A time counted up from 0 (scaled seconds).
    void time(std::string_view name, float& v) { field(name, v, 0, kLargest); }
};

}  // namespace eng

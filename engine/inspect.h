// Inspection of a behaviour's public fields, for dumps of a running game (automated play and
// debugging). A behaviour lists what it wants to show in Behaviour::inspect.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace eng {

class GameObject;

class Inspector {
public:
    virtual ~Inspector() = default;
    virtual void field(std::string_view name, bool v) = 0;
    virtual void field(std::string_view name, int v) = 0;
    virtual void field(std::string_view name, float v) = 0;
    virtual void field(std::string_view name, std::string_view v) = 0;
    virtual void field(std::string_view name, Vec2 v) = 0;
    // An object reference: shown by name, or null when empty or gone.
    virtual void field(std::string_view name, const GameObject* v) = 0;
    virtual void field(std::string_view name, const std::vector<const GameObject*>& v) = 0;
    void field(std::string_view name, double v) { field(name, float(v)); }
    void field(std::string_view name, const char* v) { field(name, std::string_view(v)); }
    void field(std::string_view name, const std::string& v) { field(name, std::string_view(v)); }
};

}  // namespace eng

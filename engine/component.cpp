#include "engine/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/private/scene_impl.h"

namespace eng {

Component::~Component() = default;

Scene& Component::scene() const { return owner_->scene(); }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (owner_ && alive()) owner_->scene().impl_->refresh(*owner_);
}

void Behaviour::onLiveChanged(bool live) {
    if (live)
        onEnable();
    else
        onDisable();
}

Clock& Behaviour::clock() const { return scene().clock(); }
Input& Behaviour::input() const { return scene().input(); }
Random& Behaviour::random() const { return scene().random(); }

// Owned by the behaviour, which dies with its object: a routine's frame points at its
// behaviour, so it must not outlive it even when the behaviour alone is destroyed.
void Behaviour::startRoutine(Routine routine) { scene().startRoutine(*this, std::move(routine)); }

namespace {

// "game::puska" -> "puska"; "(anonymous namespace)::Probe" -> "Probe"; a template keeps its
// arguments whole.
std::string unqualified(const std::string& name) {
    size_t cut = 0;
    int depth = 0;
    for (size_t i = 0; i + 1 < name.size(); ++i) {
        char c = name[i];
        if (c == '<' || c == '(') ++depth;
        else if (c == '>' || c == ')') --depth;
        else if (depth == 0 && c == ':' && name[i + 1] == ':') cut = i + 2;
    }
    return name.substr(cut);
}

}  // namespace

std::string_view Behaviour::typeName() const {
    static std::mutex guard;
    static std::unordered_map<std::type_index, std::string> names;
    const std::type_info& type = typeid(*this);
    std::lock_guard lock(guard);
    auto [it, fresh] = names.try_emplace(type);
    if (fresh) {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
        it->second = unqualified(status == 0 && plain ? plain.get() : type.name());
    }
    return it->second;
}

}  // namespace eng

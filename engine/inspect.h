// Inspection of a behaviour's public fields, for dumps of a running game (automated play and
// debugging). A behaviour declares its fields once, in a list, and the same list gives both the
// members and what inspect shows:
//
//     #define MY_FIELDS(X) X(int, health, 10) X(eng::Ref<eng::GameObject>, target)
//     class thing : public eng::Behaviour {
//     public:
//         MY_FIELDS(ENG_FIELD)
//         void inspect(eng::Inspector& out) const override;
//     };
//     ENG_DEFINE_INSPECT(thing, MY_FIELDS)  // in the .cpp, where the field types are complete
//
// A type with a comma in it needs an alias first. Values the dump cannot show (functions,
// materials) are listed but not shown.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math.h"
#include "engine/object.h"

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

class Component;
struct Template;
struct Sprite;
struct AudioClip;

// The object a reference names, for showing it by name.
const GameObject* objectOf(const Component* c);
inline const GameObject* objectOf(const GameObject* o) { return o; }
std::string_view nameOf(const Template* t);
std::string_view nameOf(const Sprite* s);
std::string_view nameOf(const AudioClip* c);

inline void inspectField(Inspector& out, std::string_view name, bool v) { out.field(name, v); }
inline void inspectField(Inspector& out, std::string_view name, int v) { out.field(name, v); }
inline void inspectField(Inspector& out, std::string_view name, float v) { out.field(name, v); }
inline void inspectField(Inspector& out, std::string_view name, double v) { out.field(name, v); }
inline void inspectField(Inspector& out, std::string_view name, const std::string& v) { out.field(name, v); }
inline void inspectField(Inspector& out, std::string_view name, Vec2 v) { out.field(name, v); }
inline void inspectField(Inspector& out, std::string_view name, Vec3 v) { out.field(name, v.xy()); }
template <class T>
void inspectField(Inspector& out, std::string_view name, const Ref<T>& r) {
    out.field(name, objectOf(r.get()));
}
template <class T>
void inspectField(Inspector& out, std::string_view name, T* const& p) requires std::is_base_of_v<Object, T> {
    out.field(name, objectOf(p));
}
template <class T>
void inspectField(Inspector& out, std::string_view name, const std::shared_ptr<T>& p)
    requires requires { nameOf(p.get()); } {
    out.field(name, p ? nameOf(p.get()) : std::string_view());
}
template <class T>
void inspectField(Inspector& out, std::string_view name, const std::vector<Ref<T>>& list) {
    std::vector<const GameObject*> objs;
    objs.reserve(list.size());
    for (auto& r : list) objs.push_back(objectOf(r.get()));
    out.field(name, objs);
}
template <class T, size_t N>
void inspectField(Inspector& out, std::string_view name, const std::array<Ref<T>, N>& list) {
    std::vector<const GameObject*> objs;
    for (auto& r : list) objs.push_back(objectOf(r.get()));
    out.field(name, objs);
}
// A value that says itself in words (`std::string inspectText() const`) is shown as that text.
template <class T>
void inspectField(Inspector& out, std::string_view name, const T& v) requires requires { v.inspectText(); } {
    out.field(name, v.inspectText());
}
// Anything else is not shown.
template <class T>
void inspectField(Inspector&, std::string_view, const T&) {}

}  // namespace eng

// One member of a field list: `X(type, name, initial...)` declares `type name{initial...};`.
#define ENG_FIELD(type, name, ...) type name{__VA_ARGS__};
#define ENG_INSPECT_FIELD(type, name, ...) ::eng::inspectField(out, #name, name);
#define ENG_DEFINE_INSPECT(cls, LIST) \
    void cls::inspect(::eng::Inspector& out) const { LIST(ENG_INSPECT_FIELD) }

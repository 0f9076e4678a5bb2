#include "engine/object.h"

#include <unordered_map>

namespace eng {

namespace {
// Ids are never reused, so a handle to something that died can never find a newcomer.
ObjectId nextId = 1;

std::unordered_map<ObjectId, Object*>& registry() {
    static std::unordered_map<ObjectId, Object*> live;
    return live;
}
}  // namespace

Object::Object() : id_(nextId++) { registry().emplace(id_, this); }

Object::~Object() {
    if (alive_) registry().erase(id_);
}

Object* Object::find(ObjectId id) {
    auto& r = registry();
    auto it = r.find(id);
    return it == r.end() ? nullptr : it->second;
}

void Object::markDead() {
    if (!alive_) return;
    alive_ = false;
    registry().erase(id_);
}

}  // namespace eng

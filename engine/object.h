// Identity for everything the scene owns (objects and their components), and the weak handle
// Ref<T> that game code uses for every reference it keeps across frames.
//
// Every Object gets an id that is never reused in the process. Ref<T> stores only that id and
// looks the object up on each access, so a Ref to something that was destroyed reads as empty,
// whatever order things die in.
#pragma once
#include <cstdint>
#include <cstddef>
#include <type_traits>

namespace eng {

using ObjectId = uint64_t;

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId id() const { return id_; }
    // False once the object has been destroyed (at once or at the end of the frame it was
    // scheduled in). An object scheduled for destruction is still alive until then.
    bool alive() const { return alive_; }

    // Looks up a live object by id; null when it is gone or never existed.
    static Object* find(ObjectId id);

protected:
    // Called by the scene when the object leaves the world: it can no longer be reached
    // through a Ref, even though its memory is released a little later.
    void markDead();

private:
    ObjectId id_;
    bool alive_ = true;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : id_(p ? static_cast<const Object*>(p)->id() : 0) {}
    Ref(T& p) : id_(static_cast<const Object&>(p).id()) {}
    template <class U>
    Ref(const Ref<U>& o) requires std::is_convertible_v<U*, T*> : id_(o.id()) {}

    T* get() const { return id_ ? static_cast<T*>(Object::find(id_)) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return id_ == o.id_; }
    bool operator==(const T* p) const { return get() == p; }

    void reset() { id_ = 0; }
    ObjectId id() const { return id_; }

private:
    ObjectId id_ = 0;
};

}  // namespace eng

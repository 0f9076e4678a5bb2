// Reading a JSON object of known fields, strictly: each field of the expected type and range,
// required ones present, and no field the reader does not know. The first fault is kept with
// its place ("things[2].objects[0].body.velocity: not a number") and every later call does
// nothing, so a reader can ask for all its fields and test ok() once at the end.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/json.h"
#include "engine/math.h"

namespace eng::json {

class Fields {
public:
    // `place` names the object in messages ("" for the document itself). `why` gets the first
    // fault of this reader and of any reader made with its child().
    Fields(const Value& v, std::string place, std::string* why);
    Fields(const Fields&) = delete;
    Fields& operator=(const Fields&) = delete;

    bool ok() const { return *ok_; }
    // Records a fault at this object (or at one of its fields). Always false.
    bool fail(const std::string& what);
    bool failAt(std::string_view key, const std::string& what);

    bool has(std::string_view key) const;
    // The field's value (null when absent), taken as read.
    const Value* take(std::string_view key);

    bool boolean(std::string_view key, bool& out, bool required);
    bool integer(std::string_view key, int& out, int lowest, int highest, bool required);
    bool number(std::string_view key, float& out, float lowest, float highest, bool required);
    bool vec2(std::string_view key, Vec2& out, float lowest, float highest, bool required);
    bool vec3(std::string_view key, Vec3& out, float lowest, float highest, bool required);
    bool string(std::string_view key, std::string& out, bool required);
    // An array field, its items given back (nothing when absent and not required).
    bool array(std::string_view key, std::vector<const Value*>& out, size_t most, bool required);

    // Fails on any field not taken. Call last.
    bool finish();

    // The place of a field or an item, for a child reader.
    std::string placeOf(std::string_view key) const;
    static std::string itemPlace(const std::string& array, size_t i);
    Fields child(const Value& v, std::string place) const { return Fields(v, std::move(place), why_, ok_); }

private:
    Fields(const Value& v, std::string place, std::string* why, bool* ok);
    const Value* need(std::string_view key, bool required);
    bool numberIn(const Value& v, std::string_view key, float lowest, float highest, float& out);

    const Value& v_;
    std::string place_;
    std::string* why_;
    bool ownOk_ = true;
    bool* ok_;
    std::vector<std::string_view> taken_;
};

}  // namespace eng::json

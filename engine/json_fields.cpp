/*
 * Checks the fields of one JSON object and copies them out, turning the first thing wrong into a
 * message that says where it is. Each typed getter looks its field up through need(), which also
 * notes the key as asked for, then checks type and range before it writes the result. A child
 * reader shares its parent's flag and message, so a fault in either stops the getters of both.
 * finish() compares the object's members with the noted keys, so it has to come after the last
 * getter.
 */
#include "engine/json_fields.h"

#include <algorithm>
#include <cmath>

#include "engine/text.h"

namespace eng::json {

Fields::Fields(const Value& v, std::string place, std::string* why) : Fields(v, std::move(place), why, nullptr) {}

// A reader made by the caller points ok_ at its own flag, a child at the flag of the reader it
// came from. A child made after a fault therefore starts out failed.
Fields::Fields(const Value& v, std::string place, std::string* why, bool* ok)
    : v_(v), place_(std::move(place)), why_(why), ok_(ok ? ok : &ownOk_) {
    if (*ok_ && !v.isObject()) fail("not an object");
}

bool Fields::fail(const std::string& what) {
    // Written only while the flag is still true, so a later fault can't replace the first message.
    if (*ok_ && why_) *why_ = place_.empty() ? what : place_ + ": " + what;
    *ok_ = false;
    return false;
}

bool Fields::failAt(std::string_view key, const std::string& what) {
    if (*ok_ && why_) *why_ = placeOf(key) + ": " + what;
    *ok_ = false;
    return false;
}

std::string Fields::placeOf(std::string_view key) const {
    return place_.empty() ? std::string(key) : place_ + "." + std::string(key);
}

std::string Fields::itemPlace(const std::string& array, size_t i) { return array + "[" + std::to_string(i) + "]"; }

bool Fields::has(std::string_view key) const { return v_.find(key) != nullptr; }

// Keeps a view of the key, not a copy: its characters must live until finish(). has() doesn't note
// the key, so a field only tested with has() still counts as unknown.
const Value* Fields::take(std::string_view key) {
    const Value* f = v_.find(key);
    if (f && std::find(taken_.begin(), taken_.end(), key) == taken_.end()) taken_.push_back(key);
    return f;
}

// Null means either a fault or an optional field that is absent. The getters then return *ok_,
// which is true just for the absent one, and leave `out` as it was.
const Value* Fields::need(std::string_view key, bool required) {
    if (!*ok_) return nullptr;
    const Value* f = take(key);
    if (!f && required) failAt(key, "missing");
    return f;
}

bool Fields::boolean(std::string_view key, bool& out, bool required) {
    const Value* f = need(key, required);
    if (!f) return *ok_;
    if (!f->isBool()) return failAt(key, "not true or false");
    out = f->boolean();
    return true;
}

bool Fields::integer(std::string_view key, int& out, int lowest, int highest, bool required) {
    const Value* f = need(key, required);
    if (!f) return *ok_;
    if (!f->isNumber() || f->number() != std::floor(f->number())) return failAt(key, "not a whole number");
    // Checked before the cast, since converting a double outside the range of int is undefined.
    if (f->number() < lowest || f->number() > highest)
        return failAt(key, "outside " + std::to_string(lowest) + " to " + std::to_string(highest));
    out = int(f->number());
    return true;
}

bool Fields::numberIn(const Value& v, std::string_view key, float lowest, float highest, float& out) {
    if (!v.isNumber()) return failAt(key, "not a number");
    double d = v.number();
    // Compared as doubles, before rounding: with a highest of 1, 1.00000001 is refused though it
    // would round to 1 as a float. The negated test refuses NaN too.
    if (!(d >= double(lowest) && d <= double(highest)))
        return failAt(key, "outside " + std::to_string(lowest) + " to " + std::to_string(highest));
    out = float(d);
    return true;
}

bool Fields::number(std::string_view key, float& out, float lowest, float highest, bool required) {
    const Value* f = need(key, required);
    if (!f) return *ok_;
    return numberIn(*f, key, lowest, highest, out);
}

bool Fields::vec2(std::string_view key, Vec2& out, float lowest, float highest, bool required) {
    const Value* f = need(key, required);
    if (!f) return *ok_;
    if (!f->isArray() || f->items().size() != 2) return failAt(key, "not a pair of numbers");
    // Filled apart from `out`, so a bad second number doesn't leave the caller with half a pair.
    Vec2 v;
    if (!numberIn(f->items()[0], key, lowest, highest, v.x) || !numberIn(f->items()[1], key, lowest, highest, v.y))
        return false;
    out = v;
    return true;
}

bool Fields::vec3(std::string_view key, Vec3& out, float lowest, float highest, bool required) {
    const Value* f = need(key, required);
    if (!f) return *ok_;
    if (!f->isArray() || f->items().size() != 3) return failAt(key, "not three numbers");
    Vec3 v;
    if (!numberIn(f->items()[0], key, lowest, highest, v.x) || !numberIn(f->items()[1], key, lowest, highest, v.y) ||
        !numberIn(f->items()[2], key, lowest, highest, v.z))
        return false;
    out = v;
    return true;
}

bool Fields::string(std::string_view key, std::string& out, bool required) {
    const Value* f = need(key, required);
    if (!f) return *ok_;
    if (!f->isString()) return failAt(key, "not a string");
    out = f->string();
    return true;
}

bool Fields::array(std::string_view key, std::vector<const Value*>& out, size_t most, bool required) {
    out.clear();
    const Value* f = need(key, required);
    if (!f) return *ok_;
    if (!f->isArray()) return failAt(key, "not an array");
    if (f->items().size() > most) return failAt(key, "more than " + std::to_string(most) + " entries");
    // These point into the document's own items, so they hold only as long as that Value lives
    // unchanged.
    for (const Value& item : f->items()) out.push_back(&item);
    return true;
}

bool Fields::finish() {
    if (!*ok_) return false;
    for (const Value::Member& m : v_.members())
        if (std::find(taken_.begin(), taken_.end(), std::string_view(m.first)) == taken_.end())
            return failAt(escapeControls(m.first), "not a field this game knows");
    return true;
}

}  // namespace eng::json

// JSON values, a strict reader and a writer, for the files the game keeps (saved scenes). The
// reader takes exactly one JSON document (RFC 8259) and nothing else: no comments, no trailing
// commas, no NaN or infinity, no duplicate keys, no number too large for a double, valid UTF-8
// only, and within limits on size, nesting and count that a hostile file cannot get past. A
// refusal says where (line and column) and what.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng::json {

class Value {
public:
    enum class Type { Null, Bool, Number, String, Array, Object };
    using Member = std::pair<std::string, Value>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : type_(Type::Bool), bool_(b) {}
    Value(int n) : type_(Type::Number), number_(n) {}
    Value(long n) : type_(Type::Number), number_(double(n)) {}
    Value(size_t n) : type_(Type::Number), number_(double(n)) {}
    Value(float n) : type_(Type::Number), number_(n), float_(true) {}
    Value(double n) : type_(Type::Number), number_(n) {}
    Value(std::string s) : type_(Type::String), string_(std::move(s)) {}
    Value(std::string_view s) : type_(Type::String), string_(s) {}
    Value(const char* s) : type_(Type::String), string_(s) {}
    static Value array() { Value v; v.type_ = Type::Array; return v; }
    static Value object() { Value v; v.type_ = Type::Object; return v; }

    Type type() const { return type_; }
    bool isNull() const { return type_ == Type::Null; }
    bool isBool() const { return type_ == Type::Bool; }
    bool isNumber() const { return type_ == Type::Number; }
    bool isString() const { return type_ == Type::String; }
    bool isArray() const { return type_ == Type::Array; }
    bool isObject() const { return type_ == Type::Object; }

    bool boolean() const { return bool_; }
    double number() const { return number_; }
    bool madeFromFloat() const { return float_; }
    const std::string& string() const { return string_; }
    const std::vector<Value>& items() const { return items_; }
    const std::vector<Member>& members() const { return members_; }
    // The member of that name, or null (also when this is no object).
    const Value* find(std::string_view key) const;

    // Building: push onto an array, set on an object (a key set twice keeps the last value).
    Value& push(Value v);
    Value& set(std::string_view key, Value v);

    bool operator==(const Value& o) const;

private:
    friend class Reader;
    Type type_ = Type::Null;
    bool bool_ = false;
    double number_ = 0;
    bool float_ = false;  // made from a float: written with the fewest digits that read back the same float
    std::string string_;
    std::vector<Value> items_;
    std::vector<Member> members_;
};

struct Limits {
    size_t maxBytes = size_t(1) << 20;
    size_t maxDepth = 32;        // arrays and objects inside each other
    size_t maxValues = 100000;   // every value in the document counts, keys not
    size_t maxString = 1024;     // bytes of one string or key, after unescaping
};

// The document, or nothing with "line L, column C: reason" (or a reason without a place for
// the size) in `why`. A UTF-8 byte-order mark at the start is skipped.
std::optional<Value> parse(std::string_view text, const Limits& limits, std::string* why);

// Appends the value as JSON. Arrays and objects nested no deeper than `pretty` levels get one
// member or item a line (indented by two spaces a level); deeper ones, and all with pretty 0,
// stay on one line. Whole numbers of up to 15 digits are written without a fraction; a float
// with the fewest digits that read back as the same float; a double with 17 significant digits.
// A number that is not finite is written as null (JSON has no NaN).
void write(std::string& out, const Value& v, int pretty = 0);

}  // namespace eng::json

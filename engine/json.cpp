/*
 * Reads JSON text into a tree of Values and writes such a tree back as text. For reading, parse
 * checks the size and hands over to a Reader, whose functions share one position, at_. Each
 * expects at_ on the first character of its piece and leaves it just past the piece on success; a
 * false return unwinds the whole descent. Writing recurses over the tree and appends to the
 * caller's string.
 */
#include "engine/json.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/text.h"

namespace eng::json {

const Value* Value::find(std::string_view key) const {
    for (const Member& m : members_)
        if (m.first == key) return &m.second;
    return nullptr;
}

// Whatever the value was, it is an array afterwards, so a null one can be filled without
// preparation. The reference returned is the stored element, ready to be filled in place.
Value& Value::push(Value v) {
    type_ = Type::Array;
    items_.push_back(std::move(v));
    return items_.back();
}

// An existing key keeps its place and only its value is replaced, so members stay unique and in
// the order they were first set.
Value& Value::set(std::string_view key, Value v) {
    type_ = Type::Object;
    for (Member& m : members_)
        if (m.first == key) return m.second = std::move(v);
    members_.emplace_back(std::string(key), std::move(v));
    return members_.back().second;
}

// Members are compared in order: {"a":1,"b":2} and {"b":2,"a":1} are not equal. Numbers must match
// exactly, with no tolerance.
bool Value::operator==(const Value& o) const {
    if (type_ != o.type_) return false;
    switch (type_) {
        case Type::Null: return true;
        case Type::Bool: return bool_ == o.bool_;
        case Type::Number: return number_ == o.number_;
        case Type::String: return string_ == o.string_;
        case Type::Array: return items_ == o.items_;
        case Type::Object: return members_ == o.members_;
    }
    return false;
}

// A recursive-descent reader over the whole text. Every refusal stops at once: the first fault
// is the one reported.
class Reader {
public:
    Reader(std::string_view text, const Limits& limits) : s_(text), limits_(limits) {}

    std::optional<Value> document(std::string* why) {
        if (s_.substr(0, 3) == "\xEF\xBB\xBF") at_ = 3;
        Value v;
        skipSpace();
        if (!value(v, 0)) return fail(why);
        skipSpace();
        // Only white space may follow the one top-level value. at_ stands on the first extra
        // character, so the message points there.
        if (at_ != s_.size()) {
            error("more text after the document");
            return fail(why);
        }
        return v;
    }

private:
    std::optional<Value> fail(std::string* why) {
        if (why) *why = message_;
        return std::nullopt;
    }

    // Always returns false, so a caller can write `return error(...)`. The position is worked out
    // from at_ by rescanning the text, which costs nothing until something fails; a caller that
    // wants another place reported must move at_ first.
    bool error(const std::string& what) {
        if (!message_.empty()) return false;
        size_t line = 1, column = 1;
        for (size_t i = 0; i < at_ && i < s_.size(); ++i) {
            if (s_[i] == '\n') {
                ++line;
                column = 1;
            } else if ((static_cast<unsigned char>(s_[i]) & 0xC0) != 0x80) {
                ++column;
            }
        }
        message_ = "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + what;
        return false;
    }

    void skipSpace() {
        while (at_ < s_.size() && (s_[at_] == ' ' || s_[at_] == '\t' || s_[at_] == '\n' || s_[at_] == '\r')) ++at_;
    }

    // Checks only the word's own letters. In "truex" the word passes, and the x is refused by
    // whoever looks for what follows the value.
    bool literal(std::string_view word) {
        if (s_.substr(at_, word.size()) != word) return error("not a JSON value");
        at_ += word.size();
        return true;
    }

    // `depth` is the number of containers already open around this value. Callers skip white space
    // first, since none is accepted here.
    bool value(Value& v, size_t depth) {
        // Containers count as well as what they hold, but keys do not: [1, 2] uses up three
        // values.
        if (++values_ > limits_.maxValues)
            return error("more than " + std::to_string(limits_.maxValues) + " values");
        if (at_ >= s_.size()) return error("the text ends where a value should be");
        switch (s_[at_]) {
            case '{': return object(v, depth + 1);
            case '[': return array(v, depth + 1);
            case '"': v.type_ = Value::Type::String; return string(v.string_);
            case 't': v = Value(true); return literal("true");
            case 'f': v = Value(false); return literal("false");
            case 'n': v = Value(); return literal("null");
            // Whatever starts no other kind of value lands here too, and number() refuses it.
            default: return number(v);
        }
    }

    // The outermost container is level 1, so a maxDepth of 1 accepts [1] and refuses [[1]]. This
    // also bounds how deep the reader's own recursion goes.
    bool nestingAllowed(size_t depth) {
        if (depth > limits_.maxDepth)
            return error("nested more than " + std::to_string(limits_.maxDepth) + " levels deep");
        return true;
    }

    bool array(Value& v, size_t depth) {
        if (!nestingAllowed(depth)) return false;
        v = Value::array();
        ++at_;
        skipSpace();
        if (at_ < s_.size() && s_[at_] == ']') return ++at_, true;
        for (;;) {
            // The element is added first and then read in place. Reading it changes only its own
            // contents, so the reference stays good until the next round.
            v.items_.emplace_back();
            if (!value(v.items_.back(), depth)) return false;
            skipSpace();
            if (at_ >= s_.size()) return error("the text ends inside an array");
            if (s_[at_] == ']') return ++at_, true;
            if (s_[at_] != ',') return error("expected ',' or ']'");
            ++at_;
            // Round again to a value, not to the closing bracket: in [1,] the ']' is met where a
            // value should be and is refused.
            skipSpace();
        }
    }

    bool object(Value& v, size_t depth) {
        if (!nestingAllowed(depth)) return false;
        v = Value::object();
        ++at_;
        skipSpace();
        if (at_ < s_.size() && s_[at_] == '}') return ++at_, true;
        for (;;) {
            if (at_ >= s_.size()) return error("the text ends inside an object");
            if (s_[at_] != '"') return error("expected a key in quotes");
            // Kept so that a repeated key is reported at its opening quote and not after it.
            size_t keyAt = at_;
            std::string key;
            if (!string(key)) return false;
            for (const Value::Member& m : v.members_)
                if (m.first == key) {
                    at_ = keyAt;
                    return error("the key \"" + escapeControls(key) + "\" appears twice");
                }
            skipSpace();
            if (at_ >= s_.size() || s_[at_] != ':') return error("expected ':' after the key");
            ++at_;
            skipSpace();
            v.members_.emplace_back(std::move(key), Value());
            if (!value(v.members_.back().second, depth)) return false;
            skipSpace();
            if (at_ >= s_.size()) return error("the text ends inside an object");
            if (s_[at_] == '}') return ++at_, true;
            if (s_[at_] != ',') return error("expected ',' or '}'");
            ++at_;
            skipSpace();
        }
    }

    static int hexDigit(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    // Builds the number from the highest digit down: 00e9 gives 0, 0, 14, then 14 * 16 + 9 = 233.
    // at_ moves only once all four digits are good.
    bool hex4(char32_t& out) {
        if (at_ + 4 > s_.size()) return error("a \\u escape needs four hex digits");
        out = 0;
        for (int i = 0; i < 4; ++i) {
            int d = hexDigit(s_[at_ + size_t(i)]);
            if (d < 0) return error("a \\u escape needs four hex digits");
            out = out * 16 + char32_t(d);
        }
        at_ += 4;
        return true;
    }

    bool escape(std::string& out) {
        ++at_;  // the backslash
        if (at_ >= s_.size()) return error("the text ends inside a string");
        char c = s_[at_++];
        switch (c) {
            case '"': out += '"'; return true;
            case '\\': out += '\\'; return true;
            case '/': out += '/'; return true;
            case 'b': out += '\b'; return true;
            case 'f': out += '\f'; return true;
            case 'n': out += '\n'; return true;
            case 'r': out += '\r'; return true;
            case 't': out += '\t'; return true;
            case 'u': break;
            // Steps back so that the error points at the unknown character itself.
            default: --at_; return error("an unknown escape in a string");
        }
        char32_t cp = 0;
        if (!hex4(cp)) return false;
        if (cp >= 0xDC00 && cp <= 0xDFFF) return error("half of a surrogate pair alone");
        // A code point above 0xFFFF comes as two escapes, high half first, and the low half must
        // follow at once.
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            char32_t low = 0;
            if (s_.substr(at_, 2) != "\\u") return error("half of a surrogate pair alone");
            at_ += 2;
            if (!hex4(low)) return false;
            if (low < 0xDC00 || low > 0xDFFF) return error("half of a surrogate pair alone");
            cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        }
        eng::appendUtf8(out, cp);
        return true;
    }

    bool string(std::string& out) {
        ++at_;  // the opening quote
        out.clear();
        for (;;) {
            if (out.size() > limits_.maxString)
                return error("a string longer than " + std::to_string(limits_.maxString) + " bytes");
            if (at_ >= s_.size()) return error("the text ends inside a string");
            // Unsigned, or bytes from 0x80 up could be negative and be taken for control
            // characters below.
            unsigned char c = static_cast<unsigned char>(s_[at_]);
            if (c == '"') {
                ++at_;
                if (out.size() > limits_.maxString)
                    return error("a string longer than " + std::to_string(limits_.maxString) + " bytes");
                return true;
            }
            if (c == '\\') {
                if (!escape(out)) return false;
                continue;
            }
            if (c < 0x20) return error("a control character inside a string");
            char32_t cp = 0;
            size_t n = utf8Sequence(s_, at_, cp);
            if (n == 0) return error("bytes that are not UTF-8");
            out.append(s_.substr(at_, n));
            at_ += n;
        }
    }

    // Walks the JSON grammar by hand before converting, because strtod alone would also take forms
    // JSON forbids, such as hexadecimal, "inf" or a leading plus.
    bool number(Value& v) {
        size_t start = at_;
        auto digit = [&] { return at_ < s_.size() && s_[at_] >= '0' && s_[at_] <= '9'; };
        if (at_ < s_.size() && s_[at_] == '-') ++at_;
        if (!digit()) return at_ = start, error("not a JSON value");
        // A leading zero must be the whole integer part: 0.5 passes, 01 does not.
        if (s_[at_] == '0') {
            ++at_;
            if (digit()) return error("a number with a leading zero");
        } else {
            while (digit()) ++at_;
        }
        if (at_ < s_.size() && s_[at_] == '.') {
            ++at_;
            if (!digit()) return error("a number needs digits after its point");
            while (digit()) ++at_;
        }
        if (at_ < s_.size() && (s_[at_] == 'e' || s_[at_] == 'E')) {
            ++at_;
            if (at_ < s_.size() && (s_[at_] == '+' || s_[at_] == '-')) ++at_;
            if (!digit()) return error("a number needs digits in its exponent");
            while (digit()) ++at_;
        }
        // The grammar above already holds; strtod reads it in the C locale the game runs in.
        std::string text(s_.substr(start, at_ - start));
        double d = std::strtod(text.c_str(), nullptr);
        // Too large a number, such as 1e999, comes back from strtod as infinity. One too small to
        // hold is accepted as zero or nearly so.
        if (!std::isfinite(d)) return at_ = start, error("a number too large");
        v = Value(d);
        return true;
    }

    std::string_view s_;
    // Held by reference, so the limits must outlive the Reader; the one in parse lasts for a
    // single expression.
    const Limits& limits_;
    size_t at_ = 0;
    size_t values_ = 0;
    // Empty until the first fault, which is how error() knows whether one was already recorded.
    std::string message_;
};

// `why` may be null and is written only on failure. The size is checked before any of the text is
// read.
std::optional<Value> parse(std::string_view text, const Limits& limits, std::string* why) {
    if (text.size() > limits.maxBytes) {
        if (why) *why = "larger than " + std::to_string(limits.maxBytes) + " bytes";
        return std::nullopt;
    }
    return Reader(text, limits).document(why);
}

namespace {

void appendNumber(std::string& out, double d, bool isFloat) {
    // JSON has no way to write infinity or NaN, so such a number reads back as null.
    if (!std::isfinite(d)) {
        out += "null";
        return;
    }
    char buf[64];
    // Whole numbers of this size are exact in a double and are written without point or exponent:
    // 3.0 becomes 3.
    if (d == std::floor(d) && std::fabs(d) < 1e15) {
        std::snprintf(buf, sizeof buf, "%.0f", d == 0 ? 0.0 : d);  // never "-0"
        out += buf;
        return;
    }
    // The shortest digits that give the same float back: 0.1f is written 0.1, where the line for
    // doubles below would give 0.10000000149011612.
    if (isFloat) {
        auto r = std::to_chars(buf, buf + sizeof buf, float(d));
        out.append(buf, size_t(r.ptr - buf));
        return;
    }
    // Seventeen significant digits are enough to read the same double back.
    std::snprintf(buf, sizeof buf, "%.17g", d);
    out += buf;
}

void newline(std::string& out, int level) {
    out += '\n';
    out.append(size_t(level) * 2, ' ');
}

// `pretty` is how many outer levels are spread over lines. At 0 all is on one line; at 1 the
// outermost container puts each entry on its own line and the containers inside stay on one.
void writeAt(std::string& out, const Value& v, int pretty, int level) {
    bool open = level < pretty;
    switch (v.type()) {
        case Value::Type::Null: out += "null"; return;
        case Value::Type::Bool: out += v.boolean() ? "true" : "false"; return;
        case Value::Type::Number: appendNumber(out, v.number(), v.madeFromFloat()); return;
        case Value::Type::String: appendJsonString(out, v.string()); return;
        case Value::Type::Array: {
            out += '[';
            bool first = true;
            for (const Value& item : v.items()) {
                if (!first) out += open ? "," : ", ";
                first = false;
                if (open) newline(out, level + 1);
                writeAt(out, item, pretty, level + 1);
            }
            // The closing bracket lines up with the container's own level; an empty array stays
            // [].
            if (open && !v.items().empty()) newline(out, level);
            out += ']';
            return;
        }
        case Value::Type::Object: {
            out += '{';
            bool first = true;
            for (const Value::Member& m : v.members()) {
                if (!first) out += open ? "," : ", ";
                first = false;
                if (open) newline(out, level + 1);
                appendJsonString(out, m.first);
                out += ": ";
                writeAt(out, m.second, pretty, level + 1);
            }
            if (open && !v.members().empty()) newline(out, level);
            out += '}';
            return;
        }
    }
}

}  // namespace

// Appends to `out` without clearing it, so text already there is kept.
void write(std::string& out, const Value& v, int pretty) { writeAt(out, v, pretty, 0); }

}  // namespace eng::json

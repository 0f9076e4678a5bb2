// The keyboard: typed text into the one field that has it, and Tab, the arrows and Enter among
// the buttons of a canvas that asks for them.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/game_object.h"
#include "engine/private/scene_impl.h"
#include "engine/text.h"
#include "engine/ui.h"

namespace eng {

namespace {

// refresh() adds this to the label's text, not to the field's own, so it is neither counted in
// maxBytes nor submitted.
constexpr const char* kCaret = "|";

// True for the bytes of a UTF-8 character after its first, which have the form 10xxxxxx.
bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Tab and line feed are below 0x20 and so are dropped: several pasted lines run together into one.
bool printable(char32_t c) {
    if (c < 0x20 || (c >= 0x7F && c < 0xA0)) return false;           // control characters
    if (c >= 0xD800 && c <= 0xDFFF) return false;                     // halves of a pair
    if (c == 0x2028 || c == 0x2029 || c == 0xFEFF) return false;      // line breaks, a BOM
    return c <= 0x10FFFF;
}

UIRect* rectOf(Button& b) { return b.gameObject().get<UIRect>(); }

// The UIRect is part of the test because nearestToward() uses rectOf() without checking for null.
bool focusable(const Button& b) {
    return b.alive() && b.isLive() && b.interactable && b.gameObject().activeInHierarchy() &&
           b.gameObject().get<UIRect>();
}

// Parents come before their children, and an inactive object hides all below it. The order of this
// list is the order Tab follows.
void collect(GameObject& o, std::vector<Button*>& out) {
    if (!o.alive() || !o.activeSelf()) return;
    if (Button* b = o.get<Button>(); b && focusable(*b)) out.push_back(b);
    for (GameObject* c : o.children()) collect(*c, out);
}

// The last active modal element under `o`, in hierarchy order.
void lastModal(GameObject& o, GameObject*& found) {
    if (!o.alive() || !o.activeSelf()) return;
    // Each later match replaces the earlier one, so a modal inside another wins over the one
    // around it.
    if (UIRect* r = o.get<UIRect>(); r && r->isLive() && r->modal) found = &o;
    for (GameObject* c : o.children()) lastModal(*c, found);
}

Vec2 centre(Rect r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

// The button nearest that way from `from` (screen pixels, y down): straight ahead counts
// more than off to the side.
Button* nearestToward(const std::vector<Button*>& all, Button* from, Key k) {
    Vec2 at = centre(rectOf(*from)->screenRect());
    Vec2 way = k == Key::Up ? Vec2{0, -1} : k == Key::Down ? Vec2{0, 1} : k == Key::Left ? Vec2{-1, 0} : Vec2{1, 0};
    Button* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Button* b : all) {
        if (b == from) continue;
        Vec2 d = centre(rectOf(*b)->screenRect()) - at;
        float ahead = d.x * way.x + d.y * way.y;
        // Leaves out buttons behind, and those level with this one to within half a pixel.
        if (ahead <= 0.5f) continue;
        float aside = std::fabs(d.x * way.y - d.y * way.x);
        // Going right, a button 100 ahead and 30 aside scores 160 and loses to one 120 straight
        // ahead, which scores 120. On a tie the earlier in the list stays.
        float score = ahead + 2 * aside;
        if (score < bestScore) best = b, bestScore = score;
    }
    return best;
}

}  // namespace

std::string printableText(std::string_view utf8, size_t maxBytes) {
    std::string out;
    for (size_t i = 0; i < utf8.size();) {
        char32_t c = 0;
        size_t n = utf8Sequence(utf8, i, c);  // 0: malformed (overlong forms too), dropped a byte at a time
        if (n == 0) {
            ++i;
            continue;
        }
        std::string_view one = utf8.substr(i, n);
        i += n;
        if (!printable(c)) continue;
        // Stops at the first character that doesn't fit whole, so none is cut in two: with room
        // for 4 bytes, "abcé" (5 bytes) gives "abc".
        if (out.size() + n > maxBytes) break;
        out += one;
    }
    return out;
}

// Steps back over continuation bytes to the first byte of the last character. "né" is 6E C3 A9:
// `end` goes from 3 to 2, then to 1, leaving "n".
std::string withoutLastCharacter(std::string_view utf8) {
    size_t end = utf8.size();
    if (end == 0) return {};
    --end;
    while (end > 0 && continuation(static_cast<unsigned char>(utf8[end]))) --end;
    return std::string(utf8.substr(0, end));
}

bool TextField::hasKeyboard() const { return alive() && scene().focusedField() == this; }

// An empty field shows its placeholder only without the keyboard; with it, just the caret.
void TextField::refresh() {
    Text* t = label.get();
    if (!t) return;
    bool typing = hasKeyboard();
    if (text.empty() && !typing) {
        t->text = placeholder;
        t->color = placeholderColor;
    } else {
        t->text = typing ? text + kCaret : text;
        t->color = textColor;
    }
}

void TextField::setText(std::string value) {
    // Cleaned before the comparison, so input that changes nothing after cleaning doesn't call
    // onChange.
    value = printableText(value, maxBytes);
    if (value == text) return;
    text = std::move(value);
    refresh();
    if (onChange) onChange();
}

void Scene::focusField(TextField* field) {
    TextField* before = field_.get();
    if (before == field) return;
    // Set before either refresh(), which asks hasKeyboard(): otherwise the old field would keep
    // its caret and the new one get none.
    field_ = field;
    if (before) before->refresh();
    if (field) {
        focused_.reset();
        field->refresh();
    }
}

// A hidden field doesn't count as focused but stays remembered, so it has the keyboard again when
// it is shown, unless the focus has moved meanwhile.
TextField* Scene::focusedField() const {
    TextField* f = field_.get();
    return f && f->isLive() && f->gameObject().activeInHierarchy() ? f : nullptr;
}

bool Scene::type(std::string_view utf8) {
    TextField* f = focusedField();
    if (!f) return false;
    // Old and new text are cut to maxBytes together, so what is over the limit is lost from the
    // end. The call still returns true, as the field took the input.
    std::string room = printableText(f->text + std::string(utf8), f->maxBytes);
    f->setText(std::move(room));
    return true;
}

Button* Scene::focusedButton() const {
    Button* b = focused_.get();
    return b && focusable(*b) ? b : nullptr;
}

// Returns whether the UI used the key. A focused field takes every key, even those it does nothing
// with.
bool Scene::key(Key k) {
    if (TextField* f = focusedField()) {
        switch (k) {
        case Key::Backspace: f->setText(withoutLastCharacter(f->text)); return true;
        case Key::Enter:
            // Let go of before onSubmit runs, so a callback that focuses a field has the last
            // word.
            focusField(nullptr);
            if (f->onSubmit) f->onSubmit();
            return true;
        case Key::Escape:
            // Leaving first lets the label show the placeholder once the text is cleared.
            focusField(nullptr);
            f->setText({});
            return true;
        default: return true;  // the keyboard is the field's
        }
    }
    if (!canvas().keyboardFocus) return false;
    std::vector<Button*> all;
    GameObject* modal = nullptr;
    lastModal(canvasObject(), modal);
    collect(modal ? *modal : canvasObject(), all);
    if (all.empty()) return false;
    Button* now = focusedButton();
    // A button outside the open modal counts as no focus, so the next Tab or arrow starts inside
    // the modal.
    if (now && std::find(all.begin(), all.end(), now) == all.end()) now = nullptr;
    switch (k) {
    case Key::Enter:
        if (!now) return false;
        now->press();
        return true;
    case Key::Tab:
    case Key::BackTab: {
        if (!now) {
            focused_ = k == Key::Tab ? all.front() : all.back();
            return true;
        }
        size_t at = size_t(std::find(all.begin(), all.end(), now) - all.begin());
        // Adding size - 1 steps back one without going below zero: with 3 buttons, BackTab from 0
        // gives (0 + 2) % 3 = 2.
        focused_ = all[(at + (k == Key::Tab ? 1 : all.size() - 1)) % all.size()];
        return true;
    }
    case Key::Up:
    case Key::Down:
    case Key::Left:
    case Key::Right:
        // The first arrow only picks the first button. With none that way the focus stays, and the
        // key still counts as used.
        if (!now) focused_ = all.front();
        else if (Button* next = nearestToward(all, now, k)) focused_ = next;
        return true;
    default: return false;
    }
}

}  // namespace eng

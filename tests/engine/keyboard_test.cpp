// The keyboard: a text field takes what is typed while it has the keyboard, and nothing that
// could break a line or a character; Tab, the arrows and Enter walk a menu's buttons and press
// them, keeping to a sheet over it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui.h"
#include "tests/engine/fixture.h"

using namespace eng;
using enginetest::World;

namespace {

// An element at (x, y) canvas units from the top left, w x h, under `parent` (the canvas).
GameObject& element(World& w, const std::string& name, Vec2 at, Vec2 size, GameObject* parent = nullptr) {
    GameObject& o = w.scene->create(name, parent ? parent : &w.scene->canvasObject());
    auto& r = o.add<UIRect>();
    r.anchorMin = r.anchorMax = r.pivot = {0, 1};
    r.anchoredPosition = {at.x, -at.y};
    r.sizeDelta = size;
    o.add<Image>();
    return o;
}

struct FieldWorld : World {
    TextField* field = nullptr;
    Text* label = nullptr;
    int changes = 0, submits = 0;
    FieldWorld() {
        input.setScreenSize({1920, 1080});
        GameObject& o = element(*this, "Search", {0, 0}, {600, 100});
        field = &o.add<TextField>();
        field->placeholder = "Search";
        field->maxBytes = 12;
        GameObject& l = scene->create("Label", &o);
        l.add<UIRect>();
        label = &l.add<Text>();
        field->label = *label;
        field->onChange = [this] { ++changes; };
        field->onSubmit = [this] { ++submits; };
        o.add<Button>().onClick = [this] { scene->focusField(field); };
        scene->finishLoad();
        field->refresh();
    }
};

TEST(TextFields, TakeTypedTextWhileTheyHaveTheKeyboard) {
    FieldWorld w;
    EXPECT_EQ(w.label->text, "Search") << "the placeholder while empty";
    EXPECT_FALSE(w.scene->type("x")) << "nothing has the keyboard yet";
    w.input.fingerDown(0, {50, 50});
    w.frames(1);
    w.input.fingerUp(0, {50, 50});
    w.frames(1);
    ASSERT_EQ(w.scene->focusedField(), w.field) << "a press on the field gives it the keyboard";
    EXPECT_EQ(w.label->text, "|");
    EXPECT_TRUE(w.scene->type("ri"));
    EXPECT_TRUE(w.scene->type("fle"));
    EXPECT_EQ(w.field->text, "rifle");
    EXPECT_EQ(w.label->text, "rifle|");
    EXPECT_EQ(w.changes, 2);
    EXPECT_TRUE(w.scene->key(Key::Backspace));
    EXPECT_EQ(w.field->text, "rifl");
    // Keys that are not the field's do nothing while it has the keyboard, and go nowhere else.
    EXPECT_TRUE(w.scene->key(Key::Tab));
    EXPECT_EQ(w.field->text, "rifl");
    EXPECT_TRUE(w.scene->key(Key::Enter));
    EXPECT_EQ(w.submits, 1);
    EXPECT_EQ(w.scene->focusedField(), nullptr) << "Enter lets the keyboard go";
    EXPECT_EQ(w.field->text, "rifl") << "and keeps the text";
    EXPECT_EQ(w.label->text, "rifl");
    EXPECT_FALSE(w.scene->type("e"));
    w.scene->focusField(w.field);
    EXPECT_TRUE(w.scene->key(Key::Escape));
    EXPECT_EQ(w.field->text, "") << "Escape clears it";
    EXPECT_EQ(w.scene->focusedField(), nullptr);
    EXPECT_EQ(w.label->text, "Search");
    // A field that is hidden or gone has no keyboard.
    w.scene->focusField(w.field);
    w.field->gameObject().setActive(false);
    EXPECT_EQ(w.scene->focusedField(), nullptr);
    EXPECT_FALSE(w.scene->type("x"));
}

// Only printable text, whole characters, up to the field's size: no line breaks, control
// characters or terminal escapes, no half of a character, no malformed bytes.
TEST(TextFields, TakeOnlyWholePrintableCharacters) {
    struct Case {
        const char* what;
        std::string typed, kept;
    } cases[] = {
        {"plain", "Rifle", "Rifle"},
        {"accents", "caf\xc3\xa9", "caf\xc3\xa9"},
        {"a line break and a tab", "a\nb\tc\r", "abc"},
        {"a terminal escape", "\x1b[2Jx", "[2Jx"},
        {"a C1 control", "a\xc2\x85z", "az"},
        {"a lone continuation byte", "a\x80z", "az"},
        {"a cut sequence", "a\xe2\x82", "a"},
        {"an overlong slash", "\xc0\xafok", "ok"},
        {"a surrogate half", "\xed\xa0\x80ok", "ok"},
        {"past the size", "abcdefghijklmnop", "abcdefghijkl"},
        {"a character that does not fit", "abcdefghijk\xc3\xa9", "abcdefghijk"},
        {"an emoji", "\xf0\x9f\x94\xab", "\xf0\x9f\x94\xab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FieldWorld w;
        w.scene->focusField(w.field);
        w.scene->type(c.typed);
        EXPECT_EQ(w.field->text, c.kept);
    }
    EXPECT_EQ(withoutLastCharacter("caf\xc3\xa9"), "caf");
    EXPECT_EQ(withoutLastCharacter("\xf0\x9f\x94\xab"), "");
    EXPECT_EQ(withoutLastCharacter(""), "");
}

struct MenuWorld : World {
    std::vector<std::string> pressed;
    MenuWorld() {
        input.setScreenSize({1920, 1080});
        scene->canvas().keyboardFocus = true;
        // Play in the middle, Resume under it, Gear and Mode in the lower right corner.
        button("Play", {760, 300});
        button("Resume", {760, 600});
        button("Gear", {1400, 850});
        button("Mode", {1650, 850});
        scene->finishLoad();
    }
    GameObject& button(const std::string& name, Vec2 at, GameObject* parent = nullptr) {
        GameObject& o = element(*this, name, at, {200, 150}, parent);
        o.add<Button>().onClick = [this, name] { pressed.push_back(name); };
        return o;
    }
    std::string focused() const {
        Button* b = scene->focusedButton();
        return b ? b->gameObject().name() : std::string("none");
    }
};

TEST(KeyboardFocus, TabAndTheArrowsWalkTheButtonsAndEnterPresses) {
    MenuWorld w;
    EXPECT_EQ(w.focused(), "none");
    EXPECT_FALSE(w.scene->key(Key::Enter)) << "no button has the focus yet";
    EXPECT_TRUE(w.scene->key(Key::Tab));
    EXPECT_EQ(w.focused(), "Play");
    std::vector<std::string> tabs;
    for (int i = 0; i < 4; ++i) {
        w.scene->key(Key::Tab);
        tabs.push_back(w.focused());
    }
    EXPECT_EQ(tabs, (std::vector<std::string>{"Resume", "Gear", "Mode", "Play"})) << "in order, round again";
    w.scene->key(Key::BackTab);
    EXPECT_EQ(w.focused(), "Mode");
    std::vector<std::string> walk;
    for (Key k : {Key::Left, Key::Up, Key::Up, Key::Up, Key::Down, Key::Left}) {
        w.scene->key(k);
        walk.push_back(w.focused());
    }
    EXPECT_EQ(walk, (std::vector<std::string>{"Gear", "Resume", "Play", "Play", "Resume", "Resume"}))
        << "the nearest that way, and nowhere when there is nothing that way";
    EXPECT_TRUE(w.scene->key(Key::Enter));
    EXPECT_EQ(w.pressed, std::vector<std::string>{"Resume"});
    // A hidden button is passed over; a finger takes the focus away.
    w.scene->find("Gear")->setActive(false);
    w.scene->key(Key::Right);
    EXPECT_EQ(w.focused(), "Mode");
    w.input.fingerDown(0, {10, 1000});
    w.frames(1);
    EXPECT_EQ(w.focused(), "none");
    EXPECT_FALSE(w.scene->key(Key::Backspace)) << "not a key for buttons";
}

TEST(KeyboardFocus, KeepsToTheSheetOverTheMenuAndIsOffWhereNotAskedFor) {
    MenuWorld w;
    GameObject& sheet = element(w, "Sheet", {300, 100}, {1300, 900});
    sheet.get<UIRect>()->modal = true;
    w.button("Large", {50, 50}, &sheet);
    w.button("Done", {50, 400}, &sheet);
    std::vector<std::string> tabs;
    for (int i = 0; i < 3; ++i) {
        w.scene->key(Key::Tab);
        tabs.push_back(w.focused());
    }
    EXPECT_EQ(tabs, (std::vector<std::string>{"Large", "Done", "Large"}));
    sheet.setActive(false);
    w.scene->key(Key::Tab);
    EXPECT_EQ(w.focused(), "Play") << "the sheet closed, the focus goes back to the menu";
    w.scene->canvas().keyboardFocus = false;
    EXPECT_FALSE(w.scene->key(Key::Tab));
    EXPECT_FALSE(w.scene->key(Key::Enter));
}

}  // namespace

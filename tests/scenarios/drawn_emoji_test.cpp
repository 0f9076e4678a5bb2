// The browser build cuts its colour-emoji font down to the emoji that the game's sources name
// (scripts/web/fonts.py). Every emoji the game really draws must be among them, or the page
// shows an empty box where it should be: the menu in both modes, the sandbox with each
// inventory page, the things list, each background, and every spawnable thing in the world.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>

#include "content/catalogue.h"
#include "engine/game_object.h"
#include "engine/render.h"
#include "engine/scene.h"
#include "tests/support/scenario.h"

namespace {

std::set<char32_t> fontList() {
    std::string cmd = std::string("python3 '") + SANDBOX_SOURCE_DIR + "/scripts/web/fonts.py' --list";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(cmd.c_str(), "r"), pclose);
    std::set<char32_t> out;
    if (!pipe) return out;
    unsigned long cp = 0;
    while (std::fscanf(pipe.get(), "%lx", &cp) == 1) out.insert(char32_t(cp));
    return out;
}

void collect(const eng::Sprite* sprite, std::set<char32_t>& out) {
    if (!sprite) return;
    for (const eng::Shape& shape : sprite->shapes)
        if (shape.kind == eng::Shape::Kind::Glyph) out.insert(shape.glyph);
}

// What the current frame draws, world and UI.
void drawn(Scenario& s, std::set<char32_t>& out) {
    eng::DrawList list;
    s.game().draw(list);
    for (const eng::SpriteDraw& d : list.sprites) collect(d.sprite, out);
    for (const eng::UIDraw& u : list.ui) collect(u.sprite, out);
}

std::string hex(char32_t cp) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", unsigned(cp));
    return buf;
}

TEST(DrawnEmoji, EveryEmojiTheGameDrawsIsInTheBrowserFont) {
    const std::set<char32_t> font = fontList();
    ASSERT_GT(font.size(), 20u) << "fonts.py --list gave nothing; is python3 there?";
    std::set<char32_t> seen;

    for (int mode : {0, 1}) {
        ScenarioOptions o;
        o.scene = 0;
        o.settings["mode"] = mode;
        Scenario menu(o);
        menu.step();
        drawn(menu, seen);
    }

    Scenario s;
    s.step();
    drawn(s, seen);
    for (const char* button : {"Inventory1", "Inventory2", "Inventory3", "BgButton", "BgButton", "BgButton"}) {
        if (s.scene().find(button)) s.press(button);
        s.step();
        drawn(s, seen);
    }
    s.press("ThingsButton");
    s.step();
    drawn(s, seen);
    if (s.scene().find("XButton")) s.press("XButton");

    // Every thing, slot or not, spawned at once along the floor.
    float x = -20;
    for (const content::Family& f : content::families()) {
        for (const content::CatalogueEntry& e : f.entries)
            if (e.thing) s.spawn(e.thing->name, {x += 0.5f, 0});
        for (const eng::TemplatePtr& t : f.templates)
            if (t) s.spawn(t->name, {x += 0.5f, 0});
    }
    s.step();
    drawn(s, seen);

    EXPECT_GT(seen.size(), 10u) << "the tour drew almost no emoji: it no longer sees the game";
    for (char32_t cp : seen) EXPECT_TRUE(font.count(cp)) << hex(cp) << " is drawn but not in the browser's font";
}

}  // namespace

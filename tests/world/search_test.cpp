// Finding things: the search field in the panel's header, the fourth tab of starred and recent
// things, and the star a long press puts on a slot; both lists outlast a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/keys.h"
#include "engine/game_object.h"
#include "engine/input.h"
#include "engine/scene.h"
#include "engine/settings.h"
#include "engine/ui.h"
#include "tests/support/scenario.h"
#include "world/display.h"
#include "world/favourites.h"
#include "world/thingFinder.h"
#include "world/thing_search.h"

namespace {

game::thingFinder& finderOf(Scenario& s) {
    game::thingFinder* f = game::thingFinder::of(s.scene());
    EXPECT_NE(f, nullptr);
    return *f;
}

// The templates the fourth page shows now, in its order.
std::vector<std::string> shown(Scenario& s) {
    game::thingFinder& f = finderOf(s);
    std::vector<std::string> out;
    for (int i : f.shown()) out.push_back(f.things[size_t(i)].name);
    return out;
}

void search(Scenario& s, const std::string& text) {
    s.press("SearchField");
    s.scene().type(text);
    s.step();
}

bool pageShows(Scenario& s, int page) {
    eng::GameObject* p = s.scene().find("invL" + std::to_string(page));
    return p && p->activeInHierarchy();
}

// A finger held still on the object for `seconds`, then lifted.
void holdDown(Scenario& s, const std::string& name, float seconds = 0.7f) {
    eng::Rect r = s.object(name).get<eng::UIRect>()->screenRect();
    s.touchDownScreen({r.x + r.w / 2, r.y + r.h / 2});
    s.step(int(seconds * 60));
    s.release();
}

TEST(SearchText, FoldsCaseAndAccentsAndSplitsWords) {
    struct Case {
        const char* text;
        const char* folded;
    } cases[] = {
        {"Sniper Rifle", "sniper rifle"},
        {"R\xc3\x8d" "FLE", "rifle"},                           // RÍFLE
        {"cre\xcc\x80me br\xc3\xbbl\xc3\xa9" "e", "creme brulee"},  // a combining grave, û, é
        {"Stra\xc3\x9f" "e", "strasse"},
        {"\xc5\x81\xc3\xb3" "d\xc5\xba", "lodz"},
        {"one-shot, 12 damage.", "one shot  12 damage "},
    };
    for (const Case& c : cases) EXPECT_EQ(game::search::folded(c.text), c.folded) << c.text;
    EXPECT_TRUE(game::search::matches("rif", "Hunting rifle"));
    EXPECT_FALSE(game::search::matches("fle", "Hunting rifle"));      // a word's start, not its middle
    EXPECT_TRUE(game::search::matches("SNIPER rif", "Sniper rifle"));  // every word of the query
    EXPECT_FALSE(game::search::matches("sniper rifle", "Hunting rifle"));
    EXPECT_FALSE(game::search::matches("  ", "anything"));
    EXPECT_FALSE(game::search::matches("\xff\xfe", "anything"));       // broken bytes are no word
}

// "rifle" finds the three rifles and nothing else, however it is written; the slots it shows
// spawn as a page's do; clearing the field brings back the page that was showing.
TEST(Search, FindsTheRiflesAndClearingItBringsThePageBack) {
    const std::vector<std::string> rifles = {"puska5", "puska6", "puska7"};
    for (const char* query : {"rifle", "RIFLE", "R\xc3\xaf" "fle", "  rif "}) {
        SCOPED_TRACE(query);
        Scenario s;
        s.press("Inventory2");
        search(s, query);
        EXPECT_EQ(shown(s), rifles);
        EXPECT_TRUE(pageShows(s, 4));
        EXPECT_FALSE(pageShows(s, 2));
        s.press("puska6Slot");
        ASSERT_EQ(s.disp().globalList.size(), 1u);
        EXPECT_EQ(s.disp().globalList[0]->name(), "puska6(Clone)");
        s.game().scene().key(eng::Key::Escape);
        s.step();
        EXPECT_TRUE(pageShows(s, 2));
        EXPECT_FALSE(pageShows(s, 4));
    }
}

TEST(Search, ANameThatMatchesNothingSaysSoAndATabEndsTheSearch) {
    Scenario s;
    search(s, "zzzz");
    EXPECT_TRUE(shown(s).empty());
    EXPECT_TRUE(s.object("Empty").activeInHierarchy());
    s.press("Inventory3");
    s.step();
    EXPECT_EQ(finderOf(s).field->text, "");
    EXPECT_TRUE(pageShows(s, 3));
}

// The / key gives the field the keyboard; typing with the panel closed opens it on what was
// found.
TEST(Search, SlashThenTypingOpensAClosedPanel) {
    Scenario s;
    s.press("InventoryButton");
    ASSERT_FALSE(s.disp().inventoryIsEnabled);
    EXPECT_TRUE(content::pressKey(s.scene(), "Slash").taken);
    ASSERT_EQ(s.scene().focusedField(), finderOf(s).field.get());
    EXPECT_FALSE(content::pressKey(s.scene(), "Slash").taken);  // it has the keyboard already
    s.scene().type("knife");
    s.step();
    EXPECT_TRUE(s.disp().inventoryIsEnabled);
    EXPECT_TRUE(pageShows(s, 4));
    EXPECT_FALSE(shown(s).empty());
}

// A long press stars a slot (its mark shows, it spawns nothing); the fourth tab shows the
// starred, then the last eight spawned, newest first, each once; all of it comes back after a
// restart through the settings file.
TEST(Favourites, AStarAndTheRecentSurviveARestart) {
    ScenarioOptions o;
    o.fileSettings = true;
    eng::SettingValues kept;
    {
        Scenario s(o);
        holdDown(s, "crateSlot");
        EXPECT_TRUE(s.disp().globalList.empty());
        EXPECT_TRUE(s.object("crateSlot").findChild("Star")->activeSelf());
        for (const char* slot : {"crateSlot", "StickSlot", "crateSlot", "ballSlot"}) s.press(slot);
        s.press("Inventory4");
        s.step();
        EXPECT_EQ(shown(s), (std::vector<std::string>{"crate", "ball", "Stick"}));
        // The next run reads the file the game wrote.
        eng::FileSettings again(s.dataDir());
        EXPECT_EQ(again.getList(game::favourites::kStarredKey), (eng::SettingList{"crate"}));
        EXPECT_EQ(again.getList(game::favourites::kRecentKey), (eng::SettingList{"ball", "crate", "Stick"}));
        kept = again.values();
    }
    ScenarioOptions next;
    next.settings = kept;
    Scenario s(next);
    s.press("Inventory4");
    s.step();
    EXPECT_EQ(shown(s), (std::vector<std::string>{"crate", "ball", "Stick"}));
    // A second long press takes the star away.
    holdDown(s, "crateSlot");
    EXPECT_TRUE(game::favourites::starred(&s.settings()).empty());
}

TEST(Favourites, TheRecentKeepTheLastEightNewestFirst) {
    eng::MemorySettings settings;
    for (int i = 0; i < 12; ++i) game::favourites::noteSpawned(settings, "t" + std::to_string(i % 10));
    EXPECT_EQ(game::favourites::recent(&settings),
              (eng::SettingList{"t1", "t0", "t9", "t8", "t7", "t6", "t5", "t4"}));
}

}  // namespace

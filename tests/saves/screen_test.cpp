// The scenes screen as a player uses it: opened from the pause, a slot picked and saved into,
// saved over only after saying so, loaded, deleted only after saying so, shared and brought in
// from a file; and the undo button that shows after an act.
#include <gtest/gtest.h>

#include "engine/storage.h"
#include "engine/ui.h"
#include "tests/saves/saves_helpers.h"
#include "world/slotsScreen.h"
#include "world/slots.h"

using namespace saves_test;

namespace {

// Hands files on to a list, and hands in the one the test gives.
struct FakeSharing : eng::Sharing {
    std::vector<std::pair<std::string, std::string>> sent;
    std::string nextName, nextBytes, nextWhy;
    bool send(const std::string& name, const std::string& bytes, std::string* where) override {
        sent.emplace_back(name, bytes);
        *where = "the test";
        return true;
    }
    bool canPick() const override { return true; }
    void pick(size_t, Picked got) override { got(nextName, nextBytes, nextWhy); }
};

struct Screen {
    eng::MemoryStorage storage;
    FakeSharing sharing;
    std::unique_ptr<Scenario> s;
    Screen() {
        ScenarioOptions o;
        o.storage = &storage;
        s = std::make_unique<Scenario>(o);
        s->scene().services().sharing = &sharing;
        s->spawn("crate", {2, 0}, Scenario::Registry::Yes);
        s->step(30);
    }
    game::slotsScreen& screen() { return *game::slotsScreen::of(s->scene()); }
    void press(const std::string& name) {
        s->press(name);
        s->step(1);
    }
    std::string notice() { return s->scene().find("Notice") ? s->object("Line").get<eng::Text>()->text : ""; }
    size_t things() { return game::savedThings(s->disp()).size(); }
};

TEST(ScenesScreen, OpensFromThePauseAndSavesLoadsAndDeletesWithConfirmation) {
    Screen t;
    EXPECT_FALSE(t.s->scene().find("ScenesButton")) << "only while paused";
    t.press("Pause");
    t.press("ScenesButton");
    ASSERT_TRUE(t.screen().isOpen());
    t.press("Slot2Tile");
    EXPECT_EQ(t.screen().picked, 2);
    EXPECT_FALSE(t.s->object("SlotLoad").get<eng::Button>()->interactable) << "an empty slot has nothing to load";
    t.press("SlotSave");
    EXPECT_TRUE(t.storage.files().count("slot2.json"));
    EXPECT_EQ(t.notice(), "saved in slot 2");

    // Saving over asks first; cancelled, the slot keeps what it had.
    std::string first = t.storage.files().at("slot2.json");
    t.s->spawn("ball", {-3, 0}, Scenario::Registry::Yes);
    t.press("SlotSave");
    EXPECT_TRUE(t.s->scene().find("ScenesConfirm"));
    EXPECT_EQ(t.s->object("Question").get<eng::Text>()->text, "Save over slot 2?");
    t.press("ScenesNo");
    EXPECT_EQ(t.storage.files().at("slot2.json"), first);
    t.press("SlotSave");
    t.press("ScenesYes");
    EXPECT_NE(t.storage.files().at("slot2.json"), first);

    // Loading puts the slot's scene in place and closes the screen.
    t.press("ScenesClose");
    t.s->press("DeleteAll");
    t.s->step(1);
    ASSERT_EQ(t.things(), 0u);
    t.press("ScenesButton");
    t.press("Slot2Tile");
    t.press("SlotLoad");
    EXPECT_FALSE(t.screen().isOpen());
    EXPECT_EQ(t.things(), 2u);

    // Deleting asks first too.
    t.press("ScenesButton");
    t.press("SlotDelete");
    EXPECT_EQ(t.s->object("Question").get<eng::Text>()->text, "Delete slot 2?");
    t.press("ScenesYes");
    EXPECT_FALSE(t.storage.files().count("slot2.json"));
    t.press("ScenesClose");
    EXPECT_FALSE(t.screen().isOpen());
    EXPECT_TRUE(t.s->scene().find("ScenesButton"));
}

TEST(ScenesScreen, SharesASlotAndBringsAFileIntoOneRefusingABadFile) {
    Screen t;
    t.press("Pause");
    t.press("ScenesButton");
    t.press("Slot1Tile");
    t.press("SlotSave");
    t.press("SlotShare");
    ASSERT_EQ(t.sharing.sent.size(), 1u);
    EXPECT_EQ(t.sharing.sent[0].first, "stick-sandbox-slot1.json");
    EXPECT_EQ(t.sharing.sent[0].second, t.storage.files().at("slot1.json"));

    // The shared file brought into slot 4.
    t.sharing.nextName = "from-a-friend.json";
    t.sharing.nextBytes = t.sharing.sent[0].second;
    t.press("Slot4Tile");
    t.press("SlotImport");
    EXPECT_EQ(t.storage.files().at("slot4.json"), t.sharing.nextBytes);
    EXPECT_EQ(t.notice(), "from-a-friend.json is in slot 4");

    // A damaged file is refused with its reason, and slot 5 stays empty.
    t.sharing.nextBytes = "{\"game\": \"stick sandbox scene\", \"version\": 1, \"things\": [{\"template\": \"dragon\"";
    t.press("Slot5Tile");
    t.press("SlotImport");
    EXPECT_FALSE(t.storage.files().count("slot5.json"));
    EXPECT_NE(t.notice().find("was not brought in: "), std::string::npos) << t.notice();

    // Over a used slot it asks first.
    t.sharing.nextBytes = t.storage.files().at("slot1.json");
    t.press("Slot4Tile");
    t.press("SlotImport");
    EXPECT_TRUE(t.s->scene().find("ScenesConfirm"));
    t.press("ScenesYes");
    EXPECT_EQ(t.notice(), "from-a-friend.json is in slot 4");
}

TEST(UndoButton, ShowsAfterAnActAndTakesItBack) {
    Screen t;
    t.s->step(300);  // long after the spawn
    EXPECT_FALSE(t.s->scene().find("Undo"));
    t.press("crateSlot");
    ASSERT_TRUE(t.s->scene().find("Undo")) << "an act: the undo button shows";
    EXPECT_FALSE(t.s->scene().find("Redo"));
    EXPECT_EQ(t.things(), 2u);
    t.press("Undo");
    EXPECT_EQ(t.things(), 1u);
    EXPECT_TRUE(t.s->scene().find("Redo"));
    t.press("Redo");
    EXPECT_EQ(t.things(), 2u);
    t.s->step(300);
    EXPECT_FALSE(t.s->scene().find("Undo")) << "gone a few seconds later";
}

}  // namespace

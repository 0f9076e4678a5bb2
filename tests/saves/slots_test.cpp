// The save slots and the automatic save: a slot saved, loaded into another sandbox, written
// over and deleted; an empty or damaged slot refused with the scene kept; leaving the sandbox
// keeps the scene for the menu's resume; and a kill in the middle of saving leaves the old save
// whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "engine/storage.h"
#include "tests/saves/saves_helpers.h"
#include "world/scene_file.h"
#include "world/slots.h"

using namespace saves_test;
using eng::GameObject;

namespace {

// A picture service that always has a picture: the bytes say which view it was of.
struct FakePictures : eng::ViewPicture {
    int taken = 0;
    bool take(int width, std::string& png, std::string*) override {
        png = "picture " + std::to_string(++taken) + " of width " + std::to_string(width);
        return true;
    }
};

struct Kept {
    eng::MemoryStorage storage;
    FakePictures pictures;
    ScenarioOptions options() {
        ScenarioOptions o;
        o.storage = &storage;
        o.pictures = &pictures;
        return o;
    }
};

size_t things(Scenario& s) { return game::savedThings(s.disp()).size(); }

TEST(Slots, SavedLoadedWrittenOverAndDeleted) {
    Kept kept;
    std::string saved;
    {
        Scenario s(kept.options());
        s.spawn("Stick", {-2, 1.5f}, Scenario::Registry::Yes);
        s.spawn("crate", {3, 0}, Scenario::Registry::Yes);
        s.step(60);
        std::string why;
        ASSERT_TRUE(game::saveSlot(s.scene(), 3, &why)) << why;
        saved = dumpOfThings(s);
    }
    EXPECT_TRUE(kept.storage.files().count("slot3.json"));
    EXPECT_EQ(kept.storage.files().at("slot3.png"), "picture 1 of width 320");

    Scenario other(kept.options());
    std::string why;
    ASSERT_TRUE(game::loadSlot(other.scene(), 3, &why)) << why;
    expectSameDump(saved, dumpOfThings(other), 1e-4, "slot 3: ");

    // Written over with what is there now: one ball.
    other.press("DeleteAll");
    other.spawn("ball", {0, 0}, Scenario::Registry::Yes);
    other.step(2);
    ASSERT_TRUE(game::saveSlot(other.scene(), 3, &why)) << why;
    ASSERT_TRUE(game::loadSlot(other.scene(), 3, &why)) << why;
    EXPECT_EQ(things(other), 1u);
    EXPECT_EQ(kept.storage.files().at("slot3.png"), "picture 2 of width 320");

    eng::Services& services = other.scene().services();
    EXPECT_TRUE(game::slotUsed(services, 3));
    ASSERT_TRUE(game::deleteSlot(services, 3, &why)) << why;
    EXPECT_FALSE(game::slotUsed(services, 3));
    EXPECT_FALSE(kept.storage.files().count("slot3.png"));
}

TEST(Slots, AnEmptyOrDamagedSlotIsRefusedAndTheSceneStays) {
    Kept kept;
    Scenario s(kept.options());
    s.spawn("crate", {3, 0}, Scenario::Registry::Yes);
    s.step(30);
    std::string dump = eng::dumpScene(s.scene()), why;
    EXPECT_FALSE(game::loadSlot(s.scene(), 2, &why));
    EXPECT_EQ(why, "the slot is empty");
    kept.storage.write("slot2.json", "{\"game\": \"stick sandbox scene\", \"version\": 1, \"backgro", nullptr);
    EXPECT_FALSE(game::loadSlot(s.scene(), 2, &why));
    EXPECT_NE(why.find("the text ends"), std::string::npos) << why;
    EXPECT_FALSE(game::loadSlot(s.scene(), 7, &why)) << "there are six slots and the automatic one";
    s.step(1);
    EXPECT_EQ(eng::dumpScene(s.scene()).size(), dump.size());
    EXPECT_EQ(things(s), 1u);
}

// Leaving for the menu keeps the scene; the menu then offers to resume it, and resuming builds
// it again. An empty sandbox left keeps what was kept before.
TEST(Slots, LeavingKeepsTheSceneAndTheMenuResumesIt) {
    Kept kept;
    Scenario s(kept.options());
    EXPECT_FALSE(s.scene().find("ResumeButton")) << "nothing to resume before the first visit";
    s.spawn("Stick", {-2, 1.5f}, Scenario::Registry::Yes);
    s.spawn("top", {4, -5}, Scenario::Registry::Yes);
    s.step(90);
    s.game().loadScene(0);
    s.step(1);
    ASSERT_TRUE(kept.storage.files().count("auto.json")) << "leaving saved the automatic slot";
    std::string left = kept.storage.files().at("auto.json");
    EXPECT_NE(left.find("\"template\": \"top\""), std::string::npos);
    s.step(1);
    EXPECT_TRUE(s.scene().find("ResumeButton")) << "the menu offers to resume";
    s.press("PlayButton");  // an empty visit...
    s.step(3);
    EXPECT_EQ(things(s), 0u);
    s.game().loadScene(0);
    s.step(2);
    s.press("ResumeButton");  // ...leaves the scene to resume as it was
    s.step(1);                // the menu's frame, at whose end the sandbox opens
    s.step(1);                // the sandbox's first: the scene is put in place at its end
    EXPECT_EQ(keeper(s).saveText(), left) << "resumed as it was left";
}

// A save killed at any moment leaves the slot it was writing as it was or as it became, whole:
// never a half-written file.
TEST(Slots, AKillDuringASaveLeavesTheOldSaveReadable) {
    std::string pattern = (std::filesystem::temp_directory_path() / "sandbox-kill-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(pattern.data()));
    std::filesystem::path dir = pattern;
    Kept kept;
    std::string big;
    {
        Scenario s(kept.options());
        for (int i = 0; i < 60; ++i) s.spawn(i % 2 ? "Stick" : "crate", {float(i % 20) * 2 - 20, 2 + float(i / 20) * 3},
                                             Scenario::Registry::Yes);
        s.step(5);
        big = keeper(s).saveText();
    }
    ASSERT_GT(big.size(), 50000u);
    eng::FolderStorage folder(dir);
    ASSERT_TRUE(folder.write("slot1.json", big, nullptr));
    std::mt19937 rng(5);
    for (int round = 0; round < 12; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Saves over and over, each save a different scene text of the same size.
            for (int n = 0;; ++n) {
                std::string text = big;
                text.replace(text.find("\"background\": 1"), 15, "\"background\": " + std::to_string(1 + n % 3));
                eng::FolderStorage(dir).write("slot1.json", text, nullptr);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200 + rng() % 20000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        std::string text, why;
        ASSERT_EQ(folder.read("slot1.json", game::SceneLimits{}.maxBytes, text, &why), eng::ReadStatus::Ok) << why;
        EXPECT_TRUE(game::readSceneFile(text, game::SceneLimits{}, &why)) << "round " << round << ": " << why;
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

}  // namespace

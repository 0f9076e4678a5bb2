// The catalogue's rows: every row of the game has what its behaviour needs, a row that lacks it
// is refused by name, and the numbers a row carries are the ones its behaviour acts on and its
// line in the things list says.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "content/catalogue.h"
#include "content/catalogue_check.h"
#include "content/item_kit.h"
#include "content/sprite_kit.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "items/Strela.h"
#include "items/puska.h"
#include "tests/support/scenario.h"
#include "world/display.h"
#include "world/names.h"

namespace {

namespace names = game::names;
using Effect = game::Strike::Effect;

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += "\n  " + l;
    return out;
}

TEST(Catalogue, EveryRowHasWhatItsBehaviourNeeds) {
    std::vector<std::string> problems = content::catalogueProblems();
    EXPECT_TRUE(problems.empty()) << joined(problems);
    // An empty catalogue would also give no problems, so the rows are counted to show that the
    // check had something to walk.
    size_t rows = 0;
    for (const content::Family& f : content::families()) rows += f.rows.size();
    EXPECT_GT(rows, 60u) << "the check walked the rows of every family";
}

// A melee thing that has all it needs, to break one way at a time.
content::ItemRow goodBlade() {
    // The number in the description is the damage given to the strike below, 6 in both. The row
    // must pass the check as it stands, since each case in the test below breaks one thing and
    // expects exactly one problem.
    content::ItemRow r = content::itemRow("testBlade", "Test blade", "Swing it: 6 damage.", 2, 0.5f,
                                          content::ColliderSpec::box({1, 0.2f}),
                                          content::makeSprite("testBlade", {eng::Shape::box({0, 0}, {1, 0.2f}, eng::Color::white())}));
    r.tag = names::kTagKnife;
    r.sound = "stab";
    r.strike = game::Strike::damaging(6);
    return r;
}

// The row is checked as a family of its own on top of the real ones, so the names it uses are
// looked up among what the catalogue makes. The result counts only this row's problems as long as
// the real rows have none.
std::vector<std::string> problemsWith(const content::ItemRow& row) {
    std::vector<content::Family> all = content::families();
    all.push_back(content::itemFamily({row}));
    return content::catalogueProblems(all);
}

TEST(Catalogue, ARowThatLacksWhatItsBehaviourNeedsIsRefusedByName) {
    EXPECT_TRUE(problemsWith(goodBlade()).empty()) << joined(problemsWith(goodBlade()));
    struct Case {
        const char* what;
        // Changes a fresh copy of the good row in place, so no case sees what another one did.
        std::function<void(content::ItemRow&)> breakIt;
        const char* said;  // part of the one problem it gives
    };
    const Case cases[] = {
        {"no picture", [](content::ItemRow& r) { r.sprite = nullptr; }, "no picture"},
        {"a sound the game does not make", [](content::ItemRow& r) { r.sound = "stabb"; }, "\"stabb\""},
        {"no sound", [](content::ItemRow& r) { r.sound.clear(); }, "no sound"},
        {"a melee tag, no strike", [](content::ItemRow& r) { r.strike.reset(); }, "no strike"},
        {"a strike for no damage", [](content::ItemRow& r) { r.strike = game::Strike::damaging(0); }, "does none"},
        {"a gun without a bullet",
         [](content::ItemRow& r) {
             // The strike goes along with the knife tag, which leaves the missing bullet as the
             // one thing to report.
             r.tag = names::kTagGun;
             r.strike.reset();
         },
         "no bullet"},
        {"a bullet the catalogue does not make",
         [](content::ItemRow& r) {
             // The damage is set so that only the bullet's name is wrong; the case after this one
             // is the reverse, a real bullet with no damage.
             r.bullet = "metak2";
             r.bulletDamage = 3;
         },
         "\"metak2\""},
        {"a bullet without its damage", [](content::ItemRow& r) { r.bullet = std::string(names::kMetak); },
         "its damage"},
        {"a burst with no reach", [](content::ItemRow& r) {
             // The burst is given a force but its radius is left as made, which is what the check
             // calls no reach.
             r.burst.emplace();
             r.burst->force = 1000;
         }, "no reach"},
        {"a burst lighting what the catalogue does not make",
         [](content::ItemRow& r) {
             r.burst.emplace();
             r.burst->radius = 3;
             r.burst->force = 1000;
             r.burst->fuse = "bure3";
         }, "\"bure3\""},
        {"no title on a page", [](content::ItemRow& r) { r.title.clear(); }, "no title"},
        {"a number left out of its line",
         [](content::ItemRow& r) { r.description = "Swing it: {} damage."; }, "number missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        content::ItemRow row = goodBlade();
        c.breakIt(row);
        std::vector<std::string> problems = problemsWith(row);
        ASSERT_EQ(problems.size(), 1u) << joined(problems);
        // rfind with start 0 can match only at the very beginning, so the message has to open with
        // the row's name.
        EXPECT_EQ(problems[0].rfind("testBlade: ", 0), 0u) << problems[0];
        EXPECT_NE(problems[0].find(c.said), std::string::npos) << problems[0];
    }
    // Two rows of one name would make one thing twice.
    std::vector<content::Family> all = content::families();
    // A good row in every way but its name, which a real row already has. The clash is reported
    // once for the pair, not once for each row.
    content::ItemRow knife = goodBlade();
    knife.name = names::kNoz1;
    all.push_back(content::itemFamily({knife}));
    std::vector<std::string> twice = content::catalogueProblems(all);
    ASSERT_EQ(twice.size(), 1u) << joined(twice);
    EXPECT_NE(twice[0].find("noz1: made by two rows"), std::string::npos) << twice[0];
}

// The number in a row is the one its behaviour is handed and its line says: the strike of
// every melee thing, the bullet damage of every firer, the arrow's damage and life.
TEST(Catalogue, EachRowHandsItsNumbersToItsBehaviourAndItsLine) {
    Scenario s;
    auto& store = s.scene().templates();
    const content::Family weapons = content::weapons();
    size_t strikes = 0, firers = 0;
    for (const content::ItemRow& row : weapons.rows) {
        SCOPED_TRACE(row.name);
        eng::GameObject* proto = store.prototype(row.name);
        ASSERT_NE(proto, nullptr);
        if (row.strike) {
            ++strikes;
            auto* p = proto->get<game::puska>();
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->strike.effect, row.strike->effect);
            EXPECT_EQ(p->strike.damage, row.strike->damage);
            // Only a strike that deals damage has to name its number in the line; for 6 the text
            // searched for is "6 damage".
            if (row.strike->effect == Effect::Damage) {
                EXPECT_NE(row.description.find(std::to_string(row.strike->damage) + " damage"), std::string::npos)
                    << row.description;
            }
        }
        if (row.bulletDamage) {
            ++firers;
            const auto& table = s.disp().bulletDamages;
            // Bullet damage is read from the display's table, where the entry is found by the
            // firer's name.
            auto it = std::find_if(table.begin(), table.end(), [&](const game::BulletDamage& d) { return d.firer == row.name; });
            ASSERT_NE(it, table.end());
            EXPECT_EQ(it->damage, *row.bulletDamage);
            // A firer whose bullets do 0 damage is still counted and looked up, but its line need
            // not mention a number.
            if (*row.bulletDamage > 0) {
                EXPECT_NE(row.description.find(std::to_string(*row.bulletDamage) + " damage"), std::string::npos)
                    << row.description;
            }
        }
    }
    // Both blocks above are skipped for rows without the value, so a lost strike or bullet damage
    // would pass unseen without these totals. 14 + 1 + 1 + 2 = 18 and 9 + 3 = 12; a new weapon of
    // either sort has to raise them.
    EXPECT_EQ(strikes, 18u) << "fourteen blades, the shocker, the drill and the two lights";
    EXPECT_EQ(firers, 12u) << "nine guns and three tanks";

    auto* arrow = store.prototype(std::string(names::kStrela))->get<game::Strela>();
    ASSERT_NE(arrow, nullptr);
    auto row = std::find_if(weapons.rows.begin(), weapons.rows.end(),
                            [](const content::ItemRow& r) { return r.name == names::kStrela; });
    ASSERT_NE(row, weapons.rows.end());
    EXPECT_NE(row->description.find(std::to_string(arrow->damage) + " damage"), std::string::npos) << row->description;
    EXPECT_GT(arrow->lifetime, 0);
}

TEST(Catalogue, DescribeFillsEachPlaceWithTheNextNumber) {
    // A whole number is written without decimals, 10 and not 10.0, while 1.5 keeps its fraction.
    EXPECT_EQ(content::describe("{} damage, gone after {} s.", {10, 1.5}), "10 damage, gone after 1.5 s.");
    // A number with no place to go is dropped.
    EXPECT_EQ(content::describe("no numbers", {4}), "no numbers");
    EXPECT_EQ(content::describe("{} and {}", {2}), "2 and {}") << "a place left over stays, and the check finds it";
}

}  // namespace

/*
 * Gathers the faults of catalogue rows and entries as lines of text, going on past the first so
 * that one run shows them together. catalogueProblems collects the template names of all families
 * before it looks at a row, because a row may fire or light something made by another family. It
 * then hands that list to rowProblems for each row, and gives a shorter check to entries whose
 * name matches no row of their family.
 */
#include "content/catalogue_check.h"

#include <algorithm>
#include <set>

#include "content/sounds.h"
#include "world/names.h"

namespace content {

namespace {

namespace names = game::names;
using Effect = game::Strike::Effect;

bool known(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

bool meleeTag(const std::string& tag) {
    return tag == names::kTagKnife || tag == names::kTagShocker || tag == names::kTagDrill;
}

}  // namespace

// The tests are independent, so one row can give several lines. The title stands in for an empty
// name so that the reader can still find the row.
std::vector<std::string> rowProblems(const ItemRow& row, const std::vector<std::string>& templates) {
    std::vector<std::string> out;
    const std::string who = row.name.empty() ? "a row without a name (titled \"" + row.title + "\")" : row.name;
    auto lacks = [&](const std::string& what) { out.push_back(who + ": " + what); };

    if (!row.sprite) lacks("has no picture (sprite)");
    if (row.page < 0 || row.page > 3) lacks("is on page " + std::to_string(row.page) + "; pages are 1 to 3, 0 for none");
    if (row.page > 0 && row.title.empty()) lacks("is on a page but has no title");
    if (row.page > 0 && row.description.empty()) lacks("is on a page but has no line for the things list");
    if (row.description.find("{}") != std::string::npos) lacks("has a number missing from its line: " + row.description);

    // Built on the first call and kept, so checking many rows asks for the sound list once.
    static const std::vector<std::string> sounds = soundNames();
    if (!row.sound.empty() && !known(sounds, row.sound)) lacks("plays \"" + row.sound + "\", a sound the game does not make");

    const bool melee = meleeTag(row.tag);
    if (melee && !row.strike) lacks("is tagged \"" + row.tag + "\" for melee but has no strike");
    // Looks at any strike, whatever the tag. Zero damage is a fault only when the effect is
    // Damage; other effects may leave it at 0.
    if (row.strike && row.strike->effect == Effect::Damage && row.strike->damage <= 0)
        lacks("strikes for damage but does none");
    if (row.tag == names::kTagGun && row.bullet.empty()) lacks("is a gun but has no bullet");
    if (!row.bullet.empty()) {
        if (!known(templates, row.bullet)) lacks("fires \"" + row.bullet + "\", which the catalogue does not make");
        if (!row.bulletDamage) lacks("fires a bullet but does not say its damage");
    }
    if (row.burst) {
        // Written as !(x > 0) rather than x <= 0 so that a NaN would fail too.
        if (!(row.burst->radius > 0) || !(row.burst->force > 0)) lacks("bursts with no reach or no push");
        if (row.sound.empty()) lacks("bursts but has no sound");
        if (!row.burst->fuse.empty() && !known(templates, std::string(row.burst->fuse)))
            lacks("lights \"" + std::string(row.burst->fuse) + "\", which the catalogue does not make");
    }
    // A melee thing whose strike is Harmless may stay silent, as long as it fires no bullet.
    const bool strikes = melee && row.strike && row.strike->effect != Effect::Harmless;
    if ((strikes || !row.bullet.empty()) && row.sound.empty()) lacks("strikes or fires but has no sound");
    return out;
}

std::vector<std::string> catalogueProblems(const std::vector<Family>& all) {
    std::vector<std::string> templates;
    for (const Family& f : all) {
        for (const CatalogueEntry& e : f.entries)
            if (e.thing) templates.push_back(e.thing->name);
        for (const eng::TemplatePtr& t : f.templates)
            if (t) templates.push_back(t->name);
    }
    std::vector<std::string> out;
    // insert reports false for a name already there, so a name made three times gives two lines.
    // Entries and templates were pooled above, so a name found in both lists of a family counts as
    // a repeat as well.
    std::set<std::string> seen;
    for (const std::string& name : templates)
        if (!seen.insert(name).second) out.push_back(name + ": made by two rows (names must be unique)");
    for (const Family& f : all) {
        // Filled from all of the family's rows before its entries are read, so entries that
        // rowProblems has covered can be skipped. It starts afresh for each family.
        std::set<std::string> rows;
        for (const ItemRow& row : f.rows) {
            rows.insert(row.name);
            for (std::string& p : rowProblems(row, templates)) out.push_back(std::move(p));
        }
        // The entries that come from no row (the ragdolls' looks): what a slot and the things
        // list show.
        for (const CatalogueEntry& e : f.entries) {
            // The continue matters: the checks below read e.thing.
            if (!e.thing) {
                out.push_back("\"" + e.title + "\": an entry without a template");
                continue;
            }
            if (rows.count(e.thing->name)) continue;
            if (!e.icon) out.push_back(e.thing->name + ": has no picture for its slot");
            if (e.title.empty()) out.push_back(e.thing->name + ": has no title");
        }
    }
    return out;
}

}  // namespace content

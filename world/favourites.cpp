/*
 * Keeps two lists of names in the settings store. Each change reads a list, edits the copy and
 * writes it back whole; null settings read as empty lists.
 */
#include "world/favourites.h"

#include <algorithm>

namespace game::favourites {

eng::SettingList starred(const eng::Settings* settings) {
    return settings ? settings->getList(kStarredKey) : eng::SettingList{};
}

bool isStarred(const eng::Settings* settings, std::string_view name) {
    eng::SettingList list = starred(settings);
    return std::find(list.begin(), list.end(), name) != list.end();
}

bool toggleStar(eng::Settings& settings, const std::string& name) {
    eng::SettingList list = starred(&settings);
    auto at = std::find(list.begin(), list.end(), name);
    // Taken before the list is edited, since erasing or appending can invalidate the iterator.
    bool now = at == list.end();
    if (now) {
        // A full list gives up its oldest star rather than refuse the new one.
        if (list.size() >= eng::kMaxSettingListItems) list.erase(list.begin());
        list.push_back(name);
    } else {
        list.erase(at);
    }
    settings.setList(kStarredKey, std::move(list));
    return now;
}

eng::SettingList recent(const eng::Settings* settings) {
    eng::SettingList list = settings ? settings->getList(kRecentKey) : eng::SettingList{};
    // A stored list may be longer than the limit, so it is cut on reading too.
    if (list.size() > kRecentCount) list.resize(kRecentCount);
    return list;
}

void noteSpawned(eng::Settings& settings, const std::string& name) {
    eng::SettingList before = recent(&settings);
    eng::SettingList list = before;
    // Removing the name first keeps it single: noting c on a, b, c gives c, a, b.
    list.erase(std::remove(list.begin(), list.end(), name), list.end());
    list.insert(list.begin(), name);
    if (list.size() > kRecentCount) list.resize(kRecentCount);
    // Spawning the same thing repeatedly leaves the list equal, so nothing is written.
    if (list != before || !settings.has(kRecentKey)) settings.setList(kRecentKey, std::move(list));
}

}  // namespace game::favourites

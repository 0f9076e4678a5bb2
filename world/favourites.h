// The things a player starred (a long press on a slot) and the last ones spawned, kept in the
// settings store as lists of template names, so both outlast the run. The fourth page of the
// inventory shows them: the starred first, in the order they were starred, then the recent,
// newest first.
#pragma once
#include <string>
#include <string_view>

#include "engine/settings.h"

namespace game::favourites {

inline constexpr const char* kStarredKey = "favourites";
inline constexpr const char* kRecentKey = "recents";
inline constexpr size_t kRecentCount = 8;

eng::SettingList starred(const eng::Settings* settings);
bool isStarred(const eng::Settings* settings, std::string_view name);
// Stars the thing, or takes its star away; true when it is starred now.
bool toggleStar(eng::Settings& settings, const std::string& name);

// Newest first, each thing once, at most kRecentCount.
eng::SettingList recent(const eng::Settings* settings);
// The thing was just spawned: it goes first; the list is written only when it changes.
void noteSpawned(eng::Settings& settings, const std::string& name);

}  // namespace game::favourites

// Finding a thing by what it is called or does: the search field's matching. A query matches a
// thing when each of its words starts a word of the thing's title or description, whatever the
// case and the accents ("RIFLE", "rífle" and "rif" all find the rifles; "sniper rifle" only the
// one). Pure text: nothing here knows the scene.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace game::search {

// Lower-case, with the accents of Latin letters taken off (é to e, ß to ss, a combining mark
// dropped), every character that is neither a letter nor a digit a space.
std::string folded(std::string_view utf8);
// The words of a text (folded first).
std::vector<std::string> words(std::string_view utf8);
// Whether every word of the query starts one of the text's words; a query with no words
// matches nothing.
bool matches(const std::vector<std::string>& queryWords, const std::vector<std::string>& textWords);
bool matches(std::string_view query, std::string_view text);

}  // namespace game::search

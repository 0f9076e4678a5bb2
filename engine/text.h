// Text that came from outside (files, scripts, the command line) on its way to a terminal or a
// JSON file: invalid UTF-8 and control characters must not reach either raw.
#pragma once
#include <string>
#include <string_view>

namespace eng {

// The length of the valid UTF-8 sequence at `at` (1 to 4) with its code point in `cp`, or 0
// when the bytes there are not valid UTF-8 (overlong forms and surrogates included).
size_t utf8Sequence(std::string_view s, size_t at, char32_t& cp);

// Appends the code point as UTF-8 (1 to 4 bytes); the reverse of utf8Sequence.
void appendUtf8(std::string& out, char32_t cp);

// The text with control characters (C0, DEL and C1) written as \xNN or \u{NNNN} and invalid
// UTF-8 bytes as \xNN, so that nothing in it can move a terminal's cursor or change its colours.
std::string escapeControls(std::string_view s);

// A name from outside as a message shows it: whole when short, otherwise its first bytes (cut
// at a whole character) and how long it was, so a huge name cannot flood the terminal.
std::string shownName(std::string_view name, size_t maxBytes = 80);

// Appends the text as a JSON string literal: quotes, backslashes and control characters
// escaped, invalid UTF-8 bytes replaced by U+FFFD.
void appendJsonString(std::string& out, std::string_view s);

}  // namespace eng

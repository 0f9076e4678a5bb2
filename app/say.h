// Everything the program says on stderr goes through here: file names, script lines and
// values from files may hold control characters, which must never reach the terminal raw.
#pragma once
#include <string>

namespace app {

// Prints "sandbox: MESSAGE" and a newline, with control characters escaped.
void say(const std::string& message);

}  // namespace app

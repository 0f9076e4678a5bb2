// The browser's side of a windowed run: the page's animation frames call the one frame
// function, and the page can ask the running game where things are (for its smoke test and
// for measuring frame times).
#pragma once
#include "app/frame.h"

namespace app {

// Hands `frame` to the browser, which calls it once per animation frame, and does not return:
// the callers' frames stay alive under it. The references must outlive the page.
int runInBrowser(WindowFrame& frame, eng::Game& game, platform::Video& video);

}  // namespace app

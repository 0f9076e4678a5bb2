/*
 * Builds the whole physics export in memory before touching the disk, so the file is written in a
 * single atomic step.
 */
#include "app/export_physics.h"

#include <sstream>

#include "app/say.h"
#include "engine/file_io.h"
#include "engine/physics.h"

namespace app {

int exportPhysics(eng::Game& game, const std::string& path) {
    std::ostringstream out;
    game.scene().physics().exportWorld(out);
    std::string why;
    if (!eng::writeFileAtomically(path, out.str(), &why)) {
        say("cannot write " + path + ": " + why);
        return 1;
    }
    return 0;
}

}  // namespace app

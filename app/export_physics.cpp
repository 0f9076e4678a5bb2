#include "app/export_physics.h"

#include <fstream>

#include "app/say.h"
#include "engine/physics.h"

namespace app {

int exportPhysics(eng::Game& game, const std::string& path) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) game.scene().physics().exportWorld(out);
    out.close();
    if (!out) {
        say("cannot write " + path);
        return 1;
    }
    return 0;
}

}  // namespace app

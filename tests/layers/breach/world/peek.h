// Game code that reaches into the engine's private physics: refused.
#include "engine/private/physics_world.h"

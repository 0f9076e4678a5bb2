// A backend that includes game code: refused.
#include "world/display.h"

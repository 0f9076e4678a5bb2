// An engine header that reaches for SDL: the layer check must refuse it.
#pragma once
#include <SDL.h>

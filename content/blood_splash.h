// The blood splash template "blood": a few droplets that `blood` scatters.
#pragma once
#include "engine/template.h"

namespace content {
eng::TemplatePtr bloodSplash();
}

#include "content/catalogue.h"

namespace content {
// Placeholder until the ragdolls land.
Family ragdolls() { return {}; }
}  // namespace content

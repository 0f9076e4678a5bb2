#include "content/catalogue.h"

namespace content {
// Placeholder until hats and food land.
Family accessories() { return {}; }
}  // namespace content

#include "content/trash_bin.h"

namespace content {
// Placeholder until the bin lands.
void buildTrashBin(eng::Scene&) {}
}  // namespace content

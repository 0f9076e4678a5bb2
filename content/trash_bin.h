// Adds the trash bin to the sandbox scene (its UI element and its trigger).
#pragma once

namespace eng { class Scene; }

namespace content {
void buildTrashBin(eng::Scene& scene);  // content/trash_bin.cpp
}

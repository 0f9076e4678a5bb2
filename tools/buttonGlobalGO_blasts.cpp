// The detonator and firecracker buttons: each sets off the charge its grab armed.
#include "tools/buttonGlobalGO.h"

namespace game {

// The blasts arrive with the explosives; until then the buttons do nothing.
void buttonGlobalGO::onClickDetonate1() {}
void buttonGlobalGO::onClickDetonate2() {}
void buttonGlobalGO::onClickPetarda1() {}
void buttonGlobalGO::onClickPetarda2() {}

}  // namespace game

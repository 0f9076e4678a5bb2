// The gun button (a shot from the gun in a standing ragdoll's hand) and the book button (a
// balloon from the armed book).
#include "tools/buttonGlobalGO.h"

namespace game {

// The shot and the balloon arrive with the weapons; until then the buttons do nothing.
void buttonGlobalGO::OnClickGun() {}
void buttonGlobalGO::OnClickBook() {}

}  // namespace game

// A tool that meets items/ through a listed header, and one that reaches past the list: the
// second is refused.
#include "items/open.h"
#include "items/secret.h"

#include "app/Wiring.h"

void Wiring::review() {}

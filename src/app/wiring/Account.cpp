#include "app/Wiring.h"

void Wiring::account() {}

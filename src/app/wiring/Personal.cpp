#include "app/Wiring.h"

void Wiring::personal() {}

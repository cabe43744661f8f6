#include "app/Wiring.h"

void Wiring::lessons() {}

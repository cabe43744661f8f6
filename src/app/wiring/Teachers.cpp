#include "app/Wiring.h"

void Wiring::teachers() {}

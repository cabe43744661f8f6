#include "app/Wiring.h"

void Wiring::ondemand() {}

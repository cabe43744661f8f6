#include "app/Wiring.h"

void Wiring::classroom() {}

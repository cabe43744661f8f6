#include "app/Wiring.h"

void Wiring::exams() {}

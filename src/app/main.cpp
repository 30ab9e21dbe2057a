#include "engine/base/diagnostics.h"

int main() { Unbuilt("GameInitializer"); }

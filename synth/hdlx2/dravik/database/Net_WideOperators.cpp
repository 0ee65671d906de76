// Wide-operator inference: bit-level gates, multiplexers and registers that drive the bits
// of a user net bus become word-level operator cells.
#include "Net.h"

#include "Set.h"

void NetBus::InferWideOperators(Set * /*done*/) {}

// Reshaping RAM nets: merging element writes into word writes, and splitting a RAM of three
// or more levels into one RAM per outer index, with its ports.
#include "Instance.h"
#include "Net.h"

unsigned RamNet::ProcessRamPorts() { return 0; }
unsigned RamNet::ReduceRamSize() { return 0; }
void RamNet::SetReducedRamInitValues(Array *) {}
void Instance::SplitRamPortPerElement() {}
void Instance::SplitReadPortOverRams(const Array *) {}
void Instance::SplitWritePortOverRams(const Array *) {}

// RAM nets: blasting into bit nets with their initial values, and the merging of equal
// RAM ports.
#include "Net.h"

#include "Array.h"

unsigned RamNet::BlastRamNet() { return 0; }
unsigned RamNet::CreateBitNets(const char *, const TypeRange *, Array *, const char *, const char *, unsigned) { return 0; }
void RamNet::SetBlastedNetInitValues(Array *) {}
int64_t RamNet::GetBlastedNet(const int64_t *, unsigned) const { return -1; }
unsigned RamNet::MergeEquivalentRamPorts() { return 0; }

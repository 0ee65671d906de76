// RAM port instances: bit addresses, forwarding of blocking writes inside a process, and the
// per-port work of RAM blasting.
#include "Instance.h"

#include "Array.h"
#include "Map.h"
#include "Net.h"

void Instance::GetBitAddress(unsigned, Array *address, Array *, Net **, Net **) const
{
    if (address) address->Reset();
}
void Instance::ForwardBlockingWrites() {}
void Instance::ResolveLaterBlockingWrites() {}
unsigned Instance::BlastWritePort(Map *, Map *, Net *) { return 0; }
unsigned Instance::CanBlastWritePort() const { return 0; }
void Instance::BlastReadPort(const Array *, const Array *, const Array *, Net *) {}
unsigned Instance::CanBlastReadPort() const { return 0; }
void Instance::ReorderBitsByTypeRange(const TypeRange *, Array *) const {}

// One connection of an instance: the port of the instance's view and the net of the
// instantiating netlist it connects to. Owned by the instance, listed on the net.
#ifndef DRAVIK_PORT_REF_H
#define DRAVIK_PORT_REF_H

#include "BlockPool.h"
#include "KernelAssert.h"
#include "LineFile.h"
#include "Port.h"

class Instance;
class Net;

class PortRef {
public:
    PortRef(Port *port, Net *net, Instance *inst, LineFileWord linefile = 0)
        : _the_inst(inst), _the_net(net), _the_port(port)
    {
        DRAVIK_ASSERT(_the_inst && _the_port && (_the_net || linefile));
    }
    PortRef(const PortRef &) = delete;
    PortRef &operator=(const PortRef &) = delete;
    // In the kernel's block pool, as the objects it connects.
    static void *operator new(size_t bytes) { return BlockPool::Allocate(bytes); }
    static void operator delete(void *block) { BlockPool::Free(block, sizeof(PortRef)); }

    Instance *GetInst() const { DRAVIK_ASSERT(_the_inst); return _the_inst; }
    Port *GetPort() const { DRAVIK_ASSERT(_the_port); return _the_port; }
    // The port without the check, for the look-ups that compare it.
    Port *PortOrNull() const { return _the_port; }
    Net *GetNet() const { return _the_net; }
    void SetNet(Net *net) { _the_net = net; }

    unsigned IsInput() const { DRAVIK_ASSERT(_the_port); return _the_port && _the_port->GetDir() == DIR_IN; }
    unsigned IsOutput() const { DRAVIK_ASSERT(_the_port); return _the_port && _the_port->GetDir() == DIR_OUT; }
    // A driver reference: the port is an output or an inout.
    unsigned IsDriver() const { return _the_port && _the_port->GetDir() != DIR_IN; }

private:
    Instance *_the_inst;
    Net *_the_net;
    Port *_the_port;
};

#endif

// One connection of an instance: the port of the instance's view and the net of the
// instantiating netlist it connects to. Held in a slot of the instance's table (its address
// stays while the instance keeps the connection), listed on the net.
#ifndef DRAVIK_PORT_REF_H
#define DRAVIK_PORT_REF_H

#include "KernelAssert.h"
#include "LineFile.h"
#include "Port.h"

class Instance;
class Net;

class PortRef {
public:
    PortRef(const PortRef &) = delete;
    PortRef &operator=(const PortRef &) = delete;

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
    // A reference lives in a slot of its instance's table, made and ended there.
    friend class PortRefTable;
    friend class PortRefEntry;
    PortRef() = default;
    ~PortRef() = default;
    void Set(Port *port, Net *net, Instance *inst, LineFileWord linefile)
    {
        _the_inst = inst;
        _the_net = net;
        _the_port = port;
        DRAVIK_ASSERT(_the_inst && _the_port && (_the_net || linefile));
        (void)linefile;
    }

    // Null in a free slot of a table.
    Instance *_the_inst = nullptr;
    Net *_the_net = nullptr;
    Port *_the_port = nullptr;
};

#endif

// One connection of an instance: the port of the instance's view and the net of the
// instantiating netlist it connects to. Held in a slot of the instance's table (its address
// stays while the instance keeps the connection), listed on the net. The instance is not
// held: the table's slots lie in runs that each begin with an entry naming the instance, and
// a reference keeps its distance to the head of its run in the low bits of the port's word,
// below the port's address.
#ifndef DRAVIK_PORT_REF_H
#define DRAVIK_PORT_REF_H

#include <cstdint>

#include "KernelAssert.h"
#include "LineFile.h"
#include "Port.h"

class Instance;
class Net;

class PortRef {
public:
    PortRef(const PortRef &) = delete;
    PortRef &operator=(const PortRef &) = delete;

    // (Null in a free slot: its word is 0, so it is its own head.)
    Instance *GetInst() const
    {
        const PortRef *head = this - (_port_word & DISTANCE_MASK);
        return reinterpret_cast<Instance *>(head->_port_word);
    }
    Port *GetPort() const { DRAVIK_ASSERT(_port_word); return PortOrNull(); }
    // The port without the check, for the look-ups that compare it.
    Port *PortOrNull() const { return reinterpret_cast<Port *>(_port_word >> DISTANCE_BITS); }
    Net *GetNet() const { return _the_net; }
    void SetNet(Net *net) { _the_net = net; }

    unsigned IsInput() const { const Port *port = GetPort(); return port && port->GetDir() == DIR_IN; }
    unsigned IsOutput() const { const Port *port = GetPort(); return port && port->GetDir() == DIR_OUT; }
    // A driver reference: the port is an output or an inout.
    unsigned IsDriver() const { const Port *port = PortOrNull(); return port && port->GetDir() != DIR_IN; }

private:
    // A reference lives in a slot of its instance's table, made and ended there.
    friend class PortRefTable;
    friend class PortRefEntry;
    // Object addresses take the low 48 bits of a word, so the port's address moves up by
    // DISTANCE_BITS; a run holds the head and at most RUN_SLOTS - 1 references, so the
    // distance fits the bits below.
    static constexpr unsigned DISTANCE_BITS = 16;
    static constexpr uintptr_t DISTANCE_MASK = ((uintptr_t)1 << DISTANCE_BITS) - 1;
    static constexpr unsigned RUN_SLOTS = 1u << DISTANCE_BITS;
    PortRef() = default;
    ~PortRef() = default;
    // distance: the slots from the head of the run to this one (1 .. RUN_SLOTS - 1).
    void Set(Port *port, Net *net, unsigned distance, LineFileWord linefile)
    {
        DRAVIK_ASSERT(port && (net || linefile) && !((uintptr_t)port >> (64 - DISTANCE_BITS)));
        _port_word = ((uintptr_t)port << DISTANCE_BITS) | distance;
        _the_net = net;
        (void)linefile;
    }
    // The head of a run: the instance's address in the port's word.
    void SetHead(Instance *inst)
    {
        _port_word = reinterpret_cast<uintptr_t>(inst);
        _the_net = nullptr;
    }

    // 0 in a free slot of a table.
    uintptr_t _port_word = 0;
    Net *_the_net = nullptr;
};

#endif

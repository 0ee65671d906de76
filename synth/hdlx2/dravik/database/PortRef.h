// One connection of an instance: the port of the instance's view and the net of the
// instantiating netlist it connects to. Held in a slot of the instance's table (its address
// stays while the instance keeps the connection), listed on the net. The instance is not
// held: the table's slots lie in runs that each begin with an entry naming the instance, and
// a reference keeps its distance to the head of its run in the low bits of its first word.
//
// Two forms. A short reference is one word: the net's address above the distance. Its port
// is implied by its slot, the slot of the port's position in the view, and is found through
// its table. A long reference is two words: the port's address above the distance (and a
// mark in the top bit), then the net. The first block of a table holds short references,
// its later blocks long ones. Both keep the port's direction below the mark, so that the
// driver and load questions need not find the port.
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

    Instance *GetInst() const
    {
        const uintptr_t distance = _word & DISTANCE_MASK;
        // A long entry takes two words, so its head lies twice as far.
        const uintptr_t *head = &_word - (distance << (_word >> LONG_SHIFT));
        return reinterpret_cast<Instance *>(*head);
    }
    Port *GetPort() const { Port *port = PortOrNull(); DRAVIK_ASSERT(port); return port; }
    // The port without the check (null in a free slot). (In line in PortRefTable.h.)
    inline Port *PortOrNull() const;
    Net *GetNet() const
    {
        if (_word & LONG_MARK) return reinterpret_cast<Net *>((&_word)[1]);
        return reinterpret_cast<Net *>((_word & ADDRESS_MASK) >> ADDRESS_SHIFT);
    }
    void SetNet(Net *net)
    {
        if (_word & LONG_MARK) {
            (&_word)[1] = reinterpret_cast<uintptr_t>(net);
            return;
        }
        _word = Packed(net) | (_word & ~ADDRESS_MASK);
    }

    unsigned IsInput() const { return (_word & DISTANCE_MASK) && Dir() == DIR_IN; }
    unsigned IsOutput() const { return (_word & DISTANCE_MASK) && Dir() == DIR_OUT; }
    // A driver reference: the port is an output or an inout.
    unsigned IsDriver() const { return (_word & DISTANCE_MASK) && Dir() != DIR_IN; }

private:
    // A reference lives in a slot of its instance's table, made and ended there.
    friend class PortRefTable;
    friend class PortRefEntry;
    // Object addresses take the low 48 bits of a word and are multiples of 8, so an address
    // moved up by ADDRESS_SHIFT leaves the low DISTANCE_BITS clear and the top bit free for
    // the long form's mark. A run holds the head and at most RUN_SLOTS - 1 references, so the
    // distance fits the bits below.
    static constexpr unsigned DISTANCE_BITS = 16;
    static constexpr uintptr_t DISTANCE_MASK = ((uintptr_t)1 << DISTANCE_BITS) - 1;
    static constexpr unsigned RUN_SLOTS = 1u << DISTANCE_BITS;
    static constexpr unsigned ADDRESS_SHIFT = DISTANCE_BITS - 3;
    static constexpr unsigned LONG_SHIFT = 63;
    static constexpr uintptr_t LONG_MARK = (uintptr_t)1 << LONG_SHIFT;
    static constexpr unsigned DIR_SHIFT = 61;
    static constexpr uintptr_t DIR_MASK = (uintptr_t)3 << DIR_SHIFT;
    static constexpr uintptr_t ADDRESS_MASK = ~(LONG_MARK | DIR_MASK | DISTANCE_MASK);
    PortRef() = default;
    ~PortRef() = default;
    [[gnu::always_inline]] static uintptr_t Packed(const void *object)
    {
        const uintptr_t address = reinterpret_cast<uintptr_t>(object);
        DRAVIK_ASSERT(!(address & 7) && !(address >> 48));
        return address << ADDRESS_SHIFT;
    }
    unsigned Dir() const { return (unsigned)(_word >> DIR_SHIFT) & 3; }
    static uintptr_t DirBits(const Port *port) { return (uintptr_t)(port->GetDir() & 3) << DIR_SHIFT; }
    // The port of a short reference, from its slot in its table.
    inline Port *ImpliedPort() const;
    // distance: the entries from the head of the run to this one (1 .. RUN_SLOTS - 1).
    void SetShort(const Port *port, Net *net, unsigned distance) { _word = DirBits(port) | Packed(net) | distance; }
    void SetLong(Port *port, Net *net, unsigned distance)
    {
        DRAVIK_ASSERT(port);
        _word = LONG_MARK | DirBits(port) | Packed(port) | distance;
        (&_word)[1] = reinterpret_cast<uintptr_t>(net);
    }
    // The head of a run: the instance's address.
    void SetHead(Instance *inst) { _word = reinterpret_cast<uintptr_t>(inst); }

    // Distance 0 in a free slot of a table.
    uintptr_t _word = 0;
};

#endif

#include "PortRefTable.h"

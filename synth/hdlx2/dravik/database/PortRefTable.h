// The port references of an instance, held in the table's own slots: walked in connection
// order, found by the position of their port in the view.
//
// Connection order is the order of the slots the references took: a reference that leaves
// frees its slot, the next one connected takes the most recently freed slot, and once the
// last one has left the table fills from its first slot again. An index by port position
// names the slot of each port; a port whose position is taken by another port of the table
// (a port of another view, while an instance changes view) or lies far beyond the view's
// ports is found by a scan of the slots until the table next empties.
//
// A table stays where it is made, in the instance it serves: a short reference reaches it
// through the instance that the head of the first block names.
//
// While every reference sits in the slot of its port's position in the table's view (the
// instances of one view connected in the order their first instance was), the slot is the
// index and none is kept, and the references of the first block are short: the view names
// the port of each position. The first reference placed otherwise, a change of view or the
// first block after the first makes the index, which then stays, and with it the ports of the
// first block's slots.
//
// A reference keeps its address while it is in the table (its net lists it by address): the
// slots never move. The first block holds the capacity given (at most one run, below); a
// full table adds a block as large as all before it, so slot s >= first lies in block
// k = floor(log2(s / first)) + 1, which starts at slot first << (k - 1). The later blocks hold
// long references. A block is cut into runs of PortRef::RUN_SLOTS entries, each led by a head
// naming the instance (the references find it there): slot e of a block is its entry
// e + 1 + e / (RUN_SLOTS - 1).
//
// Walk:
//     PortRefIterator iter;
//     for (iter.First(table); PortRefEntry *entry = iter.Item(); iter.Next()) { ... }
// Removing the current entry inside the loop is allowed: Next continues with the one after it.
#ifndef DRAVIK_PORT_REF_TABLE_H
#define DRAVIK_PORT_REF_TABLE_H

#include <cstdint>

#include "Netlist.h"
#include "PortRef.h"

class PortRefTable;
class PortRefIterator;

// One slot of the table: a reference, or a free slot (never seen by a walk or a look-up).
class PortRefEntry {
public:
    // The port (as a map of port -> reference would key it) and the reference.
    void *Key() const { return Ref()->GetPort(); }
    void *Value() const { return Ref(); }
    PortRef *Ref() const { return const_cast<PortRef *>(&_ref); }

private:
    friend class PortRefTable;
    friend class PortRefIterator;
    bool IsLive() const { return (_ref._word & PortRef::DISTANCE_MASK) != 0; }
    // A free slot keeps the index of the next free slot above its distance of 0.
    unsigned NextFree() const { return (unsigned)(_ref._word >> PortRef::DISTANCE_BITS); }
    void MakeFree(unsigned next) { _ref._word = (uintptr_t)next << PortRef::DISTANCE_BITS; }
    PortRef _ref;
};
static_assert(sizeof(PortRefEntry) == sizeof(PortRef), "the references of a run lie side by side");
static_assert(sizeof(PortRef) == sizeof(uintptr_t), "a short reference is one word");

class PortRefTable {
public:
    static constexpr unsigned NO_POSITION = 0xFFFFFFFFu;

    // Room for capacity references, which grows. view: the view whose ports the references
    // connect.
    PortRefTable(unsigned capacity, Netlist *view);
    PortRefTable(const PortRefTable &) = delete;
    PortRefTable &operator=(const PortRefTable &) = delete;
    ~PortRefTable();

    // The entry of the port's reference, null when the port has none here.
    PortRefEntry *Find(const Port *port) const { return FindInLine(port); }
    // The net of the port's reference, null when the port (or null) has none here: the look-up
    // in line, for loops over the members of a port bus.
    [[gnu::always_inline]] Net *NetOf(const Port *port) const
    {
        const PortRefEntry *entry = port ? FindInLine(port) : nullptr;
        return entry ? entry->Ref()->GetNet() : nullptr;
    }
    [[gnu::always_inline]] PortRefEntry *FindInLine(const Port *port) const
    {
        // An index entry names a live slot of a port of its position.
        const unsigned position = port->Position();
        if (!_index) {
            // Without an index each reference sits in the slot of its position, the first
            // block's of the view's port there (a port that took its position in the view).
            if (position < _used) {
                PortRefEntry *entry = Slot(position);
                if (entry->IsLive() &&
                    (position < First() ? _view->PortAtPosition(position) == port : entry->Ref()->PortOrNull() == port))
                    return entry;
            }
            return nullptr;
        }
        if (position < Head()->positions && _size) {
            if (const unsigned slot = _index[position]) {
                PortRefEntry *entry = Slot(slot - 1);
                if (SlotPort(slot - 1, entry) == port) return entry;
            }
        }
        return _scanned ? Scan(port) : nullptr;
    }
    // The nets of the references of the ports at positions position .. position + count - 1,
    // each port the view's port at its position, into nets (null where a port has none), as
    // NetOf answers them: 1 when those slots lie in the first block of a table that keeps no
    // index (each reference then sits in the slot of its port's position), else 0 with nets
    // untouched. For the writer's run of a port bus's members.
    [[gnu::always_inline]] unsigned NetsOfViewPositions(unsigned position, unsigned count, Net **nets) const
    {
        if (_index || !_slots || position > First() || count > First() - position) return 0;
        for (unsigned k = 0; k < count; k++) {
            const unsigned slot = position + k;
            nets[k] = slot < _used && _slots[slot].IsLive() ? _slots[slot].Ref()->GetNet() : nullptr;
        }
        return 1;
    }
    // Calls visit(ref) for each live reference in slot order; the table stays as it is meanwhile.
    template <class Visit> void EachRef(Visit visit) const
    {
        const unsigned first = _used < First() ? _used : First();
        for (unsigned slot = 0; slot < first; slot++)
            if (_slots[slot].IsLive()) visit(static_cast<const PortRef *>(_slots[slot].Ref()));
        for (unsigned slot = first; slot < _used; slot++)
            if (const PortRefEntry *entry = LaterSlot(slot); entry->IsLive()) visit(static_cast<const PortRef *>(entry->Ref()));
    }
    // Calls visit(slot, entry) for each live slot in slot order until it answers nonzero, and
    // answers that (0 when every slot was visited); the table stays as it is meanwhile.
    template <class Visit> [[gnu::always_inline]] unsigned EachLiveSlotUntil(Visit visit) const
    {
        const unsigned first = _used < First() ? _used : First();
        for (unsigned slot = 0; slot < first; slot++)
            if (_slots[slot].IsLive())
                if (const unsigned stop = visit(slot, static_cast<const PortRefEntry *>(&_slots[slot]))) return stop;
        for (unsigned slot = first; slot < _used; slot++)
            if (const PortRefEntry *entry = LaterSlot(slot); entry->IsLive())
                if (const unsigned stop = visit(slot, entry)) return stop;
        return 0;
    }
    // The positions the index holds now (without one, the slots of the first block, each the
    // slot of its position).
    unsigned Positions() const { return _index ? Head()->positions : First(); }
    Netlist *View() const { return _view; }
    // Gives the table another view; the ports of the references stay as they are.
    void SetView(Netlist *view);
    // The port of a short reference of the first block's slot (live).
    Port *FirstBlockPort(unsigned slot) const { return _index ? Ports()[slot] : _view->PortAtTakenPosition(slot); }
    // Makes the reference of a port of the view that has none here, of inst, connecting net,
    // under the port's position (NO_POSITION: not indexed). implied: the view names the port
    // at that position (else the port is kept with the reference).
    PortRef *Insert(Port *port, Net *net, Instance *inst, unsigned position, unsigned implied);
    // Insert, with the usual case in line: the next slot of the first block, no slot freed,
    // the port's position that slot, implied, and no index kept.
    [[gnu::always_inline]] PortRef *InsertInLine(Port *port, Net *net, Instance *inst, unsigned position,
                                                 unsigned implied)
    {
        const unsigned slot = _used;
        if (!_slots || _free != NO_POSITION || slot >= First() || _index || position != slot || !implied)
            return Insert(port, net, inst, position, implied);
        _used = slot + 1;
        _size++;
        PortRef *ref = _slots[slot].Ref();
        ref->SetShort(port, net, slot + 1);
        return ref;
    }
    // The slot the next reference takes while the table fills in order: the next slot of the
    // first block, none freed and no index kept; NO_POSITION otherwise. A port that the view
    // names at that position goes there by InsertNext, without Insert's questions (the
    // caller has asked NextInOrder and the view).
    unsigned NextInOrder() const
    {
        return _slots && _free == NO_POSITION && !_index && _used < First() ? _used : NO_POSITION;
    }
    [[gnu::always_inline]] PortRef *InsertNext(const Port *port, Net *net)
    {
        const unsigned slot = _used++;
        _size++;
        PortRef *ref = _slots[slot].Ref();
        ref->SetShort(port, net, slot + 1);
        return ref;
    }
    // Takes an entry out; its reference ends with it.
    void Remove(PortRefEntry *entry);
    unsigned Size() const { return _size; }
    // Bytes of the slots and the index.
    unsigned long MemoryUsage() const;

private:
    friend class PortRefIterator;
    // The instance holding the table reads its view in place.
    friend class Instance;
    static constexpr unsigned MAX_BLOCKS = 32;
    static constexpr unsigned RUN_SLOTS = PortRef::RUN_SLOTS;
    // The entry of slot e of a block (the heads of its runs come before their slots), and the
    // entries of a block of n slots.
    static unsigned EntryOf(unsigned e) { return e < RUN_SLOTS - 1 ? e + 1 : e + 1 + e / (RUN_SLOTS - 1); }
    // The slot of the entry at index p of a block (not a head).
    static unsigned SlotInBlock(unsigned long p) { return (unsigned)(p - 1 - p / RUN_SLOTS); }
    static unsigned long EntriesOf(unsigned n) { return (unsigned long)n + ((unsigned long)n + RUN_SLOTS - 2) / (RUN_SLOTS - 1); }
    // The slots of the first block, as a word for the shifts.
    unsigned First() const { return _first; }
    PortRefEntry *Slot(unsigned slot) const { return slot < First() ? &_slots[slot] : LaterSlot(slot); }
    PortRefEntry *LaterSlot(unsigned slot) const;
    // The port of the live slot's entry.
    Port *SlotPort(unsigned slot, const PortRefEntry *entry) const
    {
        return slot < First() ? FirstBlockPort(slot) : entry->Ref()->PortOrNull();
    }
    // The block of the index begins with what only a table with an index keeps.
    struct IndexHead {
        PortRefEntry **later; // the later blocks (MAX_BLOCKS - 1 places), null until the first
        unsigned positions;   // the positions of the index
    };
    // While there is an index, the ports of the first block's slots lie before it, and the
    // head before them.
    Port **Ports() const { return reinterpret_cast<Port **>(_index) - First(); }
    IndexHead *Head() const { return reinterpret_cast<IndexHead *>(Ports()) - 1; }
    PortRefEntry **Later() const { return Head()->later; }
    static size_t IndexBytes(unsigned first, unsigned positions)
    {
        return sizeof(IndexHead) + (size_t)first * sizeof(Port *) + (size_t)positions * sizeof(unsigned);
    }
    // The slot number of an entry of the table.
    unsigned SlotOf(const PortRefEntry *entry) const;
    [[gnu::noinline]] PortRefEntry *Scan(const Port *port) const;
    // A block of n slots of short (the first) or long references, its runs led by heads naming inst.
    static PortRefEntry *NewBlock(unsigned n, Instance *inst, unsigned long_refs);
    // The first block (its head names inst, whose table this is: the short references find
    // their ports through it); its first slot.
    PortRefEntry *NewFirstBlock(Instance *inst);
    // Adds the next block of slots to a full table.
    void Grow(Instance *inst);
    // Makes the index, or grows it, to hold positions (made from the slots when there was none,
    // with the ports of the first block's slots).
    void ResizeIndex(unsigned positions);

    // The first block's slots, _first of them after the head of their one run; made with the
    // first reference. The table stays where it is.
    PortRefEntry *_slots = nullptr;
    // position -> slot + 1 (0: none), after the head and the ports of the first block's slots;
    // null while slots are positions. A table that grows past its first block makes it (few
    // do), so that no instance keeps the words of the head.
    unsigned *_index = nullptr;
    Netlist *_view;
    unsigned _used = 0;               // slots taken from the front, live or freed
    unsigned _size = 0;               // live slots
    unsigned _free = NO_POSITION;     // most recently freed slot
    unsigned short _first;            // slots of the first block (below RUN_SLOTS)
    unsigned char _blocks = 0;        // blocks after it: _first << _blocks slots in all
    // Set while a live reference is not in the index.
    unsigned char _scanned = 0;
};

// A position in a table, held as a slot index, with the entry of that slot (slots never move).
class PortRefIterator {
public:
    PortRefIterator() = default;
    void First(const PortRefTable *table)
    {
        _table = table;
        _idx = 0;
        Skip();
    }
    void Next()
    {
        if (!_table || _idx >= _table->_used) return;
        // Mostly the next slot of the first block, holding a reference.
        if (++_idx < _table->_used && _idx < _table->First() && _table->_slots[_idx].IsLive()) {
            _entry = &_table->_slots[_idx];
            return;
        }
        Skip();
    }
    // The current entry; null when the walk has ended or no table is set.
    PortRefEntry *Item() const { return _table && _idx < _table->_used ? _entry : nullptr; }

private:
    void Skip()
    {
        _entry = nullptr;
        if (!_table) return;
        const unsigned used = _table->_used;
        for (; _idx < used; _idx++) {
            PortRefEntry *entry = _table->Slot(_idx);
            if (entry->IsLive()) {
                _entry = entry;
                return;
            }
        }
    }
    const PortRefTable *_table = nullptr;
    PortRefEntry *_entry = nullptr;
    unsigned _idx = 0;
};

inline Port *PortRef::PortOrNull() const
{
    if (_word & LONG_MARK) return reinterpret_cast<Port *>((_word & ADDRESS_MASK) >> ADDRESS_SHIFT);
    return (_word & DISTANCE_MASK) ? ImpliedPort() : nullptr;
}

// The instance, whose table the short references read (PortRef::ImpliedPort).
#include "Instance.h"

#endif

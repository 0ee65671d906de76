// The port references of an instance: walked in connection order, found by the position of
// their port in the view.
//
// Connection order is the order of the slots the references took: a reference that leaves
// frees its slot, the next one connected takes the most recently freed slot, and once the
// last one has left the table fills from its first slot again. An index by port position
// names the slot of each port; a port whose position is taken by another port of the table
// (a port of another view, while an instance changes view) or lies far beyond the view's
// ports is found by a scan of the slots until the table next empties.
//
// While every reference sits in the slot of its port's position (the instances of one view
// connected in the order their first instance was), the slot is the index and none is kept:
// the table takes 8 bytes per port instead of 12. The first reference placed otherwise makes
// the index, which then stays.
//
// Walk:
//     PortRefIterator iter;
//     for (iter.First(table); PortRefEntry *entry = iter.Item(); iter.Next()) { ... }
// Removing the current entry inside the loop is allowed: Next continues with the one after it.
#ifndef DRAVIK_PORT_REF_TABLE_H
#define DRAVIK_PORT_REF_TABLE_H

#include <cstdint>

#include "PortRef.h"

class PortRefTable;
class PortRefIterator;

// One slot of the table: a reference, or a free slot (never seen by a walk or a look-up).
class PortRefEntry {
public:
    // The port (as a map of port -> reference would key it) and the reference.
    void *Key() const { return Ref()->GetPort(); }
    void *Value() const { return Ref(); }
    PortRef *Ref() const { return reinterpret_cast<PortRef *>(_word); }

private:
    friend class PortRefTable;
    friend class PortRefIterator;
    bool IsLive() const { return _word && !(_word & 1); }
    // A reference, or a free slot: (index of the next free slot << 1) | 1.
    uintptr_t _word;
};

class PortRefTable {
public:
    static constexpr unsigned NO_POSITION = 0xFFFFFFFFu;

    // Room for capacity references and an index of positions below positions; both grow.
    PortRefTable(unsigned capacity, unsigned positions);
    PortRefTable(const PortRefTable &) = delete;
    PortRefTable &operator=(const PortRefTable &) = delete;
    ~PortRefTable();

    // The entry of the port's reference, null when the port has none here.
    PortRefEntry *Find(const Port *port) const
    {
        // An index entry names a live slot of a port of its position.
        const unsigned position = port->Position();
        if (!_index) {
            // Without an index each reference sits in the slot of its position.
            if (position < _used) {
                PortRefEntry *entry = &_slots[position];
                if (entry->IsLive() && entry->Ref()->PortOrNull() == port) return entry;
            }
            return nullptr;
        }
        if (position < _positions && _size) {
            if (const unsigned slot = _index[position]) {
                PortRefEntry *entry = &_slots[slot - 1];
                if (entry->Ref()->PortOrNull() == port) return entry;
            }
        }
        return _scanned ? Scan(port) : nullptr;
    }
    // The positions the index holds now.
    unsigned Positions() const { return _positions; }
    // Adds the reference of a port that has none here, under the port's position
    // (NO_POSITION: not indexed).
    PortRefEntry *Insert(PortRef *ref, unsigned position);
    // Takes an entry out (the reference itself is the caller's).
    void Remove(PortRefEntry *entry);
    unsigned Size() const { return _size; }
    // Bytes of the slots and the index.
    unsigned long MemoryUsage() const;

private:
    friend class PortRefIterator;
    [[gnu::noinline]] PortRefEntry *Scan(const Port *port) const;
    // Moves the slots, and the index when with_index is set (made from the slots when there
    // was none), to a block of the given room.
    void Resize(unsigned capacity, unsigned positions, unsigned with_index);
    // The index entries the block holds.
    unsigned IndexLength() const { return _index ? _positions : 0; }

    PortRefEntry *_slots = nullptr; // the block: capacity slots, then the index
    unsigned *_index = nullptr;     // position -> slot + 1 (0: none); null while slots are positions
    unsigned _capacity;
    unsigned _positions;
    unsigned _used = 0;             // slots taken from the front, live or freed
    unsigned _size = 0;             // live slots
    unsigned _free = NO_POSITION;   // most recently freed slot
    // Set while a live reference is not in the index.
    unsigned _scanned = 0;
};

// A position in a table, held as a slot index.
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
        _idx++;
        Skip();
    }
    // The current entry; null when the walk has ended or no table is set.
    PortRefEntry *Item() const { return _table && _idx < _table->_used ? &_table->_slots[_idx] : nullptr; }

private:
    void Skip()
    {
        if (!_table) return;
        while (_idx < _table->_used && !_table->_slots[_idx].IsLive()) _idx++;
    }
    const PortRefTable *_table = nullptr;
    unsigned _idx = 0;
};

#endif

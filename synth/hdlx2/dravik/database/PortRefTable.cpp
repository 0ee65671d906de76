#include "PortRefTable.h"

#include <cstring>
#include <new>

#include "BlockPool.h"
#include "KernelAssert.h"

namespace {

PortRefEntry *NewBlock(unsigned slots)
{
    return static_cast<PortRefEntry *>(BlockPool::AllocateAny((size_t)slots * sizeof(PortRefEntry)));
}

void FreeBlock(PortRefEntry *block, unsigned slots) { BlockPool::Free(block, (size_t)slots * sizeof(PortRefEntry)); }

// The later block (1, 2, ...) that holds a slot at or beyond the first block's size.
unsigned BlockOf(unsigned slot, unsigned first) { return 32u - (unsigned)__builtin_clz(slot / first); }

} // namespace

PortRefTable::PortRefTable(unsigned capacity, unsigned positions)
    : _positions(positions), _first(capacity ? capacity : 1)
{
}

PortRefTable::~PortRefTable()
{
    if (_slots) FreeBlock(_slots, _first);
    if (_later) {
        for (unsigned k = 1; k <= _blocks; k++) FreeBlock(_later[k - 1], _first << (k - 1));
        BlockPool::Free(_later, (MAX_BLOCKS - 1) * sizeof(PortRefEntry *));
    }
    if (_index) BlockPool::Free(_index, (size_t)_positions * sizeof(unsigned));
}

PortRefEntry *PortRefTable::LaterSlot(unsigned slot) const
{
    const unsigned k = BlockOf(slot, _first);
    return &_later[k - 1][slot - (_first << (k - 1))];
}

unsigned PortRefTable::SlotOf(const PortRefEntry *entry) const
{
    if (entry >= _slots && entry < _slots + _first) return (unsigned)(entry - _slots);
    for (unsigned k = 1; k <= _blocks; k++) {
        const unsigned start = _first << (k - 1);
        const PortRefEntry *block = _later[k - 1];
        if (entry >= block && entry < block + start) return start + (unsigned)(entry - block);
    }
    return NO_POSITION;
}

void PortRefTable::Grow()
{
    DRAVIK_ASSERT(_blocks + 1u < MAX_BLOCKS);
    if (!_later) _later = static_cast<PortRefEntry **>(BlockPool::AllocateAny((MAX_BLOCKS - 1) * sizeof(PortRefEntry *)));
    _later[_blocks] = NewBlock(_first << _blocks);
    _blocks++;
}

void PortRefTable::ResizeIndex(unsigned positions)
{
    unsigned *index = static_cast<unsigned *>(BlockPool::AllocateAny((size_t)positions * sizeof(unsigned)));
    unsigned kept = 0;
    if (_index) {
        kept = positions < _positions ? positions : _positions;
        memcpy(index, _index, (size_t)kept * sizeof(unsigned));
        BlockPool::Free(_index, (size_t)_positions * sizeof(unsigned));
    }
    memset(index + kept, 0, (size_t)(positions - kept) * sizeof(unsigned));
    // Made now: each live slot holds the reference of its own position.
    if (!_index)
        for (unsigned slot = 0; slot < _used; slot++)
            if (Slot(slot)->IsLive()) index[slot] = slot + 1;
    _index = index;
    _positions = positions;
}

PortRef *PortRefTable::Insert(Port *port, Net *net, Instance *inst, unsigned position, LineFileWord linefile)
{
    DRAVIK_ASSERT(port && inst);
    if (!_slots) _slots = NewBlock(_first);
    unsigned slot;
    if (_free != NO_POSITION) {
        slot = _free;
        _free = Slot(slot)->NextFree();
    } else {
        // Only a table without freed slots is full.
        if (_used == _first << _blocks) Grow();
        slot = _used++;
        Slot(slot)->MakeFree(NO_POSITION); // not live while an index is made
    }
    _size++;
    if (position == NO_POSITION) {
        if (!_index) ResizeIndex(_positions);
        _scanned = 1;
    } else {
        // The positions grow as the index would, kept or not.
        const unsigned positions =
            position < _positions ? _positions : position >= 2 * _positions ? position + 1 : 2 * _positions + 1;
        if (!_index && position == slot) {
            _positions = positions;
        } else {
            if (!_index || positions != _positions) ResizeIndex(positions);
            if (_index[position]) _scanned = 1;
            else _index[position] = slot + 1;
        }
    }
    PortRef *ref = Slot(slot)->Ref();
    ref->Set(port, net, inst, linefile);
    return ref;
}

void PortRefTable::Remove(PortRefEntry *entry)
{
    const unsigned slot = entry ? SlotOf(entry) : NO_POSITION;
    DRAVIK_ASSERT(slot < _used && entry->IsLive());
    if (slot >= _used || !entry->IsLive()) return;
    const unsigned position = entry->Ref()->GetPort()->Position();
    if (_index && position < _positions && _index[position] == slot + 1) _index[position] = 0;
    if (--_size) {
        entry->MakeFree(_free);
        _free = slot;
        return;
    }
    // The last reference left: the table fills from its first slot again.
    entry->MakeFree(NO_POSITION);
    _used = 0;
    _free = NO_POSITION;
    _scanned = 0;
}

PortRefEntry *PortRefTable::Scan(const Port *port) const
{
    for (unsigned i = 0; i < _used; i++) {
        PortRefEntry *entry = Slot(i);
        if (entry->IsLive() && entry->Ref()->GetPort() == port) return entry;
    }
    return nullptr;
}

unsigned long PortRefTable::MemoryUsage() const
{
    if (!_slots) return 0;
    unsigned long bytes = ((unsigned long)_first << _blocks) * sizeof(PortRefEntry);
    if (_later) bytes += (MAX_BLOCKS - 1) * sizeof(PortRefEntry *);
    if (_index) bytes += (unsigned long)_positions * sizeof(unsigned);
    return bytes;
}

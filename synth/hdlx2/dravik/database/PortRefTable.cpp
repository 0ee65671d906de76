#include "PortRefTable.h"

#include <cstring>
#include <new>

#include "BlockPool.h"
#include "KernelAssert.h"

namespace {

size_t BlockBytes(unsigned long entries) { return (size_t)entries * sizeof(PortRefEntry); }

// The later block (1, 2, ...) that holds a slot at or beyond the first block's size.
unsigned BlockOf(unsigned slot, unsigned first) { return 32u - (unsigned)__builtin_clz(slot / first); }

} // namespace

PortRefTable::PortRefTable(unsigned capacity, unsigned positions)
    : _positions(positions), _first(!capacity ? 1 : capacity < RUN_SLOTS ? capacity : RUN_SLOTS - 1)
{
}

PortRefEntry *PortRefTable::NewBlock(unsigned n, Instance *inst)
{
    const unsigned long entries = EntriesOf(n);
    PortRefEntry *block = static_cast<PortRefEntry *>(BlockPool::AllocateAny(BlockBytes(entries)));
    for (unsigned long head = 0; head < entries; head += RUN_SLOTS) block[head]._ref.SetHead(inst);
    return block;
}

PortRefTable::~PortRefTable()
{
    if (_slots) BlockPool::Free(_slots - 1, BlockBytes(_first + 1));
    if (_later) {
        for (unsigned k = 1; k <= _blocks; k++) BlockPool::Free(_later[k - 1], BlockBytes(EntriesOf(_first << (k - 1))));
        BlockPool::Free(_later, (MAX_BLOCKS - 1) * sizeof(PortRefEntry *));
    }
    if (_index) BlockPool::Free(_index, (size_t)_positions * sizeof(unsigned));
}

PortRefEntry *PortRefTable::LaterSlot(unsigned slot) const
{
    const unsigned k = BlockOf(slot, _first);
    return &_later[k - 1][EntryOf(slot - (_first << (k - 1)))];
}

unsigned PortRefTable::SlotOf(const PortRefEntry *entry) const
{
    if (entry >= _slots && entry < _slots + _first) return (unsigned)(entry - _slots);
    for (unsigned k = 1; k <= _blocks; k++) {
        const unsigned start = _first << (k - 1);
        const PortRefEntry *block = _later[k - 1];
        if (entry > block && entry < block + EntriesOf(start)) return start + SlotInBlock((unsigned long)(entry - block));
    }
    return NO_POSITION;
}

void PortRefTable::Grow(Instance *inst)
{
    DRAVIK_ASSERT(_blocks + 1u < MAX_BLOCKS);
    if (!_later) _later = static_cast<PortRefEntry **>(BlockPool::AllocateAny((MAX_BLOCKS - 1) * sizeof(PortRefEntry *)));
    _later[_blocks] = NewBlock(_first << _blocks, inst);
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
    // Every reference of the table is of the instance its heads name.
    if (!_slots) _slots = NewBlock(_first, inst) + 1;
    unsigned slot;
    if (_free != NO_POSITION) {
        slot = _free;
        _free = Slot(slot)->NextFree();
    } else {
        // Only a table without freed slots is full.
        if (_used == _first << _blocks) Grow(inst);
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
    // The entry's index in its block gives its distance to the head of its run.
    PortRef *ref;
    unsigned distance;
    if (slot < _first) {
        ref = _slots[slot].Ref();
        distance = slot + 1;
    } else {
        const unsigned k = BlockOf(slot, _first);
        const unsigned entry = EntryOf(slot - (_first << (k - 1)));
        ref = _later[k - 1][entry].Ref();
        distance = entry % RUN_SLOTS;
    }
    ref->Set(port, net, distance, linefile);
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
    unsigned long bytes = BlockBytes(_first + 1);
    for (unsigned k = 1; k <= _blocks; k++) bytes += BlockBytes(EntriesOf(_first << (k - 1)));
    if (_later) bytes += (MAX_BLOCKS - 1) * sizeof(PortRefEntry *);
    if (_index) bytes += (unsigned long)_positions * sizeof(unsigned);
    return bytes;
}

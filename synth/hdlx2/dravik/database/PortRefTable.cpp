#include "PortRefTable.h"

#include <cstring>
#include <new>

#include "BlockPool.h"
#include "KernelAssert.h"

namespace {

// The bytes of a block of short or long entries (a long one takes two words).
size_t BlockBytes(unsigned long entries, unsigned long_refs) { return (size_t)entries * sizeof(PortRefEntry) << long_refs; }

// The first block: the head of its one run and its slots.
size_t FirstBlockBytes(unsigned first) { return BlockBytes(first + 1, 0); }

// The later block (1, 2, ...) that holds a slot at or beyond the first block's size.
unsigned BlockOf(unsigned slot, unsigned first) { return 32u - (unsigned)__builtin_clz(slot / first); }

} // namespace

PortRefTable::PortRefTable(unsigned capacity, Netlist *view)
    : _view(view), _first((unsigned short)(!capacity ? 1 : capacity < RUN_SLOTS ? capacity : RUN_SLOTS - 1))
{
}

PortRefEntry *PortRefTable::NewBlock(unsigned n, Instance *inst, unsigned long_refs)
{
    const unsigned long entries = EntriesOf(n);
    PortRefEntry *block = static_cast<PortRefEntry *>(BlockPool::AllocateAny(BlockBytes(entries, long_refs)));
    for (unsigned long head = 0; head < entries; head += RUN_SLOTS) block[head << long_refs]._ref.SetHead(inst);
    return block;
}

PortRefEntry *PortRefTable::NewFirstBlock(Instance *inst)
{
    PortRefEntry *block = static_cast<PortRefEntry *>(BlockPool::AllocateAny(FirstBlockBytes(First())));
    block[0]._ref.SetHead(inst);
    return block + 1;
}

PortRefTable::~PortRefTable()
{
    if (_slots) BlockPool::Free(_slots - 1, FirstBlockBytes(First()));
    if (_blocks) {
        PortRefEntry **later = Later();
        for (unsigned k = 1; k <= _blocks; k++) BlockPool::Free(later[k - 1], BlockBytes(EntriesOf(First() << (k - 1)), 1));
        BlockPool::Free(later, (MAX_BLOCKS - 1) * sizeof(PortRefEntry *));
    }
    if (_index) BlockPool::Free(Head(), IndexBytes(First(), Head()->positions));
}

PortRefEntry *PortRefTable::LaterSlot(unsigned slot) const
{
    const unsigned k = BlockOf(slot, First());
    return &Later()[k - 1][2 * EntryOf(slot - (First() << (k - 1)))];
}

unsigned PortRefTable::SlotOf(const PortRefEntry *entry) const
{
    if (entry >= _slots && entry < _slots + First()) return (unsigned)(entry - _slots);
    PortRefEntry *const *later = _blocks ? Later() : nullptr;
    for (unsigned k = 1; k <= _blocks; k++) {
        const unsigned start = First() << (k - 1);
        const PortRefEntry *block = later[k - 1];
        if (entry > block && entry < block + 2 * EntriesOf(start)) return start + SlotInBlock((unsigned long)(entry - block) / 2);
    }
    return NO_POSITION;
}

void PortRefTable::Grow(Instance *inst)
{
    DRAVIK_ASSERT(_blocks + 1u < MAX_BLOCKS);
    // The index block names the later blocks: the table takes an index with its first one
    // (every live slot indexed at its position, as SetView makes it).
    if (!_index) ResizeIndex(First());
    if (!_blocks) Head()->later = static_cast<PortRefEntry **>(BlockPool::AllocateAny((MAX_BLOCKS - 1) * sizeof(PortRefEntry *)));
    Later()[_blocks] = NewBlock(First() << _blocks, inst, 1);
    _blocks++;
}

void PortRefTable::ResizeIndex(unsigned positions)
{
    IndexHead *head = static_cast<IndexHead *>(BlockPool::AllocateAny(IndexBytes(First(), positions)));
    Port **ports = reinterpret_cast<Port **>(head + 1);
    unsigned *index = reinterpret_cast<unsigned *>(ports + First());
    unsigned kept = 0;
    if (_index) {
        const unsigned old = Head()->positions;
        kept = positions < old ? positions : old;
        head->later = Later();
        memcpy(ports, Ports(), (size_t)First() * sizeof(Port *));
        memcpy(index, _index, (size_t)kept * sizeof(unsigned));
        BlockPool::Free(Head(), IndexBytes(First(), old));
    } else {
        head->later = nullptr;
        memset(ports, 0, (size_t)First() * sizeof(Port *));
    }
    memset(index + kept, 0, (size_t)(positions - kept) * sizeof(unsigned));
    // Made now: each live slot holds the reference of its own position, a short one the
    // view's port there.
    if (!_index)
        for (unsigned slot = 0; slot < _used; slot++)
            if (Slot(slot)->IsLive()) {
                index[slot] = slot + 1;
                if (slot < First()) ports[slot] = _view->PortAtPosition(slot);
            }
    _index = index;
    head->positions = positions;
}

void PortRefTable::SetView(Netlist *view)
{
    // The ports the old view implies are kept before it goes.
    if (!_index && _used) ResizeIndex(First());
    _view = view;
}

PortRef *PortRefTable::Insert(Port *port, Net *net, Instance *inst, unsigned position, unsigned implied)
{
    // Every reference of the table is of the instance its heads name, whose own table it is.
    DRAVIK_ASSERT(port && inst && inst->GetPortRefs() == this);
    if (!_slots) _slots = NewFirstBlock(inst);
    unsigned slot;
    if (_free != NO_POSITION) {
        slot = _free;
        _free = Slot(slot)->NextFree();
    } else {
        // Only a table without freed slots is full.
        if (_used == First() << _blocks) Grow(inst);
        slot = _used++;
        Slot(slot)->MakeFree(NO_POSITION); // not live while an index is made
    }
    _size++;
    if (position == NO_POSITION) {
        if (!_index) ResizeIndex(First());
        _scanned = 1;
    } else {
        // Without an index every slot is below the first block's size, its positions.
        const unsigned current = Positions();
        const unsigned positions =
            position < current ? current : position >= 2 * current ? position + 1 : 2 * current + 1;
        if (_index || position != slot || !implied) {
            if (!_index || positions != current) ResizeIndex(positions);
            if (_index[position]) _scanned = 1;
            else _index[position] = slot + 1;
        }
    }
    // The entry's index in its block gives its distance to the head of its run.
    if (slot < First()) {
        PortRef *ref = _slots[slot].Ref();
        ref->SetShort(port, net, slot + 1);
        if (_index) Ports()[slot] = port;
        return ref;
    }
    const unsigned k = BlockOf(slot, First());
    const unsigned entry = EntryOf(slot - (First() << (k - 1)));
    PortRef *ref = Later()[k - 1][2 * entry].Ref();
    ref->SetLong(port, net, entry % RUN_SLOTS);
    return ref;
}

void PortRefTable::Remove(PortRefEntry *entry)
{
    const unsigned slot = entry ? SlotOf(entry) : NO_POSITION;
    DRAVIK_ASSERT(slot < _used && entry->IsLive());
    if (slot >= _used || !entry->IsLive()) return;
    const unsigned position = SlotPort(slot, entry)->Position();
    if (_index && position < Head()->positions && _index[position] == slot + 1) _index[position] = 0;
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
        if (entry->IsLive() && SlotPort(i, entry) == port) return entry;
    }
    return nullptr;
}

unsigned long PortRefTable::MemoryUsage() const
{
    if (!_slots) return 0;
    unsigned long bytes = FirstBlockBytes(First());
    for (unsigned k = 1; k <= _blocks; k++) bytes += BlockBytes(EntriesOf(First() << (k - 1)), 1);
    if (_blocks) bytes += (MAX_BLOCKS - 1) * sizeof(PortRefEntry *);
    if (_index) bytes += IndexBytes(First(), Head()->positions);
    return bytes;
}

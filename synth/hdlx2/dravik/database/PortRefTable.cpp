#include "PortRefTable.h"

#include <cstring>

#include "BlockPool.h"
#include "KernelAssert.h"

namespace {

size_t BlockBytes(unsigned capacity, unsigned positions)
{
    return (size_t)capacity * sizeof(PortRefEntry) + (size_t)positions * sizeof(unsigned);
}

} // namespace

PortRefTable::PortRefTable(unsigned capacity, unsigned positions)
    : _capacity(capacity ? capacity : 1), _positions(positions)
{
}

PortRefTable::~PortRefTable()
{
    if (_slots) BlockPool::Free(_slots, BlockBytes(_capacity, IndexLength()));
}

void PortRefTable::Resize(unsigned capacity, unsigned positions, unsigned with_index)
{
    const unsigned length = with_index ? positions : 0;
    char *block = static_cast<char *>(BlockPool::AllocateAny(BlockBytes(capacity, length)));
    PortRefEntry *slots = reinterpret_cast<PortRefEntry *>(block);
    unsigned *index = with_index ? reinterpret_cast<unsigned *>(block + (size_t)capacity * sizeof(PortRefEntry)) : nullptr;
    unsigned kept = 0;
    if (_slots) memcpy(slots, _slots, (size_t)_used * sizeof(PortRefEntry));
    if (index) {
        if (_index) {
            kept = positions < _positions ? positions : _positions;
            memcpy(index, _index, (size_t)kept * sizeof(unsigned));
        }
        memset(index + kept, 0, (size_t)(positions - kept) * sizeof(unsigned));
        // Made now: each live slot holds the reference of its own position.
        if (!_index)
            for (unsigned slot = 0; slot < _used; slot++)
                if (slots[slot].IsLive()) index[slot] = slot + 1;
    }
    if (_slots) BlockPool::Free(_slots, BlockBytes(_capacity, IndexLength()));
    _slots = slots;
    _index = index;
    _capacity = capacity;
    _positions = positions;
}

PortRefEntry *PortRefTable::Insert(PortRef *ref, unsigned position)
{
    DRAVIK_ASSERT(ref && !((uintptr_t)ref & 1));
    if (!_slots) Resize(_capacity, _positions, 0);
    unsigned slot;
    if (_free != NO_POSITION) {
        slot = _free;
        _free = (unsigned)(_slots[slot]._word >> 1);
    } else {
        // Only a table without freed slots is full.
        if (_used == _capacity) Resize(2 * _capacity + 1, _positions, _index ? 1 : 0);
        slot = _used++;
        _slots[slot]._word = 1; // not live while an index is made
    }
    _size++;
    if (position == NO_POSITION) {
        if (!_index) Resize(_capacity, _positions, 1);
        _scanned = 1;
    } else {
        // The positions grow as the index would, kept or not.
        const unsigned positions =
            position < _positions ? _positions : position >= 2 * _positions ? position + 1 : 2 * _positions + 1;
        if (!_index && position == slot) {
            _positions = positions;
        } else {
            if (!_index || positions != _positions) Resize(_capacity, positions, 1);
            if (_index[position]) _scanned = 1;
            else _index[position] = slot + 1;
        }
    }
    _slots[slot]._word = reinterpret_cast<uintptr_t>(ref);
    return &_slots[slot];
}

void PortRefTable::Remove(PortRefEntry *entry)
{
    DRAVIK_ASSERT(entry && entry >= _slots && entry < _slots + _used && entry->IsLive());
    if (!entry || entry < _slots || entry >= _slots + _used || !entry->IsLive()) return;
    const unsigned slot = (unsigned)(entry - _slots);
    const unsigned position = entry->Ref()->GetPort()->Position();
    if (_index && position < _positions && _index[position] == slot + 1) _index[position] = 0;
    if (--_size) {
        entry->_word = ((uintptr_t)_free << 1) | 1;
        _free = slot;
        return;
    }
    // The last reference left: the table fills from its first slot again.
    _used = 0;
    _free = NO_POSITION;
    _scanned = 0;
}

PortRefEntry *PortRefTable::Scan(const Port *port) const
{
    for (unsigned i = 0; i < _used; i++)
        if (_slots[i].IsLive() && _slots[i].Ref()->GetPort() == port) return &_slots[i];
    return nullptr;
}

unsigned long PortRefTable::MemoryUsage() const { return _slots ? BlockBytes(_capacity, IndexLength()) : 0; }

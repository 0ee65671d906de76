// The member definitions of HashSlotTable, for the files that instantiate it for a slot
// kind: HashSlots.cpp for Map and Set, the owner of a NameTable for its object type.
#ifndef DRAVIK_HASH_SLOTS_IMPL_H
#define DRAVIK_HASH_SLOTS_IMPL_H

#include <cstring>
#include <new>
#include <type_traits>

#include "BlockPool.h"
#include "HashSlots.h"
#include "KernelAssert.h"

namespace hash_slots_detail {

// Slot arrays and bucket tables come from the kernel's block pool. A slot array is left
// unwritten: only the used part (below _entry_size) is ever read, and each slot is made
// there as it joins it (TakeSlot, or the copy of a slot on growth and in a table's copy).
template <class Item>
inline Item *NewItems(unsigned n)
{
    return static_cast<Item *>(BlockPool::Allocate(n * sizeof(Item)));
}

template <class Item>
inline void FreeItems(Item *items, unsigned n)
{
    BlockPool::Free(items, n * sizeof(Item));
}

// A bucket holds the index of its chain's first slot, NO_SLOT (all bits set) while empty: half
// the room of a pointer, which counts in a table of millions of slots.
inline unsigned *NewBuckets(unsigned n)
{
    unsigned *buckets = static_cast<unsigned *>(BlockPool::Allocate(n * sizeof(unsigned)));
    std::memset(buckets, 0xFF, n * sizeof(unsigned));
    return buckets;
}

inline void FreeBuckets(unsigned *buckets, unsigned n)
{
    if (buckets) BlockPool::Free(buckets, n * sizeof(unsigned));
}

// Equality of two non-null STRING_HASH keys.
inline unsigned StringKeysEqual(const void *key, const void *other)
{
    const unsigned char *a = static_cast<const unsigned char *>(key);
    const unsigned char *b = static_cast<const unsigned char *>(other);
    while (*a && *a == *b) a++, b++;
    return *a == *b ? 1 : 0;
}

} // namespace hash_slots_detail

template <class Item, bool A>
HashSlotTable<Item, A>::HashSlotTable(HashCompareFunc compare_func, unsigned init_capacity)
{
    DRAVIK_ASSERT(compare_func);
    if (!compare_func) compare_func = HashPointer;
    if (compare_func == HashPointer) _key_kind = KEYS_BY_POINTER, _func_number = POINTER_HASH;
    else if (compare_func == HashNumber) _key_kind = KEYS_BY_NUMBER, _func_number = NUMBER_HASH;
    else if (compare_func == HashString) _key_kind = KEYS_BY_STRING, _func_number = STRING_HASH;
    else _func_number = HashFuncNumber(compare_func);
    // The slot array (and bucket table) come with the first entry: many tables stay empty.
    SetCapacity(init_capacity ? init_capacity : 2);
}

template <class Item, bool A>
HashSlotTable<Item, A>::HashSlotTable(const HashSlotTable &orig)
    : _num_buckets(orig._num_buckets), _size(orig._size), _entry_size(orig._entry_size), _key_kind(orig._key_kind),
      _chain_shift(orig._chain_shift), _func_number(orig._func_number)
{
    if (!orig._items) return;
    _items = hash_slots_detail::NewItems<Item>(_num_buckets);
    if (ChainsAt(_num_buckets)) _buckets = hash_slots_detail::NewBuckets(NumChains());
    // The original has chains exactly when the copy has, so the slots' hashes hold.
    unsigned check_size = 0;
    for (unsigned i = _entry_size; i-- > 0;) {
        Item &slot = *new (&_items[i]) Item(orig._items[i]);
        slot._next = NO_SLOT;
        if (SlotIsLive(slot)) {
            check_size++;
            if (_buckets) LinkIntoChain(&slot, slot._hash);
        } else {
            slot._next = LinkOf(_garbage);
            _garbage = &slot;
        }
    }
    DRAVIK_ASSERT(check_size == _size);
}

template <class Item, bool A>
HashSlotTable<Item, A>::~HashSlotTable()
{
    hash_slots_detail::FreeBuckets(_buckets, NumChains());
    if (_items) hash_slots_detail::FreeItems(_items, _num_buckets);
}

template <class Item, bool A>
void HashSlotTable<Item, A>::LinkIntoChain(Item *slot, unsigned hash)
{
    const unsigned b = hash % NumChains();
    slot->_hash = hash;
    slot->_next = _buckets[b];
    _buckets[b] = LinkOf(slot);
}

template <class Item, bool A>
unsigned HashSlotTable<Item, A>::CallbackHash(const void *key) const
{
    return HashFuncOfNumber(_func_number)(key, nullptr);
}

template <class Item, bool A>
unsigned HashSlotTable<Item, A>::Matches(const void *key, const Item *slot) const
{
    const void *slot_key = slot->SlotKey();
    if (slot_key == key) return 1;
    if (!key || !slot_key) return 0;
    if (_key_kind == KEYS_BY_STRING) return hash_slots_detail::StringKeysEqual(key, slot_key);
    if (_key_kind != KEYS_BY_CALLBACK) return 0;
    return HashFuncOfNumber(_func_number)(key, slot_key) ? 1 : 0;
}

template <class Item, bool A>
Item *HashSlotTable<Item, A>::FindIdentical(const void *key, unsigned hash) const
{
    // Equal means identical for these kinds (Matches without the callback).
    if (_buckets) {
        for (Item *p = SlotOfLink(_buckets[hash % NumChains()]); p; p = SlotOfLink(p->_next))
            if (p->SlotKey() == key) return p;
        return nullptr;
    }
    for (unsigned i = _entry_size; i-- > 0;) {
        Item *p = &_items[i];
        if (SlotIsLive(*p) && p->SlotKey() == key) return p;
    }
    return nullptr;
}

template <class Item, bool A>
Item *HashSlotTable<Item, A>::FindString(const void *key, unsigned hash) const
{
    // Matches for string keys. In a chain a key of another hash is passed over unread; without
    // chains one of another first character is passed over before the full comparison.
    const unsigned char first = *static_cast<const unsigned char *>(key);
    auto same = [key, first](const Item *p) {
        const unsigned char *other = static_cast<const unsigned char *>(p->SlotKey());
        return other == key || (other && *other == first && hash_slots_detail::StringKeysEqual(key, other));
    };
    if (_buckets) {
        for (Item *p = SlotOfLink(_buckets[hash % NumChains()]); p; p = SlotOfLink(p->_next))
            if (p->_hash == hash && same(p)) return p;
        return nullptr;
    }
    for (unsigned i = _entry_size; i-- > 0;) {
        Item *p = &_items[i];
        if (SlotIsLive(*p) && same(p)) return p;
    }
    return nullptr;
}

template <class Item, bool A>
Item *HashSlotTable<Item, A>::FindMatching(const void *key, unsigned hash) const
{
    if (_buckets) {
        for (Item *p = SlotOfLink(_buckets[hash % NumChains()]); p; p = SlotOfLink(p->_next))
            if (Matches(key, p)) return p;
        return nullptr;
    }
    for (unsigned i = _entry_size; i-- > 0;) {
        Item *p = &_items[i];
        if (SlotIsLive(*p) && Matches(key, p)) return p;
    }
    return nullptr;
}

template <class Item, bool A>
unsigned HashSlotTable<Item, A>::SlotIndexOf(const Item *item) const
{
    if (!item || item < _items || item >= _items + _entry_size) return NO_SLOT;
    return (unsigned)(item - _items);
}

template <class Item, bool A>
void HashSlotTable<Item, A>::GrowIfFull()
{
    if (_size == _num_buckets) Grow();
}

// Only a table without freed slots grows: capacity 2n + 1, or 2n when the last slot alone
// would take the array into a block of the next size by more than its own bytes (11 map
// slots, 264 bytes, take a 320-byte block; 10 fill a 240-byte one), used slots at the same
// indices, chains made anew from 6 slots on.
template <class Item, bool GrowLinksAscending>
void HashSlotTable<Item, GrowLinksAscending>::Grow()
{
    DRAVIK_ASSERT(!_garbage);
    DRAVIK_ASSERT(_entry_size==_size);
    DRAVIK_ASSERT(_entry_size==FILL_RATE*_num_buckets);
    if (_garbage || _entry_size != _size) return;
    Rebuild(GrownCapacity(_num_buckets));
}

// The capacity after one growth step from the given one.
template <class Item, bool A>
unsigned HashSlotTable<Item, A>::GrownCapacity(unsigned capacity)
{
    unsigned grown = 2 * capacity + 1;
    if (BlockPool::BlockBytes(grown * sizeof(Item)) - BlockPool::BlockBytes((grown - 1) * sizeof(Item)) > sizeof(Item))
        grown--;
    return grown;
}

// The capacity is the one the growth steps would reach, so the table ends as large as it
// would have grown entry by entry, without the rehashing on the way.
template <class Item, bool A>
void HashSlotTable<Item, A>::Reserve(unsigned extra)
{
    if (_garbage || _entry_size != _size) return;
    const unsigned long long wanted = (unsigned long long)_size + extra;
    if (wanted <= _num_buckets || wanted > 0x3fffffffu) return;
    unsigned capacity = _num_buckets;
    while (capacity < wanted) capacity = GrownCapacity(capacity);
    if (!_items) {
        SetCapacity(capacity); // the slot array comes with the first entry
        return;
    }
    Rebuild(capacity);
}

template <class Item, bool A>
void HashSlotTable<Item, A>::ShrinkToFit()
{
    if (!_items || !_entry_size || _garbage || _entry_size != _size) return;
    const unsigned fitting = (unsigned)(BlockPool::BlockBytes(_entry_size * sizeof(Item)) / sizeof(Item));
    if (fitting >= _num_buckets) return;
    Rebuild(fitting);
}

// Moves the used slots to a slot array of the capacity, at the same indices, and makes the
// chains anew (from 6 slots on), from the slots' hashes when there were chains already.
template <class Item, bool GrowLinksAscending>
void HashSlotTable<Item, GrowLinksAscending>::Rebuild(unsigned capacity)
{
    const unsigned hashed = _buckets ? 1 : 0;
    // The slots move as bytes (a large array grows in place where the system can, so that a
    // table of millions of slots does not hold the old and the new array at once).
    static_assert(std::is_trivially_copyable_v<Item>, "slots move as bytes");
    hash_slots_detail::FreeBuckets(_buckets, NumChains());
    _buckets = nullptr;
    _items = _items ? static_cast<Item *>(BlockPool::Reallocate(_items, _num_buckets * sizeof(Item), capacity * sizeof(Item)))
                    : hash_slots_detail::NewItems<Item>(capacity);
    for (unsigned i = 0; i < _entry_size; i++) {
        _items[i]._next = NO_SLOT;
        if (!hashed && ChainsAt(capacity)) _items[i]._hash = HashOf(_items[i].SlotKey());
    }
    SetCapacity(capacity);
    if (!ChainsAt(capacity)) return;
    _buckets = hash_slots_detail::NewBuckets(NumChains());
    if (GrowLinksAscending) {
        for (unsigned i = 0; i < _entry_size; i++) LinkIntoChain(&_items[i], _items[i]._hash);
    } else {
        for (unsigned i = _entry_size; i-- > 0;) LinkIntoChain(&_items[i], _items[i]._hash);
    }
}

template <class Item, bool A>
Item *HashSlotTable<Item, A>::TakeSlot(const void *key)
{
    return TakeSlot(key, _buckets ? HashOf(key) : 0);
}

template <class Item, bool A>
Item *HashSlotTable<Item, A>::TakeSlot(const void *key, unsigned hash)
{
    const unsigned hashed = _buckets ? 1 : 0;
    Item *slot;
    if (_garbage) {
        slot = _garbage;
        _garbage = SlotOfLink(slot->_next);
    } else {
        if (!_items) {
            _items = hash_slots_detail::NewItems<Item>(_num_buckets);
            if (ChainsAt(_num_buckets)) _buckets = hash_slots_detail::NewBuckets(NumChains());
        }
        slot = new (&_items[_entry_size++]) Item();
    }
    slot->SetSlotKey(key);
    slot->_next = NO_SLOT;
    if (_buckets) LinkIntoChain(slot, hashed ? hash : HashOf(key));
    _size++;
    return slot;
}

template <class Item, bool A>
unsigned HashSlotTable<Item, A>::Unlink(Item *slot)
{
    if (!_buckets) return 1;
    unsigned *head = &_buckets[slot->_hash % NumChains()];
    if (*head == LinkOf(slot)) {
        *head = slot->_next;
        return 1;
    }
    for (Item *p = SlotOfLink(*head); p; p = SlotOfLink(p->_next)) {
        if (p->_next == LinkOf(slot)) {
            p->_next = slot->_next;
            return 1;
        }
    }
    return 0;
}

template <class Item, bool A>
void HashSlotTable<Item, A>::UnlinkMarked(const unsigned char *marked)
{
    if (!_buckets) return;
    for (unsigned b = 0, n = NumChains(); b < n; b++) {
        Item *previous = nullptr;
        for (Item *p = SlotOfLink(_buckets[b]); p;) {
            Item *next = SlotOfLink(p->_next);
            if (!marked[p - _items]) {
                previous = p;
            } else if (previous) {
                previous->_next = p->_next;
            } else {
                _buckets[b] = p->_next;
            }
            p = next;
        }
    }
}

template <class Item, bool A>
Item *HashSlotTable<Item, A>::FindAndUnlink(const void *key)
{
    if (!_buckets) return Find(key);
    const unsigned hash = HashOf(key);
    // A string key of another hash is passed over unread, as FindString passes it.
    const bool by_string = _key_kind == KEYS_BY_STRING;
    unsigned *head = &_buckets[hash % NumChains()];
    Item *previous = nullptr;
    for (Item *p = SlotOfLink(*head); p; previous = p, p = SlotOfLink(p->_next)) {
        if ((by_string && p->_hash != hash) || !Matches(key, p)) continue;
        if (previous) {
            previous->_next = p->_next;
        } else {
            *head = p->_next;
        }
        return p;
    }
    return nullptr;
}

template <class Item, bool A>
void HashSlotTable<Item, A>::Rekey(Item *slot, const void *key)
{
    Unlink(slot);
    slot->SetSlotKey(key);
    slot->_next = NO_SLOT;
    if (_buckets) LinkIntoChain(slot, HashOf(key));
}

template <class Item, bool A>
void HashSlotTable<Item, A>::FreeSlot(Item *slot)
{
    *slot = Item();
    if (--_size) {
        slot->_next = LinkOf(_garbage);
        _garbage = slot;
        return;
    }
    // No live slot is left, so every used one is cleared and out of the chains: the free
    // list and the used part go, and walks and scans no longer pass the slots.
    _entry_size = 0;
    _garbage = nullptr;
}

template <class Item, bool A>
void HashSlotTable<Item, A>::ClearSlots()
{
    for (unsigned i = 0; i < _entry_size; i++) _items[i] = Item();
    if (_buckets)
        std::memset(_buckets, 0xFF, NumChains() * sizeof(unsigned));
    _size = 0;
    _entry_size = 0;
    _garbage = nullptr;
}

// Without freed slots the position is the slot index; otherwise the live slots are counted
// from the nearer end of the used part.
template <class Item, bool A>
Item *HashSlotTable<Item, A>::LiveSlotAt(unsigned idx) const
{
    DRAVIK_ASSERT(idx < _size);
    if (idx >= _size) return nullptr;
    if (!_garbage) return &_items[idx];
    if (idx > _size / 2) {
        unsigned remaining = _size - 1 - idx; // live slots to pass from the end
        for (unsigned i = _entry_size; i-- > 0;) {
            if (!SlotIsLive(_items[i])) continue;
            if (!remaining--) return &_items[i];
        }
    } else {
        unsigned remaining = idx;
        for (unsigned i = 0; i < _entry_size; i++) {
            if (!SlotIsLive(_items[i])) continue;
            if (!remaining--) return &_items[i];
        }
    }
    return nullptr;
}

template <class Item, bool A>
unsigned HashSlotTable<Item, A>::LiveIndex(unsigned slot) const
{
    unsigned index = slot;
    if (_garbage)
        for (unsigned i = 0; i < slot; i++)
            if (!SlotIsLive(_items[i])) index--;
    return index;
}

template <class Item, bool A>
unsigned HashSlotTable<Item, A>::LastLiveSlot() const
{
    for (unsigned i = _entry_size; i-- > 0;)
        if (SlotIsLive(_items[i])) return i;
    return NO_SLOT;
}

template <class Item, bool A>
unsigned long HashSlotTable<Item, A>::SlotBytes() const
{
    // The storage a table of this capacity holds once it has an entry.
    return (unsigned long)_num_buckets * sizeof(Item) + (ChainsAt(_num_buckets) ? NumChains() * sizeof(unsigned) : 0);
}

// ---- Walk steps ----

template <class Item, bool A>
unsigned HashSlotTable<Item, A>::WalkLast(const HashSlotTable *table, unsigned &idx, unsigned &count)
{
    idx = NO_SLOT;
    if (!table) {
        count = 0;
        return 0;
    }
    idx = table->LastLiveSlot();
    count = table->_size - 1;
    return count;
}

template <class Item, bool A>
unsigned HashSlotTable<Item, A>::WalkPrevious(const HashSlotTable *table, unsigned &idx, unsigned &count)
{
    if (!table || !table->_entry_size) return 0;
    unsigned i = idx == NO_SLOT ? 0 : (idx < table->_entry_size ? idx : table->_entry_size);
    idx = NO_SLOT;
    while (i-- > 0) {
        if (SlotIsLive(table->_items[i])) {
            idx = i;
            break;
        }
    }
    return --count;
}

#endif

// Insertion-ordered hash set of pointer-size keys, with the key kinds and slot order of Map.
// A null key is never stored. The set never copies or frees what its keys point to.
//
// Walk:
//     SetIterator iter;
//     for (iter.First(&set); SetItem *item = iter.Item(); iter.Next()) { ... item->Key() ... }
// Removing the current key inside the loop is allowed: Next continues with the key after it.
#ifndef DRAVIK_SET_H
#define DRAVIK_SET_H

#include "BlockPool.h"
#include "HashKinds.h"
#include "HashSlots.h"

class Set;
class SetIterator;

// One slot of a Set; a null key marks a free slot.
class SetItem {
public:
    void *Key() const { return _key; }

private:
    friend class Set;
    friend class SetIterator;
    template <class, bool> friend class HashSlotTable;
    bool SlotIsLive() const { return _key != nullptr; }
    const void *SlotValue() const { return nullptr; }
    const void *SlotKey() const { return _key; }
    void SetSlotKey(const void *key) { _key = const_cast<void *>(key); }
    void *_key = nullptr;
    // Index of the next slot in the bucket chain or in the free list (0xFFFFFFFF: none), and
    // the key's hash while the table has chains (as MapItem's).
    unsigned _next = 0xFFFFFFFFu;
    unsigned _hash = 0;
};

// The slots are kept by HashSlotTable; growth relinks chains in descending slot order.
class Set : private HashSlotTable<SetItem, false> {
public:
    // kind: STRING_HASH, STRING_NOCASE_HASH, POINTER_HASH or NUMBER_HASH; capacity 0 means 2.
    explicit Set(unsigned kind, unsigned init_capacity = 0);
    Set(HashCompareFunc compare_func, unsigned init_capacity = 0);
    // Same keys at the same slots, so the same walk order.
    Set(const Set &orig);
    Set &operator=(const Set &) = delete;
    // Kept in the kernel's block pool, as their storage is.
    static void *operator new(size_t bytes) { return BlockPool::Allocate(bytes); }
    static void operator delete(void *block) { BlockPool::Free(block); }
    ~Set();

    // Returns 1 when the key was new, 0 when an equal key was present (replaced by this
    // pointer under force_overwrite) or the key is null.
    unsigned Insert(const void *key, unsigned force_overwrite = 0);
    // Insert new_key just after / before ref_key in walk order where a freed slot allows it.
    unsigned InsertAfter(const void *new_key, const void *ref_key, unsigned force_overwrite = 0);
    unsigned InsertBefore(const void *new_key, const void *ref_key, unsigned force_overwrite = 0);
    // The same three for a non-null key the caller knows is absent: no search for it first.
    void InsertAbsent(const void *key);
    void InsertAbsentAfter(const void *new_key, const void *ref_key);
    void InsertAbsentBefore(const void *new_key, const void *ref_key);

    // The stored key equal to key, or null.
    void *Get(const void *key) const;
    SetItem *GetItem(const void *key) const;
    unsigned Remove(const void *key);
    // Empties the set, keeping its capacity.
    void Reset();

    unsigned Size() const { return _size; }
    // 1 when a removal left a freed slot that a later insertion may fill (so that it may land
    // before the last key in walk order); 0 when insertions append.
    unsigned HasFreedSlots() const { return _garbage ? 1 : 0; }
    // Key at a live index (the position in a walk), idx < Size().
    void *GetAt(unsigned idx) const;
    // Key of the last live slot, null when empty.
    void *GetLast() const;
    // Live index of key; 0 when absent.
    unsigned IndexOf(const void *key) const;
    // Estimate of the bytes the set occupies.
    unsigned long MemoryUsage() const;
    // For a set of many small instances: below 32 slots no bucket table, look-ups scan the
    // slots. Only before the first key; walks and look-up results are as without it.
    void ScanSmall() { ScanSmallTables(); }
    // Memory hint for a coming walk: fetches the first slots; no effect otherwise.
    void PrefetchSlots() const
    {
        if (_items) __builtin_prefetch(_items);
    }

private:
    friend class SetIterator;
    typedef HashSlotTable<SetItem, false> Slots;

    void RemoveSlot(SetItem *slot);
    unsigned InsertNextTo(const void *new_key, const void *ref_key, unsigned force_overwrite,
                          bool after, bool absent = false);
};

// A position in a Set, held as a slot index so that it stays valid while the set grows.
class SetIterator {
public:
    SetIterator() = default;

    // Each returns the count of live keys before the new position.
    unsigned First(const Set *set)
    {
        _map = set;
        return Set::WalkFirst(set, _idx, _count);
    }
    unsigned Next() { return Set::WalkNext(_map, _idx, _count); }
    unsigned Last(const Set *set);
    unsigned Previous();

    // The current slot; null when the walk has ended or no set is set.
    SetItem *Item() const { return Set::WalkItem(_map, _idx); }

private:
    unsigned _idx = 0;
    unsigned _count = 0;
    const Set *_map = nullptr;
};

#endif

// Insertion-ordered hash map of pointer-size keys and values.
//
// Entries live in a slot array in the order their slots were taken; a removed entry frees
// its slot in place and the next insertion reuses it (most recently freed first), so a walk
// visits slots in slot order. When the last entry leaves, the map starts afresh: the next
// entries fill it from the first slot, as in a new map of its capacity. Tables of six or more slots look keys up through bucket chains,
// smaller ones scan the slots backwards (below 32 slots after ScanSmall). Several entries may share one key (force_insert).
// The map never copies or frees what its keys and values point to. A slot whose key and
// value are both zero is free, so the pair (0, 0) is never stored.
//
// Walk:
//     MapIterator iter;
//     for (iter.First(&map); MapItem *item = iter.Item(); iter.Next()) { ... }
// Removing the current entry inside the loop is allowed: Next continues with the entry after it.
// An iterator is a slot position: entries inserted during a walk are visited when they take a
// slot after it (before it, walking backwards).
// Backwards: for (iter.Last(&map); MapItem *item = iter.Item(); iter.Previous()) { ... }
#ifndef DRAVIK_MAP_H
#define DRAVIK_MAP_H

#include "BlockPool.h"
#include "HashKinds.h"
#include "HashSlots.h"

class Map;
class MapIterator;

// One slot of a Map.
class MapItem {
public:
    void *Key() const { return _key; }
    void *Value() const { return _value; }

private:
    friend class Map;
    friend class MapIterator;
    template <class, bool> friend class HashSlotTable;
    bool SlotIsLive() const { return _key || _value; } // (0, 0) marks a free slot
    const void *SlotValue() const { return _value; }
    const void *SlotKey() const { return _key; }
    void SetSlotKey(const void *key) { _key = const_cast<void *>(key); }
    void *_key = nullptr;
    void *_value = nullptr;
    // Index of the next slot in the bucket chain or in the free list (0xFFFFFFFF: none), and
    // the key's hash, kept while the table has chains so that growth and removal do not hash
    // again and a chain's other keys are passed over without reading them.
    unsigned _next = 0xFFFFFFFFu;
    unsigned _hash = 0;
};

// The slots are kept by HashSlotTable; growth relinks chains in ascending slot order, so
// each chain lists the newest of several equal keys first.
class Map : private HashSlotTable<MapItem, true> {
public:
    // kind: STRING_HASH, STRING_NOCASE_HASH, POINTER_HASH or NUMBER_HASH; capacity 0 means 2.
    explicit Map(unsigned kind, unsigned init_capacity = 0);
    Map(HashCompareFunc compare_func, unsigned init_capacity = 0);
    // Same entries at the same slots, so the same walk order.
    Map(const Map &orig);
    Map &operator=(const Map &) = delete;
    // Kept in the kernel's block pool, as their storage is.
    static void *operator new(size_t bytes) { return BlockPool::Allocate(bytes); }
    static void operator delete(void *block) { BlockPool::Free(block); }
    ~Map();

    // Returns 1 when no equal key was present, 0 otherwise. An existing key keeps its entry
    // unless force_overwrite (replace key and value) or force_insert (add a further entry).
    unsigned Insert(const void *key, const void *value, unsigned force_overwrite = 0,
                    unsigned force_insert = 0);
    // Insert of a key the caller has just found absent, or a further entry of a key that
    // may be present (as force_insert): adds the entry without looking for the key. Not
    // for a null key with a null value (the mark of a free slot).
    void InsertAbsent(const void *key, const void *value);
    // The same with the key's hash given (StringKeyHash(key) in a STRING_HASH map).
    void InsertAbsent(const void *key, const void *value, unsigned hash);
    void *GetValue(const void *key) const;
    MapItem *GetItem(const void *key) const;
    // Insert of a key that must not be present yet: the new entry, or null (nothing added)
    // when an equal key is present.
    MapItem *InsertNew(const void *key, const void *value);
    // For a map whose keys are all distinct: the entry of key, tried first at the slot of
    // index hint (SlotOf of an entry kept earlier, possibly stale), else looked up.
    MapItem *GetItemNear(const void *key, unsigned hint) const
    {
        if (key && hint < _entry_size && _items[hint]._key == key) return &_items[hint];
        return Find(key);
    }
    // The slot index of an entry of this map, a hint for GetItemNear.
    unsigned SlotOf(const MapItem *item) const { return SlotIndexOf(item); }
    // GetItem of a key whose hash is known: StringKeyHash(key) in a STRING_HASH map, so that
    // one name looked up in many maps is hashed once.
    MapItem *GetItemWithHash(const void *key, unsigned hash) const { return FindWithHash(key, hash); }
    // The next entry after item, in lookup order, with a key equal to item's.
    MapItem *GetNextSameKeyItem(const MapItem *item) const;
    unsigned Remove(const void *key);
    unsigned RemoveItem(const MapItem *item);
    // RemoveItem of each of n entries, in the order given (so freed slots are reused as after
    // one RemoveItem each), with one pass over the chains instead of a chain walk per entry.
    // Entries not live in this map are passed over. The number removed.
    unsigned RemoveItems(const MapItem *const *items, unsigned n);
    // Empties the map, keeping its capacity.
    void Reset();
    // Room for extra more entries without growing (a map with removed entries stays as it
    // is); the walk order is unchanged.
    void Reserve(unsigned extra) { Slots::Reserve(extra); }
    // For a map that has got its entries (a region closed): the slot array taken down to the
    // smallest block that holds them, unless entries were removed; walks and look-ups are as
    // before, and a later entry grows the map as usual.
    void ShrinkToFit() { Slots::ShrinkToFit(); }
    // For a map of many small instances: about 2^shift slots share a chain (shift < 8), so
    // the bucket table takes that much less room and look-ups pass longer chains. Only before
    // the first entry; walks and look-up results are as without it.
    void ShareChains(unsigned shift) { SetChainShift(shift); }
    // For a map of many small instances whose keys are all distinct: below 32 slots no
    // bucket table, look-ups scan the slots. Only before the first entry; walks and look-up
    // results are as without it.
    void ScanSmall() { ScanSmallTables(); }

    unsigned Size() const { return _size; }
    unsigned HasGarbage() const { return _garbage ? 1 : 0; }

    // By live index (the position in a walk), idx < Size().
    MapItem *GetItemAt(unsigned idx) const;
    void *GetKeyAt(unsigned idx) const;
    void *GetValueAt(unsigned idx) const;
    // Live index of the first entry of key (0 when absent), or of item (0 for null).
    unsigned IndexOf(const void *key) const;
    unsigned IndexOfItem(const MapItem *item) const;

    // 1 to 4 for the built-in key kinds, 0 for a custom callback.
    unsigned HashType() const;
    // Estimate of the bytes the map occupies.
    unsigned long MemoryUsage() const;
    // Hints for a coming look-up of key, in stages 0, 1, 2 some while apart (each fetches what
    // the one before brought in: bucket, first slot, its key and value). Changes nothing.
    void Prefetch(const void *key, unsigned stage) const { PrefetchLookup(key, stage, 1); }

private:
    friend class MapIterator;
    typedef HashSlotTable<MapItem, true> Slots;
};

// A position in a Map, held as a slot index so that it stays valid while the map grows.
class MapIterator {
public:
    MapIterator() = default;

    // Each returns the count of live entries before the new position.
    unsigned First(const Map *map)
    {
        _map = map;
        return Map::WalkFirst(map, _idx, _count);
    }
    unsigned Next() { return Map::WalkNext(_map, _idx, _count); }
    unsigned Last(const Map *map);
    unsigned Previous();

    // The current entry; null when the walk has ended or no map is set.
    MapItem *Item() const { return Map::WalkItem(_map, _idx); }
    // Replaces the value of the current entry.
    void SetValue(const void *value);

private:
    unsigned _idx = 0;
    unsigned _count = 0;
    const Map *_map = nullptr;
};

#endif

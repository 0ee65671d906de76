/*
 * Stores key and value pairs in the inherited slot table, which does the hashing, chaining and
 * slot reuse, while the code here sets the values and decides how an equal key is treated.
 * Insertions grow a full table before hashing or taking a slot, because growth can create the
 * chains. Removals unlink a slot before freeing it, since freeing clears the link and hash that
 * unlinking needs. Item pointers point into the slot array, so an insertion that grows the table
 * can invalidate them.
 */
#include "Map.h"

#include "KernelAssert.h"

Map::Map(unsigned kind, unsigned init_capacity) : Slots(HashFuncOfKind(kind), init_capacity) {}

Map::Map(HashCompareFunc compare_func, unsigned init_capacity) : Slots(compare_func, init_capacity) {}

Map::Map(const Map &orig) : Slots(orig) {}

Map::~Map() {}

// Answers 1 only for a key that was absent; overwriting and adding a duplicate both answer 0. With
// force_insert set, force_overwrite has no effect and the older entry stays beside the new one.
unsigned Map::Insert(const void *key, const void *value, unsigned force_overwrite,
                     unsigned force_insert)
{
    if (!key && !value) return 0;
    GrowIfFull();
    // One hash for the search and the chain the new slot joins.
    const unsigned hash = _buckets ? HashOf(key) : 0;
    MapItem *found = FindWithHash(key, hash);
    if (found) {
        if (force_overwrite && !force_insert) {
            found->_key = const_cast<void *>(key);
            found->_value = const_cast<void *>(value);
        }
        if (!force_insert) return 0;
    }
    TakeSlot(key, hash)->_value = const_cast<void *>(value);
    return found ? 0 : 1;
}

MapItem *Map::InsertNew(const void *key, const void *value)
{
    if (!key && !value) return nullptr;
    GrowIfFull();
    const unsigned hash = _buckets ? HashOf(key) : 0;
    if (FindWithHash(key, hash)) return nullptr;
    MapItem *slot = TakeSlot(key, hash);
    slot->_value = const_cast<void *>(value);
    return slot;
}

void Map::InsertAbsent(const void *key, const void *value)
{
    GrowIfFull();
    TakeSlot(key)->_value = const_cast<void *>(value);
}

void Map::InsertAbsent(const void *key, const void *value, unsigned hash)
{
    // Growth may create the chains, and TakeSlot then uses the hash as given, so the caller must
    // pass the real HashOf(key) even if the map had no chains before.
    GrowIfFull();
    TakeSlot(key, hash)->_value = const_cast<void *>(value);
}

void *Map::GetValue(const void *key) const
{
    MapItem *slot = Find(key);
    return slot ? slot->_value : nullptr;
}

MapItem *Map::GetItem(const void *key) const
{
    return Find(key);
}

MapItem *Map::GetNextSameKeyItem(const MapItem *item) const
{
    if (!item) return nullptr;
    if (_buckets) {
        // Continues in look-up order from the item, which must still be live: a freed slot's _next
        // runs along the free list.
        for (MapItem *p = SlotOfLink(item->_next); p; p = SlotOfLink(p->_next))
            if (Matches(item->_key, p)) return p;
        return nullptr;
    }
    const unsigned idx = SlotIndexOf(item);
    if (idx == NO_SLOT) return nullptr;
    for (unsigned i = idx; i-- > 0;) {
        MapItem *p = &_items[i];
        if (SlotIsLive(*p) && Matches(item->_key, p)) return p;
    }
    return nullptr;
}

unsigned Map::Remove(const void *key)
{
    // Takes out just the first match in look-up order; further entries of the same key stay.
    MapItem *slot = FindAndUnlink(key);
    if (!slot) return 0;
    FreeSlot(slot);
    return 1;
}

unsigned Map::RemoveItem(const MapItem *item)
{
    const unsigned idx = SlotIndexOf(item);
    if (idx == NO_SLOT) return 0;
    MapItem *slot = &_items[idx];
    if (!SlotIsLive(*slot)) return 0;
    if (!Unlink(slot)) return 0;
    FreeSlot(slot);
    return 1;
}

unsigned Map::RemoveItems(const MapItem *const *items, unsigned n)
{
    if (!items || !n || !_entry_size) return 0;
    unsigned char *marked = new unsigned char[_entry_size]();
    unsigned any = 0;
    for (unsigned i = 0; i < n; i++) {
        const unsigned idx = SlotIndexOf(items[i]);
        if (idx == NO_SLOT || !SlotIsLive(_items[idx])) continue;
        marked[idx] = 1;
        any = 1;
    }
    unsigned removed = 0;
    if (any) {
        UnlinkMarked(marked);
        for (unsigned i = 0; i < n; i++) {
            const unsigned idx = SlotIndexOf(items[i]);
            if (idx == NO_SLOT || !marked[idx]) continue;
            // Clearing the mark makes a repeated pointer count once: the same item listed twice is
            // freed once and adds 1 to removed.
            marked[idx] = 0;
            FreeSlot(&_items[idx]);
            removed++;
        }
    }
    delete[] marked;
    return removed;
}

void Map::Reset()
{
    ClearSlots();
}

MapItem *Map::GetItemAt(unsigned idx) const
{
    return LiveSlotAt(idx);
}

void *Map::GetKeyAt(unsigned idx) const
{
    MapItem *slot = GetItemAt(idx);
    return slot ? slot->_key : nullptr;
}

void *Map::GetValueAt(unsigned idx) const
{
    MapItem *slot = GetItemAt(idx);
    return slot ? slot->_value : nullptr;
}

unsigned Map::IndexOf(const void *key) const
{
    MapItem *slot = Find(key);
    // An absent key also gives 0, the position of the first entry. With slots 1 and 2 freed, slot
    // 4 is at position 2.
    return slot ? LiveIndex((unsigned)(slot - _items)) : 0;
}

unsigned Map::IndexOfItem(const MapItem *item) const
{
    const unsigned idx = SlotIndexOf(item);
    return idx == NO_SLOT ? 0 : LiveIndex(idx);
}

unsigned Map::HashType() const
{
    return HashKindOfFunc(HashFuncOfNumber(_func_number));
}

unsigned long Map::MemoryUsage() const
{
    return SlotBytes() + sizeof(Map);
}

// ---- MapIterator ----

unsigned MapIterator::Last(const Map *map)
{
    _map = map;
    return Map::WalkLast(map, _idx, _count);
}

unsigned MapIterator::Previous()
{
    // With three entries Last answers 2, then Previous answers 1 and 0.
    return Map::WalkPrevious(_map, _idx, _count);
}

void MapIterator::SetValue(const void *value)
{
    DRAVIK_ASSERT(_map && _idx<_map->_entry_size);
    if (!_map || _idx >= _map->_entry_size) return;
    _map->_items[_idx]._value = const_cast<void *>(value);
}

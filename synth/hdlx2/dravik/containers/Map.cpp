#include "Map.h"

#include "KernelAssert.h"

namespace {

const unsigned FILL_RATE = 1;      // slots per bucket
const unsigned MIN_BUCKET_TABLE = 6; // capacity from which lookups go through bucket chains
const unsigned NO_SLOT = 0xFFFFFFFFu;

inline bool IsLive(const MapItem &slot)
{
    return slot.Key() || slot.Value();
}

} // namespace

Map::Map(unsigned kind, unsigned init_capacity) : _compare_func(HashFuncOfKind(kind))
{
    DRAVIK_ASSERT(_compare_func);
    if (!_compare_func) _compare_func = HashPointer;
    Init(init_capacity);
}

Map::Map(HashCompareFunc compare_func, unsigned init_capacity) : _compare_func(compare_func)
{
    DRAVIK_ASSERT(_compare_func);
    if (!_compare_func) _compare_func = HashPointer;
    Init(init_capacity);
}

Map::Map(const Map &orig)
    : _compare_func(orig._compare_func), _num_buckets(orig._num_buckets), _size(orig._size),
      _entry_size(orig._entry_size)
{
    _items = new MapItem[_num_buckets];
    if (_num_buckets >= MIN_BUCKET_TABLE) _buckets = new MapItem *[_num_buckets]();
    // Rebuild chains and free list from the highest slot down, so that both list lower
    // slots first.
    unsigned check_size = 0;
    for (unsigned i = _entry_size; i-- > 0;) {
        MapItem &slot = _items[i];
        slot._key = orig._items[i]._key;
        slot._value = orig._items[i]._value;
        if (IsLive(slot)) {
            check_size++;
            if (_buckets) {
                const unsigned b = BucketOf(slot._key);
                slot._next = _buckets[b];
                _buckets[b] = &slot;
            }
        } else {
            slot._next = _garbage;
            _garbage = &slot;
        }
    }
    DRAVIK_ASSERT(check_size == _size);
}

Map::~Map()
{
    delete[] _buckets;
    delete[] _items;
}

void Map::Init(unsigned init_capacity)
{
    _num_buckets = init_capacity ? init_capacity : 2;
    _items = new MapItem[_num_buckets];
    if (_num_buckets >= MIN_BUCKET_TABLE) _buckets = new MapItem *[_num_buckets]();
}

unsigned Map::BucketOf(const void *key) const
{
    return _compare_func(key, nullptr) % _num_buckets;
}

unsigned Map::Matches(const void *key, const MapItem *slot) const
{
    if (slot->_key == key) return 1;
    if (!key || !slot->_key) return 0;
    return _compare_func(key, slot->_key) ? 1 : 0;
}

MapItem *Map::Find(const void *key) const
{
    if (_buckets) {
        for (MapItem *p = _buckets[BucketOf(key)]; p; p = p->_next)
            if (Matches(key, p)) return p;
        return nullptr;
    }
    for (unsigned i = _entry_size; i-- > 0;) {
        MapItem *p = &_items[i];
        if (IsLive(*p) && Matches(key, p)) return p;
    }
    return nullptr;
}

void Map::Grow()
{
    DRAVIK_ASSERT(!_garbage);
    DRAVIK_ASSERT(_entry_size==_size);
    DRAVIK_ASSERT(_entry_size==FILL_RATE*_num_buckets);
    if (_garbage || _entry_size != _size) return;
    const unsigned capacity = 2 * _num_buckets + 1;
    MapItem *items = new MapItem[capacity];
    for (unsigned i = 0; i < _entry_size; i++) {
        items[i]._key = _items[i]._key;
        items[i]._value = _items[i]._value;
    }
    delete[] _items;
    _items = items;
    _num_buckets = capacity;
    delete[] _buckets;
    _buckets = nullptr;
    if (capacity >= MIN_BUCKET_TABLE) {
        _buckets = new MapItem *[capacity]();
        // Ascending slot order: each chain lists higher slots first.
        for (unsigned i = 0; i < _entry_size; i++) {
            MapItem &slot = _items[i];
            const unsigned b = BucketOf(slot._key);
            slot._next = _buckets[b];
            _buckets[b] = &slot;
        }
    }
}

unsigned Map::Insert(const void *key, const void *value, unsigned force_overwrite,
                     unsigned force_insert)
{
    if (!key && !value) return 0;
    if (_size == _num_buckets) Grow();
    MapItem *found = Find(key);
    if (found) {
        if (force_overwrite && !force_insert) {
            found->_key = const_cast<void *>(key);
            found->_value = const_cast<void *>(value);
        }
        if (!force_insert) return 0;
    }
    MapItem *slot;
    if (_garbage) {
        slot = _garbage;
        _garbage = slot->_next;
    } else {
        slot = &_items[_entry_size++];
    }
    slot->_key = const_cast<void *>(key);
    slot->_value = const_cast<void *>(value);
    slot->_next = nullptr;
    if (_buckets) {
        const unsigned b = BucketOf(key);
        slot->_next = _buckets[b];
        _buckets[b] = slot;
    }
    _size++;
    return found ? 0 : 1;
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
        for (MapItem *p = item->_next; p; p = p->_next)
            if (Matches(item->_key, p)) return p;
        return nullptr;
    }
    if (item < _items || item >= _items + _entry_size) return nullptr;
    for (unsigned i = (unsigned)(item - _items); i-- > 0;) {
        MapItem *p = &_items[i];
        if (IsLive(*p) && Matches(item->_key, p)) return p;
    }
    return nullptr;
}

// Unlinks a live slot from its bucket chain; 0 when it is not in the chain of its key.
unsigned Map::Unlink(MapItem *slot)
{
    if (!_buckets) return 1;
    for (MapItem **link = &_buckets[BucketOf(slot->_key)]; *link; link = &(*link)->_next) {
        if (*link == slot) {
            *link = slot->_next;
            return 1;
        }
    }
    return 0;
}

unsigned Map::Remove(const void *key)
{
    MapItem *slot = Find(key);
    if (!slot) return 0;
    return RemoveItem(slot);
}

unsigned Map::RemoveItem(const MapItem *item)
{
    if (!item || item < _items || item >= _items + _entry_size) return 0;
    MapItem *slot = &_items[item - _items];
    if (!IsLive(*slot)) return 0;
    if (!Unlink(slot)) return 0;
    slot->_key = nullptr;
    slot->_value = nullptr;
    slot->_next = _garbage;
    _garbage = slot;
    _size--;
    return 1;
}

void Map::Reset()
{
    for (unsigned i = 0; i < _entry_size; i++) _items[i] = MapItem();
    if (_buckets)
        for (unsigned i = 0; i < _num_buckets; i++) _buckets[i] = nullptr;
    _size = 0;
    _entry_size = 0;
    _garbage = nullptr;
}

MapItem *Map::GetItemAt(unsigned idx) const
{
    DRAVIK_ASSERT(idx < _size);
    if (idx >= _size) return nullptr;
    if (!_garbage) return &_items[idx];
    if (idx > _size / 2) {
        unsigned remaining = _size - 1 - idx; // live slots to pass from the end
        for (unsigned i = _entry_size; i-- > 0;) {
            if (!IsLive(_items[i])) continue;
            if (!remaining--) return &_items[i];
        }
    } else {
        unsigned remaining = idx;
        for (unsigned i = 0; i < _entry_size; i++) {
            if (!IsLive(_items[i])) continue;
            if (!remaining--) return &_items[i];
        }
    }
    return nullptr;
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

// Slot index minus the freed slots below it: the position in a walk.
unsigned Map::LiveIndex(unsigned slot) const
{
    unsigned index = slot;
    if (_garbage)
        for (unsigned i = 0; i < slot; i++)
            if (!IsLive(_items[i])) index--;
    return index;
}

unsigned Map::IndexOf(const void *key) const
{
    MapItem *slot = Find(key);
    return slot ? LiveIndex((unsigned)(slot - _items)) : 0;
}

unsigned Map::IndexOfItem(const MapItem *item) const
{
    if (!item || item < _items || item >= _items + _entry_size) return 0;
    return LiveIndex((unsigned)(item - _items));
}

unsigned Map::HashType() const
{
    return HashKindOfFunc(_compare_func);
}

unsigned long Map::MemoryUsage() const
{
    return (unsigned long)_num_buckets * (sizeof(MapItem) + (_buckets ? sizeof(MapItem *) : 0)) +
           sizeof(Map);
}

// ---- MapIterator ----

unsigned MapIterator::First(const Map *map)
{
    _map = map;
    _count = 0;
    _idx = 0;
    if (!map) return 0;
    while (_idx < map->_entry_size && !IsLive(map->_items[_idx])) _idx++;
    return 0;
}

unsigned MapIterator::Next()
{
    if (!_map || !_map->_entry_size) return 0;
    unsigned i = _idx + 1; // from NO_SLOT this wraps to the first slot
    if (_idx >= _map->_entry_size && _idx != NO_SLOT) i = _map->_entry_size;
    while (i < _map->_entry_size && !IsLive(_map->_items[i])) i++;
    _idx = i;
    return ++_count;
}

unsigned MapIterator::Last(const Map *map)
{
    _map = map;
    _idx = NO_SLOT;
    if (!map) {
        _count = 0;
        return 0;
    }
    for (unsigned i = map->_entry_size; i-- > 0;) {
        if (IsLive(map->_items[i])) {
            _idx = i;
            break;
        }
    }
    _count = map->_size - 1;
    return _count;
}

unsigned MapIterator::Previous()
{
    if (!_map || !_map->_entry_size) return 0;
    unsigned i = _idx == NO_SLOT ? 0 : (_idx < _map->_entry_size ? _idx : _map->_entry_size);
    _idx = NO_SLOT;
    while (i-- > 0) {
        if (IsLive(_map->_items[i])) {
            _idx = i;
            break;
        }
    }
    return --_count;
}

MapItem *MapIterator::Item() const
{
    if (!_map || _idx >= _map->_entry_size) return nullptr;
    return &_map->_items[_idx];
}

void MapIterator::SetValue(const void *value)
{
    DRAVIK_ASSERT(_map && _idx<_map->_entry_size);
    if (!_map || _idx >= _map->_entry_size) return;
    _map->_items[_idx]._value = const_cast<void *>(value);
}

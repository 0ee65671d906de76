#include "Set.h"

#include "KernelAssert.h"

namespace {

const unsigned FILL_RATE = 1;        // slots per bucket
const unsigned MIN_BUCKET_TABLE = 6; // capacity from which lookups go through bucket chains
const unsigned NO_SLOT = 0xFFFFFFFFu;

inline bool IsLive(const SetItem &slot)
{
    return slot.Key() != nullptr;
}

} // namespace

Set::Set(unsigned kind, unsigned init_capacity) : _compare_func(HashFuncOfKind(kind))
{
    DRAVIK_ASSERT(_compare_func);
    if (!_compare_func) _compare_func = HashPointer;
    Init(init_capacity);
}

Set::Set(HashCompareFunc compare_func, unsigned init_capacity) : _compare_func(compare_func)
{
    DRAVIK_ASSERT(_compare_func);
    if (!_compare_func) _compare_func = HashPointer;
    Init(init_capacity);
}

Set::Set(const Set &orig)
    : _compare_func(orig._compare_func), _num_buckets(orig._num_buckets), _size(orig._size),
      _entry_size(orig._entry_size)
{
    _items = new SetItem[_num_buckets];
    if (_num_buckets >= MIN_BUCKET_TABLE) _buckets = new SetItem *[_num_buckets]();
    // Rebuild chains and free list from the highest slot down, so that both list lower
    // slots first.
    unsigned check_size = 0;
    for (unsigned i = _entry_size; i-- > 0;) {
        SetItem &slot = _items[i];
        slot._key = orig._items[i]._key;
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

Set::~Set()
{
    delete[] _buckets;
    delete[] _items;
}

void Set::Init(unsigned init_capacity)
{
    _num_buckets = init_capacity ? init_capacity : 2;
    _items = new SetItem[_num_buckets];
    if (_num_buckets >= MIN_BUCKET_TABLE) _buckets = new SetItem *[_num_buckets]();
}

unsigned Set::BucketOf(const void *key) const
{
    return _compare_func(key, nullptr) % _num_buckets;
}

unsigned Set::Matches(const void *key, const SetItem *slot) const
{
    if (slot->_key == key) return 1;
    if (!key || !slot->_key) return 0;
    return _compare_func(key, slot->_key) ? 1 : 0;
}

SetItem *Set::Find(const void *key) const
{
    if (!key) return nullptr;
    if (_buckets) {
        for (SetItem *p = _buckets[BucketOf(key)]; p; p = p->_next)
            if (Matches(key, p)) return p;
        return nullptr;
    }
    for (unsigned i = _entry_size; i-- > 0;) {
        SetItem *p = &_items[i];
        if (IsLive(*p) && Matches(key, p)) return p;
    }
    return nullptr;
}

void Set::Grow()
{
    DRAVIK_ASSERT(!_garbage);
    DRAVIK_ASSERT(_entry_size==_size);
    DRAVIK_ASSERT(_entry_size==FILL_RATE*_num_buckets);
    if (_garbage || _entry_size != _size) return;
    const unsigned capacity = 2 * _num_buckets + 1;
    SetItem *items = new SetItem[capacity];
    for (unsigned i = 0; i < _entry_size; i++) items[i]._key = _items[i]._key;
    delete[] _items;
    _items = items;
    _num_buckets = capacity;
    delete[] _buckets;
    _buckets = nullptr;
    if (capacity >= MIN_BUCKET_TABLE) {
        _buckets = new SetItem *[capacity]();
        // Descending slot order: each chain lists lower slots first.
        for (unsigned i = _entry_size; i-- > 0;) {
            SetItem &slot = _items[i];
            const unsigned b = BucketOf(slot._key);
            slot._next = _buckets[b];
            _buckets[b] = &slot;
        }
    }
}

unsigned Set::Insert(const void *key, unsigned force_overwrite)
{
    if (!key) return 0;
    if (_size == _num_buckets) Grow();
    SetItem *found = Find(key);
    if (found) {
        if (force_overwrite) found->_key = const_cast<void *>(key);
        return 0;
    }
    SetItem *slot;
    if (_garbage) {
        slot = _garbage;
        _garbage = slot->_next;
    } else {
        slot = &_items[_entry_size++];
    }
    slot->_key = const_cast<void *>(key);
    slot->_next = nullptr;
    if (_buckets) {
        const unsigned b = BucketOf(key);
        slot->_next = _buckets[b];
        _buckets[b] = slot;
    }
    _size++;
    return 1;
}

unsigned Set::InsertAfter(const void *new_key, const void *ref_key, unsigned force_overwrite)
{
    SetItem *item_ref = (_garbage && new_key && ref_key) ? Find(ref_key) : nullptr;
    if (!item_ref || Find(new_key)) return Insert(new_key, force_overwrite);
    // A freed slot above the reference takes the new key.
    for (SetItem **link = &_garbage; *link; link = &(*link)->_next) {
        SetItem *slot = *link;
        if (slot > item_ref) {
            *link = slot->_next;
            slot->_next = _garbage;
            _garbage = slot;
            return Insert(new_key, force_overwrite);
        }
    }
    // None above: the new key takes the reference's slot, the reference moves to a freed
    // slot below it.
    void *stored_ref = item_ref->_key;
    RemoveSlot(item_ref);
    DRAVIK_ASSERT(_garbage == item_ref);
    Insert(new_key, force_overwrite);
    Insert(stored_ref, 0);
    return 1;
}

unsigned Set::InsertBefore(const void *new_key, const void *ref_key, unsigned force_overwrite)
{
    SetItem *item_ref = (new_key && ref_key) ? Find(ref_key) : nullptr;
    if (!item_ref || Find(new_key)) return Insert(new_key, force_overwrite);
    // A freed slot below the reference takes the new key.
    for (SetItem **link = &_garbage; *link; link = &(*link)->_next) {
        SetItem *slot = *link;
        if (slot < item_ref) {
            *link = slot->_next;
            slot->_next = _garbage;
            _garbage = slot;
            return Insert(new_key, force_overwrite);
        }
    }
    // None below: the new key takes the reference's slot, the reference moves to a freed
    // slot above it or to the end.
    void *stored_ref = item_ref->_key;
    RemoveSlot(item_ref);
    DRAVIK_ASSERT(_garbage == item_ref);
    Insert(new_key, force_overwrite);
    Insert(stored_ref, 0);
    return 1;
}

void *Set::Get(const void *key) const
{
    SetItem *slot = Find(key);
    return slot ? slot->_key : nullptr;
}

SetItem *Set::GetItem(const void *key) const
{
    return Find(key);
}

// Frees a live slot: unlinked from its chain, pushed on the free list.
void Set::RemoveSlot(SetItem *slot)
{
    if (_buckets) {
        for (SetItem **link = &_buckets[BucketOf(slot->_key)]; *link; link = &(*link)->_next) {
            if (*link == slot) {
                *link = slot->_next;
                break;
            }
        }
    }
    slot->_key = nullptr;
    slot->_next = _garbage;
    _garbage = slot;
    _size--;
}

unsigned Set::Remove(const void *key)
{
    SetItem *slot = Find(key);
    if (!slot) return 0;
    RemoveSlot(slot);
    return 1;
}

void Set::Reset()
{
    for (unsigned i = 0; i < _entry_size; i++) _items[i] = SetItem();
    if (_buckets)
        for (unsigned i = 0; i < _num_buckets; i++) _buckets[i] = nullptr;
    _size = 0;
    _entry_size = 0;
    _garbage = nullptr;
}

void *Set::GetAt(unsigned idx) const
{
    DRAVIK_ASSERT(idx < _size);
    if (idx >= _size) return nullptr;
    if (!_garbage) return _items[idx]._key;
    if (idx > _size / 2) {
        unsigned remaining = _size - 1 - idx; // live slots to pass from the end
        for (unsigned i = _entry_size; i-- > 0;) {
            if (!IsLive(_items[i])) continue;
            if (!remaining--) return _items[i]._key;
        }
    } else {
        unsigned remaining = idx;
        for (unsigned i = 0; i < _entry_size; i++) {
            if (!IsLive(_items[i])) continue;
            if (!remaining--) return _items[i]._key;
        }
    }
    return nullptr;
}

void *Set::GetLast() const
{
    for (unsigned i = _entry_size; i-- > 0;)
        if (IsLive(_items[i])) return _items[i]._key;
    return nullptr;
}

// Slot index minus the freed slots below it: the position in a walk.
unsigned Set::LiveIndex(unsigned slot) const
{
    unsigned index = slot;
    if (_garbage)
        for (unsigned i = 0; i < slot; i++)
            if (!IsLive(_items[i])) index--;
    return index;
}

unsigned Set::IndexOf(const void *key) const
{
    SetItem *slot = Find(key);
    return slot ? LiveIndex((unsigned)(slot - _items)) : 0;
}

unsigned long Set::MemoryUsage() const
{
    return (unsigned long)_num_buckets * (sizeof(SetItem) + (_buckets ? sizeof(SetItem *) : 0)) +
           sizeof(Set);
}

// ---- SetIterator ----

unsigned SetIterator::First(const Set *set)
{
    _map = set;
    _count = 0;
    _idx = 0;
    if (!set) return 0;
    while (_idx < set->_entry_size && !IsLive(set->_items[_idx])) _idx++;
    return 0;
}

unsigned SetIterator::Next()
{
    if (!_map || !_map->_entry_size) return 0;
    unsigned i = _idx + 1; // from NO_SLOT this wraps to the first slot
    if (_idx >= _map->_entry_size && _idx != NO_SLOT) i = _map->_entry_size;
    while (i < _map->_entry_size && !IsLive(_map->_items[i])) i++;
    _idx = i;
    return ++_count;
}

unsigned SetIterator::Last(const Set *set)
{
    _map = set;
    _idx = NO_SLOT;
    if (!set) {
        _count = 0;
        return 0;
    }
    for (unsigned i = set->_entry_size; i-- > 0;) {
        if (IsLive(set->_items[i])) {
            _idx = i;
            break;
        }
    }
    _count = set->_size - 1;
    return _count;
}

unsigned SetIterator::Previous()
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

SetItem *SetIterator::Item() const
{
    if (!_map || _idx >= _map->_entry_size) return nullptr;
    return &_map->_items[_idx];
}

#include "Set.h"

#include "KernelAssert.h"

Set::Set(unsigned kind, unsigned init_capacity) : Slots(HashFuncOfKind(kind), init_capacity) {}

Set::Set(HashCompareFunc compare_func, unsigned init_capacity) : Slots(compare_func, init_capacity) {}

Set::Set(const Set &orig) : Slots(orig) {}

Set::~Set() {}

unsigned Set::Insert(const void *key, unsigned force_overwrite)
{
    if (!key) return 0;
    GrowIfFull();
    // One hash for the search and the chain the new slot joins.
    const unsigned hash = _buckets ? HashOf(key) : 0;
    SetItem *found = FindWithHash(key, hash);
    if (found) {
        if (force_overwrite) found->_key = const_cast<void *>(key);
        return 0;
    }
    TakeSlot(key, hash);
    return 1;
}

// Puts new_key next to ref_key in walk order (after it or before it): into the first freed
// slot, in free-list order, on that side of the reference; failing that, into the
// reference's own slot, the reference moving to the next freed slot or to the end.
// InsertAfter needs a freed slot to begin with; InsertBefore does not.
// A key known to be absent (absent) is not searched for.
unsigned Set::InsertNextTo(const void *new_key, const void *ref_key, unsigned force_overwrite,
                           bool after, bool absent)
{
    auto insert = [&]() -> unsigned {
        if (!absent) return Insert(new_key, force_overwrite);
        InsertAbsent(new_key);
        return 1;
    };
    SetItem *item_ref = (new_key && ref_key && (_garbage || !after)) ? Find(ref_key) : nullptr;
    if (!item_ref || (!absent && Find(new_key))) return insert();
    for (SetItem *before = nullptr, *slot = _garbage; slot; before = slot, slot = SlotOfLink(slot->_next)) {
        if (after ? slot > item_ref : slot < item_ref) {
            // The slot leaves its place in the free list for the front.
            if (before) {
                before->_next = slot->_next;
                slot->_next = LinkOf(_garbage);
                _garbage = slot;
            }
            return insert();
        }
    }
    // The new key takes the reference's slot and the reference is inserted again.
    void *stored_ref = item_ref->_key;
    Rekey(item_ref, new_key);
    Insert(stored_ref, 0);
    return 1;
}

void Set::InsertAbsent(const void *key)
{
    DRAVIK_ASSERT(key);
    DRAVIK_COSTLY_ASSERT(!Find(key));
    if (!key) return;
    GrowIfFull();
    TakeSlot(key);
}

void Set::InsertAbsentAfter(const void *new_key, const void *ref_key)
{
    DRAVIK_COSTLY_ASSERT(!Find(new_key));
    InsertNextTo(new_key, ref_key, 0, true, true);
}

void Set::InsertAbsentBefore(const void *new_key, const void *ref_key)
{
    DRAVIK_COSTLY_ASSERT(!Find(new_key));
    InsertNextTo(new_key, ref_key, 0, false, true);
}

unsigned Set::InsertAfter(const void *new_key, const void *ref_key, unsigned force_overwrite)
{
    return InsertNextTo(new_key, ref_key, force_overwrite, true);
}

unsigned Set::InsertBefore(const void *new_key, const void *ref_key, unsigned force_overwrite)
{
    return InsertNextTo(new_key, ref_key, force_overwrite, false);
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
    Unlink(slot);
    FreeSlot(slot);
}

unsigned Set::Remove(const void *key)
{
    SetItem *slot = FindAndUnlink(key);
    if (!slot) return 0;
    FreeSlot(slot);
    return 1;
}

void Set::Reset()
{
    ClearSlots();
}

void *Set::GetAt(unsigned idx) const
{
    SetItem *slot = LiveSlotAt(idx);
    return slot ? slot->_key : nullptr;
}

void *Set::GetLast() const
{
    const unsigned idx = LastLiveSlot();
    return idx == NO_SLOT ? nullptr : _items[idx]._key;
}

unsigned Set::IndexOf(const void *key) const
{
    SetItem *slot = Find(key);
    return slot ? LiveIndex((unsigned)(slot - _items)) : 0;
}

unsigned long Set::MemoryUsage() const
{
    return SlotBytes() + sizeof(Set);
}

// ---- SetIterator ----

unsigned SetIterator::Last(const Set *set)
{
    _map = set;
    return Set::WalkLast(set, _idx, _count);
}

unsigned SetIterator::Previous()
{
    return Set::WalkPrevious(_map, _idx, _count);
}


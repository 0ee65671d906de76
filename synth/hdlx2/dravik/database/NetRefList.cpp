#include "NetRefList.h"

#include "BlockPool.h"
#include "KernelAssert.h"

namespace {

// A free slot's word: the next free slot's index (NO_SLOT for none), times two plus one.
inline uintptr_t FreeWord(unsigned next) { return ((uintptr_t)next << 1) | 1; }
inline unsigned NextFree(uintptr_t word) { return (unsigned)(word >> 1); }
inline unsigned HashOf(uintptr_t key) { return (unsigned)(((key >> 3) * 0x9e3779b97f4a7c15ull) >> 32); }

// Bytes of a block: the header, the slots and the index.
unsigned long BytesOf(unsigned capacity, unsigned index_mask, unsigned long header)
{
    return header + (unsigned long)capacity * sizeof(uintptr_t) + (index_mask ? (index_mask + 1ul) * sizeof(unsigned) : 0);
}

} // namespace

NetRefList::~NetRefList()
{
    if (!IsBlock()) return;
    Block *block = TheBlock();
    BlockPool::Free(block, BytesOf(block->capacity, block->index_mask, sizeof(Block)));
}

void NetRefList::Clear()
{
    if (IsBlock()) {
        Block *block = TheBlock();
        BlockPool::Free(block, BytesOf(block->capacity, block->index_mask, sizeof(Block)));
    }
    SetEmpty();
}

unsigned NetRefList::HasFreedSlots() const
{
    if (IsBlock()) return TheBlock()->used > TheBlock()->size ? 1 : 0;
    return !_w[0] && Second() ? 1 : 0;
}

PortRef *NetRefList::Get(const PortRef *ref) const
{
    const uintptr_t key = reinterpret_cast<uintptr_t>(ref);
    if (!key) return nullptr;
    if (!IsBlock()) return _w[0] == key || Second() == key ? const_cast<PortRef *>(ref) : nullptr;
    // Indexing leaves the references, their order and the walk positions as they are.
    return FindSlot(const_cast<NetRefList *>(this)->IndexedBlock(), key) == NO_SLOT ? nullptr : const_cast<PortRef *>(ref);
}

// A check's look-up: it leaves the block as it is (an unindexed one is scanned).
unsigned NetRefList::Holds(const PortRef *ref) const
{
    const uintptr_t key = reinterpret_cast<uintptr_t>(ref);
    if (!IsBlock()) return key && (_w[0] == key || Second() == key);
    return FindSlot(TheBlock(), key) != NO_SLOT;
}

PortRef *NetRefList::GetAt(unsigned idx) const
{
    unsigned used;
    const NetRefItem *items = Items(&used);
    for (unsigned i = 0; i < used; i++) {
        if (!items[i].IsLive()) continue;
        if (!idx--) return static_cast<PortRef *>(items[i].Key());
    }
    DRAVIK_ASSERT(0 && "position beyond the references");
    return nullptr;
}

void NetRefList::InsertAbsentElsewhere(PortRef *ref)
{
    const uintptr_t key = reinterpret_cast<uintptr_t>(ref);
    DRAVIK_COSTLY_ASSERT(!Holds(ref));
    if (IsBlock()) {
        Block *block = TheBlock();
        TakeSlot(block, key);
        _w[0] = reinterpret_cast<uintptr_t>(block) | 1;
        return;
    }
    const uintptr_t marked = reinterpret_cast<uintptr_t>(Marked());
    View view;
    Block *block = Open(&view);
    TakeSlot(block, key);
    Close(block, marked);
}

void NetRefList::InsertAbsentAfter(PortRef *ref, const PortRef *after)
{
    DRAVIK_COSTLY_ASSERT(!Holds(ref));
    const uintptr_t marked = reinterpret_cast<uintptr_t>(Marked());
    View view;
    Block *block = Open(&view);
    InsertNextTo(block, reinterpret_cast<uintptr_t>(ref), reinterpret_cast<uintptr_t>(after), true);
    Close(block, marked);
}

void NetRefList::InsertAbsentBefore(PortRef *ref, const PortRef *before)
{
    DRAVIK_COSTLY_ASSERT(!Holds(ref));
    const uintptr_t marked = reinterpret_cast<uintptr_t>(Marked());
    View view;
    Block *block = Open(&view);
    InsertNextTo(block, reinterpret_cast<uintptr_t>(ref), reinterpret_cast<uintptr_t>(before), false);
    Close(block, marked);
}

unsigned NetRefList::Remove(const PortRef *ref)
{
    const uintptr_t key = reinterpret_cast<uintptr_t>(ref);
    if (!key) return 0;
    // A reference that leaves takes the mark with it.
    const uintptr_t marked = reinterpret_cast<uintptr_t>(Marked());
    if (!IsBlock()) {
        // A freed first slot is the one a new reference takes, as a freed second one is.
        if (_w[0] == key) {
            _w[0] = 0;
        } else if (Second() == key) {
            SetSecond(0);
        } else {
            return 0;
        }
        if (marked == key) Mark(nullptr);
        return 1;
    }
    Block *block = IndexedBlock();
    const unsigned slot = FindSlot(block, key);
    if (slot == NO_SLOT) return 0;
    FreeSlot(block, slot);
    if (marked == key) Mark(nullptr);
    Close(block, marked == key ? 0 : marked);
    return 1;
}

unsigned long NetRefList::MemoryUsage() const
{
    if (!IsBlock()) return 0;
    return BytesOf(TheBlock()->capacity, TheBlock()->index_mask, sizeof(Block));
}

// ---- Edit steps ----

NetRefList::Block *NetRefList::Open(View *view)
{
    if (IsBlock()) return TheBlock();
    Block &head = view->head;
    head.capacity = 2;
    head.index_mask = 0;
    head.free_head = NO_SLOT;
    head.count = 0;
    head.size = (_w[0] ? 1 : 0) + (Second() ? 1 : 0);
    head.used = Second() ? 2 : _w[0] ? 1 : 0;
    view->slots[0] = _w[0];
    view->slots[1] = Second();
    // A free first slot before a live second one is the freed slot.
    if (!_w[0] && Second()) {
        view->slots[0] = FreeWord(NO_SLOT);
        head.free_head = 0;
    }
    return &head;
}

void NetRefList::Close(Block *block, uintptr_t marked)
{
    if (!block->size) {
        if (block->OnHeap()) BlockPool::Free(block, BytesOf(block->capacity, block->index_mask, sizeof(Block)));
        SetEmpty();
        return;
    }
    if (block->OnHeap()) {
        // A list in a block keeps the marked reference's address, which stays as its slot moves.
        const unsigned was_block = IsBlock();
        _w[0] = reinterpret_cast<uintptr_t>(block) | 1;
        if (!was_block) Mark(reinterpret_cast<const PortRef *>(marked));
        return;
    }
    const uintptr_t *slots = block->Slots();
    const NetRefItem *items = reinterpret_cast<const NetRefItem *>(slots);
    _w[0] = block->used > 0 && items[0].IsLive() ? slots[0] : 0;
    SetSecond(block->used > 1 && items[1].IsLive() ? slots[1] : 0);
    // The marked reference may have moved to the other slot.
    Mark(reinterpret_cast<const PortRef *>(marked));
}

NetRefList::Block *NetRefList::IndexedBlock()
{
    Block *block = TheBlock();
    if (!block->index_mask && block->capacity >= INDEXED_CAPACITY) {
        block = WithIndex(block);
        _w[0] = reinterpret_cast<uintptr_t>(block) | 1;
    }
    return block;
}

unsigned NetRefList::FindSlot(const Block *block, uintptr_t key)
{
    const uintptr_t *slots = block->Slots();
    if (const unsigned mask = block->index_mask) {
        const unsigned *index = block->Index();
        for (unsigned pos = HashOf(key) & mask; index[pos]; pos = (pos + 1) & mask)
            if (slots[index[pos] - 1] == key) return index[pos] - 1;
        return NO_SLOT;
    }
    // A free slot's word is odd, never a reference's address.
    for (unsigned i = block->used; i-- > 0;)
        if (slots[i] == key) return i;
    return NO_SLOT;
}

void NetRefList::TakeSlot(Block *&block, uintptr_t key)
{
    unsigned slot = block->free_head;
    if (slot != NO_SLOT) {
        block->free_head = NextFree(block->Slots()[slot]);
    } else {
        if (block->used == block->capacity) Grow(block);
        slot = block->used++;
    }
    block->Slots()[slot] = key;
    block->size++;
    if (block->index_mask) IndexInsert(block, key, slot);
}

void NetRefList::FreeSlot(Block *block, unsigned slot)
{
    if (block->index_mask) IndexErase(block, block->Slots()[slot]);
    if (!--block->size) {
        // The last reference has left: slots are taken from the first again.
        block->used = 0;
        block->free_head = NO_SLOT;
        return;
    }
    block->Slots()[slot] = FreeWord(block->free_head);
    block->free_head = slot;
}

// Twice the slots at the same indices, indexed when the block was.
void NetRefList::Grow(Block *&block)
{
    const unsigned capacity = block->capacity * 2;
    DRAVIK_ASSERT(capacity > block->capacity);
    block = Copy(block, capacity, block->index_mask ? 2 * capacity - 1 : 0);
}

// The same slots with an index, the block given back.
NetRefList::Block *NetRefList::WithIndex(Block *block)
{
    return Copy(block, block->capacity, 2 * block->capacity - 1);
}

NetRefList::Block *NetRefList::Copy(Block *block, unsigned capacity, unsigned index_mask)
{
    Block *grown = static_cast<Block *>(BlockPool::AllocateAny(BytesOf(capacity, index_mask, sizeof(Block))));
    grown->capacity = capacity;
    grown->used = block->used;
    grown->size = block->size;
    grown->free_head = block->free_head;
    grown->index_mask = index_mask;
    grown->count = block->count;
    uintptr_t *slots = grown->Slots();
    const uintptr_t *old = block->Slots();
    for (unsigned i = 0; i < block->used; i++) slots[i] = old[i];
    if (index_mask) {
        unsigned *index = grown->Index();
        for (unsigned i = 0; i <= index_mask; i++) index[i] = 0;
        const NetRefItem *items = reinterpret_cast<const NetRefItem *>(slots);
        for (unsigned i = 0; i < grown->used; i++)
            if (items[i].IsLive()) IndexInsert(grown, slots[i], i);
    }
    if (block->OnHeap()) BlockPool::Free(block, BytesOf(block->capacity, block->index_mask, sizeof(Block)));
    return grown;
}

void NetRefList::InsertNextTo(Block *&block, uintptr_t key, uintptr_t ref, bool after)
{
    DRAVIK_ASSERT(key && !(key & 1));
    // After a reference: only a freed slot can put the new one anywhere but last.
    const bool find = ref && (!after || block->free_head != NO_SLOT);
    if (find && !block->index_mask && block->capacity >= INDEXED_CAPACITY) block = WithIndex(block);
    const unsigned ref_slot = find ? FindSlot(block, ref) : NO_SLOT;
    if (ref_slot == NO_SLOT) return TakeSlot(block, key);
    uintptr_t *slots = block->Slots();
    for (unsigned prev = NO_SLOT, slot = block->free_head; slot != NO_SLOT; prev = slot, slot = NextFree(slots[slot])) {
        if (after ? slot > ref_slot : slot < ref_slot) {
            // The slot leaves its place in the free list for the front.
            if (prev != NO_SLOT) {
                slots[prev] = FreeWord(NextFree(slots[slot]));
                slots[slot] = FreeWord(block->free_head);
                block->free_head = slot;
            }
            return TakeSlot(block, key);
        }
    }
    // The new reference takes the slot of the one it goes next to, which is placed again.
    if (block->index_mask) IndexErase(block, ref);
    slots[ref_slot] = key;
    if (block->index_mask) IndexInsert(block, key, ref_slot);
    TakeSlot(block, ref);
}

void NetRefList::IndexInsert(Block *block, uintptr_t key, unsigned slot)
{
    const unsigned mask = block->index_mask;
    unsigned *index = block->Index();
    unsigned pos = HashOf(key) & mask;
    while (index[pos]) pos = (pos + 1) & mask;
    index[pos] = slot + 1;
}

// Takes the key's entry out and moves up the entries of the probe run after it that may
// take its place, so that every run stays unbroken.
void NetRefList::IndexErase(Block *block, uintptr_t key)
{
    const unsigned mask = block->index_mask;
    unsigned *index = block->Index();
    const uintptr_t *slots = block->Slots();
    unsigned hole = HashOf(key) & mask;
    while (index[hole] && slots[index[hole] - 1] != key) hole = (hole + 1) & mask;
    DRAVIK_ASSERT(index[hole]);
    if (!index[hole]) return;
    for (unsigned pos = (hole + 1) & mask; index[pos]; pos = (pos + 1) & mask) {
        const unsigned home = HashOf(slots[index[pos] - 1]) & mask;
        // The entry stays when its home lies after the hole, up to its own place.
        const bool stays = hole <= pos ? (hole < home && home <= pos) : (hole < home || home <= pos);
        if (stays) continue;
        index[hole] = index[pos];
        hole = pos;
    }
    index[hole] = 0;
}

// ---- NetRefIterator ----

void NetRefIterator::Last(const NetRefList *list)
{
    _list = list;
    _idx = 0xFFFFFFFFu;
    if (!list) return;
    unsigned used;
    const NetRefItem *items = list->Items(&used);
    for (unsigned i = used; i-- > 0;) {
        if (items[i].IsLive()) {
            _idx = i;
            return;
        }
    }
}

void NetRefIterator::Previous()
{
    if (!_list || _idx == 0xFFFFFFFFu) return;
    unsigned used;
    const NetRefItem *items = _list->Items(&used);
    unsigned i = _idx < used ? _idx : used;
    _idx = 0xFFFFFFFFu;
    while (i-- > 0) {
        if (items[i].IsLive()) {
            _idx = i;
            return;
        }
    }
}

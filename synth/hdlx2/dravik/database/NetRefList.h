// The port references of a net, in walk order: two words inside the net while it has at most
// two (most nets have a driver and a load or two), else a block of slots of its own.
//
// The walk order is that of slots taken as a set of the kernel takes them: a new reference
// takes the most recently freed slot, else the next unused one; one placed after (before) a
// reference takes a freed slot behind (ahead of) it where there is one, else the reference's
// own slot, the reference moving on as if newly placed. Once the last reference has left,
// slots are taken from the first again. Slots keep their indices when the block grows.
//
// A block of 32 slots or more indexes its references by address (open addressing, linear
// probes), so that a net with a large fan-out finds one in constant time. The index is made
// by the first search for a reference in such a block (a removal, a look-up, a placement
// next to one) and kept from then on: a net that only ever gains references (the inputs
// read by a million gates) never pays for one.
//
// Walk:
//     NetRefIterator iter;
//     for (iter.First(list); NetRefItem *item = iter.Item(); iter.Next()) { ... item->Key() ... }
// Removing the current reference inside the loop is allowed: Next continues with the one after it.
//
// One reference of the list may be marked (the net marks its driver): the list keeps the mark
// on it wherever the reference moves, and drops it when the reference leaves. The list's second
// word keeps 14 bits above its address for its owner (a tag), whatever the list holds: the net
// keeps its flags there.
#ifndef DRAVIK_NET_REF_LIST_H
#define DRAVIK_NET_REF_LIST_H

#include <cstdint>

#include "KernelAssert.h"

class PortRef;
class NetRefIterator;

// One slot: a reference, or a free slot (never seen by a walk).
class NetRefItem {
public:
    void *Key() const { return reinterpret_cast<void *>(_word & ADDRESS_BITS); }

private:
    friend class NetRefList;
    friend class NetRefIterator;
    // Object addresses take the low 48 bits of a word; the list's second word keeps its tag above.
    static constexpr uintptr_t ADDRESS_BITS = ((uintptr_t)1 << 48) - 1;
    // Free: 0 in the net's own words; the next free slot's index times two plus one in a block.
    bool IsLive() const
    {
        const uintptr_t word = _word & ADDRESS_BITS;
        return word && !(word & 1);
    }
    uintptr_t _word;
};

class NetRefList {
public:
    NetRefList() = default;
    NetRefList(const NetRefList &) = delete;
    NetRefList &operator=(const NetRefList &) = delete;
    ~NetRefList();

    unsigned Size() const
    {
        if (IsBlock()) return TheBlock()->size;
        return (_w[0] ? 1 : 0) + (Second() ? 1 : 0);
    }
    // 1 while the references are in a block.
    unsigned InBlock() const { return IsBlock() ? 1 : 0; }
    // The marked reference, null for none. The mark names the list word that holds it: one
    // of the list's own two slots, or the second word of a list in a block, which keeps the
    // marked reference's address.
    PortRef *Marked() const
    {
        const unsigned word = (unsigned)(_w[1] >> MARK_SHIFT);
        return word ? reinterpret_cast<PortRef *>(_w[word - 1] & ADDRESS_BITS) : nullptr;
    }
    // Marks a reference of the list (null: none), the mark of another one dropped.
    void Mark(const PortRef *ref)
    {
        const uintptr_t key = reinterpret_cast<uintptr_t>(ref);
        uintptr_t word = 2;
        if (IsBlock()) SetSecond(key);
        else if (!key) word = 0;
        else if (_w[0] == key) word = 1;
        _w[1] = (_w[1] & ~MARK_BITS) | (word << MARK_SHIFT);
    }
    // A block's count, the owner's to keep: 0 when the block is made, carried when it grows.
    unsigned Count() const { return TheBlock()->count; }
    void SetCount(unsigned count) { TheBlock()->count = count; }
    // The owner's 14 bits, kept through every change of the list.
    unsigned Tag() const { return (unsigned)(_w[1] >> TAG_SHIFT) & TAG_MASK; }
    void SetTag(unsigned tag)
    {
        _w[1] = (_w[1] & ~((uintptr_t)TAG_MASK << TAG_SHIFT)) | ((uintptr_t)(tag & TAG_MASK) << TAG_SHIFT);
    }
    // Adds delta to the tag, whose value stays within its 14 bits.
    void AddToTag(int delta) { _w[1] += (uintptr_t)(intptr_t)delta << TAG_SHIFT; }
    // 1 when a removal left a freed slot before the last reference, so that a reference
    // placed now may land before the end of the walk.
    unsigned HasFreedSlots() const;
    // The reference when the list holds it, else null.
    PortRef *Get(const PortRef *ref) const;
    // The reference at a walk position, idx < Size().
    PortRef *GetAt(unsigned idx) const;
    // The reference is not in the list. The list's own words take it in line: the first
    // when it is free (the list is empty, or it was freed), else the second.
    void InsertAbsent(PortRef *ref)
    {
        const uintptr_t key = reinterpret_cast<uintptr_t>(ref);
        DRAVIK_ASSERT(key && !(key & 1));
        if (!_w[0]) {
            DRAVIK_COSTLY_ASSERT(!Holds(ref));
            _w[0] = key;
            return;
        }
        if (!IsBlock() && !Second()) {
            DRAVIK_COSTLY_ASSERT(!Holds(ref));
            _w[1] |= key;
            return;
        }
        InsertAbsentElsewhere(ref);
    }
    void InsertAbsentAfter(PortRef *ref, const PortRef *after);
    void InsertAbsentBefore(PortRef *ref, const PortRef *before);
    // 1 when the reference was in the list.
    unsigned Remove(const PortRef *ref);
    // Forgets every reference at once, as after removing them all.
    void Clear();
    // Bytes of the block (none while the references sit in the list's own words).
    unsigned long MemoryUsage() const;
    // Memory hint for a coming walk: fetches the first slots.
    void PrefetchSlots() const
    {
        if (IsBlock()) __builtin_prefetch(TheBlock());
    }

private:
    friend class NetRefIterator;
    // A block's header; its slots follow it, then the index (index_mask + 1 entries of slot
    // + 1, 0 for none) when it has one.
    struct Block {
        unsigned capacity;
        unsigned used;      // slots taken from the front, live or freed
        unsigned size;      // live slots
        unsigned free_head; // most recently freed slot, NO_SLOT for none
        unsigned index_mask;
        unsigned count;     // the owner's
        // A view of the list's own words has two slots, a block of the pool at least four.
        bool OnHeap() const { return capacity > 2; }
        uintptr_t *Slots() { return reinterpret_cast<uintptr_t *>(this + 1); }
        const uintptr_t *Slots() const { return reinterpret_cast<const uintptr_t *>(this + 1); }
        unsigned *Index() { return reinterpret_cast<unsigned *>(Slots() + capacity); }
        const unsigned *Index() const { return reinterpret_cast<const unsigned *>(Slots() + capacity); }
    };
    struct View {
        Block head;
        uintptr_t slots[2];
    };
    static constexpr unsigned NO_SLOT = 0xFFFFFFFFu;
    static constexpr unsigned INDEXED_CAPACITY = 32;

    static constexpr uintptr_t ADDRESS_BITS = NetRefItem::ADDRESS_BITS;
    static constexpr unsigned TAG_SHIFT = 48;
    static constexpr unsigned TAG_MASK = 0x3FFF;
    static constexpr unsigned MARK_SHIFT = 62;
    static constexpr uintptr_t MARK_BITS = (uintptr_t)3 << MARK_SHIFT;
    bool IsBlock() const { return _w[0] & 1; }
    // The second word without the tag, and its store keeping the tag.
    uintptr_t Second() const { return _w[1] & ADDRESS_BITS; }
    void SetSecond(uintptr_t word) { _w[1] = (_w[1] & ~ADDRESS_BITS) | word; }
    Block *TheBlock() const { return reinterpret_cast<Block *>(_w[0] - 1); }
    // The slots a walk passes and their count.
    const NetRefItem *Items(unsigned *used) const
    {
        if (!IsBlock()) {
            *used = 2;
            return reinterpret_cast<const NetRefItem *>(_w);
        }
        const Block *block = TheBlock();
        *used = block->used;
        return reinterpret_cast<const NetRefItem *>(block->Slots());
    }

    // The edit steps work on a block, or on a view of the list's own words as a block of
    // two slots; Open gives one, Close stores the result back with the mark on marked (the
    // reference marked at Open).
    Block *Open(View *view);
    void Close(Block *block, uintptr_t marked);
    // Empties the list; the tag stays.
    void SetEmpty()
    {
        _w[0] = 0;
        _w[1] &= (uintptr_t)TAG_MASK << TAG_SHIFT;
    }
    // InsertAbsent into a block, or of a third reference into the list's own words.
    void InsertAbsentElsewhere(PortRef *ref);
    static unsigned FindSlot(const Block *block, uintptr_t key);
    static void TakeSlot(Block *&block, uintptr_t key);
    static void FreeSlot(Block *block, unsigned slot);
    static void Grow(Block *&block);
    static Block *WithIndex(Block *block);
    // A heap block of the capacity (at least the used slots) holding block's slots at the
    // same indices, indexed when index_mask is not 0; block is given back.
    static Block *Copy(Block *block, unsigned capacity, unsigned index_mask);
    // The list's block, indexed first when it is large enough to need an index and has none.
    Block *IndexedBlock();
    unsigned Holds(const PortRef *ref) const;
    static void InsertNextTo(Block *&block, uintptr_t key, uintptr_t ref, bool after);
    static void IndexInsert(Block *block, uintptr_t key, unsigned slot);
    static void IndexErase(Block *block, uintptr_t key);

    // Two slots, or the block's address with the low bit set in the first word and the marked
    // reference's address in the second; the tag and the mark above the second word's address.
    uintptr_t _w[2] = {0, 0};
};

// A position in a list, held as a slot index so that it stays valid while the list changes.
class NetRefIterator {
public:
    NetRefIterator() = default;
    void First(const NetRefList *list)
    {
        _list = list;
        _idx = 0;
        Skip();
    }
    void Next()
    {
        if (!_list) return;
        _idx++;
        Skip();
    }
    void Last(const NetRefList *list);
    void Previous();
    // The current slot; null when the walk has ended or no list is set.
    NetRefItem *Item() const
    {
        if (!_list) return nullptr;
        unsigned used;
        const NetRefItem *items = _list->Items(&used);
        return _idx < used ? const_cast<NetRefItem *>(&items[_idx]) : nullptr;
    }

private:
    void Skip()
    {
        if (!_list) return;
        unsigned used;
        const NetRefItem *items = _list->Items(&used);
        while (_idx < used && !items[_idx].IsLive()) _idx++;
    }
    const NetRefList *_list = nullptr;
    unsigned _idx = 0;
};

#endif

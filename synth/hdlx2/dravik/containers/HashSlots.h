// Slot storage shared by Map and Set: the slot array in the order slots were taken, the
// bucket chains (present from six slots on), the free list of freed slots, growth and the
// walk steps of the iterators.
//
// Item is MapItem, SetItem or NameSlot: it has _next (a slot index) and _hash, gives its key
// with SlotKey (NameSlot reads it from the object it holds), takes one with SetSlotKey and
// tells with SlotIsLive whether it holds an entry. While there are chains every live slot holds its
// key's hash: growth and unlinking use it instead of hashing the key again, and a string
// look-up reads only the keys of its chain whose hash is the one sought. GrowLinksAscending is the order in which growth relinks the chains:
// ascending slot order leaves higher slots first in each chain (Map), descending leaves
// lower slots first (Set). The member definitions live in HashSlotsImpl.h, instantiated in
// HashSlots.cpp for Map and Set and by the owner of each NameTable for its slot kind.
#ifndef DRAVIK_HASH_SLOTS_H
#define DRAVIK_HASH_SLOTS_H

#include <cstdint>

#include "HashKinds.h"

template <class Item, bool GrowLinksAscending>
class HashSlotTable {
protected:
    static constexpr unsigned FILL_RATE = 1;        // slots per bucket
    static constexpr unsigned MIN_BUCKET_TABLE = 6; // capacity from which lookups use chains
    // The same for a table that scans its small sizes (ScanSmallTables).
    static constexpr unsigned MIN_SCANNED_BUCKET_TABLE = 32;
    static constexpr unsigned NO_SLOT = 0xFFFFFFFFu;

    // Capacity 0 means 2. A missing callback trips a check; pointer keys are used then.
    HashSlotTable(HashCompareFunc compare_func, unsigned init_capacity);
    // Same slots at the same indices; chains and free list are rebuilt from the highest
    // slot down, so both list lower slots first.
    HashSlotTable(const HashSlotTable &orig);
    HashSlotTable &operator=(const HashSlotTable &) = delete;
    ~HashSlotTable();

    static bool SlotIsLive(const Item &slot) { return slot.SlotIsLive(); }

    // key is identical to the slot's key or, both being non-null, equal by the callback.
    unsigned Matches(const void *key, const Item *slot) const;
    // First live slot of the key in lookup order: its chain, or the slots from the highest
    // used one down when there is no bucket table.
    Item *Find(const void *key) const { return FindWithHash(key, _buckets ? HashOf(key) : 0); }
    // The same with the key's hash given (HashOf(key); unused without a bucket table).
    // Hands the search to the one of its kind of key; each is a leaf that saves no registers.
    Item *FindWithHash(const void *key, unsigned hash) const
    {
        if (_key_kind == KEYS_BY_POINTER || _key_kind == KEYS_BY_NUMBER) return FindIdentical(key, hash);
        if (_key_kind == KEYS_BY_STRING && key) return FindString(key, hash);
        return FindMatching(key, hash);
    }
    // Index of a slot of the used part, NO_SLOT for any other pointer.
    unsigned SlotIndexOf(const Item *item) const;
    // A full table grows ahead of an insertion (also when the key turns out to be present).
    void GrowIfFull();
    // Room for extra more entries without growing, for a table without freed slots (others
    // are left as they are). Entries keep their slots, so walks keep their order.
    void Reserve(unsigned extra);
    // For a table without freed slots whose slot array would fit a smaller block: the
    // capacity becomes the most slots that smaller block holds, entries at the same slots and
    // in the same chain order, so walks and look-ups answer as before.
    void ShrinkToFit();
    // Takes a slot for a new entry, the most recently freed first, else the next unused
    // one; stores the key, links the slot at the front of its chain and counts it. The
    // caller stores the rest of the entry.
    Item *TakeSlot(const void *key);
    // The same for a key whose bucket index is known: hash is HashOf(key), or any value
    // while there is no bucket table (hashed then, if taking the slot makes one).
    Item *TakeSlot(const void *key, unsigned hash);
    // Number of chains while there is a bucket table.
    unsigned NumChains() const
    {
        const unsigned shift = _chain_shift & CHAIN_SHIFT_MASK;
        return (_num_buckets >> shift) | (shift != 0);
    }
    // Makes the bucket table of a table without slots about 2^shift times smaller (shift < 8).
    void SetChainShift(unsigned shift)
    {
        if (_items || shift >= 8) return;
        _chain_shift = (unsigned char)((_chain_shift & SCAN_SMALL) | (shift << ASKED_SHIFT_BITS));
        SetCapacity(_num_buckets);
    }
    // For a table without slots whose keys are all distinct: no bucket table below
    // MIN_SCANNED_BUCKET_TABLE slots, look-ups scan the slots there (a scan of a few dozen
    // keys costs less than hashing and linking each entry, and the table saves the buckets).
    void ScanSmallTables()
    {
        if (!_items) _chain_shift = (unsigned char)(_chain_shift | SCAN_SMALL);
    }
    // Sets the capacity of a table without a bucket table, and the chain sharing it takes: the
    // one asked for, and at least LARGE_CHAIN_SHIFT from LARGE_TABLE slots on.
    void SetCapacity(unsigned capacity)
    {
        _num_buckets = capacity;
        unsigned shift = (_chain_shift >> ASKED_SHIFT_BITS) & CHAIN_SHIFT_MASK;
        if (capacity >= LARGE_TABLE && shift < LARGE_CHAIN_SHIFT) shift = LARGE_CHAIN_SHIFT;
        _chain_shift = (unsigned char)((_chain_shift & ~CHAIN_SHIFT_MASK) | shift);
    }
    // Whether a table of this capacity has chains.
    bool ChainsAt(unsigned capacity) const
    {
        return capacity >= ((_chain_shift & SCAN_SMALL) ? MIN_SCANNED_BUCKET_TABLE : MIN_BUCKET_TABLE);
    }
    // Unlinks a live slot from its chain; 0 when it is not in the chain of its key.
    unsigned Unlink(Item *slot);
    // Unlinks every slot i with marked[i] set (marked has _entry_size entries) in one pass over
    // the chains; the others keep their order. Each stays live, for FreeSlot.
    void UnlinkMarked(const unsigned char *marked);
    // Find and Unlink in one walk of the key's chain: the first live slot of the key in lookup
    // order, out of its chain (still live, for FreeSlot), or null.
    Item *FindAndUnlink(const void *key);
    // Gives a live slot another key (absent from the table): it leaves its chain and joins
    // the front of the new key's one, keeping its place in walks.
    void Rekey(Item *slot, const void *key);
    // Clears an unlinked live slot and pushes it on the free list; the table's last entry
    // leaving empties it as ClearSlots does, so later entries fill it from the first slot.
    void FreeSlot(Item *slot);
    // Empties the table, keeping its capacity.
    void ClearSlots();
    // The live slot at a walk position; idx < _size.
    Item *LiveSlotAt(unsigned idx) const;
    // Slot index minus the freed slots below it: the position in a walk.
    unsigned LiveIndex(unsigned slot) const;
    // Index of the last live slot, NO_SLOT when there is none.
    unsigned LastLiveSlot() const;
    // Bytes of the slot array and the bucket table (made with the first entry).
    unsigned long SlotBytes() const;
    // Memory hints for a coming look-up of key, no effect otherwise: stage 0 fetches the
    // key's bucket; stage 1, once that has arrived, the first slot of its chain; stage 2, once
    // that has arrived, the slot's key, its successor and (value given) the value it holds.
    void PrefetchLookup(const void *key, unsigned stage, unsigned with_value) const
    {
        if (!_buckets) return;
        const unsigned *bucket = &_buckets[BucketOf(key)];
        if (stage == 0) return __builtin_prefetch(bucket);
        const Item *first = SlotOfLink(*bucket);
        if (!first) return;
        if (stage == 1) return __builtin_prefetch(first);
        if (const void *first_key = first->SlotKey()) __builtin_prefetch(first_key);
        if (first->_next != NO_SLOT) __builtin_prefetch(&_items[first->_next]);
        if (with_value && first->SlotValue()) __builtin_prefetch(first->SlotValue());
    }

    // The iterators' steps over slot indices; each answers the iterator's new count. The
    // forward steps are inline: the passes walk large tables step by step.
    static unsigned WalkFirst(const HashSlotTable *table, unsigned &idx, unsigned &count)
    {
        count = 0;
        idx = 0;
        if (!table) return 0;
        while (idx < table->_entry_size && !SlotIsLive(table->_items[idx])) idx++;
        return 0;
    }
    static unsigned WalkNext(const HashSlotTable *table, unsigned &idx, unsigned &count)
    {
        if (!table || !table->_entry_size) return 0;
        unsigned i = idx + 1; // from NO_SLOT this wraps to the first slot
        if (idx >= table->_entry_size && idx != NO_SLOT) i = table->_entry_size;
        while (i < table->_entry_size && !SlotIsLive(table->_items[i])) i++;
        idx = i;
        return ++count;
    }
    static unsigned WalkLast(const HashSlotTable *table, unsigned &idx, unsigned &count);
    static unsigned WalkPrevious(const HashSlotTable *table, unsigned &idx, unsigned &count);
    static Item *WalkItem(const HashSlotTable *table, unsigned idx)
    {
        if (!table || idx >= table->_entry_size) return nullptr;
        return &table->_items[idx];
    }

    unsigned *_buckets = nullptr; // chain heads (slot indices), present only from 6 slots on
    unsigned _num_buckets = 0;   // capacity of the slot array; the chains: NumChains()
    unsigned _size = 0;          // live slots
    unsigned _entry_size = 0;    // slots taken from the front, live or freed
    // The built-in identity kinds, whose keys are equal only when identical: their hash is
    // computed here and their chains compared without calling back.
    // STRING_HASH keys are hashed and compared here as well, without the indirect calls.
    enum : unsigned char { KEYS_BY_CALLBACK, KEYS_BY_POINTER, KEYS_BY_NUMBER, KEYS_BY_STRING };
    unsigned char _key_kind = KEYS_BY_CALLBACK;
    // 0: one chain a slot. Otherwise (capacity >> _chain_shift) | 1 chains: a smaller bucket
    // table with longer chains, their number odd so that keys of a common stride (objects
    // from one pool run) spread over all of them.
    // The low three bits; the next three the shift SetChainShift asked for; SCAN_SMALL marks
    // a table of ScanSmallTables.
    unsigned char _chain_shift = 0;
    static constexpr unsigned char CHAIN_SHIFT_MASK = 7;
    static constexpr unsigned ASKED_SHIFT_BITS = 3;
    static constexpr unsigned char SCAN_SMALL = 0x80;
    // A large table (a netlist's nets, the loads of a net with a wide fan-out) shares each
    // chain among about four slots: its bucket table takes a quarter of the room, and a
    // look-up passes a few more slots, each holding its key's hash.
    static constexpr unsigned LARGE_TABLE = 1u << 16;
    static constexpr unsigned LARGE_CHAIN_SHIFT = 2;
    unsigned short _func_number = 0; // of the callback (HashFuncNumber)
    Item *_items = nullptr;      // slot array
    Item *_garbage = nullptr;    // free list, most recently freed first

    // The slot a link names (null for NO_SLOT), and the link of a slot (NO_SLOT for null).
    Item *SlotOfLink(unsigned link) const { return link == NO_SLOT ? nullptr : &_items[link]; }
    unsigned LinkOf(const Item *slot) const { return slot ? (unsigned)(slot - _items) : NO_SLOT; }

    unsigned HashOf(const void *key) const
    {
        if (_key_kind == KEYS_BY_STRING) return key ? StringKeyHash(static_cast<const char *>(key)) : 0;
        if (_key_kind == KEYS_BY_POINTER) return key ? (unsigned)(uintptr_t)key >> 2 : 0;
        // A number's chain depends on all its bits (a location word keeps its file id above
        // bit 31, so the low half alone put the same line of every file in one chain): the
        // word is spread by a Fibonacci multiplication and the high half taken.
        if (_key_kind == KEYS_BY_NUMBER) return (unsigned)(((uint64_t)(uintptr_t)key * 0x9e3779b97f4a7c15ull) >> 32);
        return CallbackHash(key);
    }
    // The hash by the table's callback (kept out of line: most tables hash by kind).
    unsigned CallbackHash(const void *key) const;

private:
    // FindWithHash for each kind of key: keys equal only when identical (the identity
    // kinds), non-null string keys, and any other (the callback, or a null key).
    Item *FindIdentical(const void *key, unsigned hash) const;
    Item *FindString(const void *key, unsigned hash) const;
    Item *FindMatching(const void *key, unsigned hash) const;
    unsigned BucketOf(const void *key) const { return HashOf(key) % NumChains(); }
    // Links a slot at the front of the chain of hash and keeps the hash in the slot.
    void LinkIntoChain(Item *slot, unsigned hash);
    void Grow();
    static unsigned GrownCapacity(unsigned capacity);
    void Rebuild(unsigned capacity);
};

#endif

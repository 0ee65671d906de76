// Insertion-ordered table of named objects keyed by their own names (T::Name(), a string
// compared as STRING_HASH keys are). A slot holds only the object, its chain link and the
// name's hash, two words where a Map slot takes three: the key is read from the object.
// Slots, chains, the free list, growth and walks are those of a STRING_HASH Map, so a walk
// visits the same objects in the same order as a Map filled and emptied the same way.
// An object must not change its name while in the table: take it out, rename it, put it
// back. Names are unique; a null object is never stored.
//
// Walk:
//     NameTableIterator<T> iter;
//     for (iter.First(&table); NameSlot<T> *item = iter.Item(); iter.Next()) { ... }
// Removing the current entry inside the loop is allowed, as in a Map walk.
// The member definitions of the slot storage come from HashSlotsImpl.h: the owner of a table
// of T instantiates HashSlotTable<NameSlot<T>, true>.
#ifndef DRAVIK_NAME_TABLE_H
#define DRAVIK_NAME_TABLE_H

#include "BlockPool.h"
#include "HashKinds.h"
#include "HashSlots.h"

template <class T>
class NameTable;
template <class T>
class NameTableIterator;

// One slot of a NameTable; a null object marks a free slot.
template <class T>
class NameSlot {
public:
    void *Key() const { return const_cast<char *>(_value ? static_cast<const T *>(_value)->Name() : nullptr); }
    void *Value() const { return _value; }

private:
    friend class NameTable<T>;
    template <class, bool> friend class HashSlotTable;
    bool SlotIsLive() const { return _value != nullptr; }
    const void *SlotValue() const { return _value; }
    const void *SlotKey() const { return Key(); }
    void SetSlotKey(const void *) {} // the key is the name of the object stored next
    void *_value = nullptr;
    unsigned _next = 0xFFFFFFFFu;
    unsigned _hash = 0;
};

template <class T>
class NameTable : private HashSlotTable<NameSlot<T>, true> {
    typedef HashSlotTable<NameSlot<T>, true> Slots;
    friend class NameTableIterator<T>;

public:
    explicit NameTable(unsigned init_capacity = 0) : Slots(HashFuncOfKind(STRING_HASH), init_capacity) {}
    NameTable(const NameTable &) = delete;
    NameTable &operator=(const NameTable &) = delete;
    static void *operator new(size_t bytes) { return BlockPool::Allocate(bytes); }
    static void operator delete(void *block) { BlockPool::Free(block); }

    // 1 when no object of the name was present (the object is added), 0 otherwise.
    unsigned Insert(T *object)
    {
        if (!object) return 0;
        Slots::GrowIfFull();
        const char *name = object->Name();
        const unsigned hash = this->_buckets ? Slots::HashOf(name) : 0;
        if (Slots::FindWithHash(name, hash)) return 0;
        Slots::TakeSlot(name, hash)->_value = object;
        return 1;
    }
    // Insert of an object whose name the caller has found absent, with StringKeyHash(name).
    void InsertAbsent(T *object, unsigned hash)
    {
        if (!object) return;
        Slots::GrowIfFull();
        // A table with chains links the slot by the hash given and reads no name (an object's
        // name may be a counted name whose text is written only when read).
        Slots::TakeSlot(this->_buckets ? nullptr : object->Name(), hash)->_value = object;
    }
    T *GetValue(const char *name) const
    {
        NameSlot<T> *slot = Slots::Find(name);
        return slot ? static_cast<T *>(slot->_value) : nullptr;
    }
    NameSlot<T> *GetItem(const char *name) const { return Slots::Find(name); }
    // GetItem of a name whose StringKeyHash is known.
    NameSlot<T> *GetItemWithHash(const char *name, unsigned hash) const { return Slots::FindWithHash(name, hash); }
    unsigned Remove(const char *name)
    {
        NameSlot<T> *slot = Slots::FindAndUnlink(name);
        if (!slot) return 0;
        Slots::FreeSlot(slot);
        return 1;
    }
    // Takes the object out, found on the chain of hash (StringKeyHash of its name) by its
    // address, its name not read; 1 when it was in the table.
    unsigned RemoveObject(const T *object, unsigned hash)
    {
        if (!this->_buckets) return Remove(object->Name());
        unsigned *head = &this->_buckets[hash % Slots::NumChains()];
        NameSlot<T> *previous = nullptr;
        for (NameSlot<T> *p = Slots::SlotOfLink(*head); p; previous = p, p = Slots::SlotOfLink(p->_next)) {
            if (p->_value != object) continue;
            if (previous) {
                previous->_next = p->_next;
            } else {
                *head = p->_next;
            }
            Slots::FreeSlot(p);
            return 1;
        }
        return 0;
    }
    // Room for extra more entries without growing, as Map::Reserve.
    void Reserve(unsigned extra) { Slots::Reserve(extra); }
    unsigned Size() const { return this->_size; }
    // The object at a walk position (idx < Size()), as Map::GetValueAt.
    T *GetValueAt(unsigned idx) const
    {
        NameSlot<T> *slot = idx < this->_size ? Slots::LiveSlotAt(idx) : nullptr;
        return slot ? static_cast<T *>(slot->_value) : nullptr;
    }
    // Whether freed slots wait for reuse (the next entry then takes one of them, not the end).
    unsigned HasGarbage() const { return this->_garbage ? 1 : 0; }
    unsigned long MemoryUsage() const { return Slots::SlotBytes() + sizeof(NameTable); }
};

// A position in a NameTable, as MapIterator is in a Map.
template <class T>
class NameTableIterator {
    typedef NameTable<T> Slots;

public:
    unsigned First(const NameTable<T> *table)
    {
        _table = table;
        return Slots::WalkFirst(table, _idx, _count);
    }
    unsigned Next() { return Slots::WalkNext(_table, _idx, _count); }
    unsigned Last(const NameTable<T> *table)
    {
        _table = table;
        return Slots::WalkLast(table, _idx, _count);
    }
    unsigned Previous() { return Slots::WalkPrevious(_table, _idx, _count); }
    NameSlot<T> *Item() const { return Slots::WalkItem(_table, _idx); }

private:
    unsigned _idx = 0;
    unsigned _count = 0;
    const NameTable<T> *_table = nullptr;
};

#endif

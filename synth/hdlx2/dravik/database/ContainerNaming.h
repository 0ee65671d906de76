// The naming rule shared by the library set, libraries and cells: a name is unique in its
// container (exact comparison); on a clash the object that holds the name gets a fresh
// generated name, and an unnamed object takes one. Also the walks over a container's
// owning table that these and the netlist share.
#ifndef DRAVIK_CONTAINER_NAMING_H
#define DRAVIK_CONTAINER_NAMING_H

#include <cstdio>

#include "KernelAssert.h"
#include "Map.h"
#include "NameTable.h"
#include "Strings.h"

// Files obj (unowned) in table under a unique name; counter and format ("l%u", "c%u",
// "v%u") make the generated names. Returns 1 when filed.
template <class T>
unsigned FileUnderUniqueName(Map *table, T *obj, unsigned *counter, const char *format)
{
    const char *name = obj->Name();
    T *holder = name ? static_cast<T *>(table->GetValue(name)) : nullptr;
    if (!name || holder) {
        char candidate[32];
        do {
            ++*counter;
            snprintf(candidate, sizeof(candidate), format, *counter);
        } while (table->GetValue(candidate));
        if (!name) {
            obj->SetName(candidate);
        } else {
            holder->SetName(candidate);
        }
    }
    unsigned inserted = table->Insert(obj->Name(), obj);
    DRAVIK_ASSERT(inserted && "0");
    return inserted;
}

// Exact match first, then (unless exact_only) the first entry whose name matches ignoring case.
template <class T>
T *FindByName(const Map *table, const char *name, unsigned exact_only)
{
    if (!table || !name) return nullptr;
    T *found = static_cast<T *>(table->GetValue(name));
    if (found || exact_only) return found;
    MapIterator iter;
    for (iter.First(table); MapItem *item = iter.Item(); iter.Next()) {
        if (Strings::equal_nocase(static_cast<const char *>(item->Key()), name)) return static_cast<T *>(item->Value());
    }
    return nullptr;
}

// Detaches every object of an owning table from its container and deletes it; the table stays.
template <class T>
void DisownAndDeleteAll(Map *table)
{
    if (!table) return;
    MapIterator iter;
    for (iter.First(table); MapItem *item = iter.Item(); iter.Next()) {
        T *obj = static_cast<T *>(item->Value());
        obj->SetOwner(nullptr);
        delete obj;
    }
}

// The same for a table of named objects.
template <class T>
void DisownAndDeleteAll(NameTable<T> *table)
{
    if (!table) return;
    NameTableIterator<T> iter;
    for (iter.First(table); NameSlot<T> *item = iter.Item(); iter.Next()) {
        T *obj = static_cast<T *>(item->Value());
        obj->SetOwner(nullptr);
        delete obj;
    }
}

// The memory of the objects held in a table (not the table itself).
template <class T>
unsigned long MemSizeOfAll(const Map *table)
{
    unsigned long size = 0;
    MapIterator iter;
    for (iter.First(table); MapItem *item = iter.Item(); iter.Next()) {
        size += static_cast<const T *>(item->Value())->MemSize();
    }
    return size;
}

template <class T>
unsigned long MemSizeOfAll(const NameTable<T> *table)
{
    unsigned long size = 0;
    NameTableIterator<T> iter;
    for (iter.First(table); NameSlot<T> *item = iter.Item(); iter.Next()) {
        size += static_cast<const T *>(item->Value())->MemSize();
    }
    return size;
}

#endif

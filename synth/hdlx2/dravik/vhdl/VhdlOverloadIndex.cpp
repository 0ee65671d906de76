#include "VhdlOverloadIndex.h"

#include "Array.h"
#include "HashKinds.h"
#include "Map.h"
#include "Strings.h"
#include "VhdlIdDef.h"

namespace {

// Marks of a declaration in Name::where when it has no bucket.
char kPending; // entered since the last question about its name
char kInert;   // never a homograph of a subprogram for the region's checks: an alias, an object, ...
char kUnkeyed; // a profile VhdlProfileKey cannot key

} // namespace

struct VhdlOverloadIndex::Name {
    static void *operator new(size_t bytes) { return BlockPool::Allocate(bytes); }
    static void operator delete(void *block) { BlockPool::Free(block); }
    ~Name()
    {
        MapIterator iter;
        for (iter.First(&buckets); MapItem *item = iter.Item(); iter.Next()) delete (Array *)item->Value();
    }
    Map buckets{NUMBER_HASH, 4}; // profile key -> Array of the declarations of that key
    Map where{POINTER_HASH, 4};  // declaration -> its bucket or one of the marks
    Array pending{4};            // declarations entered since the last question (some taken out since)
    unsigned unkeyed = 0;        // declarations marked kUnkeyed
    unsigned doubled = 0;        // whether a declaration was entered twice: the index no longer tells
};

VhdlOverloadIndex::VhdlOverloadIndex() : _names(new Map(STRING_HASH, 4)) {}

VhdlOverloadIndex::~VhdlOverloadIndex()
{
    MapIterator iter;
    for (iter.First(_names); MapItem *item = iter.Item(); iter.Next()) {
        Strings::free((char *)item->Key());
        delete (Name *)item->Value();
    }
    delete _names;
}

VhdlOverloadIndex::Name *VhdlOverloadIndex::NameOf(const char *name, unsigned make) const
{
    if (!name) return nullptr;
    if (Name *entry = (Name *)_names->GetValue(name)) return entry;
    if (!make) return nullptr;
    Name *entry = new Name;
    _names->InsertAbsent(Strings::dup(name), entry);
    return entry;
}

void VhdlOverloadIndex::Declared(VhdlIdDef *id)
{
    Name *entry = id ? NameOf(id->Name(), 0) : nullptr;
    if (!entry) return;
    if (entry->where.GetItem(id)) {
        entry->doubled = 1;
        return;
    }
    entry->where.InsertAbsent(id, &kPending);
    entry->pending.InsertLast(id);
}

void VhdlOverloadIndex::Undeclared(VhdlIdDef *id)
{
    Name *entry = id ? NameOf(id->Name(), 0) : nullptr;
    MapItem *item = entry ? entry->where.GetItem(id) : nullptr;
    if (!item) return;
    void *place = item->Value();
    if (place == &kUnkeyed) {
        entry->unkeyed--;
    } else if (place != &kPending && place != &kInert) {
        Array *bucket = (Array *)place;
        for (unsigned i = 0; i < bucket->Size(); i++)
            if (bucket->At(i) == id) {
                bucket->Remove(i);
                break;
            }
    }
    // A pending entry stays in the pending list: placing passes over what is no longer pending.
    entry->where.RemoveItem(item);
}

void VhdlOverloadIndex::Place(Name *entry, VhdlIdDef *id)
{
    void *place = &kInert;
    if (!id->IsAlias() && (id->IsSubprogram() || id->IsEnumerationLiteral())) {
        const uintptr_t key = VhdlProfileKey(id);
        if (!key) {
            place = &kUnkeyed;
            entry->unkeyed++;
        } else {
            Array *bucket = (Array *)entry->buckets.GetValue((void *)key);
            if (!bucket) {
                bucket = new Array(2);
                entry->buckets.InsertAbsent((void *)key, bucket);
            }
            bucket->InsertLast(id);
            place = bucket;
        }
    }
    entry->where.Insert(id, place, 1);
}

unsigned VhdlOverloadIndex::Candidate(const Map *area, VhdlIdDef *id, VhdlIdDef **candidate)
{
    *candidate = nullptr;
    if (!id || !id->Name()) return 0;
    IndexName(area, id->Name());
    Name *entry = NameOf(id->Name(), 0);
    for (unsigned i = 0; i < entry->pending.Size(); i++) {
        VhdlIdDef *pending = (VhdlIdDef *)entry->pending.At(i);
        if (entry->where.GetValue(pending) == &kPending) Place(entry, pending);
    }
    entry->pending.Reset();
    if (entry->doubled || entry->unkeyed || !id->IsSubprogram() || id->IsAlias()) return 0;
    const uintptr_t key = VhdlProfileKey(id);
    if (!key) return 0;
    const Array *bucket = (const Array *)entry->buckets.GetValue((void *)key);
    unsigned others = 0;
    for (unsigned i = 0; bucket && i < bucket->Size(); i++) {
        if (bucket->At(i) == id) continue;
        *candidate = (VhdlIdDef *)bucket->At(i);
        others++;
    }
    if (others > 1) *candidate = nullptr;
    return others > 1 ? 0 : 1;
}

unsigned VhdlOverloadIndex::Holds(const VhdlIdDef *id) const
{
    const Name *entry = id ? NameOf(id->Name(), 0) : nullptr;
    if (!entry || entry->doubled) return 2;
    return entry->where.GetItem(id) ? 1 : 0;
}

void VhdlOverloadIndex::IndexName(const Map *area, const char *name)
{
    if (!name || NameOf(name, 0)) return;
    NameOf(name, 1);
    for (MapItem *item = area ? area->GetItem(name) : nullptr; item; item = area->GetNextSameKeyItem(item))
        if (item->Value()) Declared((VhdlIdDef *)item->Value());
}

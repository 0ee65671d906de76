// The overloadable declarations of one region grouped by name and profile, so that a new
// subprogram finds the declarations it may complete or clash with without walking every
// declaration of its name (a package of thousands of overloads of one name). The region's
// scope tells the index of each declaration it enters and takes out; a name is indexed from
// the region's declarations the first time it is asked about, and each declaration is placed
// by its profile when a question about its name comes after it, fully read by then.
#ifndef DRAVIK_VHDL_OVERLOAD_INDEX_H
#define DRAVIK_VHDL_OVERLOAD_INDEX_H

#include <cstdint>

#include "BlockPool.h"

class Map;
class VhdlIdDef;

// A key equal for any two declarations that VhdlSubprogramId::IsHomograph may call homographs
// (both procedures or both functions of one result base type, with parameters of the same
// base types), of a subprogram or an enumeration literal; 0 when the profile cannot be keyed:
// a type unknown, generic or incomplete (its base may change), or another kind of identifier.
uintptr_t VhdlProfileKey(const VhdlIdDef *id);

class VhdlOverloadIndex {
public:
    VhdlOverloadIndex();
    ~VhdlOverloadIndex();
    VhdlOverloadIndex(const VhdlOverloadIndex &) = delete;
    VhdlOverloadIndex &operator=(const VhdlOverloadIndex &) = delete;
    static void *operator new(size_t bytes) { return BlockPool::Allocate(bytes); }
    static void operator delete(void *block) { BlockPool::Free(block); }

    // The region's declarations changed: id entered, id taken out.
    void Declared(VhdlIdDef *id);
    void Undeclared(VhdlIdDef *id);
    // Of the region's declarations (area) of id's name other than id, the one that can be a
    // homograph of id or of id's profile: 1 with *candidate that one or null (none can be),
    // 0 when the index cannot tell (id's profile or another's cannot be keyed, or two
    // declarations share id's key): then every declaration of the name is to be tried.
    unsigned Candidate(const Map *area, VhdlIdDef *id, VhdlIdDef **candidate);
    // Whether id is among the region's declarations of its name: 1 or 0, 2 when the index
    // cannot tell (the name is not indexed).
    unsigned Holds(const VhdlIdDef *id) const;
    // Indexes the region's declarations (area) of the name, unless indexed already.
    void IndexName(const Map *area, const char *name);

private:
    struct Name;
    Name *NameOf(const char *name, unsigned make) const;
    void Place(Name *entry, VhdlIdDef *id);
    Map *_names; // name (owned copy) -> Name
};

#endif

// Tree copy: the old-to-new map of one copy run and the visitor that re-points references
// through such a map after the fact.
//
// A copy run makes new nodes, identifiers and scopes; the map records old -> new for every
// identifier, scope, name node and data type it made, so that a reference met later
// reaches the new object. A reference whose target the map does not hold keeps pointing
// at the old object. The map owns none of the objects it pairs.
#ifndef DRAVIK_VERI_COPY_H
#define DRAVIK_VERI_COPY_H

#include "Map.h"
#include "VeriVisitor.h"

class Array;
class VeriIdDef;
class VeriLibrary;
class VeriScope;
class Set;
class VeriModuleItem;

class VeriMapForCopy final : public Map {
public:
    // Every user passes POINTER_HASH and 2.
    VeriMapForCopy(unsigned kind, unsigned init_size);
    ~VeriMapForCopy();
    VeriMapForCopy(const VeriMapForCopy &) = delete;
    VeriMapForCopy &operator=(const VeriMapForCopy &) = delete;

    // The value for the key when the map holds it, else the key itself.
    void *Repoint(const void *key) const;
    template <class T> T *RepointAs(T *key) const { return static_cast<T *>(Repoint(key)); }

    // Appends a non-null modport item to _modports (made on first use).
    void AddModport(VeriModuleItem *item);
    // Records the identifier-value table and copies its identifiers (instance identifiers
    // aside) in advance, so that the unit copy re-points every reference to them.
    void SetIdValueTable(Map *table);
    // Replaces _id_value_table by a new table keyed and filled with the copies.
    void TranslateIdValueTable();
    // Pairs the identifiers of two scopes by name (child scopes not visited).
    void MapScopeIds(VeriScope *old_scope, VeriScope *new_scope);
    // Pairs two scope trees: identifiers by name, used scopes through the earlier copies,
    // children by position when both have as many.
    void MapScopeTreeIds(VeriScope *old_scope, VeriScope *new_scope, VeriIdDef *skip_id, VeriScope *skip_scope);
    // Enters every pair of the other map's member tables into this map's, with overwrite.
    void MergeMemberTables(const VeriMapForCopy *other);
    // The copy of an enumeration's literal array or a struct's member map, or null.
    Array *GetMemberTableCopy(const Array *literals) const;
    Map *GetMemberTableCopy(const Map *members) const;
    // A new Array of the identifiers re-pointed through the map (null for null).
    static Array *TranslateIdArray(const Array *ids, const VeriMapForCopy &id_map);

    // Nested-block mark (bit 0), static-elaboration mark (bit 1), one-shot class mark (bit 2),
    // unpaired-names mark (bit 3).
    unsigned IsNestedBlock() const { return _flags & 1u; }
    unsigned SetNestedBlock(unsigned on)
    {
        unsigned was = _flags & 1u;
        _flags = (_flags & ~1u) | (on & 1u);
        return was;
    }
    void SetStaticElabMark() { _flags |= 2u; }
    unsigned IsStaticElabMark() const { return (_flags >> 1) & 1u; }
    void SetOneShotClassMark() { _flags |= 4u; }
    unsigned TakeOneShotClassMark()
    {
        unsigned was = (_flags >> 2) & 1u;
        _flags &= ~4u;
        return was;
    }
    // A copy whose map is asked for identifiers, scopes, items and types only leaves its name
    // nodes (references, selects, calls) out of the map: no pair for each of them.
    void SetUnpairedNamesMark() { _flags |= 8u; }
    // Pairs a name node with its copy unless the map leaves names unpaired.
    void PairName(const void *old_name, void *copy)
    {
        if (!(_flags & 8u)) Insert(old_name, copy, 1);
    }

    // The library a caller found holding no unit of the name it gives a unit copy: the copy
    // does not ask that library for the name again.
    void SetNameFreeIn(const VeriLibrary *library) { _name_free_in = library; }
    const VeriLibrary *NameFreeIn() const { return _name_free_in; }

    // A copy left out a subtree past the stack's bound (veri_copy::Level): the scopes copied
    // with their upper scope that no node took (theirs was left out) go with the map.
    void NoteRefusal() { _refused = 1; }
    // A scope copied with its upper scope, before the node that owns it is copied; a node that
    // takes its scope copy claims it.
    void NoteEagerScope(VeriScope *copy);
    void ClaimScope(VeriScope *copy);

    Array *_modports;
    Map *_copied_classes;
    Map *_earlier_scope_copies;
    Map *_id_value_table;
    Array *_copied_data_decls;
    unsigned _flags;
    VeriIdDef *_renamed_unit_id;
    Map *_unit_copy_maps;
    Map *_member_tables;

private:
    const VeriLibrary *_name_free_in = nullptr;
    Set *_eager_scopes = nullptr;  // scopes copied with their upper scope, not claimed yet
    unsigned _refused = 0;
    // Substitutes the used scope by its earlier copy: owners paired, member tables merged,
    // the two scope trees paired.
    void SubstituteScope(VeriScope *used, VeriScope *substitute);
    friend class VeriScope;
};

// Re-points every identifier reference and selected-name prefix through the map.
class ReResolveIds : public VeriVisitor {
public:
    explicit ReResolveIds(VeriMapForCopy *id_map) : _id_map(id_map) {}
    ~ReResolveIds() override {}
    void VisitIdRef(VeriIdRef &node) override;
    void VisitSelectedName(VeriSelectedName &node) override;

private:
    VeriMapForCopy *_id_map;
};

#endif

// The symbol table of the Verilog parse tree: one declarative region with its declared
// identifiers, its enclosing and child scopes, package imports and exports and the
// dependency links between design units.
//
// A scope owns the identifiers declared in it and keys its declaration map on their own
// name strings. It does not own its children or its upper scope; a child whose upper goes
// away is left with a null upper.
#ifndef DRAVIK_VERI_SCOPE_H
#define DRAVIK_VERI_SCOPE_H

#include <cstdint>

#include "BlockPool.h"
#include "HashKinds.h"
#include "LineFile.h"

class Array;
class Map;
class MapItem;
class Set;
class VeriIdDef;
class VeriTreeNode;
class VeriModule;
class VeriMapForCopy;
class VeriScopeValue;

class SaveRestore;

class VeriScope {
public:
    // A region opened by 'owner' (may be null) inside 'upper' (may be null).
    VeriScope(VeriScope *upper, VeriIdDef *owner);
    // An unnamed region; bit 0 of empty_flag marks it empty (it takes no block labels
    // until something is declared in it).
    VeriScope(unsigned empty_flag, VeriScope *upper);
    ~VeriScope();

    VeriScope(const VeriScope &) = delete;
    // Tree copy (VeriCopy.cpp): the scope, its declarations (copied without their
    // declaration parts) and its child scopes, links re-pointed through the map.
    VeriScope(const VeriScope &old, VeriMapForCopy &id_map);
    // The map's copy, else the earlier copy the map knows of, else a new copy; null for null.
    static VeriScope *CopyScope(const VeriScope *old_scope, VeriMapForCopy &id_map);
    // A scope in the records of other files: 0 for null, else the scope's number in the
    // stream (an unnumbered scope fails it). Restore answers null for 0 and for anything
    // that is not a numbered scope (the stream fails).
    static void SaveScopeReference(SaveRestore &stream, const VeriScope *scope);
    static VeriScope *RestoreScopeReference(SaveRestore &stream);
    // After the items of the scope are copied: owner, dimensions, initial values, named
    // port expressions, linked variables and instance connections of the copies.
    static void CopyDeclarationDetails(VeriScope *new_scope, const VeriScope *old_scope, VeriMapForCopy &id_map);
    // Re-points the class prefix and base-class scopes after a whole unit was copied.
    void UpdateScopeLinks(const VeriScope *old_scope, VeriMapForCopy &id_map);
    // One scope's part of UpdateScopeLinks: its own links; the child scopes to update next
    // go onto work (copy, old scope). In place: this is the old scope itself.
    void UpdateOwnLinks(const VeriScope *old_scope, VeriMapForCopy &id_map, unsigned in_place, Array &work);
    VeriScope &operator=(const VeriScope &) = delete;
    // Kept in the kernel's block pool, as their storage is.
    static void *operator new(size_t bytes) { return BlockPool::Allocate(bytes); }
    static void operator delete(void *block) { BlockPool::Free(block); }
    // Counts the times import maps were freed (a scope deleted, a used unit dropped): a record
    // holding such a map is valid while the count is the one it was taken at.
    static unsigned long ImportMapsFreed();
    // Class bodies being read. A class's members are visible in its whole body, so a name a
    // member reads before the class declares it may still be the class's: when only a wildcard
    // import of an enclosing scope answers the read, the name becomes an import there when the
    // class ends, and only if no class the read lies in has declared it by then.
    static void OpenClassBody(VeriScope *scope);
    static void CloseClassBody(VeriScope *scope);
    // Drops the deferred import from the node; null when there is none, else an empty map
    // of import names (the import was not made, so the caller has nothing to withdraw).
    static Map *TakeDeferredImport(const VeriTreeNode *node);
    static void ForgetClassBodies();

    // ---- Links ----
    // After an upper link or an owner changed, a scope went or a unit identifier was given its
    // unit: the memos of the walks up to the unit, subprogram or interface around a scope no
    // longer hold.
    static void LinksChanged();
    void AddChildScope(VeriScope *child);
    void RemoveChildScope(VeriScope *child);
    void SetUpper(VeriScope *upper);
    void SetBaseClassScope(VeriScope *scope);
    void SetGenerateScope() { _flags |= 1u << 1; }
    void SetWithScope(VeriScope *scope)
    {
        if (scope == Seen().with_scope) return;
        ImportsChanged();
        Own().with_scope = scope;
    }
    // Takes the set over (null allowed); deletes the previous one.
    void SetWithNames(Set *names);
    // The owner link; identifiers clear it when they go.
    void SetOwner(VeriIdDef *owner)
    {
        if (owner != _owner) {
            ImportsChanged();
            LinksChanged();
        }
        _owner = owner;
    }
    VeriScope *Upper() const { return _upper; }
    VeriIdDef *Owner() const { return _owner; }
    VeriScope *GetBaseClassScope() const { return Seen().base_class_scope; }
    VeriScope *GetWithScope() const { return Seen().with_scope; }
    VeriScope *GetRootScope() const;
    // A scope that has declared nothing shares one empty table, which is never written.
    Map *GetDeclarations() const { return _declarations; }
    Set *GetChildren() const { return _children; }
    Map *GetImports() const { return _imports; }
    Map *GetExports() const { return Seen().exports; }
    Set *GetDependsOn() const { return _depends_on; }
    Set *GetDependants() const { return _dependants; }
    unsigned GetFlags() const { return _flags; }
    void SetFlagBits(unsigned bits)
    {
        if (bits & 1u) ImportsChanged();
        _flags |= bits;
    }
    void ClearFlagBits(unsigned bits) { _flags &= ~bits; }
    unsigned IsEmptyScope() const { return _flags & 1u; }

    // ---- Declaration ----
    // 1 when the id was entered; 0 otherwise, with 'existing' set to what the name
    // already denotes here (or null).
    unsigned Declare(VeriIdDef *id, unsigned force_insert = 0, VeriIdDef **existing = nullptr);
    // Declare of an identifier whose name, of the given StringKeyHash, FindLocal has just
    // found nothing for here (asked of this scope, nothing changed since): without imports,
    // whose answers may depend on where they are asked, it is not looked up again.
    unsigned DeclareAbsent(VeriIdDef *id, unsigned hash, VeriIdDef **existing);
    // As Declare, into the first enclosing scope that takes block labels.
    unsigned DeclareBlockId(VeriIdDef *id, unsigned force_insert = 0, VeriIdDef **existing = nullptr);
    // 1 when the entry of exactly this id was removed; the id is not deleted.
    unsigned Undeclare(VeriIdDef *id);
    unsigned HasOnlyBlockIds() const;

    // ---- Lookup ----
    VeriIdDef *FindLocal(const char *name, const VeriTreeNode *from = nullptr,
                         const VeriScope *from_scope = nullptr) const;
    // FindLocal of a non-null name with its hash (StringKeyHash), as FindHashed.
    VeriIdDef *FindLocalHashed(const char *name, unsigned hash, const VeriTreeNode *from,
                               const VeriScope *from_scope) const;
    VeriIdDef *FindLocalExact(const char *name, const VeriTreeNode *from,
                              const VeriScope *from_scope, unsigned no_label_fallback) const;
    VeriIdDef *FindLocalIgnoreCase(const char *name) const;
    // The member of a scope value of this scope that the name finds: a local id the value
    // does not hide, else one of a child scope without a name of its own, else a generated
    // block by its written name (VeriValue_ElabScope.cpp).
    VeriIdDef *FindInScopeValue(const char *name, const VeriScopeValue *value) const;
    // Moves the values of this scope tree's ids into value (VeriValue_ElabScope.cpp): the
    // ids' own as members, child scopes as nested scope or modport values, generate blocks
    // under their labels (their values stay with the label ids when keep_generate_values),
    // a class's base-class scope into the child value unless no_base_class. skip_id is left
    // alone; visited (made here when null) holds the ids already handled.
    void CollectScopeValue(VeriScopeValue *value, VeriIdDef *skip_id, unsigned keep_generate_values, Set *visited,
                           unsigned no_base_class);
    // The unit declared 'extern' under the name in this scope (the oldest), also where a full
    // definition of the name hides it from FindLocal; null when none.
    VeriModule *FindLocalExternUnit(const char *name) const;
    VeriIdDef *Find(const char *name, const VeriTreeNode *from = nullptr,
                    const VeriScope *from_scope = nullptr);
    // Find of a non-null name with its hash (StringKeyHash), so that a look-up through many
    // scopes hashes the name once (or not at all, when the scanner hashed it). *keyed, when
    // given, is set to 1 when the answer is this scope's own entry under the name (its name is
    // then the text asked); it is left as it is otherwise.
    VeriIdDef *FindHashed(const char *name, unsigned hash, const VeriTreeNode *from, const VeriScope *from_scope,
                          unsigned *keyed = nullptr);
    VeriIdDef *FindWithImportCheck(const char *name, const VeriTreeNode *from,
                                   const VeriIdDef *expected);
    // The import checks of FindWithImportCheck (without expected) for a name whose binding is
    // already known: skipped where they report nothing, when bound is declared under that name
    // in this scope or one above it and no scope below that one has imports or a class
    // hierarchy, and none up to it a with scope; or when ImportCheckIsSilent.
    void CheckImportVisibility(const char *name, const VeriTreeNode *from, const VeriIdDef *bound);
    // 1 when a reference from this scope bound to 'bound' under 'name' keeps its binding
    // without either check of a bound name (CheckImportVisibility, and the look for a member
    // of a class around the reference that the class declares after it): bound is declared
    // under that name in this scope or one above it, no scope up to that one has a with
    // scope, and none below it has imports or a class hierarchy or, above this one, a class
    // owner. One walk, where the two checks walk the same scopes each.
    unsigned BindingStands(const char *name, const VeriIdDef *bound) const;
    // 1 when FindWithImportCheck without expected can report nothing from this scope, of any
    // name: no scope up to the top sees names through the wildcard imports of two packages or
    // of a package that re-exports.
    unsigned ImportCheckIsSilent() const;
    VeriIdDef *FindInClassHierarchy(const char *name, const VeriTreeNode *from,
                                    const VeriScope *from_scope, unsigned skip_own_name) const;
    VeriIdDef *FindUpToUnit(const char *name) const;
    VeriIdDef *FindLabelThroughEmptyScopes(const char *name) const;
    VeriIdDef *FindInUnnamedChildScopes(const char *name) const;
    VeriIdDef *FindInUnnamedChildScopesIgnoreCase(const char *name) const;
    VeriScope *FindDeclaringScope(const VeriIdDef *id, int *found_via_import, unsigned search_all,
                                  const VeriScope *stop);

    // ---- Package imports and exports ----
    // Records 'import p::name' (null name: 'import p::*').
    void AddImport(VeriScope *package_scope, const char *name, const VeriTreeNode *from);
    // Records 'export p::name' (null name: p::*; null package and name: *::*).
    void AddExport(VeriScope *package_scope, const char *name, const VeriTreeNode *from);
    VeriIdDef *FindForImport(const char *name, const VeriTreeNode *from, unsigned allow_unexported);
    VeriIdDef *FindInExplicitImports(const char *name, const VeriTreeNode *from) const;
    VeriIdDef *FindInExports(const char *name) const;
    void DependsOn(VeriScope *other);
    // Records the C name of a DPI import or export declaration; a name recorded again is
    // an error at the declaration unless both records are imports. A null name records
    // nothing.
    unsigned AddDpiMethod(const char *c_name, unsigned dpi_kind, const VeriTreeNode *decl);
    void NoLongerDependsOn(VeriScope *other, unsigned cleanup);
    // Checks and expands the export list of a package at its end (VeriScope_Imports.cpp).
    void ProcessExports();
    // Removes the id's name from the first import name map that holds it, here or in the
    // nearest enclosing scope that has imports; the Map::Remove result, 0 when none.
    unsigned RemoveImportedName(const VeriIdDef *id);
    // The design units this scope uses, transitively, and its own unit.
    void CollectDependencies(Set *units, Set *visited);
    // This scope and every scope it uses, transitively (rings end); the Set::Insert result
    // of this scope.
    unsigned CollectUsedScopes(Set *scopes);
    // The scopes used by the design units nested in this one, without those units.
    void CollectNestedUnitDependencies(Set *scopes);
    // Imports package std of library std by wildcard (silently when it is not there).
    void ImportStdPackage();
    unsigned IsInStdPackage() const;
    unsigned UsesStdPackage() const;
    unsigned ImportsStdPackage() const;

    // ---- End of region and per-scope data (VeriScope_Region.cpp) ----
    // Extern methods, constraint prototypes and DPI exports without body, forward typedefs
    // never completed.
    void CheckIncompleteDeclarations();
    // On a class's scope: its extern methods and constraint prototypes without body.
    void CheckExternMethodBodies();
    // The constraint cache: node -> Array of VeriConstraint. Set and Reset only move the
    // pointer; Delete frees the constraints, the arrays and the map.
    void SetConstraintCache(Map *cache)
    {
        if (cache || _rare) Own().constraint_cache = cache;
    }
    Map *GetConstraintCache() const { return Seen().constraint_cache; }
    void AddToConstraintCache(const void *node, Array *constraints);
    Array *FindInConstraintCache(const void *node) const;
    void DeleteConstraintCache();
    void DeleteAllConstraintCaches();
    void ResetConstraintCaches(unsigned skip_generate);
    // Takes the caches of this scope and every scope below out of use (an elaboration under
    // other parameter or index values must build its types afresh). Constraints handed out
    // from them may still be held, so they are freed only by FreeRetiredConstraintCaches.
    void RetireConstraintCaches();
    static void FreeRetiredConstraintCaches();
    // The implicit parameters of a Verilog-AMS module scope ($mfactor ...).
    void DeclareAmsSystemParameters();
    // Deletes what an elaboration added here and in every scope below: its scope values and
    // the identifiers it declared, and the classes' elaboration records.
    void ClearElaborationData();

    // ---- Counting and queries ----
    unsigned CountInGenerateChildScopes(const char *name, Map *hits, const VeriScope *excluded) const;
    unsigned CountGenerateScopeMatches(const char *name, Map *hits, const VeriScope *excluded,
                                       unsigned climb) const;
    VeriIdDef *GetContainingModule() const;
    VeriScope *GetContainingModuleScope();
    VeriIdDef *GetContainingClass() const;
    VeriIdDef *GetContainingInterface() const;
    VeriIdDef *GetContainingSubprogram() const;
    VeriIdDef *GetContainingSequenceOrProperty() const;
    VeriIdDef *GetContainingLet() const;
    VeriScope *GetGenerateScope();
    // 1 when the class is the containing class, one of its base classes (by identity or
    // by recorded name), or an enclosing class or one of its bases.
    unsigned IsWithinClass(const VeriIdDef *class_id) const;
    unsigned ContainsOwner(const VeriIdDef *id) const;
    void CollectAllIds(Set *ids) const;
    void CollectModuleIds(Set *ids, const VeriIdDef *unit_id) const;
    void CollectDeclarations(Map *decls) const;
    // Drops the units that use this one for re-analysis, as its deletion does.
    void DropDependantUnits();

private:
    friend class VeriIdDef;   // re-keys itself when its name changes
    struct ImportIndex;

    // Makes every scope's import index stale (VeriScope.cpp).
    static void ImportsChanged();
    // An identifier of the name's hash was entered into or taken out of some scope: the
    // look-up memos of such names no longer hold.
    static void NameDeclaredOrUndeclared(unsigned hash);
    // The index of what the imports show, current, for a scope with many imports; null for
    // the others.
    ImportIndex *CurrentImportIndex() const;
    ImportIndex *RefreshedImportIndex() const;
    // After an import of the package into this scope was recorded in its names.
    void TakeIntoImportIndex(VeriScope *package, Map *names, unsigned new_package);
    // After a look-up added the name to the package's import names here.
    void NoteImportedName(const VeriScope *package, const char *name) const;
    // The wildcard import of the package into this scope shows the identifier by name now;
    // 1 when the name was new to the import's names.
    unsigned MakeImportExplicit(const VeriScope *package, Map *names, const VeriIdDef *id);
    // 1 when a read from this scope, answered by the wildcard import of the importer, lies in
    // a class body still being read: the import is then deferred to the class's end.
    unsigned DefersImportToClassEnd(VeriScope *importer, const VeriScope *package, Map *names, const VeriIdDef *id,
                                    const VeriTreeNode *from) const;

    void InitFields(VeriScope *upper, VeriIdDef *owner);
    // FindLocalExact of a non-null name with its hash, as FindHashed.
    VeriIdDef *FindLocalExactHashed(const char *name, unsigned hash, const VeriTreeNode *from,
                                    const VeriScope *from_scope, unsigned no_label_fallback) const;
    inline unsigned SurelyMisses(unsigned hash) const;
    unsigned ImportSurelyMisses(unsigned hash) const;
    // The rare steps of FindLocalExactHashed: the with clause's class, the first full
    // definition among extern units of the name (from its first entry), a compilation-unit
    // declaration after the reference and the instances of binds.
    [[gnu::noinline]] VeriIdDef *FindThroughWithScope(const char *name) const;
    [[gnu::noinline]] VeriIdDef *FirstFullDefinition(const MapItem *item) const;
    [[gnu::noinline]] unsigned HiddenUntilLater(const VeriIdDef *d, const VeriTreeNode *from,
                                                const VeriScope *from_scope) const;
    VeriIdDef *FindInExplicitImportsHashed(const char *name, unsigned hash, const VeriTreeNode *from) const;
    VeriIdDef *FindForImportHashed(const char *name, unsigned hash, const VeriTreeNode *from, unsigned allow_unexported);
    [[gnu::noinline]] VeriIdDef *FindBoundInstance(const char *name) const;
    // The case-blind step of FindLocalHashed in a design unit's scope (a converted package).
    [[gnu::noinline]] VeriIdDef *FindInConvertedPackage(const char *name) const;
    // Adds the child to the upper scope's children (tree copy).
    static void InsertChild(VeriScope *upper, VeriScope *child);
    // The copy of a scope, made when the map has none; eager: for the children of a copied
    // scope, before the node that owns it is copied (tree copy).
    static VeriScope *MakeScopeCopy(const VeriScope *old_scope, VeriMapForCopy &id_map, unsigned eager);
    // The eager copy of a child scope, or, past the stack's bound, its copy left to the
    // outermost copy (tree copy).
    static void CopyChildScope(const VeriScope *child, VeriMapForCopy &id_map);
    // Import and export name maps key on identifiers' own name strings: after a rename
    // every such key of the old string (in this unit and the units that use it,
    // transitively) is replaced by the new string, or removed when there is none.
    void RekeyImportedName(const char *old_key, const char *new_key);
    void RekeyNameMapsBelow(const char *old_key, const char *new_key);
    // The same for an identifier no scope declares now, in the users of every scope that
    // undeclared it (new_key null: it is being deleted, and is forgotten).
    static void RekeyUndeclared(const VeriIdDef *id, const char *old_key, const char *new_key);
    // Ends the note that the identifier was undeclared from the scope (null id: every note of
    // the scope).
    static void ForgetUndeclaredKeys(const VeriIdDef *id, const VeriScope *scope);
    unsigned DeclareHere(VeriIdDef *id, unsigned force_insert, VeriIdDef **existing);
    // DeclareHere of a non-null name of the given hash (absent: FindLocalHashed is known to
    // answer nothing for it).
    unsigned DeclareHashed(VeriIdDef *id, unsigned force_insert, VeriIdDef **existing, unsigned hash,
                           unsigned absent);
    VeriScope *DesignUnitScope();
    VeriIdDef *FindInImportsOf(VeriScope *package_scope, const char *name) const;
    void DropDependants();
    void DeleteNameMaps(Map *maps);
    // 1 when lookups go on into base classes or extended interface classes.
    unsigned SearchesClassHierarchy() const;
    VeriIdDef *FindInClassHierarchyImpl(const char *name, const VeriTreeNode *from,
                                        const VeriScope *from_scope, unsigned skip_own_name,
                                        Set *visited) const;
    // The interface-class step of one class of the chain.
    VeriIdDef *FindInInterfaceBases(const char *name, const VeriTreeNode *from, unsigned skip_own_name,
                                    Set *visited) const;
    VeriScope *FindDeclaringScopeImpl(const VeriIdDef *id, int *found_via_import,
                                      unsigned search_all, const VeriScope *stop, Set *visited);

    // The empty table of every scope that has declared nothing yet (many block scopes never
    // do); the first declaration gives the scope a table of its own.
    static Map *NoDeclarations();

    VeriScope *_upper;
    VeriIdDef *_owner;
    Map *_declarations;
    Set *_depends_on;
    Set *_dependants;
    Set *_children;
    Map *_imports;
    mutable ImportIndex *_import_index;
    unsigned _flags;
    // The kinds of look-up (ActiveScope in VeriScope.cpp) searching this scope now.
    mutable unsigned _active_lookups;
    // The upward look-up (FindHashed) in which this scope was found to reach no label of the
    // name through the empty scopes above it; 0 for none.
    mutable unsigned long long _label_miss = 0;
    // One bit for each group of name hashes (NameBit), set when a name of the group is entered
    // in the declaration map or in the import names of a package and never cleared: a clear
    // bit proves that neither holds any name of the group, and a look-up of such a name
    // skips their probes.
    uint64_t _name_bits = 0;
    static uint64_t NameBit(unsigned hash) { return uint64_t(1) << ((hash * 0x9e3779b1u) >> 26); }
    unsigned MayHoldName(unsigned hash) const { return (_name_bits & NameBit(hash)) ? 1 : 0; }
    // Before a name goes into the import names of one of this scope's packages.
    void NoteImportName(const char *name) { _name_bits |= NameBit(StringKeyHash(name)); }
    // Enters the identifier under its name, of hash StringKeyHash(name) (force: beside an
    // existing entry of the name).
    void EnterDeclaration(VeriIdDef *id, unsigned force, unsigned hash);
    // Links and tables few scopes have (classes, packages, elaboration), kept apart so
    // that every block and subprogram scope is smaller; made when one is first set.
    struct Rare {
        static void *operator new(size_t bytes) { return BlockPool::Allocate(bytes); }
        static void operator delete(void *block) { BlockPool::Free(block); }
        VeriScope *with_scope = nullptr;
        Set *with_names = nullptr;
        VeriScope *base_class_scope = nullptr;
        Map *constraint_cache = nullptr;
        Map *exports = nullptr;
        Map *elab_scope_values = nullptr;
        Map *elab_ids = nullptr;
        Map *dpi_methods = nullptr;
    };
    static const Rare kNoRare;
    Rare *_rare;
    // The record to read (all null without one) and the one to write (made on demand).
    const Rare &Seen() const { return _rare ? *_rare : kNoRare; }
    Rare &Own() { return _rare ? *_rare : *(_rare = NewRare()); }
    Rare *NewRare();

    // 1 for a scope the upward look-up passes without a question: no owner (an unnamed
    // block), no declarations, imports or rare parts. Its only answer would be a label
    // through the empty scopes above it, which the look-up finds in them anyway.
    unsigned PassedByLookUp() const
    {
        return !_owner && !_imports && !_rare && (!_declarations || _declarations == NoDeclarations());
    }
    // The first scope above this one that the look-up does not pass; kept while no scope
    // changes a link, an import, its rare parts or its first declaration, so that a name
    // looked up from deep in thousands of nested unnamed blocks takes no step for each.
    VeriScope *UpperNotPassed() const;
    VeriScope *NextAsked() const
    {
        VeriScope *upper = _upper;
        return upper && upper->PassedByLookUp() ? upper->UpperNotPassed() : upper;
    }
    mutable VeriScope *_not_passed = nullptr;
    mutable unsigned long long _not_passed_epoch = 0;
};

#endif

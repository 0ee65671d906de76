// The symbol table of the VHDL parse tree, one scope per declarative region: the enclosing
// scope, the owner (the identifier of the construct that opens the region), the names
// declared in it (a multimap: subprograms and literals overload), the identifiers it owns
// (the predefined ones), the interface identifiers of a list being read (not yet visible),
// the scope it extends (a secondary unit's, a protected body's, a block configuration's), the
// names its use clauses make visible, and for the top scope of a design unit the units it
// depends on and those that depend on it: deleting it deletes them.
#ifndef DRAVIK_VHDL_SCOPE_H
#define DRAVIK_VHDL_SCOPE_H

#include "BlockPool.h"

class Array;
class Map;
class Set;
class VhdlIdDef;
class VhdlOverloadIndex;
class VhdlTreeNode;

// Bits of a scope's flag word.
enum VhdlScopeFlag : unsigned {
    VHDL_SCOPE_TRANSPARENT = 0x1,      // labels go to the enclosing scope (loops)
    VHDL_SCOPE_PROCESS = 0x2,
    VHDL_SCOPE_SUBPROGRAM = 0x4,
    VHDL_SCOPE_SENSITIVITY = 0x8,      // a process with a sensitivity list
    VHDL_SCOPE_WAIT = 0x10,
    VHDL_SCOPE_SIDE_EFFECT = 0x20,
    VHDL_SCOPE_IMPURE = 0x40,
    VHDL_SCOPE_UNKNOWN_USE = 0x80     // a use clause here names a unit that is not there
};

class VhdlScope {
public:
    VhdlScope(VhdlScope *upper, VhdlIdDef *owner, unsigned transparent);
    // Deletes the identifiers the scope owns and its maps; the identifiers still declared in
    // it no longer name it. A top scope first deletes every unit that depends on it.
    ~VhdlScope();
    // Scopes come from the kernel's block pool, as the nodes do (in line, as theirs).
    [[gnu::always_inline]] static void *operator new(size_t bytes) { return BlockPool::Allocate(bytes); }
    static void operator delete(void *scope, size_t bytes) { BlockPool::Free(scope, bytes); }
    VhdlScope(const VhdlScope &) = delete;
    VhdlScope &operator=(const VhdlScope &) = delete;

    // ---- The present scope ----
    // A new scope below the present one, owned by owner (whose local scope it becomes), made
    // present.
    static VhdlScope *Push(VhdlIdDef *owner, unsigned transparent);
    // Makes the present scope's enclosing scope present and hands the closed scope back.
    static VhdlScope *Pop();

    // ---- Structure ----
    VhdlScope *Upper() const { return _upper_scope; }
    void SetUpper(VhdlScope *upper)
    {
        _upper_scope = upper;
        NoteLookupChange();
    }
    VhdlIdDef *GetOwner() const { return _owner; }
    // Also makes the scope the identifier's local scope; null detaches the scope.
    void SetOwner(VhdlIdDef *owner);
    // The outermost scope along the enclosing chain.
    VhdlScope *TopScope();
    const VhdlScope *TopScope() const;
    // Whether the region is this scope or one along its enclosing chain, or a scope one of
    // those extends (through up to eight extensions). Kept for recent scopes as TopScope is.
    unsigned IsWithin(const VhdlScope *region) const;
    // Counts the changes of what a lookup of an operator symbol may find anywhere: operators
    // declared or taken out, use clauses, extended and deleted scopes.
    static unsigned long Generation() { return _generation; }
    // Counts the scopes deleted, and the operators declared here or taken out from here.
    static unsigned long Deletions() { return _deletions; }
    // Marks a change of what some Find may answer (a declaration made or taken out, a use
    // clause, an extended or deleted scope, an identifier renamed or hidden before VHDL-2008):
    // the answers Find keeps are all dropped.
    static void NoteLookupChange() { _lookups++; }
    // A change of what a look-up of that name alone may answer: a declaration of it made or
    // taken out.
    static void NoteNameChange(const char *name);
    // The two counts the answers Find keeps hold by, for answers kept elsewhere on the same
    // terms: what FindAllVisible of a name collects in a scope, and what the identifiers found
    // are declared in, change only with a move of LookupChanges or of the name's NameChanges
    // (of its StringKeyHash).
    static unsigned long LookupChanges() { return _lookups; }
    static unsigned NameChanges(unsigned hash) { return s_name_changes[hash & (kNameChanges - 1)]; }
    // Counts the identifiers taken out one by one (Undeclare; the other removals move
    // LookupChanges). While neither count moves, declarations are only added, each after the
    // older ones of its name in its region: see FindNewVisible.
    static unsigned long Removals() { return _removals; }
    unsigned OperatorChanges() const { return _operator_changes; }
    unsigned GetFlags() const { return _flags; }
    void SetFlags(unsigned flags)
    {
        if ((flags & VHDL_SCOPE_UNKNOWN_USE) && !(_flags & VHDL_SCOPE_UNKNOWN_USE)) _generation++;
        _flags |= flags;
    }
    // Whether a lookup of the name here finds more than it finds in the enclosing scope: a
    // declaration of it, use clauses, identifiers made visible or an extended scope.
    unsigned AddsToLookupOf(const char *name) const;
    // The first scope along the enclosing chain, this one first, whose lookup of the name finds
    // more than its enclosing scope's (AddsToLookupOf), else the outermost. The answers of
    // long climbs are kept as Find's are, so that the searches from the scopes of a deep
    // nesting, each climbing, take a few steps each.
    const VhdlScope *FirstAddingTo(const char *name) const;
    unsigned IsTransparent() const { return _flags & VHDL_SCOPE_TRANSPARENT; }
    // The owner of the top scope: the design unit's identifier.
    VhdlIdDef *GetDesignUnitId() const;
    // The identifier of the primary unit, through enclosing and extended scopes.
    VhdlIdDef *GetPrimaryUnitId() const;
    // The owner of the nearest scope, this one or an enclosing one, owned by a subprogram.
    VhdlIdDef *GetContainingSubprogram() const;
    VhdlScope *GetContainingProcessScope();
    // A wait statement here, written or in a called procedure: the nearest scope owned by a
    // subprogram is marked as holding one ("wait statement is not allowed inside a function"
    // when it is a function's), else the nearest process scope ("process cannot have both a
    // wait statement and a sensitivity list" when it has one); messages at the node.
    void MarkWaitStatement(const VhdlTreeNode *at);

    // ---- Declarations ----
    // Enters the identifier unless a homograph of it is declared here already (error
    // "'%s' is already declared in this region"); 1 when declared.
    unsigned Declare(VhdlIdDef *id);
    // VhdlOverloadIndex::Candidate over this region's declarations (the index is made on the
    // first question and kept as the declarations change).
    unsigned OverloadCandidate(VhdlIdDef *id, VhdlIdDef **candidate);
    // Declares a label in the nearest scope that is not transparent.
    unsigned DeclareLabel(VhdlIdDef *label);
    // Enters an implicitly declared identifier without a check; the scope owns it from then on.
    void DeclarePredefined(VhdlIdDef *id);
    // The same for an identifier with a name whose StringKeyHash is known.
    void DeclarePredefined(VhdlIdDef *id, unsigned hash);
    // Removes that identifier (by identity).
    void Undeclare(VhdlIdDef *id);
    void UndeclareLabel(VhdlIdDef *label);
    // Empties the declarations, deleting no identifier.
    void ClearDeclarations();
    void UndeclarePredefinedOperators();
    void UndeclareOperatorsOf(VhdlIdDef *type);
    // name -> VhdlIdDef in declaration order, several items to a name; null before the first.
    const Map *DeclArea() const { return _declarations; }

    // ---- Lookup ----
    // Whether every name visible here is known: no use clause of the chain or of the scopes it
    // extends names a unit that is not there, and the package STANDARD declares its types. Only
    // then does a name that Find misses denote nothing.
    unsigned SeesEveryName() const;
    // The newest identifier declared here under the name (for the top scope of a secondary
    // unit also in the scope it extends); null when none.
    VhdlIdDef *FindLocal(const char *name) const;
    // FindLocal along the enclosing chain, then the extended scopes of the chain, then the
    // names the use clauses of the chain make visible.
    VhdlIdDef *Find(const char *name) const;
    // The identifier that a use clause of this scope makes visible (with the scope that
    // declares it in *found_in); null when none.
    VhdlIdDef *FindInUseClauses(const char *name, VhdlScope **found_in) const;
    // Adds every identifier declared here under the name to the set.
    void FindAllLocal(const char *name, Set &ids) const;
    // Adds the identifiers of the name visible here to the set: every one declared along the
    // enclosing chain, in the scopes the chain extends and in the scopes its use clauses name;
    // by default stops once the set holds two at the end of a scope (enough to tell a name
    // that denotes one declaration); a limit of 0 collects them all.
    void FindAllVisible(const char *name, Set &ids, unsigned limit = 2) const;
    // The one identifier FindAllVisible with no limit would collect under the name; null when
    // it would collect none or more than one (the walk stops at the second).
    VhdlIdDef *SoleVisible(const char *name) const;
    VhdlIdDef *SoleVisible(const char *name, unsigned hash) const;
    // Adds to the set the identifiers FindAllVisible with no limit would collect that are not
    // in known, where known is such a collection made while LookupChanges and Removals stood
    // as they stand now: each region's declarations of the name are read newest first, up to
    // the first one known.
    void FindNewVisible(const char *name, Set &ids, const Set &known) const;
    // Whether FindAllVisible with no limit collects the identifier under the name, as found
    // without a search of its own: declared in a scope of the enclosing chain, of the chain
    // of the unit extended, or of a scope a use clause of those chains names. 0 is answered
    // for the other places (the names of _visible_ids) too.
    unsigned IsAmongVisible(const char *name, const VhdlIdDef *id) const;
    // The identifier of the name that the use clauses of this scope, then its declarations,
    // then those of the scopes it extends (up to four in all) give; null when none. The answers
    // are kept as Find's are.
    VhdlIdDef *FindThroughExtensions(const char *name) const;
    // Whether the identifier is declared here (or, with search_outer, in an enclosing scope).
    unsigned Contains(const VhdlIdDef *id, unsigned search_outer) const;

    // ---- Interface identifiers of a list being read ----
    void AddPendingId(VhdlIdDef *id);
    // Takes a deleted identifier out of the pending ones.
    void ForgetPendingId(VhdlIdDef *id);
    void ClearPendingIds();
    VhdlIdDef *FindPending(const char *name) const;
    // Whether some scope holds interface identifiers of a list being read.
    static unsigned PendingIdsHeld() { return _pending_holders ? 1 : 0; }

    // ---- Visibility from other units ----
    // The scope whose declarations this one continues (and depends on).
    void SetExtendedScope(VhdlScope *extended);
    VhdlScope *GetExtendedScope() const { return _extended_scope; }
    // Records that the unit of this scope depends on the unit of the other.
    void DependsOn(VhdlScope *other, const VhdlTreeNode *name);
    // The top scopes of the units this unit depends on; null when it depends on none.
    const Set *GetDependsOn() const { return _depends_on; }
    const Set *GetUsedBy() const { return _used_by; }
    // A use clause: all the declarations of the scope (name null) or those of one name.
    void AddUseClause(VhdlScope *used, const char *name);
    // Drops the use clauses naming the scope (being deleted).
    void ForgetUseClausesOf(const VhdlScope *used);
    // Makes the identifiers of the set directly visible, as a use clause would.
    void MakeVisible(const Set *ids);

    // Deletes the attached units that depend on this top scope, each with an info.
    void DeleteDependentUnits();

private:
    // The look-ups above with the name's hash (StringKeyHash), so that a name looked up in
    // many scopes is hashed once.
    VhdlIdDef *FindLocal(const char *name, unsigned hash) const;
    VhdlIdDef *Find(const char *name, unsigned hash) const;
    VhdlIdDef *FindInUseClauses(const char *name, VhdlScope **found_in, unsigned hash) const;
    void FindAllLocal(const char *name, Set &ids, unsigned hash) const;
    unsigned AddsToLookupOf(const char *name, unsigned hash) const;
    const VhdlScope *FirstAddingTo(const char *name, unsigned hash) const;

    void UnlinkDependencies();
    // NoteNameChange of a name of that hash (StringKeyHash).
    static void NoteHashChange(unsigned hash);

    VhdlScope *_upper_scope;
    VhdlScope *_extended_scope = nullptr;
    Map *_declarations = nullptr;  // name -> VhdlIdDef*, duplicates allowed
    VhdlOverloadIndex *_overloads = nullptr; // of _declarations, made when first asked
    void DropOverloadIndex();
    Array *_owned_ids = nullptr;   // VhdlIdDef*, owned
    Map *_pending_ids = nullptr;   // name -> interface identifier not yet visible
    Array *_use_clauses = nullptr; // pairs: used scope, owned name or null (all)
    Map *_visible_ids = nullptr;   // name -> identifier made visible one by one
    Set *_depends_on = nullptr;    // top scopes this top scope uses
    Set *_used_by = nullptr;       // top scopes that use this one
    Set *_use_clause_users = nullptr; // scopes with a use clause naming this one
    VhdlIdDef *_owner;
    unsigned _flags;
    static unsigned long _generation;
    static unsigned long _deletions;
    static unsigned long _lookups;  // counts the changes NoteLookupChange marks
    static unsigned long _removals; // counts the identifiers Undeclare took out
    // FindAllVisible's walk: each chain of the name's identifiers it reads (of a map, from its
    // first item) goes to read, which answers 0 to end the walk; more, asked before each scope
    // of a chain, answers 0 to pass to the next chain.
    template <class Read, class More> void WalkVisible(const char *name, unsigned hash, Read read, More more) const;
    static unsigned long _pending_holders;  // the scopes with a map of pending identifiers
    static constexpr unsigned kNameChanges = 4096;
    static unsigned s_name_changes[kNameChanges];  // the changes NoteNameChange marks, by name hash
    VhdlIdDef *FindUncached(const char *name, unsigned hash) const;
    [[gnu::noinline]] VhdlIdDef *FindAndKeep(const char *name, unsigned hash) const;
    // Keeps the answer of a look-up of the name here.
    void KeepAnswer(const char *name, unsigned hash, VhdlIdDef *id) const;
    // Where the answer Find keeps for the name here is, when one is kept and holds; else null.
    VhdlIdDef *const *KeptAnswer(const char *name, unsigned hash) const;
    unsigned _operator_changes = 0;
    void NoteOperatorChange()
    {
        _operator_changes++;
        _generation++;
    }
};

#endif

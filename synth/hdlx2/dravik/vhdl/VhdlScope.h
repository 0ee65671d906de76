// The symbol table of the VHDL parse tree, one scope per declarative region. What exists so
// far: the enclosing-scope chain, the owner, and the identifiers a scope owns and declares
// itself (the predefined ones); use clauses, dependencies between units and the homograph
// checks come with the grammar.
#ifndef DRAVIK_VHDL_SCOPE_H
#define DRAVIK_VHDL_SCOPE_H

class Array;
class Map;
class Set;
class VhdlIdDef;

class VhdlScope {
public:
    VhdlScope(VhdlScope *upper, VhdlIdDef *owner, unsigned transparent);
    // Deletes the identifiers the scope owns and its maps.
    ~VhdlScope();
    VhdlScope(const VhdlScope &) = delete;
    VhdlScope &operator=(const VhdlScope &) = delete;

    VhdlScope *Upper() const { return _upper_scope; }
    VhdlIdDef *GetOwner() const { return _owner; }
    // The outermost scope along the enclosing chain.
    VhdlScope *TopScope();
    const Map *DeclArea() const { return _declarations; }
    // The top scopes of the units this unit depends on; null when it depends on none.
    const Set *GetDependsOn() const { return _depends_on; }

    // Enters the identifier without a homograph check; the scope owns it from then on.
    void DeclarePredefined(VhdlIdDef *id);
    // The newest identifier declared here under the name; null when none.
    VhdlIdDef *FindLocal(const char *name) const;
    // The identifier that a use clause of this scope makes visible (with the scope that
    // declares it in *found_in); null when none.
    VhdlIdDef *FindInUseClauses(const char *name, VhdlScope **found_in) const;

private:
    VhdlScope *_upper_scope;
    Map *_declarations = nullptr;  // name -> VhdlIdDef*, duplicates allowed
    Array *_owned_ids = nullptr;   // VhdlIdDef*, owned
    Set *_depends_on = nullptr;
    VhdlIdDef *_owner;
    unsigned _flags;
};

#endif

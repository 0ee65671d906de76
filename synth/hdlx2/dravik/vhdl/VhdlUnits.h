// The design units of the VHDL parse tree: entities, architectures, configurations,
// packages, package bodies, context declarations and package instantiations. A unit owns its
// identifier, its top declarative region, its context clause and its parts; a primary unit
// is filed into a library (VhdlLibrary::AddPrimUnit) and owns its secondary units, which
// replace one another by name; deleting a unit first deletes the units that depend on it.
#ifndef DRAVIK_VHDL_UNITS_H
#define DRAVIK_VHDL_UNITS_H

#include "VhdlDeclaration.h"

class Array;
class Map;
class Set;
class VhdlBlockConfiguration;
class VhdlComponentInstantiationStatement;
class VhdlLibrary;
class VhdlPrimaryUnit;
class VhdlScope;
class VhdlSecondaryUnit;
class TextBasedDesignMod;

// Bits of a design unit's flag word.
enum VhdlUnitFlag : unsigned {
    VHDL_UNIT_RTL_ELABORATED = 0x1,
    VHDL_UNIT_STATIC_ELABORATED = 0x2,
    VHDL_UNIT_FROM_VERILOG = 0x4,
    VHDL_UNIT_PATH_DEPENDENT = 0x8,
    VHDL_UNIT_DIALECT_SHIFT = 4,  // bits 4 to 7: the edition the unit was analysed under
    VHDL_UNIT_CHILDREN_CREATED = 0x100,
    VHDL_UNIT_VERILOG_UPDATED = 0x200,
    VHDL_UNIT_UNLISTED = 0x400,
    VHDL_UNIT_PROTECTED = 0x800
};

class VhdlDesignUnit : public VhdlDeclaration {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlDesignUnit(Array *context_clause, VhdlIdDef *id, VhdlScope *local_scope);
    ~VhdlDesignUnit() override;

    // ---- Identity ----
    // The name of the unit's identifier; the empty string without one.
    const char *Name() const;
    VhdlIdDef *Id() const { return _id; }
    VhdlIdDef *GetUnitId() const { return _id; }
    VhdlIdDef *GetId() const override { return _id; }
    VhdlScope *LocalScope() const override { return _local_scope; }
    Array *GetContextClause() const { return _context_clause; }
    // The message ids that message directives had switched on and off when the unit was
    // made (strings); null when none.
    const Array *GetDirectivesOn() const { return _directives_on; }
    const Array *GetDirectivesOff() const { return _directives_off; }
    unsigned CalculateSignature() const override;
    // Reports a closing name that is not the unit's name, then releases it.
    void CheckClosingLabel(VhdlName *closing) override;

    // ---- Flags ----
    unsigned GetFlags() const { return _flags; }
    unsigned IsConvertedFromVerilog() const { return (_flags & VHDL_UNIT_FROM_VERILOG) ? 1 : 0; }
    // Marks the unit as made from a Verilog unit by the mixed-language conversion.
    void SetConvertedFromVerilog() { _flags |= VHDL_UNIT_FROM_VERILOG; }
    unsigned IsPathDependent() const { return (_flags & VHDL_UNIT_PATH_DEPENDENT) ? 1 : 0; }
    // The edition the unit was analysed under.
    unsigned GetDialect() const { return (_flags >> VHDL_UNIT_DIALECT_SHIFT) & 0xf; }
    unsigned GetTimeStamp() const { return _time_stamp; }
    // A number no other unit of the process has had: units made at the address of a deleted
    // one are told apart by it.
    unsigned long GetSerial() const { return _serial; }
    const char *GetOriginName() const { return _origin_name; }
    // For a copied unit, the unit it was copied from; null for an analysed one.
    VhdlDesignUnit *GetOriginalUnit() const;

    // ---- Attachment ----
    virtual unsigned IsSecondaryUnit() const { return 0; }
    virtual VhdlLibrary *GetOwningLibrary() const = 0;
    virtual VhdlPrimaryUnit *GetPrimaryUnit() const = 0;
    virtual unsigned IsAttached() const = 0;

    // ---- Parts ----
    virtual Array *GetGenericClause() const { return nullptr; }
    virtual Array *GetPortClause() const { return nullptr; }
    virtual Array *GetDeclPart() const { return nullptr; }
    virtual Array *GetStmtPart() const { return nullptr; }
    virtual void ReapplyGenericActuals() {}
    void ClearRtlElaborated() { _flags &= ~VHDL_UNIT_RTL_ELABORATED; }

    // ---- Elaboration (the unit's static and RTL elaborators build on these) ----
    // The generic associations (an Array of VhdlAssocElement, owned by the caller) that the
    // overrides (generic name -> VHDL value text, names ignoring case) give the unit's
    // generics; null when they give none.
    virtual Array *CreateGenericAssociations(const Map *overrides);
    // RTL elaboration of the unit under the architecture (null: the most recent) and the
    // generic associations: nothing is built yet.
    virtual void Elaborate(const char *architecture, const Array *generic_associations);
    // Whether a port of the unit has an unconstrained type (array type without constraint).
    unsigned HasUnconstrainedPort() const;
    // Adds the units this unit depends on (those of the work library, recursively), then the
    // unit itself, to result.
    void CollectDependencies(Set *result, Set *visited);
    // Prints the unit alone (a primary unit's PrettyPrint adds its secondary units).
    virtual void PrettyPrintUnit(std::ostream &out, unsigned level) const;
    // The identifier declared under the name in the unit's own scope (a lower-cased copy of
    // the name with lower_case set); null when none or without a scope.
    VhdlIdDef *FindLocalId(const char *name, unsigned lower_case) const;

protected:
    friend class VhdlNode;
    // Deletes the units that depend on this one and empties the unit's declarations: the first
    // step of every unit's destruction.
    void ReleaseDependents();

    VhdlIdDef *_id;
    VhdlScope *_local_scope;
    Array *_context_clause;
    Array *_directives_on = nullptr;
    Array *_directives_off = nullptr;
    char *_origin_name = nullptr;
    unsigned _time_stamp;
    unsigned _flags = 0;
    unsigned long _serial;
};

class VhdlPrimaryUnit : public VhdlDesignUnit {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlPrimaryUnit(Array *context_clause, VhdlIdDef *id, VhdlScope *local_scope);
    // Leaves its library and deletes its secondary units.
    ~VhdlPrimaryUnit() override;
    unsigned IsPrimaryUnit() const override { return 1; }
    VhdlPrimaryUnit *AsPrimaryUnit() override { return this; }
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    VhdlLibrary *GetOwningLibrary() const override { return _library; }
    void SetOwningLibrary(VhdlLibrary *library) { _library = library; }
    VhdlPrimaryUnit *GetPrimaryUnit() const override { return nullptr; }
    unsigned IsAttached() const override { return _library ? 1 : 0; }
    VhdlLibrary *GetLibrary() const { return _library; }
    unsigned IsBlackBox() const { return _black_box; }
    void SetBlackBox(unsigned black_box) { _black_box = black_box; }

    // ---- Secondary units ----
    // 1 when the unit was entered; 0 when it was refused or the same text was there already
    // (the unit is then deleted).
    unsigned AddSecondaryUnit(VhdlSecondaryUnit *unit);
    // By name (null: the one added last); null when none.
    VhdlSecondaryUnit *GetSecondaryUnit(const char *name) const;
    unsigned NumOfSecondaryUnits() const;
    VhdlSecondaryUnit *GetSecondaryUnitAt(unsigned index) const;
    const Map *GetSecondaryUnits() const { return _secondary_units; }
    // Takes a secondary unit out of the map (its destructor's step).
    void ForgetSecondaryUnit(VhdlSecondaryUnit *unit);

    // Static elaboration of a top entity under the architecture (null: the most recent) and
    // the generic associations: the Verilog units below it are statically elaborated and the
    // instantiations rebound to them (VhdlStaticElab.cpp); other units are refused.
    virtual void StaticElaborate(const char *architecture, const Array *generic_associations);

    // ---- Edits of the source text through the recorder (1: handed to the recorder and
    // taken by it; 0: refused). Only an entity acts. ----
    virtual unsigned TbdmAddPort(TextBasedDesignMod *mod, const char *name, const char *subtype,
                                 const char *trailing, unsigned first);
    virtual unsigned TbdmRemovePort(TextBasedDesignMod *mod, const char *name);

protected:
    Map *_secondary_units;
    VhdlLibrary *_library = nullptr;
    unsigned _black_box = 0;
};

class VhdlSecondaryUnit : public VhdlDesignUnit {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlSecondaryUnit(Array *context_clause, VhdlIdDef *id, VhdlScope *local_scope);
    // Leaves its primary unit.
    ~VhdlSecondaryUnit() override;
    unsigned IsSecondaryUnit() const override { return 1; }
    VhdlLibrary *GetOwningLibrary() const override;
    VhdlPrimaryUnit *GetPrimaryUnit() const override { return _primary; }
    void SetPrimaryUnit(VhdlPrimaryUnit *primary) { _primary = primary; }
    unsigned IsAttached() const override { return _primary ? 1 : 0; }
    VhdlPrimaryUnit *GetOwningPrimaryUnit() const { return _primary; }
    // The unit names its entity by the identifier from now on (an architecture acts).
    virtual void UpdateEntityName(VhdlIdDef *) {}

    // ---- Edits of the source text through the recorder (1: handed to the recorder and
    // taken by it; 0: refused). Only an architecture acts; the texts are VHDL text. ----
    virtual unsigned TbdmAddSignal(TextBasedDesignMod *mod, const char *name, const char *subtype);
    virtual unsigned TbdmAddInstance(TextBasedDesignMod *mod, const char *unit, const char *label,
                                     const char *generic_map, const char *port_map);
    virtual unsigned TbdmRemoveSignal(TextBasedDesignMod *mod, const char *name);
    virtual unsigned TbdmRemoveInstance(TextBasedDesignMod *mod, const char *label);
    virtual unsigned TbdmAddPortAssoc(TextBasedDesignMod *mod, const char *label, const char *actual,
                                      const char *formal);
    virtual unsigned TbdmReplacePortAssoc(TextBasedDesignMod *mod, const char *label, const char *actual,
                                          const char *formal, unsigned position);
    virtual unsigned TbdmRemovePortAssoc(TextBasedDesignMod *mod, const char *label, const char *formal,
                                         unsigned position);
    virtual unsigned TbdmAddSignalAssignment(TextBasedDesignMod *mod, const char *target, const char *value);

protected:
    VhdlPrimaryUnit *_primary = nullptr;
};

class VhdlEntityDecl : public VhdlPrimaryUnit {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlEntityDecl(Array *context_clause, VhdlIdDef *id, Array *generic_clause, Array *port_clause, Array *decls,
                   Array *stmts, VhdlScope *local_scope);
    ~VhdlEntityDecl() override;
    VHDL_CLASS_TAG(0xc000005au)
    void PrettyPrintUnit(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    Array *GetGenericClause() const override { return _generic_clause; }
    Array *GetPortClause() const override { return _port_clause; }
    Array *GetDeclPart() const override { return _decl_part; }
    Array *GetStmtPart() const override { return _statement_part; }
    unsigned TbdmAddPort(TextBasedDesignMod *mod, const char *name, const char *subtype, const char *trailing,
                         unsigned first) override;
    unsigned TbdmRemovePort(TextBasedDesignMod *mod, const char *name) override;

private:
    Array *_generic_clause;
    Array *_port_clause;
    Array *_decl_part;
    Array *_statement_part;
};

class VhdlArchitectureBody : public VhdlSecondaryUnit {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlArchitectureBody(Array *context_clause, VhdlIdDef *id, VhdlName *entity_name, Array *decls, Array *stmts,
                         VhdlScope *local_scope);
    ~VhdlArchitectureBody() override;
    VHDL_CLASS_TAG(0xc0000021u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    VhdlName *GetEntityName() const { return _entity_name; }
    void UpdateEntityName(VhdlIdDef *entity) override;
    Array *GetDeclPart() const override { return _decl_part; }
    Array *GetStmtPart() const override { return _statement_part; }
    unsigned TbdmAddSignal(TextBasedDesignMod *mod, const char *name, const char *subtype) override;
    unsigned TbdmAddInstance(TextBasedDesignMod *mod, const char *unit, const char *label, const char *generic_map,
                             const char *port_map) override;
    unsigned TbdmRemoveSignal(TextBasedDesignMod *mod, const char *name) override;
    unsigned TbdmRemoveInstance(TextBasedDesignMod *mod, const char *label) override;
    unsigned TbdmAddPortAssoc(TextBasedDesignMod *mod, const char *label, const char *actual,
                              const char *formal) override;
    unsigned TbdmReplacePortAssoc(TextBasedDesignMod *mod, const char *label, const char *actual, const char *formal,
                                  unsigned position) override;
    unsigned TbdmRemovePortAssoc(TextBasedDesignMod *mod, const char *label, const char *formal,
                                 unsigned position) override;
    unsigned TbdmAddSignalAssignment(TextBasedDesignMod *mod, const char *target, const char *value) override;

private:
    // The instantiation that the label names, or null after reporting why.
    VhdlComponentInstantiationStatement *TbdmFindInstance(const char *label) const;

    VhdlName *_entity_name;
    Array *_decl_part;
    Array *_statement_part;
    Array *_added_statements = nullptr;
};

class VhdlConfigurationDecl : public VhdlPrimaryUnit {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlConfigurationDecl(Array *context_clause, VhdlIdDef *id, VhdlName *entity_name, Array *decls,
                          VhdlBlockConfiguration *block_configuration, VhdlScope *local_scope);
    ~VhdlConfigurationDecl() override;
    VHDL_CLASS_TAG(0xc0000024u)
    void PrettyPrintUnit(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    VhdlName *GetEntityName() const { return _entity_name; }
    Array *GetDeclPart() const override { return _decl_part; }
    VhdlBlockConfiguration *GetBlockConfiguration() const { return _block_configuration; }

private:
    VhdlName *_entity_name;
    Array *_decl_part;
    VhdlBlockConfiguration *_block_configuration;
};

class VhdlPackageDecl : public VhdlPrimaryUnit {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlPackageDecl(Array *context_clause, VhdlIdDef *id, Array *generic_clause, Array *generic_map, Array *decls,
                    VhdlScope *local_scope);
    ~VhdlPackageDecl() override;
    VHDL_CLASS_TAG(0xc000001fu)
    void PrettyPrintUnit(std::ostream &out, unsigned level) const override;
    // Of the standard and IEEE packages: marks the declarations only VHDL-2008 and later have.
    void MarkVhdl2008Declarations();
    // Of a package named env: gives its tool and environment functions their operation codes.
    void MarkEnvFunctions();
    // Of a package that depends on no unit (STANDARD) from VHDL-2008 on: TO_STRING of its
    // scalar types and of BIT_VECTOR, with the binary, octal and hexadecimal forms.
    void DeclareStandardToString();
    void CollectChildren(VhdlChildren &children) const override;
    unsigned IsPackageDecl() const override { return 1; }
    Array *GetGenericClause() const override { return _generic_clause; }
    Array *GetGenericMapAspect() const override { return _generic_map; }
    Array *GetDeclPart() const override { return _decl_part; }
    void SetDeclarativePart(Array *declarations) override { _declarative_part = declarations; }

private:
    Array *_generic_clause;
    Array *_generic_map;
    Array *_decl_part;
    Array *_declarative_part = nullptr;  // of the unit a nested package is declared in
};

class VhdlPackageBody : public VhdlSecondaryUnit {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlPackageBody(Array *context_clause, VhdlIdDef *id, Array *decls, VhdlScope *local_scope);
    ~VhdlPackageBody() override;
    VHDL_CLASS_TAG(0xc0000077u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    unsigned IsPackageBody() const override { return 1; }
    Array *GetDeclPart() const override { return _decl_part; }

private:
    Array *_decl_part;
};

// A context declaration: its context items are its context clause (VHDL-2008).
class VhdlContextDecl : public VhdlPrimaryUnit {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlContextDecl(Array *context_items, VhdlIdDef *id, VhdlScope *local_scope);
    ~VhdlContextDecl() override;
    VHDL_CLASS_TAG(0xc00000b1u)
    void PrettyPrintUnit(std::ostream &out, unsigned level) const override;
    Array *GetDeclPart() const override { return _context_clause; }
};

class VhdlPackageInstantiationDecl : public VhdlPrimaryUnit {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlPackageInstantiationDecl(Array *context_clause, VhdlIdDef *id, VhdlName *uninstantiated, Array *generic_map,
                                 VhdlScope *instantiation_scope);
    ~VhdlPackageInstantiationDecl() override;
    VHDL_CLASS_TAG(0xc00000bbu)
    void PrettyPrintUnit(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    unsigned IsPackageInstantiationDecl() const override { return 1; }
    Array *GetGenericMapAspect() const override { return _generic_map; }
    VhdlName *GetUninstantiatedPackageName() const { return _uninstantiated; }

    // The name instantiated (found from scope as the package given, null when not found) is an
    // uninstantiated package: of an instance or of an interface package.
    static void CheckUninstantiatedPackage(const VhdlName *name, const VhdlIdDef *package, const VhdlScope *scope);

private:

    VhdlName *_uninstantiated;
    Array *_generic_map;
};

#endif

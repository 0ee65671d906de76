// The identifiers of the VHDL parse tree: one object per named thing a design declares. The
// base holds the names (lower-cased and as written), the type, the attributes attached by
// attribute specifications and the elaboration constraint and value; every question about an
// identifier is one of the virtual operations of VhdlIdOperations.def, answered by the base
// with its default and by each class for what concerns it. Here: the 36 classes with their
// constructors, tags and links; the unit, component, block and label identifiers whole; for
// the others what the grammar and the declarations record (kind, type, flags, parts).
#ifndef DRAVIK_VHDL_ID_DEF_H
#define DRAVIK_VHDL_ID_DEF_H

#include <cstdint>

#include "Array.h"
#include "VhdlTreeNode.h"

// VhdlScope::NoteLookupChange: an identifier hidden before VHDL-2008 changes what a look-up
// finds.
void VhdlNoteLookupChange();

class Array;
class Map;
class Set;
class VeriIdDef;
class VhdlAttributeSpec;
class VhdlBindingIndication;
class VhdlComponentDecl;
class VhdlConstraint;
class VhdlDeclaration;
class VhdlDesignUnit;
class VhdlDiscreteRange;
class VhdlExpression;
class VhdlGroupTemplateDecl;
class VhdlInterfaceDecl;
class VhdlMapForCopy;
class VhdlModeViewIndication;
class VhdlPrimaryUnit;
class VhdlProtectedTypeDef;
class VhdlProtectedTypeDefBody;
class VhdlSecondaryUnit;
class VhdlSpecification;
class VhdlStatement;
class VhdlSubprogramBody;
class VhdlValue;
class VhdlVarUsageInfo;

// Marks the parameters that a default of an identifier operation does not read.
template <class... T> inline void VhdlIgnore(const T &...) {}

class VhdlIdDef : public VhdlTreeNode {
public:
    void Accept(VhdlVisitor &visitor) override;
    // Takes the name: basic names are lower-cased (extended identifiers and character
    // literals keep theirs); the name as written is kept apart. A byte that is no graphic
    // character is reported once each.
    explicit VhdlIdDef(char *name);
    // Removes the identifier from the scope that declares it, frees its names, value,
    // constraint and attribute map.
    ~VhdlIdDef() override;

    const char *Name() const { return _name; }
    const char *OrigName() const { return _orig_name; }
    // Frees both names and takes the new one as the identifier's constructor would.
    void SetName(char *name);
    // A design unit's identifier takes the name (owned afterwards) as SetName does, in its
    // scope under the new name; its primary unit, when a library holds it, leaves the library
    // and enters it again under that name (a refusal deletes the unit; with relink it is
    // refused after errors), also without relink: the library keys units by name. The unit's
    // architectures name the identifier.
    // A design-unit identifier without a unit keeps its name.
    void RenameUnit(char *name, unsigned relink);
    // A label the analyser made up for an unlabelled statement (vhdl_create_implicit_labels); the
    // reader marks each one it makes.
    virtual unsigned IsImplicitLabel() const { return 0; }

    // ---- The operations of VhdlTreeNode that identifiers answer ----
    unsigned GetClassId() const override { return 0xc00000a6u; }
    VhdlIdDef *AsIdDef() override { return this; }
    unsigned CalculateSignature() const override;
    // An identifier inside a unit's walk counts by its name too, as on its own.
    unsigned LocalSignature() const override { return CalculateSignature(); }
    void PrettyPrint(std::ostream &out, unsigned level) const override;

    // ---- Identifier operations (VhdlIdOperations.def), in slot order ----
#define VHDL_ID_DTOR()
#define VHDL_ID_NODE_OP(name)
#define VHDL_ID_OP(result, name, params, args, quals, kind) VHDL_ID_OP_##kind(result, name, params, args, quals)
#define VHDL_ID_OP_ZERO(result, name, params, args, quals) \
    virtual result name params quals                        \
    {                                                       \
        VhdlIgnore args;                                    \
        return (result)0;                                   \
    }
#define VHDL_ID_OP_FAIL(result, name, params, args, quals) \
    virtual result name params quals                        \
    {                                                       \
        VhdlIgnore args;                                    \
        NotOfThisClass(#name);                              \
        return (result)0;                                   \
    }
#define VHDL_ID_OP_OWN(result, name, params, args, quals) virtual result name params quals;
#include "VhdlIdOperations.def"
#undef VHDL_ID_OP_OWN
#undef VHDL_ID_OP_FAIL
#undef VHDL_ID_OP_ZERO
#undef VHDL_ID_OP
#undef VHDL_ID_NODE_OP
#undef VHDL_ID_DTOR

    // ---- Attributes ----
    unsigned SetAttribute(VhdlIdDef *attribute, VhdlAttributeSpec *spec) { return SetAttribute(attribute, spec, 0); }
    void SetCurrentAttributeSpec(VhdlIdDef *attribute, VhdlAttributeSpec *spec);

    // ---- Association ----
    // Checks one element's actual (not open) against its formal of the kind (0 parameter, 313
    // generic, 342 port): the object class a parameter needs, what a port of its mode may be
    // given, and the modes in which the actual's object may be read or updated; marks that
    // object used or assigned. Silent where the actual's name denotes nothing known.
    void CheckActual(const VhdlDiscreteRange *element, unsigned kind, const VhdlIdDef *formal,
                     const VhdlDiscreteRange *actual) const;

    // ---- Declaration (VhdlScope) ----
    // The scope that declares the identifier under its name; null when none does.
    VhdlScope *DeclaringScope() const { return _declaring_scope; }
    // The type is being deleted: an identifier of that type (a literal, a subtype) keeps none.
    void ForgetType(const VhdlIdDef *type)
    {
        if (_type == type) _type = nullptr;
    }
    void SetDeclaringScope(VhdlScope *scope) { _declaring_scope = scope; }
    // The subtype indication of the declaration that declared the object (not owned).
    VhdlTreeNode *GetSubtypeIndication() const { return _subtype_indication; }
    void SetSubtypeIndication(VhdlTreeNode *indication) { _subtype_indication = indication; }
    // The index range of a dimension of the object's subtype: from its subtype indication,
    // else from the subtypes its type mark names down to the array type's definition; null
    // when none is written (an unconstrained array, an unknown type).
    VhdlDiscreteRange *GetIndexRange(unsigned dimension) const;

protected:
    // A declare or record operation asked of a class that cannot be declared so.
    void NotOfThisClass(const char *operation) const;
    void LowerName();

    char *_name;
    char *_orig_name;  // the name as written; the same text as _name when that is lower case
    VhdlIdDef *_type = nullptr;
    Map *_attributes = nullptr;  // VhdlAttributeId -> VhdlAttributeSpec, duplicates allowed
    VhdlTreeNode *_subtype_indication = nullptr;
    VhdlConstraint *_constraint = nullptr;
    VhdlValue *_value = nullptr;
    VhdlScope *_declaring_scope = nullptr;
};

// ==== Libraries and design units ====

// The scope an identifier opens: the field, its accessors and the class's release of it.
#define VHDL_ID_LOCAL_SCOPE                                                   \
public:                                                                       \
    VhdlScope *LocalScope() const override { return _local_scope; }          \
    void SetLocalScope(VhdlScope *scope) override { _local_scope = scope; }  \
                                                                              \
private:                                                                      \
    VhdlScope *_local_scope = nullptr;                                        \
                                                                              \
public:


// A library logical name; the library exists once the identifier does.
class VhdlLibraryId : public VhdlIdDef {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlLibraryId(char *name);
    unsigned GetClassId() const override { return 0xc000004fu; }
    unsigned GetEntityClass() const override { return 323; }
    unsigned IsLibrary() const override { return 1; }
};

class VhdlEntityId : public VhdlIdDef {
    VHDL_ID_LOCAL_SCOPE
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlEntityId(char *name) : VhdlIdDef(name) {}
    ~VhdlEntityId() override;
    unsigned IsDesignUnit() const override { return 1; }
    unsigned GetClassId() const override { return 0xc00000a1u; }
    unsigned GetEntityClass() const override { return 307; }
    unsigned IsEntity() const override { return 1; }
    void DeclareEntity(Array *generics, Array *ports) override;
    Array *GetGenerics() const override { return _generics; }
    Array *GetPorts() const override { return _ports; }
    unsigned NumOfGenerics() const override;
    unsigned NumOfPorts() const override;
    VhdlIdDef *GetGenericAt(unsigned position) const override;
    VhdlIdDef *GetPortAt(unsigned position) const override;
    VhdlIdDef *GetGeneric(const char *name) const override;
    VhdlIdDef *GetPort(const char *name) const override;
    VhdlPrimaryUnit *GetPrimaryUnit() const override { return _unit; }
    void SetPrimaryUnit(VhdlPrimaryUnit *unit) override { _unit = unit; }
    VhdlDesignUnit *GetDesignUnit() const override;

private:
    Array *_ports = nullptr;     // owned array of port identifiers
    Array *_generics = nullptr;  // owned array of generic identifiers
    VhdlPrimaryUnit *_unit = nullptr;
};

class VhdlArchitectureId : public VhdlIdDef {
    VHDL_ID_LOCAL_SCOPE
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlArchitectureId(char *name) : VhdlIdDef(name) {}
    ~VhdlArchitectureId() override;
    unsigned IsDesignUnit() const override { return 1; }
    unsigned GetClassId() const override { return 0xc0000030u; }
    unsigned GetEntityClass() const override { return 289; }
    unsigned IsArchitecture() const override { return 1; }
    void DeclareArchitecture(VhdlIdDef *entity) override { _entity = entity; }
    VhdlIdDef *GetEntityId() const override;
    VhdlSecondaryUnit *GetSecondaryUnit() const override { return _unit; }
    void SetSecondaryUnit(VhdlSecondaryUnit *unit) override { _unit = unit; }
    VhdlDesignUnit *GetDesignUnit() const override;

private:
    VhdlIdDef *_entity = nullptr;
    VhdlSecondaryUnit *_unit = nullptr;
};

class VhdlConfigurationId : public VhdlIdDef {
    VHDL_ID_LOCAL_SCOPE
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlConfigurationId(char *name) : VhdlIdDef(name) {}
    ~VhdlConfigurationId() override;
    unsigned IsDesignUnit() const override { return 1; }
    unsigned GetClassId() const override { return 0xc000002fu; }
    unsigned GetEntityClass() const override { return 300; }
    unsigned IsConfiguration() const override { return 1; }
    void DeclareConfiguration(VhdlIdDef *entity) override { _entity = entity; }
    VhdlIdDef *GetEntityId() const override;
    // The entity's generics and ports, by position and name (not the arrays).
    VhdlIdDef *GetGenericAt(unsigned position) const override;
    VhdlIdDef *GetGeneric(const char *name) const override;
    VhdlIdDef *GetPortAt(unsigned position) const override;
    VhdlIdDef *GetPort(const char *name) const override;
    unsigned NumOfGenerics() const override;
    unsigned NumOfPorts() const override;
    VhdlPrimaryUnit *GetPrimaryUnit() const override { return _unit; }
    void SetPrimaryUnit(VhdlPrimaryUnit *unit) override { _unit = unit; }
    VhdlDesignUnit *GetDesignUnit() const override;

private:
    VhdlIdDef *_entity = nullptr;
    VhdlPrimaryUnit *_unit = nullptr;
};

// A package, package instantiation or interface package.
class VhdlPackageId : public VhdlIdDef {
    VHDL_ID_LOCAL_SCOPE
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlPackageId(char *name) : VhdlIdDef(name) {}
    ~VhdlPackageId() override;
    unsigned IsDesignUnit() const override { return 1; }
    unsigned GetClassId() const override { return 0xc0000060u; }
    unsigned GetEntityClass() const override { return 341; }
    unsigned IsPackage() const override { return 1; }
    void DeclarePackage(Array *generics) override;
    Array *GetGenerics() const override { return _generics; }
    unsigned NumOfGenerics() const override;
    VhdlIdDef *GetGenericAt(unsigned position) const override;
    VhdlIdDef *GetGeneric(const char *name) const override;
    VhdlPrimaryUnit *GetPrimaryUnit() const override { return _unit; }
    void SetPrimaryUnit(VhdlPrimaryUnit *unit) override { _unit = unit; }
    VhdlDesignUnit *GetDesignUnit() const override;
    void SetDecl(VhdlDeclaration *decl) override { _interface_decl = decl; }
    VhdlDeclaration *GetDecl() const override { return _interface_decl; }
    unsigned IsGeneric() const override { return _interface_decl ? 1 : 0; }
    void AssociateActual(VhdlTreeNode *actual) override;
    VhdlTreeNode *GetActual() const override;
    VhdlTreeNode *TakeActual() override;
    void SetPackageInstanceDecl(VhdlIdDef *package) override { _uninstantiated = package; }
    VhdlIdDef *GetPackageInstanceDecl() const override { return _uninstantiated; }
    VhdlScope *GetPackageInstanceScope() const override;
    unsigned IsPackageInstantiation() const override;
    unsigned IsUninstantiatedPackage() const override;
    void ReapplyGenericActuals() override;

private:
    Array *_generics = nullptr;  // owned array of generic identifiers
    VhdlPrimaryUnit *_unit = nullptr;
    VhdlDeclaration *_interface_decl = nullptr;
    VhdlIdDef *_uninstantiated = nullptr;
};

class VhdlPackageBodyId : public VhdlIdDef {
    VHDL_ID_LOCAL_SCOPE
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlPackageBodyId(char *name) : VhdlIdDef(name) {}
    ~VhdlPackageBodyId() override;
    unsigned IsDesignUnit() const override { return 1; }
    unsigned GetClassId() const override { return 0xc0000010u; }
    unsigned GetEntityClass() const override { return 341; }
    unsigned IsPackageBody() const override { return 1; }
    VhdlSecondaryUnit *GetSecondaryUnit() const override { return _unit; }
    void SetSecondaryUnit(VhdlSecondaryUnit *unit) override { _unit = unit; }
    VhdlDesignUnit *GetDesignUnit() const override;

private:
    VhdlSecondaryUnit *_unit = nullptr;
};

class VhdlContextId : public VhdlIdDef {
    VHDL_ID_LOCAL_SCOPE
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlContextId(char *name) : VhdlIdDef(name) {}
    ~VhdlContextId() override;
    unsigned IsDesignUnit() const override { return 1; }
    unsigned GetClassId() const override { return 0xc00000b0u; }
    unsigned GetEntityClass() const override { return 559; }
    unsigned IsContext() const override { return 1; }
    VhdlPrimaryUnit *GetPrimaryUnit() const override { return _unit; }
    void SetPrimaryUnit(VhdlPrimaryUnit *unit) override { _unit = unit; }
    VhdlDesignUnit *GetDesignUnit() const override;

private:
    VhdlPrimaryUnit *_unit = nullptr;
};

// ==== Components and labels ====

class VhdlComponentId : public VhdlIdDef {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlComponentId(char *name) : VhdlIdDef(name) {}
    ~VhdlComponentId() override;
    unsigned GetClassId() const override { return 0xc0000049u; }
    unsigned GetEntityClass() const override { return 299; }
    unsigned IsComponent() const override { return 1; }
    VhdlScope *LocalScope() const override { return _local_scope; }
    void SetLocalScope(VhdlScope *scope) override { _local_scope = scope; }
    void DeclareComponent(Array *generics, Array *ports) override;
    Array *GetGenerics() const override { return _generics; }
    Array *GetPorts() const override { return _ports; }
    unsigned NumOfGenerics() const override;
    unsigned NumOfPorts() const override;
    VhdlIdDef *GetGenericAt(unsigned position) const override;
    VhdlIdDef *GetPortAt(unsigned position) const override;
    VhdlIdDef *GetGeneric(const char *name) const override;
    VhdlIdDef *GetPort(const char *name) const override;
    VhdlComponentDecl *GetComponentDecl() const override { return _decl; }
    void SetComponentDecl(VhdlComponentDecl *decl) override { _decl = decl; }
    // Whether instances of the component stand for primitives of the target library.
    static unsigned IsPrimitiveComponent(const VhdlIdDef *id);

private:
    Array *_ports = nullptr;     // owned array
    Array *_generics = nullptr;  // owned array
    VhdlScope *_local_scope = nullptr;
    VhdlComponentDecl *_decl = nullptr;
};

class VhdlLabelId : public VhdlIdDef {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlLabelId(char *name) : VhdlIdDef(name) {}
    // Leaves its statement without a label.
    ~VhdlLabelId() override;
    unsigned GetClassId() const override { return 0xc0000037u; }
    unsigned GetEntityClass() const override { return 322; }
    unsigned IsLabel() const override { return 1; }
    VhdlScope *LocalScope() const override { return _local_scope; }
    void SetLocalScope(VhdlScope *scope) override { _local_scope = scope; }
    VhdlStatement *GetStatement() const override { return _statement; }
    void SetStatement(VhdlStatement *statement) override { _statement = statement; }
    unsigned IsInstantiationLabel() const override;
    // A second binding for the instance is refused with an error.
    void SetConfigSpec(VhdlBindingIndication *binding) override;
    VhdlBindingIndication *GetConfigSpecBinding() const override { return _binding; }
    void SetConfigSpecBinding(VhdlBindingIndication *binding) override { _binding = binding; }
    unsigned IsImplicitLabel() const override { return _implicit; }
    // Called by the reader on a label it made up for a statement written without one.
    void MarkImplicit() { _implicit = 1; }

private:
    VhdlScope *_local_scope = nullptr;
    VhdlStatement *_statement = nullptr;
    VhdlBindingIndication *_binding = nullptr;
    unsigned _implicit = 0;
};

// The label of a block statement, with the generics and ports of the block header.
class VhdlBlockId : public VhdlLabelId {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlBlockId(char *name) : VhdlLabelId(name) {}
    ~VhdlBlockId() override;
    unsigned GetClassId() const override { return 0xc00000aau; }
    unsigned IsBlock() const override { return 1; }
    void DeclareBlock(Array *generics, Array *ports) override;
    Array *GetGenerics() const override { return _generics; }
    Array *GetPorts() const override { return _ports; }
    unsigned NumOfGenerics() const override;
    unsigned NumOfPorts() const override;
    VhdlIdDef *GetGenericAt(unsigned position) const override;
    VhdlIdDef *GetPortAt(unsigned position) const override;
    VhdlIdDef *GetGeneric(const char *name) const override;
    VhdlIdDef *GetPort(const char *name) const override;

private:
    Array *_generics = nullptr;  // owned array
    Array *_ports = nullptr;     // owned array
};

// ==== Objects ====

class VhdlConstantId : public VhdlIdDef {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlConstantId(char *name) : VhdlIdDef(name) {}
    unsigned GetClassId() const override { return 0xc000000bu; }
    unsigned GetEntityClass() const override { return 301; }
    unsigned IsConstant() const override { return 1; }
    unsigned IsConstantDeclId() const override { return 1; }
    void DeclareConstant(VhdlIdDef *type, unsigned value_locally_static, unsigned value_not_globally_static,
                         unsigned value_globally_static, unsigned subtype_locally_static,
                         unsigned subtype_globally_static) override;
    void SetConstantTwin(VhdlIdDef *twin) override { _twin = twin; }
    VhdlIdDef *GetConstantTwin() const override { return _twin; }
    // The value is known only as the design runs (a loop parameter's).
    unsigned HasNonGloballyStaticValue() const { return (_flags >> 2) & 1u; }
    // The value names a generic, a deferred constant or an object (and is not locally static).
    void SetNamesNonStaticValue() { _flags |= 1u << 5; }
    unsigned NamesNonStaticValue() const { return (_flags >> 5) & 1u; }
    // Declared without a value (a deferred constant of a package).
    void SetDeferred() { _flags |= 1u << 6; }
    unsigned IsDeferred() const { return (_flags >> 6) & 1u; }
    // A constant of a locally static integer subtype whose value is a locally static integer
    // expression (not deferred) records that value when it is declared.
    void SetStaticInteger(long long value)
    {
        _static_integer = value;
        _has_static_integer = 1;
    }
    unsigned StaticInteger(long long &value) const
    {
        value = _static_integer;
        return _has_static_integer;
    }

private:
    VhdlIdDef *_twin = nullptr;
    unsigned _flags = 0x2;
    unsigned _has_static_integer = 0;
    long long _static_integer = 0;
};

class VhdlSignalId : public VhdlIdDef {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlSignalId(char *name) : VhdlIdDef(name) {}
    unsigned GetClassId() const override { return 0xc0000028u; }
    unsigned GetEntityClass() const override { return 358; }
    unsigned IsSignal() const override { return 1; }
    void DeclareSignal(VhdlIdDef *type, VhdlIdDef *resolution_function, unsigned subtype_locally_static,
                       unsigned subtype_globally_static, unsigned signal_kind) override;
    VhdlIdDef *GetResolutionFunction() const override { return _resolution_function; }
    unsigned GetSignalKind() const override;

private:
    VhdlIdDef *_resolution_function = nullptr;
    unsigned _flags = 0;
};

class VhdlVariableId : public VhdlIdDef {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlVariableId(char *name) : VhdlIdDef(name) {}
    unsigned GetClassId() const override { return 0xc0000073u; }
    unsigned GetEntityClass() const override { return 373; }
    unsigned IsVariable() const override { return 1; }
    void DeclareVariable(VhdlIdDef *type, unsigned shared, unsigned subtype_locally_static,
                         unsigned subtype_globally_static) override;
    unsigned IsSharedVariable() const override { return (_flags >> 8) & 1; }
    unsigned IsPrivateVariable() const override { return (_flags >> 9) & 1; }
    void SetPrivateVariable() override { _flags |= 1u << 9; }

private:
    unsigned _flags = 0;
};

class VhdlFileId : public VhdlIdDef {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlFileId(char *name) : VhdlIdDef(name) {}
    unsigned GetClassId() const override { return 0xc000004au; }
    unsigned GetEntityClass() const override { return 309; }
    unsigned IsFile() const override { return 1; }
    void DeclareFile(VhdlIdDef *type) override { _type = type; }
};

// A port, generic or subprogram parameter.
class VhdlInterfaceId : public VhdlIdDef {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlInterfaceId(char *name) : VhdlIdDef(name) {}
    unsigned GetClassId() const override { return 0xc000006eu; }
    unsigned GetEntityClass() const override;
    void DeclareInterfaceObject(VhdlIdDef *type, unsigned object_class, unsigned mode, unsigned signal_kind,
                                VhdlExpression *default_value, unsigned unconstrained_parts,
                                VhdlIdDef *resolution_function, unsigned locally_static, unsigned globally_static,
                                VhdlModeViewIndication *mode_view) override;
    // The kind (generic, port or parameter) and the default mode and object class.
    void DeclareInterfaceChecks(unsigned kind) override;
    unsigned GetInterfaceKind() const override;
    unsigned IsInterfaceOfKind(unsigned kind) const override { return GetInterfaceKind() == kind ? 1 : 0; }
    unsigned IsGeneric() const override { return _kind == 1; }
    unsigned IsPort() const override { return _kind == 2; }
    unsigned IsSubprogramFormal() const override { return _kind == 0 || _kind == 3; }
    unsigned GetMode() const override { return _mode; }
    void SetMode(unsigned mode) override { _mode = mode; }
    unsigned GetObjectClass() const override { return _object_class; }
    unsigned IsConstant() const override { return _object_class == 301 || _kind == 1; }
    unsigned IsSignal() const override { return _object_class == 358; }
    unsigned IsVariable() const override { return _object_class == 373; }
    unsigned IsFile() const override { return _object_class == 309; }
    unsigned IsInput() const override { return _mode == 318; }
    unsigned IsOutput() const override { return _mode == 340; }
    unsigned IsInout() const override { return _mode == 320; }
    unsigned IsBuffer() const override { return _mode == 296; }
    unsigned IsLinkage() const override { return _mode == 324; }
    unsigned IsViewMode() const override { return _mode == 582; }
    unsigned GetSignalKind() const override { return _signal_kind; }
    VhdlIdDef *GetResolutionFunction() const override { return _resolution_function; }
    void SetDefaultValue(VhdlExpression *value) override { _default_value = value; }
    VhdlExpression *GetDefaultValue() const override { return _default_value; }
    unsigned HasDefaultValue() const override { return _default_value ? 1 : 0; }
    // Usage marks: used, assigned, multi-port RAM candidate; passed by reference in a call.
    unsigned HasVarUsageFlags() const override { return 1; }
    void SetUsed() override { _used = 1; }
    void SetUsedBoth() override { _used = 1; }
    void SetAssigned() override { _assigned = 1; }
    void SetAssignedBoth() override { _assigned = 1; }
    unsigned IsUsed() const override { return _used; }
    unsigned IsAssigned() const override { return _assigned; }
    // Takes the packed usage byte: bit 0 used, bit 1 assigned, bit 7 multi-port RAM candidate.
    void SetVarUsageFlags(unsigned flags) override;
    unsigned IsMultiPortRamCandidate() const override { return _multiport; }
    // Only while multi-port RAMs are extracted (vhdl_extract_multiport_rams).
    void SetMultiPortRamCandidate() override;
    void ClearMultiPortRamCandidate() override { _multiport = 0; }
    void SetPassedByReference(unsigned by_reference) override { _by_reference = by_reference ? 1 : 0; }
    unsigned IsPassedByReference() const override { return _by_reference; }

private:
    // The flags, the kind and the three tokens (each below 1024) share one word, so that the
    // identifier takes a 112-byte block.
    unsigned _used : 1 = 0;
    unsigned _assigned : 1 = 0;
    unsigned _multiport : 1 = 0;
    unsigned _by_reference : 1 = 0;
    unsigned _declared : 1 = 0;  // DeclareInterfaceObject has run
    unsigned _checked : 1 = 0;   // the rules of the declaration have been checked
    unsigned char _kind = 0;           // 0 none, 1 generic, 2 port, 3 parameter
    unsigned short _mode = 0;          // mode token
    unsigned short _object_class = 0;  // object class token
    unsigned short _signal_kind = 0;   // signal kind token
    VhdlIdDef *_resolution_function = nullptr;
    VhdlExpression *_default_value = nullptr;  // not owned: the declaration's
    VhdlModeViewIndication *_mode_view = nullptr;
};

// ==== Subprograms ====

class VhdlSubprogramId : public VhdlIdDef {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlSubprogramId(char *name) : VhdlIdDef(name) {}
    ~VhdlSubprogramId() override;
    unsigned GetClassId() const override { return 0xc0000096u; }
    unsigned GetEntityClass() const override { return IsProcedure() ? 344 : 311; }
    unsigned IsSubprogram() const override { return 1; }
    // Subprograms overload one another: another subprogram or a literal is a homograph only
    // when its profile is the same (types matched by base type; unknown types never match).
    unsigned IsHomograph(VhdlIdDef *other, unsigned compare_signal_kind) const override;
    VhdlScope *LocalScope() const override { return _parts ? _parts->local_scope : nullptr; }
    void SetLocalScope(VhdlScope *scope) override
    {
        if (scope || _parts) Parts()->local_scope = scope;
    }
    void DeclareFunction(VhdlIdDef *return_type, Array *parameters, Array *generics) override;
    void DeclareProcedure(Array *parameters, Array *generics) override;
    void SetProcedure() override { _flags |= 1u << 26; }
    unsigned IsProcedure() const override { return (_flags >> 26) & 1; }
    unsigned IsFunction() const override { return IsProcedure() ? 0 : 1; }
    VhdlIdDef *Type() const override { return _type; }
    Array *GetArgs() const override { return _args; }
    unsigned NumOfArgs() const override;
    VhdlIdDef *GetArg(unsigned position) const override;
    Array *GetGenerics() const override { return _parts ? _parts->generics : nullptr; }
    void SetGenerics(Array *generics) override;
    void SetSpec(VhdlSpecification *spec) override
    {
        if (spec || _parts) Parts()->spec = spec;
    }
    VhdlSpecification *GetSpec() const override { return _parts ? _parts->spec : nullptr; }
    // The subprogram instantiation or interface subprogram declaration that made it, kept on
    // its specification.
    void SetSourceDecl(VhdlDeclaration *decl) override;
    VhdlDeclaration *GetSourceDecl() const override;
    unsigned HasSourceDecl() const override { return GetSourceDecl() ? 1 : 0; }
    void SetBody(VhdlSubprogramBody *body) override
    {
        if (body || _parts) Parts()->body = body;
    }
    VhdlSubprogramBody *GetBody() const override { return _parts ? _parts->body : nullptr; }
    // An operator symbol as designator: one of the operators, with the number of parameters
    // it takes (one less for a method of a protected type).
    void CheckOperatorProfile();
    // Marks the subprogram as being declared (its specification is being read).
    void MarkInDeclaration() { _flags |= 1u << 27; }
    // Directives of pragma comments: the built-in operation that implements calls (bits
    // 0-11), its signed mark (bit 12) and label_applies_to (bit 28).
    unsigned GetPragmaFunction() const override { return _flags & 0xfffu; }
    void SetPragmaFunction(unsigned function) override { _flags = (_flags & ~0xfffu) | (function & 0xfffu); }
    unsigned IsSignedPragmaFunction() const override { return (_flags >> 12) & 1; }
    void SetSignedPragmaFunction() override { _flags |= 1u << 12; }
    unsigned HasLabelAppliesTo() const override { return (_flags >> 28) & 1; }
    void SetLabelAppliesTo() override { _flags |= 1u << 28; }
    // Declared only from VHDL-2008 on: lookups of earlier editions pass it over.
    unsigned IsVhdl2008Only() const override { return _vhdl2008_only; }
    void SetVhdl2008Only() override
    {
        _vhdl2008_only = 1;
        VhdlNoteLookupChange();
    }

protected:
    // What a declared subprogram has and a predefined operator never has, in a block of its
    // own made when the first of them is set: operators, most subprograms, take no room for it.
    struct DeclaredParts {
        static void *operator new(size_t bytes) { return BlockPool::Allocate(bytes); }
        static void operator delete(void *block) { BlockPool::Free(block); }
        Array *generics = nullptr; // owned array of generic identifiers
        VhdlSpecification *spec = nullptr;
        VhdlSubprogramBody *body = nullptr;
        VhdlScope *local_scope = nullptr;
    };
    DeclaredParts *Parts()
    {
        if (!_parts) _parts = new DeclaredParts;
        return _parts;
    }
    Array *_args = nullptr;      // owned array of parameter identifiers
    DeclaredParts *_parts = nullptr;
    unsigned _flags = 0;
    unsigned _vhdl2008_only : 1 = 0;
    // The word's other bits, for a predefined operator: its token (bits 0-27), whether it
    // owns its formals (bit 28) and whether its list is a VhdlSharedArguments (bit 29); held
    // here so that an operator takes no word of its own.
    unsigned _operator_token : 31 = 0;
};

// An argument list that several implicit operations of one type take alike (the two operands
// of its equality and ordering operators, the formals of its minimum and maximum). Each holder
// counts in refs; the last one to let go deletes the list and, when it owns them, the formals.
struct VhdlSharedArguments {
    explicit VhdlSharedArguments(unsigned capacity, unsigned owns) : list(capacity), owns_formals(owns) {}
    static void *operator new(size_t bytes) { return BlockPool::Allocate(bytes); }
    static void operator delete(void *block) { BlockPool::Free(block); }
    // Drops one reference.
    void Release();

    Array list;
    unsigned refs = 1;
    unsigned owns_formals;
};

// A predefined (implicitly declared) operator; named by the operator's designator.
class VhdlOperatorId : public VhdlSubprogramId {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlOperatorId(unsigned token);
    // Deletes the formals it made for itself, or lets go of the list it shares.
    ~VhdlOperatorId() override;
    unsigned GetClassId() const override { return 0xc0000025u; }
    unsigned IsPredefinedOperator() const override { return 1; }
    unsigned GetOperatorToken() const override { return _operator_token & 0x0fffffffu; }
    void SetOwnsArguments() override { _operator_token |= 1u << 28; }
    // A function of the shared list's arguments and the result type; takes a reference.
    void DeclareSharedFunction(VhdlIdDef *result_type, VhdlSharedArguments *shared);
};

// ==== Types ====

// Type kinds: 0 not set (or standing for the type in the type field), 1 integer, 2 floating,
// 3 enumeration, 4 physical, 5 unconstrained array, 6 constrained array, 7 record, 8 access,
// 9 file, 10 the physical type TIME, 11 protected, 12 protected body, 13 generic,
// 14 incomplete, 15 mode view.
class VhdlTypeId : public VhdlIdDef {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlTypeId(char *name) : VhdlIdDef(name) {}
    ~VhdlTypeId() override;
    unsigned GetClassId() const override { return 0xc0000044u; }
    unsigned GetEntityClass() const override { return 368; }
    VhdlScope *LocalScope() const override { return _local_scope; }
    void SetLocalScope(VhdlScope *scope) override { _local_scope = scope; }
    unsigned IsType() const override { return 1; }
    VhdlIdDef *AsTypeId() override { return this; }
    VhdlIdDef *Type() const override { return const_cast<VhdlTypeId *>(this); }
    unsigned TypeKind() const { return _kind; }
    void SetDecl(VhdlDeclaration *decl) override { _decl = decl; }
    VhdlDeclaration *GetDecl() const override { return _decl; }
    Map *GetTypeMap() const override { return _list; }
    Map *GetOwnTypeMap() const override { return _list; }
    // An enum_encoding attribute on an enumeration type gives its literals their encodings.
    unsigned SetAttribute(VhdlIdDef *attribute, VhdlAttributeSpec *spec, unsigned allow_duplicates) override;
    using VhdlIdDef::SetAttribute;

    void DeclareIntegerType() override;
    void DeclareRealType() override;
    void DeclarePhysicalType(Map *units) override;
    void DeclareEnumerationType(Map *literals) override;
    void DeclareConstrainedArrayType(Map *index_subtypes, VhdlIdDef *element_type, int locally_static,
                                     int globally_static) override;
    void DeclareUnconstrainedArrayType(Map *index_subtypes, VhdlIdDef *element_type, int locally_static,
                                       int globally_static) override;
    void DeclareRecordType(Map *elements) override;
    void DeclareFileType(VhdlIdDef *type) override;
    void DeclareAccessType(VhdlIdDef *designated_type, unsigned locally_static, unsigned globally_static) override;
    void DeclareSubtypeOf(VhdlIdDef *type) override;
    void DeclareModeViewType(VhdlIdDef *type) override;
    void DeclareIncompleteType() override { _kind = 14; }

    unsigned IsVhdl2008Only() const override { return _vhdl2008_only; }
    void SetVhdl2008Only() override
    {
        _vhdl2008_only = 1;
        VhdlNoteLookupChange();
    }
    unsigned IsIncompleteOrUnsetType() const override { return _kind == 0 || _kind == 14; }
    unsigned IsIncompleteType() const override { return _kind == 14; }
    unsigned IsIntegerType() const override { return _kind == 1; }
    unsigned IsRealType() const override { return _kind == 2; }
    unsigned IsEnumerationType() const override { return _kind == 3; }
    // The literals of an enumeration type, in declaration order.
    unsigned NumOfEnums() const override;
    VhdlIdDef *GetEnumAt(unsigned position) const override;
    VhdlIdDef *GetEnum(const char *name) const override;
    // The elements of a record type, by name; 0 and null for other types.
    unsigned NumOfElements() const override;
    VhdlIdDef *GetElement(const char *name) const override;
    VhdlIdDef *GetElementAt(unsigned position) const override;
    unsigned IsPhysicalType() const override { return _kind == 4 || _kind == 10; }
    unsigned IsTimeType() const override { return _kind == 10; }
    unsigned IsArrayType() const override { return _kind == 5 || _kind == 6; }
    unsigned IsUnconstrainedArrayType() const override { return _kind == 5; }
    unsigned IsConstrainedArrayType() const override { return _kind == 6; }
    unsigned IsRecordType() const override { return _kind == 7; }
    unsigned IsAccessType() const override { return _kind == 8; }
    unsigned IsFileType() const override { return _kind == 9; }
    unsigned IsProtectedType() const override { return _kind == 11; }
    unsigned IsProtectedTypeBody() const override { return _kind == 12; }
    unsigned IsScalarType() const override { return (_kind >= 1 && _kind <= 4) || _kind == 10; }
    unsigned IsDiscreteType() const override { return _kind == 1 || _kind == 3; }
    unsigned HasArrayType() const override { return IsArrayType(); }
    unsigned HasRecordType() const override { return IsRecordType(); }
    unsigned HasProtectedType() const override { return IsProtectedType(); }
    unsigned HasProtectedTypeBody() const override { return IsProtectedTypeBody(); }
    VhdlIdDef *ElementType() const override { return _kind == 5 || _kind == 6 ? _element_type : nullptr; }
    // An array type's index count: its index subtypes, else the index constraint it was declared with.
    unsigned NumOfDimensions() const override;
    VhdlIdDef *IndexSubtypeAt(unsigned index) const override;

    // ---- Implicit operations (VhdlIdImplicit.cpp) ----
    void DeclareImplicitOperations() override;
    void DeclareOperator(unsigned token, VhdlIdDef *left_type, VhdlIdDef *right_type, VhdlIdDef *result_type) override;
    void DeclareImplicitSubprogram(unsigned token, Array *arguments, unsigned owns_arguments,
                                   unsigned is_function) override;
    // The element type of an aggregate of the array: a new anonymous array of the lower
    // dimensions for an array of two or more.
    VhdlIdDef *AggregateElementType() const override;
    VhdlIdDef *DesignatedType() const override { return _kind == 8 || _kind == 9 ? _type : nullptr; }

protected:
    unsigned _kind = 0;
    Map *_list = nullptr;  // literals, units, elements or index subtypes (the map only is owned)
    VhdlIdDef *_element_type = nullptr;
    VhdlScope *_local_scope = nullptr;
    VhdlDeclaration *_decl = nullptr;
    unsigned _vhdl2008_only : 1 = 0;
};

class VhdlSubtypeId : public VhdlIdDef {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlSubtypeId(char *name) : VhdlIdDef(name) {}
    unsigned GetClassId() const override { return 0xc0000065u; }
    unsigned GetEntityClass() const override { return 364; }
    unsigned IsType() const override { return 1; }
    unsigned IsSubtype() const override { return 1; }
    void DeclareSubtype(VhdlIdDef *type, VhdlIdDef *resolution_function, unsigned unconstrained,
                        unsigned locally_static, unsigned globally_static) override;
    VhdlIdDef *GetResolutionFunction() const override { return _resolution_function; }
    void SetDecl(VhdlDeclaration *decl) override { _decl = decl; }
    VhdlDeclaration *GetDecl() const override { return _decl; }
    unsigned IsVhdl2008Only() const override { return _vhdl2008_only; }
    void SetVhdl2008Only() override
    {
        _vhdl2008_only = 1;
        VhdlNoteLookupChange();
    }
    unsigned IsNaturalSubtype() const override;
    // The type that stands for the subtype before VHDL-2008 (std_logic_vector's).
    void SetPre2008Type(VhdlIdDef *type) override { _pre2008_type = type; }
    unsigned HasPre2008Type() const override { return _pre2008_type ? 1 : 0; }

private:
    VhdlIdDef *_resolution_function = nullptr;
    VhdlDeclaration *_decl = nullptr;
    VhdlIdDef *_pre2008_type = nullptr;
    unsigned _flags = 0;
    unsigned _vhdl2008_only : 1 = 0;
};

class VhdlAnonymousType : public VhdlTypeId {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlAnonymousType(char *name) : VhdlTypeId(name) {}
    unsigned GetClassId() const override { return 0xc000003fu; }
    // Only the aggregate operator.
    void DeclareImplicitOperations() override;
    unsigned IsAnonymousType() const override { return 1; }
};

class VhdlUniversalInteger : public VhdlTypeId {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlUniversalInteger(char *name) : VhdlTypeId(name) { _kind = 1; }
    unsigned GetClassId() const override { return 0xc0000002u; }
    unsigned IsUniversalInteger() const override { return 1; }
};

class VhdlUniversalReal : public VhdlTypeId {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlUniversalReal(char *name) : VhdlTypeId(name) { _kind = 2; }
    unsigned GetClassId() const override { return 0xc0000072u; }
    unsigned IsUniversalReal() const override { return 1; }
};

// A generic type of a generic clause (VHDL-2008).
class VhdlGenericTypeId : public VhdlTypeId {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlGenericTypeId(char *name) : VhdlTypeId(name) { _kind = 13; }
    unsigned GetClassId() const override { return 0xc00000cau; }
    unsigned IsGenericType() const override { return 1; }
    unsigned IsGeneric() const override { return 1; }
    unsigned IsIncompleteOrUnsetType() const override { return 0; }
    void AssociateActual(VhdlTreeNode *actual) override { _actual = actual; }
    VhdlTreeNode *GetActual() const override { return _actual; }
    VhdlTreeNode *TakeActual() override;

private:
    VhdlTreeNode *_actual = nullptr;
};

class VhdlProtectedTypeId : public VhdlTypeId {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlProtectedTypeId(char *name) : VhdlTypeId(name) {}
    ~VhdlProtectedTypeId() override;
    unsigned GetClassId() const override { return 0xc00000acu; }
    void DeclareProtectedType(VhdlProtectedTypeDef *definition, Array *generics) override;
    VhdlProtectedTypeDef *GetProtectedTypeDef() const override { return _type_def; }
    void SetProtectedTypeDef(VhdlProtectedTypeDef *definition) override { _type_def = definition; }
    void SetProtectedTypeBodyId(VhdlIdDef *body) override;
    VhdlIdDef *GetProtectedTypeBodyId() const override { return _body_id; }
    Array *GetGenerics() const override { return _generics; }
    void SetGenerics(Array *generics) override;
    unsigned NumOfGenerics() const override;

private:
    VhdlProtectedTypeDef *_type_def = nullptr;
    VhdlIdDef *_body_id = nullptr;
    Array *_generics = nullptr;  // owned array
};

class VhdlProtectedTypeBodyId : public VhdlTypeId {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlProtectedTypeBodyId(char *name) : VhdlTypeId(name) {}
    // Leaves its protected type without a body.
    ~VhdlProtectedTypeBodyId() override;
    unsigned GetClassId() const override { return 0xc00000afu; }
    // The body of a protected type declared before it.
    unsigned IsProtectedTypeBody() const override { return 1; }
    unsigned IsIncompleteOrUnsetType() const override { return 0; }
    void DeclareProtectedTypeBody(VhdlProtectedTypeDefBody *definition) override;
    VhdlProtectedTypeDefBody *GetProtectedTypeDefBody() const override { return _type_def_body; }
    void SetProtectedTypeDefBody(VhdlProtectedTypeDefBody *definition) override { _type_def_body = definition; }
    void SetProtectedTypeId(VhdlIdDef *type) override { _type_id = type; }
    VhdlIdDef *GetProtectedTypeId() const override { return _type_id; }

private:
    VhdlProtectedTypeDefBody *_type_def_body = nullptr;
    VhdlIdDef *_type_id = nullptr;
};

// A mode view (VHDL-2019).
class VhdlModeViewId : public VhdlTypeId {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlModeViewId(char *name) : VhdlTypeId(name) {}
    unsigned GetClassId() const override { return 0xc00000d8u; }
    unsigned IsModeView() const override { return 1; }
    unsigned IsIncompleteOrUnsetType() const override { return 0; }
    // A new copy of the mode the view gives the record element, owned by the caller; null for
    // an element the view does not list.
    VhdlModeViewIndication *GetModeView(const VhdlIdDef *element) const override;
};

// ==== Literals, units and elements ====

class VhdlEnumerationId : public VhdlIdDef {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlEnumerationId(char *name) : VhdlIdDef(name) {}
    ~VhdlEnumerationId() override;
    // Encodings for synthesis: one bit ('0', '1', 'Z', 'X') or a string of them ('x' a
    // don't-care bit), from an enum_encoding attribute; other characters are taken as 'X'.
    void SetEncodingBit(char bit) override;
    char GetEncodingBitRaw() const override { return (char)((_flags >> 20) & 0xffu); }
    void SetEncodingString(const char *encoding) override;
    const char *GetEncodingStringRaw() const override { return _encoding; }
    void MarkOneHotEncoding() override { _flags |= 1u << 28; }
    unsigned IsOneHotEncoding() const override { return (_flags >> 28) & 1u; }
    void MarkEncodingFromDirective() override { _flags |= 1u << 29; }
    unsigned IsEncodingFromDirective() const override { return (_flags >> 29) & 1u; }
    unsigned GetClassId() const override { return 0xc0000091u; }
    unsigned GetEntityClass() const override { return 325; }
    unsigned IsEnumerationLiteral() const override { return 1; }
    // Literals overload one another and subprograms: a homograph only of a literal or a
    // parameterless function of its own type.
    unsigned IsHomograph(VhdlIdDef *other, unsigned compare_signal_kind) const override;
    void DeclareEnumerationLiteral(VhdlIdDef *type, unsigned position) override;
    uint64_t Position() const override { return _flags & 0xfffffu; }

private:
    // Bits 0-19 the position, 20-27 the one-bit encoding, 28 one-hot, 29 from a directive.
    unsigned _flags = 0;
    char *_encoding = nullptr;
};

class VhdlPhysicalUnitId : public VhdlIdDef {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlPhysicalUnitId(char *name) : VhdlIdDef(name) {}
    unsigned GetClassId() const override { return 0xc000001du; }
    unsigned GetEntityClass() const override { return 370; }
    unsigned IsPhysicalUnit() const override { return 1; }
    void DeclarePhysicalUnit(VhdlIdDef *type, uint64_t value) override;
    uint64_t Position() const override { return _value; }
    uint64_t GetScaleValue() const override { return _scale_value; }
    void SetScaleValue(uint64_t value) override { _scale_value = value; }

private:
    uint64_t _value = 0;
    uint64_t _scale_value = 0;
};

class VhdlElementId : public VhdlIdDef {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlElementId(char *name) : VhdlIdDef(name) {}
    unsigned GetClassId() const override { return 0xc0000097u; }
    unsigned IsRecordElement() const override { return 1; }
    void DeclareRecordElement(VhdlIdDef *type, unsigned locally_static, unsigned globally_static) override;
    void SetElementPosition(unsigned position) override;
    uint64_t Position() const override { return _flags & 0x1ffffffu; }

private:
    unsigned _flags = 0;
};

// ==== Aliases, attributes and groups ====

// Selection of the operations a list file marks: the list defines PREFIX_name as
// VHDL_ID_LISTED for each operation it names; VHDL_ID_IF_LISTED(PREFIX_##name, text) keeps the
// text for those and drops it for the others.
#define VHDL_ID_LISTED ~, 1
#define VHDL_ID_SECOND(a, b, ...) b
#define VHDL_ID_IS_LISTED(...) VHDL_ID_SECOND(__VA_ARGS__, 0, 0)
#define VHDL_ID_CAT(a, b) VHDL_ID_CAT_(a, b)
#define VHDL_ID_CAT_(a, b) a##b
#define VHDL_ID_IF_LISTED(probe, ...) VHDL_ID_CAT(VHDL_ID_KEEP_, VHDL_ID_IS_LISTED(probe))(__VA_ARGS__)
#define VHDL_ID_KEEP_0(...)
#define VHDL_ID_KEEP_1(...) __VA_ARGS__

// The operations identifiers that stand for others pass on follow at most this many links.
constexpr unsigned kVhdlMaxForwardDepth = 1000;

// One link of forwarding: counts the links the present question has passed; past the bound
// it reports a program error naming the identifier once and the question answers 0 or null.
class VhdlForwardLink {
public:
    explicit VhdlForwardLink(const VhdlIdDef *id);
    ~VhdlForwardLink() { _depth--; }
    unsigned Blocked() const { return _blocked; }

private:
    static unsigned _depth;
    static const VhdlIdDef *_asked;  // the identifier of the outermost link
    unsigned _blocked = 0;
};

// The body of a forwarding operation: one link, one null test, the same operation asked of
// the identifier stood for.
#define VHDL_ID_FORWARD_BODY(target, result, name, args) \
    {                                                     \
        VhdlForwardLink link(this);                       \
        if (!(target) || link.Blocked()) return (result)0; \
        return (target)->name args;                       \
    }

#include "VhdlAliasForwards.def"

class VhdlAliasId : public VhdlIdDef {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlAliasId(char *name) : VhdlIdDef(name) {}
    unsigned GetClassId() const override { return 0xc000005du; }
    unsigned IsAlias() const override { return 1; }
    // What an alias stands for is found by resolution: it is taken as overloadable here.
    unsigned IsHomograph(VhdlIdDef *other, unsigned compare_signal_kind) const override;
    // Locally static 0 or 1, globally static likewise, or 2 for the target's answer (1 without
    // target); the object class a keyword token or 0.
    void DeclareAlias(VhdlIdDef *type, VhdlName *target_name, unsigned locally_static, unsigned globally_static,
                      unsigned object_class) override;
    void SetAliasTargetName(VhdlName *name) override { _target_name = name; }
    VhdlName *GetAliasTargetName() const override { return _target_name; }
    void SetAliasTarget(VhdlIdDef *target) override { _target = target; }
    VhdlIdDef *GetAliasTarget() const override { return _target; }

    // ---- What the alias answers itself ----
    unsigned IsModeView() const override { return _type ? _type->IsModeView() : 0; }
    unsigned IsLocallyStaticType() const override { return _flags & 1u; }
    unsigned IsGloballyStaticType() const override { return (_flags & 3u) ? 1 : 0; }
    // The target's answer, else the object class the declaration recorded.
    unsigned IsVariable() const override;
    unsigned IsSignal() const override;
    unsigned IsConstant() const override;
    unsigned HasVarUsageFlags() const override { return IsSignal() || IsVariable() || IsConstant(); }
    // The keyword token of the recorded object class; 0 for none.
    unsigned GetObjectClass() const override;
    unsigned IsHierTreeCreated() const override { return (_flags >> 5) & 1u; }
    void MarkHierTreeCreated() override { _flags |= 1u << 5; }

    // ---- Asked of the target ----
    VhdlScope *LocalScope() const override;
    unsigned IsLocallyStatic() const override;
    unsigned IsGloballyStatic() const override;
#define VHDL_ID_DTOR()
#define VHDL_ID_NODE_OP(name)
#define VHDL_ID_OP(result, name, params, args, quals, kind) \
    VHDL_ID_IF_LISTED(VHDL_ALIAS_FORWARDS_##name, result name params quals override;)
#include "VhdlIdOperations.def"
#undef VHDL_ID_OP
#undef VHDL_ID_NODE_OP
#undef VHDL_ID_DTOR

private:
    VhdlName *_target_name = nullptr;  // not owned: the declaration's
    VhdlIdDef *_target = nullptr;
    // Bit 0 locally static subtype, bit 1 globally static, bits 2-4 the object class (1
    // constant, 2 signal, 3 variable, 4 file), bit 5 the hierarchy-tree mark, bit 6 a chain of
    // aliases too long to follow.
    unsigned _flags = 0;
    static constexpr unsigned kRefusedChain = 1u << 6;
    void RefuseOverlongChain();
};

class VhdlAttributeId : public VhdlIdDef {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlAttributeId(char *name) : VhdlIdDef(name) {}
    ~VhdlAttributeId() override;
    unsigned GetClassId() const override { return 0xc0000018u; }
    unsigned GetEntityClass() const override { return 292; }
    unsigned IsAttribute() const override { return 1; }
    void DeclareAttribute(VhdlIdDef *type) override { _type = type; }
    void AddAttributeUser(VhdlAttributeSpec *spec) override;
    void RemoveAttributeUser(VhdlAttributeSpec *spec) override;
    unsigned NumOfAttributeUsers() const override;

private:
    Set *_users = nullptr;  // the attribute specifications that name the attribute
};

class VhdlGroupId : public VhdlIdDef {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlGroupId(char *name) : VhdlIdDef(name) {}
    unsigned GetClassId() const override { return 0xc0000068u; }
    unsigned GetEntityClass() const override { return 314; }
    unsigned IsGroup() const override { return 1; }
};

class VhdlGroupTemplateId : public VhdlIdDef {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlGroupTemplateId(char *name) : VhdlIdDef(name) {}
    unsigned GetClassId() const override { return 0xc000009du; }
    unsigned IsGroupTemplate() const override { return 1; }
    unsigned GetEntityClass() const override { return 314; }
    void SetGroupTemplateDecl(VhdlGroupTemplateDecl *decl) override { _decl = decl; }
    VhdlGroupTemplateDecl *GetGroupTemplateDecl() const override { return _decl; }
    // Checks a group's constituents (the actuals) against the template's entity classes; too
    // few are reported at from.
    unsigned AssociateActuals(Array *actuals, unsigned kind, unsigned check_missing, VhdlTreeNode *from) override;

private:
    VhdlGroupTemplateDecl *_decl = nullptr;
};

// ==== Elements of instantiated packages ====

#define VHDL_ID_IF_UNLISTED(probe, ...) VHDL_ID_CAT(VHDL_ID_KEEP_, VHDL_ID_NOT(VHDL_ID_IS_LISTED(probe)))(__VA_ARGS__)
#define VHDL_ID_NOT(bit) VHDL_ID_CAT(VHDL_ID_NOT_, bit)
#define VHDL_ID_NOT_0 1
#define VHDL_ID_NOT_1 0

#include "VhdlPackageInstKeeps.def"

// An identifier of an instantiated package's scope: it stands for the identifier of the
// uninstantiated package (its actual) and answers almost everything by asking it.
class VhdlPackageInstElement : public VhdlIdDef {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlPackageInstElement(char *name) : VhdlIdDef(name) {}
    // Declares in an instance's scope one element for each declaration of the uninstantiated
    // package's scope, in their order; the instance's scope owns them.
    static void DeclareElements(VhdlScope *instance, const VhdlScope *uninstantiated);
    unsigned GetClassId() const override { return 0xc00000c9u; }
    unsigned IsPackageInstElement() const override { return 1; }
    void SetInstanceElement(VhdlIdDef *element) override { _actual = element; }
    VhdlIdDef *GetInstanceElement() const override { return _actual; }
    // The element of the same instance that the actual, an alias, stands for.
    void SetInstanceAliasTarget(VhdlIdDef *target) { _alias_target = target; }
    VhdlIdDef *GetAliasTarget() const override { return _alias_target; }
    // A type stands for the instance's own copy of it: the element itself (a generic type's
    // base type is the actual's).
    VhdlIdDef *Type() const override;
    VhdlIdDef *BaseType() const override;
    unsigned IsHierTreeCreated() const override { return _flags & 1u; }
    void MarkHierTreeCreated() override { _flags |= 1u; }

    // ---- Asked of the actual ----
    VhdlScope *LocalScope() const override;
#define VHDL_ID_DTOR()
#define VHDL_ID_NODE_OP(name)
#define VHDL_ID_OP(result, name, params, args, quals, kind) \
    VHDL_ID_IF_UNLISTED(VHDL_ELEMENT_KEEPS_##name, result name params quals override;)
#include "VhdlIdOperations.def"
#undef VHDL_ID_OP
#undef VHDL_ID_NODE_OP
#undef VHDL_ID_DTOR

protected:
    VhdlIdDef *_actual = nullptr;        // not owned
    VhdlIdDef *_alias_target = nullptr;  // not owned
    unsigned _flags = 0;                 // bit 0 the hierarchy-tree mark
};

// An element whose actual opens a scope: it mirrors that scope with elements of its own.
class VhdlScopedPackageInstElement : public VhdlPackageInstElement {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlScopedPackageInstElement(char *name) : VhdlPackageInstElement(name) {}
    ~VhdlScopedPackageInstElement() override;
    unsigned GetClassId() const override { return 0xc00000ccu; }
    unsigned IsScopedPackageInstElement() const override { return 1; }
    VhdlScope *LocalScope() const override { return _local_scope; }
    void SetLocalScope(VhdlScope *scope) override { _local_scope = scope; }
    // Sets the actual, then points the nested elements at the actual's declarations by name.
    void SetInstanceElement(VhdlIdDef *element) override;
    VhdlIdDef *GetGenericAt(unsigned position) const override;
    VhdlIdDef *GetGeneric(const char *name) const override;
    Array *GetGenerics() const override { return _generics; }
    VhdlIdDef *GetPortAt(unsigned position) const override;
    VhdlIdDef *GetPort(const char *name) const override;
    Array *GetPorts() const override { return _ports; }
    void AddScopedElementByName(const char *name, VhdlIdDef *element) override;
    void AddScopedPort(VhdlIdDef *port) override;
    void AddScopedGeneric(VhdlIdDef *generic) override;

private:
    VhdlScope *_local_scope = nullptr;
    Array *_generics = nullptr;  // owned arrays
    Array *_ports = nullptr;
    Map *_elements = nullptr;    // name -> identifier, owned map
};

#endif

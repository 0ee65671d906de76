// Declarations of the VHDL parse tree: context items (library and use clauses, context
// references), subprogram declarations, bodies and instantiations, type and subtype
// declarations with the type definitions, object, alias, component, attribute, group and
// mode view declarations, attribute, configuration and disconnection specifications, the
// interface declarations of generics, ports and parameters, record element and physical unit
// declarations. Each owns its identifiers and parts and records what it declares on its
// identifiers; the types it names are found by name where they are known.
#ifndef DRAVIK_VHDL_DECLARATION_H
#define DRAVIK_VHDL_DECLARATION_H

#include "VhdlExpression.h"

class Array;
class Map;
class Set;
class VhdlBindingIndication;
class VhdlComponentSpec;
class VhdlEntitySpec;
class VhdlFileOpenInfo;
class VhdlGuardedSignalSpec;
class VhdlIdDef;
class VhdlName;
class VhdlPhysicalLiteral;
class VhdlPrimaryUnit;
class VhdlProtectedTypeSubtypeIndication;
class VhdlScope;
class VhdlSignature;
class VhdlSpecification;
class VhdlSubtypeIndication;

class VhdlDeclaration : public VhdlTreeNode {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlDeclaration(LineFileWord location = 0) : VhdlTreeNode(location) {}

    // ---- Kinds ----
    virtual unsigned IsPrimaryUnit() const { return 0; }
    virtual unsigned IsPackageDecl() const { return 0; }
    virtual unsigned IsPackageBody() const { return 0; }
    virtual unsigned IsPackageInstantiationDecl() const { return 0; }
    virtual unsigned IsInterfaceTypeDecl() const { return 0; }
    virtual unsigned IsInterfaceSubprogDecl() const { return 0; }
    virtual unsigned IsInterfacePackageDecl() const { return 0; }
    virtual unsigned IsLibraryClause() const { return 0; }
    virtual unsigned IsUseClause() const { return 0; }
    virtual unsigned IsContextReference() const { return 0; }
    virtual unsigned IsSubprogramBody() const { return 0; }
    virtual unsigned IsConfigurationSpec() const { return 0; }
    virtual VhdlPrimaryUnit *AsPrimaryUnit() { return nullptr; }

    // ---- What it declares ----
    // The identifiers of an object or interface declaration; null for others.
    virtual Array *GetIds() const { return nullptr; }
    // The single identifier of any other declaration.
    virtual VhdlIdDef *GetId() const { return nullptr; }
    virtual VhdlIdDef *GetDeclaredTypeId() const { return nullptr; }
    virtual VhdlSubtypeIndication *GetSubtypeIndication() const { return nullptr; }
    virtual VhdlExpression *GetInitialValue() const { return nullptr; }
    virtual Array *GetGenericMapAspect() const { return nullptr; }
    // The actual of an interface subprogram or interface package.
    virtual void AssociateActual(VhdlTreeNode *actual) { (void)actual; }
    virtual VhdlTreeNode *GetActual() const { return nullptr; }
    virtual VhdlTreeNode *TakeActual() { return nullptr; }
    // Applies an attribute or configuration specification of a declarative part.
    virtual void ApplySpecification(VhdlScope *scope) { (void)scope; }
    // A variable declaration of a protected type becomes private (VHDL-2019).
    virtual void MakePrivate() {}
    // A nested package records the declarative part it belongs to.
    virtual void SetDeclarativePart(Array *declarations) { (void)declarations; }

    // The type a subtype indication names, found by its type mark in the present scope;
    // null when it names nothing known.
    // A type mark written as a simple name denotes a type: messages at the mark when it is not
    // declared (and every visible name is known) or names an object, subprogram or unit.
    static void CheckTypeMark(const VhdlSubtypeIndication *indication);
    static VhdlIdDef *TypeOf(const VhdlSubtypeIndication *indication);
    // Whether an element subtype is a bare mark of an unconstrained array type, which only
    // VHDL-2008 allows.
    static unsigned IsUnconstrainedElement(const VhdlSubtypeIndication *indication);
    static unsigned HasFileOrAccessElement(const VhdlIdDef *type);
    // Whether a constant is a deferred constant of a package, or the full declaration of one.
    static unsigned IsDeferredConstantOrTwin(const VhdlIdDef *constant);
    // At the end of a region: each incomplete type it declares is completed, and each subprogram
    // it declares, or that the entity of an architecture declares, has its body (the bodies of
    // packages and protected types judge their own declarations).
    static void CheckRegionCompleted(const VhdlScope *scope);
};

// ==== Context items ====

class VhdlLibraryClause : public VhdlDeclaration {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlLibraryClause(Array *ids, unsigned implicit);
    ~VhdlLibraryClause() override;
    VHDL_CLASS_TAG(0xc000007fu)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    unsigned LocalSignature() const override;
    unsigned IsLibraryClause() const override { return 1; }
    unsigned IsImplicit() const { return _implicit; }
    Array *GetIds() const override { return _ids; }

private:
    Array *_ids;
    unsigned _implicit;
};

// Makes the named declarations visible in the present scope.
class VhdlUseClause : public VhdlDeclaration {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlUseClause(Array *selected_names, unsigned implicit);
    ~VhdlUseClause() override;
    VHDL_CLASS_TAG(0xc000003au)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    unsigned LocalSignature() const override;
    unsigned IsUseClause() const override { return 1; }
    unsigned IsImplicit() const { return _implicit; }
    Array *GetSelectedNames() const { return _selected_names; }
    // Makes what one selected name names visible in the scope, silently when it names
    // nothing known.
    static void MakeNameVisible(VhdlScope *scope, const VhdlName *name);
    // A name used by a clause written in the text: its first name is declared (message at it).
    static void CheckUsedName(const VhdlName *name);

private:
    Array *_selected_names;
    unsigned _implicit;
};

// Applies the context items of the named context declarations to the present scope.
class VhdlContextReference : public VhdlDeclaration {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlContextReference(Array *selected_names);
    ~VhdlContextReference() override;
    VHDL_CLASS_TAG(0xc00000b2u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    unsigned IsContextReference() const override { return 1; }
    Array *GetSelectedNames() const { return _selected_names; }

private:
    void CheckContextName(const VhdlName *name, const VhdlIdDef *found);

    Array *_selected_names;
    Set *_visible_ids = nullptr;  // the library identifiers the contexts make visible
};

// ==== Subprograms ====

class VhdlSubprogramDecl : public VhdlDeclaration {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlSubprogramDecl(VhdlSpecification *spec);
    ~VhdlSubprogramDecl() override;
    VHDL_CLASS_TAG(0xc0000069u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    VhdlSpecification *GetSpec() const { return _spec; }
    VhdlIdDef *GetId() const override;

private:
    VhdlSpecification *_spec;
};

class VhdlSubprogramBody : public VhdlDeclaration {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlSubprogramBody(VhdlSpecification *spec, Array *decls, Array *stmts);
    ~VhdlSubprogramBody() override;
    VHDL_CLASS_TAG(0xc000001eu)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    unsigned IsSubprogramBody() const override { return 1; }
    VhdlSpecification *GetSpec() const { return _spec; }
    VhdlIdDef *GetId() const override;
    Array *GetDeclPart() const { return _decl_part; }
    Array *GetStatementPart() const { return _statement_part; }

private:
    VhdlSpecification *_spec;
    Array *_decl_part;
    Array *_statement_part;
};

class VhdlSubprogInstantiationDecl : public VhdlDeclaration {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlSubprogInstantiationDecl(VhdlSpecification *spec, VhdlName *uninstantiated, Array *generic_map);
    ~VhdlSubprogInstantiationDecl() override;
    VHDL_CLASS_TAG(0xc00000bcu)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    VhdlIdDef *GetId() const override;
    Array *GetGenericMapAspect() const override { return _generic_map; }

    VhdlSpecification *GetSpec() const { return _spec; }
    VhdlName *GetUninstantiatedSubprogramName() const { return _uninstantiated; }
private:
    VhdlSpecification *_spec;
    VhdlName *_uninstantiated;
    Array *_generic_map;
};

// ==== Types ====

class VhdlTypeDef : public VhdlTreeNode {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlTypeDef(LineFileWord location = 0) : VhdlTreeNode(location) {}
    // Records the definition on the type identifier (the one type-declaring operation).
    virtual void DeclareTypeFor(VhdlIdDef *type) { (void)type; }
    // The owner of a protected type definition's or body's scope; null for others.
    virtual VhdlIdDef *GetTypeId() const { return nullptr; }
};

class VhdlScalarTypeDef : public VhdlTypeDef {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlScalarTypeDef(VhdlDiscreteRange *range_constraint);
    ~VhdlScalarTypeDef() override;
    VHDL_CLASS_TAG(0xc0000040u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    void DeclareTypeFor(VhdlIdDef *type) override;

    VhdlDiscreteRange *GetRangeConstraint() const { return _range_constraint; }
private:
    VhdlDiscreteRange *_range_constraint;
};

class VhdlArrayTypeDef : public VhdlTypeDef {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlArrayTypeDef(Array *index_constraint, VhdlSubtypeIndication *element_subtype);
    ~VhdlArrayTypeDef() override;
    VHDL_CLASS_TAG(0xc0000008u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    void DeclareTypeFor(VhdlIdDef *type) override;
    // The index subtype definitions or the index constraint, one per dimension.
    Array *GetIndexConstraint() const { return _index_constraint; }

    VhdlSubtypeIndication *GetElementSubtypeIndication() const { return _element_subtype; }
private:
    Array *_index_constraint;
    VhdlSubtypeIndication *_element_subtype;
};

class VhdlRecordTypeDef : public VhdlTypeDef {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlRecordTypeDef(Array *element_decls, VhdlScope *scope);
    ~VhdlRecordTypeDef() override;
    VHDL_CLASS_TAG(0xc000006du)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    VhdlScope *LocalScope() const override { return _scope; }
    void DeclareTypeFor(VhdlIdDef *type) override;

    Array *GetElementDecls() const { return _element_decls; }
private:
    Array *_element_decls;
    VhdlScope *_scope;
};

class VhdlAccessTypeDef : public VhdlTypeDef {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlAccessTypeDef(VhdlSubtypeIndication *subtype);
    ~VhdlAccessTypeDef() override;
    VHDL_CLASS_TAG(0xc0000036u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    void DeclareTypeFor(VhdlIdDef *type) override;

    VhdlSubtypeIndication *GetSubtypeIndication() const { return _subtype; }
private:
    VhdlSubtypeIndication *_subtype;
};

class VhdlFileTypeDef : public VhdlTypeDef {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlFileTypeDef(VhdlName *type_mark);
    ~VhdlFileTypeDef() override;
    VHDL_CLASS_TAG(0xc0000039u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    void DeclareTypeFor(VhdlIdDef *type) override;

    VhdlName *GetTypeMark() const { return _type_mark; }
private:
    VhdlName *_type_mark;
};

class VhdlEnumerationTypeDef : public VhdlTypeDef {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlEnumerationTypeDef(Array *literals);
    ~VhdlEnumerationTypeDef() override;
    VHDL_CLASS_TAG(0xc0000057u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    void DeclareTypeFor(VhdlIdDef *type) override;
    Array *GetLiterals() const { return _literals; }

private:
    Array *_literals;
};

class VhdlPhysicalTypeDef : public VhdlTypeDef {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlPhysicalTypeDef(VhdlDiscreteRange *range_constraint, Array *unit_decls);
    ~VhdlPhysicalTypeDef() override;
    VHDL_CLASS_TAG(0xc000004eu)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    void DeclareTypeFor(VhdlIdDef *type) override;

    VhdlDiscreteRange *GetRangeConstraint() const { return _range_constraint; }
    Array *GetUnitDecls() const { return _unit_decls; }
private:
    VhdlDiscreteRange *_range_constraint;
    Array *_unit_decls;
};

class VhdlProtectedTypeDef : public VhdlTypeDef {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlProtectedTypeDef(Array *generic_clause, Array *generic_map, Array *decls, VhdlScope *scope);
    ~VhdlProtectedTypeDef() override;
    VHDL_CLASS_TAG(0xc00000adu)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    VhdlScope *LocalScope() const override { return _scope; }
    void DeclareTypeFor(VhdlIdDef *type) override;
    VhdlIdDef *GetTypeId() const override;

    Array *GetDeclPart() const { return _decls; }
private:
    Array *_generic_clause;
    Array *_generic_map;
    Array *_decls;
    VhdlScope *_scope;
};

class VhdlProtectedTypeDefBody : public VhdlTypeDef {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlProtectedTypeDefBody(Array *decls, VhdlScope *scope);
    ~VhdlProtectedTypeDefBody() override;
    VHDL_CLASS_TAG(0xc00000aeu)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    VhdlScope *LocalScope() const override { return _scope; }
    void DeclareTypeFor(VhdlIdDef *type) override;
    VhdlIdDef *GetTypeId() const override;

    Array *GetDeclPart() const { return _decls; }
private:
    Array *_decls;
    VhdlScope *_scope;
};

// new protected_type [generic map] (VHDL-2019)
class VhdlProtectedTypeInstDef : public VhdlTypeDef {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlProtectedTypeInstDef(VhdlProtectedTypeSubtypeIndication *indication);
    ~VhdlProtectedTypeInstDef() override;
    VHDL_CLASS_TAG(0xc00000dbu)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    void DeclareTypeFor(VhdlIdDef *type) override;
    VhdlIdDef *GetTypeId() const override;

    VhdlProtectedTypeSubtypeIndication *GetSubtypeIndication() const { return _indication; }
private:
    VhdlProtectedTypeSubtypeIndication *_indication;
};

class VhdlFullTypeDecl : public VhdlDeclaration {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlFullTypeDecl(VhdlIdDef *id, VhdlTypeDef *type_def);
    ~VhdlFullTypeDecl() override;
    VHDL_CLASS_TAG(0xc0000092u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    VhdlIdDef *GetId() const override { return _id; }
    VhdlIdDef *GetDeclaredTypeId() const override { return _id; }
    VhdlTypeDef *GetTypeDef() const { return _type_def; }

private:
    VhdlIdDef *_id;
    VhdlTypeDef *_type_def;
};

class VhdlIncompleteTypeDecl : public VhdlDeclaration {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlIncompleteTypeDecl(VhdlIdDef *id);
    ~VhdlIncompleteTypeDecl() override;
    VHDL_CLASS_TAG(0xc000003du)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    VhdlIdDef *GetId() const override { return _id; }
    VhdlIdDef *GetDeclaredTypeId() const override { return _id; }

private:
    VhdlIdDef *_id;
};

class VhdlSubtypeDecl : public VhdlDeclaration {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlSubtypeDecl(VhdlIdDef *id, VhdlSubtypeIndication *subtype);
    ~VhdlSubtypeDecl() override;
    VHDL_CLASS_TAG(0xc0000026u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    VhdlIdDef *GetId() const override { return _id; }
    VhdlSubtypeIndication *GetSubtypeIndication() const override { return _subtype; }

private:
    VhdlIdDef *_id;
    VhdlSubtypeIndication *_subtype;
};

class VhdlModeViewDecl : public VhdlDeclaration {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlModeViewDecl(VhdlIdDef *id, VhdlSubtypeIndication *subtype, Array *elements);
    ~VhdlModeViewDecl() override;
    VHDL_CLASS_TAG(0xc00000d3u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    VhdlIdDef *GetId() const override { return _id; }
    VhdlSubtypeIndication *GetSubtypeIndication() const override { return _subtype; }

    Array *GetElements() const { return _elements; }
    // The mode the view gives a record element of its type; null for one it does not list.
    VhdlModeViewIndication *GetElementMode(const VhdlIdDef *element) const;
private:
    void CheckElementView(const VhdlModeViewIndication *mode, const char *element, const VhdlIdDef *element_type);

    VhdlIdDef *_id;
    VhdlSubtypeIndication *_subtype;
    Array *_elements;
    Map *_element_modes = nullptr;  // record element identifier to its mode indication
};

// ==== Objects ====

// What object declarations share: the identifiers, the subtype and the initial value.
class VhdlObjectDecl : public VhdlDeclaration {
public:
    VhdlObjectDecl(Array *ids, VhdlSubtypeIndication *subtype, VhdlExpression *init);
    ~VhdlObjectDecl() override;
    void CollectChildren(VhdlChildren &children) const override;
    Array *GetIds() const override { return _ids; }
    VhdlSubtypeIndication *GetSubtypeIndication() const override { return _subtype; }
    VhdlExpression *GetInitialValue() const override { return _init; }

protected:
    // The type of the subtype, the subtype recorded on each identifier.
    VhdlIdDef *RecordSubtypeOnIds();

    Array *_ids;
    VhdlSubtypeIndication *_subtype;
    VhdlExpression *_init;
};

class VhdlConstantDecl : public VhdlObjectDecl {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlConstantDecl(Array *ids, VhdlSubtypeIndication *subtype, VhdlExpression *init);
    VHDL_CLASS_TAG(0xc000001bu)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
};

class VhdlSignalDecl : public VhdlObjectDecl {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlSignalDecl(Array *ids, VhdlSubtypeIndication *subtype, unsigned signal_kind, VhdlExpression *init);
    VHDL_CLASS_TAG(0xc000009fu)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    unsigned LocalSignature() const override;

private:
    unsigned _signal_kind;
};

class VhdlVariableDecl : public VhdlObjectDecl {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlVariableDecl(unsigned shared, Array *ids, VhdlSubtypeIndication *subtype, VhdlExpression *init);
    VHDL_CLASS_TAG(0xc00000a7u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    unsigned LocalSignature() const override;
    void MakePrivate() override;
    unsigned IsShared() const { return _kind == 359; }

private:
    unsigned _kind;  // 0, "shared" or "private"
};

class VhdlFileDecl : public VhdlObjectDecl {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlFileDecl(Array *ids, VhdlSubtypeIndication *subtype, VhdlFileOpenInfo *open_info);
    ~VhdlFileDecl() override;
    VHDL_CLASS_TAG(0xc00000a0u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;

    VhdlFileOpenInfo *GetFileOpenInfo() const { return _open_info; }
private:
    VhdlFileOpenInfo *_open_info;
};

class VhdlAliasDecl : public VhdlDeclaration {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlAliasDecl(VhdlIdDef *id, VhdlSubtypeIndication *subtype, VhdlName *aliased_name);
    ~VhdlAliasDecl() override;
    VHDL_CLASS_TAG(0xc0000090u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    VhdlIdDef *GetId() const override { return _id; }
    VhdlSubtypeIndication *GetSubtypeIndication() const override { return _subtype; }

    VhdlName *GetAliasedName() const { return _aliased_name; }
private:
    VhdlIdDef *_id;
    VhdlSubtypeIndication *_subtype;
    VhdlName *_aliased_name;
};

// ==== Components, attributes, specifications and groups ====

class VhdlComponentDecl : public VhdlDeclaration {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlComponentDecl(VhdlIdDef *id, Array *generic_clause, Array *port_clause, VhdlScope *scope);
    ~VhdlComponentDecl() override;
    VHDL_CLASS_TAG(0xc0000079u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    VhdlScope *LocalScope() const override { return _scope; }
    VhdlIdDef *GetId() const override { return _id; }
    Array *GetGenericClause() const { return _generic_clause; }
    Array *GetPortClause() const { return _port_clause; }

private:
    VhdlIdDef *_id;
    Array *_generic_clause;
    Array *_port_clause;
    VhdlScope *_scope;
};

class VhdlAttributeDecl : public VhdlDeclaration {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlAttributeDecl(VhdlIdDef *id, VhdlName *type_mark);
    ~VhdlAttributeDecl() override;
    VHDL_CLASS_TAG(0xc000005bu)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    VhdlIdDef *GetId() const override { return _id; }

    VhdlName *GetTypeMark() const { return _type_mark; }
private:
    VhdlIdDef *_id;
    VhdlName *_type_mark;
};

class VhdlAttributeSpec : public VhdlDeclaration {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlAttributeSpec(VhdlName *designator, VhdlEntitySpec *entity_spec, VhdlExpression *value);
    ~VhdlAttributeSpec() override;
    VHDL_CLASS_TAG(0xc0000055u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    VhdlName *GetDesignator() const { return _designator; }
    VhdlEntitySpec *GetEntitySpec() const { return _entity_spec; }
    VhdlExpression *GetValue() const { return _value; }
    // A decorated identifier is being deleted.
    void ForgetDecorated(VhdlIdDef *id);
    // The attribute is being deleted: the decorated identifiers drop it.
    void ForgetAttribute();
    VhdlIdDef *GetAttribute() const { return _attribute; }
    // At the end of a region (the scope, and the scope it extends): each simple name that an
    // attribute specification of its declarative part gives for a label, a subprogram, a
    // literal or units names a declaration of that class in the region.
    static void CheckDeferredEntities(const Array *decls, const VhdlScope *scope);

private:
    VhdlName *_designator;
    VhdlEntitySpec *_entity_spec;
    VhdlExpression *_value;
    VhdlIdDef *_attribute = nullptr;  // the attribute the designator names (not owned)
};

class VhdlConfigurationSpec : public VhdlDeclaration {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlConfigurationSpec(VhdlComponentSpec *component_spec, VhdlBindingIndication *binding);
    ~VhdlConfigurationSpec() override;
    VHDL_CLASS_TAG(0xc0000020u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    unsigned IsConfigurationSpec() const override { return 1; }
    VhdlComponentSpec *GetComponentSpec() const { return _component_spec; }
    VhdlBindingIndication *GetBindingIndication() const { return _binding; }

private:
    VhdlComponentSpec *_component_spec;
    VhdlBindingIndication *_binding;
};

class VhdlDisconnectionSpec : public VhdlDeclaration {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlDisconnectionSpec(VhdlGuardedSignalSpec *signal_spec, VhdlExpression *after);
    ~VhdlDisconnectionSpec() override;
    VHDL_CLASS_TAG(0xc0000043u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;

    VhdlGuardedSignalSpec *GetSignalSpec() const { return _signal_spec; }
    VhdlExpression *GetAfter() const { return _after; }
private:
    VhdlGuardedSignalSpec *_signal_spec;
    VhdlExpression *_after;
};

class VhdlGroupTemplateDecl : public VhdlDeclaration {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlGroupTemplateDecl(VhdlIdDef *id, Array *entity_class_entries);
    ~VhdlGroupTemplateDecl() override;
    VHDL_CLASS_TAG(0xc000008du)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    VhdlIdDef *GetId() const override { return _id; }
    Array *GetEntityClassEntries() const { return _entries; }

private:
    VhdlIdDef *_id;
    Array *_entries;
};

class VhdlGroupDecl : public VhdlDeclaration {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlGroupDecl(VhdlIdDef *id, VhdlName *template_name);
    ~VhdlGroupDecl() override;
    VHDL_CLASS_TAG(0xc000003eu)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    VhdlIdDef *GetId() const override { return _id; }

    VhdlName *GetTemplateName() const { return _template_name; }
private:
    VhdlIdDef *_id;
    VhdlName *_template_name;
};

// ==== Interface declarations ====

class VhdlInterfaceDecl : public VhdlDeclaration {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlInterfaceDecl(unsigned interface_kind, Array *ids, unsigned mode, VhdlSubtypeIndication *subtype,
                      unsigned signal_kind, VhdlExpression *init);
    ~VhdlInterfaceDecl() override;
    VHDL_CLASS_TAG(0xc000001au)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    unsigned LocalSignature() const override;
    Array *GetIds() const override { return _ids; }
    VhdlSubtypeIndication *GetSubtypeIndication() const override { return _subtype; }
    VhdlExpression *GetInitialValue() const override { return _init; }
    // The declaration's default becomes the value (owned from here; the old one is deleted),
    // and the default of its identifiers too.
    void SetInitialValue(VhdlExpression *init);
    unsigned GetMode() const { return _mode; }
    // The class written (constant, signal, variable, file; 0 for none).
    unsigned GetInterfaceKind() const { return _interface_kind; }

protected:
    unsigned _interface_kind;
    Array *_ids;
    unsigned _mode;
    VhdlSubtypeIndication *_subtype;
    unsigned _signal_kind;
    VhdlExpression *_init;
};

// type name [is classification] of a generic clause (VHDL-2008).
class VhdlInterfaceTypeDecl : public VhdlInterfaceDecl {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlInterfaceTypeDecl(VhdlIdDef *type_id);
    ~VhdlInterfaceTypeDecl() override;
    VHDL_CLASS_TAG(0xc00000bdu)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    unsigned IsInterfaceTypeDecl() const override { return 1; }
    VhdlIdDef *GetId() const override { return _type_id; }

private:
    VhdlIdDef *_type_id;
};

// procedure/function spec [is default] of a generic clause (VHDL-2008).
class VhdlInterfaceSubprogDecl : public VhdlInterfaceDecl {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlInterfaceSubprogDecl(VhdlSpecification *spec, VhdlName *default_subprogram);
    ~VhdlInterfaceSubprogDecl() override;
    VHDL_CLASS_TAG(0xc00000beu)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    unsigned IsInterfaceSubprogDecl() const override { return 1; }
    VhdlIdDef *GetId() const override;
    void AssociateActual(VhdlTreeNode *actual) override { _actual = actual; }
    VhdlTreeNode *GetActual() const override { return _actual; }
    VhdlTreeNode *TakeActual() override;

    VhdlSpecification *GetSpec() const { return _spec; }
    VhdlName *GetDefaultSubprogram() const { return _default; }
private:
    VhdlSpecification *_spec;
    VhdlName *_default;
    VhdlTreeNode *_actual = nullptr;  // not owned
};

// package name is new uninstantiated generic map (...) of a generic clause (VHDL-2008).
class VhdlInterfacePackageDecl : public VhdlInterfaceDecl {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlInterfacePackageDecl(VhdlIdDef *id, VhdlName *uninstantiated, Array *generic_map, VhdlScope *scope);
    ~VhdlInterfacePackageDecl() override;
    VHDL_CLASS_TAG(0xc00000bfu)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    VhdlScope *LocalScope() const override { return _scope; }
    unsigned IsInterfacePackageDecl() const override { return 1; }
    VhdlIdDef *GetId() const override { return _package_id; }
    Array *GetGenericMapAspect() const override { return _generic_map; }
    void AssociateActual(VhdlTreeNode *actual) override { _actual = actual; }
    VhdlTreeNode *GetActual() const override { return _actual; }
    VhdlTreeNode *TakeActual() override;

private:
    VhdlIdDef *_package_id;
    VhdlName *_uninstantiated;
    Array *_generic_map;
    VhdlScope *_scope;
    VhdlTreeNode *_actual = nullptr;  // not owned
};

// ==== Parts of type definitions ====

class VhdlElementDecl : public VhdlDeclaration {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlElementDecl(Array *ids, VhdlSubtypeIndication *subtype);
    ~VhdlElementDecl() override;
    VHDL_CLASS_TAG(0xc000004cu)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    Array *GetIds() const override { return _ids; }
    VhdlSubtypeIndication *GetSubtypeIndication() const override { return _subtype; }

private:
    Array *_ids;
    VhdlSubtypeIndication *_subtype;
};

class VhdlPhysicalUnitDecl : public VhdlDeclaration {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlPhysicalUnitDecl(VhdlIdDef *id, VhdlPhysicalLiteral *value);
    ~VhdlPhysicalUnitDecl() override;
    VHDL_CLASS_TAG(0xc0000050u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    VhdlIdDef *GetId() const override { return _id; }

    VhdlPhysicalLiteral *GetValue() const { return _value; }
private:
    VhdlIdDef *_id;
    VhdlPhysicalLiteral *_value;
};

// The subprogram or enumeration literal that a name with a signature (f[bit return bit])
// denotes: the one visible under its designator whose profile is the signature's; null when none
// or several are.
VhdlIdDef *VhdlSignatureTarget(const VhdlName *signatured);

#endif

// Specifications of the VHDL parse tree: the specifications of procedures and functions (with
// their generic headers, formals and return type), and the component, entity and guarded
// signal specifications of configuration, attribute and disconnection specifications.
#ifndef DRAVIK_VHDL_SPECIFICATION_H
#define DRAVIK_VHDL_SPECIFICATION_H

#include "VhdlExpression.h"

class Array;
class Set;
class VhdlBindingIndication;
class VhdlDeclaration;
class VhdlIdDef;
class VhdlIdRef;
class VhdlName;
class VhdlScope;

class VhdlSpecification : public VhdlTreeNode {
public:
    void Accept(VhdlVisitor &visitor) override;
    explicit VhdlSpecification(LineFileWord location = 0) : VhdlTreeNode(location) {}
    virtual unsigned IsFunctionSpec() const { return 0; }
    virtual unsigned IsProcedureSpec() const { return 0; }
    // The subprogram identifier of a subprogram specification; null for others.
    virtual VhdlIdDef *GetId() const { return nullptr; }
    virtual VhdlName *GetReturnType() const { return nullptr; }
    virtual unsigned IsImpure() const { return 0; }
    // Whether it specifies an instance of a generic subprogram ("is new"), whose formals are
    // those of the subprogram instantiated, not written here.
    virtual unsigned IsInstance() const { return 0; }
};

// What procedure and function specifications share: the identifier (owned), the generic
// header, the formals and the subprogram's scope.
class VhdlSubprogramSpecification : public VhdlSpecification {
public:
    VhdlSubprogramSpecification(VhdlIdDef *id, Array *generics, Array *generic_map, Array *formals, VhdlScope *scope,
                                unsigned parameter);
    ~VhdlSubprogramSpecification() override;
    VhdlScope *LocalScope() const override { return _scope; }
    VhdlIdDef *GetId() const override { return _id; }
    Array *GetGenericClause() const { return _generics; }
    Array *GetGenericMapAspect() const { return _generic_map; }
    Array *GetFormalParameters() const { return _formals; }
    unsigned HasParameterKeyword() const { return _parameter; }
    unsigned IsInstance() const override { return _instance; }
    void MarkInstance() { _instance = 1; }
    // The declaration that made the designator: a subprogram instantiation, or an interface
    // subprogram declaration (not owned); null for others.
    VhdlDeclaration *GetSourceDecl() const { return _source_decl; }
    void SetSourceDecl(VhdlDeclaration *decl) { _source_decl = decl; }
    // Stores the formals (and a function's return type mark and return identifier) and
    // declares the designator with them.
    void SetInterface(Array *formals, VhdlName *return_type, unsigned parameter, VhdlIdRef *return_id);

protected:
    // Declares the designator as a function or procedure of the formals.
    virtual void DeclareDesignator(Array *parameters, Array *generics) = 0;

    VhdlIdDef *_id;
    Array *_generics;
    Array *_generic_map;
    Array *_formals;
    VhdlScope *_scope;
    unsigned _parameter;
    unsigned _instance = 0;
    VhdlDeclaration *_source_decl = nullptr;
};

class VhdlProcedureSpec : public VhdlSubprogramSpecification {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlProcedureSpec(VhdlIdDef *id, Array *generics, Array *generic_map, Array *formals, VhdlScope *scope,
                      unsigned parameter);
    VHDL_CLASS_TAG(0xc0000052u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    unsigned IsProcedureSpec() const override { return 1; }

protected:
    void DeclareDesignator(Array *parameters, Array *generics) override;
};

class VhdlFunctionSpec : public VhdlSubprogramSpecification {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlFunctionSpec(unsigned pure_impure, VhdlIdDef *id, Array *generics, Array *generic_map, Array *formals,
                     VhdlName *return_type, VhdlScope *scope, unsigned parameter);
    ~VhdlFunctionSpec() override;
    VHDL_CLASS_TAG(0xc000004bu)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    unsigned LocalSignature() const override;
    unsigned IsFunctionSpec() const override { return 1; }
    VhdlName *GetReturnType() const override { return _return_type; }
    unsigned IsImpure() const override { return _pure_impure == 317; }
    void SetReturnParts(VhdlName *return_type, VhdlIdRef *return_id);

protected:
    void DeclareDesignator(Array *parameters, Array *generics) override;

private:
    VhdlName *_return_type;
    VhdlIdRef *_return_id = nullptr;  // VHDL-2019: return identifier of type_mark
    unsigned _pure_impure;
};

// labels : component_name of a configuration specification or component configuration.
class VhdlComponentSpec : public VhdlSpecification {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlComponentSpec(Array *instantiation_labels, VhdlName *component_name);
    ~VhdlComponentSpec() override;
    VHDL_CLASS_TAG(0xc0000075u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    Array *GetInstantiationLabels() const { return _instantiation_labels; }
    VhdlName *GetComponentName() const { return _component_name; }
    // Binds the instances named in the present scope; answers the entity or configuration the
    // binding names (null when it names none).
    VhdlIdDef *ResolveBinding(VhdlBindingIndication *binding, unsigned incremental);
    // A component name that names something else, or nothing visible, is reported.
    void CheckComponentName() const;

private:
    Array *_instantiation_labels;
    VhdlName *_component_name;
};

// designators : entity class of an attribute specification.
class VhdlEntitySpec : public VhdlSpecification {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlEntitySpec(Array *entity_designators, unsigned entity_class);
    ~VhdlEntitySpec() override;
    VHDL_CLASS_TAG(0xc0000053u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    unsigned LocalSignature() const override;
    Array *GetEntityDesignators() const { return _entity_designators; }
    unsigned GetEntityClass() const { return _entity_class; }
    // The identifiers the specification decorated.
    Set *GetDecoratedIds() const { return _decorated; }
    void AddDecorated(VhdlIdDef *id);

private:
    Array *_entity_designators;
    Set *_decorated = nullptr;
    unsigned _entity_class;
};

// signals : type_mark of a disconnection specification.
class VhdlGuardedSignalSpec : public VhdlSpecification {
public:
    void Accept(VhdlVisitor &visitor) override;
    VhdlGuardedSignalSpec(Array *signal_names, VhdlName *type_mark);
    ~VhdlGuardedSignalSpec() override;
    VHDL_CLASS_TAG(0xc0000034u)
    void PrettyPrint(std::ostream &out, unsigned level) const override;
    void CollectChildren(VhdlChildren &children) const override;
    Array *GetSignalNames() const { return _signal_names; }
    VhdlName *GetTypeMark() const { return _type_mark; }

private:
    Array *_signal_names;
    VhdlName *_type_mark;
};

#endif

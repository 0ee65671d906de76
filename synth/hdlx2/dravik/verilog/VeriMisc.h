// Miscellaneous parse-tree classes: attribute instances '(* name = value, ... *)' with
// their specs, and the roots of the type information and of the elaboration constraints.
#ifndef DRAVIK_VERI_MISC_H
#define DRAVIK_VERI_MISC_H

#include "VeriTreeNode.h"

class VeriIdRef;
class VeriAttributeInstance;

// One name = value of an attribute instance.
class VeriAttributeSpec : public VeriTreeNode {
public:
    // Takes the name node and the value over (a null value becomes the literal 1).
    VeriAttributeSpec(VeriIdRef *name, VeriExpression *value);
    ~VeriAttributeSpec() override;
    unsigned GetClassId() const override { return ID_VeriAttributeSpec; }
    unsigned CalculateSignature() const override;
    unsigned CalculateElabSignature() const override;

    const char *Name() const;
    VeriIdRef *GetNameNode() const { return _name; }
    VeriExpression *GetValue() const { return _value; }
    // Stores the value and returns the one it replaces (the caller owns it).
    VeriExpression *SetValue(VeriExpression *value);
    VeriExpression *TakeValue();
    VeriAttributeInstance *GetOwner() const { return _owner; }
    void SetOwner(VeriAttributeInstance *owner) { _owner = owner; }
    // Specs the kernel attaches for its own use have names that begin with a blank.
    unsigned IsInternal() const;

protected:
    VeriIdRef *_name;
    VeriExpression *_value;
    VeriAttributeInstance *_owner;
};

// One '(* ... *)' attribute instance: spec name -> VeriAttributeSpec*, duplicate names
// allowed, in insertion order.
class VeriAttributeInstance : public VeriTreeNode {
public:
    // One spec of that name and value (null value: the literal 1).
    VeriAttributeInstance(const char *name, VeriExpression *value);
    // Takes a map of specs over (null allowed).
    explicit VeriAttributeInstance(Map *specs);
    ~VeriAttributeInstance() override;
    unsigned GetClassId() const override { return ID_VeriAttributeInstance; }
    unsigned CalculateSignature() const override;
    unsigned CalculateElabSignature() const override;

    Map *GetSpecs() const { return _specs; }
    // Newest spec of that name, or null.
    VeriAttributeSpec *GetAttributeSpec(const char *name) const;
    // With a spec of that name: a non-null value replaces its value (the old one is
    // deleted) and the answer is 1; otherwise 0.
    unsigned SetAttributeValue(const char *name, VeriExpression *value);
    void AddSpec(VeriAttributeSpec *spec);
    // Deletes every spec of that name; the number deleted.
    unsigned DeleteSpecs(const char *name);
    // Deletes this very spec; 1 when it was one of ours.
    unsigned DeleteSpec(VeriAttributeSpec *spec);
    unsigned NumSpecs() const;
    // Every spec is internal (and there is at least one).
    unsigned IsInternal() const;

protected:
    Map *_specs;
};

// The analysis-time type of a declaration or an expression; a root of its own. Whoever
// obtains one owns it.
class VeriTypeInfo {
public:
    VeriTypeInfo() {}
    virtual ~VeriTypeInfo() {}
    VeriTypeInfo(const VeriTypeInfo &) = delete;
    VeriTypeInfo &operator=(const VeriTypeInfo &) = delete;
};

// Root of the elaboration constraints of identifiers.
class VeriConstraint : public VeriNode {
public:
    VeriConstraint() {}
    ~VeriConstraint() override {}
};

#endif

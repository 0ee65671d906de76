// The identifiers of the VHDL parse tree: one object per named thing a design declares. What
// exists so far: the identifier base with its names, the type identifier, and the universal
// integer and real types that the node base creates on first request; the other classes and
// the identifier operations come with the grammar and the declarations.
#ifndef DRAVIK_VHDL_ID_DEF_H
#define DRAVIK_VHDL_ID_DEF_H

#include "VhdlTreeNode.h"

class VhdlIdDef : public VhdlTreeNode {
public:
    // Takes the name: basic names are lower-cased (extended identifiers and character
    // literals keep theirs); the name as written is kept apart.
    explicit VhdlIdDef(char *name);
    ~VhdlIdDef() override;

    unsigned GetClassId() const override { return 0xc00000a6u; }
    VhdlIdDef *AsIdDef() override { return this; }

    const char *Name() const { return _name; }
    const char *OrigName() const { return _orig_name; }

    // Declares the operations the language defines implicitly for a type.
    virtual void DeclareImplicitOperations() {}
    virtual unsigned IsUniversalInteger() const { return 0; }
    virtual unsigned IsUniversalReal() const { return 0; }

private:
    char *_name;
    char *_orig_name;
};

class VhdlTypeId : public VhdlIdDef {
public:
    explicit VhdlTypeId(char *name) : VhdlIdDef(name) {}
    unsigned GetClassId() const override { return 0xc0000044u; }
};

class VhdlUniversalInteger : public VhdlTypeId {
public:
    explicit VhdlUniversalInteger(char *name) : VhdlTypeId(name) {}
    unsigned GetClassId() const override { return 0xc0000002u; }
    unsigned IsUniversalInteger() const override { return 1; }
};

class VhdlUniversalReal : public VhdlTypeId {
public:
    explicit VhdlUniversalReal(char *name) : VhdlTypeId(name) {}
    unsigned GetClassId() const override { return 0xc0000072u; }
    unsigned IsUniversalReal() const override { return 1; }
};

#endif

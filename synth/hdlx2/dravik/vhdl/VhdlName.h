// Names of the VHDL parse tree. What exists so far: the base that a closing label is given
// as; the name classes and their resolution come with the grammar.
#ifndef DRAVIK_VHDL_NAME_H
#define DRAVIK_VHDL_NAME_H

#include "VhdlTreeNode.h"

class VhdlName : public VhdlTreeNode {
public:
    explicit VhdlName(LineFileWord location = 0) : VhdlTreeNode(location) {}

    // The text of the name; null when it has none.
    virtual const char *Name() const { return nullptr; }
    // The identifier the name denotes; null when none is found (the name reports why).
    virtual VhdlIdDef *ResolveId() { return nullptr; }
};

#endif

// Values computed by RTL elaboration; VeriValue is their root.
#ifndef DRAVIK_VERI_VALUE_ELAB_H
#define DRAVIK_VERI_VALUE_ELAB_H

#include "VeriTreeNode.h"

class VeriValue : public VeriNode {
public:
    VeriValue() {}
    ~VeriValue() override {}
};

#endif

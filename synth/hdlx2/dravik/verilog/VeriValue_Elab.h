// Values computed by RTL elaboration; VeriValue is their root.
#ifndef DRAVIK_VERI_VALUE_ELAB_H
#define DRAVIK_VERI_VALUE_ELAB_H

#include "VeriTreeNode.h"

class Net;

class VeriValue : public VeriNode {
public:
    VeriValue() {}
    ~VeriValue() override {}

    // The net of bit i, counted from the least significant bit; null when none.
    virtual Net *GetNet(unsigned /*bit*/) const { return nullptr; }

    // The four constant nets of the netlist under elaboration (constant 0, constant 1, x
    // and z). RTL elaboration sets them when it starts a netlist and restores them around
    // nested work.
    static Net *_const0_net;
    static Net *_const1_net;
    static Net *_x_net;
    static Net *_z_net;
    static void SetConstantNets(Net *const0, Net *const1, Net *x, Net *z)
    {
        _const0_net = const0;
        _const1_net = const1;
        _x_net = x;
        _z_net = z;
    }
};

#endif

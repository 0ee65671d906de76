// Verilog nodes of the hierarchy tree beside the instance node: the node of an instance
// array, whose children are its elements, one per index of the constant range.
#ifndef DRAVIK_VERI_HIER_TREE_NODE_H
#define DRAVIK_VERI_HIER_TREE_NODE_H

#include "HierTreeNode.h"

class VeriForGenOrArrayInstNode : public HierTreeNode {
public:
    VeriForGenOrArrayInstNode(VeriModule *unit, const VeriIdDef *inst, const VeriModuleItem *instantiation);
    VeriForGenOrArrayInstNode(const VeriForGenOrArrayInstNode &other);
    ~VeriForGenOrArrayInstNode() override;
    unsigned GetClassId() const override { return 0xC0000004; }
    HierTreeNode *Copy() const override { return new VeriForGenOrArrayInstNode(*this); }
    unsigned IsArrayInstanceNode() const override { return 1; }
    const char *Name() const override;
    Netlist *Elaborate(unsigned) override { return nullptr; }

    VeriModule *GetUnit() const { return _unit; }
    const VeriIdDef *GetInstanceId() const { return _instance_id; }
    const VeriModuleItem *GetInstantiation() const { return _instantiation; }
    // The parameter actuals of the elements (name -> expression, owned).
    const Map *GetActuals() const { return _actuals; }
    void SetActuals(Map *actuals);
    // The nearest node above that is not an array node (the one whose scope declares it).
    HierTreeNode *GetOutermostArrayInstNode() const;

private:
    VeriModule *_unit;
    const VeriIdDef *_instance_id;
    const VeriModuleItem *_instantiation;
    Map *_actuals = nullptr;
};

#endif

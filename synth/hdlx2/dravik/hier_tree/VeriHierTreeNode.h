// Verilog nodes of the hierarchy tree beside the instance node: the node of an instance
// array, whose children are its elements, one per index of the constant range; the node of a
// for-generate loop with one child per iteration; the node of a chosen generate block or
// alternative.
#ifndef DRAVIK_VERI_HIER_TREE_NODE_H
#define DRAVIK_VERI_HIER_TREE_NODE_H

#include "HierTreeNode.h"

class VeriGenerateFor;
class VeriScope;

class VeriForGenOrArrayInstNode : public HierTreeNode {
public:
    VeriForGenOrArrayInstNode(VeriModule *unit, const VeriIdDef *inst, const VeriModuleItem *instantiation);
    // The node of a for-generate loop.
    explicit VeriForGenOrArrayInstNode(const VeriGenerateFor *loop);
    VeriForGenOrArrayInstNode(const VeriForGenOrArrayInstNode &other);
    explicit VeriForGenOrArrayInstNode(SaveRestore &stream);
    void Save(SaveRestore &stream) const override;
    ~VeriForGenOrArrayInstNode() override;
    unsigned GetClassId() const override { return 0xC0000003; }
    HierTreeNode *Copy() const override { return new VeriForGenOrArrayInstNode(*this); }
    unsigned IsArrayInstanceNode() const override { return _loop ? 0 : 1; }
    unsigned IsForGenerateNode() const override { return _loop ? 1 : 0; }
    const char *Name() const override;
    Netlist *Elaborate(unsigned) override { return nullptr; }

    VeriModule *GetUnit() const { return _unit; }
    const VeriIdDef *GetInstanceId() const { return _instance_id; }
    const VeriModuleItem *GetInstantiation() const { return _instantiation; }
    const VeriGenerateFor *GetLoop() const { return _loop; }
    // The parameter actuals of the elements (name -> expression, owned).
    const Map *GetActuals() const { return _actuals; }
    void SetActuals(Map *actuals);
    // The nearest node above that is not an array node (the one whose scope declares it).
    HierTreeNode *GetOutermostArrayInstNode() const;

private:
    VeriModule *_unit;
    const VeriIdDef *_instance_id;
    const VeriModuleItem *_instantiation;
    const VeriGenerateFor *_loop = nullptr;
    Map *_actuals = nullptr;
};

// One pass of a for-generate loop: named by the genvar's value in decimal.
class VeriForGenChild : public HierTreeNode {
public:
    VeriForGenChild(const VeriGenerateFor *loop, long long index);
    VeriForGenChild(const VeriForGenChild &other);
    explicit VeriForGenChild(SaveRestore &stream);
    void Save(SaveRestore &stream) const override;
    ~VeriForGenChild() override;
    unsigned GetClassId() const override { return 0xC0000004; }
    HierTreeNode *Copy() const override { return new VeriForGenChild(*this); }
    unsigned IsForGenChild() const override { return 1; }
    const char *Name() const override { return _index_name; }
    Netlist *Elaborate(unsigned) override { return nullptr; }
    const VeriGenerateFor *GetLoop() const { return _loop; }
    long long GetGenerateIndex() const { return _index; }

private:
    const VeriGenerateFor *_loop;
    long long _index;
    char *_index_name;
};

// The chosen generate block or alternative: named by its label ("" without one).
class VeriCondGenActiveNode : public HierTreeNode {
public:
    VeriCondGenActiveNode(const VeriModuleItem *item, const VeriScope *active_scope, const char *name);
    VeriCondGenActiveNode(const VeriCondGenActiveNode &other);
    explicit VeriCondGenActiveNode(SaveRestore &stream);
    void Save(SaveRestore &stream) const override;
    ~VeriCondGenActiveNode() override;
    unsigned GetClassId() const override { return 0xC0000005; }
    HierTreeNode *Copy() const override { return new VeriCondGenActiveNode(*this); }
    unsigned IsCondGenActiveNode() const override { return 1; }
    const char *Name() const override { return _name; }
    Netlist *Elaborate(unsigned) override { return nullptr; }
    const VeriModuleItem *GetItem() const { return _item; }
    const VeriScope *GetActiveGenerateItem() const { return _active_scope; }

private:
    const VeriModuleItem *_item;
    const VeriScope *_active_scope;
    char *_name;
};

// A parameterised class with one set of parameter texts: named by its signature
// ("Cls#(W=8)", the class name alone for its defaults). A derived class keeps the signature
// of its base's specialisation.
class VeriClassSpecializationNode : public HierTreeNode {
public:
    VeriClassSpecializationNode(const VeriModuleItem *cls, const char *signature, const char *base_signature);
    VeriClassSpecializationNode(const VeriClassSpecializationNode &other);
    explicit VeriClassSpecializationNode(SaveRestore &stream);
    void Save(SaveRestore &stream) const override;
    ~VeriClassSpecializationNode() override;
    unsigned GetClassId() const override { return 0xC0000020; }
    HierTreeNode *Copy() const override { return new VeriClassSpecializationNode(*this); }
    const char *Name() const override { return _signature; }
    Netlist *Elaborate(unsigned) override { return nullptr; }
    const VeriModuleItem *GetClass() const { return _class; }
    const char *GetSignature() const { return _signature; }
    const char *GetBaseSignature() const { return _base_signature; }

private:
    const VeriModuleItem *_class;
    char *_signature;
    char *_base_signature;
};

#endif

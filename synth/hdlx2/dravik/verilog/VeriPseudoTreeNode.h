// A node of the static-elaboration instance tree, as the tree base uses it.
#ifndef DRAVIK_VERI_PSEUDO_TREE_NODE_H
#define DRAVIK_VERI_PSEUDO_TREE_NODE_H

class VeriPseudoTreeNode {
public:
    VeriPseudoTreeNode() {}
    virtual ~VeriPseudoTreeNode() {}
    VeriPseudoTreeNode(const VeriPseudoTreeNode &) = delete;
    VeriPseudoTreeNode &operator=(const VeriPseudoTreeNode &) = delete;

    // New text of the hierarchical instance path of the node, or null.
    virtual char *HierPathName() const { return nullptr; }
};

#endif

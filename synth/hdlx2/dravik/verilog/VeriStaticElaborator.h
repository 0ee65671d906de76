// The static elaborator's least part: the top node of the instance tree and the walk that
// statically elaborates the items of a unit under its nodes.
#ifndef DRAVIK_VERI_STATIC_ELABORATOR_H
#define DRAVIK_VERI_STATIC_ELABORATOR_H

class Array;
class VeriModule;
class VeriModuleItem;
class VeriPseudoTreeNode;

class VeriStaticElaborator {
public:
    VeriStaticElaborator() = delete;

    // The node of the top unit, without children; the caller deletes it.
    static VeriPseudoTreeNode *CreateTopNodes(VeriModule *top);
    // Statically elaborates every item of the unit or block under the nodes, each item once,
    // in order, the items an expansion or a breaking produces right after it; 1 when every
    // item succeeded.
    static unsigned ElaborateItemUnderNodes(VeriModuleItem *container, Array *nodes);
    // The depth of the node of the instance being elaborated (generate and instance-array
    // visits set it).
    static unsigned _instance_depth;
};

#endif

// Checks of the actuals that instances of the hierarchy tree give to interface ports, made
// while the tree is built, before any copy is elaborated.
#ifndef DRAVIK_HIER_TREE_REFS_H
#define DRAVIK_HIER_TREE_REFS_H

class Array;
class HierId;
class HierTreeNode;
class VeriExpression;
class VeriIdDef;
class VeriModule;

class HierTreeRefs {
public:
    HierTreeRefs() = delete;

    // Checks each actual of an interface port of the instance id (of unit): a concatenation
    // given to an array formal (a warning; its last element is the actual), a plain variable
    // or net where an interface instance or modport is expected, a range select running
    // against the declared direction of an interface array, and an interface array whose
    // size fits neither the formal nor the formal times the elements of an instance array.
    // 0 after an error (each reported at its actual).
    static unsigned CheckInterfaceActuals(const VeriModule *unit, const VeriIdDef *inst);

    // The check of one actual of the interface port formal; elements: the element count of
    // the instance (1 for a single instance), 0 when it is not known.
    static unsigned CheckInterfaceActual(const VeriIdDef *formal, const VeriExpression *actual, unsigned long long elements,
                                         unsigned instance_array);

    // ---- References and what they designate ----
    // Reports "illegal port expression" at each actual of the instance inst (of node's unit)
    // that is one of node's resolved references passing a type parameter. 0 after an error.
    static unsigned CheckHierRefPortActuals(HierTreeNode *node, const Array *actuals, const VeriIdDef *inst);
};

#endif

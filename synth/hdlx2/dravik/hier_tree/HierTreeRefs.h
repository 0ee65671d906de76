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


    // ---- Refolding by the shape of hierarchical references ----
    // Whether nodes a and b have the same reference shape: the same unit, index and label,
    // and references that reach corresponding places, so one copy serves both. out_a and
    // out_b (either may be null) are set to 1, never cleared, when that side needs a copy
    // index of its own to keep the two apart; a's copy-number mark may be set.
    static unsigned CompareSubtreeShape(HierTreeNode *a, HierTreeNode *b, int *out_a, int *out_b);
    // Gives each node of a group of equal signatures a non-zero copy number; nodes of the
    // same reference shape share one. Each member is compared with one representative of
    // every shape found so far, never with every other member. A side the comparison says
    // needs a copy of its own, an instance without a unit-instance index, gets the next
    // index of its unit and signature. Answers the number of shapes.
    static unsigned AssignCopyNumbers(const Array *group);
    // The comparisons made by AssignCopyNumbers since the counter was last cleared.
    static unsigned long long ShapeComparisons();
    static void ClearShapeComparisons();
};

#endif

// The walker over the VHDL parse tree. It has one visit operation per tree class
// (VhdlVisitorClasses.def); the default visit of a class first visits the node as the class
// named in that table, then, when the class has children of its own, walks them between
// PreVisitChildren and PostVisitChildren. The base class only walks: it keeps no state,
// reads no setting and changes nothing. Derived visitors override what they care about.
#ifndef DRAVIK_VHDL_VISITOR_H
#define DRAVIK_VHDL_VISITOR_H

class Array;
class Map;

#define VHDL_VISIT_NODE(C, B) class Vhdl##C;
#define VHDL_VISIT_LEAF(C, B) class Vhdl##C;
#define VHDL_VISIT_ROOT(C) class Vhdl##C;
#include "VhdlVisitorClasses.def"
#undef VHDL_VISIT_NODE
#undef VHDL_VISIT_LEAF
#undef VHDL_VISIT_ROOT

class VhdlVisitor {
public:
    VhdlVisitor() {}
    virtual ~VhdlVisitor() {}
    VhdlVisitor(const VhdlVisitor &) = delete;
    VhdlVisitor &operator=(const VhdlVisitor &) = delete;

    // One visit per tree class, in table order; VisitTreeNode ends every chain.
#define VHDL_VISIT_NODE(C, B) virtual void Visit##C(Vhdl##C &node);
#define VHDL_VISIT_LEAF(C, B) virtual void Visit##C(Vhdl##C &node);
#define VHDL_VISIT_ROOT(C) virtual void Visit##C(Vhdl##C &node);
#include "VhdlVisitorClasses.def"
#undef VHDL_VISIT_NODE
#undef VHDL_VISIT_LEAF
#undef VHDL_VISIT_ROOT

    // Hooks around the children of each class level that has children; do nothing.
    virtual void PreVisitChildren(VhdlTreeNode &node);
    virtual void PostVisitChildren(VhdlTreeNode &node);

    // Null: nothing; otherwise the node's Accept with this visitor, while the stack has room
    // (VeriNode::StackHasRoom): past its bound the node is left out of the walk, the run's
    // first time with an error naming the stack.
    virtual void TraverseNode(VhdlTreeNode *node);
    // The value of each live item, in the map's iteration order (keys are not visited).
    virtual void TraverseMap(const Map *map);
    // Each element from index 0; the size is read again before each element, so elements
    // appended during the walk are walked too. Null elements are skipped.
    virtual void TraverseArray(const Array *array);
    // As TraverseMap; the walk of a primary unit's secondary units.
    virtual void TraverseMemberMap(const Map *map);

    // The count of visit operations, one per tree class.
    static unsigned NumVisitOperations();

    // 1 when neither TraverseNode nor VisitOperator is overridden: operator chains are then
    // walked in a loop rather than recursively.
    unsigned WalksOperatorChainsByDefault();

private:
    // The children that a class adds at its own level, in walk order.
#define VHDL_VISIT_NODE(C, B) void WalkOwnChildren(Vhdl##C &node);
#define VHDL_VISIT_LEAF(C, B)
#define VHDL_VISIT_ROOT(C)
#include "VhdlVisitorClasses.def"
#undef VHDL_VISIT_NODE
#undef VHDL_VISIT_LEAF
#undef VHDL_VISIT_ROOT
};

#endif

// The walker over the VHDL parse tree: one visit operation per tree class, each of which first
// visits the node as its base class. What exists so far: the classes of the node base.
#ifndef DRAVIK_VHDL_VISITOR_H
#define DRAVIK_VHDL_VISITOR_H

class VhdlCommentNode;
class VhdlTreeNode;

class VhdlVisitor {
public:
    VhdlVisitor() {}
    virtual ~VhdlVisitor() {}
    VhdlVisitor(const VhdlVisitor &) = delete;
    VhdlVisitor &operator=(const VhdlVisitor &) = delete;

    virtual void VisitCommentNode(VhdlCommentNode &node);
    // Ends every chain of base-class visits; does nothing.
    virtual void VisitTreeNode(VhdlTreeNode &node);

    // Null: nothing; otherwise the node's Accept with this visitor.
    virtual void TraverseNode(VhdlTreeNode *node);
};

#endif

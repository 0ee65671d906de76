// Visitor over the Verilog parse-tree classes: one Visit operation per class, each
// doing nothing by default. A node's Accept calls the visit of its own class.
#ifndef DRAVIK_VERI_VISITOR_H
#define DRAVIK_VERI_VISITOR_H

class VeriTreeNode;
class VeriCommentNode;

class VeriVisitor {
public:
    VeriVisitor() {}
    virtual ~VeriVisitor() {}

    virtual void VisitTreeNode(VeriTreeNode & /*node*/) {}
    virtual void VisitCommentNode(VeriCommentNode & /*node*/) {}
};

#endif

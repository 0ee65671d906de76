#include "VhdlVisitor.h"

#include "VhdlTreeNode.h"

void VhdlVisitor::VisitCommentNode(VhdlCommentNode &node) { VisitTreeNode(node); }

void VhdlVisitor::VisitTreeNode(VhdlTreeNode & /*node*/) {}

void VhdlVisitor::TraverseNode(VhdlTreeNode *node)
{
    if (node) node->Accept(*this);
}

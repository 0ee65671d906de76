// Structural signatures of expressions: one fold over the subtree with h = h * 33 + x per
// input. Each node gives its class id and attribute instances (the node part), what it
// holds itself (name, operator or keyword token, literal text, parenthesis and qualifier
// marks, built-in method id for the written form), and a mark where its children end, so
// that the shape counts too. Locations never enter. The fold is the visitor's walk, which
// runs left-deep operator chains in a loop, so a long sum signs without deep recursion.
#include "Array.h"
#include "HashKinds.h"
#include "Strings.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModuleItem.h"
#include "VeriResolve_Util.h"
#include "VeriVisitor.h"

namespace {

class SignatureFold : public VeriVisitor {
public:
    explicit SignatureFold(unsigned elab) : _elab(elab) {}

    void VisitTreeNode(VeriTreeNode &node) override
    {
        Mix(_elab ? node.VeriTreeNode::CalculateElabSignature() : node.VeriTreeNode::CalculateSignature());
        const char *name = nullptr;
        unsigned token = 0;
        char *literal = nullptr;
        GetNodeFacts(node, &name, &token, &literal);
        if (name) Mix(HashString(name));
        Mix(token);
        if (literal) Mix(HashString(literal));
        Strings::free(literal);
        if (const VeriExpression *expr = dynamic_cast<const VeriExpression *>(&node)) {
            Mix(expr->IsParenthesized());
            // The built-in method id is part of what was written, not of what elaborates.
            if (!_elab) Mix(expr->GetFunctionType());
            if (const VeriDataType *type = expr->AsDataType()) Mix(type->GetSigning());
        } else if (const VeriModuleItem *item = dynamic_cast<const VeriModuleItem *>(&node)) {
            Mix(item->GetQualifierWord());
        } else if (const VeriIdDef *id = dynamic_cast<const VeriIdDef *>(&node)) {
            Mix(id->GetDir());
            Mix(id->GetKind());
        }
    }
    void PostVisitChildren(VeriTreeNode * /*node*/) override { Mix(1); }
    // Attribute instances are part of the node part (without the kernel's own ones).
    void VisitAttributeInstance(VeriAttributeInstance &) override {}
    void VisitAttributeSpec(VeriAttributeSpec &) override {}

    unsigned _signature = 0;

private:
    void Mix(unsigned x) { _signature = _signature * 33u + x; }
    unsigned _elab;
};

} // namespace

namespace VeriResolve {

unsigned FoldSignature(const VeriTreeNode *node, unsigned elab)
{
    if (!node) return 0;
    SignatureFold fold(elab);
    fold.TraverseNode(const_cast<VeriTreeNode *>(node));
    return fold._signature;
}

} // namespace VeriResolve

unsigned VeriExpression::CalculateSignature() const { return VeriResolve::FoldSignature(this, 0); }

unsigned VeriExpression::CalculateElabSignature() const { return VeriResolve::FoldSignature(this, 1); }

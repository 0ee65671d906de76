// Statement labels for the parser's actions: in SystemVerilog 2009 and later a label opens
// a scope of its own, which is reconciled with the scope of the statement it labels when
// that statement is complete.
#include "veri_yacc.h"

#include "VeriId.h"
#include "VeriScope.h"
#include "VeriTreeNode.h"
#include "veri_yacc_values.h"

namespace {

constexpr unsigned kEmptyScope = 1u << 0;
constexpr unsigned kGenerateScope = 1u << 1;

} // namespace

void *veri_yacc::OpenLabelScope(VeriIdDef *label)
{
    if (!label || !VeriNode::IsSystemVerilog2009OrLater() || _in_generate_for) return nullptr;
    // The region owns no scope (the label does): abandoning it only makes the scope before
    // the label present again and unwinds the label stack.
    void *region = OpenRegion(nullptr, 0);
    VeriScope *scope = OpenScope(nullptr, 1, 0, 0);
    scope->SetOwner(label);
    label->SetLocalScope(scope);
    return region;
}

void veri_yacc::CloseLabelScope(VeriIdDef *label, VeriTreeNode *item)
{
    VeriScope *label_scope = label ? label->LocalScope() : nullptr;
    if (!label_scope || label_scope->Owner() != label) return;
    if (VeriNode::IsSystemVerilog2009OrLater() && !(label_scope->GetFlags() & kGenerateScope)) CloseScope(0);
    if (VeriScope *enclosing = label_scope->Upper()) {
        while (GetPresentScope() && GetPresentScope() != enclosing) CloseScope(0);
    }
    VeriScope *item_scope = item ? item->LocalScope() : nullptr;
    if (item_scope && (item_scope != label_scope || (label_scope->GetFlags() & kGenerateScope))) {
        if (!label_scope->IsEmptyScope()) return;   // it holds declarations: both stay
        // An empty label scope gives way to the statement's own scope.
        VeriScope *enclosing = label_scope->Upper();
        if (enclosing) enclosing->RemoveChildScope(label_scope);
        if (item_scope != label_scope) item_scope->SetUpper(enclosing);
        label->SetLocalScope(nullptr);
        if (GetPresentScope() == label_scope) SetPresentScope(nullptr);
        if (item_scope != label_scope) delete label_scope;
        return;
    }
    label_scope->ClearFlagBits(kEmptyScope);
}

void veri_yacc::EndStatementLabel(VeriParseValue &label_value, VeriTreeNode *item)
{
    VeriIdDef *label = static_cast<VeriIdDef *>(label_value.word.node);
    CloseLabelScope(label, item);
    if (label_value.second) {
        // Closing keeps the present scope as the reconciliation left it.
        CloseRegion(label_value.second);
        label_value.second = nullptr;
    }
    if (label) PopLabel();
}

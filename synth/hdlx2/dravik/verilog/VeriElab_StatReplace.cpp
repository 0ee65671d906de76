// Constant expressions replaced by their values after static elaboration (with
// veri_replace_const_exprs): the bounds of the ranges that declarations write (nets,
// variables, ports, parameters, typedefs) become integer literals, each unit evaluated under
// its own parameter values. Selects and other expressions stay as written.
#include "VeriStaticElaborator.h"

#include "Array.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "VeriBaseValue.h"
#include "VeriConstVal.h"
#include "VeriExpression.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriVisitor.h"

namespace {

// The ranges written by declarations (not those of expressions in them other than their
// initial values).
class DeclaredRanges : public VeriVisitor {
public:
    Array ranges{8};
    Set seen{POINTER_HASH, 8};

    void VisitDataDecl(VeriDataDecl &node) override
    {
        _depth++;
        VeriVisitor::VisitDataDecl(node);
        _depth--;
    }
    void VisitAnsiPortDecl(VeriAnsiPortDecl &node) override
    {
        _depth++;
        VeriVisitor::VisitAnsiPortDecl(node);
        _depth--;
    }
    // A function's return type is declared too (its statements are not).
    void VisitFunctionDecl(VeriFunctionDecl &node) override
    {
        _depth++;
        TraverseNode(node.GetDataType());
        _depth--;
        VeriVisitor::VisitFunctionDecl(node);
    }
    void VisitRange(VeriRange &node) override
    {
        if (_depth && !seen.Get(&node)) {
            seen.Insert(&node);
            ranges.InsertLast(&node);
        }
        VeriVisitor::VisitRange(node);
    }

private:
    unsigned _depth = 0;
};

// The bound's value as an integer literal, or null when it is not a constant integer.
VeriExpression *BoundLiteral(const VeriExpression *bound)
{
    if (!bound || bound->GetClassId() == ID_VeriIntVal || bound->IsDollar() || bound->IsDataType() || bound->IsRange()) return nullptr;
    MessagePrinter::BeginSuppression();
    VeriBaseValue *value = bound->StaticEvaluateSized(0, nullptr, nullptr, 0);
    MessagePrinter::EndSuppression();
    VeriExpression *literal = nullptr;
    if (value && !value->HasXZ() && value->Type() != VeriBaseValue::REAL && value->Type() != VeriBaseValue::STRING) {
        const int64_t number = value->Long();
        if (number >= -0x7fffffff && number <= 0x7fffffff) {
            literal = new VeriIntVal((int)number);
            literal->SetLinefile(bound->GetLinefile());
        }
    }
    delete value;
    return literal;
}

} // namespace

void VeriStaticElaborator::ReplaceDeclaredRanges() const
{
    Array units(8);
    GetDesignUnits(&units);
    for (unsigned u = 0; u < units.Size(); u++) {
        VeriModule *unit = static_cast<VeriModule *>(units.At(u));
        if (!unit) continue;
        DeclaredRanges walk;
        unit->Accept(walk);
        for (unsigned i = 0; i < walk.ranges.Size(); i++) {
            VeriRange *range = static_cast<VeriRange *>(walk.ranges.At(i));
            if (VeriExpression *left = BoundLiteral(range->GetLeft())) {
                VeriExpression *old = range->GetLeft();
                range->SetLeft(left);
                delete old;
            }
            if (VeriExpression *right = BoundLiteral(range->GetRight())) {
                VeriExpression *old = range->GetRight();
                range->SetRight(right);
                delete old;
            }
        }
    }
}

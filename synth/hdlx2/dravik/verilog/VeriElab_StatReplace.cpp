// Constant expressions replaced by their values after static elaboration (with
// veri_replace_const_exprs): the bounds of the ranges that declarations write (nets,
// variables, ports, parameters, typedefs) become integer literals, each unit evaluated under
// its own parameter values; so do the indices of selects in target positions (the targets of
// net assignments), replication counts and the values of override lists that are kept. The
// same walk (also alone, with veri_semantic_checking_after_static_elab) warns of selects out
// of their bounds and of replications that cannot be, in the branches constant conditions
// leave live; every unit of the design once.
#include "VeriStaticElaborator.h"

#include <cstring>

#include "Array.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "VeriStatement.h"
#include "VeriUtil_Stat.h"
#include "VeriMisc.h"
#include "VeriId.h"
#include "VeriTokens.h"
#include "VeriBaseValue.h"
#include "VeriConstVal.h"
#include "VeriConstraint.h"
#include "VeriExpression.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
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

// The value of a constant expression, quietly; null when it is not constant.
VeriBaseValue *QuietValue(const VeriExpression *expr, int size = 0)
{
    if (!expr) return nullptr;
    MessagePrinter::BeginSuppression();
    VeriBaseValue *value = expr->StaticEvaluateSized(size, nullptr, nullptr, 1);
    MessagePrinter::EndSuppression();
    return value;
}

// An integer literal for a value that has no x or z, at the place of the expression it stands for.
VeriExpression *IntegerLiteral(const VeriBaseValue *value, const VeriExpression *at)
{
    if (!value || value->HasXZ() || value->Type() == VeriBaseValue::REAL || value->Type() == VeriBaseValue::STRING) return nullptr;
    const int64_t number = value->Long();
    if (number < -0x7fffffff || number > 0x7fffffff) return nullptr;
    VeriExpression *literal = new VeriIntVal((int)number);
    literal->SetLinefile(at->GetLinefile());
    return literal;
}

// 1 when the value has a 1 bit (or is a nonzero real), 0 when it has none, -1 without a value.
int Truth(const VeriBaseValue *value)
{
    if (!value) return -1;
    if (value->Type() == VeriBaseValue::REAL) return value->Real() != 0.0 ? 1 : 0;
    char *bits = value->GetBinaryString();
    const int truth = bits && strchr(bits, '1') ? 1 : 0;
    Strings::free(bits);
    return truth;
}

// Collects the ranges below a node.
class RangesOf : public VeriVisitor {
public:
    explicit RangesOf(Set &ranges) : _ranges(ranges) {}
    void VisitRange(VeriRange &node) override
    {
        _ranges.Insert(&node);
        VeriVisitor::VisitRange(node);
    }

private:
    Set &_ranges;
};

// The walk of one unit. Mode 1 marks target positions, whose select indices are replaced too.
class ConstantWalk : public VeriVisitor {
public:
    ConstantWalk(unsigned replace, VeriScope *scope) : _replace(replace), _scope(scope) {}

    void VisitNetRegAssign(VeriNetRegAssign &node) override
    {
        WalkIn(node.GetLValue(), 1);
        TraverseNode(node.GetRValue());
    }
    void VisitConditionalStatement(VeriConditionalStatement &node) override
    {
        TraverseNode(node.GetIfExpr());
        VeriBaseValue *value = AllBranches() ? nullptr : Value(node.GetIfExpr());
        const int truth = Truth(value);
        delete value;
        if (truth != 0) TraverseNode(node.GetThenStatement());
        if (truth != 1) TraverseNode(node.GetElseStatement());
    }
    void VisitQuestionColon(VeriQuestionColon &node) override
    {
        TraverseNode(node.GetCondition());
        int truth = -1;
        if (!AllBranches()) {
            VeriBaseValue *value = Value(node.GetCondition());
            // A condition with x or z bits walks both branches.
            if (value && !value->HasXZ()) truth = Truth(value);
            delete value;
        }
        if (truth != 0) TraverseNode(node.GetThenExpression());
        if (truth != 1) TraverseNode(node.GetElseExpression());
    }
    void VisitCaseStatement(VeriCaseStatement &node) override
    {
        TraverseNode(node.GetCondition());
        const Array *items = node.GetCaseItems();
        // The items of case ... inside are value lists.
        const unsigned saved = _mode;
        if (node.GetCaseType() == VERI_INSIDE) _mode = 3;
        for (unsigned i = 0; items && i < items->Size(); i++) {
            const VeriCaseItem *item = static_cast<const VeriCaseItem *>(items->At(i));
            TraverseArray(item ? item->GetConditions() : nullptr);
        }
        _mode = saved;
        const VeriCaseItem *only = AllBranches() ? nullptr : ChosenItem(node);
        for (unsigned i = 0; items && i < items->Size(); i++) {
            const VeriCaseItem *item = static_cast<const VeriCaseItem *>(items->At(i));
            if (item && (!only || item == only)) TraverseNode(item->GetStatement());
        }
    }
    void VisitIndexedId(VeriIndexedId &node) override
    {
        VeriExpression *index = node.GetDimensions();
        const VeriIdDef *id = node.GetId();
        if (!index || index->IsRange()) {
            VeriVisitor::VisitIndexedId(node);
            return;
        }
        VeriBaseValue *value = Value(index);
        const VeriRange *dimension = id ? id->GetDimensionAt(0) : nullptr;
        if (value && !value->HasXZ() && value->Type() != VeriBaseValue::REAL && dimension && dimension->GetLeft() &&
            !dimension->GetLeft()->IsDollar() && dimension->GetRight()) {
            VeriBaseValue *left = Value(dimension->GetLeft());
            VeriBaseValue *right = Value(dimension->GetRight());
            if (left && right && !left->HasXZ() && !right->HasXZ()) {
                const int64_t at = value->Long();
                const int64_t l = left->Long();
                const int64_t r = right->Long();
                if ((at > l && at > r) || (at < l && at < r))
                    index->Warning("select index %d into '%s' is out of bounds", (int)at, node.GetName() ? node.GetName() : "");
            }
            delete left;
            delete right;
        }
        VeriExpression *literal = _mode == 1 && _replace && index->GetClassId() != ID_VeriIntVal ? IntegerLiteral(value, index) : nullptr;
        delete value;
        if (literal) {
            if (!node.ReplaceChildExpression(index, literal, 1)) delete literal;
        } else {
            TraverseNode(index);
        }
        TraverseNode(node.GetPrefix());
    }
    void VisitMultiConcat(VeriMultiConcat &node) override
    {
        VeriExpression *count = node.GetRepeat();
        VeriBaseValue *value = count ? QuietValue(count) : nullptr;
        if (value && value->HasXZ()) node.Warning("repetition multiplier contains 'x'");
        else if (value && value->Long() <= 0) node.Warning("repetition multiplier must be positive");
        VeriExpression *literal = _replace && count && count->GetClassId() != ID_VeriIntVal ? IntegerLiteral(value, count) : nullptr;
        delete value;
        if (literal) {
            if (!node.ReplaceChildExpression(count, literal, 1)) delete literal;
        } else {
            WalkIn(count, 1);
        }
        WalkElements(node, node.GetExpressions());
    }
    void VisitConcat(VeriConcat &node) override { WalkElements(node, node.GetExpressions()); }
    // The element count of a positional pattern given to a declared array, against the
    // array's elements under the unit's values (a type from an override included).
    void VisitDataDecl(VeriDataDecl &node) override
    {
        VeriVisitor::VisitDataDecl(node);
        const Array *ids = node.GetIds();
        for (unsigned i = 0; ids && i < ids->Size(); i++) {
            const VeriIdDef *id = static_cast<const VeriIdDef *>(ids->At(i));
            const VeriExpression *value = id && !id->IsParam() ? id->GetInitialValue() : nullptr;
            if (value) CheckElementCount(id, value);
        }
    }
    // Range bounds become their values, except in the value list of inside (mode 3), whose
    // bounds stay as written.
    void VisitRange(VeriRange &node) override
    {
        if (_replace && _mode != 3 && !_kept_ranges.Get(&node)) {
            if (VeriExpression *left = BoundLiteral(node.GetLeft())) {
                VeriExpression *old = node.GetLeft();
                node.SetLeft(left);
                delete old;
            }
            if (VeriExpression *right = BoundLiteral(node.GetRight())) {
                VeriExpression *old = node.GetRight();
                node.SetRight(right);
                delete old;
            }
        }
        const unsigned saved = _mode;
        if (_mode == 3) _mode = 1;
        VeriVisitor::VisitRange(node);
        _mode = saved;
    }
    // The ranges of the value list of inside keep their bounds. (Binary operators are left
    // to the base walk, which walks long operator chains without recursion.)
    void PreVisitChildren(VeriTreeNode *node) override
    {
        if (!node || node->GetClassId() != ID_VeriBinaryOperator) return;
        const VeriBinaryOperator *op = static_cast<const VeriBinaryOperator *>(node);
        if (op->OperType() != VERI_INSIDE || !op->GetRight()) return;
        RangesOf ranges(_kept_ranges);
        op->GetRight()->Accept(ranges);
    }
    void VisitModuleInstantiation(VeriModuleInstantiation &node) override
    {
        // The values of a kept override list, fitted to their parameters.
        const Array *list = node.GetParamValues();
        const VeriModule *unit = node.GetInstantiatedUnit();
        for (unsigned i = 0; _replace && list && unit && i < list->Size(); i++) {
            VeriExpression *element = static_cast<VeriExpression *>(list->At(i));
            if (!element) continue;
            const char *formal = element->GetClassId() == ID_VeriPortConnect ? element->GetNamedFormal() : nullptr;
            VeriExpression *actual = formal ? element->GetConnection() : element;
            const VeriIdDef *param = formal ? unit->GetParameter(formal) : unit->GetParameterAt(i);
            if (!actual || actual->IsPortOpen() || !param || param->IsTypeParam() || actual->IsConst()) continue;
            const int size = param->StaticSizeSign(nullptr, nullptr) > 0x7fffffff ? 0 : (int)param->StaticSizeSign(nullptr, nullptr);
            VeriBaseValue *value = QuietValue(actual, size);
            VeriExpression *literal = value ? value->CreateExpression(actual) : nullptr;
            delete value;
            // An enum literal the unit cannot see by its name leaves the value as written.
            const VeriIdDef *named = literal ? literal->GetId() : nullptr;
            if (named && named->IsEnumLiteral() && (!_scope || _scope->Find(named->Name()) != named)) {
                delete literal;
                literal = nullptr;
            }
            if (!literal) continue;
            literal->SetLinefile(actual->GetLinefile());
            if (!(formal ? element->ReplaceChildExpression(actual, literal, 1) : node.ReplaceChildExpression(actual, literal, 1))) delete literal;
        }
        VeriVisitor::VisitModuleInstantiation(node);
    }
    void VisitAssertion(VeriAssertion &node) override
    {
        if (!RuntimeVariables::GetInt("veri_ignore_assertion_statements")) VeriVisitor::VisitAssertion(node);
    }
    void VisitPropertyDecl(VeriPropertyDecl &node) override
    {
        if (!RuntimeVariables::GetInt("veri_ignore_assertion_statements")) VeriVisitor::VisitPropertyDecl(node);
    }
    void VisitSequenceDecl(VeriSequenceDecl &node) override
    {
        if (!RuntimeVariables::GetInt("veri_ignore_assertion_statements")) VeriVisitor::VisitSequenceDecl(node);
    }

private:
    static unsigned AllBranches() { return RuntimeVariables::GetInt("veri_replace_const_exprs_in_constant_false_branches") ? 1 : 0; }
    static VeriBaseValue *Value(const VeriExpression *expr) { return QuietValue(expr); }

    void WalkIn(VeriExpression *expr, unsigned mode)
    {
        const unsigned saved = _mode;
        _mode = mode;
        TraverseNode(expr);
        _mode = saved;
    }
    // A replication of count 0 among the elements is not walked; elements that are all such
    // replications cannot be.
    void WalkElements(VeriExpression &node, const Array *elements)
    {
        unsigned zeros = 0;
        unsigned count = 0;
        for (unsigned i = 0; elements && i < elements->Size(); i++) {
            VeriExpression *element = static_cast<VeriExpression *>(elements->At(i));
            if (!element) continue;
            count++;
            if (element->GetClassId() == ID_VeriMultiConcat) {
                VeriBaseValue *value = QuietValue(element->GetRepeat());
                const bool zero = value && !value->HasXZ() && value->Long() == 0;
                delete value;
                if (zero) {
                    zeros++;
                    continue;
                }
            }
            TraverseNode(element);
        }
        if (count && zeros == count) node.Warning("illegal to use all zero replications in concat");
    }
    // The one item a constant case walks: the first whose condition matches, else the default;
    // null when every item is walked.
    static const VeriCaseItem *ChosenItem(const VeriCaseStatement &node)
    {
        const unsigned style = node.GetCaseStyle();
        if (node.GetCaseType() || (style != VERI_CASE && style != VERI_CASEX && style != VERI_CASEZ)) return nullptr;
        const VeriExpression *selector = node.GetCondition();
        const Array *items = node.GetCaseItems();
        if (!selector || !items) return nullptr;
        int64_t size = selector->SizeSign(nullptr, nullptr);
        bool is_signed = size < 0;
        uint64_t width = size < 0 ? (uint64_t)(-size) : (uint64_t)size;
        const VeriCaseItem *fallback = nullptr;
        for (unsigned i = 0; i < items->Size(); i++) {
            const VeriCaseItem *item = static_cast<const VeriCaseItem *>(items->At(i));
            if (!item) continue;
            if (item->IsDefault()) fallback = item;
            const Array *conditions = item->GetConditions();
            for (unsigned k = 0; conditions && k < conditions->Size(); k++) {
                const VeriExpression *condition = static_cast<const VeriExpression *>(conditions->At(k));
                if (!condition || condition->IsRange()) return nullptr;
                const int64_t own = condition->SizeSign(nullptr, nullptr);
                is_signed = is_signed && own < 0;
                const uint64_t magnitude = own < 0 ? (uint64_t)(-own) : (uint64_t)own;
                if (magnitude > width) width = magnitude;
            }
        }
        if (!width || width > 0x7fffffff) return nullptr;
        const int eval_size = is_signed ? -(int)width : (int)width;
        char *wanted = Bits(selector, eval_size, width, is_signed);
        if (!wanted) return nullptr;
        const VeriCaseItem *chosen = nullptr;
        bool constant = true;
        for (unsigned i = 0; constant && !chosen && i < items->Size(); i++) {
            const VeriCaseItem *item = static_cast<const VeriCaseItem *>(items->At(i));
            const Array *conditions = item ? item->GetConditions() : nullptr;
            for (unsigned k = 0; conditions && k < conditions->Size() && !chosen; k++) {
                char *bits = Bits(static_cast<const VeriExpression *>(conditions->At(k)), eval_size, width, is_signed);
                if (!bits) {
                    constant = false;
                    break;
                }
                if (BitStrings::CaseMatch(wanted, bits, style)) chosen = item;
                Strings::free(bits);
            }
        }
        // The conditions after a match need not be constant; those before it must.
        Strings::free(wanted);
        if (!constant) return nullptr;
        return chosen ? chosen : fallback;
    }
    static void CheckElementCount(const VeriIdDef *id, const VeriExpression *value)
    {
        const bool replicated = value->IsMultiAssignmentPattern();
        if (!value->IsAssignmentPattern() && !replicated) return;
        // An enumeration takes no pattern but one of an enumeration type (the type may come
        // from an override).
        const VeriExpression *prefix = value->GetTargetType();
        MessagePrinter::BeginSuppression();
        VeriConstraint *target = id->CreateConstraint(nullptr, nullptr, 0);
        VeriConstraint *given = target && target->IsEnumConstraint() && prefix ? prefix->EvaluateTypeInNewFrame() : nullptr;
        MessagePrinter::EndSuppression();
        if (target && target->IsEnumConstraint() && !(given && given->IsEnumConstraint()))
            value->Warning("target of assignment pattern cannot be an enumeration type");
        delete given;
        delete target;
        if (prefix) return;
        const Array *items = value->GetExpressions();
        if (!items || !items->Size()) return;
        for (unsigned i = 0; i < items->Size(); i++) {
            const VeriExpression *item = static_cast<const VeriExpression *>(items->At(i));
            if (!item || item->GetClassId() == ID_VeriConcatItem) return;  // keyed
        }
        uint64_t count = items->Size();
        if (replicated) {
            VeriBaseValue *times = QuietValue(value->GetRepeat());
            const int64_t n = times && !times->HasXZ() ? times->Long() : -1;
            delete times;
            if (n <= 0) return;
            count *= (uint64_t)n;  // at most 2^31 times 2^32: no wrap
        }
        MessagePrinter::BeginSuppression();
        VeriConstraint *type = id->CreateConstraint(nullptr, nullptr, 0);
        MessagePrinter::EndSuppression();
        if (type && type->IsArrayConstraint() && !type->IsPacked() && !type->IsDynamicSizedType() && !type->IsQueue() &&
            !type->IsAssociativeRange() && type->Length() &&
            count != type->Length())
            value->Error("expression has %d elements; expected %d", (int)(count > 0x7fffffff ? 0x7fffffff : count), (int)type->Length());
        delete type;
    }
    static char *Bits(const VeriExpression *expr, int size, uint64_t width, bool is_signed)
    {
        VeriBaseValue *value = QuietValue(expr, size);
        if (!value || value->Type() == VeriBaseValue::REAL || value->Type() == VeriBaseValue::STRING) {
            delete value;
            return nullptr;
        }
        char *bits = value->GetBinaryString();
        delete value;
        if (!bits) return nullptr;
        char *sized = BitStrings::Resize(bits, (unsigned long)width, is_signed ? 1 : 0);
        Strings::free(bits);
        return sized;
    }

    unsigned _replace;
    VeriScope *_scope;
    unsigned _mode = 0;
    Set _kept_ranges{POINTER_HASH, 4};
};

} // namespace

void VeriStaticElaborator::ReplaceConstExprs() const
{
    const unsigned replace = RuntimeVariables::GetInt("veri_replace_const_exprs") ? 1 : 0;
    if (!replace && !RuntimeVariables::GetInt("veri_semantic_checking_after_static_elab")) return;
    Array units(8);
    GetDesignUnits(&units);
    for (unsigned u = 0; u < units.Size(); u++) {
        VeriModule *unit = static_cast<VeriModule *>(units.At(u));
        if (!unit || unit->IsPrimitive()) continue;
        ConstantWalk walk(replace, unit->LocalScope());
        unit->Accept(walk);
    }
    if (replace) ReplaceDeclaredRanges();
}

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

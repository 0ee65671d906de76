// The checks of constraints, coverage specs, coverage options, bins and event expressions
// that need the types of their expressions. The types are computed without messages: the
// expressions were resolved (and reported on) before, and a type that is not known, or that
// depends on a type parameter, passes every check.
#include <cstring>

#include "Array.h"
#include "Message.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModuleItem.h"
#include "VeriModuleItem_Checks.h"
#include "VeriTokens.h"
#include "VeriTypeInfo.h"

namespace {

// Known: present, neither typeless nor the type 'type', not converted from VHDL and not
// depending on a type parameter.
unsigned Known(const VeriTypeInfo *type)
{
    return type && !type->IsTypeless() && !type->IsTypeType() && !type->IsFromVhdl() && !type->DependsOnTypeParameter();
}

// Owns the quiet type of an expression for one check.
class QuietType {
public:
    explicit QuietType(VeriExpression *expr) : _type(VeriItemChecks::TypeOf(expr)) {}
    ~QuietType() { delete _type; }
    QuietType(const QuietType &) = delete;
    QuietType &operator=(const QuietType &) = delete;
    const VeriTypeInfo *operator->() const { return _type; }
    unsigned IsKnown() const { return Known(_type); }

private:
    VeriTypeInfo *_type;
};

// An operand of a constraint: integral or a class handle (compared with null), else the error.
void IntegralOperand(VeriExpression *operand, unsigned class_allowed)
{
    if (!operand) return;
    QuietType type(operand);
    if (type.IsKnown() && !type->IsIntegral() && !(class_allowed && type->IsClassType())) 
        operand->Error("non-integral type variables are not allowed in a constraint declaration");
}

// The values of a dist list: each value or range bound (not '$') integral.
void DistValues(const VeriDistOperator &dist)
{
    const Array *items = dist.GetDistList();
    for (unsigned i = 0; items && i < items->Size(); i++) {
        VeriExpression *item = static_cast<VeriExpression *>(items->At(i));
        // 'value := weight' and 'value :/ weight' hold the value on their left.
        if (item && (item->OperType() == VERI_COLON_EQUAL || item->OperType() == VERI_COLON_SLASH)) item = item->GetLeft();
        if (!item) continue;
        VeriExpression *bounds[2] = {item, nullptr};
        if (item->IsRange()) {
            bounds[0] = item->GetLeft();
            bounds[1] = item->GetRight();
        }
        for (VeriExpression *bound : bounds) {
            if (!bound || bound->IsDollar()) continue;
            const VeriIdDef *id = bound->GetId();
            if (id && id->IsIteratorVariable()) continue;
            IntegralOperand(bound, 0);
        }
    }
}

// unique {a, b[i], c}: the solver keeps named integral values apart, so each element is a
// name (an array names its elements) of an integral type.
void UniqueOperands(VeriExpression *list)
{
    const Array *elements = list && list->IsConcat() ? list->GetExpressions() : nullptr;
    for (unsigned i = 0; elements && i < elements->Size(); i++) {
        VeriExpression *element = static_cast<VeriExpression *>(elements->At(i));
        if (!element) continue;
        const unsigned kind = element->GetClassId();
        if (kind != ID_VeriIdRef && kind != ID_VeriIndexedId && kind != ID_VeriIndexedMemoryId && kind != ID_VeriSelectedName &&
            kind != ID_VeriScopeName) {
            element->Error("invalid argument for unique constraint");
            continue;
        }
        QuietType type(element);
        const VeriTypeInfo *value = type.IsKnown() ? type.operator->() : nullptr;
        while (value && value->IsUnpackedArray() && value->GetElementType()) value = value->GetElementType();
        if (value && Known(value) && !value->IsIntegral()) element->Error("illegal non-integral expression in unique constraint");
    }
}

// The elements of the set of an 'inside' in a constraint; an unpacked array stands for its
// elements.
void InsideSet(VeriExpression *set)
{
    const Array *elements = set && set->IsConcat() ? set->GetExpressions() : nullptr;
    for (unsigned i = 0; elements && i < elements->Size(); i++) {
        VeriExpression *element = static_cast<VeriExpression *>(elements->At(i));
        if (!element) continue;
        if (!element->IsRange()) {
            element->CheckConstraintOperand(1);
            continue;
        }
        if (element->GetLeft() && !element->GetLeft()->IsDollar()) element->GetLeft()->CheckConstraintOperand(1);
        if (element->GetRight() && !element->GetRight()->IsDollar()) element->GetRight()->CheckConstraintOperand(1);
    }
}

} // namespace

VeriTypeInfo *VeriItemChecks::TypeOf(VeriExpression *expr)
{
    if (!expr) return nullptr;
    MessagePrinter::BeginSuppression();
    VeriTypeInfo *type = expr->CheckType(nullptr, TC_VALUE);
    MessagePrinter::EndSuppression();
    return type;
}

VeriTypeInfo *VeriItemChecks::ConditionTypeOf(VeriExpression *expr)
{
    if (!expr) return nullptr;
    MessagePrinter::BeginWarningSuppression();
    VeriTypeInfo *type = expr->CheckType(nullptr, TC_VALUE);
    MessagePrinter::EndWarningSuppression();
    return type;
}

// ---- Constraints ----

void VeriItemChecks::ConstraintItems(const Array *items)
{
    // The nested sets, implications, conditions and loops of a constraint, walked with a
    // list instead of recursion (the parser accepts deep nesting).
    Array pending(items ? items->Size() + 4 : 4);
    for (unsigned i = 0; items && i < items->Size(); i++) pending.InsertLast(items->At(i));
    while (pending.Size()) {
        VeriExpression *item = static_cast<VeriExpression *>(pending.RemoveLast());
        if (!item) continue;
        switch (item->GetClassId()) {
        case ID_VeriConstraintSet:
            if (const Array *set = item->GetExpressions()) pending.Append(set);
            continue;
        case ID_VeriIfOperator:
            IntegralOperand(item->GetCondition(), 1);
            pending.InsertLast(item->GetThenExpression());
            pending.InsertLast(item->GetElseExpression());
            continue;
        case ID_VeriForeachOperator:
            pending.InsertLast(static_cast<VeriForeachOperator *>(item)->GetConstraint());
            continue;
        case ID_VeriDistOperator:
            DistValues(*static_cast<VeriDistOperator *>(item));
            continue;
        case ID_VeriUnaryOperator:
            if (item->OperType() == 492) UniqueOperands(item->GetArg());
            if (item->OperType() != VERI_SOFT) continue;
            // 'soft x dist {...}' has the values of its list checked; other soft items their type.
            if (item->GetArg() && item->GetArg()->GetClassId() == ID_VeriDistOperator) pending.InsertLast(item->GetArg());
            else IntegralOperand(item->GetArg(), 0);
            continue;
        case ID_VeriBinaryOperator:
            IntegralOperand(item->GetLeft(), 1);
            if (item->OperType() == VERI_RIGHTARROW) pending.InsertLast(item->GetRight());
            else if (item->OperType() == VERI_INSIDE) InsideSet(item->GetRight());
            continue;
        default:
            continue;
        }
    }
}

// ---- Coverage ----

namespace {

// Real and unpacked types are not coverable: 'format' names the place.
unsigned NotCoverable(const VeriTreeNode &at, const VeriTypeInfo *type, const char *format)
{
    if (!Known(type)) return 0;
    if (type->IsReal()) {
        at.Error(format, "real type");
        return 1;
    }
    if (!type->IsIntegral()) {
        at.Error(format, "unpacked type");
        return 1;
    }
    return 0;
}

} // namespace

void VeriItemChecks::CoverageSpecTypes(const VeriCoverageSpec &spec)
{
    const Array *points = spec.GetPointList();
    if (!spec.IsCross()) {
        VeriExpression *point = points && points->Size() ? static_cast<VeriExpression *>(points->At(0)) : nullptr;
        VeriTypeInfo *type = TypeOf(point);
        if (type && type->IsArrayFlag29()) point->Warning("expression of type string constant is used in coverpoint");
        else if (point) NotCoverable(*point, type, "illegal %s expression for coverpoint expression");
        delete type;
        if (VeriDataType *declared = spec.GetDataType()) {
            MessagePrinter::BeginSuppression();
            VeriTypeInfo *declared_type = declared->CreateTypeInfo(nullptr);
            MessagePrinter::EndSuppression();
            NotCoverable(*declared, declared_type, "illegal %s expression for coverpoint expression");
            delete declared_type;
        }
        return;
    }
    for (unsigned i = 0; points && i < points->Size(); i++) {
        VeriExpression *item = static_cast<VeriExpression *>(points->At(i));
        const VeriIdDef *id = item ? item->GetId() : nullptr;
        // Coverpoints are crossed by their labels; only variables have a type of their own.
        if (!id || !id->IsVar() || id->IsCoverageSpecId()) continue;
        VeriTypeInfo *type = TypeOf(item);
        NotCoverable(*item, type, "illegal %s expression for cross item");
        delete type;
    }
}

void VeriItemChecks::CoverageOptionValue(const VeriCoverageOption &option)
{
    const VeriExpression *name = option.GetOption();
    const char *member = name && name->GetPrefix() ? name->GetName() : nullptr;
    if (!member || !option.GetValue()) return;
    QuietType type(option.GetValue());
    if (!type.IsKnown()) return;
    const unsigned text = !strcmp(member, "name") || !strcmp(member, "comment");
    if (text && !type->IsString() && !type->IsArrayFlag29())
        option.Error("%s value is expected for coverage option '%s'", "string", member);
    else if (!text && (!type->IsIntegral() || type->IsArrayFlag29()))
        option.Error("%s value is expected for coverage option '%s'", "integer", member);
}

void VeriItemChecks::BinValueTypes(const VeriBinDecl &decl)
{
    const VeriIdDef *id = decl.GetId();
    const VeriExpression *value = id ? id->GetInitialValue() : nullptr;
    if (!value || !value->IsOpenRangeBinValue()) return;
    const Array *ranges = value->GetValueRanges();
    if (!ranges) {
        // 'bins b = set_expression': the set is an unpacked array of values.
        VeriExpression *set = value->GetBinTrailingExpression();
        if (!set || value->GetWithExpression()) return;
        QuietType type(set);
        if (type.IsKnown() && (!type->IsUnpackedArray() || type->IsAssociativeArray()))
            set->Error("illegal set expression in coverpoint bin '%s'; expected expression type to be unpacked array",
                       id->Name() ? id->Name() : "");
        return;
    }
    for (unsigned i = 0; i < ranges->Size(); i++) {
        VeriExpression *element = static_cast<VeriExpression *>(ranges->At(i));
        if (!element) continue;
        if (element->IsAssignmentPattern() || element->IsMultiAssignmentPattern()) {
            element->Error("illegal context for %s", "assignment pattern");
            continue;
        }
        VeriExpression *bounds[2] = {element, nullptr};
        if (element->IsRange()) {
            bounds[0] = element->GetLeft();
            bounds[1] = element->GetRight();
        }
        for (VeriExpression *bound : bounds) {
            if (!bound || bound->IsDollar()) continue;
            QuietType type(bound);
            if (!type.IsKnown()) continue;
            if (type->IsReal()) bound->Error("illegal %s type for value specification in bins", "real");
            else if (!type->IsIntegral() && !type->IsArrayFlag29())
                bound->Error("illegal %s type for value specification in bins", "unpacked");
        }
    }
}

// ---- Event expressions ----

void VeriItemChecks::EventExpressionTypes(const VeriEventExpression &event)
{
    VeriExpression *expr = event.GetExpr();
    QuietType type(expr);
    if (expr && type.IsKnown()) {
        if (type->IsChandle()) {
            expr->Warning("illegal reference to chandle type");
        } else if ((type->IsUnpackedArray() || type->IsStruct() || type->IsUnion()) && !type->IsSingular()) {
            expr->Warning("event expressions must result in a singular type");
        } else if (type->IsReal() && (event.GetEdge() == VERI_POSEDGE || event.GetEdge() == VERI_NEGEDGE)) {
            expr->Warning("illegal posedge or negedge on a 'real' object");
        }
    }
    VeriExpression *iff = event.GetIffCondition();
    if (!iff) return;
    QuietType iff_type(iff);
    if (iff_type.IsKnown() && iff_type->IsEvent()) iff->Error("illegal reference to event type");
}

// The variable-usage pass at Verilog-AMS constructs: analog blocks as processes of their
// own, branch contributions, analog event and built-in functions, and the terminal rules of
// branch declarations.
#include "VeriVarUsage.h"

#include "VeriTokens.h"

#include "VeriAms.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "Strings.h"

namespace {

using Ctx = VeriVarUsageContext;

// The value is read; the arguments of the access function on the left are the branches or
// nets contributed to.
void Contribution(const VeriTreeNode *statement, VeriExpression *target, VeriExpression *value, Ctx *context)
{
    if (!context || !context->Has(Ctx::ANALOG))
        VeriVarUsageState::Error(statement, "branch contribution is only allowed in an analog domain");
    VeriVarUsage::Expr(value, context, VAR_USAGE_READ);
    VeriVarUsage::Exprs(target ? target->GetArguments() : nullptr, context, VAR_USAGE_CONTRIBUTION);
}

// The net a branch terminal names: the terminal itself, the operand of a unary operator or
// the prefix of a selection.
const VeriIdDef *TerminalNet(const VeriExpression *terminal)
{
    if (!terminal) return nullptr;
    if (const VeriIdDef *id = terminal->GetId()) return id;
    if (const VeriExpression *operand = terminal->GetArg()) return operand->GetId();
    if (const VeriExpression *prefix = terminal->GetPrefix()) return prefix->GetId();
    return nullptr;
}

// The discipline a net is declared with, else null.
const VeriIdDef *DisciplineOf(const VeriIdDef *net)
{
    const VeriDataType *type = net ? net->GetDataType() : nullptr;
    if (!type) return nullptr;
    const VeriIdDef *discipline = type->GetId() ? type->GetId() : type->GetDisciplineId();
    return discipline && discipline->IsAmsDisciplineId() ? discipline : nullptr;
}

const VeriAmsDiscipline *DisciplineDecl(const VeriIdDef *discipline)
{
    const VeriModuleItem *decl = discipline ? discipline->GetDiscipline() : nullptr;
    return decl && decl->GetClassId() == ID_VeriAmsDiscipline ? static_cast<const VeriAmsDiscipline *>(decl) : nullptr;
}

// The nature a discipline binds as its "potential" or "flow", else null.
const VeriAmsNature *BoundNature(const VeriAmsDiscipline *discipline, const char *binding)
{
    const Array *items = discipline ? discipline->GetDisciplineItems() : nullptr;
    for (unsigned i = 0; items && i < items->Size(); i++) {
        const VeriAmsDisciplineItem *item = static_cast<const VeriAmsDisciplineItem *>(items->At(i));
        if (!item || !item->IsNatureBinding() || !Strings::equal(item->GetBoundNatureName(), binding)) continue;
        const VeriIdDef *nature = item->GetBoundNature() ? item->GetBoundNature()->GetId() : nullptr;
        const VeriModuleItem *decl = nature ? nature->GetNature() : nullptr;
        return decl && decl->GetClassId() == ID_VeriAmsNature ? static_cast<const VeriAmsNature *>(decl) : nullptr;
    }
    return nullptr;
}

// The parent of a nature: a nature named plainly, or the potential or flow nature of a
// discipline ('discipline.potential'); null without one.
const VeriAmsNature *ParentNature(const VeriAmsNature *nature)
{
    const VeriName *parent = nature->GetParent();
    if (!parent) return nullptr;
    const VeriIdDef *id = parent->GetId();
    if (id && id->IsAmsNatureId()) {
        const VeriModuleItem *decl = id->GetNature();
        return decl && decl->GetClassId() == ID_VeriAmsNature ? static_cast<const VeriAmsNature *>(decl) : nullptr;
    }
    const VeriExpression *prefix = parent->GetPrefix();
    const VeriIdDef *discipline = prefix ? prefix->GetId() : nullptr;
    if (!discipline || !discipline->IsAmsDisciplineId() || !parent->GetSuffix()) return nullptr;
    return BoundNature(DisciplineDecl(discipline), parent->GetSuffix());
}

// The natures from a nature up its parent chain, the nature first (a cycle ends the chain).
void NatureChain(const VeriAmsNature *nature, Array &chain)
{
    for (; nature; nature = ParentNature(nature)) {
        for (unsigned i = 0; i < chain.Size(); i++)
            if (chain.At(i) == nature) return;
        chain.InsertLast(const_cast<VeriAmsNature *>(nature));
    }
}

// Two natures agree when one derives from the other, they share a base nature, or their
// base natures (the natures themselves without one) have the same "units".
unsigned NaturesCompatible(const VeriAmsNature *one, const VeriAmsNature *other)
{
    if (!one || !other || one == other) return 1;
    Array up_one, up_other;
    NatureChain(one, up_one);
    NatureChain(other, up_other);
    for (unsigned i = 0; i < up_one.Size(); i++)
        if (up_one.At(i) == other) return 1;
    for (unsigned i = 0; i < up_other.Size(); i++)
        if (up_other.At(i) == one) return 1;
    const VeriAmsNature *base_one = static_cast<const VeriAmsNature *>(up_one.GetLast());
    const VeriAmsNature *base_other = static_cast<const VeriAmsNature *>(up_other.GetLast());
    if (base_one == base_other) return 1;
    const VeriExpression *units_one = base_one->GetNatureAttribute("units");
    const VeriExpression *units_other = base_other->GetNatureAttribute("units");
    if (!units_one || !units_other) return 0;
    char *text_one = units_one->PrettyPrintToString();
    char *text_other = units_other->PrettyPrintToString();
    const unsigned same = Strings::equal(text_one, text_other) ? 1 : 0;
    Strings::free(text_one);
    Strings::free(text_other);
    return same;
}

// Whether a branch may join a terminal of the other discipline to one of this: the same
// domain, and potential and flow natures that agree where both disciplines bind them. A
// discipline that binds no nature fits any.
unsigned DisciplinesCompatible(const VeriAmsDiscipline *one, const VeriAmsDiscipline *other)
{
    if (!other) return 0;
    if (one == other) return 1;
    const Array *items = one->GetDisciplineItems();
    unsigned binds = 0;
    for (unsigned i = 0; items && i < items->Size(); i++) {
        const VeriAmsDisciplineItem *item = static_cast<const VeriAmsDisciplineItem *>(items->At(i));
        if (item && item->IsNatureBinding()) binds = 1;
    }
    if (!binds) return 1;
    const VeriIdDef *one_id = one->GetId(), *other_id = other->GetId();
    if (one_id && other_id && one_id->IsContinuousDiscipline() != other_id->IsContinuousDiscipline()) return 0;
    static const char *const bindings[] = {"potential", "flow"};
    for (const char *binding : bindings) {
        const VeriAmsNature *mine = BoundNature(one, binding), *theirs = BoundNature(other, binding);
        if (mine && theirs && !NaturesCompatible(mine, theirs)) return 0;
    }
    return 1;
}

// The width of a range with constant bounds, else 0.
unsigned RangeWidth(const VeriExpression *range)
{
    int left = 0, right = 0;
    if (!range || !range->IsRange() || !VeriVarUsage::StaticInteger(range->GetLeft(), &left) ||
        !VeriVarUsage::StaticInteger(range->GetRight(), &right))
        return 0;
    return static_cast<unsigned>(left > right ? left - right : right - left) + 1;
}

// The vector size of a terminal: of its part select, else of its net's one packed
// dimension; 1 for a scalar and 0 when not known.
unsigned TerminalSize(const VeriExpression *terminal)
{
    if (!terminal) return 0;
    if (terminal->GetPrefix()) {
        const VeriExpression *index = terminal->GetDimensions();
        return index && index->IsRange() ? RangeWidth(index) : 1;
    }
    const VeriIdDef *net = terminal->GetId();
    const VeriDataType *type = net ? net->GetDataType() : nullptr;
    const VeriRange *dims = type ? type->GetPackedDimensions() : nullptr;
    if (!dims) return net && net->PackedDimensionCount() ? 0 : 1;
    return dims->GetNext() ? 0 : RangeWidth(dims);
}

} // namespace

unsigned VeriAmsAnalogBlock::VarUsage(VeriVarUsageContext * /*outer*/, unsigned state)
{
    if (state == VAR_FLOW_UNREACHABLE) return state;
    // A process of its own: what it writes is written procedurally.
    Ctx context;
    context.SetFlag(Ctx::ANALOG);
    context.SetProcessKind(1);
    VeriVarUsage::Item(_stmt, &context, VAR_FLOW_START);
    context.ClearFlag(Ctx::ANALOG);
    context.ApplyToIds();
    return VAR_FLOW_ITEM;
}

unsigned VeriAmsBranchContribution::VarUsage(VeriVarUsageContext *context, unsigned state)
{
    if (state == VAR_FLOW_UNREACHABLE) return state;
    Contribution(this, _target, _value, context);
    return state;
}

unsigned VeriAmsIndirectBranchAssign::VarUsage(VeriVarUsageContext *context, unsigned state)
{
    if (state == VAR_FLOW_UNREACHABLE) return state;
    Contribution(this, _target, _equation, context);
    return state;
}

void VeriAmsAnalogEventExpr::VarUsage(VeriVarUsageContext *context, unsigned kind)
{
    if (kind == VAR_USAGE_NONE) return;
    if (_event_token == VERI_ABSDELTA && context && context->Has(Ctx::ANALOG))
        Warning("analog event function 'absdelta' can only be used in initial or always block");
    VeriVarUsage::Exprs(_args, context, VAR_USAGE_READ);
}

void VeriAmsBuiltInFuncCall::VarUsage(VeriVarUsageContext *context, unsigned kind)
{
    if (kind == VAR_USAGE_NONE) return;
    VeriVarUsage::Exprs(_args, context, VAR_USAGE_READ);
}

unsigned VeriAmsBranchDecl::VarUsage(VeriVarUsageContext * /*context*/, unsigned state)
{
    if (state == VAR_FLOW_UNREACHABLE) return state;
    if (!_terminals || _terminals->Size() < 2) return state;
    const unsigned first = TerminalSize(static_cast<const VeriExpression *>(_terminals->At(0)));
    const unsigned second = TerminalSize(static_cast<const VeriExpression *>(_terminals->At(1)));
    if (first > 1 && second > 1 && first != second) VeriVarUsageState::Error(this, "size mismatch in terminals of vector branch");
    // The first terminal with a discipline is the reference: every discipline must be
    // continuous, and each later one compatible with the reference's.
    const VeriIdDef *reference = nullptr;
    for (unsigned i = 0; i < _terminals->Size(); i++) {
        const VeriIdDef *discipline = DisciplineOf(TerminalNet(static_cast<const VeriExpression *>(_terminals->At(i))));
        if (!discipline) continue;
        if (reference) {
            const VeriAmsDiscipline *first = DisciplineDecl(reference), *later = DisciplineDecl(discipline);
            if (first && later && !DisciplinesCompatible(first, later))
                VeriVarUsageState::Error(this, "disciplines for branch terminals should be compatible");
        }
        if (!discipline->IsContinuousDiscipline())
            VeriVarUsageState::Error(this, "branch terminal should belong to a continuous discipline");
        if (!reference) reference = discipline;
    }
    return state;
}

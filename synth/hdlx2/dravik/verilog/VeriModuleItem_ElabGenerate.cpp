// Generate constructs in RTL elaboration: loops are unrolled and branches chosen on the parse
// tree while the unit's netlist is built. Each generated scope gets new nets for the nets and
// variables it declares, named with the scope path ("g[1].w"), and its items are elaborated
// in order like the unit's own items; instances made there carry the path in their names.
#include <cinttypes>
#include <cstdio>

#include "Array.h"
#include "Map.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriBaseValue.h"
#include "VeriElab_Util.h"
#include "VeriConstraint.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriMisc.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "VeriValue_Elab.h"

namespace {

// The scope path ("" at the unit level) and the paths it extends.
char *s_prefix = nullptr;
// The index parameters of the loops being elaborated (not owned).
Array s_loop_indices(4);
Array *s_outer_prefixes = nullptr;
// Generate iterations of the unit being elaborated, against its budget.
unsigned long long s_iterations = 0;

void PushScopeName(const char *name, const char *separator = ".")
{
    if (!s_outer_prefixes) s_outer_prefixes = new Array(4);
    s_outer_prefixes->InsertLast(s_prefix);
    s_prefix = Strings::concat(s_prefix ? s_prefix : "", name, separator);
}

void PopScopeName()
{
    Strings::free(s_prefix);
    s_prefix = static_cast<char *>(s_outer_prefixes->RemoveLast());
    if (!s_outer_prefixes->Size()) {
        delete s_outer_prefixes;
        s_outer_prefixes = nullptr;
    }
}

// Every error stops the generate constructs of the unit, as it stops its instances.
unsigned Stopped() { return MessagePrinter::ErrorCount() != 0; }

const char *LabelOf(const VeriIdDef *label)
{
    if (!label) return nullptr;
    return label->GetOriginalName() ? label->GetOriginalName() : label->Name();
}

// New nets of every net and variable the scope itself declares.
void ElaborateScopeDeclarations(const VeriScope *scope)
{
    Netlist *netlist = VeriNode::PresentNetlist();
    MapIterator ids;
    for (ids.First(scope && netlist ? scope->GetDeclarations() : nullptr); MapItem *item = ids.Item(); ids.Next()) {
        VeriIdDef *id = static_cast<VeriIdDef *>(const_cast<void *>(item->Value()));
        if (!id || id->GetDeclaringScope() != scope || id->IsParam() || id->IsPort() || (!id->IsNet() && !id->IsVar()))
            continue;
        if (id->IsFunction() || id->IsTask() || id->IsLetId() || id->IsGenVar()) continue;
        elab_util::ElaborateDeclaration(netlist, id);
    }
}

// The items of a generated scope: named (a path component) or not, its declarations first.
void ElaborateScope(const char *name, const VeriScope *scope, const Array *items)
{
    if (name && *name) PushScopeName(name);
    VeriScope *outer = VeriNode::_present_scope;
    if (scope) VeriNode::_present_scope = const_cast<VeriScope *>(scope);
    ElaborateScopeDeclarations(scope);
    elab_defparam::EnterScope(name, items);
    for (unsigned i = 0; items && i < items->Size() && !Stopped(); i++)
        elab_util::ElaborateUnitItem(static_cast<const VeriModuleItem *>(items->At(i)));
    if (name && *name) elab_interface::KeepScopeValues(scope);
    elab_defparam::LeaveScope(name);
    VeriNode::_present_scope = outer;
    if (name && *name) PopScopeName();
}

// A chosen branch: a block under its own name, any other item alone.
void ElaborateBranch(const VeriModuleItem *item)
{
    if (!item) return;
    if (item->GetClassId() == ID_VeriGenerateBlock) {
        const VeriGenerateBlock *block = static_cast<const VeriGenerateBlock *>(item);
        ElaborateScope(LabelOf(block->GetId()), block->LocalScope(), block->GetItems());
        return;
    }
    elab_util::ElaborateUnitItem(item);
}

// The bits of a constant, most significant first ('0', '1', 'x', 'z'); null for a real.
char *BitsOf(const VeriBaseValue *value)
{
    return value && value->Type() != VeriBaseValue::REAL ? value->GetBinaryString() : nullptr;
}

// A generate-if condition: 1 for the then-branch, 0 for the else-branch (also for x and z),
// -1 when it is not constant (reported).
int ConditionTruth(const VeriExpression *condition)
{
    const unsigned long refusals = VeriNode::FuncStackRefusals();
    VeriBaseValue *value = condition ? condition->StaticEvaluateSized(0, nullptr, nullptr, 1) : nullptr;
    if (!value) {
        // A condition whose constant function recursed past its depth says no more.
        if (condition && VeriNode::FuncStackRefusals() == refusals) condition->Error("generate condition is not constant");
        return -1;
    }
    int truth = 0;
    if (value->Type() == VeriBaseValue::REAL) {
        truth = value->Real() != 0.0;
    } else {
        char *bits = BitsOf(value);
        for (const char *c = bits; c && *c; c++)
            if (*c == '1') truth = 1;
        Strings::free(bits);
    }
    delete value;
    return truth;
}

// Generate-if: an else-if chain is walked to its chosen branch in a loop.
void ElaborateConditional(const VeriGenerateConditional *construct)
{
    while (construct && !Stopped()) {
        const int truth = ConditionTruth(construct->GetIfExpr());
        if (truth < 0) return;
        const VeriModuleItem *chosen = truth ? construct->GetThenItem() : construct->GetElseItem();
        if (chosen && chosen->GetClassId() == ID_VeriGenerateConditional) {
            construct = static_cast<const VeriGenerateConditional *>(chosen);
            continue;
        }
        ElaborateBranch(chosen);
        return;
    }
}

// A case item value matches the selector: equal bits, with z (casez) or x and z (casex) on
// either side matching anything.
unsigned CaseBitsMatch(const char *selector, const char *item, unsigned style)
{
    if (!selector || !item) return 0;
    for (; *selector && *item; selector++, item++) {
        const auto wild = [style](char c) {
            return (style == VERI_CASEZ && (c == 'z' || c == '?')) || (style == VERI_CASEX && (c == 'z' || c == 'x' || c == '?'));
        };
        if (wild(*selector) || wild(*item)) continue;
        if (*selector != *item) return 0;
    }
    return !*selector && !*item;
}


// Generate case over a type: the first item naming the same type, else the last default
// item.
void ElaborateTypeCase(const VeriGenerateCase *construct)
{
    const VeriExpression *selector = construct->GetCondition();
    VeriConstraint *type = selector->EvaluateTypeInNewFrame(nullptr, nullptr, nullptr);
    if (!type) {
        construct->Error("%s is not yet supported for synthesis", "this type case generate");
        return;
    }
    const VeriGenerateCaseItem *chosen = nullptr;
    const VeriGenerateCaseItem *fallback = nullptr;
    const Array *items = construct->GetCaseItems();
    unsigned failed = 0;
    for (unsigned i = 0; items && i < items->Size() && !chosen && !failed; i++) {
        const VeriGenerateCaseItem *item = static_cast<const VeriGenerateCaseItem *>(items->At(i));
        if (!item) continue;
        if (item->IsDefault()) {
            fallback = item;
            continue;
        }
        const Array *values = item->GetConditions();
        for (unsigned j = 0; values && j < values->Size() && !chosen && !failed; j++) {
            const VeriExpression *expr = static_cast<const VeriExpression *>(values->At(j));
            if (!expr) continue;
            if (!expr->IsTypeOperator() && !expr->IsDataType()) {
                expr->Error("type comparison cannot be done with non-type expressions");
                failed = 1;
                break;
            }
            VeriConstraint *item_type = expr->EvaluateTypeInNewFrame(nullptr, nullptr, nullptr);
            if (!item_type) {
                expr->Error("%s is not yet supported for synthesis", "this type case item");
                failed = 1;
            } else if (VeriConstraint::TypesMatch(type, item_type)) {
                chosen = item;
            }
            delete item_type;
        }
    }
    delete type;
    if (failed) return;
    if (!chosen) chosen = fallback;
    if (chosen && !Stopped()) ElaborateBranch(chosen->GetItem());
}

// Generate case: the first item with a matching value, else the last default item; a case
// without either elaborates nothing.
void ElaborateCase(const VeriGenerateCase *construct)
{
    const VeriExpression *selector = construct->GetCondition();
    if (!selector) return;
    if (selector->IsTypeOperator()) {
        ElaborateTypeCase(construct);
        return;
    }
    const int size = elab_generate::CaseSize(construct, nullptr);
    VeriBaseValue *value = selector->StaticEvaluateSized(size, nullptr, nullptr, 1);
    char *selector_bits = BitsOf(value);
    delete value;
    if (!selector_bits) {
        construct->Error("generate-case expression is not constant");
        return;
    }
    const VeriGenerateCaseItem *chosen = nullptr;
    const VeriGenerateCaseItem *fallback = nullptr;
    const Array *items = construct->GetCaseItems();
    for (unsigned i = 0; items && i < items->Size() && !chosen && !Stopped(); i++) {
        const VeriGenerateCaseItem *item = static_cast<const VeriGenerateCaseItem *>(items->At(i));
        if (!item) continue;
        if (item->IsDefault()) {
            fallback = item;
            continue;
        }
        const Array *values = item->GetConditions();
        for (unsigned j = 0; values && j < values->Size() && !chosen; j++) {
            const VeriExpression *expr = static_cast<const VeriExpression *>(values->At(j));
            VeriBaseValue *item_value = expr ? expr->StaticEvaluateSized(size, nullptr, nullptr, 1) : nullptr;
            char *item_bits = BitsOf(item_value);
            delete item_value;
            if (!item_bits) {
                if (expr) expr->Error("generate-case item condition is not constant");
            } else if (CaseBitsMatch(selector_bits, item_bits, construct->GetCaseStyle())) {
                chosen = item;
            }
            Strings::free(item_bits);
        }
    }
    Strings::free(selector_bits);
    if (!chosen) chosen = fallback;
    if (chosen && !Stopped()) ElaborateBranch(chosen->GetItem());
}

// The budget of generate iterations of one unit: 100 times the loop limit (5,000 when the
// limit is 0), so that nested loops cannot multiply past it.
unsigned long long IterationBudget()
{
    const int limit = RuntimeVariables::GetInt("veri_loop_limit");
    return 100ull * (unsigned long long)(limit > 0 ? limit : 5000);
}

int ClampToInt(unsigned long long value) { return value > 0x7fffffffull ? 0x7fffffff : (int)value; }

// The loop variable's value in the frame as an integer; 0 when it has none.
int64_t IndexOf(const VeriConstEvalFrame &frame, const VeriIdDef *genvar)
{
    const VeriBaseValue *held = genvar ? frame.GetValue(genvar) : nullptr;
    return held ? held->Integer() : 0;
}

// Generate for: the loop variable lives in a frame of its own; in the body it is read
// through the loop scope's index parameter, registered with each iteration's value.
void ElaborateFor(const VeriGenerateFor *loop)
{
    VeriModuleItem *initial = loop->GetInitial();
    VeriModuleItem *step = loop->GetRepetition();
    const VeriExpression *condition = loop->GetCondition();
    if (!initial || !condition || !step) return;
    VeriIdDef *genvar = initial->GetId();
    if (!genvar && initial->IsGenvarDecl()) {
        const Array *ids = initial->GetIds();
        genvar = ids && ids->Size() ? static_cast<VeriIdDef *>(ids->At(0)) : nullptr;
    }
    VeriIdDef *index = genvar && loop->LocalScope() ? loop->LocalScope()->FindLocal(genvar->Name()) : nullptr;
    if (index && !index->IsGenerateLoopIndexParam()) index = nullptr;
    // Without an index parameter (Verilog 2001) the body reads the genvar itself.
    if (!index) index = genvar;
    VeriConstEvalFrame frame(nullptr);
    if (!genvar || !initial->StaticExecute(&frame, 0)) {
        loop->Error("%s is not yet supported for synthesis", "this generate loop");
        return;
    }
    const int limit = RuntimeVariables::GetInt("veri_loop_limit");
    const char *label = LabelOf(loop->GetId());
    unsigned long long count = 0;
    VeriBaseValue *registered = nullptr;
    s_loop_indices.InsertLast(index);
    while (!Stopped()) {
        VeriBaseValue *value = condition->StaticEvaluateSized(0, &frame, nullptr, 1);
        if (!value) {
            condition->Error("non-constant loop condition is not supported for '%s'", "for");
            break;
        }
        char *bits = BitsOf(value);
        unsigned truth = value->Type() == VeriBaseValue::REAL ? value->Real() != 0.0 : 0;
        unsigned unknown = 0;
        for (const char *c = bits; c && *c; c++) {
            if (*c == '1') truth = 1;
            else if (*c != '0') unknown = 1;
        }
        Strings::free(bits);
        delete value;
        if (!truth || unknown) break;
        count++;
        if (limit > 0 && count > (unsigned long long)limit) {
            condition->Error("loop count limit of %d exceeded; condition is never false", limit);
            break;
        }
        if (!elab_generate::CountAgainstBudget(1)) {
            condition->Error("loop count limit of %d exceeded; condition is never false", ClampToInt(IterationBudget()));
            break;
        }
        const int64_t at = IndexOf(frame, genvar);
        char name[64];
        snprintf(name, sizeof name, "[%" PRId64 "]", at);
        char *scope_name = Strings::concat(label ? label : "", name);
        VeriBaseValue *held = frame.GetValue(genvar);
        if (index && held) {
            // The table does not own its values: the previous iteration's goes after the new one is in.
            VeriBaseValue *previous = registered;
            registered = held->Copy();
            VeriParamValueTable::Register(index, registered, nullptr, 0);
            delete previous;
        }
        if (held) genvar->AssignValue(elab_util::FromConstant(held, 0));
        ElaborateScope(scope_name, loop->LocalScope(), loop->GetItems());
        Strings::free(scope_name);
        if (Stopped()) break;
        if (!step->StaticExecute(&frame, 0)) {
            step->Error("%s is not yet supported for synthesis", "this generate loop step");
            break;
        }
    }
    s_loop_indices.RemoveLast();
    if (Map *local = registered ? VeriParamValueTable::GetLocalValues() : nullptr) local->Remove(index);
    delete registered;
    genvar->AssignValue(nullptr);
}

} // namespace

const char *elab_util::ScopePrefix() { return s_prefix ? s_prefix : ""; }

const Array &elab_generate::LoopIndices() { return s_loop_indices; }

void elab_generate::EnterScope(const char *name, const char *separator) { PushScopeName(name, separator); }

void elab_generate::LeaveScope() { PopScopeName(); }

unsigned elab_generate::CountAgainstBudget(unsigned long long n)
{
    const unsigned long long budget = IterationBudget();
    if (s_iterations > budget || n > budget - s_iterations) return 0;
    s_iterations += n;
    return 1;
}

unsigned elab_generate::IsGenerateItem(const VeriModuleItem *item)
{
    switch (item ? item->GetClassId() : 0) {
    case ID_VeriGenerateConstruct:
    case ID_VeriGenerateConditional:
    case ID_VeriGenerateCase:
    case ID_VeriGenerateFor:
    case ID_VeriGenerateBlock: return 1;
    default: return 0;
    }
}

void elab_generate::Elaborate(const VeriModuleItem *item)
{
    if (!item || Stopped()) return;
    // Nested constructs recurse through here: refused once the stack runs short.
    if (!VeriNode::StackHasRoomForGenerate()) {
        item->Error("%s is not yet supported for synthesis", "generate constructs nested this deeply");
        return;
    }
    switch (item->GetClassId()) {
    case ID_VeriGenerateConstruct: {
        const Array *items = item->GetItems();
        for (unsigned i = 0; items && i < items->Size() && !Stopped(); i++)
            elab_util::ElaborateUnitItem(static_cast<const VeriModuleItem *>(items->At(i)));
        return;
    }
    case ID_VeriGenerateBlock: ElaborateBranch(item); return;
    case ID_VeriGenerateConditional: ElaborateConditional(static_cast<const VeriGenerateConditional *>(item)); return;
    case ID_VeriGenerateCase: ElaborateCase(static_cast<const VeriGenerateCase *>(item)); return;
    case ID_VeriGenerateFor: ElaborateFor(static_cast<const VeriGenerateFor *>(item)); return;
    default: return;
    }
}

namespace {

struct UnitState {
    char *prefix;
    Array *outer_prefixes;
    unsigned long long iterations;
};

} // namespace

void *elab_generate::StartUnit()
{
    UnitState *outer = new UnitState{s_prefix, s_outer_prefixes, s_iterations};
    s_prefix = nullptr;
    s_outer_prefixes = nullptr;
    s_iterations = 0;
    return outer;
}

void elab_generate::EndUnit(void *outer)
{
    UnitState *state = static_cast<UnitState *>(outer);
    s_prefix = state->prefix;
    s_outer_prefixes = state->outer_prefixes;
    s_iterations = state->iterations;
    delete state;
}

// The width of a generate case: the widest of the selector and every item value; signed
// when all are.
int elab_generate::CaseSize(const VeriGenerateCase *construct, VeriConstEvalFrame *frame)
{
    const int64_t own = construct->GetCondition()->SizeSign(frame, nullptr);
    uint64_t width = own < 0 ? (uint64_t)-own : (uint64_t)own;
    unsigned is_signed = own < 0;
    const Array *items = construct->GetCaseItems();
    for (unsigned i = 0; items && i < items->Size(); i++) {
        const VeriGenerateCaseItem *item = static_cast<const VeriGenerateCaseItem *>(items->At(i));
        const Array *values = item ? item->GetConditions() : nullptr;
        for (unsigned j = 0; values && j < values->Size(); j++) {
            const VeriExpression *value = static_cast<const VeriExpression *>(values->At(j));
            const int64_t size = value ? value->SizeSign(frame, nullptr) : 0;
            const uint64_t magnitude = size < 0 ? (uint64_t)-size : (uint64_t)size;
            if (magnitude > width) width = magnitude;
            if (size >= 0) is_signed = 0;
        }
    }
    if (width > 0x7fffffff) width = 0x7fffffff;
    if (!width) width = 32;
    return is_signed ? -(int)width : (int)width;
}

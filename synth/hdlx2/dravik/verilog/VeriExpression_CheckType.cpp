// Type checks of expressions: every expression's analysis-time type, its operands checked
// on the way and the result checked against the type its context expects. This file holds
// the shared helpers, the operators, the literals, casts and the small classes; names and
// calls are in VeriExpression_CheckTypeNames.cpp, composites in
// VeriExpression_CheckTypeComposite.cpp. Left-deep operator chains are walked in a loop;
// every other descent goes through the depth guard of the tree walks.
#include "VeriExpression_CheckType.h"

#include <vector>

#include "Array.h"
#include "Map.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriConstVal.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriResolve_Util.h"
#include "VeriTokens.h"
#include "VeriTypeInfo.h"

// ===================================================================================
// ---- Shared helpers ----
// ===================================================================================

namespace VeriTypeCheck {

unsigned IsUnpackedAggregate(const VeriTypeInfo *type)
{
    return type && type->IsNonIntegral() && !type->IsBuiltInType();
}

namespace {
// TypeWithoutMarks is running.
unsigned unmarked_checks = 0;

// The types of big subtrees checked without an expected type and without a new message, kept
// for the rest of the outermost walk: node -> CheckedType chain, one per context. A node is
// checked again by the check of every enclosing node whose resolution checks its own type
// (an operand of a set member, of a concatenation, of a unary operator), so that n nested
// such nodes would cost n^2 without them. Small subtrees are walked again, as keeping
// their types costs more than the walk.
struct CheckedType {
    unsigned key;
    VeriTypeInfo *type;
    CheckedType *next;
};
constexpr unsigned long kKeptCheckSize = 64;
constexpr unsigned kKeptCheckDepth = 32;
unsigned long child_checks = 0;
Map *checked_types = nullptr;

unsigned CheckKey(unsigned context) { return context * 2 + (unmarked_checks ? 1 : 0); }

void DeleteChain(CheckedType *entry)
{
    while (entry) {
        CheckedType *next = entry->next;
        delete entry->type;
        delete entry;
        entry = next;
    }
}

// A check deep in the walk: a big subtree's type is kept when its check reported nothing,
// and a kept type answers again. A node nearer the top of the walk than kKeptCheckDepth has
// few enclosing checks, so walking it again costs little.
VeriTypeInfo *CheckDeepChild(VeriExpression *child, VeriTypeInfo *expected, unsigned context)
{
    child_checks++;
    if (expected) return child->CheckType(expected, context);
    const unsigned key = CheckKey(context);
    if (checked_types) {
        for (auto *entry = static_cast<CheckedType *>(checked_types->GetValue(child)); entry; entry = entry->next)
            if (entry->key == key) return entry->type ? entry->type->Copy() : nullptr;
    }
    const unsigned long checks = child_checks;
    const unsigned long attempts = MessagePrinter::NewMessageAttempts();
    VeriTypeInfo *type = child->CheckType(expected, context);
    // A check whose messages were all duplicates of earlier ones is kept, as a walk again
    // would only repeat them; so is a check the depth guard cut short, as the guard reports
    // once per outermost walk.
    if (child_checks - checks >= kKeptCheckSize && attempts == MessagePrinter::NewMessageAttempts()) {
        if (!checked_types) checked_types = new Map(POINTER_HASH);
        auto *head = static_cast<CheckedType *>(checked_types->GetValue(child));
        checked_types->Insert(child, new CheckedType{key, type ? type->Copy() : nullptr, head}, 1);
        VeriResolve::depth_guard::types_kept = 1;
    }
    return type;
}
} // namespace

VeriTypeInfo *Child(VeriExpression *child, VeriTypeInfo *expected, unsigned context)
{
    if (!child || !VeriResolve::Enter(child)) return nullptr;
    VeriTypeInfo *type = VeriResolve::depth_guard::depth < kKeptCheckDepth ? child->CheckType(expected, context)
                                                                            : CheckDeepChild(child, expected, context);
    VeriResolve::Leave();
    return type;
}

} // namespace VeriTypeCheck

void VeriResolve::ForgetCheckedType(const VeriExpression *node)
{
    MapItem *item = VeriTypeCheck::checked_types ? VeriTypeCheck::checked_types->GetItem(node) : nullptr;
    if (!item) return;
    VeriTypeCheck::DeleteChain(static_cast<VeriTypeCheck::CheckedType *>(item->Value()));
    VeriTypeCheck::checked_types->RemoveItem(item);
}

void VeriResolve::depth_guard::ForgetCheckedTypes()
{
    types_kept = 0;
    Map *kept = VeriTypeCheck::checked_types;
    if (!kept) return;
    MapIterator iter;
    for (iter.First(kept); MapItem *item = iter.Item(); iter.Next())
        VeriTypeCheck::DeleteChain(static_cast<VeriTypeCheck::CheckedType *>(item->Value()));
    delete kept;
    VeriTypeCheck::checked_types = nullptr;
}

namespace VeriTypeCheck {

namespace {
// The memo tables below are direct-mapped, keyed by a pair of shared types (which never
// change and are never freed) and a small number, under the modes that rules read.
unsigned MemoMode()
{
    return VeriNode::IsSystemVerilog() | VeriNode::IsAms() << 1 | VeriTypeInfo::ConsiderSignedness() << 2;
}

// The slot of a key in a table of 2^bits entries.
unsigned MemoSlot(const void *left, const void *right, unsigned extra, unsigned bits)
{
    const uintptr_t h = ((reinterpret_cast<uintptr_t>(left) >> 4) * 31 + (reinterpret_cast<uintptr_t>(right) >> 4)) * 31 + extra;
    return (unsigned)((h ^ (h >> bits)) & ((1u << bits) - 1));
}

// The pairs of shared, packed integral types whose assignment rule reported nothing:
// (type, expected, context, mode). The rule depends on the types, the context and the modes
// only (the node is where a message would go), and shared types never change, so a
// repeated pair passes again without the queries.
struct PassedAssignment {
    const VeriTypeInfo *type, *expected;
    unsigned context, mode;
};
PassedAssignment passed_assignments[512];
} // namespace

VeriTypeInfo *Tail(VeriTypeInfo *type, VeriTypeInfo *expected, const VeriTreeNode *node, unsigned context)
{
    if (!type || !expected) return type;
    if (!type->IsShared() || !expected->IsShared()) {
        type->CheckAssignment(expected, node, context);
        return type;
    }
    const unsigned mode = MemoMode();
    PassedAssignment &passed = passed_assignments[MemoSlot(type, expected, context, 9)];
    if (passed.type == type && passed.expected == expected && passed.context == context && passed.mode == mode) return type;
    const unsigned long attempts = MessagePrinter::EmitAttempts();
    type->CheckAssignment(expected, node, context);
    if (attempts == MessagePrinter::EmitAttempts() && type->IsPackedIntegral() && expected->IsPackedIntegral())
        passed = {type, expected, context, mode};
    return type;
}

VeriTypeInfo *EnumToBase(VeriTypeInfo *type)
{
    if (!type || !type->IsEnumType()) return type;
    const VeriTypeInfo *base = type->GetEnumBaseType();
    VeriTypeInfo *copy = base ? base->Copy() : new VeriBuiltInType(VERI_INT);
    delete type;
    return copy;
}

VeriTypeInfo *BuiltIn(unsigned token) { return new VeriBuiltInType(token); }

namespace {
// The shared keyword type of a token: the type of comparisons and integer literals.
VeriTypeInfo *SharedBuiltIn(unsigned token)
{
    auto make = [](const void *arg) -> VeriTypeInfo * { return new VeriBuiltInType((unsigned)(uintptr_t)arg); };
    return VeriTypeInfo::SharedForm(2ul << 40 | token, make, reinterpret_cast<const void *>((uintptr_t)token));
}
} // namespace

VeriTypeInfo *PackedOf(unsigned token) { return new VeriArrayType(new VeriBuiltInType(token), 1); }

unsigned VectorKeyword(unsigned two_state)
{
    if (two_state) return VERI_BIT;
    return VeriNode::IsSystemVerilog() ? VERI_LOGIC : VERI_REG;
}

namespace {
// Multi-bit for the arithmetic rule: a packed array, a struct, or wider than a bit (an
// enumeration asks its base type).
unsigned IsMultiBit(const VeriTypeInfo *type)
{
    if (type->IsEnumType() && type->GetEnumBaseType()) type = type->GetEnumBaseType();
    return type->IsPackedArrayType() || type->IsStruct() || type->IsUnion() || type->BaseWidth() > 1;
}
} // namespace

namespace {
// The form of an arithmetic result: a keyword, packed or not, the string-literal mark, the
// signing and the net kind of the left operand.
struct ArithmeticForm {
    unsigned token, packed, string_literal, is_signed, net;
};

VeriTypeInfo *MakeArithmeticResult(const void *arg)
{
    const ArithmeticForm &form = *static_cast<const ArithmeticForm *>(arg);
    VeriTypeInfo *result = BuiltIn(form.token);
    if (form.packed) {
        result = new VeriArrayType(result, 1);
        if (form.string_literal) result->SetArrayFlag29();
    }
    if (form.is_signed) result->SetSigned();
    if (form.net) result->SetNetType(form.net);
    return result;
}
} // namespace

namespace {
// The results of shared operand pairs, which stay as they are: (left, right, mode) -> result.
struct ArithmeticMemo {
    const VeriTypeInfo *left, *right;
    unsigned mode;
    VeriTypeInfo *result;
};
ArithmeticMemo arithmetic_memo[256];

VeriTypeInfo *ArithmeticResultOf(const VeriTypeInfo *left, const VeriTypeInfo *right);
} // namespace

VeriTypeInfo *ArithmeticResult(const VeriTypeInfo *left, const VeriTypeInfo *right)
{
    if (!left->IsShared() || !right->IsShared()) return ArithmeticResultOf(left, right);
    const unsigned mode = MemoMode();
    ArithmeticMemo &memo = arithmetic_memo[MemoSlot(left, right, 0, 8)];
    if (memo.left == left && memo.right == right && memo.mode == mode) return memo.result;
    VeriTypeInfo *result = ArithmeticResultOf(left, right);
    if (result->IsShared()) memo = {left, right, mode, result};
    return result;
}

namespace {
VeriTypeInfo *ArithmeticResultOf(const VeriTypeInfo *left, const VeriTypeInfo *right)
{
    const unsigned two_state = left->IsTwoState() && right->IsTwoState();
    ArithmeticForm form{};
    if (left->IsIntegerAtom() && right->IsIntegerAtom() && left->IsBuiltInType() && right->IsBuiltInType()) {
        form.token = two_state ? VERI_INT : VERI_INTEGER;
    } else {
        form.token = VectorKeyword(two_state);
        form.packed = IsMultiBit(left) || IsMultiBit(right);
        form.string_literal = form.packed && (left->IsArrayFlag29() || right->IsArrayFlag29());
    }
    form.is_signed = left->IsSigned() && right->IsSigned();
    form.net = left->GetNetTypeToken();
    if (form.token > 0x3ff || form.net > 0x3ff) return MakeArithmeticResult(&form);
    const unsigned long key = 3ul << 40 | form.token | form.packed << 10 | form.string_literal << 11 |
                              form.is_signed << 12 | form.net << 13 | VeriTypeInfo::ConsiderSignedness() << 23;
    return VeriTypeInfo::SharedForm(key, MakeArithmeticResult, &form);
}
} // namespace

VeriExpression *ConvertChild(VeriTreeNode *owner, VeriExpression *child, const VeriTypeInfo *target)
{
    if (!owner || !child || !target) return child;
    VeriExpression *converted = child->ConvertToAssignmentPattern(target, 0);
    if (converted == child) return child;
    if (!owner->ReplaceChildExpression(child, converted, 1)) {
        // Not held by the owner after all: the new node stays unused.
        delete converted;
        return child;
    }
    return converted;
}

VeriExpression *ConvertElement(Array *list, unsigned index, const VeriTypeInfo *target)
{
    VeriExpression *child = list && index < list->Size() ? static_cast<VeriExpression *>(list->At(index)) : nullptr;
    if (!child || !target) return child;
    VeriExpression *converted = child->ConvertToAssignmentPattern(target, 1);
    if (converted != child) list->Insert(index, converted);
    return converted;
}

} // namespace VeriTypeCheck

VeriTypeInfo *VeriCheck::TypeWithoutMarks(VeriExpression *value, unsigned context)
{
    if (!value) return nullptr;
    VeriTypeCheck::unmarked_checks++;
    VeriTypeInfo *type = value->CheckType(nullptr, context);
    VeriTypeCheck::unmarked_checks--;
    return type;
}

using namespace VeriTypeCheck;

// ===================================================================================
// ---- Binary operators ----
// ===================================================================================

namespace {

// Neither integral nor real (nor of the unusable kinds, which end the check earlier).
unsigned IsNotNumber(const VeriTypeInfo *type) { return type && !type->IsIntegral() && !type->IsReal(); }
unsigned IsNotIntegral(const VeriTypeInfo *type) { return type && !type->IsIntegral(); }
unsigned IsReal(const VeriTypeInfo *type) { return type && type->IsReal(); }
unsigned IsStringLike(const VeriTypeInfo *type) { return type && (type->IsString() || type->IsArrayFlag29()); }
// Handles test as booleans: class handles, chandles, virtual interfaces and events.
unsigned IsHandle(const VeriTypeInfo *type)
{
    return type && (type->IsClassType() || type->IsChandle() || type->IsVirtualInterface() || type->IsEvent());
}

void IllegalOperand(const VeriTreeNode *node, unsigned oper)
{
    node->Error("illegal operand for operator %s", VeriNode::PrintToken(oper));
}

unsigned IsTypeValued(const VeriExpression *expr)
{
    return expr && (expr->IsTypeOperator() || expr->GetFunctionType() == VERI_SYS_CALL_TYPEOF);
}

unsigned IsComposite(const VeriExpression *expr) { return expr && (expr->IsConcat() || expr->IsMultiConcat()); }
unsigned IsPattern(const VeriExpression *expr)
{
    return expr && (expr->IsAssignmentPattern() || expr->IsMultiAssignmentPattern());
}

unsigned RefersToVirtualInterface(const VeriExpression *expr)
{
    const VeriIdDef *id = expr ? expr->GetId() : nullptr;
    return id && id->IsVirtualInterface();
}

// The arithmetic operators and the bitwise ones share their result rule.
VeriTypeInfo *ArithmeticOperatorResult(unsigned oper, VeriTypeInfo *left, VeriTypeInfo *right, unsigned reported)
{
    if (IsReal(right)) return delete left, right;
    if (IsReal(left)) return delete right, left;
    const unsigned plain = oper == VERI_PLUS || oper == VERI_MINUS || oper == VERI_MUL || oper == VERI_DIV;
    VeriTypeInfo *result;
    if (!left || !right || oper == VERI_POWER || (plain && reported) || !left->IsPackedIntegral() ||
        !right->IsPackedIntegral()) {
        result = left;
        left = nullptr;
    } else {
        result = ArithmeticResult(left, right);
    }
    if (oper == VERI_POWER && !VeriNode::IsSystemVerilog() &&
        RuntimeVariables::GetInt("veri_follow_lrm_for_type_of_power_op")) {
        const VeriTypeInfo *operands[2] = {left ? left : result, right};
        for (const VeriTypeInfo *operand : operands) {
            if (operand && (operand->IsIntegral() || operand->IsReal() || operand->IsSigned())) {
                delete result;
                result = BuiltIn(VERI_REAL);
                break;
            }
        }
    }
    delete left;
    delete right;
    return result;
}

// The equality rules shared by ==, !=, === and !==.
void CheckEquality(const VeriExpression *node, unsigned oper, const VeriTypeInfo *left, const VeriTypeInfo *right)
{
    if (!left || !right || IsTypeValued(node->GetLeft()) || IsTypeValued(node->GetRight())) return;
    if ((left->IsString() && !IsStringLike(right)) || (right->IsString() && !IsStringLike(left))) {
        return IllegalOperand(node, oper);
    }
    if (left->IsChandle() != right->IsChandle()) {
        char *other = (left->IsChandle() ? right : left)->CreateDeclarationImage();
        node->Error("cannot compare type 'chandle' to type '%s'", other ? other : "");
        Strings::free(other);
        return;
    }
    if ((left->IsPackedIntegral() && IsUnpackedAggregate(right)) ||
        (right->IsPackedIntegral() && IsUnpackedAggregate(left))) {
        return IllegalOperand(node, oper);
    }
    if (left->IsIntegral() || right->IsIntegral()) {
        if (left->IsEnumType() && right->IsEnumType() && !left->IsSameType(right, 0)) {
            const unsigned equal = oper == VERI_LOGEQ || oper == VERI_CASEEQ;
            node->Warning("different enum types are used together with %s operator", equal ? "equality" : "inequality");
        }
        return;
    }
    if (!left->IsTypeCompatible(right) && !right->IsTypeCompatible(left)) return IllegalOperand(node, oper);
    if (left->IsUnpackedArray() && right->IsUnpackedArray() && node->GetLeft()) {
        node->GetLeft()->CheckArrayShapes(node->GetRight(), TC_AGGREGATE_COMPARE);
    }
}

// Operands of ==? and !=?: integral, chandle or class handle; no integral against a handle;
// two class handles of compatible types.
unsigned WildcardOperandsAgree(const VeriTypeInfo *left, const VeriTypeInfo *right)
{
    const VeriTypeInfo *operands[2] = {left, right};
    for (const VeriTypeInfo *operand : operands)
        if (operand && !operand->IsIntegral() && !operand->IsChandle() && !operand->IsClassType()) return 0;
    if (!left || !right) return 1;
    const unsigned left_handle = left->IsChandle() || left->IsClassType();
    const unsigned right_handle = right->IsChandle() || right->IsClassType();
    if (left_handle != right_handle) return 0;
    if (left->IsClassType() && right->IsClassType()) return left->IsTypeCompatible(right);
    return 1;
}

// The rule of one operator over its operands' types (consumed); the result before the
// common tail.
VeriTypeInfo *ApplyOperator(VeriExpression *node, VeriTypeInfo *left, VeriTypeInfo *right)
{
    const unsigned oper = node->OperType();
    auto either = [&](unsigned (*test)(const VeriTypeInfo *)) { return test(left) || test(right); };
    auto keep = [&](VeriTypeInfo *result) {
        if (result != left) delete left;
        if (result != right) delete right;
        return result;
    };
    switch (oper) {
    case VERI_MOD:
    case VERI_REDAND:
    case VERI_REDOR:
    case VERI_REDXOR:
    case VERI_REDXNOR: {
        unsigned reported = 1;
        if (oper == VERI_MOD && VeriNode::IsAms()) {
            if (either(IsNotNumber)) IllegalOperand(node, oper);
            else reported = 0;
        } else if (either(IsReal)) {
            node->Error("illegal context for real expression");
        } else if (either(IsNotIntegral)) {
            IllegalOperand(node, oper);
        } else {
            reported = 0;
        }
        return ArithmeticOperatorResult(oper, left, right, reported);
    }
    case VERI_PLUS:
    case VERI_MINUS:
    case VERI_MUL:
    case VERI_DIV:
    case VERI_POWER: {
        const unsigned reported = either(IsNotNumber);
        if (reported) IllegalOperand(node, oper);
        return ArithmeticOperatorResult(oper, left, right, reported);
    }
    case VERI_GT:
    case VERI_LT:
    case VERI_GEQ:
    case VERI_LEQ: {
        const unsigned mixed_string = (left && right) && ((left->IsString() && !IsStringLike(right)) ||
                                                          (right->IsString() && !IsStringLike(left)));
        auto bad = [](const VeriTypeInfo *type) {
            return type && !type->IsIntegral() && !type->IsReal() && !IsStringLike(type);
        };
        if (mixed_string || bad(left) || bad(right)) IllegalOperand(node, oper);
        return keep(SharedBuiltIn(VERI_REG));
    }
    case VERI_CASEEQ:
    case VERI_CASENEQ:
        if (either(IsReal)) {
            node->Error("illegal operator '%s' for real expression", VeriNode::PrintToken(oper));
        } else if ((left && left->IsVirtualInterface()) || (right && right->IsVirtualInterface())) {
            IllegalOperand(node, oper);
        } else {
            CheckEquality(node, oper, left, right);
        }
        return keep(SharedBuiltIn(VERI_REG));
    case VERI_LOGEQ:
    case VERI_LOGNEQ: CheckEquality(node, oper, left, right); return keep(SharedBuiltIn(VERI_REG));
    case VERI_LOGAND:
    case VERI_LOGOR:
    case VERI_RIGHTARROW:
    case VERI_LOG_EQUIVALENCE: {
        auto bad = [](const VeriTypeInfo *type) { return IsNotNumber(type) && !IsHandle(type); };
        if (bad(left) || bad(right)) IllegalOperand(node, oper);
        return keep(SharedBuiltIn(VERI_REG));
    }
    case VERI_LSHIFT:
    case VERI_RSHIFT:
    case VERI_ARITLSHIFT:
    case VERI_ARITRSHIFT:
        if (either(IsReal)) node->Error("illegal context for real expression");
        else if (either(IsNotIntegral)) IllegalOperand(node, oper);
        return keep(left);
    case VERI_INSIDE:
        if (left && !left->IsSingular()) node->Error("left hand side of 'inside' operator is not a singular expression");
        return keep(SharedBuiltIn(VERI_REG));
    case VERI_WILDEQUALITY:
    case VERI_WILDINEQUALITY:
        if (!WildcardOperandsAgree(left, right)) IllegalOperand(node, oper);
        return keep(SharedBuiltIn(VERI_REG));
    case VERI_MATCHES: return keep(left);
    default: break;
    }
    switch (VeriCheck::AssigningOperatorKind(oper)) {
    case 1: {
        VeriTypeInfo *operand = left ? left : right;
        VeriCheck::CheckAssigningOperator(oper, node, operand, nullptr);
        return keep(operand);
    }
    case 2: VeriCheck::CheckAssigningOperator(oper, node, left, right); return keep(IsReal(right) ? right : left);
    case 3: VeriCheck::CheckAssigningOperator(oper, node, left, right); return keep(left);
    default: return keep(nullptr);
    }
}

// The results of operators over shared, packed integral operand types whose rule reported
// nothing: (operator, left, right, mode) -> result (shared or null). The rule of such a pair
// depends on the types and modes only (the node is where a message would go), and shared
// types never change, so a repeated pair skips the operand queries.
struct OperatorMemo {
    const VeriTypeInfo *left, *right;
    unsigned oper, mode;
    VeriTypeInfo *result;
};
OperatorMemo operator_memo[512];

// ApplyOperator with the enumeration result taken as its base, answered from the memo where
// it can be.
VeriTypeInfo *OperatorResult(VeriExpression *node, VeriTypeInfo *left, VeriTypeInfo *right)
{
    const unsigned oper = node->OperType();
    // ** may take a real result from a runtime variable.
    if (!left || !right || !left->IsShared() || !right->IsShared() || oper == VERI_POWER)
        return EnumToBase(ApplyOperator(node, left, right));
    const unsigned mode = MemoMode();
    OperatorMemo &memo = operator_memo[MemoSlot(left, right, oper, 9)];
    if (memo.left == left && memo.right == right && memo.oper == oper && memo.mode == mode) return memo.result;
    // Unpacked operands may compare their shapes and type-valued operands skip the equality
    // rule: both depend on the node's operands, not only on the types.
    const unsigned kept = left->IsPackedIntegral() && right->IsPackedIntegral() && !IsTypeValued(node->GetLeft()) &&
                          !IsTypeValued(node->GetRight());
    const unsigned long attempts = MessagePrinter::EmitAttempts();
    VeriTypeInfo *result = EnumToBase(ApplyOperator(node, left, right));
    if (kept && attempts == MessagePrinter::EmitAttempts() && (!result || result->IsShared()))
        memo = {left, right, oper, mode, result};
    return result;
}

// The context of each operand of this operator, given its own.
void OperandContexts(const VeriExpression *node, unsigned context, unsigned *left_context, unsigned *right_context)
{
    *left_context = *right_context = context;
    const unsigned oper = node->OperType();
    if ((oper == VERI_LOGEQ || oper == VERI_LOGNEQ) &&
        (RefersToVirtualInterface(node->GetLeft()) || RefersToVirtualInterface(node->GetRight()))) {
        *left_context = *right_context = TC_VIRTUAL_INTERFACE;
    }
    if (oper == VERI_INSIDE) *right_context = TC_SET_MEMBER;
}

// The assignments used as values (a = b) whose operands the outermost such check now running
// has checked: node -> context * 8 + 4 when unmarked + outcome (1 operands usable, 2 not).
// The assignment a nested one is the value of checks it twice, as its operand and as the
// value it assigns; checking the operands once keeps a chain of n nested assignments
// linear, not 2^n. Emptied when the outermost check ends, as the tree may change after it.
Map *checked_assignments = nullptr;
unsigned assignment_checks = 0;

// An assignment used as a value: its operands and the assignment rule, once per context in
// the outermost check; answers the target's type after the tail.
VeriTypeInfo *CheckAssignOperator(VeriExpression *node, VeriTypeInfo *left_type, unsigned left_known,
                                  VeriTypeInfo *expected, unsigned context)
{
    VeriExpression *left = node->GetLeft();
    VeriExpression *right = node->GetRight();
    if (!left_known) left_type = Child(left, nullptr, context);
    const uintptr_t key = (uintptr_t)context * 8 + (unmarked_checks ? 4 : 0);
    uintptr_t outcome = 0;
    for (MapItem *item = checked_assignments ? checked_assignments->GetItem(node) : nullptr; item && !outcome;
         item = checked_assignments->GetNextSameKeyItem(item)) {
        const uintptr_t value = reinterpret_cast<uintptr_t>(item->Value());
        if ((value & ~(uintptr_t)3) == key) outcome = value & 3;
    }
    if (!outcome) {
        if (!checked_assignments) checked_assignments = new Map(POINTER_HASH);
        assignment_checks++;
        VeriTypeInfo *right_type = right ? Child(right, nullptr, context) : nullptr;
        const unsigned usable = !Unusable(left_type) && !Unusable(right_type);
        delete right_type;
        if (usable) VeriExpression::CheckAssignment(left, right, VERI_EQUAL_ASSIGN, nullptr, nullptr);
        outcome = usable ? 1 : 2;
        if (--assignment_checks) checked_assignments->Insert(node, reinterpret_cast<void *>(key | outcome), 0, 1);
        else checked_assignments->Reset();
    }
    if (outcome == 2 || Unusable(left_type)) {
        delete left_type;
        return nullptr;
    }
    return Tail(EnumToBase(left_type), expected, node, context);
}

// One operator whose left operand's type is already known (left_known set), or computed
// here. Both operand types are consumed; answers the operator's type after the tail.
VeriTypeInfo *CheckOneOperator(VeriExpression *node, VeriTypeInfo *left_type, unsigned left_known,
                               VeriTypeInfo *expected, unsigned context)
{
    if (!unmarked_checks) node->SetBinaryOperatorFlag13();
    if (node->OperType() == VERI_EQUAL_ASSIGN) return CheckAssignOperator(node, left_type, left_known, expected, context);
    unsigned left_context = 0;
    unsigned right_context = 0;
    OperandContexts(node, context, &left_context, &right_context);
    const unsigned oper = node->OperType();
    VeriTypeInfo *right_type = nullptr;
    VeriExpression *left = node->GetLeft();
    VeriExpression *right = node->GetRight();
    if (oper == VERI_LOGEQ || oper == VERI_LOGNEQ) {
        // A concatenation compared with an aggregate stands for an assignment pattern.
        if (!left_known && IsComposite(left)) {
            right_type = Child(right, nullptr, right_context);
            left = ConvertChild(node, left, right_type);
        } else if (IsComposite(right)) {
            if (!left_known) left_type = Child(left, nullptr, left_context), left_known = 1;
            right = ConvertChild(node, right, left_type);
        }
        if (!left_known && IsPattern(left)) {
            if (!right_type) right_type = Child(right, nullptr, right_context);
            left_type = Child(left, right_type, left_context);
            left_known = 1;
        } else if (IsPattern(right) && !right_type) {
            if (!left_known) left_type = Child(left, nullptr, left_context), left_known = 1;
            right_type = Child(right, left_type, right_context);
        }
    }
    if (!left_known) left_type = Child(left, oper == VERI_MATCHES ? expected : nullptr, left_context);
    if (!right_type && right) right_type = Child(right, nullptr, right_context);
    if (Unusable(left_type) || Unusable(right_type)) {
        delete left_type;
        delete right_type;
        return nullptr;
    }
    return Tail(OperatorResult(node, left_type, right_type), expected, node, context);
}

// A binary operator node whose type check follows its left operand's (the spine).
unsigned IsSpineNode(const VeriExpression *expr)
{
    return expr && expr->GetClassId() == ID_VeriBinaryOperator && expr->OperType() != VERI_MATCHES;
}

} // namespace

VeriTypeInfo *VeriBinaryOperator::CheckType(VeriTypeInfo *expected, unsigned context)
{
    // The left spine, walked bottom up: each operator's result is the left operand type of
    // the one above it, which checks it without an expected type.
    Array spine(8);
    Array contexts(8);
    VeriExpression *node = this;
    unsigned node_context = context;
    while (true) {
        spine.InsertLast(node);
        contexts.InsertLast(reinterpret_cast<void *>(static_cast<uintptr_t>(node_context)));
        VeriExpression *left = node->GetLeft();
        if (node->OperType() == VERI_MATCHES || !IsSpineNode(left)) break;
        if ((node->OperType() == VERI_LOGEQ || node->OperType() == VERI_LOGNEQ) && IsComposite(node->GetRight())) break;
        unsigned left_context = 0;
        unsigned right_context = 0;
        OperandContexts(node, node_context, &left_context, &right_context);
        node_context = left_context;
        node = left;
    }
    VeriTypeInfo *current = nullptr;
    unsigned known = 0;
    for (unsigned i = spine.Size(); i-- > 0;) {
        VeriExpression *at = static_cast<VeriExpression *>(spine.At(i));
        const unsigned at_context = static_cast<unsigned>(reinterpret_cast<uintptr_t>(contexts.At(i)));
        current = CheckOneOperator(at, current, known, i ? nullptr : expected, at_context);
        known = 1;
    }
    return current;
}

// Assertion sequences are not values.
VeriTypeInfo *VeriSequenceConcat::CheckType(VeriTypeInfo *, unsigned) { return nullptr; }

// ===================================================================================
// ---- Unary operators and '?:' ----
// ===================================================================================

VeriTypeInfo *VeriUnaryOperator::CheckType(VeriTypeInfo *expected, unsigned context)
{
    const unsigned oper = _oper_type;
    if (oper == VERI_BEGIN || oper == VERI_END || oper == VERI_UNIQUE) return nullptr;
    VeriTypeInfo *operand = Child(_arg, nullptr, context);
    if (operand && operand->IsTypeTypeOrTypeless()) {
        delete operand;
        return nullptr;
    }
    const unsigned checked = operand && !operand->IsFromVhdl();
    VeriTypeInfo *result = nullptr;
    switch (oper) {
    case VERI_PLUS:
    case VERI_MINUS:
        if (checked && IsNotNumber(operand)) IllegalOperand(this, oper);
        result = operand;
        break;
    case VERI_LOGNOT:
        if (checked && IsNotNumber(operand) && !IsHandle(operand)) IllegalOperand(this, oper);
        delete operand;
        result = BuiltIn(VERI_REG);
        break;
    case VERI_REDNOT:
    case VERI_REDAND:
    case VERI_REDOR:
    case VERI_REDXOR:
    case VERI_REDNAND:
    case VERI_REDNOR:
    case VERI_REDXNOR:
        if (checked && operand->IsReal()) Error("illegal context for real expression");
        else if (checked && IsNotIntegral(operand)) IllegalOperand(this, oper);
        if (oper == VERI_REDNOT) {
            result = operand;
        } else {
            delete operand;
            result = BuiltIn(VERI_REG);
        }
        break;
    case VERI_PORT_ACCESS_OP: result = operand; break;
    default: delete operand; return nullptr;
    }
    return Tail(EnumToBase(result), expected, this, context);
}

// Match items, clocked sequences and distributions have no value type.
VeriTypeInfo *VeriAssignInSequence::CheckType(VeriTypeInfo *, unsigned) { return nullptr; }
VeriTypeInfo *VeriClockedSequence::CheckType(VeriTypeInfo *, unsigned) { return nullptr; }
VeriTypeInfo *VeriDistOperator::CheckType(VeriTypeInfo *, unsigned) { return nullptr; }

VeriTypeInfo *VeriQuestionColon::CheckType(VeriTypeInfo *expected, unsigned context)
{
    // Else-chains (c1 ? a : c2 ? b : ...) are walked in a loop: each level checks its
    // condition and then-branch, the innermost else-branch closes the chain.
    Array levels(4);
    VeriExpression *node = this;
    while (node) {
        levels.InsertLast(node);
        VeriExpression *else_expr = node->GetElseExpression();
        if (!else_expr || else_expr->GetClassId() != ID_VeriQuestionColon) break;
        node = else_expr;
    }
    const VeriExpression *last = static_cast<VeriExpression *>(levels.GetLast());
    VeriTypeInfo *else_type = Child(last->GetElseExpression(), expected, context);
    for (unsigned i = levels.Size(); i-- > 0;) {
        VeriExpression *level = static_cast<VeriExpression *>(levels.At(i));
        // A condition of no readable type (a method call on an array of a type parameter's
        // elements) has nothing to refuse.
        VeriExpression *condition = level->GetCondition();
        unsigned unpacked = 0;
        if (!VeriResolve::KnownConditionCheck(condition, &unpacked)) {
            // A check the depth guard cut short is kept too: past the guard every enclosing
            // check would be cut short again (the refusal is reported once).
            const unsigned long attempts = MessagePrinter::EmitAttempts();
            VeriTypeInfo *condition_type = Child(condition, nullptr, TC_VALUE);
            unpacked = VeriCheck::IsUnpackedCondition(condition_type);
            delete condition_type;
            if (attempts == MessagePrinter::EmitAttempts()) VeriResolve::NoteConditionCheck(condition, unpacked);
        }
        if (unpacked) condition->Error("illegal context for %s", "unpacked expression");
        // A then-branch ?: checked on its own as it was resolved: its type is taken as it stands.
        VeriTypeInfo *then_type = nullptr;
        if (expected || context != TC_EXPRESSION ||
            !VeriResolve::TakeCheckedBranchType(level->GetThenExpression(), &then_type))
            then_type = Child(level->GetThenExpression(), expected, context);
        VeriTypeInfo *result = nullptr;
        if ((then_type && then_type->IsTypeTypeOrTypeless()) || (else_type && else_type->IsTypeTypeOrTypeless())) {
            delete then_type;
        } else {
            if (then_type && else_type && !then_type->IsFromVhdl() && !else_type->IsFromVhdl() &&
                ((then_type->IsPackedIntegral() && IsUnpackedAggregate(else_type)) ||
                 (else_type->IsPackedIntegral() && IsUnpackedAggregate(then_type)))) {
                level->Error("illegal operand for operator %s", "?:");
            }
            if (then_type && else_type && (then_type->IsReal() || else_type->IsReal())) {
                const unsigned pick_else = else_type->IsOfType(VERI_SHORTREAL) ||
                                           (!then_type->IsReal() && !then_type->IsOfType(VERI_SHORTREAL));
                result = pick_else ? else_type : then_type;
            } else if (then_type && else_type && then_type->IsEnumType() && else_type->IsEnumType()) {
                result = then_type;
            } else if (then_type && else_type && then_type->IsPackedIntegral() && else_type->IsPackedIntegral()) {
                result = ArithmeticResult(then_type, else_type);
            } else {
                result = then_type;
            }
            if (result != then_type) delete then_type;
        }
        if (result != else_type) delete else_type;
        else_type = Tail(result, i ? nullptr : expected, level, context);
    }
    return else_type;
}

VeriTypeInfo *VeriIfOperator::CheckType(VeriTypeInfo *, unsigned) { return nullptr; }

// ===================================================================================
// ---- Literals ----
// ===================================================================================

namespace {
VeriTypeInfo *LiteralTail(const VeriExpression *literal, VeriTypeInfo *type, VeriTypeInfo *expected, unsigned context)
{
    if (context == TC_TARGET) literal->Error("constant is not allowed here");
    return Tail(type, expected, literal, context);
}
} // namespace

VeriTypeInfo *VeriIntVal::CheckType(VeriTypeInfo *expected, unsigned context)
{
    return LiteralTail(this, SharedBuiltIn(VeriNode::IsSystemVerilog() ? VERI_INT : VERI_INTEGER), expected, context);
}

VeriTypeInfo *VeriRealVal::CheckType(VeriTypeInfo *expected, unsigned context)
{
    return LiteralTail(this, BuiltIn(VERI_REAL), expected, context);
}

VeriTypeInfo *VeriTimeLiteral::CheckType(VeriTypeInfo *expected, unsigned context)
{
    return LiteralTail(this, BuiltIn(VERI_REALTIME), expected, context);
}

namespace {
// A based or string literal's type: a scalar reg for one bit, else a packed reg marked as a
// literal or a string literal; signed as written.
constexpr unsigned LITERAL_SCALAR = 1;
constexpr unsigned LITERAL_STRING = 2;
constexpr unsigned LITERAL_SIGNED = 4;

VeriTypeInfo *MakeLiteralType(const void *arg)
{
    const unsigned form = (unsigned)(uintptr_t)arg;
    VeriTypeInfo *type;
    if (form & LITERAL_SCALAR) {
        type = BuiltIn(VERI_REG);
    } else {
        type = PackedOf(VERI_REG);
        if (form & LITERAL_STRING) type->SetArrayFlag29();
        else type->SetArrayFlag31();
    }
    if (form & LITERAL_SIGNED) type->SetSigned();
    return type;
}
} // namespace

VeriTypeInfo *VeriConstVal::CheckType(VeriTypeInfo *expected, unsigned context)
{
    const unsigned form = (_size == 1 && !_is_string ? LITERAL_SCALAR : 0) | (_is_string ? LITERAL_STRING : 0) |
                          (_is_signed ? LITERAL_SIGNED : 0);
    const unsigned long key = 4ul << 40 | form | (unsigned long)VeriTypeInfo::ConsiderSignedness() << 3;
    VeriTypeInfo *type = VeriTypeInfo::SharedForm(key, MakeLiteralType, reinterpret_cast<const void *>((uintptr_t)form));
    return LiteralTail(this, type, expected, context);
}

// ===================================================================================
// ---- Casts and the small classes ----
// ===================================================================================

namespace {
// A cast to a type (data type, type parameter, typedef or class), not a size cast.
unsigned IsTypeName(const VeriExpression *expr)
{
    if (!expr) return 0;
    if (expr->IsDataType()) return 1;
    const VeriIdDef *id = expr->GetId();
    return id && (id->IsTypeParam() || id->IsClassOrInterfaceType()) ? 1 : 0;
}

// signed'(e), unsigned'(e): a bare signing as data type; 0 otherwise.
unsigned SigningCastToken(const VeriExpression *target)
{
    const VeriDataType *type = target && target->IsDataType() ? target->AsDataType() : nullptr;
    if (!type || type->GetClassId() != ID_VeriDataType || type->GetType() || type->GetDimensions()) return 0;
    const unsigned signing = type->GetSigning();
    return signing == VERI_SIGNED || signing == VERI_UNSIGNED ? signing : 0;
}
} // namespace

VeriTypeInfo *VeriCast::CheckType(VeriTypeInfo *expected, unsigned context)
{
    if (!_target_type) return nullptr;
    const unsigned signing = SigningCastToken(_target_type);
    const unsigned size_cast = !IsTypeName(_target_type);
    const VeriDataType *data_type = _target_type->IsDataType() ? _target_type->AsDataType() : nullptr;
    const unsigned const_cast_ = data_type && data_type->GetClassId() == ID_VeriDataType && data_type->GetType() == VERI_CONST;
    VeriTypeInfo *cast_type = (signing || size_cast || const_cast_) ? nullptr : Child(_target_type, nullptr, TC_PARAMETER);
    if (cast_type && cast_type->IsFromVhdl()) {
        delete cast_type;
        return expected ? expected->Copy() : nullptr;
    }
    VeriTypeInfo *operand = Child(_expr, cast_type, TC_QUIET);
    if (const_cast_) return Tail(operand, expected, this, context);
    VeriTypeInfo *result = nullptr;
    if (signing || size_cast) {
        if (operand && !operand->IsIntegral() && !operand->IsString() && !operand->IsTypeType() && !operand->IsTypeless()) {
            if (size_cast && operand->IsReal()) Error("illegal size casting of a 'real' expression");
            else Error("illegal cast operation");
        }
        const unsigned two_state = operand && operand->IsTwoState();
        result = new VeriArrayType(BuiltIn(two_state ? VERI_BIT : VERI_LOGIC), 1);
        const unsigned is_signed = signing ? signing == VERI_SIGNED : (operand && operand->IsSigned());
        if (is_signed) result->SetSigned();
        else result->SetUnsigned();
        delete operand;
    } else {
        if (cast_type && cast_type->IsBuiltInType() && cast_type->IsNonIntegral() && !cast_type->IsBitStream() &&
            IsUnpackedAggregate(operand)) {
            Error("illegal cast operation");
        } else if (cast_type && cast_type->IsIntegral() && operand && operand->IsClassType()) {
            // A class handle is no bit stream: it converts to no integral type.
            Error("illegal cast operation");
        }
        delete operand;
        result = cast_type;
    }
    return Tail(result, expected, this, context);
}

VeriTypeInfo *VeriMinTypMaxExpr::CheckType(VeriTypeInfo *expected, unsigned context)
{
    return Tail(Child(_typ_expr, expected, context), expected, this, context);
}

VeriTypeInfo *VeriDollar::CheckType(VeriTypeInfo *expected, unsigned context)
{
    // A sequence or property actual may be $ for a formal that bounds a range; an untyped
    // formal with a default expects the default's type, which says nothing against $.
    if (Usable(expected) && context != TC_UNPACKED_BOUND && context != TC_SEQUENCE_ACTUAL &&
        !(context == TC_PARAMETER && expected->IsIntegral())) {
        Error("illegal context for $");
    }
    return nullptr;
}

VeriTypeInfo *VeriNull::CheckType(VeriTypeInfo *expected, unsigned context)
{
    if (expected && !expected->IsTypeType() && !expected->IsTypeless() && !expected->IsChandle() &&
        !expected->IsEvent() && !expected->IsClassType() && !expected->IsCovergroupType() &&
        !expected->IsVirtualInterface() && !expected->IsFromVhdl() && context != TC_SEQUENCE_ACTUAL) {
        Error("null as source expression is not allowed here");
    }
    return nullptr;
}

VeriTypeInfo *VeriRange::CheckType(VeriTypeInfo *, unsigned context)
{
    if (context != TC_SET_MEMBER) return nullptr;
    VeriExpression *bounds[2] = {_left, _right};
    for (VeriExpression *bound : bounds) {
        VeriTypeInfo *type = Child(bound, nullptr, TC_VALUE);
        if (Usable(type) && !type->IsSingular()) bound->Error("bad operand to set membership operator");
        delete type;
    }
    return nullptr;
}

VeriTypeInfo *VeriStreamingConcat::CheckType(VeriTypeInfo *expected, unsigned context)
{
    if (Usable(expected) && !expected->IsBitStream()) Error("illegal operand with streaming operator");
    for (unsigned i = 0; _exprs && i < _exprs->Size(); i++) {
        VeriExpression *element = static_cast<VeriExpression *>(_exprs->At(i));
        if (!element) continue;
        VeriTypeInfo *type = Child(element, nullptr, context == TC_QUIET ? TC_QUIET : TC_EXPRESSION);
        if (Usable(type) && !type->IsBitStream()) element->Error("illegal operand with streaming operator");
        delete type;
    }
    return expected ? expected->Copy() : nullptr;
}

VeriTypeInfo *VeriTaggedUnion::CheckType(VeriTypeInfo *expected, unsigned context)
{
    if (!expected || expected->IsTypeType() || expected->IsTypeless()) {
        delete Child(_expr, nullptr, context);
        return expected ? expected->Copy() : nullptr;
    }
    if (!expected->IsTagged()) {
        Error("illegal context for %s", "tagged union");
        return nullptr;
    }
    const char *member_name = _member ? _member->GetName() : nullptr;
    VeriIdDef *member = member_name ? expected->FindMember(member_name) : nullptr;
    if (_member && !member) {
        _member->Error("'%s' is not declared", member_name ? member_name : "");
    } else if (member) {
        if (_member->IsIdRef() && !_member->GetId()) static_cast<VeriIdRef *>(_member)->SetId(member);
        VeriTypeInfo *member_type = expected->GetMemberType(member_name);
        if (_expr && member_type) {
            _expr = ConvertChild(this, _expr, member_type);
            delete Child(_expr, member_type, context);
        }
    }
    return expected->Copy();
}

VeriTypeInfo *VeriPatternMatch::CheckType(VeriTypeInfo *, unsigned context)
{
    VeriTypeInfo *left = Child(_left, nullptr, context);
    delete Child(_pattern, left, context);
    delete left;
    return nullptr;
}

VeriTypeInfo *VeriCondPredicate::CheckType(VeriTypeInfo *expected, unsigned context)
{
    // A chain of predicates is left-deep (`a &&& b &&& c`): its leftmost operand, then the
    // right operands from the innermost out, are checked in a loop; the type is the last's.
    std::vector<const VeriExpression *> chain;
    VeriExpression *left = this;
    while (left && left->GetClassId() == ID_VeriCondPredicate) {
        chain.push_back(left);
        left = left->GetLeft();
    }
    delete Child(left, expected, context);
    VeriTypeInfo *type = nullptr;
    for (size_t i = chain.size(); i-- > 0;) {
        delete type;
        type = Child(chain[i]->GetRight(), nullptr, context);
    }
    return type;
}

VeriTypeInfo *VeriIndexedExpr::CheckType(VeriTypeInfo *expected, unsigned context)
{
    VeriTypeInfo *prefix = Child(_prefix, nullptr, context);
    if (!prefix || !_index) return prefix;
    if (!Usable(prefix)) return prefix;
    Array selects(1);
    selects.InsertLast(_index);
    VeriTypeInfo *type = prefix->GetSelectedType(&selects, this);
    return expected ? Tail(type, expected, this, context) : type;
}

VeriTypeInfo *VeriPortConnect::CheckType(VeriTypeInfo *expected, unsigned context)
{
    return Child(_connection, expected, context);
}

VeriTypeInfo *VeriDotName::CheckType(VeriTypeInfo *expected, unsigned)
{
    const VeriIdDef *id = _name ? _name->GetId() : nullptr;
    if (!id || !id->GetDataType() || !expected) return nullptr;
    return expected->Copy();
}

VeriTypeInfo *VeriDataType::CheckType(VeriTypeInfo *, unsigned) { return CreateTypeInfo(nullptr); }

VeriTypeInfo *VeriWithExpr::CheckType(VeriTypeInfo *expected, unsigned context)
{
    if (_with_expr && _with_expr->IsRange()) {
        VeriTypeInfo *array = Child(_left, expected, context);
        if (Usable(array) && array->NumOfUnpackedDims() != 1 && _left) _left->Error("illegal stream expression");
        return array;
    }
    const unsigned method = _left ? _left->GetFunctionType() : 0;
    if (method == VERI_SYS_CALL_AND || method == VERI_SYS_CALL_OR || method == VERI_SYS_CALL_PRODUCT ||
        method == VERI_SYS_CALL_SUM || method == VERI_SYS_CALL_XOR) {
        VeriTypeInfo *type = Child(_with_expr, nullptr, context);
        if (type) return Tail(type, expected, this, context);
        // The array before the method name: `q.sum with` names the method, `q.sum() with`
        // calls it, one level further out.
        const VeriExpression *array = _left ? _left->GetPrefix() : nullptr;
        if (array && _left->IsFunctionCall()) array = array->GetPrefix();
        const VeriIdDef *array_id = array ? array->GetId() : nullptr;
        return array_id && array_id->GetActualDataType() ? nullptr : BuiltIn(VERI_TYPE);
    }
    return Tail(Child(_left, nullptr, context), expected, this, context);
}

VeriTypeInfo *VeriInlineConstraint::CheckType(VeriTypeInfo *expected, unsigned context)
{
    const VeriExpression *call = _left;
    const VeriExpression *name = call && call->IsFunctionCall() ? call->GetPrefix() : call;
    (void)name;
    unsigned randomize = call && call->GetFunctionType() == VERI_SYS_CALL_RANDOMIZE;
    if (!randomize && call) {
        const VeriIdDef *id = call->GetId();
        randomize = id && id->IsFunction() && Strings::equal(id->Name(), "randomize");
    }
    if (!randomize) return nullptr;
    return Tail(BuiltIn(VERI_INT), expected, this, context);
}

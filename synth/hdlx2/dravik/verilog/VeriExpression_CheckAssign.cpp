// Assignment compatibility of expressions: the checks of assignments, values against their
// targets, actuals against their formals, unpacked element counts and static initial
// values. Both sides get their types from CheckType; the type-level rule is
// VeriTypeInfo::CheckAssignment. Every check reports only; a concatenation that stands
// where an assignment pattern belongs is replaced in its owner by the pattern, so callers
// re-read their children after a check.
#include "Array.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriBaseValue.h"
#include "VeriCheck_Util.h"
#include "VeriConstraint.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriMisc.h"
#include "VeriStatement.h"
#include "VeriTokens.h"
#include "VeriTypeInfo.h"
#include "VeriVisitor.h"

namespace {

using VeriCheck::Elaborating;
using VeriCheck::Unusable;
using VeriCheck::Usable;

// The node that owns an expression slot: it holds expr as a direct child.
unsigned Holds(VeriTreeNode *owner, VeriExpression *expr)
{
    // Replacing the child with itself, with 0 as the last argument, works as a probe: the tree
    // stays as it is, and a non-zero result says that the owner has a slot for expr. A null owner
    // or expression counts as not held.
    return owner && expr && owner->ReplaceChildExpression(expr, expr, 0) ? 1 : 0;
}

// The expression converted for the target type (a concatenation that stands for an
// assignment pattern), put in its owner's slot; the old node is deleted. Without an owner
// that holds the expression nothing is converted.
VeriExpression *ConvertInOwner(VeriExpression *expr, const VeriTypeInfo *type, VeriTreeNode *owner)
{
    // The slot is probed before the conversion, because a converted node without a slot would
    // leave the tree pointing at the old one. A null type, which an unresolved target has, also
    // leaves the expression alone.
    if (!expr || !type || !Holds(owner, expr)) return expr;
    VeriExpression *converted = expr->ConvertToAssignmentPattern(type, 0);
    if (!converted || converted == expr) return expr;
    // From here on expr is gone, so callers must carry on with the returned pointer and not the
    // one they passed in.
    owner->ReplaceChildExpression(expr, converted, 1);
    return converted;
}

// The identifier an expression refers to (names and their selects).
VeriIdDef *ReferencedId(const VeriExpression *expr)
{
    if (!expr) return nullptr;
    VeriIdDef *id = expr->GetReferencedId();
    return id ? id : expr->GetId();
}

// A type named by an interface or modport (not a virtual interface).
unsigned IsPlainInterfaceType(const VeriTypeInfo *type)
{
    return type && type->IsInterfaceOrModportType() && !type->IsVirtualInterface() ? 1 : 0;
}

// A null type gives 0, the same answer as a type that is neither integral nor real. Callers that
// must tell the two apart test Usable first.
unsigned IsIntegralOrReal(const VeriTypeInfo *type) { return type && (type->IsIntegral() || type->IsReal()) ? 1 : 0; }

// The operator rules of an assignment; the target type may be absent.
void CheckOperator(unsigned oper, const VeriExpression *target, const VeriExpression *value, const VeriTypeInfo *target_type,
                   const VeriTypeInfo *value_type, unsigned target_typed_first)
{
    // Messages point at the target, or at the value when there is no target. CheckAssignment gets
    // here only with a typed value, so one of the two exists.
    const VeriExpression *at = target ? target : value;
    switch (oper) {
    case VERI_LEQ:
    case VERI_EQUAL_ASSIGN: {
        // A target that took its type from the value says nothing about its own declaration, so
        // the net and interface tests run only when the target had a type before the value was
        // looked at.
        if (target_typed_first && target_type) {
            const VeriTypeInfo *base = target_type->GetBaseType();
            if (base && base->IsNetType()) {
                const char *name = target ? target->GetName() : nullptr;
                if (name) at->Error("procedural assignment to a non-register '%s' is not permitted", name);
                else at->Error("illegal expression in target");
            } else if (IsPlainInterfaceType(target_type)) {
                at->Error("illegal expression in target");
            }
        }
        // Plain Verilog assigns unpacked arrays element by element, so an unpacked array on either
        // side is an error there. SystemVerilog and AMS are exempt.
        if (!VeriNode::IsSystemVerilog() && !VeriNode::IsAms() &&
            ((target_type && target_type->IsUnpackedArray()) || (value_type && value_type->IsUnpackedArray())))
            at->Error("unpacked value/target cannot be used in an assignment");
        return;
    }
    case VERI_ASSIGN: {
        if (target_type && target_type->IsChandle()) at->Error("illegal reference to chandle type");
        // SystemVerilog lets a continuous assignment drive a variable; older Verilog demands a
        // net. As above, the test needs a type that came from the target itself.
        if (!VeriNode::IsSystemVerilog() && target_typed_first && target_type) {
            const VeriTypeInfo *base = target_type->GetBaseType();
            if (base && base->IsVariableType() && !base->IsNetType()) {
                const char *name = target ? target->GetName() : nullptr;
                if (name) at->Error("concurrent assignment to a non-net '%s' is not permitted", name);
                else at->Error("illegal expression in target");
            }
        }
        // The value, not the target, is examined here: a continuous assignment stays active all
        // the time, while an object's property exists only as long as its object.
        VeriIdDef *id = ReferencedId(value);
        if (VeriCheck::IsObjectProperty(id))
            value->Error("automatic variable '%s' is not allowed in non-procedural context", id->Name());
        if (IsPlainInterfaceType(target_type)) at->Error("illegal expression in target");
        return;
    }
    default:
        // A token that is no assigning operator gets kind 0 there and passes without a message.
        VeriCheck::CheckAssigningOperator(oper, at, target_type, value_type);
        return;
    }
}

// A coverpoint or cross reached through a covergroup-typed prefix stands for no value.
void CheckCoverageItem(const VeriExpression *expr, const VeriTypeInfo *type)
{
    VeriIdDef *id = ReferencedId(expr);
    if (id && id->IsSecondaryFlag29() && type && type->IsMarked()) expr->Error("incompatible complex type assignment");
}

} // namespace

// Sorts operators by the operands they take: 1 for ++ and --, 2 for those that also accept reals,
// 3 for those that need integral operands, 0 for any other token. CheckAssignment relies on the
// numbering: a kind above 1 means that there is a right-hand operand.
unsigned VeriCheck::AssigningOperatorKind(unsigned oper)
{
    switch (oper) {
    case VERI_INC_OP:
    case VERI_DEC_OP: return 1;
    case VERI_PLUS_ASSIGN:
    case VERI_MINUS_ASSIGN:
    case VERI_MUL_ASSIGN:
    case VERI_DIV_ASSIGN: return 2;
    case VERI_MOD_ASSIGN:
    case VERI_AND_ASSIGN:
    case VERI_OR_ASSIGN:
    case VERI_XOR_ASSIGN:
    case VERI_LSHIFT_ASSIGN:
    case VERI_RSHIFT_ASSIGN:
    case VERI_ALSHIFT_ASSIGN:
    case VERI_ARSHIFT_ASSIGN: return 3;
    default: return 0;
    }
}

// Returns 1 when it reported an error and 0 when it had no objection, which is the reverse of
// CheckAssignment. It reports at most one error per call, and at must not be null because the
// error is raised on it.
unsigned VeriCheck::CheckAssigningOperator(unsigned oper, const VeriTreeNode *at, const VeriTypeInfo *target,
                                           const VeriTypeInfo *value)
{
    const unsigned kind = AssigningOperatorKind(oper);
    if (!kind) return 0;
    const char *text = VeriNode::PrintToken(oper);
    // The three tests answer no for a missing or unusable type, so an operand whose type could not
    // be found does not draw a second error here.
    auto not_number = [](const VeriTypeInfo *type) { return Usable(type) && !IsIntegralOrReal(type); };
    auto not_integral = [](const VeriTypeInfo *type) { return Usable(type) && !type->IsIntegral(); };
    auto real = [](const VeriTypeInfo *type) { return Usable(type) && type->IsReal(); };
    const unsigned enum_target = target && target->IsEnumType();
    if (kind == 1) {
        // For ++ and -- only the target counts; the value type is not looked at, and
        // CheckAssignment passes null for it.
        if (enum_target) at->Error("enum data type cannot be used with %s operator", text);
        else if (not_number(target)) at->Error("illegal operand for operator %s", text);
        else return 0;
        return 1;
    }
    // += -= *= /= take reals; the others (%=, the bitwise and the shifts) only integral operands.
    if (enum_target) at->Error("invalid operator %s in assignment to enum", text);
    else if (kind == 3 && (real(target) || real(value))) at->Error("illegal context for real expression");
    else if (kind == 2 ? not_number(target) || not_number(value) : not_integral(target) || not_integral(value))
        at->Error("illegal operand for operator %s", text);
    else return 0;
    return 1;
}

// ---- One assignment ----

unsigned VeriExpression::CheckAssignment(VeriExpression *target, VeriExpression *value, unsigned oper_token,
                                         VeriStatement *statement, VeriNetRegAssign *net_assign)
{
    // The result comes from comparing error counts: 1 means that no error was added since this
    // point. Errors raised inside CheckType, CheckOperator and CheckArrayShapes are thereby
    // included without passing results around.
    const unsigned errors = MessagePrinter::ErrorCount();
    VeriTreeNode *owner = statement ? static_cast<VeriTreeNode *>(statement) : net_assign;
    // The types returned by CheckType belong to this method, so each return below has to delete
    // those it has obtained by then.
    VeriTypeInfo *target_type = target ? target->CheckType(nullptr, TC_TARGET) : nullptr;
    // A null type is not unusable: it goes on and may be filled in from the value later. An
    // unusable type ends the check with 1, since nothing sensible can be compared against it.
    if (Unusable(target_type)) {
        delete target_type;
        return 1;
    }
    // Recorded now because target_type may later be derived from the value, and CheckOperator has
    // to know which case it is looking at.
    const unsigned target_typed_first = target_type ? 1 : 0;
    if (target_type && value) value = ConvertInOwner(value, target_type, owner);

    // Without a value only ++ and -- have a rule to check.
    if (!value) {
        if ((oper_token == VERI_INC_OP || oper_token == VERI_DEC_OP) && target_type) {
            VeriCheck::CheckAssigningOperator(oper_token, target, target_type, nullptr);
        }
        delete target_type;
        return MessagePrinter::ErrorCount() == errors ? 1 : 0;
    }

    // The value of an operator assignment is an operand: the operator's rules below judge it,
    // not the assignment rule (e += 1 is an operator error on an enum, not a value error).
    const unsigned operand = VeriCheck::AssigningOperatorKind(oper_token) > 1;
    VeriTypeInfo *value_type =
        value->CheckType(operand ? nullptr : target_type,
                         target_type && target_type->IsVirtualInterface() ? TC_VIRTUAL_INTERFACE : TC_VALUE);
    // A value without a usable type ends the check before the operator rules. The result still
    // reflects errors that typing the value or the target has raised.
    if (!Usable(value_type)) {
        delete value_type;
        delete target_type;
        return MessagePrinter::ErrorCount() == errors ? 1 : 0;
    }
    CheckCoverageItem(value, value_type);
    if (target) CheckCoverageItem(target, target_type);

    if (target && !target_type) {
        // An unresolved or untyped target takes its type from the value.
        if (Holds(owner, target)) {
            // A target such as {a, b} can be converted only now that the value supplies a type.
            // The old node is deleted by the replacement, so target is moved to the new node
            // before it is typed again.
            VeriExpression *converted = target->ConvertToAssignmentPattern(value_type, 0);
            if (converted && converted != target) {
                owner->ReplaceChildExpression(target, converted, 1);
                target = converted;
            }
        }
        target_type = target->CheckType(value_type, TC_TARGET);
    }

    // The operator rules run before the shape check and while both types are still alive; the
    // shape check works from the expressions alone.
    CheckOperator(oper_token, target, value, target_type, value_type, target_typed_first);
    if (target) target->CheckArrayShapes(value, TC_EXPRESSION);
    delete value_type;
    delete target_type;
    return MessagePrinter::ErrorCount() == errors ? 1 : 0;
}

// ---- A value against its target ----

unsigned VeriExpression::CheckAssignmentCompatibility(VeriExpression *value, unsigned context, VeriTypeInfo *target_type)
{
    if (!value) return 1;
    const unsigned errors = MessagePrinter::ErrorCount();
    const unsigned case_item = context == TC_CASE_ITEM;
    // A type passed in stays the caller's. Only a type made here is deleted, which is why own_type
    // is kept apart from type.
    VeriTypeInfo *own_type = target_type ? nullptr : CheckType(nullptr, case_item ? TC_EXPRESSION : TC_TARGET);
    const VeriTypeInfo *type = target_type ? target_type : own_type;
    if (Unusable(type)) {
        delete own_type;
        return 1;
    }
    if (case_item) {
        const unsigned typeof_call = GetFunctionType() == 1246 || value->GetFunctionType() == 1246;
        // Case items are accepted without typing the value when the selector is an enum or when
        // either side is a type operator. The ordinary value rule would compare things it is not
        // meant for.
        if ((type && type->IsEnumType()) || IsTypeOperator() || value->IsTypeOperator() || typeof_call) {
            delete own_type;
            return 1;
        }
    }
    // The listed contexts reach CheckType unchanged, a declaration value is checked as a plain
    // value, and the remaining contexts become TC_EXPRESSION.
    unsigned value_context = TC_EXPRESSION;
    switch (context) {
    case TC_PARAMETER:
    case TC_INITIAL_VALUE:
    case TC_CASE_ITEM:
    case TC_RETURN_VALUE:
    case TC_SEQUENCE_ACTUAL:
        value_context = context;
        break;
    case TC_DECLARATION_VALUE:
        value_context = TC_VALUE;
        break;
    default:
        break;
    }
    // This comes after the switch on purpose: a virtual interface target overrides whatever
    // context was chosen, a parameter or return value included.
    if (type && type->IsVirtualInterface()) value_context = TC_VIRTUAL_INTERFACE;

    // A parameter whose value refers to itself is checked once.
    VeriIdDef *param = context == TC_PARAMETER ? GetId() : nullptr;
    // A guard that is already set belongs to an outer call for the same parameter. Dropping param
    // here keeps this inner call from clearing it too early.
    if (param && (!param->IsParam() || param->HasRecursionGuard())) param = nullptr;
    if (param) param->SetRecursionGuard();
    VeriTypeInfo *value_type = value->CheckType(const_cast<VeriTypeInfo *>(type), value_context);
    if (param) param->ClearRecursionGuard();

    // With no type on this side, the expression is typed against the value instead. Only the
    // messages matter, so the resulting type is deleted at once.
    if (!type && Usable(value_type)) delete CheckType(value_type, case_item ? TC_EXPRESSION : TC_TARGET);
    delete value_type;
    delete own_type;
    return MessagePrinter::ErrorCount() == errors ? 1 : 0;
}

// ---- Case items ----

void VeriExpression::CheckCaseItems(const Array *items)
{
    // The selector is typed once and the type is lent to each condition's check. If it comes back
    // null, CheckAssignmentCompatibility types the selector again for each condition.
    VeriTypeInfo *type = CheckType(nullptr, TC_EXPRESSION);
    if (!Unusable(type)) {
        for (unsigned i = 0; items && i < items->Size(); i++) {
            const VeriTreeNode *item = static_cast<const VeriTreeNode *>(items->At(i));
            const Array *conditions = nullptr;
            // Three classes of item carry conditions, each behind its own accessor. Any other
            // item, or one without a condition list, leaves conditions null and is skipped by the
            // loop below.
            if (item && item->GetClassId() == ID_VeriCaseItem) conditions = static_cast<const VeriCaseItem *>(item)->GetConditions();
            else if (item && item->GetClassId() == ID_VeriGenerateCaseItem)
                conditions = static_cast<const VeriGenerateCaseItem *>(item)->GetConditions();
            else if (item && item->GetClassId() == ID_VeriCaseOperatorItem)
                conditions = static_cast<const VeriCaseOperatorItem *>(item)->GetConditions();
            for (unsigned c = 0; conditions && c < conditions->Size(); c++)
                CheckAssignmentCompatibility(static_cast<VeriExpression *>(conditions->At(c)), TC_CASE_ITEM, type);
        }
    }
    delete type;
}

// ---- Actuals against formals ----

namespace {

// Whether the list element at index holds the actual: the element itself or the expression
// of a named connection.
unsigned ListHolds(const Array *actuals, int index, VeriExpression *actual)
{
    // A missing list, a negative index or one past the end counts as not holding the actual, and
    // ConvertInList then returns the actual untouched.
    if (!actuals || index < 0 || (unsigned)index >= actuals->Size() || !actual) return 0;
    VeriExpression *element = static_cast<VeriExpression *>(actuals->At((unsigned)index));
    if (element == actual) return 1;
    return Holds(element, actual);
}

// The actual converted for the formal type and stored where it stands in the list; the
// old node is deleted. Without a list slot that holds it nothing is converted.
VeriExpression *ConvertInList(VeriExpression *actual, const VeriTypeInfo *type, Array *actuals, int index)
{
    if (!type || !ListHolds(actuals, index, actual)) return actual;
    VeriExpression *converted = actual->ConvertToAssignmentPattern(type, 0);
    if (!converted || converted == actual) return actual;
    VeriExpression *element = static_cast<VeriExpression *>(actuals->At((unsigned)index));
    // A bare element is stored in the array directly, so its old node has to be deleted by hand.
    // For a named connection the list element stays and only its child is replaced, which deletes
    // the old node as well.
    if (element == actual) {
        actuals->Insert((unsigned)index, converted);
        VeriExpression::DeleteChild(actual);
    } else {
        element->ReplaceChildExpression(actual, converted, 1);
    }
    return converted;
}

// Every identifier a type's data type mentions is no parameter.
class MentionsParameter : public VeriVisitor {
public:
    void VisitIdRef(VeriIdRef &node) override
    {
        // The flag is set by the first parameter found and is not reset, so one visitor object
        // serves one traversal.
        if (node.GetId() && node.GetId()->IsParam()) _found = 1;
    }
    unsigned _found = 0;
};

unsigned DataTypeMentionsParameter(VeriDataType *data_type)
{
    if (!data_type) return 0;
    MentionsParameter visit;
    visit.TraverseNode(reinterpret_cast<VeriTreeNode *>(data_type));
    return visit._found;
}

// The ref-formal rules (equivalence, nets, assignable actuals, sizes).
unsigned CheckRefActual(const VeriExpression *actual, const VeriExpression *connected, const VeriIdDef *formal, unsigned kind,
                        const VeriTypeInfo *actual_type, const VeriTypeInfo *formal_type, unsigned formal_type_given)
{
    const unsigned errors = MessagePrinter::ErrorCount();
    // Dynamic and fixed-size arrays are kept apart even where IsEquivalent accepts them. Both
    // answers are reduced to 0 or 1 first, so that two different non-zero values do not count as a
    // difference.
    if (formal_type && actual_type &&
        (!actual_type->IsEquivalent(formal_type, 0, actual, 0) ||
         (actual_type->IsDynamicArray() ? 1u : 0u) != (formal_type->IsDynamicArray() ? 1u : 0u)))
        actual->Error("actual and formal for a ref must be equivalent types");
    // Instance ports are left out: the net rule and the assignable-actual rule below apply to
    // subprogram, sequence and covergroup arguments only.
    const unsigned subprogram_kind = kind == TC_TASK_ARGUMENT || kind == TC_FUNCTION_ARGUMENT || kind == TC_SEQUENCE_ARGUMENT ||
                                     kind == TC_COVERGROUP_ARGUMENT;
    VeriIdDef *actual_id = ReferencedId(actual);
    const VeriTypeInfo *base = actual_type ? actual_type->GetBaseType() : nullptr;
    if (subprogram_kind && base && base->IsNetType()) {
        if (kind == TC_COVERGROUP_ARGUMENT)
            actual->Error("net is illegally connected to ref port '%s' of covergroup", formal->Name());
        else
            actual->Error("illegal actual value for ref port '%s' for %s", formal->Name(),
                          kind == TC_TASK_ARGUMENT ? "task" : "function");
    } else if (subprogram_kind && !formal->IsConstRef() && actual_id && (actual_id->IsConstRef() || actual_id->IsVariableBit28())) {
        // A ref formal that is not const may be written through, so an actual that is itself a
        // const ref cannot stand for it. A const ref formal skips this test.
        actual->Error("illegal actual value '%s' for ref formal '%s', value must be assignable", actual_id->Name(),
                      formal->Name());
    } else if (!formal_type_given && actual_id) {
        // Sizes are compared only when the caller gave no formal type, because formal->SizeSign
        // describes the declaration and not a type supplied from outside.
        VeriDataType *formal_data = formal->GetEffectiveDataType();
        VeriDataType *actual_data = actual_id->GetEffectiveDataType();
        // Before elaboration a parameter may still be overridden, so a size such as that of logic
        // [W-1:0] is not final. Types that mention a parameter are therefore compared only while
        // elaborating.
        const unsigned elaborating = Elaborating();
        if (formal_data && actual_data && Usable(actual_type) && Usable(formal_type) &&
            (elaborating || (!DataTypeMentionsParameter(formal_data) && !DataTypeMentionsParameter(actual_data)))) {
            // Only the magnitudes count: -8 and 8 are the same size, while 8 and 16 are an error.
            // A 0 on either side skips the comparison.
            int64_t formal_size = formal->SizeSign(), actual_size = actual->SizeSign();
            if (formal_size < 0) formal_size = -formal_size;
            if (actual_size < 0) actual_size = -actual_size;
            if (formal_size && actual_size && formal_size != actual_size)
                actual->Error("actual and formal for a ref must be equivalent types");
        }
    }
    // Checked last and only if nothing else was reported, so a covergroup actual gets one message.
    // An expression without a name form, such as a sum, cannot be referred to.
    if (kind == TC_COVERGROUP_ARGUMENT && MessagePrinter::ErrorCount() == errors && connected && !connected->AsName())
        connected->Error("illegal expression for ref type port '%s'", formal->Name());
    return MessagePrinter::ErrorCount() == errors ? 1 : 0;
}

} // namespace

// Checks one connection and returns the node the caller should keep. When a bare actual is
// converted, the old node is deleted and the new one returned; for a named connection the same
// node comes back with its child replaced. A formal type passed in stays the caller's.
VeriExpression *VeriExpression::CheckActualAgainstFormal(VeriExpression *actual, VeriIdDef *formal, unsigned kind,
                                                         Array *actuals, int index, VeriIdDef *instance,
                                                         VeriTypeInfo *formal_type)
{
    if (!formal) return actual;
    if (!actual) return nullptr;
    const unsigned errors = MessagePrinter::ErrorCount();
    // Set when a message already names the port, so that the closing note about the instance is
    // not added on top.
    unsigned reported = 0;
    // A named connection is checked through the expression it connects.
    VeriExpression *connected = actual->GetConnection();
    // An open connection such as .p() has no expression to check and is returned as it is.
    if (!connected || connected->IsPortOpen()) return actual;
    const unsigned ref = formal->IsRef() || formal->IsConstRef();
    const unsigned interface_port = formal->IsInterfacePort();
    // An interface port carries no direction of its own here, so it takes the input path below
    // whatever the formal says.
    const unsigned output = formal->IsOutput() && !interface_port;
    if (ref && kind != TC_INSTANCE_PORT && connected->IsAssignmentPattern()) {
        connected->Error("assignment pattern is illegal for use with %s port '%s'", "ref", formal->Name());
        reported = 1;
    }

    VeriTypeInfo *own_formal_type = formal_type ? nullptr : formal->CreateTypeInfo();
    const VeriTypeInfo *type = formal_type ? formal_type : own_formal_type;
    // A formal declared through a type parameter has the type of the actual parameter,
    // which a specialisation (`C#(virtual bus_if)::set(...)`) or an override sets; its
    // default says nothing about the call.
    if (Unusable(type) || (own_formal_type && own_formal_type->DependsOnTypeParameter())) {
        delete own_formal_type;
        return actual;
    }
    // The first match wins. A sequence argument keeps its own context even for a virtual interface
    // formal, and a virtual interface formal on an instance port is checked as a virtual
    // interface, not as a port input.
    unsigned value_context = TC_VALUE;
    if (kind == TC_SEQUENCE_ARGUMENT) value_context = TC_SEQUENCE_ACTUAL;
    else if (formal->IsVirtualInterface() || (type && type->IsVirtualInterface())) value_context = TC_VIRTUAL_INTERFACE;
    else if (interface_port) value_context = TC_INTERFACE_ACTUAL;
    else if (kind == TC_INSTANCE_PORT) value_context = TC_PORT_INPUT;

    // Converted for the formal's type where a pattern belongs; a failed conversion drops
    // the connection.
    VeriExpression *converted = ConvertInList(connected, type, actuals, index);
    if (!converted) {
        delete own_formal_type;
        return nullptr;
    }
    // For a bare actual both pointers name the same node, which the conversion may have deleted,
    // so actual has to follow. For a named connection actual is the surrounding node and stays
    // valid.
    if (connected == actual) actual = converted;
    connected = converted;

    VeriTypeInfo *actual_type = nullptr;
    if (!output) {
        // With this setting an assignment pattern on an interface port is not typed at all. Its
        // type stays null, so the assignment check further down is passed over too.
        const unsigned skip = connected->IsAssignmentPattern() && interface_port && kind == TC_INSTANCE_PORT &&
                              RuntimeVariables::GetInt("veri_allow_different_interface_actuals_for_interface_port");
        if (!skip) actual_type = connected->CheckType(const_cast<VeriTypeInfo *>(type), value_context);
        if (kind == TC_INSTANCE_PORT && formal->GetDir() == VERI_INOUT && !interface_port) {
            const VeriTypeInfo *base = actual_type ? actual_type->GetBaseType() : nullptr;
            // An inout port needs a net. Types and typeless actuals are let through, as is an
            // assignment pattern whose own IsAssignmentCompatible accepts it, since its base type
            // alone does not show what its elements are.
            if (base && !base->IsNetType() && !base->IsTypeType() && !base->IsTypeless() &&
                !(connected->IsAssignmentPattern() && connected->IsAssignmentCompatible(type))) {
                connected->Error("non-net variable cannot be connected to inout port '%s'", formal->Name());
                reported = 1;
            } else if (MessagePrinter::ErrorCount() == errors && !connected->IsValidPortExpr()) {
                // Reached only if no error has been raised so far, so an actual that failed to
                // type is not also called an invalid lvalue.
                connected->Error("illegal inout port connection for '%s' of instance '%s'; expected a net lvalue",
                                 formal->Name(), instance && instance->Name() ? instance->Name() : "");
                reported = 1;
            }
        }
        // A sequence may go to a sequence or property formal, a property only to a property
        // formal. A formal declared without a data type accepts both.
        if (kind == TC_INSTANCE_PORT && Usable(actual_type) && Usable(type) && formal->GetDataType() &&
            ((actual_type->IsSequenceType() && !type->IsSequenceType() && !type->IsPropertyType()) ||
             (actual_type->IsPropertyType() && !type->IsPropertyType())))
            connected->Error("illegal context for %s", "sequence/property");
    } else {
        // An output's actual is written to, so it is first typed alone as a target, without the
        // formal's type influencing it.
        actual_type = connected->CheckType(nullptr, TC_TARGET);
    }

    // A null actual type is let in on purpose: for an output the next step types it again, this
    // time against the formal.
    if (!Unusable(actual_type) && Usable(type)) {
        if (output && !actual_type) actual_type = connected->CheckType(const_cast<VeriTypeInfo *>(type),
                                                                       kind == TC_INSTANCE_PORT ? TC_PORT_OUTPUT : TC_TARGET);
        if (!ref) {
            if (!output) {
                // The value's type is asked and the target's type is passed. For an input the
                // actual is the value; for an output the roles swap and the formal's type is
                // asked.
                if (actual_type) actual_type->CheckAssignment(type, connected, value_context);
            } else if (actual_type) {
                const unsigned out_context = kind == TC_SEQUENCE_ARGUMENT ? TC_SEQUENCE_ACTUAL
                                             : kind == TC_INSTANCE_PORT   ? TC_PORT_INPUT
                                                                          : TC_VALUE;
                type->CheckAssignment(actual_type, connected, out_context);
            }
        } else if (Usable(actual_type)) {
            CheckRefActual(connected, connected, formal, kind, actual_type, type, formal_type ? 1 : 0);
        }
        if (!interface_port && (kind == TC_TASK_ARGUMENT || kind == TC_FUNCTION_ARGUMENT || kind == TC_INSTANCE_PORT ||
                                kind == TC_COVERGROUP_ARGUMENT)) {
            // The shapes through a reference to the formal standing at the actual.
            VeriIdRef formal_ref(formal);
            // The temporary reference has no place in the source, so it borrows that of the actual
            // and shape errors point at the connection.
            formal_ref.SetLinefile(connected->GetLinefile());
            const unsigned shape_context = kind == TC_INSTANCE_PORT ? TC_INSTANCE_PORT : TC_EXPRESSION;
            // The receiver is the side being written: the actual for an output, the formal
            // otherwise.
            if (output) connected->CheckArrayShapes(&formal_ref, shape_context);
            else formal_ref.CheckArrayShapes(connected, shape_context);
        }
    }
    // Adds the port and instance to errors raised deeper down, which know only the types. Calls
    // without an instance get no such note.
    if (instance && !reported && MessagePrinter::ErrorCount() != errors)
        connected->Info("connection type is incompatible with formal type for port '%s' in instance '%s'", formal->Name(),
                        instance->Name() ? instance->Name() : "of module");
    delete actual_type;
    delete own_formal_type;
    return actual;
}

void VeriExpression::CheckActualAgainstVhdlPort(VhdlIdDef * /*port*/, unsigned /*kind*/)
{
    // VHDL entities are not analysed yet: there is no VHDL port to check against.
}

// ---- Element counts during static elaboration ----

namespace {

// The width of an indexed part-select (a[i +: w], a[i -: w]) when it is a constant integer
// without x or z bits; 0 otherwise.
int IndexedPartSelectWidth(const VeriExpression *expr)
{
    const Array *indexes = expr ? expr->GetIndexes() : nullptr;
    const VeriExpression *index = expr ? expr->GetDimensions() : nullptr;
    // The index is found either as the dimension or as the sole entry of the index list. With
    // several indexes none is taken and the width is 0.
    if (!index && indexes && indexes->Size() == 1) index = static_cast<const VeriExpression *>(indexes->At(0));
    if (!index || !index->IsRange()) return 0;
    const unsigned token = index->GetRangeToken();
    // Only the +: and -: forms hold a width on the right. In a[7:0] the right side is a bound, so
    // it yields 0.
    if (token != VERI_PARTSELECT_UP && token != VERI_PARTSELECT_DOWN) return 0;
    const VeriExpression *width = index->GetRight();
    VeriBaseValue *value = width ? width->StaticEvaluateSized(0) : nullptr;
    int count = 0;
    // Null, real and x/z results leave the count at 0, which the caller reads as unknown, not as a
    // width of zero.
    if (value && value->Type() != VeriBaseValue::REAL && !value->HasXZ()) count = value->Integer();
    delete value;
    return count;
}

unsigned IsStringLike(const VeriConstraint *constraint)
{
    return constraint && (constraint->IsString() || constraint->ContainsString()) ? 1 : 0;
}

} // namespace

void VeriExpression::CheckUnpackedArrayWidths(VeriExpression *value)
{
    // Concatenations and patterns have no single element count to compare, and counts are only
    // settled during static elaboration, so other cases return at once.
    if (!value || value->IsConcat() || value->IsMultiConcat() || value->IsAssignmentPattern() ||
        value->IsMultiAssignmentPattern() || !IsStaticElabMode())
        return;
    // The type is needed only to learn whether the target is usable; the counts come from the
    // constraints evaluated below.
    VeriTypeInfo *target_type = CheckType(nullptr, TC_TARGET);
    const unsigned stop = Unusable(target_type);
    delete target_type;
    if (stop) return;
    VeriConstraint *target = EvaluateTypeInNewFrame();
    VeriConstraint *source = value->EvaluateTypeInNewFrame();
    // A packed or dynamic side rules out both comparisons: a packed value is not matched element
    // by element, and a dynamic one has no fixed count.
    const unsigned flat = (target && (target->IsPacked() || target->IsDynamic())) ||
                          (source && (source->IsPacked() || source->IsDynamic()));
    if (!flat && target && source) {
        // Only the index constraint directly on each side is compared; the element constraints
        // merely have to exist. Four elements against eight is an error, while a difference
        // further in is not noticed at this step. Strings are left out.
        const VeriConstraint *target_index = target->GetIndexConstraint();
        const VeriConstraint *source_index = source->GetIndexConstraint();
        if (target_index && source_index && target->GetElementConstraint() && source->GetElementConstraint() &&
            !IsStringLike(target) && !IsStringLike(source) &&
            target_index->NumOfElements() != source_index->NumOfElements())
            Error("unpacked array widths (%d versus %d) do not match", (int)target_index->NumOfElements(),
                  (int)source_index->NumOfElements());
    } else if (!flat && (target || source)) {
        // The side without a type is an indexed part-select of a known width.
        const VeriConstraint *typed_index = (target ? target : source)->GetIndexConstraint();
        // The width is taken from whichever side has no constraint. For a target of 4 elements and
        // the value a[i +: 3], the width 3 differs from 4 and the message reads 4 versus 3. The
        // typed side is named first even when it is the value.
        const int width = IndexedPartSelectWidth(target ? value : this);
        if (typed_index && width && (unsigned)width != typed_index->NumOfElements())
            Error("array element widths (%d versus %d) do not match", (int)typed_index->NumOfElements(), width);
    }
    delete target;
    delete source;
}

// ---- Static initial values ----

namespace {

class ReferencedIds : public VeriVisitor {
public:
    void VisitIdRef(VeriIdRef &node) override
    {
        // Repeated references are all kept, so a variable used twice in the initial value is
        // reported twice.
        if (node.GetId()) _ids.InsertLast(node.GetId());
    }
    Array _ids{2};
};

} // namespace

void VeriExpression::CheckStaticInitialValue(VeriIdDef *variable) const
{
    // An automatic variable is initialised each time its scope is entered, when other automatic
    // variables exist too, so only static ones are checked.
    if (!variable || variable->IsAutomatic()) return;
    ReferencedIds visit;
    visit.TraverseNode(const_cast<VeriExpression *>(this));
    for (unsigned i = 0; i < visit._ids.Size(); i++) {
        const VeriIdDef *id = static_cast<const VeriIdDef *>(visit._ids.At(i));
        // A static variable is initialised before any automatic variable has storage. Automatic
        // functions and tasks are excluded because calling one does not read such storage.
        if (id->IsAutomatic() && id->IsVar() && !id->IsFunction() && !id->IsTask())
            Error("non-static variable '%s' cannot be used in initial expression for static variable '%s'", id->Name(),
                  variable->Name());
    }
}

// ---- Assignment compatibility of pattern elements ----

unsigned VeriExpression::IsAssignmentCompatible(const VeriTypeInfo * /*target*/)
{
    // The target is ignored; the answer depends only on what the expression is. A null type counts
    // as compatible, so an element that could not be typed causes no further error.
    VeriTypeInfo *type = CheckType(nullptr, TC_PORT_INPUT);
    if (!type) return 1;
    const VeriTypeInfo *base = type->GetBaseType();
    // Nets, types, typeless expressions and VHDL types pass. An ordinary variable does not, which
    // is what the inout check in CheckActualAgainstFormal relies on.
    const unsigned compatible = !base || base->IsNetType() || base->IsTypeType() || base->IsTypeless() || type->IsFromVhdl();
    delete type;
    return compatible;
}

unsigned VeriConcat::IsAssignmentCompatible(const VeriTypeInfo *target)
{
    for (unsigned i = 0; _exprs && i < _exprs->Size(); i++) {
        VeriExpression *element = static_cast<VeriExpression *>(_exprs->At(i));
        if (!element) continue;
        const VeriTypeInfo *element_target = nullptr;
        // Struct targets are matched by position, so element 1 gets the type of member 1; other
        // targets give the same element type to each position. Nested concatenations pass the type
        // on in the same way.
        if (target) element_target = target->IsStruct() ? target->GetMemberTypeAt(i) : target->GetElementType();
        // One incompatible element decides the result. Null elements are skipped, and an empty
        // list is compatible.
        if (!element->IsAssignmentCompatible(element_target)) return 0;
    }
    return 1;
}

// Resolution of calls: function calls (with the binding of each argument to its formal and
// the argument-count checks), system function calls and 'new'. The argument binding is
// shared with the task-enable statement.
#include "Array.h"
#include "Map.h"
#include "Message.h"
#include "Set.h"
#include "Strings.h"
#include "VeriAms.h"
#include "VeriConstVal.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriResolve_Util.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "VeriTypeInfo.h"
#include "VeriVisitor.h"

using VeriResolve::In;
using VeriResolve::InCodes;

namespace VeriResolve {

namespace {

// The identifier the text of a plain name or of an element of one (a, a[i]) finds in scope.
const VeriIdDef *FindPlainName(const VeriExpression *name, VeriScope *scope)
{
    const unsigned plain = name && (name->IsIdRef() || (name->IsIndexedName() && name->GetPrefix() &&
                                                         name->GetPrefix()->IsIdRef()));
    const char *text = plain ? name->GetName() : nullptr;
    return text && scope ? scope->Find(text) : nullptr;
}

// The identifier a plain or indexed name stands for: the bound one, else the one its name
// finds in scope (when given), so that a name may be asked about before it is resolved.
const VeriIdDef *NamedId(const VeriExpression *name, VeriScope *scope)
{
    const VeriIdDef *id = name ? name->GetId() : nullptr;
    return id ? id : FindPlainName(name, scope);
}

} // namespace

unsigned NamesInstance(const VeriExpression *actual, VeriScope *scope)
{
    const VeriIdDef *named = FindPlainName(actual, scope);
    return named && (named->IsInst() || named->IsInterfacePort()) ? 1 : 0;
}

const VeriIdDef *MemberThroughObject(const VeriExpression *name, VeriScope *scope)
{
    if (name && name->IsIndexedName() && name->GetPrefix() && !name->GetPrefix()->IsIndexedName())
        name = name->GetPrefix();
    if (!name || name->GetClassId() != ID_VeriSelectedName || !name->GetSuffix()) return nullptr;
    const VeriIdDef *object = NamedId(name->GetPrefix(), scope);
    const VeriDataType *type = object && object->IsVar() ? object->GetEffectiveDataType() : nullptr;
    const VeriIdDef *class_id = type ? ClassOfTypedef(type->GetId()) : nullptr;
    VeriScope *class_scope = class_id ? class_id->LocalScope() : nullptr;
    return class_scope ? class_scope->FindInClassHierarchy(name->GetSuffix(), nullptr, nullptr, 1) : nullptr;
}

unsigned IsInferredCallName(const char *name)
{
    return name && (Strings::equal(name, "inferred_clock") || Strings::equal(name, "inferred_disable")) ? 1 : 0;
}

unsigned IsVirtualInterfaceValue(const VeriExpression *expr, VeriScope *scope)
{
    // A call answers by its function's return type.
    if (expr && expr->IsFunctionCall()) expr = expr->GetPrefix();
    const VeriIdDef *id = NamedId(expr, scope);
    if (!id) id = MemberThroughObject(expr, scope);
    return id && id->IsVirtualInterface() ? 1 : 0;
}

// Binds the arguments of a call of id (null: unresolved) to its formals, reports misplaced,
// unknown, repeated and missing arguments, and resolves each argument in the context its
// formal selects. Answers nothing; 'at' is the call.
namespace {

// The scope the arguments of obj.randomize(...) are looked up in: they name members of the
// object's class, so the class's scope when the object's type is a class, else the caller's.
VeriScope *RandomizeArgumentScope(const VeriName *called, VeriScope *scope)
{
    const VeriExpression *prefix = called ? called->GetPrefix() : nullptr;
    const VeriIdDef *object = prefix ? prefix->GetId() : nullptr;
    const VeriDataType *type = object && object->IsVar() ? object->GetEffectiveDataType() : nullptr;
    const VeriIdDef *named = type ? type->GetId() : nullptr;
    VeriScope *class_scope = named && named->IsClassOrInterfaceType() ? named->LocalScope() : nullptr;
    return class_scope ? class_scope : scope;
}

// An interface instance given to a formal declared with a type parameter as its type: the
// actual parameter decides what the argument may be (`C#(virtual bus_if)::set(..., bus)`,
// also an element of an instance array, `bus[1]`, or a modport of one, `bus.drv`), so the
// instance is taken as for an interface port.
unsigned NamesModportOfInstance(const VeriExpression *actual, VeriScope *scope);

unsigned NamesInstanceForTypeParameter(const VeriIdDef *formal, const VeriExpression *actual, VeriScope *scope)
{
    const VeriDataType *data_type = formal->GetDataType();
    const VeriIdDef *type_id = data_type && data_type->IsTypeRef() ? data_type->GetId() : nullptr;
    if (!type_id || !type_id->IsParam() || !type_id->IsTypeParam()) return 0;
    return NamesInstance(actual, scope) || NamesModportOfInstance(actual, scope);
}

// A modport of an interface instance or interface port (`bus.drv`, `bus[1].drv`): the suffix
// is a modport of the interface, or the interface is not known yet.
unsigned NamesModportOfInstance(const VeriExpression *actual, VeriScope *scope)
{
    if (!actual || actual->GetClassId() != ID_VeriSelectedName || !actual->GetSuffix()) return 0;
    const VeriIdDef *named = FindPlainName(actual->GetPrefix(), scope);
    if (!named || !(named->IsInst() || named->IsInterfacePort())) return 0;
    const VeriIdDef *interface_id = nullptr;
    if (named->IsInst()) {
        const VeriModule *unit = named->GetInstantiatedUnit();
        interface_id = unit ? unit->GetId() : nullptr;
    } else {
        const VeriDataType *port_type = named->GetDataType();
        interface_id = port_type ? port_type->GetId() : nullptr;
        // A port typed by a modport already (`bus_if.mp bus`) has no modports to select.
        if (interface_id && interface_id->IsModportId()) return 0;
    }
    const VeriScope *unit_scope = interface_id ? interface_id->LocalScope() : nullptr;
    if (!unit_scope) return 1;
    const VeriIdDef *suffix = unit_scope->FindLocal(actual->GetSuffix());
    return suffix && suffix->IsModportId() ? 1 : 0;
}

// Whether a slot from position on is a port without a name.
unsigned NamelessFrom(const Array &slots, unsigned position)
{
    for (unsigned i = position; i < slots.Size(); i++)
        if (!slots.At(i)) return 1;
    return 0;
}

} // namespace

namespace {

// The calls whose arguments were all checked as they were resolved (CallArgumentsChecked),
// in the order they were noted; each resolution of call arguments drops the notes made
// within it and then notes its own call.
Set *g_checked_calls = nullptr;
Array *g_checked_order = nullptr;

class CheckedCallNote {
public:
    explicit CheckedCallNote(const VeriTreeNode *call) : _call(call)
    {
        if (!g_checked_calls) {
            g_checked_calls = new Set(POINTER_HASH);
            g_checked_order = new Array(8);
        }
        // A node resolved again (or a new node at the address of a deleted one) is noted afresh.
        g_checked_calls->Remove(call);
        _mark = g_checked_order->Size();
    }
    ~CheckedCallNote()
    {
        while (g_checked_order->Size() > _mark) g_checked_calls->Remove(g_checked_order->RemoveLast());
        if (all_checked && g_checked_calls->Insert(_call)) g_checked_order->InsertLast(_call);
    }
    CheckedCallNote(const CheckedCallNote &) = delete;
    CheckedCallNote &operator=(const CheckedCallNote &) = delete;

    unsigned all_checked = 0;

private:
    const VeriTreeNode *_call;
    unsigned _mark;
};

// The first of the formals with the name, or null.
const VeriIdDef *FirstFormalNamed(const Array *formals, const char *name)
{
    for (unsigned i = 0; formals && i < formals->Size(); i++) {
        const VeriIdDef *formal = static_cast<const VeriIdDef *>(formals->At(i));
        if (formal && Strings::equal(formal->Name(), name)) return formal;
    }
    return nullptr;
}

} // namespace

unsigned CallArgumentsChecked(const VeriExpression *call) { return g_checked_calls && g_checked_calls->GetItem(call); }

// A constructor named through a class (super.new, C::new) that the class does not declare:
// constructors are not inherited, so the call is to the class's implicit constructor, which
// takes no arguments (its base's constructor takes those of the 'extends' clause, if any).
unsigned CallsImplicitConstructor(const VeriIdDef *id, const VeriName *called)
{
    if (!id || !called || !id->IsFunction() || !Strings::equal(id->Name(), "new")) return 0;
    const VeriExpression *prefix = called->GetPrefix();
    const VeriIdDef *cls = prefix ? prefix->GetId() : nullptr;
    const VeriScope *target = cls && cls->IsClassOrInterfaceType() ? cls->ScopeOfDeclaredItem() : nullptr;
    return target && id->GetDeclaringScope() != target;
}

void ResolveCallArguments(const VeriTreeNode *at, VeriIdDef *id, Array *args, VeriScope *scope, unsigned context,
                          const VeriName *called)
{
    CheckedCallNote note(at);
    Array *formals = id ? FormalsOf(id) : nullptr;
    // Ports a prototype gives by their type alone take positional arguments too.
    Array slots(2);
    const unsigned nameless = PositionalFormals(id, slots);
    const Array *by_position = nameless ? &slots : formals;
    const unsigned formal_count = by_position ? by_position->Size() : 0;
    // Through a class specialisation (`C#(string)::f(...)`) the formals have the types its
    // actual parameters give them.
    VeriParamBindings bindings(args);
    if (id && called && called->IsScopeName()) called->ResolveSpecializationScope(bindings, 0);
    VeriScope *formal_scope = id ? id->ScopeOfDeclaredItem() : nullptr;
    if (!formal_scope && id && id->GetModuleItem()) formal_scope = id->GetModuleItem()->LocalScope();
    const unsigned is_let = id && id->IsLetId();
    const unsigned randomize = id && id->GetFunctionType() == 1293;
    Map connected(POINTER_HASH, formal_count ? formal_count : 1);
    const unsigned sequence_like = is_let || IsSequenceId(id) || IsPropertyId(id);
    const unsigned checks_actuals = id && !randomize && (sequence_like || id->IsTask() || id->IsFunction());
    const unsigned actual_kind = sequence_like ? TC_SEQUENCE_ARGUMENT : id && id->IsTask() ? TC_TASK_ARGUMENT : TC_FUNCTION_ARGUMENT;
    unsigned seen_named = 0, open = 0, positional = 0, stop_positional = 0, nameless_given = 0;
    if (randomize || (called && called->GetFunctionType() == 1293)) scope = RandomizeArgumentScope(called, scope);
    // Whether every argument is checked against its formal here as a function call's type
    // check would check it (a task's arguments and ports without names are checked
    // otherwise).
    unsigned &all_checked = note.all_checked;
    all_checked = at && at->GetClassId() == ID_VeriFunctionCall && checks_actuals && !nameless && !id->IsTask() &&
                           !(called && called->GetFunctionType() == 1293);
    for (unsigned i = 0; args && i < args->Size(); i++) {
        VeriExpression *arg = static_cast<VeriExpression *>(args->At(i));
        VeriIdDef *formal = nullptr;
        VeriExpression *actual = arg;
        const char *formal_name = arg ? arg->GetNamedFormal() : nullptr;
        if (formal_name) {
            seen_named = 1;
            actual = arg->GetConnection();
            if (actual == arg || (actual && actual->IsPortOpen())) actual = nullptr;
            if (id && formal_scope) formal = formal_scope->FindLocal(formal_name);
            if (id && formals && !formal) {
                arg->Error("'%s' has no port called '%s'", id->Name(), formal_name);
                id->Info("'%s' is declared here", id->Name());
            } else if (formal && !formal->IsPort()) {
                arg->Error("no definition could be found for port '%s'", formal_name);
                formal = nullptr;
            }
            if (!actual) open = 1;
            // The type check of the call takes the first formal of the name.
            if (formal != FirstFormalNamed(formals, formal_name)) all_checked = 0;
            // An open connection (.a()) binds its formal but gives it no actual: the formal's
            // value in the map stays null.
            if (formal && !randomize) {
                if (connected.GetItem(formal)) arg->Error("port '%s' is already connected", formal_name);
                else connected.Insert(formal, actual ? formal : nullptr);
            }
        } else {
            if (seen_named) (arg ? arg : at)->Error("positional arguments must occur before named arguments");
            // The arguments of randomize name the variables to randomise, not formals.
            if (!stop_positional && by_position && !randomize) {
                if (positional < formal_count) {
                    formal = static_cast<VeriIdDef *>(by_position->At(positional));
                    // An empty argument leaves its formal to its default.
                    if (formal) {
                        if (arg) connected.Insert(formal, formal);
                    } else if (nameless) {
                        nameless_given++;
                    }
                } else if (id) {
                    at->Error("'%s' requires %d arguments", id->Name(), (int)formal_count);
                    stop_positional = 1;
                }
            }
            positional++;
            if (!arg) open = 1;
        }
        if (!actual) continue;
        unsigned arg_context = context;
        if (is_let) arg_context = 65;
        else if (context == 41) arg_context = 0;
        else if (!formal || formal->IsInterfacePort() || formal->IsVirtualInterface() ||
                 NamesInstanceForTypeParameter(formal, actual, scope))
            // A method through a handle is bound only by the handle's type, which may take an
            // interface as a type parameter (`h.add(bus)`, `h.q.push_back(bus)`): an instance is
            // then taken as for an interface port. So is one given to a virtual-interface formal
            // (its type named directly or by a typedef): the instance is the value it takes.
            arg_context = id || (called && called->GetPrefix() && NamesInstance(actual, scope)) ? 8 : context;
        else if ((formal->IsOutput() || formal->IsInout()) && context != 9 && context != 10) arg_context = 20;
        // The actual of a sequence or property formal may be any sequence or property
        // expression, also where the instance stands outside an assertion (the prefix of
        // triggered, an event control): it is taken as a connection (8) there.
        if (sequence_like && !is_let && arg_context != 20 && !TakesSequence(arg_context))
            arg_context = 8;
        const unsigned errors = MessagePrinter::ErrorCount();
        // Calls nest in their arguments (f(f(f(x)))): each level is one of the depth guard.
        if (!Enter(at)) {
            all_checked = 0;
            continue;
        }
        if (arg_context == 20) actual->ResolveAsTarget(scope, arg_context);
        else actual->Resolve(scope, arg_context);
        Leave();
        // A clocked sequence (@(posedge clk) s) is no value for a subprogram; a sequence or
        // property argument takes its clock from the instance.
        if (actual->IsClockedSequence() && id && (id->IsFunction() || id->IsTask()) && !sequence_like)
            actual->Error("function/task argument cannot contain a clocked expression");
        else if (actual->IsClockedSequence() && sequence_like)
            actual->Warning("clocked expression cannot be in the argument of a property/sequence");
        // The actual against its formal (unless resolution reported on it); a converted
        // actual takes its place in the list.
        if (formal && checks_actuals && MessagePrinter::ErrorCount() == errors) {
            VeriExpression::CheckActualAgainstFormal(arg, formal, actual_kind, args, (int)i, nullptr, nullptr);
        } else {
            all_checked = 0;
        }
        // A ref formal of a task or function binds to an object: the actual must be a name
        // (possibly indexed or selected), not a value.
        if (formal && !sequence_like && checks_actuals && (formal->IsRef() || formal->IsConstRef()) &&
            MessagePrinter::ErrorCount() == errors && (!actual->AsName() || actual->IsFunctionCall()))
            actual->Error("illegal expression for ref type port '%s'", formal->Name());
    }
    if (!id || !by_position || randomize || CallsImplicitConstructor(id, called)) return;
    if (connected.Size() + nameless_given >= formal_count && !open) return;
    // A port without a name cannot be named in the message; the count stands for it.
    if (!VeriNode::IsSystemVerilog() || (nameless && positional < formal_count && !stop_positional &&
                                         NamelessFrom(slots, positional))) {
        if (!stop_positional) at->Error("'%s' requires %d arguments", id->Name(), (int)formal_count);
        return;
    }
    for (unsigned i = 0; i < formal_count; i++) {
        VeriIdDef *formal = static_cast<VeriIdDef *>(by_position->At(i));
        if (formal && !connected.GetValue(formal) && !formal->GetInitialValue())
            at->Error("port '%s' is not connected on %s call '%s'", formal->Name(), id->IsTask() ? "task" : "function",
                      id->Name());
    }
}

} // namespace VeriResolve

// ---- VeriFunctionCall ----

namespace VeriResolve {

// An array method that may take a with clause, called without one: an iterator argument
// needs the clause, and the elements must suit the method. Also the check of the same call
// written as a statement.
void CheckArrayMethodWithoutWith(const VeriExpression *call, VeriExpression *prefix, unsigned method, const Array *args)
{
    VeriTypeInfo *prefix_type = prefix ? prefix->CheckType(nullptr, TC_EXPRESSION) : nullptr;
    const VeriTypeInfo *element = prefix_type ? prefix_type->GetElementType() : nullptr;
    if (element) {
        const VeriExpression *first = args && args->Size() ? static_cast<VeriExpression *>(args->At(0)) : nullptr;
        if ((args && args->Size() > 1) || first)
            call->Error("with clause is not specified for iterator argument in array manipulation method %s",
                        VeriNode::PrintToken(method));
        call->CheckArrayMethodWithClause(prefix, method, prefix_type);
    }
    delete prefix_type;
}

} // namespace VeriResolve

namespace {

// In AMS mode a call of no declared function with a plain name and one or two arguments is
// an access function of a discipline, V(a) or I(a, b): its arguments name nets, ports and
// branches, which are no values. A dotted name ending in "branch" is an unnamed branch
// reference, top.u.branch(a, b). Resolves the arguments and checks each terminal: of a
// branch reference its discipline, of an access function the function's validity for it.
// Answers whether the call is one: an access function always (an invalid one is reported
// here, its nets are no values to report again), a branch reference when nothing was wrong.
unsigned ResolveAccessFunction(const VeriExpression *call, const VeriName *name, const Array *args, VeriScope *scope)
{
    if (!VeriNode::IsAms() || !name || !args || !args->Size() || args->Size() > 2) return 0;
    const unsigned branch_reference = name->GetPrefix() && Strings::equal(name->GetSuffix(), "branch");
    if (!branch_reference && name->GetClassId() != ID_VeriIdRef) return 0;
    for (unsigned i = 0; i < args->Size(); i++)
        if (!args->At(i) || static_cast<const VeriExpression *>(args->At(i))->GetConnection() != args->At(i)) return 0;
    VeriResolve::Exprs(args, scope, 8);
    // Only two plain names can repeat: V(a[0], a[1]) names two different nets of one array.
    const VeriExpression *arg0 = static_cast<const VeriExpression *>(args->At(0));
    const VeriExpression *arg1 = args->Size() == 2 ? static_cast<const VeriExpression *>(args->At(1)) : nullptr;
    const unsigned plain = arg1 && arg0->GetClassId() == ID_VeriIdRef && arg1->GetClassId() == ID_VeriIdRef;
    const VeriIdDef *first = plain ? arg0->GetId() : nullptr;
    const VeriIdDef *second = plain ? arg1->GetId() : nullptr;
    if (first && first == second)
        call->Error("call to access function '%s' with repeated argument '%s'", name->GetName(), first->Name());
    // V(top.u.branch(a, b)): the terminals are those of the branch reference.
    const Array *terminals = args;
    const VeriExpression *inner = !branch_reference && arg0->IsFunctionCall() ? arg0->GetPrefix() : nullptr;
    if (inner && inner->GetPrefix() && Strings::equal(inner->GetSuffix(), "branch") && arg0->GetArguments()) {
        terminals = arg0->GetArguments();
        if (args->Size() > 1) call->Error("access function can have one hierarchical unnamed branch reference");
    }
    const unsigned errors = MessagePrinter::ErrorCount();
    const VeriIdDef *reference = nullptr;
    for (unsigned i = 0; i < terminals->Size(); i++) {
        const VeriIdDef *id = VeriAmsBranchDecl::TerminalId(static_cast<const VeriExpression *>(terminals->At(i)));
        if (!id) continue;
        if (branch_reference) {
            const VeriIdDef *discipline = id->GetTypeScopeOwner();
            if (!discipline) continue;
            if (!reference) {
                reference = discipline;
                if (!discipline->IsContinuousDiscipline()) call->Error("branch terminal should belong to a continuous discipline");
                continue;
            }
            const VeriAmsDiscipline *mine = VeriAmsDiscipline::Of(reference), *theirs = VeriAmsDiscipline::Of(discipline);
            if (mine && theirs && !mine->IsCompatible(theirs)) call->Error("disciplines for branch terminals should be compatible");
            continue;
        }
        (void)id->IsValidAccessFunction(name->GetName(), call);
        if (terminals->Size() == 1 && id->IsGround()) call->Warning("illegal use of ground net '%s'", id->Name());
    }
    return branch_reference ? (MessagePrinter::ErrorCount() == errors ? 1 : 0) : 1;
}

// Whether an actual of a let names only constants: parameters, genvars, types, functions,
// lets and formals that stand for constants themselves (all its names are bound by now).
class ConstantNames : public VeriVisitor {
public:
    unsigned _constant = 1;
    void VisitIdRef(VeriIdRef &node) override { Name(node.GetId()); }
    // pkg::P and C::P: the name the selection ends in.
    void VisitSelectedName(VeriSelectedName &node) override { Name(node.GetId()); }

private:
    void Name(const VeriIdDef *id)
    {
        if (!id || !(id->IsParam() || id->IsGenVar() || id->IsTypeParam() || id->IsClassOrInterfaceType() ||
                     id->IsFunction() || id->IsLetId() || (id->IsSeqPropertyFormal() && id->IsVariableBit28())))
            _constant = 0;
    }
};

unsigned NamesOnlyConstants(VeriExpression *actual)
{
    if (!actual) return 0;
    if (actual->IsConstExpr()) return 1;
    ConstantNames names;
    names.TraverseNode(actual);
    return names._constant;
}

// A let used in a constant expression is constant when its body is with its actuals in
// place of its formals: while the body is resolved for such a use, each formal whose actual
// (or, left out, whose default) names only constants counts as a constant.
class LetFormalsAsConstants {
public:
    LetFormalsAsConstants(const VeriIdDef *let, const Array *args) : _marked(2)
    {
        const Array *formals = VeriResolve::FormalsOf(let);
        const VeriModuleItem *decl = let ? let->GetModuleItem() : nullptr;
        VeriScope *scope = decl ? decl->LocalScope() : nullptr;
        Map actuals(POINTER_HASH, 2);  // formal -> its actual
        for (unsigned i = 0; args && i < args->Size(); i++) {
            const VeriExpression *arg = static_cast<const VeriExpression *>(args->At(i));
            if (!arg) continue;
            const char *named = arg->GetNamedFormal();
            VeriIdDef *formal = nullptr;
            if (named) formal = scope ? scope->FindLocal(named) : nullptr;
            else if (formals && i < formals->Size()) formal = static_cast<VeriIdDef *>(formals->At(i));
            VeriExpression *actual = arg->GetConnection();
            if (formal && actual && !(named && actual == arg)) actuals.Insert(formal, actual);
        }
        for (unsigned i = 0; formals && i < formals->Size(); i++) {
            VeriIdDef *formal = static_cast<VeriIdDef *>(formals->At(i));
            if (!formal || !formal->IsSeqPropertyFormal() || formal->IsVariableBit28()) continue;
            VeriExpression *actual = static_cast<VeriExpression *>(actuals.GetValue(formal));
            if (!NamesOnlyConstants(actual ? actual : formal->GetInitialValue())) continue;
            _marked.InsertLast(formal);
        }
        // Marked after all are judged: an actual naming another formal of this let is not
        // made constant by it.
        for (unsigned i = 0; i < _marked.Size(); i++) static_cast<VeriIdDef *>(_marked.At(i))->SetVariableBit28();
    }
    ~LetFormalsAsConstants()
    {
        for (unsigned i = 0; i < _marked.Size(); i++) static_cast<VeriIdDef *>(_marked.At(i))->ClearVariableBit28();
    }
    LetFormalsAsConstants(const LetFormalsAsConstants &) = delete;
    LetFormalsAsConstants &operator=(const LetFormalsAsConstants &) = delete;

private:
    Array _marked;
};

} // namespace

// The variables named by the arguments of randomize: 'std::randomize(a)' and a plain
// 'randomize(a)' outside classes randomise variables of the scope, 'obj.randomize(a)' and a
// plain call inside a class properties of the object's class. A handle of a class that is
// not known here leaves the arguments unchecked.
static void CheckRandomizeArguments(const VeriName *func_name, const Array *args, VeriScope *scope)
{
    const unsigned count = args ? args->Size() : 0;
    if (!count || !scope) return;
    const VeriExpression *prefix = func_name->GetPrefix();
    const unsigned keyword = prefix ? prefix->GetKeywordToken() : 0;
    const unsigned scoped = func_name->GetClassId() == ID_VeriScopeName;
    const VeriIdDef *class_id = nullptr;
    if (prefix && !scoped && keyword != VERI_THIS && keyword != VERI_SUPER) {
        const VeriIdDef *handle = prefix->GetId();
        const VeriDataType *type = handle && handle->IsVar() ? handle->GetEffectiveDataType() : nullptr;
        class_id = type ? type->GetId() : nullptr;
        if (!class_id || !class_id->IsClassOrInterfaceType() || !class_id->ScopeOfDeclaredItem()) return;
    }
    const unsigned scope_randomize = scoped || (!prefix && !scope->GetContainingClass());
    for (unsigned i = 0; i < count; i++) {
        const VeriExpression *arg = static_cast<const VeriExpression *>(args->At(i));
        // A name that resolution left unbound was reported there.
        if (arg && arg->GetName() && !arg->GetId() && !arg->GetPrefix() && !arg->IsIndexedName()) continue;
        VeriFunctionCall::CheckRandomizeArgument(arg, scope_randomize, count, class_id, scope);
    }
}

namespace {

// A function called from a constraint runs while the solver does: it is automatic (an
// imported function keeps no state of its own) and only reads its arguments.
void CheckConstraintCall(const VeriFunctionCall &call, const VeriIdDef *id, unsigned is_void, unsigned assertion)
{
    const unsigned method = call.GetFunctionType();
    if (method == 1260 || method == 1292) call.Warning("illegal call to %s in constraint block", id->Name());
    if (id->IsFunction()) {
        const VeriModuleItem *decl = id->GetModuleItem();
        if (!id->IsAutomatic() && !(decl && decl->IsDPIDecl()))
            call.Error("only automatic functions are allowed in a constraint block");
        const Array *formals = id->GetPortIds();
        for (unsigned i = 0; formals && i < formals->Size(); i++) {
            const VeriIdDef *formal = static_cast<const VeriIdDef *>(formals->At(i));
            const unsigned dir = formal ? formal->GetDir() : (unsigned)VERI_INPUT;
            if (dir != VERI_INPUT && dir != VERI_CONST)
                call.Error("only input and const ref ports are allowed in a function called from a constraint block");
        }
    }
    if (is_void) call.Error("invalid use of void function '%s'", id->Name());
    if (assertion) call.Error("'%s' is not valid in an expression", id->Name());
}

} // namespace

void VeriFunctionCall::Resolve(VeriScope *scope, unsigned context)
{
    if (!_func_name) return;
    _func_name->Resolve(scope, 23);
    _function_type = _func_name->GetFunctionType();
    VeriIdDef *id = _func_name->GetId();
    if (!id) VeriResolve::NoteUnboundCall(_func_name);
    if (id && (id->IsFunction() || id->IsTask()) && !id->GetModuleItem()) id = nullptr;
    if (id && id->IsLetId() && scope && scope->GetContainingLet() == id) {
        Error("'let' construct '%s' must be defined before it is used", id->Name());
        _func_name->SetReferencedVariable(nullptr);
        id = nullptr;
    }
    const unsigned sequence = VeriResolve::IsSequenceId(id), property = VeriResolve::IsPropertyId(id);
    // Met again while its own declaration is resolved: a property may recur, a sequence may not.
    if (id && id->HasRecursionGuard()) {
        const VeriModuleItem *decl = id->GetModuleItem();
        if (sequence && decl && decl->GetId() == id) Error("cyclic reference to SVA %s '%s'", "sequence", id->Name());
        return;
    }
    if (id && !id->IsFunction() && !sequence && !property && !id->IsLetId() && !id->IsCovergroupType() &&
        !(context == 41 && id->IsClassOrInterfaceType())) {
        Error("'%s' is not a function", id->Name());
        id = nullptr;
    }
    if (id) {
        VeriModuleItem *decl = id->GetModuleItem();
        const unsigned is_void = id->IsFunction() && decl && decl->GetType() == VERI_VOID && id->GetFunctionType() != 1315;
        if (InCodes<0, 1, 2, 3, 4, 8, 9, 10, 11, 15, 17, 24, 33, 56, 57, 59, 63>(context)) {
            if (is_void) Error("invalid use of void function '%s'", id->Name());
            if (InCodes<15, 17, 56>(context) ? property : (context != 8 && (property || sequence)))
                Error("'%s' is not valid in an expression", id->Name());
        } else if (InCodes<5, 6, 7, 18, 19, 20, 21, 22, 28, 53>(context)) {
            Error("function call '%s' is not allowed here", id->Name());
        } else if (context == 37 || context == 38) {
            if (context == 38 && property) Error("property instance '%s' is not allowed in a sequence expression", id->Name());
            if (is_void) Error("invalid use of void function '%s'", id->Name());
        } else if (context == 39 || context == 40) {
            CheckConstraintCall(*this, id, is_void, property || sequence);
        }
    }
    if (!id && !_function_type && ResolveAccessFunction(this, _func_name, _args, scope)) {
        ResolveAttributes(scope);
        return;
    }
    VeriResolve::ResolveCallArguments(this, id, _args, scope, context, _func_name);
    if (_function_type == 1293 || (id && id->GetFunctionType() == 1293)) CheckRandomizeArguments(_func_name, _args, scope);
    if (!id && _func_name->GetPrefix() && IsArrayMethodWithClauseId(_function_type))
        VeriResolve::CheckArrayMethodWithoutWith(this, _func_name->GetPrefix(), _function_type, _args);
    if (id) {
        if (sequence || property || id->IsLetId()) {
            VeriModuleItem *decl = id->GetModuleItem();
            if (decl && decl->GetId() == id && !id->HasRecursionGuard()) {
                id->SetRecursionGuard();
                if (id->IsLetId() && InCodes<9, 10, 11, 25>(context)) {
                    LetFormalsAsConstants constants(id, _args);
                    decl->Resolve(scope, context);
                } else {
                    decl->Resolve(scope, context == 50 ? (sequence ? 38 : 37) : context);
                }
                id->ClearRecursionGuard();
            } else if (decl && sequence) {
                Error("cyclic reference to SVA %s '%s'", "sequence", id->Name());
            }
        }
        VeriModuleItem *decl = id->GetFunctionDecl();
        if (decl && InCodes<9, 10, 11, 13, 25, 26>(context)) VeriResolve::ConstantFunctionUse(decl, this, id->Name());
    }
    ResolveAttributes(scope);
}

void VeriFunctionCall::ResolveName(VeriScope *scope, unsigned context, unsigned reverse)
{
    if (!_func_name) return;
    _func_name->ResolveName(scope, 23, reverse);
    VeriIdDef *id = _func_name->GetId();
    if (id && !id->IsFunction() && !VeriResolve::IsSequenceId(id) && !VeriResolve::IsPropertyId(id))
        Error("'%s' is not a function", id->Name());
    (void)context;
    // A sequence or property instance as a prefix (s(a ##1 b).triggered) takes sequence and
    // property expressions as its actuals.
    const unsigned arg_context = VeriResolve::IsSequenceId(id) || VeriResolve::IsPropertyId(id) ? 8 : 0;
    for (unsigned i = 0; _args && i < _args->Size(); i++) {
        VeriExpression *arg = static_cast<VeriExpression *>(_args->At(i));
        VeriExpression *actual = arg ? arg->GetConnection() : nullptr;
        if (actual) actual->Resolve(scope, arg_context);
    }
}

void VeriFunctionCall::ResolveMethodCall(VeriScope *scope, unsigned /*context*/)
{
    if (_func_name) _func_name->ResolveMethodCall(scope, 23);
    if (_args && _args->Size() >= 2) Error("illegal left hand side of with clause");
}

// ---- VeriSystemFunctionCall ----

namespace {

// Whether the name stands in the list.
template <size_t N>
unsigned IsNameIn(const char *name, const char *const (&names)[N])
{
    if (!name) return 0;
    for (const char *n : names)
        if (Strings::equal(n, name)) return 1;
    return 0;
}

// System functions accepted in Verilog constant expressions.
unsigned IsConstantSystemFunction(const char *name)
{
    static const char *const kNames[] = {
        "realtime", "time", "stime", "bitstoreal", "itor", "signed", "realtobits", "rtoi", "unsigned", "random",
        "dist_chi_square", "dist_erlang", "dist_exponential", "dist_normal", "dist_poisson", "dist_t", "dist_uniform",
        "clog2", "ln", "log10", "exp", "sqrt", "pow", "floor", "ceil", "sin", "cos", "tan", "asin", "acos", "atan",
        "atan2", "hypot", "sinh", "cosh", "tanh", "asinh", "acosh", "atanh", "abstime", "analog_node_alias",
        "analog_port_alias", "arandom", "rdist_chi_square", "rdist_erlang", "rdist_exponential", "rdist_normal",
        "rdist_poisson", "rdist_t", "rdist_uniform", "simparam", "simparam$str", "temperature", "vt", "simprobe",
        "discontinuity", "bound_step", "mfactor", "xposition", "yposition", "angle", "hflip", "vflip", "param_given",
        "port_connected", "table_model", "driver_type",
    };
    return IsNameIn(name, kNames);
}

// System functions that only SystemVerilog defines.
unsigned IsSystemVerilogOnlyFunction(const char *name)
{
    static const char *const kNames[] = {
        "assertkill", "assertoff", "asserton", "bits", "bitstoshortreal", "shortrealtobits", "cast", "countones",
        "isunknown", "onehot", "onehot0", "dimensions", "unpacked_dimensions", "high", "increment", "left", "length",
        "low", "right", "size", "inset", "insetz", "fell", "rose", "stable", "sampled", "changed", "past",
        "coverage_control", "coverage_merge", "coverage_save", "coverage_get_max", "coverage_get", "isunbounded",
        "countbits", "system", "sformatf", "psprintf", "inferred_clock", "inferred_disable",
    };
    return IsNameIn(name, kNames);
}

unsigned ArgCount(const Array *args)
{
    if (!args) return 0;
    // "()" is one empty argument.
    if (args->Size() == 1 && !args->At(0)) return 0;
    return args->Size();
}

VeriExpression *Arg(const Array *args, unsigned i)
{
    return args && i < args->Size() ? static_cast<VeriExpression *>(args->At(i)) : nullptr;
}

// Constant expressions (parameter values, ranges, generate conditions) are not type-checked
// by their items: a system call's own checks (argument counts and types) are made here.
void CheckInConstantContext(VeriSystemFunctionCall *call, unsigned context)
{
    if (InCodes<9, 10, 11, 13, 25, 26>(context)) delete call->CheckType(nullptr, TC_EXPRESSION);
}

} // namespace

namespace {

// The argument counts of system functions as resolution checks them, with the message of a
// call outside the range.
constexpr bool kDialectANY = false, kDialectSV = true;

struct SystemCallCount {
    const char *name;
    unsigned min, max, named;
    bool sv;
};

const SystemCallCount kSystemCallCounts[] = {
#define SYSTEM_CALL_COUNT(name, min, max, named, dialect) {name, min, max, named, kDialect##dialect},
#include "VeriSystemCallCounts.def"
#undef SYSTEM_CALL_COUNT
};

void CheckSystemCallCount(const VeriSystemFunctionCall &call, const char *name, unsigned count)
{
    const SystemCallCount *rule = nullptr;
    for (const SystemCallCount &row : kSystemCallCounts)
        if (Strings::equal(name, row.name)) {
            rule = &row;
            break;
        }
    if (!rule || (rule->sv && !VeriNode::IsSystemVerilog())) return;
    // $sampled of SystemVerilog 2005 takes its expression alone.
    unsigned max = rule->max;
    if (Strings::equal(name, "sampled") && VeriNode::IsSystemVerilog2005()) max = 1;
    if (count >= rule->min && (!max || count <= max)) return;
    if (!rule->named) call.Error("system call '%s' expects one argument", name);
    else call.Error("'%s' requires %d arguments", name, (int)rule->named);
}

// The context each argument of a system function resolves in, where the function gives its
// arguments one (an ordinary expression, the call's own context, a type or an expression);
// 24 (a system task argument, whose names may be left to elaboration) for the others. The
// call's context is passed on for the conversions and the mathematical functions, which are
// constant in a constant expression. The sampled-value functions keep 24: elaboration
// reports a sampled value of an interface or instance itself.
unsigned SystemCallArgumentContext(const char *name, unsigned position, unsigned call_context)
{
    static const char *const kInCallContext[] = {
        "bitstoreal", "itor", "signed", "realtobits", "rtoi", "unsigned", "feof", "past_gclk", "rose_gclk",
        "fell_gclk", "stable_gclk", "changed_gclk", "future_gclk", "rising_gclk", "falling_gclk", "steady_gclk",
        "changing_gclk", "clog2", "ln", "log10", "exp", "sqrt", "pow", "floor", "ceil", "sin", "cos", "tan",
        "asin", "acos", "atan", "atan2", "hypot", "sinh", "cosh", "tanh", "asinh", "acosh", "atanh",
    };
    static const char *const kAsExpressions[] = {
        "bitstoshortreal", "shortrealtobits", "countones", "isunknown", "onehot", "onehot0", "inset", "insetz",
    };
    static const char *const kArrayQueries[] = {"high", "increment", "left", "length", "low", "right", "size"};
    if (IsNameIn(name, kInCallContext)) return call_context;
    if (IsNameIn(name, kAsExpressions)) return 0;
    if (IsNameIn(name, kArrayQueries)) return position ? 0 : 65;
    if (Strings::equal(name, "isunbounded")) return 9;
    return 24;
}

// A name (plain, indexed or hierarchical), a data type or a cast.
unsigned NamesObjectOrType(const VeriExpression &arg)
{
    return arg.IsIdRef() || arg.IsIndexedId() || arg.IsIndexedMemoryId() || arg.IsSelectedName() || arg.IsScopeName() ||
           arg.IsHierarchicalName() || arg.IsIndexedName() || arg.IsDotName() || arg.IsDataType() || arg.IsTypeRef() ||
           arg.IsTypeOperator() || arg.IsCast();
}

} // namespace

void VeriSystemFunctionCall::Resolve(VeriScope *scope, unsigned context)
{
    // System calls nest in their arguments ($signed($signed(x))): each is a level of the depth guard.
    const VeriResolve::DepthLevel level(this);
    if (!level.Entered()) return;
    const char *name = _name ? _name : "";
    if (InCodes<5, 6, 7, 18, 19, 20, 21, 22, 28, 53>(context) ||
        (InCodes<9, 10, 11>(context) && !IsSystemVerilog() && !IsConstantSystemFunction(name)))
    {
        char *text = Strings::concat("$", name);
        Error("system function call '%s' is not allowed here", text);
        Strings::free(text);
    }
    if (!IsSystemVerilog() && IsSystemVerilogOnlyFunction(name))
        Error("system call '%s' is not allowed in this dialect; use SystemVerilog mode instead", name);
    const unsigned count = ArgCount(_args);
    if (Strings::equal(name, "fread")) {
        if (count < 2) Error("'%s' must have at least %d arguments", name, 2);
        else if (count > 4) Error("'%s' requires %d arguments", name, 4);
    } else if (Strings::equal(name, "fclose") && count != 1) {
        Error("system call '%s' expects one argument", name);
    } else if (Strings::equal(name, "fopen") && (count < 1 || count > 2)) {
        Error("system call '%s' expects one argument", name);
    } else if (Strings::equal(name, "past")) {
        if (count < 1 || count > 4) Error("system call '%s' expects one argument", name);
        VeriResolve::Expr(Arg(_args, 0), scope, 0);
        VeriExpression *ticks = Arg(_args, 1);
        // A literal, or a negated literal (below 1 whatever its magnitude), of fewer than one tick.
        const VeriExpression *negated = ticks && ticks->GetClassId() == ID_VeriUnaryOperator &&
                                                ticks->OperType() == VERI_MINUS ? ticks->GetArg() : nullptr;
        if ((ticks && ticks->IsConst() && ticks->Integer() < 1) || (negated && negated->IsConst()))
            ticks->Error("number of ticks for $past must be 1 or greater");
        // The number of ticks is a cycle count as that of ##: a formal of the enclosing
        // sequence, property or let may give it.
        VeriResolve::Expr(ticks, scope, 13);
        VeriResolve::Expr(Arg(_args, 2), scope, 0);
        VeriResolve::Expr(Arg(_args, 3), scope, 15);
        return;
    } else if (Strings::equal(name, "bits") || Strings::equal(name, "typeof") || Strings::equal(name, "dimensions") ||
               Strings::equal(name, "unpacked_dimensions")) {
        // A type or an expression.
        CheckSystemCallCount(*this, name, count);
        for (unsigned i = 0; _args && i < _args->Size(); i++) VeriResolve::Expr(Arg(_args, i), scope, 65);
        // The dimensions are those of a declared object or of a type.
        const VeriExpression *object = Arg(_args, 0);
        if (object && (name[0] == 'd' || name[0] == 'u') && !NamesObjectOrType(*object))
            object->Error("argument of '%s' should be an identifier", name);
        CheckInConstantContext(this, context);
        return;
    } else if (Strings::equal(name, "cast")) {
        if (count != 2) Error("'%s' requires %d arguments", name, 2);
        VeriResolve::Target(Arg(_args, 0), scope, 20);
        VeriResolve::Expr(Arg(_args, 1), scope, 0);
        return;
    } else if (Strings::equal(name, "countbits")) {
        // The expression and at least one control bit.
        if (count < 2) Warning("'%s' expects at least %d arguments", name, 2);
        VeriResolve::Exprs(_args, scope, 0);
        return;
    } else if (Strings::equal(name, "sformatf") || Strings::equal(name, "psprintf")) {
        if (!count) Error("system call '%s' expects one argument", name);
        VeriResolve::Exprs(_args, scope, 0);
        VeriResolve::CheckFormatArguments(*this, name, _args);
        return;
    }
    // The inferred clock and disable stand only for the default of a sequence, property or
    // checker formal.
    if (VeriResolve::IsInferredCallName(name) && context != 56)
        Error("'$%s' can only be used as the default argument for a property, sequence, or checker", name);
    // Generic tail.
    CheckSystemCallCount(*this, name, count);
    for (unsigned i = 0; _args && i < _args->Size(); i++)
        VeriResolve::Expr(Arg(_args, i), scope, SystemCallArgumentContext(name, i, context));
    // A parameter value or other constant: a call whose value is known only at run time. In
    // the body of a let the formals stand for the actuals of each call.
    if (context == 9 && !(scope && scope->GetContainingLet()) && VeriResolve::IsSettledNonConstant(this))
        Error("'%s' is not a constant", name);
    CheckInConstantContext(this, context);
    ResolveAttributes(scope);
}

// ---- VeriNew ----

void VeriNew::Resolve(VeriScope *scope, unsigned context)
{
    if (InCodes<9, 10, 11>(context)) Error("'new' expression cannot be used as a constant expression");
    VeriResolve::Expr(_size_expr, scope, 0);
    const unsigned arg_context = context == 60 ? 9 : InCodes<9, 10, 11>(context) ? context : 8;
    VeriResolve::Exprs(_args, scope, arg_context);
    ResolveAttributes(scope);
}

namespace {

unsigned s_unbound_calls = 0;

class LaterUnitSubprograms : public VeriVisitor {
public:
    explicit LaterUnitSubprograms(const VeriScope *unit_scope) : _unit_scope(unit_scope) {}
    void VisitFunctionCall(VeriFunctionCall &node) override
    {
        Bind(node.GetPrefix(), 0);
        VeriVisitor::VisitFunctionCall(node);
    }
    void VisitTaskEnable(VeriTaskEnable &node) override
    {
        Bind(node.GetTaskName(), 1);
        VeriVisitor::VisitTaskEnable(node);
    }

private:
    void Bind(VeriExpression *name, unsigned statement) const
    {
        if (!name || name->GetClassId() != ID_VeriIdRef || name->GetId() || !name->GetName()) return;
        VeriIdDef *id = _unit_scope->FindLocal(name->GetName());
        if (!id || !id->GetModuleItem() || !(id->IsFunction() || (statement && id->IsTask()))) return;
        name->SetReferencedVariable(id);
    }
    const VeriScope *_unit_scope;
};

} // namespace

void VeriResolve::NoteUnboundCall(const VeriExpression *name)
{
    if (name && name->GetClassId() == ID_VeriIdRef) s_unbound_calls = 1;
}

void VeriResolve::BindLaterUnitSubprograms(VeriScope *unit_scope)
{
    const Set *children = unit_scope && s_unbound_calls ? unit_scope->GetChildren() : nullptr;
    s_unbound_calls = 0;
    if (!children) return;
    LaterUnitSubprograms visit(unit_scope);
    SetIterator iter;
    for (iter.First(children); SetItem *item = iter.Item(); iter.Next()) {
        VeriScope *child = static_cast<VeriScope *>(item->Key());
        VeriIdDef *owner = child ? child->Owner() : nullptr;
        VeriModule *module = owner ? owner->GetModule() : nullptr;
        // A package sees nothing of the compilation unit.
        if (module && module->LocalScope() == child && !module->IsCompilationUnit() && !module->IsPackage())
            module->Accept(visit);
    }
}

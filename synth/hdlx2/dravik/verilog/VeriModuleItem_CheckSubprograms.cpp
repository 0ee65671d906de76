// Checks of function and task declarations and the re-resolution guard of let, sequence
// and property declarations.
#include <cstring>
#include <initializer_list>

#include "Array.h"
#include "Map.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriModuleItem_Checks.h"
#include "VeriScope.h"
#include "VeriStatement.h"
#include "VeriTokens.h"
#include "VeriVisitor.h"

namespace {

// Declarations completed during the present outermost let/sequence/property resolve (or run
// of them), each with the context it was resolved in (plus one). A chain of declarations each
// using the one before twice is walked once per outermost use instead of 2^N times.
unsigned g_assertion_depth = 0;
Map *g_assertion_done = nullptr;

const char *NameOf(const VeriIdDef *id) { return id && id->Name() ? id->Name() : ""; }

// The class whose scope holds the subprogram directly (its own scope's upper), or null.
VeriIdDef *ClassOwning(const VeriScope *scope)
{
    VeriIdDef *owner = scope ? scope->Owner() : nullptr;
    return owner && owner->IsClassOrInterfaceType() ? owner : nullptr;
}

VeriModule *UnitOwning(const VeriScope *scope)
{
    VeriIdDef *owner = scope ? scope->Owner() : nullptr;
    return owner && owner->IsModuleId() ? owner->GetModule() : nullptr;
}

unsigned IsNamed(const VeriIdDef *id, const char *name) { return id && id->Name() && !strcmp(id->Name(), name); }

// super.new(...) written as a statement.
unsigned IsSuperNew(const VeriModuleItem *stmt)
{
    if (!stmt || stmt->GetClassId() != ID_VeriTaskEnable) return 0;
    const VeriName *name = static_cast<const VeriStatement *>(stmt)->GetTaskName();
    if (!name || name->GetClassId() != ID_VeriSelectedName) return 0;
    const char *suffix = name->GetSuffix();
    const VeriExpression *prefix = name->GetPrefix();
    return suffix && !strcmp(suffix, "new") && prefix && prefix->GetKeywordToken() == VERI_SUPER;
}

// The first statement, looking into begin-end blocks.
const VeriModuleItem *FirstStatement(const VeriModuleItem *stmt)
{
    for (unsigned guard = 0; stmt && stmt->GetClassId() == ID_VeriSeqBlock && guard < 10000; guard++) {
        const Array *stmts = static_cast<const VeriStatement *>(stmt)->GetStatements();
        stmt = stmts && stmts->Size() ? static_cast<const VeriModuleItem *>(stmts->At(0)) : nullptr;
    }
    return stmt;
}

void CheckConstructorStatements(const VeriSubprogramDecl &decl, const VeriIdDef *class_id)
{
    const VeriModuleItem *class_item = class_id ? class_id->GetModuleItem() : nullptr;
    if (!class_item || !class_item->IsClass()) return;
    // An extern prototype has no body: its out-of-block definition is judged instead.
    if (decl.GetQualifier(VERI_EXTERN)) return;
    const VeriTreeNode *base = class_item->GetBaseClassName();
    const unsigned extends_args = base && base->GetClassId() == ID_VeriFunctionCall;
    const Array *stmts = decl.GetStatements();
    for (unsigned i = 0; stmts && i < stmts->Size(); i++) {
        const VeriModuleItem *stmt = static_cast<const VeriModuleItem *>(stmts->At(i));
        if (!IsSuperNew(stmt)) continue;
        if (i) stmt->Error("call to super.new() must be the first statement in the constructor");
        if (extends_args)
            stmt->Warning("class '%s' cannot have both arguments after 'extends' and use 'super.new()' in the constructor",
                          NameOf(class_id));
    }
    if (extends_args) return;
    const VeriModuleItem *first = stmts && stmts->Size() ? FirstStatement(static_cast<const VeriModuleItem *>(stmts->At(0))) : nullptr;
    if (IsSuperNew(first)) return;
    const VeriModuleItem *base_item = class_item->GetBaseClassItem();
    VeriScope *base_scope = base_item ? base_item->LocalScope() : nullptr;
    // Constructors are not inherited: a base without its own has the implicit one, which
    // takes no arguments.
    VeriIdDef *base_new = base_scope ? base_scope->FindLocal("new") : nullptr;
    if (!base_new || !base_new->IsFunction()) return;
    // Only a constructor whose formals are all known can be judged.
    const VeriModuleItem *base_decl = base_new->GetModuleItem();
    if (!base_decl || !base_decl->GetPorts()) return;
    if (!base_new->CanBeCalledWithoutArgs())
        decl.Error("super.new() should be called when a super class constructor has non-default arguments");
}

// A static method has no object: 'this' and 'super' in its body are refused. The
// constraints of a randomize ... with name the randomized object and are not entered.
class StaticMethodObjectRefs : public VeriVisitor {
public:
    void VisitKeyword(VeriKeyword &node) override
    {
        const unsigned token = node.GetKeywordToken();
        if (token == VERI_THIS || token == VERI_SUPER)
            node.Error("illegal reference to %s from static function/task", VeriNode::PrintToken(token));
        VeriVisitor::VisitKeyword(node);
    }
    void VisitInlineConstraintStmt(VeriInlineConstraintStmt &) override {}
    void VisitInlineConstraint(VeriInlineConstraint &) override {}
    void VisitWithExpr(VeriWithExpr &) override {}
    void VisitWithStmt(VeriWithStmt &) override {}
};

} // namespace

unsigned VeriItemChecks::EnterAssertionDecl(const VeriModuleItem *decl, unsigned context)
{
    if (g_assertion_depth && g_assertion_done) {
        const unsigned done = static_cast<unsigned>(reinterpret_cast<unsigned long>(g_assertion_done->GetValue(decl)));
        if (done == context + 1) return 1;
    }
    g_assertion_depth++;
    return 0;
}

void VeriItemChecks::LeaveAssertionDecl(const VeriModuleItem *decl, unsigned context)
{
    if (!g_assertion_depth) return;
    if (--g_assertion_depth == 0) {
        delete g_assertion_done;
        g_assertion_done = nullptr;
        return;
    }
    if (!g_assertion_done) g_assertion_done = new Map(POINTER_HASH);
    g_assertion_done->Insert(decl, reinterpret_cast<void *>(static_cast<unsigned long>(context + 1)), 1);
}

void VeriItemChecks::BeginAssertionDeclRun() { g_assertion_depth++; }

void VeriItemChecks::EndAssertionDeclRun()
{
    if (!g_assertion_depth || --g_assertion_depth) return;
    delete g_assertion_done;
    g_assertion_done = nullptr;
}

namespace {

// The return type of an out-of-block method stands outside its class: a type the class (or
// a base) declares, a typedef or a type parameter, must be named through the class. A name
// bound to a type outside the class is left alone.
void CheckOutOfBlockReturnType(const VeriSubprogramDecl &decl, const VeriIdDef *class_id)
{
    const VeriDataType *type = decl.GetDataType();
    const VeriName *type_name = type && type->IsTypeRef() ? type->GetTypeName() : nullptr;
    if (!type_name || type_name->GetClassId() != ID_VeriIdRef || !type_name->GetName()) return;
    const VeriScope *class_scope = class_id->ScopeOfDeclaredItem();
    VeriIdDef *found = class_scope ? class_scope->FindInClassHierarchy(type_name->GetName(), type_name, class_scope, 1) : nullptr;
    if (!found || !found->IsTypeParam() || found->IsVar()) return;
    if (type_name->GetId() && type_name->GetId() != found) return;
    type_name->Error("return type of function '%s' needs to use class resolution operator to indicate internal type '%s'",
                     NameOf(decl.GetId()), type_name->GetName());
}

} // namespace

void VeriItemChecks::SubprogramBefore(VeriSubprogramDecl &decl, VeriScope *scope)
{
    VeriIdDef *id = decl.GetId();
    if (!id || decl.IsDPIDecl()) return;
    VeriName *name = decl.GetSubprogramName();
    const unsigned qualified = name && (name->GetClassId() == ID_VeriScopeName || name->GetClassId() == ID_VeriSelectedName);
    // An out-of-block method body stands outside its class; the class is its scope's owner.
    VeriScope *own = decl.LocalScope();
    VeriScope *holder = qualified && own ? own->Upper() : scope;
    VeriIdDef *class_id = ClassOwning(holder);
    if (!class_id && qualified && name) {
        const VeriExpression *prefix = name->GetPrefix();
        VeriIdDef *prefix_id = prefix ? prefix->GetId() : nullptr;
        if (prefix_id && prefix_id->IsClassOrInterfaceType()) class_id = prefix_id;
    }
    if (name && name->GetClassId() == ID_VeriSelectedName) {
        // port.f: the body of a subprogram that an interface port's interface exports. A port,
        // or a name whose type is named (an interface port whose kind is not settled yet), is
        // left alone.
        const VeriExpression *prefix = name->GetPrefix();
        const char *component = prefix ? prefix->GetName() : nullptr;
        const VeriIdDef *port = component && scope ? scope->Find(component) : nullptr;
        const VeriDataType *port_type = port && port->IsVar() ? port->GetEffectiveDataType() : nullptr;
        if (component && (!port || (!port->IsPort() && !(port_type && !port_type->GetType()))))
            prefix->Error("hierarchical name of the export task/function '%s' should begin with an interface port name", component);
    }
    const unsigned is_function = decl.IsFunctionDecl();
    if (is_function && class_id && name && name->GetClassId() == ID_VeriScopeName) CheckOutOfBlockReturnType(decl, class_id);
    const unsigned constructor = is_function && class_id && IsNamed(id, "new");
    if (constructor && decl.GetQualifier(VERI_VIRTUAL)) {
        decl.Warning("class constructor should not be declared virtual");
    } else if (constructor && decl.GetQualifier(VERI_STATIC)) {
        decl.Warning("a constructor shall not be declared as a static method");
    }
    const unsigned lifetime = decl.GetLifetime();
    unsigned automatic = lifetime == VERI_AUTOMATIC;
    VeriModule *unit = UnitOwning(holder);
    if (!automatic && lifetime != VERI_STATIC && unit && unit->GetQualifier(VERI_AUTOMATIC)) automatic = 1;
    if (class_id) {
        automatic = 1;
        if (lifetime == VERI_STATIC)
            decl.Warning("method '%s' of class '%s' cannot have static lifetime; considering as automatic", NameOf(id),
                         NameOf(class_id));
    }
    if (automatic && !id->IsAutomatic()) id->SetAutomatic();
    if (!automatic && !id->IsAutomatic()) {
        const Array *ports = decl.GetPorts();
        for (unsigned i = 0; ports && i < ports->Size(); i++) {
            const VeriIdDef *port = static_cast<const VeriIdDef *>(ports->At(i));
            const unsigned dir = port ? port->GetDir() : 0;
            if (dir != VERI_REF && dir != VERI_CONST) continue;
            decl.Error("task or function '%s' with ref arguments must be automatic", NameOf(id));
            break;
        }
    }
    if (!class_id || !id->Name()) return;
    const char *method = id->Name();
    const unsigned never_declared =
        !strcmp(method, "constraint_mode") || !strcmp(method, "rand_mode") || !strcmp(method, "randomize");
    const unsigned randomize_hook = !strcmp(method, "pre_randomize") || !strcmp(method, "post_randomize");
    if (never_declared || (randomize_hook && !is_function)) {
        id->Error("invalid declaration of built-in method '%s'", method);
    } else if (randomize_hook) {
        const VeriDataType *type = decl.GetDataType();
        if (type && type->GetType() != VERI_VOID) id->Error("invalid return type for built-in method '%s'", method);
        if (decl.GetPorts() && decl.GetPorts()->Size()) id->Error("invalid argument signature for built-in method '%s'", method);
    }
    if (randomize_hook) {
        const VeriModuleItem *class_item = class_id->GetModuleItem();
        if (class_item && class_item->GetQualifier(VERI_VIRTUAL) && decl.GetQualifier(VERI_VIRTUAL))
            id->Error("invalid use of virtual keyword for built-in method '%s'", method);
    }
}

void VeriItemChecks::SubprogramAfter(VeriSubprogramDecl &decl, VeriScope *scope)
{
    VeriIdDef *id = decl.GetId();
    if (!id || decl.IsDPIDecl()) return;
    VeriScope *own = decl.LocalScope();
    VeriName *name = decl.GetSubprogramName();
    const unsigned qualified = name && (name->GetClassId() == ID_VeriScopeName || name->GetClassId() == ID_VeriSelectedName);
    VeriScope *holder = qualified && own ? own->Upper() : scope;
    VeriIdDef *class_id = ClassOwning(holder);
    if (!class_id && qualified && name) {
        const VeriExpression *prefix = name->GetPrefix();
        VeriIdDef *prefix_id = prefix ? prefix->GetId() : nullptr;
        if (prefix_id && prefix_id->IsClassOrInterfaceType()) class_id = prefix_id;
    }
    if (class_id && decl.GetQualifier(VERI_STATIC) && !IsNamed(id, "new")) {
        StaticMethodObjectRefs refs;
        for (const Array *list : {decl.GetDecls(), decl.GetStatements()})
            for (unsigned i = 0; list && i < list->Size(); i++) refs.TraverseNode(static_cast<VeriTreeNode *>(list->At(i)));
    }
    if (class_id && IsNamed(id, "new")) CheckConstructorStatements(decl, class_id);
    else if (class_id && !qualified) id->CheckVirtualMethodOverride(OverriddenVirtualMethod(*id, holder));
    if (!decl.IsFunctionDecl()) {
        StaticTaskReferences(decl);
        return;
    }
    ConstantFunction(static_cast<VeriFunctionDecl &>(decl), 1);
    // A declaration in the function's own scope that takes the function's name.
    const VeriDataType *type = decl.GetDataType();
    const unsigned is_void = type && type->GetType() == VERI_VOID;
    if (is_void || !own || !id->Name() || IsNamed(id, "new")) return;
    VeriIdDef *local = own->FindLocal(id->Name());
    if (!local || local == id || local->IsPort()) return;
    local->Error("'%s' is already declared", id->Name());
    id->Info("previous declaration of '%s' is from here", id->Name());
}

// ---- Operator bindings ----

void VeriOperatorBinding::Resolve(VeriScope *scope, unsigned /*context*/)
{
    if (_data_type) _data_type->Resolve(scope, 27);
    if (_func_name) _func_name->Resolve(scope, 23);
    for (unsigned i = 0; _formal_types && i < _formal_types->Size(); i++)
        if (VeriDataType *type = static_cast<VeriDataType *>(_formal_types->At(i))) type->Resolve(scope, 27);
    // The binary operators that take exactly two operands.
    const int token = _id ? _id->GetOperatorToken() : 0;
    const unsigned binary = token == VERI_MUL || token == VERI_DIV || token == VERI_GT || token == VERI_LT ||
                            token == VERI_GEQ || token == VERI_LEQ || token == VERI_LOGEQ || token == VERI_LOGNEQ ||
                            token == VERI_POWER;
    const unsigned formals = _formal_types ? _formal_types->Size() : 0;
    if (binary && formals != 2) Error("'%s' requires %d arguments", _id->Name() ? _id->Name() : "operator", 2);
    Warning("operator overloading is not supported yet");
    if (IsSystemVerilog2017()) Warning("%s is deprecated in IEEE Std 1800-2017", "operator overloading");
}

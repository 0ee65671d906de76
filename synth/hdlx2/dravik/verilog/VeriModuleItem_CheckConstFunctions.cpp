// The constant-function analysis of function declarations: whether a function may be
// evaluated where a constant is needed (it reads only its own identifiers, parameters and
// other constant functions, and calls no system function but conversions, math and type
// queries), and the static-method rule for references to non-static members.
#include "Array.h"
#include "Set.h"
#include "Strings.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModuleItem.h"
#include "VeriModuleItem_Checks.h"
#include "VeriScope.h"
#include "VeriStatement.h"
#include "VeriTokens.h"
#include "VeriVisitor.h"

namespace {

// 1 for a conversion or math function (arguments are checked), 2 for a type or dimension
// query (arguments are not looked at), 0 for any other system function.
unsigned ConstantSystemCallKind(unsigned function_type)
{
    switch (function_type) {
#define CONST_FUNCTION_SYSTEM_CALL(id, kind) \
    case id: return kind;
#include "VeriConstFunctionSystemCalls.def"
#undef CONST_FUNCTION_SYSTEM_CALL
    default: return 0;
    }
}

// Functions marked as used in a constant context by the analysis of another function, to
// be analysed in turn: a work list rather than recursion, so that a long call chain does
// not deepen the stack.
Array *g_pending = nullptr;
unsigned g_analysing = 0;

// The visitor's flags.
constexpr unsigned kStatic = 1u << 0;      // a static class method
constexpr unsigned kUsedAsConst = 1u << 1; // the function is called where a constant is needed
constexpr unsigned kStrict = 1u << 2;      // the analysis reports
constexpr unsigned kInConstraint = 1u << 4; // inside randomize ... with
constexpr unsigned kConstructor = 1u << 5;  // a class constructor
constexpr unsigned kInTarget = 1u << 6;     // the plain name an assignment writes

class FuncVisitor : public VeriVisitor {
public:
    FuncVisitor(VeriIdDef *func, const Set *locals, unsigned flags) : _func(func), _locals(locals), _flags(flags) {}

    const VeriTreeNode *_non_local = nullptr;     // the first reference to a non-local identifier
    unsigned _non_local_resolved = 0;             // that reference names an identifier
    const VeriSystemFunctionCall *_system_call = nullptr; // the first disallowed system function

    ~FuncVisitor() override { delete _assigned_constants; }

    void VisitIdRef(VeriIdRef &node) override
    {
        VeriIdDef *id = node.GetId();
        if (!id) return;
        CheckReference(id, node);
        // A constant member takes its value once in the constructor.
        if ((_flags & kConstructor) && (_flags & kInTarget) && id->IsVar() && id->IsVariableBit28() && !_locals->Get(id)) {
            if (!_assigned_constants) _assigned_constants = new Set(POINTER_HASH);
            if (!_assigned_constants->Insert(id))
                node.Warning("constant '%s' cannot be initialized more than once in constructor", id->Name() ? id->Name() : "");
        }
    }

    void VisitBlockingAssign(VeriBlockingAssign &node) override { VisitAssignment(node.GetTarget(), node.GetControl(), node.GetValue()); }

    void VisitNonBlockingAssign(VeriNonBlockingAssign &node) override
    {
        VisitAssignment(node.GetLValue(), node.GetControl(), node.GetValue());
    }

    void VisitScopeName(VeriScopeName &node) override
    {
        const VeriExpression *prefix = node.GetPrefix();
        const VeriIdDef *prefix_id = prefix ? prefix->GetId() : nullptr;
        if (prefix_id && (prefix_id->IsModuleId() || prefix_id->IsClassOrInterfaceType())) {
            if (VeriIdDef *id = node.GetId()) CheckReference(id, node);
            return;
        }
        VeriVisitor::VisitScopeName(node);
    }

    void VisitSelectedName(VeriSelectedName &node) override
    {
        VeriVisitor::VisitSelectedName(node);
        if (node.GetId() || _non_local) return;
        // A name whose first component names nothing is a hierarchical reference; a first
        // component that names something was classified by the walk of the prefix.
        const VeriExpression *first = node.GetPrefix();
        while (first && first->GetPrefix()) first = first->GetPrefix();
        if (first && first->IsIdRef() && !first->GetId()) Record(node, 0);
    }

    void VisitSystemFunctionCall(VeriSystemFunctionCall &node) override
    {
        switch (ConstantSystemCallKind(node.GetFunctionType())) {
        case 1: VeriVisitor::VisitSystemFunctionCall(node); return;
        case 2: return;
        default:
            if (!_system_call) _system_call = &node;
        }
    }

    // System tasks ($display, $error ...) are ignored where a constant function is evaluated.
    void VisitSystemTaskEnable(VeriSystemTaskEnable &node) override
    {
        const VeriTreeNode *non_local = _non_local;
        const unsigned resolved = _non_local_resolved;
        const VeriSystemFunctionCall *system_call = _system_call;
        VeriVisitor::VisitSystemTaskEnable(node);
        _non_local = non_local;
        _non_local_resolved = resolved;
        _system_call = system_call;
    }

    // The label of a pattern item names a member or a type, not an object.
    void VisitConcatItem(VeriConcatItem &node) override { TraverseNode(node.GetExpr()); }

    void VisitInlineConstraint(VeriInlineConstraint &node) override
    {
        const unsigned flags = _flags;
        _flags |= kInConstraint;
        VeriVisitor::VisitInlineConstraint(node);
        _flags = flags;
    }

    void VisitInlineConstraintStmt(VeriInlineConstraintStmt &node) override
    {
        const unsigned flags = _flags;
        _flags |= kInConstraint;
        VeriVisitor::VisitInlineConstraintStmt(node);
        _flags = flags;
    }

private:
    // The target is walked as a target when it is a plain name.
    void VisitAssignment(VeriExpression *target, VeriTreeNode *control, VeriExpression *value)
    {
        const unsigned flags = _flags;
        if (target && target->IsIdRef()) _flags |= kInTarget;
        TraverseNode(target);
        _flags = flags;
        TraverseNode(control);
        TraverseNode(value);
    }

    void Record(const VeriTreeNode &node, unsigned resolved)
    {
        if (_non_local) return;
        _non_local = &node;
        _non_local_resolved = resolved;
    }

    void CheckReference(VeriIdDef *id, const VeriTreeNode &node)
    {
        const unsigned local = _locals->Get(id) ? 1 : 0;
        unsigned non_static = 0;
        VeriModuleItem *callee = id->IsFunction() || id->IsTask() ? id->GetFunctionDecl() : nullptr;
        if (id->IsFunction() || id->IsTask()) {
            const VeriModuleItem *decl = id->GetModuleItem();
            non_static = decl && decl->LocalScope() && decl->LocalScope()->Upper() &&
                         decl->LocalScope()->Upper()->GetContainingClass() && !decl->GetQualifier(VERI_STATIC);
            if (id != _func && callee && !callee->CanBeConstantFunction()) Record(node, 1);
            if (id != _func && callee && callee->IsFunctionDecl() && (_flags & kUsedAsConst) &&
                !callee->IsUsedAsConstantFunction()) {
                callee->SetUsedAsConstantFunction();
                if (!g_pending) g_pending = new Array();
                g_pending->InsertLast(callee);
            }
        } else {
            non_static = id->IsAutomatic();
        }
        if ((_flags & kStatic) && !(_flags & kInConstraint) && !local && non_static && (id->IsVar() || id->IsTask()))
            node.Error("illegal reference to non-static '%s' from static function", id->Name() ? id->Name() : "");
        if (id->IsFunction()) return;
        // Besides parameters and the function's own identifiers: types, genvars, design
        // units and blocks name nothing whose value changes.
        if (local || id->IsTypeParam() || id->IsParam() || id->IsVariableBit28() || id->IsGenVar() ||
            id->IsModuleId() || id->IsCompilationUnitId() || id->IsClassOrInterfaceType() || id->IsBlockId())
            return;
        Record(node, 1);
    }

    VeriIdDef *_func;
    const Set *_locals;
    unsigned _flags;
    Set *_assigned_constants = nullptr; // constant members a constructor assigned so far
};

const char *FunctionName(const VeriIdDef *id) { return id ? (id->Name() ? id->Name() : "") : "this"; }

// The analysis of one function: answers 1 when it may be a constant function.
unsigned Analyse(VeriFunctionDecl &decl, unsigned strict)
{
    if (!strict) decl.SetCanBeConstantFunction(1);
    VeriIdDef *id = decl.GetId();
    Set locals(POINTER_HASH);
    if (const VeriScope *scope = decl.LocalScope()) scope->CollectAllIds(&locals);
    const VeriScope *upper = decl.LocalScope() ? decl.LocalScope()->Upper() : nullptr;
    unsigned flags = strict ? kStrict : 0;
    if (upper && upper->GetContainingClass() && decl.GetQualifier(VERI_STATIC)) flags |= kStatic;
    if (upper && upper->GetContainingClass() && id && id->Name() && Strings::equal(id->Name(), "new")) flags |= kConstructor;
    const unsigned used = decl.IsUsedAsConstantFunction();
    if (used) flags |= kUsedAsConst;
    FuncVisitor visitor(id, &locals, flags);
    decl.Accept(visitor);
    if (visitor._non_local || visitor._system_call) decl.SetCanBeConstantFunction(0);
    if (!used) return 1;
    unsigned result = 1;
    if (visitor._non_local && (!strict || visitor._non_local_resolved)) {
        char *text = visitor._non_local->PrettyPrintToString();
        visitor._non_local->Error("non-local identifier '%s' may not be used in constant function '%s'", text ? text : "",
                                  FunctionName(id));
        Strings::free(text);
        result = 0;
    }
    if (visitor._system_call) {
        visitor._system_call->Error("system function/task '%s' may not be used in constant function '%s'",
                                    VeriNode::PrintToken(visitor._system_call->GetFunctionType()), FunctionName(id));
        result = 0;
    }
    if (!result) decl.Error("'%s' is not a valid constant function", FunctionName(id));
    return result;
}

} // namespace

unsigned VeriItemChecks::ConstantFunction(VeriFunctionDecl &decl, unsigned strict)
{
    if (g_analysing) return Analyse(decl, strict);
    g_analysing = 1;
    const unsigned result = Analyse(decl, strict);
    // Functions the analysed ones call where a constant is needed, each once.
    while (g_pending && g_pending->Size()) {
        VeriModuleItem *callee = static_cast<VeriModuleItem *>(g_pending->RemoveLast());
        if (callee && callee->IsFunctionDecl()) Analyse(*static_cast<VeriFunctionDecl *>(callee), strict);
    }
    delete g_pending;
    g_pending = nullptr;
    g_analysing = 0;
    return result;
}

void VeriItemChecks::StaticTaskReferences(VeriSubprogramDecl &decl)
{
    const VeriScope *scope = decl.LocalScope();
    const VeriScope *upper = scope ? scope->Upper() : nullptr;
    if (!upper || !upper->GetContainingClass() || !decl.GetQualifier(VERI_STATIC)) return;
    Set locals(POINTER_HASH);
    scope->CollectAllIds(&locals);
    FuncVisitor visitor(decl.GetId(), &locals, kStatic | kStrict);
    decl.Accept(visitor);
}

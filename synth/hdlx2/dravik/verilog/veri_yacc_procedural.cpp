// User-defined primitives and the procedural statements for the parser's actions: UDP port
// declarations and table rows, and the statement forms built from several pieces.
#include "veri_yacc.h"

#include "Array.h"
#include "Strings.h"
#include "VeriAms.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriStatement.h"
#include "VeriTokens.h"
#include "VeriVisitor.h"
#include "veri_yacc_values.h"

// ---- User-defined primitives ----

Array *veri_yacc::UdpItems(Array *port_decls, VeriModuleItem *initial, VeriModuleItem *table)
{
    Array *items = port_decls ? port_decls : new Array(2);
    // Only a sequential UDP has a state to start: the statement of a combinational one is
    // refused and left out (its output is no register to assign).
    if (initial && table && table->IsTable() && static_cast<VeriTable *>(table)->IsCombinational()) {
        initial->Error("combinational UDP cannot have an 'initial' statement");
        delete initial;
        initial = nullptr;
    }
    if (initial) items->InsertLast(initial);
    if (table) items->InsertLast(table);
    return items;
}

VeriModuleItem *veri_yacc::MakeUdpRegDecl(VeriExpression *discipline, VeriExpression *name)
{
    VeriDataType *type = discipline ? new VeriDisciplinedType(VERI_REG, 0, nullptr, static_cast<VeriName *>(discipline))
                                    : new VeriDataType(VERI_REG);
    VeriIdDef *id = nullptr;
    if (name) {
        // A non-port declaration: it merges into the output declaration of the same name.
        char *text = CopySimpleName(static_cast<VeriName *>(name));
        if (text) {
            VeriVariable *variable = new VeriVariable(text);
            variable->SetLinefile(name->GetLinefile());
            id = DeclareVariable(variable, nullptr, 0, name);
        }
        delete name;
    }
    return new VeriDataDecl(0, type, id);
}

char *veri_yacc::AppendUdpSymbol(char *inputs, char symbol)
{
    if (symbol == '-') {
        VeriTreeNode here;
        here.Error("illegal input symbol '%c' for UDP", symbol);
    }
    if (!symbol) return inputs;
    char text[2] = {symbol, 0};
    char *longer = Strings::concat(inputs ? inputs : "", text);
    Strings::free(inputs);
    return longer;
}

long veri_yacc::UdpEdgeSymbol(char symbol, unsigned parenthesised)
{
    if (_udp_edge_seen) {
        VeriTreeNode here;
        if (parenthesised) {
            VeriTreeNode::ReportSyntaxError(&here, VeriNode::PrintUdpEdge(symbol));
        } else {
            char text[2] = {symbol, 0};
            VeriTreeNode::ReportSyntaxError(&here, text);
        }
    }
    _udp_edge_seen = 1;
    return symbol;
}

void veri_yacc::AddUdpRow(VeriModuleItem *table, char *inputs, char current, char output)
{
    VeriTreeNode here;
    if (!current) {
        if (output == '?' || output == 'b' || output == '-')
            here.Error("illegal output symbol '%c' for combinational UDP", output);
    } else {
        if (current == '-') here.Error("illegal current state symbol '%c' for sequential UDP", current);
        if (output == '?' || output == 'b') here.Error("illegal next state symbol '%c' for sequential UDP", output);
    }
    char out[2] = {output, 0};
    char state[2] = {current, 0};
    char *row = current ? Strings::concat(inputs ? inputs : "", ":", state, ":", out)
                        : Strings::concat(inputs ? inputs : "", ":", out);
    Strings::free(inputs);
    VeriTable *udp_table = table && table->IsTable() ? static_cast<VeriTable *>(table) : nullptr;
    if (!udp_table || !udp_table->GetTableEntries()) {
        Strings::free(row);
        return;
    }
    if (!current) udp_table->SetCombinational();
    udp_table->GetTableEntries()->InsertLast(row);
}

// ---- Statements ----

void veri_yacc::ReportSyntaxErrorHere(const char *text)
{
    VeriTreeNode here;
    VeriTreeNode::ReportSyntaxError(&here, text);
}

VeriStatement *veri_yacc::VoidCast(VeriStatement *stmt)
{
    if (!stmt) return nullptr;
    stmt->SetQualifier(VERI_VOID);
    if (stmt->IsInlineConstraintStmt())
        if (VeriStatement *call = stmt->GetWithLeft()) call->SetQualifier(VERI_VOID);
    return stmt;
}

namespace {

// The iterator of an array method's with clause is declared in the clause's own scope when
// the clause is resolved: the names read for it while it was parsed (the argument naming
// it, 'item' without one, and their uses in the clause) import no package item of the name
// that only a wildcard import showed.
class IteratorImports : public VeriVisitor {
public:
    explicit IteratorImports(const char *name) : _name(name) {}
    void VisitIdRef(VeriIdRef &node) override
    {
        if (Strings::equal(node.GetName(), _name)) veri_yacc::WithdrawImplicitImport(_name, &node);
    }

private:
    const char *_name;
};

void WithdrawIteratorImports(const Array *args, const Array *with_exprs)
{
    VeriExpression *arg = args && args->Size() == 1 ? static_cast<VeriExpression *>(args->At(0)) : nullptr;
    const char *name = arg && arg->IsIdRef() && arg->GetName() ? arg->GetName() : "item";
    IteratorImports visitor(name);
    if (arg) arg->Accept(visitor);
    for (unsigned i = 0; with_exprs && i < with_exprs->Size(); i++)
        if (VeriExpression *expr = static_cast<VeriExpression *>(with_exprs->At(i))) expr->Accept(visitor);
}

// The one expression of an array method's "with (...)" clause: an empty clause or a list is
// a syntax error at the node built from it; the list's other elements are deleted with it.
template <class Node, class Left>
Node *WithSingleExpression(Left *left, Array *with_exprs)
{
    VeriExpression *first = with_exprs && with_exprs->Size() ? static_cast<VeriExpression *>(with_exprs->At(0)) : nullptr;
    Node *node = new Node(left, first);
    if (!with_exprs || !with_exprs->Size()) VeriTreeNode::ReportSyntaxError(node, ")");
    else if (with_exprs->Size() > 1) VeriTreeNode::ReportSyntaxError(node, ",");
    for (unsigned i = 1; with_exprs && i < with_exprs->Size(); i++) delete static_cast<VeriTreeNode *>(with_exprs->At(i));
    delete with_exprs;
    return node;
}

} // namespace

VeriStatement *veri_yacc::MakeArrayMethodCall(VeriStatement *call, Array *with_exprs)
{
    WithdrawIteratorImports(call ? call->GetArguments() : nullptr, with_exprs);
    return WithSingleExpression<VeriArrayMethodCall>(call, with_exprs);
}

VeriExpression *veri_yacc::MakeWithExpr(VeriExpression *left, Array *with_exprs)
{
    WithdrawIteratorImports(left && left->IsFunctionCall() ? left->GetArguments() : nullptr, with_exprs);
    return WithSingleExpression<VeriWithExpr>(left, with_exprs);
}

VeriStatement *veri_yacc::MakeWithConstraint(VeriStatement *call, Array *with_exprs, Array *constraints)
{
    VeriInlineConstraintStmt *stmt = new VeriInlineConstraintStmt(call, constraints);
    stmt->SetWithIdentifiers(with_exprs);
    return stmt;
}

VeriExpression *veri_yacc::MakeEventOr(VeriExpression *left, VeriExpression *right)
{
    if (!left) return right;
    if (!right) return left;
    return new VeriBinaryOperator(VERI_OR, left, right);
}

VeriExpression *veri_yacc::MakeEventItem(VeriExpression *expr)
{
    if (!expr) return nullptr;
    VeriExpression *event = new VeriEventExpression(0, expr, nullptr);
    event->SetLinefile(expr->GetLinefile());
    return event;
}

VeriIdDef *veri_yacc::DeclareForLoopVariable(VeriExpression *name, VeriRange *dims, VeriExpression *init)
{
    if (!init) {
        VeriTreeNode here;
        here.Warning("illegal loop variable declaration without initialization");
    }
    VeriIdDef *id = DeclareVariableFromName(static_cast<VeriName *>(name), dims, init);
    if (id) id->SetAutomatic();
    return id;
}

VeriStatement *veri_yacc::MakeImmediateAssertion(unsigned kind, VeriExpression *cond, VeriStatement *pass,
                                                 VeriStatement *fail, unsigned deferred, Array *attributes,
                                                 unsigned has_else)
{
    Array *taken = nullptr;
    if (kind == VERI_COVER && pass && pass->GetClassId() == ID_VeriNullStatement) {
        // A cover without action keeps the attributes of its empty statement.
        taken = pass->TakeAttributes();
        delete pass;
        pass = nullptr;
    }
    VeriAssertion *assertion = new VeriAssertion(kind, 0, cond, pass, fail, deferred);
    assertion->SetImmediate();
    if (kind == VERI_ASSERT && has_else && !fail) VeriTreeNode::ReportSyntaxError(assertion, "else");
    AddAttributes(assertion, attributes);
    AddAttributes(assertion, taken);
    return assertion;
}

VeriStatement *veri_yacc::MakeSequentialInstantiation(VeriExpression *unit_name, VeriIdDef *first, Array *more)
{
    if (!unit_name || VeriNode::IsSystemVerilog())
        return new VeriSequentialInstantiation(static_cast<VeriName *>(unit_name), DeclareInstance(first),
                                               DeclareInstances(more));
    // Checker instances in procedural code are SystemVerilog only; the instances were not
    // declared yet.
    unit_name->ReportSyntaxErrorNearName();
    delete first;
    VeriParserEngine::DeleteNodeArray(more);
    delete unit_name;
    return nullptr;
}

// ---- Generate constructs ----

void *veri_yacc::OpenGenerateBranch()
{
    void *region = OpenRegion(OpenScope(nullptr, 0, 0, 1), 0);
    _in_generate_if = 1;
    return region;
}

VeriScope *veri_yacc::CloseGenerateBranch(void *region)
{
    _in_generate_if = 0;
    return region ? CloseBlock(region) : nullptr;
}

VeriModuleItem *veri_yacc::MakeLabelledGenerateBlock(VeriIdDef *label, VeriParseValue &block_label, Array *items)
{
    VeriIdDef *inner = (VeriIdDef *)block_label.word.node;
    if (label && inner) label->Error("%s block cannot have a label both before and after the %s keyword", "generate", "begin");
    VeriScope *scope = block_label.second ? CloseBlock(block_label.second) : nullptr;
    if (!block_label.second && label && !inner) {
        // The block adopted a loop body's scope: the statement label names it.
        VeriScope *present = GetPresentScope();
        if (present && !present->Owner()) {
            present->SetOwner(label);
            label->SetScopeOfDeclaredItem(present);
        }
    }
    block_label.second = nullptr;
    return new VeriGenerateBlock(label ? label : inner, items, scope);
}

VeriModuleItem *veri_yacc::MakeAlwaysConstruct(VeriStatement *stmt)
{
    VeriModuleItem *construct = new VeriAlwaysConstruct(stmt);
    if (!stmt || stmt->IsNullStatement()) construct->Warning("empty statement in %s", "always construct");
    return construct;
}

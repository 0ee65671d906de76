// Concurrent assertions, property and sequence declarations and expressions, and let
// declarations for the parser's actions.
#include "veri_yacc.h"

#include "Array.h"
#include "Strings.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriMisc.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriStatement.h"
#include "VeriTokens.h"
#include "veri_yacc_values.h"

// Region kind of a property, sequence or let header (veri_yacc.cpp): discarding it also ends
// the property header.
static const unsigned kAssertionDeclRegion = 4;

// ---- Declarations ----

VeriStatement *veri_yacc::LabelAssertion(char *name, const VeriParseLocation *name_location, VeriStatement *stmt)
{
    if (!stmt) {
        Strings::free(name);
        return nullptr;
    }
    VeriIdDef *label = DeclareLabelId(new VeriBlockId(name));
    if (label) {
        StampLineInEndingMode(label, name_location);
        stmt->SetLabel(label);
    }
    return stmt;
}

void *veri_yacc::BeginAssertionDecl(VeriIdDef *id)
{
    // A refused name still gets a scope for its ports and body, owned by nobody.
    VeriScope *scope = id ? OpenScope(id, 0, 0, 0) : OpenScope(nullptr, 1, 0, 0);
    _in_property_header = 1;
    return OpenRegion(scope, kAssertionDeclRegion);
}

namespace {

// The ";" after a property body may be left out only after a property if-else or case.
void CheckPropertyBodyEnd(const VeriExpression *body)
{
    if (!body) return;
    if (body->IsClockedSequence()) body = body->GetArg();
    if (body && body->OperType() == VERI_DISABLE) body = body->GetRight();
    if (body && (body->IsIfOperator() || body->IsCaseOperator())) return;
    veri_yacc::ReportSyntaxErrorHere(VeriNode::PrintToken(VERI_ENDPROPERTY));
}

} // namespace

VeriModuleItem *veri_yacc::EndPropertyDecl(void *region, VeriIdDef *id, Array *ports, Array *decls,
                                           VeriExpression *spec, unsigned has_semi)
{
    if (!has_semi) CheckPropertyBodyEnd(spec);
    VeriScope *scope = CloseBlock(region);
    _in_property_header = 0;
    return new VeriPropertyDecl(id, ports, decls, spec, scope);
}

VeriModuleItem *veri_yacc::EndSequenceDecl(void *region, VeriIdDef *id, Array *ports, Array *decls,
                                           VeriExpression *sequence)
{
    VeriScope *scope = CloseBlock(region);
    _in_property_header = 0;
    return new VeriSequenceDecl(id, ports, decls, sequence, scope);
}

VeriModuleItem *veri_yacc::QualifyVirtual(VeriModuleItem *decl)
{
    if (!decl) return nullptr;
    decl->SetQualifier(VERI_VIRTUAL);
    StampLineInStartingMode(decl, nullptr);
    return decl;
}

void *veri_yacc::BeginLetDecl(VeriIdDef *id)
{
    _in_property_header = 1;
    VeriScope *scope = id ? OpenScope(id, 0, 0, 0) : OpenScope(nullptr, 1, 0, 0);
    return OpenRegion(scope, kAssertionDeclRegion);
}

VeriModuleItem *veri_yacc::EndLetDecl(void *region, VeriIdDef *id, Array *ports, VeriExpression *body)
{
    VeriScope *scope = CloseBlock(region);
    _in_property_header = 0;
    return new VeriLetDecl(id, ports, body, scope);
}

Array *veri_yacc::AddLetPortDecl(Array *decls, VeriExpression *decl, Array *attributes, unsigned first,
                                 const VeriParseLocation *attribute_location)
{
    AddAttributes(decl, attributes);
    // The first declaration starts at the production, one after attributes at them.
    if (decl && (first || attribute_location)) StampLineInStartingMode(decl, attribute_location);
    return Append(decls, decl);
}

Array *veri_yacc::ContinueLetPortDecl(Array *decls, VeriIdDef *id)
{
    // The formal is declared in the let's scope already; the last declaration gives it its type.
    if (VeriAnsiPortDecl *last = LastAnsiDecl(decls)) last->AddPortId(id);
    return decls;
}

// ---- Assertion statements ----

VeriStatement *veri_yacc::MakeConcurrentAssertion(unsigned keyword, unsigned second, VeriExpression *spec,
                                                  VeriStatement *pass, VeriStatement *fail, Array *attributes)
{
    Array *taken = nullptr;
    if (keyword == VERI_COVER && pass && pass->IsNullStatement()) {
        // A cover without action keeps the attributes of its empty statement.
        taken = pass->TakeAttributes();
        delete pass;
        pass = nullptr;
    }
    VeriAssertion *assertion = new VeriAssertion(keyword, second, spec, pass, fail, 0);
    AddAttributes(assertion, attributes);
    AddAttributes(assertion, taken);
    return assertion;
}

// ---- Property and sequence expressions ----

VeriExpression *veri_yacc::MakeDisableIff(VeriExpression *clock, VeriExpression *cond, VeriExpression *prop,
                                          const VeriParseLocation *disable_location)
{
    VeriExpression *op = new VeriBinaryOperator(VERI_DISABLE, cond, prop);
    if (!clock) return op;
    StampLineInStartingMode(op, disable_location);
    return new VeriClockedSequence(clock, op);
}

VeriExpression *veri_yacc::CheckSequenceDialect(VeriExpression *node)
{
    if (!node || VeriNode::IsSystemVerilog()) return node;
    unsigned token = node->OperType();
    if (token) {
        node->Error("'%s' is not allowed in this dialect; use SystemVerilog mode instead", VeriNode::PrintToken(token));
    } else {
        char *text = node->PrettyPrintToString();
        node->Error("'%s' is not allowed in this dialect; use SystemVerilog mode instead", text ? text : "");
        Strings::free(text);
    }
    return node;
}

VeriExpression *veri_yacc::MakeSequenceUnary(unsigned token, VeriExpression *arg)
{
    return new VeriUnaryOperator(token, arg);
}

VeriExpression *veri_yacc::MakeSequenceBinary(unsigned token, VeriExpression *left, VeriExpression *right)
{
    switch (token) {
    case VERI_OVERLAPPED_IMPLICATION:
    case VERI_NON_OVERLAPPED_IMPLICATION:
    case VERI_OVERLAPPED_FOLLOWED_BY:
    case VERI_NON_OVERLAPPED_FOLLOWED_BY:
        if (left && left->IsClockedSequence() && !left->IsParenthesized()) {
            // The clock governs the whole implication: the operator goes over the clocked
            // operand, which is taken out first so that no node has two parents.
            VeriExpression *operand = left->GetArg();
            left->SetArg(nullptr);
            left->SetArg(new VeriBinaryOperator(token, operand, right));
            return left;
        }
        break;
    default: break;
    }
    return new VeriBinaryOperator(token, left, right);
}

namespace {

// The shorthand range [*] or [+] (token "*" or "+"), refused as a syntax error before
// SystemVerilog 2009 at the node given.
VeriRange *ShorthandRange(unsigned token)
{
    return new VeriRange(nullptr, nullptr, token == VERI_PLUS ? VERI_PLUS : VERI_MUL);
}

void CheckShorthand(VeriTreeNode *at, unsigned token)
{
    if (VeriNode::IsSystemVerilog2009OrLater()) return;
    VeriTreeNode::ReportSyntaxError(at, token == VERI_PLUS ? "[+" : "[*");
}

} // namespace

VeriExpression *veri_yacc::MakeShorthandRepetition(VeriExpression *sequence, unsigned token)
{
    VeriExpression *op = new VeriBinaryOperator(VERI_CONSECUTIVE_REPEAT, sequence, ShorthandRange(token));
    CheckShorthand(op, token);
    return op;
}

VeriExpression *veri_yacc::MakeShorthandDelay(unsigned token)
{
    VeriRange *range = ShorthandRange(token);
    CheckShorthand(range, token);
    return range;
}

VeriExpression *veri_yacc::MakeSequenceConcat(VeriExpression *left, VeriExpression *delay, VeriExpression *right)
{
    return new VeriSequenceConcat(left, delay, right);
}

VeriExpression *veri_yacc::MakeSequenceOrEdge(VeriExpression *left, unsigned edge, VeriExpression *expr)
{
    return new VeriBinaryOperator(VERI_OR, left, new VeriEventExpression(edge, expr, nullptr));
}

VeriExpression *veri_yacc::MakeClockedSequence(VeriExpression *event, VeriExpression *sequence)
{
    return new VeriClockedSequence(event, sequence);
}

VeriExpression *veri_yacc::MakePropertyIf(VeriExpression *cond, VeriExpression *then_prop, VeriExpression *else_prop)
{
    return new VeriIfOperator(cond, then_prop, else_prop);
}

VeriExpression *veri_yacc::MakePropertyCase(VeriExpression *cond, Array *items)
{
    return new VeriCaseOperator(cond, items);
}

VeriTreeNode *veri_yacc::MakePropertyCaseItem(Array *conditions, VeriExpression *prop)
{
    return new VeriCaseOperatorItem(conditions, prop);
}

VeriExpression *veri_yacc::MakeAssignInSequence(VeriExpression *sequence, Array *items)
{
    return new VeriAssignInSequence(sequence, items);
}

VeriExpression *veri_yacc::MakeSequenceRange(VeriExpression *left, VeriExpression *right)
{
    return new VeriRange(left, right ? right : new VeriDollar());
}

VeriExpression *veri_yacc::MakeClockingEvent(Array *events)
{
    return new VeriDelayOrEventControl(nullptr, nullptr, events ? events : new Array(1));
}

VeriStatement *veri_yacc::MakeClockingDrive(VeriExpression *lvalue, VeriExpression *delay, VeriExpression *value)
{
    VeriDelayOrEventControl *control = new VeriDelayOrEventControl(delay, nullptr, nullptr);
    control->SetCycleDelay();
    return new VeriNonBlockingAssign(lvalue, control, value);
}

VeriStatement *veri_yacc::MakeCycleDelayStatement(VeriExpression *delay, VeriStatement *stmt)
{
    VeriDelayControlStatement *control = new VeriDelayControlStatement(delay, stmt);
    control->SetCycleDelay();
    return control;
}

// Concurrent assertions, property and sequence declarations and expressions, and let
// declarations for the parser's actions.
#include "veri_yacc.h"

#include "Array.h"
#include "Map.h"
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

// ---- Nesting bound of property and sequence expressions ----
//
// Every later walk of a property or sequence recurses into its operands, except down the
// left spine of a chain of one operator class (a ##1 b ##1 ..., a or b or ...), which is
// walked in a loop. So the nesting that remains is bounded as the nodes are built: the depth
// of each operator node that has one of 2 or more is kept beside the tree for the parse.

namespace {

const unsigned kSequenceNestingLimit = 10000;
Map *nesting_depths = nullptr;   // node -> depth (2 or more) for this parse
unsigned nesting_reported = 0;   // the limit is reported once per parse

unsigned IsOperatorNode(const VeriExpression *node)
{
    switch (node->GetClassId()) {
    case ID_VeriBinaryOperator:
    case ID_VeriUnaryOperator:
    case ID_VeriSequenceConcat:
    case ID_VeriClockedSequence:
    case ID_VeriAssignInSequence:
    case ID_VeriIfOperator:
    case ID_VeriCaseOperator:
        return 1;
    default: return 0;
    }
}

// An operator node counts 1 unless it was kept deeper; anything else counts 0.
unsigned DepthOf(const VeriTreeNode *node)
{
    if (!node) return 0;
    const VeriExpression *expr = static_cast<const VeriExpression *>(node);
    if (!IsOperatorNode(expr)) return 0;
    unsigned long kept = nesting_depths ? (unsigned long)nesting_depths->GetValue(expr) : 0;
    return kept ? (unsigned)kept : 1;
}

unsigned Deeper(unsigned depth, const VeriTreeNode *child)
{
    unsigned d = DepthOf(child) + 1;
    return d > depth ? d : depth;
}

// The node's depth: one more than its deepest operand, where a left operand of the node's
// own chain class adds nothing.
unsigned ComputeDepth(const VeriExpression *node)
{
    unsigned depth = 1;
    unsigned class_id = node->GetClassId();
    switch (class_id) {
    case ID_VeriBinaryOperator:
    case ID_VeriSequenceConcat: {
        const VeriExpression *left = node->GetLeft();
        if (left && left->GetClassId() == class_id) depth = DepthOf(left);
        else depth = Deeper(depth, left);
        depth = Deeper(depth, node->GetRight());
        if (class_id == ID_VeriSequenceConcat) depth = Deeper(depth, node->GetCycleDelayRange());
        break;
    }
    case ID_VeriClockedSequence:
        depth = Deeper(Deeper(depth, node->GetArg()), node->GetClockingEvent());
        break;
    case ID_VeriUnaryOperator:
    case ID_VeriAssignInSequence:
        depth = Deeper(depth, node->GetArg());
        break;
    case ID_VeriIfOperator:
        depth = Deeper(Deeper(Deeper(depth, node->GetCondition()), node->GetThenExpression()),
                       node->GetElseExpression());
        break;
    case ID_VeriCaseOperator: {
        const Array *items = static_cast<const VeriCaseOperator *>(node)->GetCaseItems();
        for (unsigned i = 0; items && i < items->Size(); i++) {
            const VeriCaseOperatorItem *item = static_cast<const VeriCaseOperatorItem *>(items->At(i));
            if (item) depth = Deeper(depth, item->GetPropertyExpr());
        }
        break;
    }
    default: break;
    }
    return depth;
}

// The node, or null (and the node deleted) when it nests deeper than the limit.
VeriExpression *Bounded(VeriExpression *node)
{
    if (!node) return nullptr;
    unsigned depth = ComputeDepth(node);
    if (depth > kSequenceNestingLimit) {
        if (!nesting_reported) {
            node->Error("sequence or property expression nested deeper than %d levels", (int)kSequenceNestingLimit);
            nesting_reported = 1;
        }
        delete node;
        // What the deleted operands kept names freed nodes now.
        if (nesting_depths) nesting_depths->Reset();
        return nullptr;
    }
    if (depth >= 2) {
        if (!nesting_depths) nesting_depths = new Map(POINTER_HASH, 64);
        nesting_depths->Insert(node, (void *)(unsigned long)depth, 1);
    } else if (nesting_depths) {
        // A node made where a deeper one was freed during this parse.
        nesting_depths->Remove(node);
    }
    return node;
}

} // namespace

void veri_yacc::ResetSequenceNesting()
{
    delete nesting_depths;
    nesting_depths = nullptr;
    nesting_reported = 0;
}

// ---- Property and sequence expressions ----

VeriExpression *veri_yacc::MakeDisableIff(VeriExpression *clock, VeriExpression *cond, VeriExpression *prop,
                                          const VeriParseLocation *disable_location)
{
    VeriExpression *op = Bounded(new VeriBinaryOperator(VERI_DISABLE, cond, prop));
    if (!clock) return op;
    if (op) StampLineInStartingMode(op, disable_location);
    return Bounded(new VeriClockedSequence(clock, op));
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
    return Bounded(new VeriUnaryOperator(token, arg));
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
            left->SetArg(Bounded(new VeriBinaryOperator(token, operand, right)));
            return Bounded(left);
        }
        break;
    default: break;
    }
    return Bounded(new VeriBinaryOperator(token, left, right));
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
    return Bounded(op);
}

VeriExpression *veri_yacc::MakeShorthandDelay(unsigned token)
{
    VeriRange *range = ShorthandRange(token);
    CheckShorthand(range, token);
    return range;
}

VeriExpression *veri_yacc::MakeSequenceConcat(VeriExpression *left, VeriExpression *delay, VeriExpression *right)
{
    return Bounded(new VeriSequenceConcat(left, delay, right));
}

VeriExpression *veri_yacc::MakeSequenceOrEdge(VeriExpression *left, unsigned edge, VeriExpression *expr)
{
    return Bounded(new VeriBinaryOperator(VERI_OR, left, new VeriEventExpression(edge, expr, nullptr)));
}

VeriExpression *veri_yacc::MakeClockedSequence(VeriExpression *event, VeriExpression *sequence)
{
    return Bounded(new VeriClockedSequence(event, sequence));
}

VeriExpression *veri_yacc::MakePropertyIf(VeriExpression *cond, VeriExpression *then_prop, VeriExpression *else_prop)
{
    return Bounded(new VeriIfOperator(cond, then_prop, else_prop));
}

VeriExpression *veri_yacc::MakePropertyCase(VeriExpression *cond, Array *items)
{
    return Bounded(new VeriCaseOperator(cond, items));
}

VeriTreeNode *veri_yacc::MakePropertyCaseItem(Array *conditions, VeriExpression *prop)
{
    return new VeriCaseOperatorItem(conditions, prop);
}

VeriExpression *veri_yacc::MakeAssignInSequence(VeriExpression *sequence, Array *items)
{
    return Bounded(new VeriAssignInSequence(sequence, items));
}

VeriExpression *veri_yacc::MakeSequenceRange(VeriExpression *left, VeriExpression *right)
{
    return new VeriRange(left, right ? right : new VeriDollar());
}

VeriExpression *veri_yacc::MakeClockingEvent(Array *events)
{
    return new VeriDelayOrEventControl(nullptr, nullptr, events ? events : new Array(1));
}

namespace {

// A cycle delay that stands alone (a statement, an intra-assignment delay) waits a fixed
// number of cycles: a range or a [*] / [+] shorthand belongs in sequences only.
void CheckFixedCycleDelay(VeriExpression *delay)
{
    if (delay && delay->IsRange()) VeriTreeNode::ReportSyntaxError(delay, "[");
}

} // namespace

VeriStatement *veri_yacc::MakeClockingDrive(VeriExpression *lvalue, VeriExpression *delay, VeriExpression *value)
{
    CheckFixedCycleDelay(delay);
    VeriDelayOrEventControl *control = new VeriDelayOrEventControl(delay, nullptr, nullptr);
    control->SetCycleDelay();
    return new VeriNonBlockingAssign(lvalue, control, value);
}

VeriStatement *veri_yacc::MakeCycleDelayStatement(VeriExpression *delay, VeriStatement *stmt)
{
    CheckFixedCycleDelay(delay);
    VeriDelayControlStatement *control = new VeriDelayControlStatement(delay, stmt);
    control->SetCycleDelay();
    return control;
}

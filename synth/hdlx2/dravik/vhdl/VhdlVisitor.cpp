/*
 * Walks a VHDL parse tree by double dispatch: TraverseNode calls the node's Accept, Accept calls
 * the visit of the node's class, and that visit hands the children back to TraverseNode. A default
 * visit first runs the visit of the base class named in VhdlVisitorClasses.def, so inherited
 * children are met before those the class adds. A visitor that overrides a visit without calling
 * the default one stops the walk of that node's children there. When the stack runs short,
 * TraverseNode leaves a subtree out and reports this once, through a flag that all visitors share.
 * Chains of binary operators are walked in a loop where the visitor allows it.
 */
#include "VhdlVisitor.h"

#include "../containers/Array.h"
#include "../containers/Map.h"
#include "../util/FinalOverriders.h"
#include "Message.h"
#include "VeriTreeNode.h"
#include "VhdlDeclaration.h"
#include "VhdlExpression.h"
#include "VhdlIdDef.h"
#include "VhdlMisc.h"
#include "VhdlName.h"
#include "VhdlSpecification.h"
#include "VhdlStatement.h"
#include "VhdlTreeNode.h"
#include "VhdlUnits.h"

// ---- Accept: each class calls its own visit ----

#define VHDL_VISIT_NODE(C, B) \
    void Vhdl##C::Accept(VhdlVisitor &visitor) { visitor.Visit##C(*this); }
// Leaves and nodes dispatch alike; the two kinds of table line differ only in the default visits
// below.
#define VHDL_VISIT_LEAF(C, B) VHDL_VISIT_NODE(C, B)
// The root has no base class. The dash merely fills the second parameter, which the body of
// VHDL_VISIT_NODE does not use.
#define VHDL_VISIT_ROOT(C) VHDL_VISIT_NODE(C, -)
#include "VhdlVisitorClasses.def"
#undef VHDL_VISIT_NODE
#undef VHDL_VISIT_LEAF
#undef VHDL_VISIT_ROOT

// ---- Default visits: the table's base visit, then the class's own children ----

#define VHDL_VISIT_NODE(C, B)                       \
    void VhdlVisitor::Visit##C(Vhdl##C &node)       \
    {                                               \
        Visit##B(node);                             \
        PreVisitChildren(node);                     \
        WalkOwnChildren(node);                      \
        PostVisitChildren(node);                    \
    }
// A leaf adds no children, so its level calls neither hook. The hooks run once for each node level
// of the class chain: a node class whose table base is also a node class gets two pairs, and the
// base's PostVisitChildren runs before the derived level's PreVisitChildren. A hook that counts
// depth must not expect a single pair per tree node.
#define VHDL_VISIT_LEAF(C, B) \
    void VhdlVisitor::Visit##C(Vhdl##C &node) { Visit##B(node); }
// The empty visit ends the climb through the base visits.
#define VHDL_VISIT_ROOT(C) \
    void VhdlVisitor::Visit##C(Vhdl##C & /*node*/) {}
#include "VhdlVisitorClasses.def"
#undef VHDL_VISIT_NODE
#undef VHDL_VISIT_LEAF
#undef VHDL_VISIT_ROOT

// Counts the lines of the class table at compile time: each line expands to +1, so a table of
// three lines would give 0 +1 +1 +1 = 3.
unsigned VhdlVisitor::NumVisitOperations()
{
    // It must be a constant expression for the static_assert below. Adding or removing a table
    // line therefore means changing the number asserted there as well.
    static constexpr unsigned count = 0
#define VHDL_VISIT_NODE(C, B) +1
#define VHDL_VISIT_LEAF(C, B) +1
#define VHDL_VISIT_ROOT(C) +1
#include "VhdlVisitorClasses.def"
#undef VHDL_VISIT_NODE
#undef VHDL_VISIT_LEAF
#undef VHDL_VISIT_ROOT
        ;
    // One visit per tree class; a class listed twice would declare its visit twice.
    static_assert(count == 194, "VhdlVisitorClasses.def lists one line per VHDL tree class");
    return count;
}

// Runs after the base visit and before the children added by one class level; the node is passed
// as its general type, so an override has to find out the class itself.
void VhdlVisitor::PreVisitChildren(VhdlTreeNode & /*node*/) {}

// Runs when the children of that one class level are done, which need not be the end of the whole
// node: a derived level may still follow.
void VhdlVisitor::PostVisitChildren(VhdlTreeNode & /*node*/) {}

namespace {
// Reported once a run: the walks after the first refused one meet the same nest.
unsigned deep_walk_reported = 0;
} // namespace

// The null test here lets the walks below pass optional parts straight from their getters. An
// override of this method takes over that duty, since it receives the same null pointers, and also
// the stack check unless it calls this version.
void VhdlVisitor::TraverseNode(VhdlTreeNode *node)
{
    if (!node) return;
    // The check comes before the descent, because an exhausted stack could not be handled
    // afterwards. A refused node is skipped with everything below it, while the walk goes on with
    // its siblings, so a visitor's result may then be incomplete.
    if (VeriNode::StackHasRoom()) {
        node->Accept(*this);
        return;
    }
    if (deep_walk_reported) return;
    // Set before the message goes out, so that a walk started while reporting cannot report again.
    deep_walk_reported = 1;
    static const char kNoRoom[] = "stack overflow on recursion of '%s'; the stack of %d KB has no room for a deeper level";
    // The one text serves both as the key for the message id and as the format. A node that is not
    // a VhdlStatement, a declaration for instance, is called an expression. The cast matches the
    // %d of the format.
    MessagePrinter::Emit(MESSAGE_ERROR, VeriNode::GetMessageId(kNoRoom), node->Linefile(), kNoRoom,
                         dynamic_cast<const VhdlStatement *>(node) ? "statement" : "expression",
                         static_cast<int>(VeriNode::StackKilobytes()));
}

// Visits the elements in index order. The size is read again at each step, so elements appended
// during the walk are visited too, while removing one would make the walk miss its successor. The
// cast checks nothing: the array must hold pointers to tree nodes.
void VhdlVisitor::TraverseArray(const Array *array)
{
    if (!array) return;
    for (unsigned i = 0; i < array->Size(); i++) {
        VhdlTreeNode *element = (VhdlTreeNode *)array->At(i);
        // Empty slots are dropped here, so an override of TraverseNode is not called for them.
        if (element) TraverseNode(element);
    }
}

// Visits the values in the order of the iterator and ignores the keys. Unlike TraverseArray it
// passes null values on to TraverseNode, which drops them.
void VhdlVisitor::TraverseMap(const Map *map)
{
    if (!map) return;
    MapIterator iter;
    for (iter.First(map); MapItem *item = iter.Item(); iter.Next()) TraverseNode((VhdlTreeNode *)item->Value());
}

// The walk of VhdlPrimaryUnit sends its secondary units through here.
void VhdlVisitor::TraverseMemberMap(const Map *map) { TraverseMap(map); }

// ---- Own children, class by class ----

// Statements

void VhdlVisitor::WalkOwnChildren(VhdlSeqBlockStatement &node)
{
    // Each overload lists just what its own class adds, as the base visit has already walked the
    // rest; naming an inherited child here would visit it twice. A class with a node line in the
    // table needs its own overload: if none were declared, the call would bind to a base class's
    // overload, where there is one, and repeat the base's children.
    TraverseArray(node.GetDeclPart());
    TraverseArray(node.GetStatementPart());
}

void VhdlVisitor::WalkOwnChildren(VhdlSelectedForceAssignment &node)
{
    // The selector comes before the target, as in the source: with S select T <= force ...
    TraverseNode(node.GetExpression());
    TraverseNode(node.GetTarget());
    TraverseArray(node.GetSelectedExpressions());
}

void VhdlVisitor::WalkOwnChildren(VhdlCaseGenerateStatement &node)
{
    TraverseNode(node.GetExpression());
    TraverseArray(node.GetAlternatives());
}

void VhdlVisitor::WalkOwnChildren(VhdlIfElsifGenerateStatement &node)
{
    // The elsif branches are an array but the else branch is a single node, unlike
    // VhdlIfStatement, whose else part is a list of statements.
    TraverseArray(node.GetElsifList());
    TraverseNode(node.GetElseAlternative());
}

void VhdlVisitor::WalkOwnChildren(VhdlComponentInstantiationStatement &node)
{
    TraverseNode(node.GetInstantiatedUnit());
    TraverseArray(node.GetGenericMapAspect());
    TraverseArray(node.GetPortMapAspect());
}

void VhdlVisitor::WalkOwnChildren(VhdlConditionalVariableAssignmentStatement &node)
{
    TraverseNode(node.GetTarget());
    TraverseArray(node.GetConditionalExpressions());
}

void VhdlVisitor::WalkOwnChildren(VhdlSelectedVariableAssignmentStatement &node)
{
    TraverseNode(node.GetExpression());
    TraverseNode(node.GetTarget());
    TraverseArray(node.GetSelectedExpressions());
}

void VhdlVisitor::WalkOwnChildren(VhdlConditionalForceAssignmentStatement &node)
{
    TraverseNode(node.GetTarget());
    TraverseArray(node.GetConditionalExpressions());
}

void VhdlVisitor::WalkOwnChildren(VhdlConditionalSignalAssignment &node)
{
    // The order is that of the source text: target, options, delay mechanism, waveforms. A visitor
    // thus meets the object written before the ones read.
    TraverseNode(node.GetTarget());
    TraverseNode(node.GetOptions());
    TraverseNode(node.GetDelayMechanism());
    TraverseArray(node.GetConditionalWaveforms());
}

void VhdlVisitor::WalkOwnChildren(VhdlSelectedSignalAssignment &node)
{
    TraverseNode(node.GetExpression());
    TraverseNode(node.GetTarget());
    TraverseNode(node.GetOptions());
    TraverseNode(node.GetDelayMechanism());
    TraverseArray(node.GetSelectedWaveforms());
}

void VhdlVisitor::WalkOwnChildren(VhdlProcedureCallStatement &node) { TraverseNode(node.GetCall()); }

void VhdlVisitor::WalkOwnChildren(VhdlGenerateStatement &node)
{
    // The scheme goes first, so a visitor that gathers names knows the generate parameter before
    // it meets the declarations and statements that use it.
    TraverseNode(node.GetScheme());
    TraverseArray(node.GetDeclPart());
    TraverseArray(node.GetStatementPart());
}

void VhdlVisitor::WalkOwnChildren(VhdlBlockStatement &node)
{
    // Generics and ports are wrapper nodes here; the clause and the map in each are walked by the
    // VhdlBlockGenerics and VhdlBlockPorts overloads.
    TraverseNode(node.GetGuard());
    TraverseNode(node.GetGenerics());
    TraverseNode(node.GetPorts());
    TraverseArray(node.GetDeclPart());
    TraverseArray(node.GetStatementPart());
}

void VhdlVisitor::WalkOwnChildren(VhdlProcessStatement &node)
{
    TraverseArray(node.GetSensitivityList());
    TraverseArray(node.GetDeclPart());
    TraverseArray(node.GetStatementPart());
}

void VhdlVisitor::WalkOwnChildren(VhdlAssertionStatement &node)
{
    TraverseNode(node.GetCondition());
    TraverseNode(node.GetReport());
    TraverseNode(node.GetSeverity());
}

void VhdlVisitor::WalkOwnChildren(VhdlReportStatement &node)
{
    TraverseNode(node.GetReport());
    TraverseNode(node.GetSeverity());
}

void VhdlVisitor::WalkOwnChildren(VhdlWaitStatement &node)
{
    // Follows the clauses of the statement: wait on S until C for T gives S, C, T. Clauses that
    // are null are skipped.
    TraverseArray(node.GetSensitivityClause());
    TraverseNode(node.GetCondition());
    TraverseNode(node.GetTimeout());
}

void VhdlVisitor::WalkOwnChildren(VhdlReleaseAssignmentStatement &node) { TraverseNode(node.GetTarget()); }

void VhdlVisitor::WalkOwnChildren(VhdlForceAssignmentStatement &node)
{
    TraverseNode(node.GetTarget());
    TraverseNode(node.GetValue());
}

void VhdlVisitor::WalkOwnChildren(VhdlSignalAssignmentStatement &node)
{
    TraverseNode(node.GetTarget());
    TraverseNode(node.GetDelayMechanism());
    TraverseArray(node.GetWaveform());
}

void VhdlVisitor::WalkOwnChildren(VhdlVariableAssignmentStatement &node)
{
    TraverseNode(node.GetTarget());
    TraverseNode(node.GetValue());
}

void VhdlVisitor::WalkOwnChildren(VhdlIfStatement &node)
{
    // Each elsif is a node of its own that walks its condition and statements, so conditions and
    // branches are met in the order in which they are tried.
    TraverseNode(node.GetCondition());
    TraverseArray(node.GetIfStatements());
    TraverseArray(node.GetElsifList());
    TraverseArray(node.GetElseStatements());
}

void VhdlVisitor::WalkOwnChildren(VhdlCaseStatement &node)
{
    TraverseNode(node.GetExpression());
    TraverseArray(node.GetAlternatives());
}

void VhdlVisitor::WalkOwnChildren(VhdlLoopStatement &node)
{
    TraverseNode(node.GetScheme());
    TraverseArray(node.GetStatements());
}

void VhdlVisitor::WalkOwnChildren(VhdlNextStatement &node)
{
    TraverseNode(node.GetLabelName());
    TraverseNode(node.GetCondition());
}

void VhdlVisitor::WalkOwnChildren(VhdlExitStatement &node)
{
    TraverseNode(node.GetLabelName());
    TraverseNode(node.GetCondition());
}

void VhdlVisitor::WalkOwnChildren(VhdlReturnStatement &node)
{
    TraverseNode(node.GetExpression());
    TraverseNode(node.GetCondition());
}

// For a class whose table base is VhdlStatement, the label is visited before the statement's own
// parts.
void VhdlVisitor::WalkOwnChildren(VhdlStatement &node) { TraverseNode(node.GetLabel()); }

// Specifications

void VhdlVisitor::WalkOwnChildren(VhdlEntitySpec &node) { TraverseArray(node.GetEntityDesignators()); }

void VhdlVisitor::WalkOwnChildren(VhdlGuardedSignalSpec &node)
{
    TraverseArray(node.GetSignalNames());
    TraverseNode(node.GetTypeMark());
}

void VhdlVisitor::WalkOwnChildren(VhdlComponentSpec &node)
{
    TraverseArray(node.GetInstantiationLabels());
    TraverseNode(node.GetComponentName());
}

void VhdlVisitor::WalkOwnChildren(VhdlFunctionSpec &node)
{
    // The generics precede the parameters and the return type, either of which may name a generic
    // type.
    TraverseNode(node.GetId());
    TraverseArray(node.GetGenericClause());
    TraverseArray(node.GetGenericMapAspect());
    TraverseArray(node.GetFormalParameters());
    TraverseNode(node.GetReturnType());
}

void VhdlVisitor::WalkOwnChildren(VhdlProcedureSpec &node)
{
    TraverseNode(node.GetId());
    TraverseArray(node.GetGenericClause());
    TraverseArray(node.GetGenericMapAspect());
    TraverseArray(node.GetFormalParameters());
}

// Names and literals

void VhdlVisitor::WalkOwnChildren(VhdlExternalName &node)
{
    TraverseNode(node.GetPathName());
    TraverseNode(node.GetSubtypeIndication());
}

void VhdlVisitor::WalkOwnChildren(VhdlInstantiatedUnit &node) { TraverseNode(node.GetName()); }

void VhdlVisitor::WalkOwnChildren(VhdlEntityAspect &node) { TraverseNode(node.GetName()); }

void VhdlVisitor::WalkOwnChildren(VhdlAttributeName &node)
{
    // For A'range(2) this gives A, then range, then 2; without an argument the expression is null
    // and is skipped.
    TraverseNode(node.GetPrefix());
    TraverseNode(node.GetDesignator());
    TraverseNode(node.GetExpression());
}

void VhdlVisitor::WalkOwnChildren(VhdlSignaturedName &node)
{
    TraverseNode(node.GetPrefix());
    TraverseNode(node.GetSignature());
}

void VhdlVisitor::WalkOwnChildren(VhdlIndexedName &node)
{
    // Not only array elements have this form: vl_logic_vector(7 downto 0) is an indexed name too,
    // walked as the type mark and then the range 7 downto 0.
    TraverseNode(node.GetPrefix());
    TraverseArray(node.GetAssocList());
}

void VhdlVisitor::WalkOwnChildren(VhdlSelectedName &node)
{
    // A longer name nests in its prefix: vl.vl_types.all is a selected name with prefix
    // vl.vl_types and suffix all, so the parts are met from left to right as vl, vl_types, all.
    // Each dot costs one level of recursion.
    TraverseNode(node.GetPrefix());
    TraverseNode(node.GetSuffix());
}

void VhdlVisitor::WalkOwnChildren(VhdlPhysicalLiteral &node)
{
    TraverseNode(node.GetValue());
    TraverseNode(node.GetUnit());
}

void VhdlVisitor::WalkOwnChildren(VhdlRecordResFunction &node) { TraverseArray(node.GetElementResolutions()); }

void VhdlVisitor::WalkOwnChildren(VhdlArrayResFunction &node) { TraverseNode(node.GetResolutionFunction()); }

// Schemes, waveforms, associations and other parts

void VhdlVisitor::WalkOwnChildren(VhdlModeViewElement &node)
{
    TraverseArray(node.GetElementNames());
    TraverseNode(node.GetIndication());
}

void VhdlVisitor::WalkOwnChildren(VhdlElsif &node)
{
    TraverseNode(node.GetCondition());
    TraverseArray(node.GetStatements());
}

void VhdlVisitor::WalkOwnChildren(VhdlCaseStatementAlternative &node)
{
    // Choices come before the statements here, but after the value in VhdlSelectedExpression and
    // after the waveform in VhdlSelectedWaveform; each follows its place in the source.
    TraverseArray(node.GetChoices());
    TraverseArray(node.GetStatements());
}

void VhdlVisitor::WalkOwnChildren(VhdlBlockPorts &node)
{
    TraverseArray(node.GetPortClause());
    TraverseArray(node.GetPortMapAspect());
}

void VhdlVisitor::WalkOwnChildren(VhdlBlockGenerics &node)
{
    TraverseArray(node.GetGenericClause());
    TraverseArray(node.GetGenericMapAspect());
}

void VhdlVisitor::WalkOwnChildren(VhdlSelectedExpression &node)
{
    TraverseNode(node.GetValue());
    TraverseArray(node.GetChoices());
}

void VhdlVisitor::WalkOwnChildren(VhdlConditionalExpression &node)
{
    TraverseNode(node.GetValue());
    TraverseNode(node.GetCondition());
}

void VhdlVisitor::WalkOwnChildren(VhdlSelectedWaveform &node)
{
    TraverseArray(node.GetWaveform());
    TraverseArray(node.GetChoices());
}

void VhdlVisitor::WalkOwnChildren(VhdlConditionalWaveform &node)
{
    TraverseArray(node.GetWaveform());
    TraverseNode(node.GetCondition());
}

void VhdlVisitor::WalkOwnChildren(VhdlOptions &node) { TraverseNode(node.GetDelayMechanism()); }

void VhdlVisitor::WalkOwnChildren(VhdlInertialDelay &node) { TraverseNode(node.GetReject()); }

void VhdlVisitor::WalkOwnChildren(VhdlCaseItemScheme &node)
{
    TraverseArray(node.GetChoices());
    TraverseNode(node.GetAlternativeLabelName());
    TraverseNode(node.GetAlternativeLabel());
}

void VhdlVisitor::WalkOwnChildren(VhdlIfScheme &node)
{
    TraverseNode(node.GetCondition());
    TraverseNode(node.GetAlternativeLabelName());
    TraverseNode(node.GetAlternativeLabel());
}

void VhdlVisitor::WalkOwnChildren(VhdlForScheme &node)
{
    // The range is visited before the identifier of the parameter, so a visitor that records
    // declarations at the identifier has not yet recorded the parameter when it reads the range.
    TraverseNode(node.GetParameterName());
    TraverseNode(node.GetRange());
    TraverseNode(node.GetParameterId());
    TraverseNode(node.GetExitLabel());
    TraverseNode(node.GetNextLabel());
}

void VhdlVisitor::WalkOwnChildren(VhdlWhileScheme &node)
{
    TraverseNode(node.GetCondition());
    TraverseNode(node.GetExitLabel());
    TraverseNode(node.GetNextLabel());
}

void VhdlVisitor::WalkOwnChildren(VhdlBindingIndication &node)
{
    TraverseNode(node.GetEntityAspect());
    TraverseArray(node.GetGenericMapAspect());
    TraverseArray(node.GetPortMapAspect());
    TraverseNode(node.GetBoundUnit());
}

void VhdlVisitor::WalkOwnChildren(VhdlFileOpenInfo &node)
{
    TraverseNode(node.GetOpenKind());
    TraverseNode(node.GetLogicalName());
}

void VhdlVisitor::WalkOwnChildren(VhdlSignature &node)
{
    TraverseArray(node.GetTypeMarks());
    TraverseNode(node.GetReturnType());
}

// Identifiers

void VhdlVisitor::WalkOwnChildren(VhdlComponentId &node)
{
    // Ports come before generics here, the reverse of VhdlComponentDecl. That declaration visits
    // its identifier first, so from there a visitor is led to these two lists before it reaches
    // the clauses themselves.
    TraverseArray(node.GetPorts());
    TraverseArray(node.GetGenerics());
}

// Expressions, ranges and subtype indications

void VhdlVisitor::WalkOwnChildren(VhdlConditionalExpressions &node)
{
    TraverseArray(node.GetConditionalExpressions());
}

void VhdlVisitor::WalkOwnChildren(VhdlWaveformElement &node)
{
    TraverseNode(node.GetValue());
    TraverseNode(node.GetAfter());
}

void VhdlVisitor::WalkOwnChildren(VhdlRecResFunctionElement &node)
{
    TraverseNode(node.GetRecordElement());
    TraverseNode(node.GetResolutionFunction());
}

void VhdlVisitor::WalkOwnChildren(VhdlElementAssoc &node)
{
    TraverseArray(node.GetChoices());
    TraverseNode(node.GetExpression());
}

void VhdlVisitor::WalkOwnChildren(VhdlQualifiedExpression &node)
{
    TraverseNode(node.GetPrefix());
    TraverseNode(node.GetAggregate());
}

void VhdlVisitor::WalkOwnChildren(VhdlAggregate &node)
{
    // The type comes after the elements, so a visitor that needs it while handling an element must
    // ask the aggregate for it.
    TraverseArray(node.GetElementAssocList());
    TraverseNode(node.GetAggregateType());
}

void VhdlVisitor::WalkOwnChildren(VhdlAllocator &node) { TraverseNode(node.GetSubtype()); }

// Tells whether the loop over operator chains may stand in for recursion. The loop calls neither
// TraverseNode nor VisitOperator for the links, so an override of either would miss them.
unsigned VhdlVisitor::WalksOperatorChainsByDefault()
{
    // A visitor of exactly the base class to compare this one with, built on the first call and
    // kept; VhdlVisitor must therefore stay a class that can be instantiated.
    static VhdlVisitor plain;
    return KeepsDefaultOperations<VhdlVisitor>(this, plain, &VhdlVisitor::TraverseNode, &VhdlVisitor::VisitOperator);
}

// A left-deep chain (a and b and c ...) holds one operator per term in its left operands.
// With the default operations the chain below this operator is walked in a loop: down the
// left spine the base visit and the PreVisitChildren hook of each link, then the leftmost
// operand, then back up the right operand, the operator and the PostVisitChildren hook of
// each link, which is the order of the recursive walk. A visitor that overrides either
// operation is walked recursively so that it sees every link through its override.
void VhdlVisitor::WalkOwnChildren(VhdlOperator &node)
{
    // Trace for a and b and c and d, where this node is the last operator: the loop goes down
    // through the links (a and b and c) and (a and b), visits a, then b with its operator, then c
    // with its operator. The last two lines of the method then visit d and this node's own
    // operator.
    VhdlExpression *left = node.GetLeftExpression();
    // The cheap test for a chain comes first. Comparing class ids keeps the loop to operands of
    // this node's own class, and is what makes the static_cast below valid.
    if (left && left->GetClassId() == node.GetClassId() && WalksOperatorChainsByDefault()) {
        // Holds the links from the top down in place of call frames, so a long chain does not use
        // up the stack.
        Array spine(64);
        for (;;) {
            VhdlOperator *link = static_cast<VhdlOperator *>(left);
            // Repeats by hand what the default VisitOperator does before the children. If the
            // table gives VhdlOperator another base or the default visit gains a step, this loop
            // has to follow.
            VisitExpression(*link);
            PreVisitChildren(*link);
            spine.InsertLast(link);
            left = link->GetLeftExpression();
            // The spine ends at a null operand or at one of another class, and left then holds the
            // leftmost operand.
            if (!left || left->GetClassId() != node.GetClassId()) break;
        }
        // The leftmost operand takes the usual route, with dispatch and stack check. So do the
        // right operands below, which means that a chain nested to the right still recurses once
        // per level.
        TraverseNode(left);
        // Counts from Size() - 1 down to 0, since the deepest link was inserted last and has to be
        // finished first. The test comes before the decrement, so the unsigned index does not wrap
        // inside the body.
        for (unsigned i = spine.Size(); i-- > 0;) {
            VhdlOperator *link = static_cast<VhdlOperator *>(spine.At(i));
            TraverseNode(link->GetRightExpression());
            TraverseNode(link->GetOperatorId());
            PostVisitChildren(*link);
        }
    } else {
        // Any other left operand is visited recursively, as is a whole chain when the visitor
        // overrides one of the two operations.
        TraverseNode(left);
    }
    // This node's own hooks are not called here, because the VisitOperator that called this method
    // runs them around it.
    TraverseNode(node.GetRightExpression());
    TraverseNode(node.GetOperatorId());
}

void VhdlVisitor::WalkOwnChildren(VhdlInertialElement &node) { TraverseNode(node.GetActual()); }

void VhdlVisitor::WalkOwnChildren(VhdlAssocElement &node)
{
    // A null formal is skipped, and the walk goes straight to the actual.
    TraverseNode(node.FormalPart());
    // An inertial actual is walked as its expression.
    VhdlDiscreteRange *actual = node.ActualPart();
    // The wrapper is passed over: its visit and its hooks are not called, so a visitor that
    // overrides VisitInertialElement is not told of it from an association. A null actual fails
    // the cast and is dropped by TraverseNode in the other branch.
    if (VhdlInertialElement *inertial = dynamic_cast<VhdlInertialElement *>(actual)) {
        TraverseNode(inertial->GetActual());
    } else {
        TraverseNode(actual);
    }
}

void VhdlVisitor::WalkOwnChildren(VhdlRange &node)
{
    // The bounds are taken as written, not as low and high: 7 downto 0 gives 7, then 0. The
    // direction is no child, so a visitor has to ask the range for it.
    TraverseNode(node.GetLeftExpression());
    TraverseNode(node.GetRightExpression());
}

void VhdlVisitor::WalkOwnChildren(VhdlArrayModeViewIndication &node) { TraverseNode(node.GetSubtypeIndication()); }

void VhdlVisitor::WalkOwnChildren(VhdlRecordModeViewIndication &node) { TraverseNode(node.GetSubtypeIndication()); }

void VhdlVisitor::WalkOwnChildren(VhdlModeViewIndication &node) { TraverseNode(node.GetViewName()); }

void VhdlVisitor::WalkOwnChildren(VhdlProtectedTypeSubtypeIndication &node)
{
    TraverseNode(node.GetProtectedTypeMark());
    TraverseArray(node.GetGenericMapAspect());
}

void VhdlVisitor::WalkOwnChildren(VhdlExplicitSubtypeIndication &node)
{
    TraverseNode(node.GetResolutionFunction());
    TraverseNode(node.TypeMark());
    TraverseNode(node.GetRangeConstraint());
}

// Declarations and type definitions

void VhdlVisitor::WalkOwnChildren(VhdlModeViewDecl &node)
{
    TraverseNode(node.GetId());
    TraverseNode(node.GetSubtypeIndication());
    TraverseArray(node.GetElements());
}

// The default subprogram is not walked here, since the VhdlInterfaceDecl overload takes care of
// it.
void VhdlVisitor::WalkOwnChildren(VhdlInterfaceSubprogDecl &node) { TraverseNode(node.GetSpec()); }

void VhdlVisitor::WalkOwnChildren(VhdlInterfaceTypeDecl &node) { TraverseNode(node.GetId()); }

void VhdlVisitor::WalkOwnChildren(VhdlSubprogInstantiationDecl &node)
{
    TraverseNode(node.GetSpec());
    TraverseNode(node.GetUninstantiatedSubprogramName());
    TraverseArray(node.GetGenericMapAspect());
}

void VhdlVisitor::WalkOwnChildren(VhdlGroupDecl &node)
{
    TraverseNode(node.GetId());
    TraverseNode(node.GetTemplateName());
}

void VhdlVisitor::WalkOwnChildren(VhdlGroupTemplateDecl &node)
{
    TraverseNode(node.GetId());
    TraverseArray(node.GetEntityClassEntries());
}

void VhdlVisitor::WalkOwnChildren(VhdlDisconnectionSpec &node)
{
    TraverseNode(node.GetSignalSpec());
    TraverseNode(node.GetAfter());
}

void VhdlVisitor::WalkOwnChildren(VhdlConfigurationSpec &node)
{
    TraverseNode(node.GetComponentSpec());
    TraverseNode(node.GetBindingIndication());
}

void VhdlVisitor::WalkOwnChildren(VhdlAttributeSpec &node)
{
    TraverseNode(node.GetDesignator());
    TraverseNode(node.GetEntitySpec());
    TraverseNode(node.GetValue());
}

void VhdlVisitor::WalkOwnChildren(VhdlAttributeDecl &node)
{
    TraverseNode(node.GetId());
    TraverseNode(node.GetTypeMark());
}

void VhdlVisitor::WalkOwnChildren(VhdlComponentDecl &node)
{
    TraverseNode(node.GetId());
    TraverseArray(node.GetGenericClause());
    TraverseArray(node.GetPortClause());
}

void VhdlVisitor::WalkOwnChildren(VhdlAliasDecl &node)
{
    TraverseNode(node.GetId());
    TraverseNode(node.GetSubtypeIndication());
    TraverseNode(node.GetAliasedName());
}

void VhdlVisitor::WalkOwnChildren(VhdlFileDecl &node)
{
    TraverseArray(node.GetIds());
    TraverseNode(node.GetSubtypeIndication());
    TraverseNode(node.GetFileOpenInfo());
}

void VhdlVisitor::WalkOwnChildren(VhdlVariableDecl &node)
{
    // One declaration may name several objects: variable a, b : integer := 0 gives a and b, then
    // the type and the value once for both.
    TraverseArray(node.GetIds());
    TraverseNode(node.GetSubtypeIndication());
    TraverseNode(node.GetInitialValue());
}

void VhdlVisitor::WalkOwnChildren(VhdlSignalDecl &node)
{
    TraverseArray(node.GetIds());
    TraverseNode(node.GetSubtypeIndication());
    TraverseNode(node.GetInitialValue());
}

void VhdlVisitor::WalkOwnChildren(VhdlConstantDecl &node)
{
    TraverseArray(node.GetIds());
    TraverseNode(node.GetSubtypeIndication());
    TraverseNode(node.GetInitialValue());
}

void VhdlVisitor::WalkOwnChildren(VhdlIncompleteTypeDecl &node) { TraverseNode(node.GetId()); }

void VhdlVisitor::WalkOwnChildren(VhdlFullTypeDecl &node)
{
    TraverseNode(node.GetId());
    TraverseNode(node.GetTypeDef());
}

void VhdlVisitor::WalkOwnChildren(VhdlSubtypeDecl &node)
{
    TraverseNode(node.GetId());
    TraverseNode(node.GetSubtypeIndication());
}

void VhdlVisitor::WalkOwnChildren(VhdlSubprogramBody &node)
{
    // The specification goes first, so the parameters are met before the declarations and
    // statements that use them.
    TraverseNode(node.GetSpec());
    TraverseArray(node.GetDeclPart());
    TraverseArray(node.GetStatementPart());
}

void VhdlVisitor::WalkOwnChildren(VhdlSubprogramDecl &node) { TraverseNode(node.GetSpec()); }

void VhdlVisitor::WalkOwnChildren(VhdlInterfaceDecl &node)
{
    TraverseArray(node.GetIds());
    TraverseNode(node.GetSubtypeIndication());
    // An interface subprogram holds its default subprogram in the place of the default value.
    if (VhdlInterfaceSubprogDecl *subprogram = dynamic_cast<VhdlInterfaceSubprogDecl *>(&node)) {
        // The node arrives as its base type, so the cast is needed to reach the default
        // subprogram; the initial value is not asked for in that case.
        TraverseNode(subprogram->GetDefaultSubprogram());
    } else {
        TraverseNode(node.GetInitialValue());
    }
}

void VhdlVisitor::WalkOwnChildren(VhdlLibraryClause &node) { TraverseArray(node.GetIds()); }

void VhdlVisitor::WalkOwnChildren(VhdlContextReference &node) { TraverseArray(node.GetSelectedNames()); }

void VhdlVisitor::WalkOwnChildren(VhdlUseClause &node) { TraverseArray(node.GetSelectedNames()); }

void VhdlVisitor::WalkOwnChildren(VhdlPhysicalUnitDecl &node)
{
    // For ms = 1000 us this gives the identifier ms and then the literal 1000 us, which walks its
    // number and its unit. A unit without a value has only the identifier to visit.
    TraverseNode(node.GetId());
    TraverseNode(node.GetValue());
}

void VhdlVisitor::WalkOwnChildren(VhdlElementDecl &node)
{
    TraverseArray(node.GetIds());
    TraverseNode(node.GetSubtypeIndication());
}

void VhdlVisitor::WalkOwnChildren(VhdlPhysicalTypeDef &node)
{
    TraverseNode(node.GetRangeConstraint());
    TraverseArray(node.GetUnitDecls());
}

void VhdlVisitor::WalkOwnChildren(VhdlEnumerationTypeDef &node) { TraverseArray(node.GetLiterals()); }

void VhdlVisitor::WalkOwnChildren(VhdlFileTypeDef &node) { TraverseNode(node.GetTypeMark()); }

void VhdlVisitor::WalkOwnChildren(VhdlAccessTypeDef &node) { TraverseNode(node.GetSubtypeIndication()); }

void VhdlVisitor::WalkOwnChildren(VhdlProtectedTypeDefBody &node) { TraverseArray(node.GetDeclPart()); }

void VhdlVisitor::WalkOwnChildren(VhdlProtectedTypeInstDef &node) { TraverseNode(node.GetSubtypeIndication()); }

void VhdlVisitor::WalkOwnChildren(VhdlProtectedTypeDef &node) { TraverseArray(node.GetDeclPart()); }

void VhdlVisitor::WalkOwnChildren(VhdlRecordTypeDef &node) { TraverseArray(node.GetElementDecls()); }

void VhdlVisitor::WalkOwnChildren(VhdlArrayTypeDef &node)
{
    TraverseArray(node.GetIndexConstraint());
    TraverseNode(node.GetElementSubtypeIndication());
}

void VhdlVisitor::WalkOwnChildren(VhdlScalarTypeDef &node) { TraverseNode(node.GetRangeConstraint()); }

// Configuration items

void VhdlVisitor::WalkOwnChildren(VhdlComponentConfiguration &node)
{
    TraverseNode(node.GetComponentSpec());
    TraverseNode(node.GetBindingIndication());
    TraverseNode(node.GetBlockConfiguration());
}

void VhdlVisitor::WalkOwnChildren(VhdlBlockConfiguration &node)
{
    TraverseNode(node.GetBlockSpec());
    TraverseArray(node.GetUseClauses());
    TraverseArray(node.GetConfigurationItems());
}

// Design units

void VhdlVisitor::WalkOwnChildren(VhdlPackageBody &node) { TraverseArray(node.GetDeclPart()); }

void VhdlVisitor::WalkOwnChildren(VhdlArchitectureBody &node)
{
    // Only the name of the entity is walked; the entity itself is not entered from here.
    TraverseNode(node.GetEntityName());
    TraverseArray(node.GetDeclPart());
    TraverseArray(node.GetStmtPart());
}

void VhdlVisitor::WalkOwnChildren(VhdlPackageInstantiationDecl &node)
{
    TraverseNode(node.GetUninstantiatedPackageName());
    TraverseArray(node.GetGenericMapAspect());
}

void VhdlVisitor::WalkOwnChildren(VhdlPackageDecl &node)
{
    TraverseArray(node.GetGenericClause());
    TraverseArray(node.GetGenericMapAspect());
    TraverseArray(node.GetDeclPart());
}

void VhdlVisitor::WalkOwnChildren(VhdlConfigurationDecl &node)
{
    TraverseNode(node.GetEntityName());
    TraverseArray(node.GetDeclPart());
    TraverseNode(node.GetBlockConfiguration());
}

void VhdlVisitor::WalkOwnChildren(VhdlEntityDecl &node)
{
    // Generics precede ports because port types may depend on them. An entity converted from a
    // Verilog module is built with null declaration and statement parts, which TraverseArray
    // skips.
    TraverseArray(node.GetGenericClause());
    TraverseArray(node.GetPortClause());
    TraverseArray(node.GetDeclPart());
    TraverseArray(node.GetStmtPart());
}

// For a class whose table base is VhdlPrimaryUnit, the secondary units are visited before the
// unit's own clauses and declarations. A visitor that needs an entity's ports while it is in an
// architecture cannot rely on having met them.
void VhdlVisitor::WalkOwnChildren(VhdlPrimaryUnit &node) { TraverseMemberMap(node.GetSecondaryUnits()); }

void VhdlVisitor::WalkOwnChildren(VhdlDesignUnit &node)
{
    // The identifier is visited before the context clause, although the library and use clauses
    // stand ahead of the unit in the source.
    TraverseNode(node.GetUnitId());
    TraverseArray(node.GetContextClause());
}

// VHDL source text of concurrent and sequential statements and of their pieces: schemes,
// alternatives, waveforms, selections, options and delay mechanisms. A statement that holds
// statements prints each on lines of its own, one level deeper.
#include <ostream>

#include "Array.h"
#include "RuntimeVariables.h"
#include "VhdlExpression.h"
#include "VhdlIdDef.h"
#include "VhdlMisc.h"
#include "VhdlName.h"
#include "VhdlPrettyPrint_Util.h"
#include "VhdlStatement.h"
#include "VhdlTokens.h"

using namespace vhdl_print;

namespace {

// The setting is read anew at each call, so a change applies from the next label that is tested.
// Any non-zero value counts as on.
unsigned LeavesOutImplicitLabels() { return RuntimeVariables::GetInt("vhdl_do_not_print_implicit_labels") ? 1 : 0; }

// The indent, the comments before the statement and, unless left out, its label.
void OpenStatement(const VhdlTreeNode &node, const VhdlIdDef *label, unsigned postponed, std::ostream &out,
                   unsigned level)
{
    // The order matters: indent, comments, label, then "postponed", which VHDL places after the
    // label. No line end is written, so the caller continues on the same line and must close the
    // statement itself.
    out << VhdlNode::PrintLevel(level);
    VhdlTreeNode::PrettyPrintPreComments(&node, out, level, 0);
    // Only the local pointer is cleared; the label object stays as it is. A label that is not
    // implicit prints whatever the setting says.
    if (label && label->IsImplicitLabel() && LeavesOutImplicitLabels()) label = nullptr;
    if (label) {
        PrintNode(label, out, level);
        out << " : ";
    }
    if (postponed) out << "postponed ";
}

void CloseStatement(const VhdlTreeNode &node, std::ostream &out)
{
    // The semicolon goes before the trailing comments, because a "--" comment runs to the end of
    // the line and would swallow it.
    out << ";";
    VhdlTreeNode::PrettyPrintPostComments(&node, out, 1);
}

// Zero gives no word, VHDL_IN gives "in " and any other mode gives "out ". The blank is part of
// the word, so callers can append the value directly.
const char *ForceModeWord(unsigned mode) { return !mode ? "" : mode == VHDL_IN ? "in " : "out "; }

// Selected waveforms or expressions: every one after the first on a line of its own.
void PrintSelections(const Array *list, std::ostream &out, unsigned level)
{
    // The list test sits in the loop condition, so a null list prints nothing.
    for (unsigned i = 0; list && i < list->Size(); i++) {
        const VhdlTreeNode *node = (const VhdlTreeNode *)list->At(i);
        if (!node) continue;
        if (i) {
            out << ",";
            // The comma ends the previous line and the new one is indented one level below the
            // statement. Callers pass the statement's own level, since the extra one is added
            // here.
            VhdlTreeNode::NewLine(out) << VhdlNode::PrintLevel(level + 1);
        }
        PrintNode(node, out, level + 1);
    }
}

}  // namespace

// The heading line is finished before the declarations, since both parts print as indented items
// between the heading, "begin" and the end.
void VhdlProcessStatement::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenStatement(*this, GetLabel(), IsPostponed(), out, level);
    out << "process ";
    if (_sensitivity_list) {
        out << "(";
        PrintJoinedSkipping(_sensitivity_list, ", ", out, level + 1);
        out << ")";
    }
    NewLine(out);
    PrintItems(_decl_part, out, level + 1);
    // "begin" is printed even when there are no declarations, because a VHDL process requires it.
    // It lines up with the heading, not with the items.
    EndLine("begin ", out, level);
    PrintItems(_statement_part, out, level + 1);
    EndConstruct("end process ; ", *this, out, level);
}

void VhdlBlockStatement::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenStatement(*this, GetLabel(), IsPostponed(), out, level);
    out << "block ";
    // The guard is optional and brings its own parentheses: "block (g)".
    if (_guard) {
        out << "(";
        PrintNode(_guard, out, level + 1);
        out << ")";
    }
    NewLine(out);
    // Generics and ports go before the declarations, because VHDL places the block header there.
    PrintNode(_generics, out, level + 1);
    PrintNode(_ports, out, level + 1);
    PrintItems(_decl_part, out, level + 1);
    EndLine("begin", out, level);
    PrintItems(_statement_part, out, level + 1);
    EndConstruct("end block ; ", *this, out, level);
}

void VhdlSeqBlockStatement::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    // The sequential form has no "postponed", so zero is passed where the concurrent block asks
    // IsPostponed.
    OpenStatement(*this, GetLabel(), 0, out, level);
    out << "block is ";
    NewLine(out);
    PrintItems(_decl_part, out, level + 1);
    EndLine("begin", out, level);
    PrintItems(_statement_part, out, level + 1);
    EndConstruct("end block ; ", *this, out, level);
}

void VhdlComponentInstantiationStatement::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenStatement(*this, GetLabel(), IsPostponed(), out, level);
    PrintNode(_instantiated_unit, out, level + 1);
    unsigned counter = 0;
    // An empty map is left out like a missing one, because "generic map ()" is not valid VHDL.
    if (_generic_map && _generic_map->Size()) {
        out << " generic map (";
        PrettyPrintCommaList(_generic_map, out, level + 1, &counter);
        out << ")";
    }
    // The counter is shared by address with the list printer, so it has to start from zero again
    // for the ports and not carry on from the generics.
    counter = 0;
    if (_port_map && _port_map->Size()) {
        out << " port map (";
        PrettyPrintCommaList(_port_map, out, level + 1, &counter);
        out << ")";
    }
    // Generic map and port map belong to one statement: no semicolon stands between them, just
    // this one after both.
    CloseStatement(*this, out);
}

void VhdlProcedureCallStatement::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenStatement(*this, GetLabel(), IsPostponed(), out, level);
    PrintNode(_call, out, level + 1);
    CloseStatement(*this, out);
}

void VhdlSignalAssignmentStatement::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenStatement(*this, GetLabel(), IsPostponed(), out, level);
    PrintNode(_target, out, level + 1);
    out << " <= ";
    // The delay mechanism comes between the arrow and the waveform. VhdlTransport and
    // VhdlInertialDelay end in a blank, so none is added here.
    PrintNode(_delay, out, level + 1);
    // Waveform elements are joined by commas into one line, as in "q <= 1 after 2 ns,0 after 5
    // ns;" for two elements.
    PrintJoinedSkipping(_waveform, ",", out, level + 1);
    CloseStatement(*this, out);
}

void VhdlVariableAssignmentStatement::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenStatement(*this, GetLabel(), IsPostponed(), out, level);
    PrintNode(_target, out, level + 1);
    // The sign ":=" is what sets this form apart from a signal assignment; there is no delay and
    // no element list.
    out << " := ";
    PrintNode(_value, out, level + 1);
    CloseStatement(*this, out);
}

void VhdlConditionalVariableAssignmentStatement::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenStatement(*this, nullptr, 0, out, level);
    PrintNode(_target, out, level + 1);
    out << " := ";
    // Each list entry prints its own value and condition; only " else " between them comes from
    // here.
    PrintJoinedSkipping(_conditional_expressions, " else ", out, level + 1);
    CloseStatement(*this, out);
}

void VhdlConditionalSignalAssignment::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenStatement(*this, GetLabel(), IsPostponed(), out, level);
    PrintNode(_target, out, level + 1);
    out << " <= ";
    // Options go before the delay mechanism, giving an order such as "q <= guarded transport a
    // when c else b;".
    PrintNode(_options, out, level + 1);
    PrintNode(_delay, out, level + 1);
    PrintJoinedSkipping(_conditional_waveforms, " else ", out, level + 1);
    CloseStatement(*this, out);
}

void VhdlSelectedSignalAssignment::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenStatement(*this, GetLabel(), IsPostponed(), out, level);
    out << "with ";
    PrintNode(_expr, out, level + 1);
    out << " select ";
    // The question mark of a matching selection belongs right after "select" and before the
    // target, so it is printed ahead of _target.
    if (_matching) out << "? ";
    PrintNode(_target, out, level + 1);
    out << " <= ";
    PrintNode(_options, out, level + 1);
    PrintNode(_delay, out, level + 1);
    // The plain level is passed because PrintSelections adds one itself; level + 1 here would
    // indent the following lines twice.
    PrintSelections(_selected_waveforms, out, level);
    CloseStatement(*this, out);
}

void VhdlSelectedVariableAssignmentStatement::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenStatement(*this, nullptr, 0, out, level);
    out << "with ";
    PrintNode(_expr, out, level + 1);
    out << " select ";
    if (_matching) out << "? ";
    PrintNode(_target, out, level + 1);
    out << " := ";
    // As in the signal form, the alternatives share one statement: commas part them and a single
    // semicolon closes it.
    PrintSelections(_selected_expressions, out, level);
    CloseStatement(*this, out);
}

void VhdlSelectedForceAssignment::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenStatement(*this, nullptr, 0, out, level);
    out << "with ";
    PrintNode(_expr, out, level + 1);
    out << " select ";
    if (_matching) out << "? ";
    PrintNode(_target, out, level + 1);
    // The mode word applies to the whole statement, so it is printed once, before the first
    // selected expression.
    out << " <= force " << ForceModeWord(_force_mode);
    PrintSelections(_selected_expressions, out, level);
    CloseStatement(*this, out);
}

void VhdlForceAssignmentStatement::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenStatement(*this, GetLabel(), IsPostponed(), out, level);
    PrintNode(_target, out, level + 1);
    // With mode zero the text reads "q <= force v;", with VHDL_IN it reads "q <= force in v;".
    out << " <= force " << ForceModeWord(_force_mode);
    PrintNode(_value, out, level + 1);
    CloseStatement(*this, out);
}

void VhdlConditionalForceAssignmentStatement::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenStatement(*this, GetLabel(), IsPostponed(), out, level);
    PrintNode(_target, out, level + 1);
    out << " <= force " << ForceModeWord(_force_mode);
    // The mode is written once in front of the chain; the alternatives after it carry just values
    // and conditions.
    PrintJoinedSkipping(_conditional_expressions, " else ", out, level + 1);
    CloseStatement(*this, out);
}

void VhdlReleaseAssignmentStatement::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenStatement(*this, GetLabel(), IsPostponed(), out, level);
    PrintNode(_target, out, level + 1);
    // A release has no value, so the statement ends right after the optional mode word.
    out << " <= release " << ForceModeWord(_force_mode);
    CloseStatement(*this, out);
}

void VhdlAssertionStatement::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenStatement(*this, GetLabel(), IsPostponed(), out, level);
    out << "assert ";
    PrintNode(_condition, out, level + 1);
    // Report and severity are tested separately, so either may appear without the other, but their
    // order is fixed by the grammar.
    if (_report) {
        out << " report ";
        PrintNode(_report, out, level + 1);
    }
    if (_severity) {
        out << " severity ";
        PrintNode(_severity, out, level + 1);
    }
    CloseStatement(*this, out);
}

void VhdlReportStatement::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenStatement(*this, GetLabel(), IsPostponed(), out, level);
    out << "report ";
    PrintNode(_report, out, level + 1);
    // The severity clause is left out when the statement has none; the message is printed in
    // either case.
    if (_severity) {
        out << " severity ";
        PrintNode(_severity, out, level + 2);
    }
    CloseStatement(*this, out);
}

void VhdlWaitStatement::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenStatement(*this, GetLabel(), IsPostponed(), out, level);
    out << "wait ";
    // All three clauses are optional and print in the order VHDL demands: on, until, for. With
    // none of them the statement is a bare "wait ;".
    if (_sensitivity_clause) {
        out << "on ";
        PrintJoinedSkipping(_sensitivity_clause, ",", out, level + 1);
    }
    if (_condition) {
        out << " until ";
        PrintNode(_condition, out, level + 1);
    }
    if (_timeout) {
        out << " for ";
        PrintNode(_timeout, out, level + 1);
    }
    CloseStatement(*this, out);
}

void VhdlNextStatement::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenStatement(*this, GetLabel(), IsPostponed(), out, level);
    out << "next ";
    PrintNode(GetLabelName(), out, level + 1);
    if (GetCondition()) {
        // "next " already ends in a blank, so the leading blank is needed only after a label:
        // "next when c" against "next outer when c".
        out << (GetLabelName() ? " when " : "when ");
        PrintNode(GetCondition(), out, level + 1);
    }
    CloseStatement(*this, out);
}

void VhdlExitStatement::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenStatement(*this, GetLabel(), IsPostponed(), out, level);
    out << "exit ";
    PrintNode(GetLabelName(), out, level + 1);
    if (GetCondition()) {
        // The spacing follows the same rule as in the next statement: a leading blank only if a
        // loop label was printed before it.
        out << (GetLabelName() ? " when " : "when ");
        PrintNode(GetCondition(), out, level + 1);
    }
    CloseStatement(*this, out);
}

void VhdlReturnStatement::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenStatement(*this, GetLabel(), IsPostponed(), out, level);
    out << "return ";
    PrintNode(_expr, out, level + 1);
    if (_condition) {
        // Here the returned expression decides the leading blank: "return x when c" with one,
        // "return when c" without.
        out << (_expr ? " when " : "when ");
        PrintNode(_condition, out, level + 1);
    }
    CloseStatement(*this, out);
}

void VhdlNullStatement::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenStatement(*this, GetLabel(), IsPostponed(), out, level);
    // The semicolon is part of this text, so the line is ended with CloseLine; CloseStatement
    // would add a second one.
    out << "null ;";
    CloseLine(*this, out);
}

// An else-if chain is a list of elsif parts, printed in a loop.
void VhdlIfStatement::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenStatement(*this, GetLabel(), IsPostponed(), out, level);
    out << "if ";
    PrintNode(_condition, out, level + 1);
    out << " then ";
    NewLine(out);
    PrintItems(_if_statements, out, level + 1);
    // The elsif parts get the level of the if itself, so that their keyword lines up with "if" and
    // "else"; each part indents its own statements.
    PrintItems(_elsif_list, out, level);
    // The pointer decides, so an else branch that exists but holds no statements still prints its
    // "else" line.
    if (_else_statements) {
        EndLine("else ", out, level);
        PrintItems(_else_statements, out, level + 1);
    }
    EndConstruct("end if;", *this, out, level);
}

// This is a piece of an if statement: it writes no label and no end, because the enclosing
// VhdlIfStatement closes the whole chain with one "end if;".
void VhdlElsif::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    out << PrintLevel(level) << "elsif ";
    PrintNode(_condition, out, level + 1);
    out << " then";
    NewLine(out);
    PrintItems(_statements, out, level + 1);
}

void VhdlCaseStatement::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenStatement(*this, GetLabel(), IsPostponed(), out, level);
    out << "case ";
    // A matching case carries the question mark at both ends. The closing text below tests the
    // same flag, and the two must agree for the source to be valid.
    if (_matching) out << "? ";
    PrintNode(_expr, out, level + 1);
    out << " is ";
    NewLine(out);
    PrintItems(_alternatives, out, level + 1);
    EndConstruct(_matching ? "end case ? ; " : "end case ; ", *this, out, level);
}

void VhdlCaseStatementAlternative::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    out << PrintLevel(level) << "when ";
    // Choices share one arrow, as in "when 1|2 =>", and the statements follow on lines one level
    // deeper.
    PrintJoinedSkipping(_choices, "|", out, level + 1);
    out << " => ";
    NewLine(out);
    PrintItems(_statements, out, level + 1);
}

void VhdlLoopStatement::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenStatement(*this, GetLabel(), IsPostponed(), out, level);
    // The scheme supplies just the "for" or "while" part; the word "loop" is added here. A while
    // scheme without a condition prints nothing, which leaves a plain loop.
    PrintNode(_scheme, out, level + 1);
    out << " loop ";
    NewLine(out);
    PrintItems(_statements, out, level + 1);
    EndConstruct("end loop; ", *this, out, level);
}

// Three forms share this printer. A for or plain if scheme prints a complete generate with its own
// end, an elsif, else or case item scheme prints one alternative that its owner closes, and no
// scheme at all prints a block.
void VhdlGenerateStatement::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenStatement(*this, GetLabel(), IsPostponed(), out, level);
    const unsigned is_case = dynamic_cast<const VhdlCaseItemScheme *>(_scheme) != nullptr;
    // The VhdlElsifElseScheme test stands before the VhdlIfScheme one, so a scheme that is both
    // counts as an alternative. Without it, such an alternative would print an "end generate" of
    // its own in the middle of the chain.
    const unsigned ends = dynamic_cast<const VhdlForScheme *>(_scheme) ||
                          (_scheme && !dynamic_cast<const VhdlElsifElseScheme *>(_scheme) &&
                           dynamic_cast<const VhdlIfScheme *>(_scheme));
    if (_scheme) {
        PrintNode(_scheme, out, GetLabel() ? level + 1 : level);
        // A case item scheme already ends in " => ", and "generate" is written once in the heading
        // of the case generate, so it is left out here.
        if (!is_case) out << " generate ";
    } else {
        out << "block";
        NewLine(out) << PrintLevel(level) << "begin";
    }
    // An alternative of an if or case generate has no end of its own: its comments stay on
    // its first line.
    if (ends || !_scheme) NewLine(out);
    else CloseLine(*this, out);
    // With a scheme, "begin" is printed only if there is a declarative part to separate from the
    // statements.
    if (_scheme && _decl_part) {
        PrintItems(_decl_part, out, level + 1);
        EndLine("begin", out, level);
    }
    PrintItems(_statement_part, out, level + 1);
    // Neither branch runs for an alternative: the enclosing statement prints the one end that
    // closes all of them.
    if (ends) EndConstruct("end generate ; ", *this, out, level);
    else if (!_scheme) EndConstruct("end block ; ", *this, out, level);
}

// The first branch is held in this node, later ones in _elsif_list and _else. They print in source
// order, and one "end generate" closes them together.
void VhdlIfElsifGenerateStatement::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenStatement(*this, GetLabel(), IsPostponed(), out, level);
    if (_scheme) {
        PrintNode(_scheme, out, level);
        out << " generate ";
    }
    NewLine(out);
    // The body goes two levels in because the later alternatives print at level + 1 and a
    // VhdlGenerateStatement puts its items one deeper. At level 0 the bodies of all branches then
    // line up at level 2.
    PrintItems(_decl_part, out, level + 2);
    // The declarative part needs "begin" after it; without one the statements follow the heading
    // directly.
    if (_decl_part) EndLine("begin", out, level);
    PrintItems(_statement_part, out, level + 2);
    PrintItems(_elsif_list, out, level + 1);
    PrintNode(_else, out, level + 1);
    EndConstruct("end generate ; ", *this, out, level);
}

void VhdlCaseGenerateStatement::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    OpenStatement(*this, GetLabel(), IsPostponed(), out, level);
    out << "case ";
    PrintNode(_expr, out, level);
    out << " generate";
    NewLine(out);
    // Alternatives stay at the level of the case itself. Those with a case item scheme print "when
    // ... =>" and no end, so the line below closes the whole statement.
    PrintItems(_alternatives, out, level);
    EndLine("end generate ; ", out, level);
}

// ---- Statement pieces ----

void VhdlConditionalWaveform::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    PrintJoinedSkipping(_waveform, ",", out, level + 1);
    // The last alternative may lack a condition and is then a bare waveform. The " else " between
    // alternatives is written by VhdlConditionalSignalAssignment.
    if (_condition) {
        out << " when ";
        PrintNode(_condition, out, level + 1);
    }
}

void VhdlSelectedWaveform::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    PrintJoinedSkipping(_waveform, ",", out, level + 1);
    // Unlike a conditional waveform, a selected one needs its choices, so "when" is printed
    // without a test, as in "a when 1|2".
    out << " when ";
    PrintJoinedSkipping(_choices, "|", out, level + 1);
}

void VhdlSelectedExpression::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    PrintNode(_value, out, level + 1);
    // Same layout as a selected waveform, but with a single value in place of a waveform list. The
    // comma to the next entry comes from PrintSelections.
    out << " when ";
    PrintJoinedSkipping(_choices, "|", out, level + 1);
}

void VhdlOptions::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    // "guarded" goes before the delay mechanism, the order in which VHDL reads them.
    if (_guarded) out << "guarded ";
    PrintNode(_delay, out, level + 1);
}

void VhdlTransport::PrettyPrint(std::ostream &out, unsigned /*level*/) const
{
    // The blank after the word is needed: the assignment prints its waveform straight after the
    // delay.
    if (!PrintedProtected(*this, out)) out << "transport ";
}

void VhdlInertialDelay::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    // Only the reject limit is optional. "inertial" is printed in both cases, since VHDL requires
    // it after a reject limit: "reject 2 ns inertial".
    if (_reject) {
        out << "reject ";
        PrintNode(_reject, out, level + 1);
    }
    out << " inertial ";
}

void VhdlForScheme::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    // Neither "loop" nor "generate" is written here, because loops and generates both use this
    // scheme and add their own word.
    out << "for ";
    PrintNode(_parameter, out, level + 1);
    out << " in ";
    PrintNode(_range, out, level + 1);
}

void VhdlWhileScheme::PrettyPrint(std::ostream &out, unsigned level) const
{
    // Without a condition even the keyword is dropped, so the loop around it still reads as valid
    // VHDL.
    if (PrintedProtected(*this, out) || !_condition) return;
    out << "while ";
    PrintNode(_condition, out, level + 1);
}

namespace {

void PrintAlternativeLabel(const VhdlTreeNode *label, std::ostream &out, unsigned level)
{
    // The alternative label is optional, and its colon goes with it. The callers print it after
    // their keyword and before the condition or choices, as in "if alt: c".
    if (!label) return;
    PrintNode(label, out, level + 1);
    out << ": ";
}

}  // namespace

// Only the opening is printed; the generate statement that holds the scheme adds " generate "
// after it.
void VhdlIfScheme::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    out << "if ";
    PrintAlternativeLabel(GetAlternativeLabelName(), out, level);
    PrintNode(_condition, out, level + 1);
}

void VhdlElsifElseScheme::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    // One class serves both forms: a scheme without a condition is the final else, so the
    // condition alone picks the keyword.
    out << (GetCondition() ? "elsif " : "else ");
    PrintAlternativeLabel(GetAlternativeLabelName(), out, level);
    PrintNode(GetCondition(), out, level + 1);
}

void VhdlCaseItemScheme::PrettyPrint(std::ostream &out, unsigned level) const
{
    if (PrintedProtected(*this, out)) return;
    out << "when ";
    PrintAlternativeLabel(GetAlternativeLabelName(), out, level);
    PrintJoinedSkipping(_choices, "|", out, level + 1);
    // The arrow ends the heading of the alternative, which is why VhdlGenerateStatement must not
    // add "generate" after this scheme.
    out << " => ";
}

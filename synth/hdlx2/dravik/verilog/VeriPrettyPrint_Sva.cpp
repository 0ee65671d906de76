// Source text of SystemVerilog assertions, properties and sequences, coverage groups and
// their bins, constraints, inline constraints, dist and solve-before items, with-clauses,
// randsequence statements, and of the Verilog-AMS constructs.
#include <ostream>

#include "Array.h"
#include "VeriAms.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriMisc.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriPrettyPrint_Util.h"
#include "VeriStatement.h"
#include "VeriTokens.h"

using namespace veri_print;

namespace {

// A nature or discipline attribute: the name, "= " and the value when there is one, " ; ".
void WriteAmsAttribute(std::ostream &f, const VeriName *name, const VeriExpression *value, unsigned level)
{
    f << VeriNode::PrintLevel(level);
    Node(f, name, 0);
    if (value) {
        f << "= ";
        Node(f, value, 0);
    }
    f << " ; ";
    Newline(f);
}

// Elements separated by ", "; a range written as "[ ", the range, close.
void WriteValueRanges(std::ostream &f, const Array *values, unsigned level, const char *close)
{
    // A null list writes nothing. The brackets around a range are supplied here, and callers pick
    // the closing text for its spacing: with " ]", a value 1 followed by a range R prints as "1, [
    // R ]".
    if (!values) return;
    for (unsigned i = 0; i < values->Size(); i++) {
        if (i) f << ", ";
        const VeriExpression *value = static_cast<const VeriExpression *>(values->At(i));
        if (!value) continue;
        if (value->IsRange()) {
            f << "[ ";
            Node(f, value, level);
            f << close;
        } else {
            Node(f, value, level);
        }
    }
}

void WriteIff(std::ostream &f, const VeriExpression *iff, unsigned level)
{
    // Shared by the bin values below. The leading space is written only with the condition, so a
    // bin without one gets no stray text.
    if (!iff) return;
    f << " " << VeriNode::PrintToken(VERI_IFF) << " " << "( ";
    Node(f, iff, level);
    f << " )";
}

void WriteConstraintItems(std::ostream &f, const Array *items, unsigned level)
{
    if (!items) return;
    // Each item is printed as an operand and null entries are skipped. No separator is written
    // between items, so any terminator must come from the item itself.
    for (unsigned i = 0; i < items->Size(); i++)
        if (const VeriExpression *item = static_cast<const VeriExpression *>(items->At(i))) item->PrettyPrintOperand(f, level);
}

} // namespace

// ---- Assertions ----

void VeriAssertion::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << PrintLevel(level);
    if (Protected(f, this)) return;
    PrettyPrintLabel(f, level);
    // The top bit of _keyword is not part of the token and is masked off. _property_word keeps its
    // token in the low 27 bits, and bit 27 is the separate flag read below.
    const unsigned first = _keyword & 0x7fffffffu;
    const unsigned second = _property_word & 0x7ffffffu;
    // The order of the tests decides the text: expect and a zero keyword are settled before the
    // second token is looked at. A keyword with a second token prints both, as in "cover
    // property".
    if (first == VERI_EXPECT) f << PrintToken(VERI_EXPECT) << " ";
    else if (!first) f << PrintToken(VERI_ASSERT) << " ";
    else if (second) f << PrintToken(first) << " " << PrintToken(second) << " ";
    else f << PrintToken(first) << " ";
    // The deferred mark applies only where no second token is present. A _property_word of
    // 0x8000000 has a zero token and the flag set, so "#0 " is written before the parenthesis.
    if (((_property_word >> 27) & 1u) && !second) f << "#0 ";
    f << "(";
    Node(f, _property_spec, level);
    f << ") ";
    PrettyPrintPragmaAttributes(this, f, level);
    const unsigned then_null = _then_stmt && _then_stmt->IsNullStatement();
    // With no action at all, this ";" closes the assertion. With only an else action none is
    // written, because it would end the statement ahead of the else. A null then branch is
    // represented by this ";" and is skipped below.
    if ((!_then_stmt && !_else_stmt) || then_null) f << ";";
    PrettyPrintPostComments(f, level, 1);
    if (_then_stmt && !then_null) Node(f, _then_stmt, level + 1);
    if (_else_stmt) {
        f << PrintLevel(level) << PrintToken(VERI_ELSE);
        Newline(f);
        if (_else_stmt->IsNullStatement()) f << ";";
        else Node(f, _else_stmt, level + 1);
    }
}

namespace {

// Common layout for properties and sequences, which differ here only in their opening and closing
// keywords. The header with its ports comes first, then the local declarations one level deeper,
// then the body expression, then the closing keyword.
void WriteAssertionDecl(std::ostream &f, const VeriModuleItem *decl, unsigned keyword, unsigned end_keyword,
                        const VeriIdDef *id, const Array *ports, const Array *decls, const VeriExpression *spec,
                        unsigned level)
{
    f << VeriNode::PrintLevel(level);
    if (Protected(f, decl)) return;
    decl->PrettyPrintPreComments(f, level);
    VeriTreeNode::PrettyPrintAttributes(decl, f, level);
    f << VeriNode::PrintToken(keyword) << " ";
    Node(f, id, level);
    f << " ";
    VeriTreeNode::PrettyPrintPragmaAttributes(decl, f, level);
    // A null list leaves the parentheses out, while an empty one still writes them, so the two
    // forms of the header stay distinct.
    if (ports) {
        f << "( ";
        VeriTreeNode::PrettyPrintList(ports, f, level + 1, nullptr);
        f << " ) ";
    }
    f << " ;";
    // Comments of the declaration follow its header line, before the local declarations, and not
    // the closing keyword.
    decl->PrettyPrintPostComments(f, level, 1);
    Items(f, decls, level + 1);
    // The body expression has to come after the declarations it may refer to. It gets its own
    // terminator here, as the expression is a node and not a statement.
    if (spec) {
        f << VeriNode::PrintLevel(level);
        Node(f, spec, level + 1);
        f << "; ";
        Newline(f);
    }
    f << VeriNode::PrintLevel(level) << VeriNode::PrintToken(end_keyword);
    Newline(f);
}

} // namespace

void VeriPropertyDecl::PrettyPrint(std::ostream &f, unsigned level) const
{
    WriteAssertionDecl(f, this, VERI_PROPERTY, VERI_ENDPROPERTY, _id, _ansi_io_list, _decls, _spec, level);
}

void VeriSequenceDecl::PrettyPrint(std::ostream &f, unsigned level) const
{
    WriteAssertionDecl(f, this, VERI_SEQUENCE, VERI_ENDSEQUENCE, _id, _ansi_io_list, _decls, _spec, level);
}

void VeriDefaultDisableIff::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << PrintLevel(level);
    if (Protected(f, this)) return;
    PrettyPrintPreComments(f, level);
    PrettyPrintAttributes(this, f, level);
    // Three separate tokens make up the fixed phrase "default disable iff"; the node contributes
    // only the expression after it.
    f << PrintToken(VERI_DEFAULT) << " " << PrintToken(VERI_DISABLE) << " " << PrintToken(VERI_IFF) << " ";
    Node(f, _expr, level);
    PrettyPrintPragmaAttributes(this, f, level);
    f << " ;";
    PrettyPrintPostComments(f, level, 1);
}

void VeriSequentialInstantiation::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << PrintLevel(level);
    if (Protected(f, this)) return;
    PrettyPrintPreComments(f, level);
    PrettyPrintAttributes(this, f, level);
    Node(f, _unit_name, level);
    f << " ";
    // The instance list is a member object, not a pointer, so the address passed here cannot be
    // null.
    PrettyPrintList(&_insts, f, level + 1, nullptr);
    PrettyPrintPragmaAttributes(this, f, level);
    f << " ; ";
    PrettyPrintPostComments(f, level, 1);
}

void VeriClockedSequence::PrettyPrint(std::ostream &f, unsigned level) const
{
    PrettyPrintPreComments(f, level);
    // The same flag controls the opening and the closing parenthesis, so the pair stays balanced.
    // Comments go just inside the opening one, with no request to end the line, because the event
    // follows on it.
    if (_parenthesized) f << "(";
    PrettyPrintPostComments(f, level, 0);
    Node(f, _event_expr, level);
    f << " ";
    Node(f, _arg, level);
    if (_parenthesized) f << ")";
}

void VeriAssignInSequence::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << "(";
    Node(f, _arg, level);
    // The comma separates the sequence from its match items, so it depends on the list being
    // there. A sequence s with an assignment x = 1 prints as "(s,x = 1)" when the items print that
    // way.
    if (_assignments) f << ",";
    PrettyPrintList(_assignments, f, level + 1, nullptr);
    f << ")";
}

// ---- Coverage ----

void VeriCovergroup::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << PrintLevel(level);
    if (Protected(f, this)) return;
    PrettyPrintPreComments(f, level);
    PrettyPrintAttributes(this, f, level);
    f << PrintToken(VERI_COVERGROUP) << " ";
    Node(f, _id, level);
    f << " ";
    PrettyPrintPragmaAttributes(this, f, level);
    // Formal arguments of the covergroup itself; those of its sample function are written
    // separately further down.
    if (_port_decls) {
        f << "(";
        PrettyPrintExprList(_port_decls, f, level + 1);
        f << ") ";
    }
    // The sampling event comes before the "with function" header, and either header form ends in
    // ";" before the items start.
    Node(f, _event, level);
    if (_sample_func) {
        // Only the header of sample: its formals are the covergroup's sampling arguments.
        f << " " << PrintToken(VERI_WITH) << " " << PrintToken(VERI_FUNCTION) << " ";
        Node(f, _sample_func->GetSubprogramName(), level);
        f << "(";
        PrettyPrintList(_sample_func->GetPortDecls(), f, level + 1, nullptr);
        f << ") ;";
        Newline(f);
    } else {
        f << " ;";
        Newline(f);
    }
    Items(f, _items, level + 1);
    f << PrintLevel(level) << PrintToken(VERI_ENDGROUP);
    // The comments of the group follow the closing keyword, so they are not mixed with the first
    // coverage item.
    PrettyPrintPostComments(f, level, 1);
}

void VeriCoverageOption::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << PrintLevel(level);
    if (Protected(f, this)) return;
    PrettyPrintPreComments(f, level);
    PrettyPrintAttributes(this, f, level);
    Node(f, _option, level);
    f << " " << "=" << " ";
    Node(f, _value, level);
    PrettyPrintPragmaAttributes(this, f, level);
    f << " ;";
    PrettyPrintPostComments(f, level, 1);
}

void VeriCoverageSpec::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << PrintLevel(level);
    if (Protected(f, this)) return;
    PrettyPrintPreComments(f, level);
    PrettyPrintAttributes(this, f, level);
    // The optional parts come in the order the syntax needs: type, label with its colon, then the
    // keyword. A label cp on a coverpoint gives "cp : coverpoint " before the list of points.
    if (_data_type) {
        Node(f, _data_type, level);
        f << " ";
    }
    if (_id) {
        Node(f, _id, level);
        f << " : ";
    }
    f << PrintToken(_type) << " ";
    PrettyPrintPragmaAttributes(this, f, level);
    PrettyPrintList(_point_list, f, level, nullptr);
    if (_iff_expr) {
        f << " " << PrintToken(VERI_IFF) << " ( ";
        Node(f, _iff_expr, level);
        f << " ) ";
    }
    // The presence of the list, not its size, decides the form. An empty list still gives braces,
    // and only a null one ends the item with ";", because a braced body needs no terminator.
    if (_bins) {
        f << " {";
        Newline(f);
        Items(f, _bins, level + 1);
        f << PrintLevel(level) << " }";
    } else {
        f << " ; ";
    }
    PrettyPrintPostComments(f, level, 1);
}

void VeriBinDecl::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << PrintLevel(level);
    if (Protected(f, this)) return;
    PrettyPrintPreComments(f, level);
    PrettyPrintAttributes(this, f, level);
    // Both fields hold tokens and not plain flags; zero means that the word is left out. The
    // wildcard must precede the bins keyword.
    if (_wildcard) f << PrintToken(_wildcard) << " ";
    if (_bins_type) f << PrintToken(_bins_type) << " ";
    Node(f, _id, level);
    PrettyPrintPragmaAttributes(this, f, level);
    f << " ;";
    PrettyPrintPostComments(f, level, 1);
}

void VeriDefaultBinValue::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << PrintToken(VERI_DEFAULT) << " ";
    // With this token the bin reads "default sequence", which catches transitions instead of
    // single values.
    if (_sequence_token) f << PrintToken((unsigned)_sequence_token);
    WriteIff(f, _iff_expr, level);
}

void VeriOpenRangeBinValue::PrettyPrint(std::ostream &f, unsigned level) const
{
    // The bin takes its values from one of two sources: a braced list, or a single expression
    // printed without braces. The list wins when it is present.
    if (_value_ranges) {
        f << "{ ";
        WriteValueRanges(f, _value_ranges, level, " ]");
        f << " }";
    } else {
        Node(f, _trailing_expr, level);
    }
    // The filter has to stand between the values and the iff guard. A list 1, 2 with filter F and
    // guard G gives "{ 1, 2 } with ( F ) iff ( G )".
    if (_with_expr) {
        f << " " << PrintToken(VERI_WITH) << " " << "( ";
        Node(f, _with_expr, level);
        f << " )";
    }
    WriteIff(f, _iff_expr, level);
}

void VeriSelectBinValue::PrettyPrint(std::ostream &f, unsigned level) const
{
    Node(f, _select_expr, level);
    WriteIff(f, _iff_expr, level);
}

void VeriTransBinValue::PrettyPrint(std::ostream &f, unsigned level) const
{
    // Commas separate whole transition sets; the parentheses and arrows inside a set come from
    // VeriTransSet. Two sets of two steps read "( 1 => 2 ), ( 3 => 4 )".
    if (_trans_list) {
        for (unsigned i = 0; i < _trans_list->Size(); i++) {
            if (i) f << ", ";
            Node(f, static_cast<const VeriTreeNode *>(_trans_list->At(i)), level);
        }
    }
    WriteIff(f, _iff_expr, level);
}

void VeriTransSet::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << "( ";
    if (_range_lists) {
        for (unsigned i = 0; i < _range_lists->Size(); i++) {
            // The arrow goes between steps only, so a set with one step has none and prints as the
            // step in parentheses.
            if (i) f << " => ";
            Node(f, static_cast<const VeriTreeNode *>(_range_lists->At(i)), level);
        }
    }
    f << " )";
}

void VeriTransRangeList::PrettyPrint(std::ostream &f, unsigned level) const
{
    // The closing text is "] " here so that a space parts a range from the repetition. The
    // repetition applies to the whole step and stands outside the brackets.
    WriteValueRanges(f, _values, level, "] ");
    Node(f, _repetition, level);
}

void VeriSelectCondition::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << PrintToken(VERI_BINSOF) << "( ";
    Node(f, _bins_expr, level);
    f << " ) ";
    // The intersect part is optional. Its braces hold the same value and range list as the bins
    // above, so they share one writer.
    if (_intersect_list) {
        f << PrintToken(VERI_INTERSECT) << "{ ";
        WriteValueRanges(f, _intersect_list, level, " ]");
        f << " } ";
    }
}

// ---- Constraints ----

void VeriConstraintDecl::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << PrintLevel(level);
    if (Protected(f, this)) return;
    PrettyPrintPreComments(f, level);
    PrettyPrintAttributes(this, f, level);
    // The table order is the print order of the words before "constraint". Several may be set at
    // once, and each brings its own trailing space.
    static const unsigned qualifiers[] = {VERI_EXTERN, VERI_PURE, VERI_STATIC, VERI_LOCAL, VERI_WITH, VERI_DEFAULT};
    for (unsigned q : qualifiers)
        if (GetQualifier(q)) f << PrintToken(q) << " ";
    f << PrintToken(VERI_CONSTRAINT) << " ";
    // A resolved identifier is preferred; the name node serves a declaration that has none.
    if (_id) Node(f, _id, level);
    else Node(f, _name, level);
    f << " ";
    PrettyPrintPragmaAttributes(this, f, level);
    // A null list means a constraint declared without a body, which ends in ";". A list, even an
    // empty one, prints as a braced body and must not be followed by a semicolon.
    if (_constraint_blocks) {
        f << "{ ";
        WriteConstraintItems(f, _constraint_blocks, level + 1);
        f << PrintLevel(level) << "} ";
    } else {
        f << ";";
    }
    PrettyPrintPostComments(f, level, 1);
}

void VeriConstraintSet::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << "{";
    if (_constraints) {
        for (unsigned i = 0; i < _constraints->Size(); i++) {
            const VeriExpression *item = static_cast<const VeriExpression *>(_constraints->At(i));
            // Null entries are dropped before the separating space is written. An empty set comes
            // out as "{ } ".
            if (!item) continue;
            f << " ";
            item->PrettyPrintOperand(f, level);
        }
    }
    f << " } ";
}

void VeriInlineConstraint::PrettyPrint(std::ostream &f, unsigned level) const
{
    Node(f, _left, level);
    // The block is tested twice because the identifier list stands between "with" and the braces,
    // as in "with ( ids ) { items }".
    if (_constraint_block) f << " " << PrintToken(VERI_WITH) << " ";
    if (_id_list) {
        f << "( ";
        PrettyPrintList(_id_list, f, level + 1, nullptr);
        f << " ) ";
    }
    if (_constraint_block) {
        f << "{ ";
        WriteConstraintItems(f, _constraint_block, level + 1);
        f << "} ";
    }
}

void VeriInlineConstraintStmt::PrettyPrintWithoutComments(std::ostream &f, unsigned level) const
{
    f << PrintLevel(level);
    // This inline form makes the test itself, after writing the indent; the call statements with
    // the same split into two methods do not test in their inline form.
    if (Protected(f, this)) return;
    PrettyPrintLabel(f, level);
    // A discarded result, void'(call with {...}): the cast encloses the whole statement, and
    // the call's own void mark is not printed again inside it.
    const unsigned is_void = GetQualifier(VERI_VOID);
    if (is_void) f << PrintToken(VERI_VOID) << "'(";
    // The call is taken apart into name and arguments, because its own inline form would write a
    // second "void'(" when it has the qualifier. Level 0 keeps both parts on the current line.
    if (is_void && _left && _left->GetClassId() == ID_VeriTaskEnable) {
        Node(f, _left->GetTaskName(), 0);
        f << " ";
        Args(f, _left->GetArguments(), 1);
    } else {
        // Other left sides, and calls that are not void, go through their inline form at level 0,
        // so that no indent lands in the middle of the line.
        Inline(f, _left, 0);
    }
    if (_constraint_block) f << " " << PrintToken(VERI_WITH);
    f << " ";
    if (_id_list) {
        f << "( ";
        PrettyPrintList(_id_list, f, level + 1, nullptr);
        f << " ) ";
    }
    if (_constraint_block) {
        f << "{ ";
        WriteConstraintItems(f, _constraint_block, level + 1);
        f << PrintLevel(level) << "} ";
    }
    if (is_void) f << ")";
    PrettyPrintPragmaAttributes(this, f, level);
}

void VeriInlineConstraintStmt::PrettyPrint(std::ostream &f, unsigned level) const
{
    TerminatedStatement(f, this, level, ";");
}

void VeriDistOperator::PrettyPrint(std::ostream &f, unsigned level) const
{
    Node(f, _arg, level);
    f << " " << PrintToken(VERI_DIST) << " " << "{ ";
    if (_dist_list) {
        for (unsigned i = 0; i < _dist_list->Size(); i++) {
            if (i) f << ",";
            const VeriExpression *item = static_cast<const VeriExpression *>(_dist_list->At(i));
            if (!item) continue;
            const unsigned op = item->OperType();
            // A weighted item is a binary node whose operator is ":=" or ":/". It is split into
            // its two sides so that brackets can go around a range on the left alone: range R with
            // weight 5 prints as "[R] := 5".
            if ((op == VERI_COLON_EQUAL || op == VERI_COLON_SLASH) && item->GetClassId() == ID_VeriBinaryOperator) {
                const VeriExpression *left = item->GetLeft();
                // The left side may be missing, so it is tested before it is asked whether it is a
                // range.
                const unsigned range = left && left->IsRange();
                if (range) f << "[";
                Node(f, left, level);
                if (range) f << "]";
                f << " " << PrintToken(op) << " ";
                Node(f, item->GetRight(), level);
            } else {
                // An unweighted range keeps its brackets, as a weighted one does.
                const unsigned range = item->IsRange();
                if (range) f << "[";
                Node(f, item, level + 1);
                if (range) f << "]";
            }
        }
    }
    f << "}";
}

void VeriSolveBefore::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << PrintToken(VERI_SOLVE) << " ";
    // The first list is solved ahead of the second, so swapping the two would reverse the order of
    // randomization.
    PrettyPrintExprList(_solve_list, f, level + 1);
    f << " " << PrintToken(VERI_BEFORE) << " ";
    PrettyPrintExprList(_before_list, f, level + 1);
}

void VeriWithExpr::PrettyPrint(std::ostream &f, unsigned level) const
{
    PrettyPrintPreComments(f, level);
    Node(f, _left, level);
    f << " " << PrintToken(VERI_WITH) << " ";
    // A range after "with" selects elements, as in streaming operators, and takes square brackets;
    // other expressions, and a missing one, take parentheses.
    if (_with_expr && _with_expr->IsRange()) {
        f << "[ ";
        Node(f, _with_expr, level);
        f << "] ";
    } else {
        f << "( ";
        Node(f, _with_expr, level);
        f << ") ";
    }
    PrettyPrintPostComments(f, level, 0);
}

// ---- Randsequence ----

void VeriRandsequence::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << PrintLevel(level);
    if (Protected(f, this)) return;
    PrettyPrintLabel(f, level);
    f << PrintToken(VERI_RANDSEQUENCE) << " ";
    PrettyPrintPragmaAttributes(this, f, level);
    f << "(";
    Node(f, _start_prod, level);
    f << ")";
    Newline(f);
    // The productions stand one level in, and each writes its own ";", so nothing has to separate
    // them here.
    Items(f, _productions, level + 1);
    f << PrintLevel(level) << PrintToken(VERI_ENDSEQUENCE);
    Newline(f);
}

void VeriProduction::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << PrintLevel(level);
    Node(f, _data_type, level);
    Node(f, _id, level);
    if (_ports) {
        f << " ( ";
        PrettyPrintList(_ports, f, level + 1, nullptr);
        f << " )";
    }
    f << " :";
    Newline(f);
    if (_rules) {
        for (unsigned i = 0; i < _rules->Size(); i++) {
            // The bar goes between rules, on a line of its own. Two rules print as the first, "|",
            // the second, and then the ";" that closes the production.
            if (i) {
                f << PrintLevel(level + 1) << "|";
                Newline(f);
            }
            Node(f, static_cast<const VeriTreeNode *>(_rules->At(i)), level + 1);
        }
    }
    f << PrintLevel(level + 1) << ";";
    Newline(f);
}

void VeriProductionItem::PrettyPrint(std::ostream &f, unsigned level) const
{
    // The "rand join" prefix takes a line of its own ahead of the items, with its optional
    // expression in parentheses.
    if (_is_rand_join) {
        f << PrintLevel(level) << PrintToken(VERI_RAND) << " " << PrintToken(VERI_JOIN);
        if (_rand_join_expr) {
            f << "(";
            Node(f, _rand_join_expr, level + 1);
            f << ")";
        }
        Newline(f);
    }
    if (_items) {
        unsigned written = 0;
        for (unsigned i = 0; i < _items->Size(); i++) {
            const VeriTreeNode *item = static_cast<const VeriTreeNode *>(_items->At(i));
            if (!item) continue;
            // Counts the items really written, not the index, so null entries cause no blank
            // lines. For null, A, null, B the output is A, a line end, then B.
            if (written++) Newline(f);
            Inline(f, item, level);
        }
    }
    if (_weight) {
        // A weight is a number or a name as it stands; any other expression reads back only
        // in parentheses.
        const unsigned bare = (_weight->IsConst() && !_weight->IsStringLiteral()) || _weight->IsIdRef();
        f << ":=" << " ";
        if (!bare) f << "(";
        Node(f, _weight, level);
        if (!bare) f << ")";
    }
    Newline(f);
    if (_code_block) {
        // The code block comes after the weight. It ends in "}" without ending the line, so the
        // line end is added here.
        Node(f, _code_block, level);
        Newline(f);
    }
}

void VeriCodeBlock::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << PrintLevel(level) << "{";
    Newline(f);
    // The test sits inside the braces instead of replacing the whole print, so the rule around the
    // block keeps a balanced pair in both cases.
    if (IsProtected()) {
        f << "// protected rtl ";
        Newline(f);
    } else {
        PrettyPrintLabel(f, level);
        Items(f, _decl_items, level + 1);
        Items(f, _stmts, level + 1);
        PrettyPrintPragmaAttributes(this, f, level);
    }
    // The line is left open after the brace; VeriProductionItem ends it.
    f << PrintLevel(level) << "}";
}

// ---- Verilog-AMS ----

void VeriAmsNature::PrettyPrint(std::ostream &f, unsigned level) const
{
    // A line end before the indent sets the declaration apart from the text before it. The
    // attributes below get level 0, since the line is already indented by then.
    Newline(f);
    f << PrintLevel(level);
    if (Protected(f, this)) return;
    PrettyPrintPreComments(f, level);
    PrettyPrintAttributes(this, f, 0);
    f << PrintToken(VERI_NATURE) << " ";
    Node(f, _id, level);
    f << " ";
    PrettyPrintPragmaAttributes(this, f, level);
    // The parent nature is optional and follows a colon. No semicolon is written after this
    // header.
    if (_parent) {
        f << ": ";
        Node(f, _parent, level);
    }
    PrettyPrintPostComments(f, level, 1);
    Items(f, _attributes, level + 1);
    f << PrintLevel(level) << PrintToken(VERI_ENDNATURE);
    Newline(f);
}

void VeriAmsNatureAttr::PrettyPrint(std::ostream &f, unsigned level) const
{
    WriteAmsAttribute(f, _name, _value, level);
}

void VeriAmsDiscipline::PrettyPrint(std::ostream &f, unsigned level) const
{
    Newline(f);
    f << PrintLevel(level);
    if (Protected(f, this)) return;
    PrettyPrintPreComments(f, level);
    PrettyPrintAttributes(this, f, 0);
    f << PrintToken(VERI_DISCIPLINE) << " ";
    Node(f, _id, level);
    PrettyPrintPragmaAttributes(this, f, level);
    PrettyPrintPostComments(f, level, 1);
    // Bindings, domain and attribute overrides each print as a line of their own, with their own
    // terminator, one level below the header.
    Items(f, _items, level + 1);
    f << PrintLevel(level) << PrintToken(VERI_ENDDISCIPLINE);
    Newline(f);
}

void VeriAmsDisciplineAttr::PrettyPrint(std::ostream &f, unsigned level) const
{
    WriteAmsAttribute(f, _name, _value, level);
}

void VeriAmsNatureBinding::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << PrintLevel(level);
    // This keyword is streamed as it is, without PrintToken, and a zero value leaves it out.
    if (_keyword) f << _keyword << " ";
    Node(f, _nature, 0);
    f << " ;";
    Newline(f);
}

void VeriAmsDomainBinding::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << PrintLevel(level) << PrintToken(VERI_DOMAIN) << " " << PrintToken(_domain) << " ;";
    Newline(f);
}

void VeriAmsAttributeOverride::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << PrintLevel(level);
    Node(f, _name, 0);
    f << " = ";
    Node(f, _value, 0);
    f << " ;";
    Newline(f);
}

void VeriAmsBranchDecl::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << PrintLevel(level);
    if (Protected(f, this)) return;
    PrettyPrintPreComments(f, level);
    PrettyPrintAttributes(this, f, 0);
    f << PrintToken(VERI_BRANCH) << " " << "(";
    // The terminals stand in parentheses ahead of the branch names, so one declaration can give
    // several names to the same pair of nodes.
    PrettyPrintList(_terminals, f, level + 1, nullptr);
    f << ") ";
    PrettyPrintList(_branch_ids, f, level + 1, nullptr);
    PrettyPrintPragmaAttributes(this, f, level);
    f << " ; ";
    PrettyPrintPostComments(f, level, 1);
}

void VeriAmsAnalogBlock::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << PrintLevel(level);
    if (Protected(f, this)) return;
    PrettyPrintPreComments(f, level);
    PrettyPrintAttributes(this, f, 0);
    f << PrintToken(VERI_ANALOG);
    // The keyword has its line to itself, and the statement follows one level deeper with its own
    // indent.
    Newline(f);
    PrettyPrintPragmaAttributes(this, f, level);
    Node(f, _stmt, level + 1);
    PrettyPrintPostComments(f, level, 1);
}

void VeriAmsAliasParamDecl::PrettyPrint(std::ostream &f, unsigned level) const
{
    Newline(f);
    f << PrintLevel(level);
    if (Protected(f, this)) return;
    PrettyPrintPreComments(f, level);
    PrettyPrintAttributes(this, f, 0);
    f << PrintToken(VERI_ALIASPARAM) << " ";
    // The new name goes on the left and the parameter it stands for on the right.
    Node(f, _alias, 0);
    f << " = ";
    Node(f, _target, 0);
    PrettyPrintPragmaAttributes(this, f, level);
    f << " ;";
    Newline(f);
}

void VeriAmsBranchContribution::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << PrintLevel(level);
    if (Protected(f, this)) return;
    PrettyPrintPreComments(f, level);
    PrettyPrintAttributes(this, f, level);
    Node(f, _target, level);
    // The contribution operator adds to the branch value instead of replacing it, so it has a
    // token of its own and is not printed as an assignment.
    f << " " << PrintToken(VERI_CONTRIBUTE) << " ";
    Node(f, _value, level);
    PrettyPrintPragmaAttributes(this, f, level);
    f << " ;";
    Newline(f);
}

void VeriAmsIndirectBranchAssign::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << PrintLevel(level);
    if (Protected(f, this)) return;
    PrettyPrintPreComments(f, level);
    PrettyPrintAttributes(this, f, level);
    Node(f, _target, level);
    f << " : ";
    // The equation is not printed as one node: its two sides are fetched and its operator is
    // written between them. Target T with sides a and b and the operator "==" gives "T : a == b
    // ;".
    if (_equation) {
        Node(f, _equation->GetLeft(), level);
        f << " " << PrintToken(_equation->OperType()) << " ";
        Node(f, _equation->GetRight(), level);
    }
    PrettyPrintPragmaAttributes(this, f, level);
    f << " ;";
    Newline(f);
}

void VeriAmsAnalogEventExpr::PrettyPrint(std::ostream &f, unsigned level) const
{
    PrettyPrintPreComments(f, level);
    f << PrintToken(_event_token) << " ";
    Args(f, _args, level + 1);
    PrettyPrintPostComments(f, level, 1);
}

void VeriAmsBuiltInFuncCall::PrettyPrint(std::ostream &f, unsigned level) const
{
    PrettyPrintPreComments(f, level);
    f << PrintToken(_function_token);
    // Attributes of a call belong between the function name and its arguments, unlike those of
    // declarations, which come before the keyword.
    PrettyPrintAttributes(this, f, level);
    Args(f, _args, level + 1);
    PrettyPrintPragmaAttributes(this, f, level);
    PrettyPrintPostComments(f, level, 1);
}

void VeriAmsInf::PrettyPrint(std::ostream &f, unsigned) const
{
    // A nonzero token marks negative infinity, so the result is "-inf" or "inf". The level is not
    // used, because the text is part of an expression.
    if (_token) f << "-";
    f << PrintToken(VERI_INF);
}

void VeriAmsConnectRule::PrettyPrint(std::ostream &f, unsigned level) const
{
    Newline(f);
    f << PrintLevel(level);
    if (Protected(f, this)) return;
    PrettyPrintPreComments(f, level);
    PrettyPrintAttributes(this, f, 0);
    f << PrintToken(VERI_CONNECTRULES) << " ";
    Node(f, _id, level);
    f << " ;";
    Newline(f);
    PrettyPrintPragmaAttributes(this, f, level);
    // The rules in the list are the insertions and resolutions below, which write their own indent
    // and ";".
    Items(f, _items, level + 1);
    f << PrintLevel(level) << PrintToken(VERI_ENDCONNECTRULES);
    Newline(f);
}

void VeriAmsConnectInsertion::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << PrintLevel(level) << PrintToken(VERI_CONNECT) << " ";
    Node(f, _module_name, level);
    if (_mode) f << " " << PrintToken((unsigned)_mode);
    // Parameter overrides follow the connect mode and precede the directions; a null list leaves
    // out the "#(" and ")" together.
    if (_param_overrides) {
        f << " " << "#(";
        PrettyPrintExprList(_param_overrides, f, level + 1);
        f << ")";
    }
    if (_first_direction) f << " " << PrintToken(_first_direction);
    if (_first_discipline) {
        f << " ";
        Node(f, _first_discipline, level);
    }
    // The comma belongs to the second discipline and must come before its direction. With
    // directions input and output and disciplines A and B, the tail reads " input A,  output B ;
    // ".
    if (_second_discipline) f << ", ";
    if (_second_direction) f << " " << PrintToken(_second_direction) << " ";
    Node(f, _second_discipline, level);
    f << " ; ";
    Newline(f);
}

void VeriAmsConnectResolution::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << PrintLevel(level) << PrintToken(VERI_CONNECT) << " ";
    PrettyPrintList(_disciplines, f, level + 1, nullptr);
    f << " " << PrintToken(VERI_RESOLVETO) << " ";
    // A missing result means that the listed disciplines are excluded, and the keyword takes the
    // place of the resolved name.
    if (_resolved) Node(f, _resolved, level);
    else f << PrintToken(VERI_EXCLUDE);
    f << " ; ";
    Newline(f);
}

void VeriAmsConnectModule::PrettyPrint(std::ostream &f, unsigned level) const
{
    Newline(f);
    f << PrintLevel(level);
    if (Protected(f, this)) return;
    PrettyPrintPreComments(f, level);
    PrettyPrintAttributes(this, f, 0);
    f << PrintToken(VERI_CONNECTMODULE) << " ";
    Node(f, _id, level);
    f << " ";
    PrettyPrintPragmaAttributes(this, f, level);
    if (_ports) {
        f << "(";
        PrettyPrintPortList(f, level + 1);
        f << ")";
    }
    f << " ;";
    PrettyPrintPostComments(f, level, 1);
    Items(f, _items, level + 1);
    // A connectmodule is closed by the ordinary "endmodule", as the language has no end keyword of
    // its own for it. The second line end leaves a blank line after the module.
    f << PrintToken(VERI_ENDMODULE);
    Newline(f);
    Newline(f);
}

void VeriAmsParamSet::PrettyPrint(std::ostream &f, unsigned level) const
{
    Newline(f);
    f << PrintLevel(level);
    if (Protected(f, this)) return;
    PrettyPrintPreComments(f, level);
    PrettyPrintAttributes(this, f, 0);
    f << PrintToken(VERI_PARAMSET) << " ";
    Node(f, _id, level);
    f << " ";
    PrettyPrintPragmaAttributes(this, f, level);
    // The second name in the header is the module or paramset that this one is based on, so it
    // follows the new name directly.
    Node(f, _target_name, level);
    f << ";";
    Newline(f);
    Items(f, _items, level + 1);
    // Declarations and parameter assignments are kept in two lists. They print at the same indent,
    // with the declarations first, because the assignments may use them.
    Items(f, _paramset_stmts, level + 1);
    f << PrintLevel(level) << PrintToken(VERI_ENDPARAMSET);
    Newline(f);
}

void VeriAmsParamsetStmt::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << PrintLevel(level);
    if (Protected(f, this)) return;
    PrettyPrintPreComments(f, level);
    PrettyPrintAttributes(this, f, level);
    f << ".";
    // The plain stored name is preferred, and the identifier node is printed only when there is
    // none. A name w with value 2 gives ".w = 2 ;".
    if (_param_name) f << _param_name;
    else Node(f, _param_id, level);
    f << " = ";
    Node(f, _value, level);
    PrettyPrintPragmaAttributes(this, f, level);
    f << " ;";
    Newline(f);
}

void VeriAmsRangeConstraint::PrettyPrint(std::ostream &f, unsigned level) const
{
    // One word packs the keyword token and the two bounds: bit 0 marks the low end as exclusive,
    // bit 1 the high end, and the token starts at bit 2. It is shifted down before printing.
    f << PrintToken(_flags >> 2) << " ";
    // Without a high bound the constraint is a single value, written with no brackets, and the two
    // flag bits are not read.
    if (!_high) {
        Node(f, _low, level);
        return;
    }
    // Each end chooses its bracket on its own. With token "from", low 0 and high 1, flag bits 01
    // give "from (0 : 1]" and 10 give "from [0 : 1)".
    f << ((_flags & 1u) ? "(" : "[");
    Node(f, _low, level);
    f << " " << ":" << " ";
    Node(f, _high, level);
    f << ((_flags & 2u) ? ")" : "]");
}

void VeriDisciplinedType::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << PrintToken(_type) << " ";
    if (_discipline_name) {
        Node(f, _discipline_name, level);
        f << " ";
    }
    if (_signing) f << PrintToken(_signing) << " ";
    // The brackets are supplied here around the dimension node, and they are left out together
    // with it.
    if (_dimensions) {
        f << "[";
        Node(f, _dimensions, level);
        f << "] ";
    }
}

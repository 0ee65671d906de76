// Source text of Verilog procedural statements and case items. An else-if chain prints
// in a loop, each step one level deeper, so deep chains keep a bounded stack.
#include <ostream>

#include "Array.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriMisc.h"
#include "VeriPrettyPrint_Util.h"
#include "VeriStatement.h"
#include "VeriTokens.h"

using namespace veri_print;

namespace {

// No statement, or a null statement without comments to print (one with comments prints itself
// and them).
unsigned IsNull(const VeriStatement *stmt)
{
    // With comment printing switched off, a null statement counts as absent even if it holds
    // comments, so callers write their own ";" for it. The pointer test comes first, so a missing
    // statement is never dereferenced.
    return !stmt || (stmt->IsNullStatement() && (VeriTreeNode::_print_comments_off || !stmt->GetComments()));
}

// The statement in its own line one level deeper, or "; " when there is none.
void Branch(std::ostream &f, const VeriStatement *stmt, unsigned level, const char *empty)
{
    // The level is the indent of the branch itself: callers add the one step before the call, and
    // nothing is added here. LoopBody further down works the other way and takes the level of the
    // loop.
    if (IsNull(stmt)) {
        f << VeriNode::PrintLevel(level) << empty;
        Newline(f);
        return;
    }
    Node(f, stmt, level);
}

// The table order is the print order. Each word carries its own trailing space, so the result can
// stand directly before "if" or a case keyword, and nothing is written when no qualifier is set.
void Qualifiers(std::ostream &f, const VeriStatement *stmt)
{
    static const unsigned qualifiers[] = {VERI_UNIQUE, VERI_UNIQUE0, VERI_PRIORITY};
    for (unsigned q : qualifiers)
        if (stmt->GetQualifier(q)) f << VeriNode::PrintToken(q) << " ";
}

} // namespace

// ---- Simple statements ----

namespace {

// Starts a statement line. A zero result means Protected has dealt with the node, and the caller
// must return at once without calling CloseStatement. The indent is written before that test, so
// it stands in both cases.
unsigned OpenStatement(std::ostream &f, const VeriStatement *stmt, unsigned level)
{
    f << VeriNode::PrintLevel(level);
    if (Protected(f, stmt)) return 0;
    stmt->PrettyPrintLabel(f, level);
    return 1;
}

void CloseStatement(std::ostream &f, const VeriStatement *stmt, unsigned level, const char *terminator)
{
    VeriTreeNode::PrettyPrintPragmaAttributes(stmt, f, level);
    f << terminator;
    stmt->PrettyPrintPostComments(f, level, 1);
}

} // namespace

void VeriAssign::PrettyPrint(std::ostream &f, unsigned level) const
{
    if (!OpenStatement(f, this, level)) return;
    // The keyword follows the class id, not the method's own class. That is what lets VeriForce
    // pass its whole print to this method and still come out as a force statement.
    f << PrintToken(GetClassId() == ID_VeriForce ? VERI_FORCE : VERI_ASSIGN) << " ";
    Node(f, _assign, level);
    CloseStatement(f, this, level, " ;");
}

void VeriForce::PrettyPrint(std::ostream &f, unsigned level) const { VeriAssign::PrettyPrint(f, level); }

void VeriDeAssign::PrettyPrint(std::ostream &f, unsigned level) const
{
    if (!OpenStatement(f, this, level)) return;
    // Same scheme as VeriAssign: VeriRelease delegates here, and the class id turns the keyword
    // into release.
    f << PrintToken(GetClassId() == ID_VeriRelease ? VERI_RELEASE : VERI_DEASSIGN) << " ";
    Node(f, _lval, level);
    CloseStatement(f, this, level, " ;");
}

void VeriRelease::PrettyPrint(std::ostream &f, unsigned level) const { VeriDeAssign::PrettyPrint(f, level); }

void VeriDisable::PrettyPrint(std::ostream &f, unsigned level) const
{
    if (!OpenStatement(f, this, level)) return;
    f << PrintToken(VERI_DISABLE) << " ";
    // A missing name stands for "disable fork", which ends the child processes instead of a named
    // block or task. This branch supplies the keyword where the name would be.
    if (_task_block_name) Node(f, _task_block_name, level);
    else f << PrintToken(VERI_FORK) << " ";
    CloseStatement(f, this, level, " ;");
}

void VeriEventTrigger::PrettyPrint(std::ostream &f, unsigned level) const
{
    if (!OpenStatement(f, this, level)) return;
    // The trigger operator is the token held by the node, so this method needs no case for the
    // different kinds of trigger.
    f << PrintToken((unsigned)_trigger_type) << " ";
    Node(f, _control, level);
    Node(f, _event_name, level);
    CloseStatement(f, this, level, " ;");
}

void VeriJumpStatement::PrettyPrint(std::ostream &f, unsigned level) const
{
    if (!OpenStatement(f, this, level)) return;
    f << PrintToken((unsigned)_jump_token) << " ";
    Node(f, _expr, level);
    // The terminator has no leading space here, because the text before it already ends in one
    // when the jump carries no expression.
    CloseStatement(f, this, level, ";");
}

void VeriNonBlockingAssign::PrettyPrint(std::ostream &f, unsigned level) const
{
    if (!OpenStatement(f, this, level)) return;
    Node(f, _lval, level);
    f << " " << "<=" << " ";
    // An intra-assignment timing control belongs between the operator and the value; written ahead
    // of the target it would delay the whole statement instead. Target a, control C and value b
    // give "a <= C  b", and without a control "a <=  b".
    if (_control) {
        Node(f, _control, level);
        f << " ";
    }
    f << " ";
    Node(f, _val, level);
    CloseStatement(f, this, level, " ;");
}

// ---- Statements printed through their inline form ----

void VeriBlockingAssign::PrettyPrintWithoutComments(std::ostream &f, unsigned level) const
{
    // This form writes no indent, semicolon or trailing comments, so it can stand inside another
    // line. PrettyPrint below adds those three parts around it.
    PrettyPrintLabel(f, level);
    Node(f, _lval, level);
    // The operator is the node's own token, so plain and compound assignments take the same path.
    f << " " << PrintToken((unsigned)_oper_type) << " ";
    if (_control) {
        Node(f, _control, level);
        f << " ";
    }
    Node(f, _val, level);
    PrettyPrintPragmaAttributes(this, f, level);
}

void VeriBlockingAssign::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << PrintLevel(level);
    if (Protected(f, this)) return;
    PrettyPrintWithoutComments(f, level);
    f << " ;";
    PrettyPrintPostComments(f, level, 1);
}

void VeriGenVarAssign::PrettyPrintWithoutComments(std::ostream &f, unsigned level) const
{
    PrettyPrintLabel(f, level);
    // The stored name wins over the identifier. The identifier is consulted only when there is no
    // name, and WriteName receives a null pointer when both are missing.
    WriteName(f, _name ? _name : (_id ? _id->Name() : nullptr));
    f << " " << PrintToken((unsigned)_oper_type) << " ";
    Node(f, _value, level);
    PrettyPrintPragmaAttributes(this, f, level);
}

void VeriGenVarAssign::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << PrintLevel(level);
    if (Protected(f, this)) return;
    PrettyPrintWithoutComments(f, level);
    f << " ;";
    PrettyPrintPostComments(f, level, 1);
}

namespace {

// The pragma comment of a call statement and the ")" of its void cast: a call in a cast is
// built when the ")" is read, so the comment stands inside it.
void CloseVoidCast(std::ostream &f, const VeriTreeNode *call, unsigned is_void, unsigned level)
{
    VeriTreeNode::PrettyPrintPragmaAttributes(call, f, level);
    if (is_void) f << ")";
}

} // namespace

void VeriTaskEnable::PrettyPrintWithoutComments(std::ostream &f, unsigned level) const
{
    // Unlike the inline form of the assignments above, a call writes its own indent here. Callers
    // that want the call in the middle of a line therefore pass level 0, and PrettyPrint below
    // adds no indent of its own.
    f << PrintLevel(level);
    PrettyPrintLabel(f, level);
    const unsigned is_void = GetQualifier(VERI_VOID);
    if (is_void) f << PrintToken(VERI_VOID) << "'(";
    Node(f, _task_name, level);
    f << " ";
    Args(f, _args, level + 1);
    CloseVoidCast(f, this, is_void, level);
}

void VeriTaskEnable::PrettyPrint(std::ostream &f, unsigned level) const
{
    TerminatedStatement(f, this, level, " ;");
}

void VeriSystemTaskEnable::PrettyPrintWithoutComments(std::ostream &f, unsigned level) const
{
    f << PrintLevel(level);
    PrettyPrintLabel(f, level);
    const unsigned is_void = GetQualifier(VERI_VOID);
    if (is_void) f << PrintToken(VERI_VOID) << "'(";
    // The "$" is added here, so the stored name is expected without it: "display" prints as
    // "$display ".
    f << "$" << (_name ? _name : "") << " ";
    PrettyPrintInnerPragmaComment(this, f, level);
    Args(f, _args, level + 1);
    CloseVoidCast(f, this, is_void, level);
}

void VeriSystemTaskEnable::PrettyPrint(std::ostream &f, unsigned level) const
{
    TerminatedStatement(f, this, level, " ;");
}

void VeriArrayMethodCall::PrettyPrintWithoutComments(std::ostream &f, unsigned level) const
{
    f << PrintLevel(level);
    PrettyPrintLabel(f, level);
    const unsigned is_void = GetQualifier(VERI_VOID);
    if (is_void) f << PrintToken(VERI_VOID) << "'(";
    // Level 0 keeps the call on this line, since the inline form of a call begins with the indent
    // for its level and would put that gap after the cast or label.
    Inline(f, _left, 0);
    f << " " << PrintToken(VERI_WITH) << " (";
    Node(f, _with_expr, level);
    f << ")";
    CloseVoidCast(f, this, is_void, level);
}

void VeriArrayMethodCall::PrettyPrint(std::ostream &f, unsigned level) const
{
    TerminatedStatement(f, this, level, " ;");
}

void VeriNullStatement::PrettyPrintWithoutComments(std::ostream &f, unsigned level) const { PrettyPrintLabel(f, level); }

void VeriNullStatement::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << PrintLevel(level);
    if (Protected(f, this)) return;
    PrettyPrintWithoutComments(f, level);
    // Reached through Branch when the null statement has comments to print; Branch writes "; "
    // itself for the other null statements.
    f << " ; ";
    PrettyPrintPostComments(f, level, 1);
}

// ---- Blocks ----

void VeriSeqBlock::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << PrintLevel(level);
    if (Protected(f, this)) return;
    PrettyPrintLabel(f, level);
    // A block name has two places: a label stands before the keyword, as "name : begin", and a
    // block name after it, as "begin : name". The two tests exclude each other, so the name is
    // written once.
    if (_block_id && _block_id->IsLabel()) {
        Node(f, _block_id, level);
        f << " : ";
    }
    f << PrintToken(VERI_BEGIN);
    if (_block_id && !_block_id->IsLabel()) {
        f << " : ";
        Node(f, _block_id, level);
    }
    PrettyPrintPragmaAttributes(this, f, level);
    Newline(f);
    Items(f, _decl_items, level + 1);
    const VeriTreeNode *last = nullptr;
    // Walks back from the end to the last entry that is not null. With three entries and a null
    // third, last becomes the second; with no usable entry it stays null.
    for (unsigned i = _stmts ? _stmts->Size() : 0; !last && i-- > 0;) last = static_cast<const VeriTreeNode *>(_stmts->At(i));
    // Has to be built before the statements are printed, because it is given the last of them, and
    // it is written only after "end".
    EndLineComments end_line(this, last);
    if (_stmts) {
        for (unsigned i = 0; i < _stmts->Size(); i++) {
            const VeriStatement *stmt = static_cast<const VeriStatement *>(_stmts->At(i));
            if (stmt) {
                Node(f, stmt, level + 1);
            } else {
                // A null entry still prints as an empty statement, so the block keeps its number
                // of statements.
                f << PrintLevel(level + 1) << " ; ";
                Newline(f);
            }
        }
    }
    f << PrintLevel(level) << PrintToken(VERI_END);
    // The result tells whether the line after "end" is already finished. Its negation goes to the
    // trailing comments, so that the line is not ended twice.
    const unsigned line_ended = end_line.Write(f);
    PrettyPrintPostComments(f, level, !line_ended);
}

void VeriParBlock::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << PrintLevel(level);
    if (Protected(f, this)) return;
    PrettyPrintLabel(f, level);
    f << PrintToken(VERI_FORK);
    if (_block_id) {
        f << " : ";
        Node(f, _block_id, level);
    }
    PrettyPrintPragmaAttributes(this, f, level);
    Newline(f);
    Items(f, _decl_items, level + 1);
    Items(f, _stmts, level + 1);
    // A zero closing token means plain "join"; otherwise the stored token is printed. The casts
    // give both arms of the choice the same unsigned type.
    f << PrintLevel(level) << PrintToken(_closing_token ? (unsigned)_closing_token : (unsigned)VERI_JOIN);
    PrettyPrintPostComments(f, level, 1);
}

// ---- Conditional and case statements ----

void VeriConditionalStatement::PrettyPrint(std::ostream &f, unsigned level) const
{
    // The else branch that is a conditional statement continues the loop one level deeper.
    const VeriConditionalStatement *node = this;
    // The running indent of the chain. With level 1, the first "if" and its "else" stand at 1, its
    // branch at 2, the next "if" at 2 and that one's branch at 3.
    unsigned n = level;
    while (node) {
        f << PrintLevel(n);
        // The test runs again for each link of the chain. When it succeeds for a nested node, the
        // text written for the outer conditions stays and the print stops there.
        if (Protected(f, node)) return;
        node->PrettyPrintLabel(f, n);
        Qualifiers(f, node);
        f << PrintToken(VERI_IF) << " (";
        Node(f, node->_if_expr, n);
        f << ") ";
        PrettyPrintPragmaAttributes(node, f, n);
        // Comments on the lines after the condition stand before the branch: at its indent,
        // where they read back as its comments.
        node->PrettyPrintPostComments(f, n + 1, 1);
        Branch(f, node->_then_stmt, n + 1, "; ");
        if (!node->_else_stmt) return;
        f << PrintLevel(n) << PrintToken(VERI_ELSE);
        Newline(f);
        const VeriStatement *else_stmt = node->_else_stmt;
        // The class id is what permits the cast below. Only this class continues the loop; any
        // other else statement goes through Branch and ends the chain.
        if (else_stmt->GetClassId() == ID_VeriConditionalStatement) {
            node = static_cast<const VeriConditionalStatement *>(else_stmt);
            n++;
            continue;
        }
        Branch(f, else_stmt, n + 1, "; ");
        return;
    }
}

void VeriConditionalStatement::PrettyPrintWithoutComments(std::ostream &f, unsigned level) const
{
    f << PrintLevel(level);
    PrettyPrintLabel(f, level);
    Qualifiers(f, this);
    f << PrintToken(VERI_IF) << " (";
    Node(f, _if_expr, level);
    f << ") ";
    PrettyPrintPragmaAttributes(this, f, level);
    PrettyPrintPostComments(f, level, 1);
    if (_then_stmt) {
        // The branches use their inline forms, so nested conditionals recurse here instead of
        // running through the loop in PrettyPrint.
        Inline(f, _then_stmt, level + 1);
        Newline(f);
    } else {
        f << PrintLevel(level + 1) << "; ";
        Newline(f);
    }
    if (_else_stmt) {
        f << PrintLevel(level) << PrintToken(VERI_ELSE);
        Newline(f);
        Inline(f, _else_stmt, level + 1);
    }
}

void VeriCaseStatement::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << PrintLevel(level);
    if (Protected(f, this)) return;
    PrettyPrintLabel(f, level);
    Qualifiers(f, this);
    f << PrintToken((unsigned)_case_style);
    // Some case forms, such as randcase, have no selector, and then the parentheses must go as
    // well.
    if (_cond) {
        f << " (";
        Node(f, _cond, level);
        f << ")";
    }
    // One word packs three things: the low 30 bits hold a modifier token, bit 30 the full flag and
    // bit 31 the parallel flag. The value 0x40000000 gives no modifier and full alone, so only "
    // full_case" follows the comment opener.
    const unsigned modifier = _case_type & 0x3fffffffu;
    if (modifier) f << " " << PrintToken(modifier) << " ";
    PrettyPrintPragmaAttributes(this, f, level);
    const unsigned full = (_case_type >> 30) & 1u;
    const unsigned parallel = (_case_type >> 31) & 1u;
    if (full || parallel) {
        f << " // synopsys";
        if (full) f << " full_case";
        if (parallel) f << " parallel_case";
    }
    // The line must end here, since the directive above is a "//" comment and would take in the
    // first case item.
    Newline(f);
    // Items stand at the indent of the case keyword itself; VeriCaseItem then puts its statement
    // one level deeper.
    Items(f, _case_items, level);
    f << PrintLevel(level) << PrintToken(VERI_ENDCASE) << " ";
    PrettyPrintPostComments(f, level, 1);
}

void VeriCaseItem::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << PrintLevel(level);
    // A null list and an empty list both mean the default item.
    if (_conditions && _conditions->Size()) PrettyPrintExprList(_conditions, f, level + 1);
    else f << PrintToken(VERI_DEFAULT);
    f << " : ";
    Newline(f);
    Branch(f, _stmt, level + 1, "; ");
}

// ---- Loops ----

void VeriFor::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << PrintLevel(level);
    if (Protected(f, this)) return;
    PrettyPrintLabel(f, level);
    f << PrintToken(VERI_FOR) << " (";
    PrettyPrintList(_initials, f, level, nullptr);
    f << " ; ";
    Node(f, _cond, 0);
    f << " ; ";
    // A call statement writes its statement indent first: a step stands inside the header.
    {
        // The braces limit the lifetime of this object to the step list: it is destroyed before
        // the closing parenthesis and the body are written.
        LeadCommentScope lead_comment(_reps);
        PrettyPrintList(_reps, f, 0, nullptr);
    }
    f << ")";
    PrettyPrintPragmaAttributes(this, f, level);
    PrettyPrintPostComments(f, level, 1);
    if (_stmt) {
        Node(f, _stmt, level + 1);
    } else {
        f << PrintLevel(level) << ";";
        Newline(f);
    }
}

namespace {

// Takes the level of the loop and adds one step itself. Only a missing body gets the ";" here; a
// null statement node prints itself through Node.
void LoopBody(std::ostream &f, const VeriStatement *body, unsigned level)
{
    if (body) {
        Node(f, body, level + 1);
    } else {
        f << VeriNode::PrintLevel(level + 1) << ";";
        Newline(f);
    }
}

} // namespace

void VeriRepeat::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << PrintLevel(level);
    if (Protected(f, this)) return;
    PrettyPrintLabel(f, level);
    f << PrintToken(VERI_REPEAT) << " (";
    Node(f, _cond, level);
    f << ")";
    PrettyPrintPragmaAttributes(this, f, level);
    // Trailing comments belong to the header line here, so they are written before the body and
    // not after it.
    PrettyPrintPostComments(f, level, 1);
    LoopBody(f, _stmt, level);
}

void VeriRepeat::PrettyPrintWithoutComments(std::ostream &f, unsigned level) const
{
    f << PrintLevel(level);
    PrettyPrintLabel(f, level);
    f << PrintToken(VERI_REPEAT) << " (";
    Node(f, _cond, level);
    f << ")";
    PrettyPrintPragmaAttributes(this, f, level);
    PrettyPrintPostComments(f, level, 1);
    // The header line has been ended above even in this inline form, so the body starts at its own
    // deeper indent.
    if (_stmt) Inline(f, _stmt, level + 1);
}

void VeriWhile::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << PrintLevel(level);
    if (Protected(f, this)) return;
    PrettyPrintLabel(f, level);
    f << PrintToken(VERI_WHILE) << " (";
    Node(f, _cond, level);
    f << ")";
    PrettyPrintPragmaAttributes(this, f, level);
    PrettyPrintPostComments(f, level, 1);
    LoopBody(f, _stmt, level);
}

void VeriForever::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << PrintLevel(level);
    if (Protected(f, this)) return;
    PrettyPrintLabel(f, level);
    f << PrintToken(VERI_FOREVER);
    PrettyPrintPragmaAttributes(this, f, level);
    PrettyPrintPostComments(f, level, 1);
    LoopBody(f, _stmt, level);
}

void VeriDoWhile::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << PrintLevel(level);
    if (Protected(f, this)) return;
    PrettyPrintLabel(f, level);
    f << PrintToken(VERI_DO);
    Newline(f);
    PrettyPrintPragmaAttributes(this, f, level);
    LoopBody(f, _stmt, level);
    f << PrintLevel(level) << PrintToken(VERI_WHILE) << " " << "(";
    Node(f, _cond, level);
    f << ")" << ";";
    // The statement ends after the condition, so its comments come here, unlike those of the other
    // loops, which follow the header.
    PrettyPrintPostComments(f, level, 1);
}

void VeriForeach::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << PrintLevel(level);
    if (Protected(f, this)) return;
    PrettyPrintLabel(f, level);
    f << PrintToken(VERI_FOREACH) << " ";
    PrettyPrintPragmaAttributes(this, f, level);
    f << "(";
    Node(f, _array, level);
    f << "[";
    LoopIndexes(f, _loop_indexes, level);
    f << "])";
    Newline(f);
    if (_stmt) Node(f, _stmt, level + 1);
    PrettyPrintPostComments(f, level, 1);
}

// ---- Timing controls ----

void VeriDelayControlStatement::PrettyPrint(std::ostream &f, unsigned level) const
{
    if (Protected(f, this)) return;
    PrettyPrintLabel(f, level);
    if (_delay) {
        // The indent is written only when there is a delay to print. Without one, the controlled
        // statement starts the line and brings its own indent.
        f << PrintLevel(level);
        // A step literal is written bare, as in "#1step", while other delays get parentheses.
        // Cycle delays are ruled out first and keep the "##(" form.
        const unsigned step = !_is_cycle_delay && _delay->IsStepLiteral();
        f << (_is_cycle_delay ? "##(" : step ? "#" : "#(");
        DelayValue(f, _delay, level, 0);
        f << (step ? " " : ") ");
    }
    PrettyPrintPragmaAttributes(this, f, level);
    if (!IsNull(_stmt)) {
        // Level 0 after a delay, because the statement continues a line that is already indented;
        // otherwise it needs the full level.
        Node(f, _stmt, _delay ? 0 : level);
        return;
    }
    f << ";";
    Newline(f);
}

void VeriEventControlStatement::PrettyPrint(std::ostream &f, unsigned level) const
{
    if (Protected(f, this)) return;
    PrettyPrintLabel(f, level);
    if (_at) {
        f << PrintLevel(level) << "@(";
        // An empty event list means the implicit sensitivity "@(*)", while a null list means that
        // no event control is written at all.
        if (_at->Size()) PrettyPrintList(_at, f, level, " or ");
        else f << "*";
        f << ")";
    }
    PrettyPrintPragmaAttributes(this, f, level);
    // The line is ended here only when a statement follows the event control. Otherwise the flag
    // is 0, so that the ";" written below can stay on the same line.
    PrettyPrintPostComments(f, level, _at && !IsNull(_stmt) ? 1 : 0);
    if (!IsNull(_stmt)) {
        Node(f, _stmt, level);
        return;
    }
    f << ";";
    Newline(f);
}

void VeriWait::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << PrintLevel(level);
    if (Protected(f, this)) return;
    PrettyPrintLabel(f, level);
    f << PrintToken(VERI_WAIT);
    PrettyPrintPragmaAttributes(this, f, level);
    // With neither a condition nor a statement the node stands for "wait fork", written at the end
    // of this method.
    if (_cond || _stmt) {
        f << " (";
        Node(f, _cond, level);
        f << ") ";
        if (!IsNull(_stmt)) {
            Node(f, _stmt, level + 1);
            return;
        }
        f << ";";
        Newline(f);
        return;
    }
    f << " " << PrintToken(VERI_FORK) << " ;";
    Newline(f);
}

void VeriWaitOrder::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << PrintLevel(level);
    if (Protected(f, this)) return;
    PrettyPrintLabel(f, level);
    f << PrintToken(VERI_WAIT_ORDER) << " ";
    PrettyPrintPragmaAttributes(this, f, level);
    f << "(";
    PrettyPrintList(_events, f, level, nullptr);
    f << ")";
    Newline(f);
    if (_then_stmt) {
        if (_then_stmt->IsNullStatement()) f << PrintLevel(level + 1) << "; ";
        else Node(f, _then_stmt, level + 1);
    }
    if (_else_stmt) {
        f << PrintLevel(level) << PrintToken(VERI_ELSE);
        Newline(f);
        Node(f, _else_stmt, level + 1);
    }
    // With no action on either side, a lone ";" still has to complete the statement.
    if (!_then_stmt && !_else_stmt) f << PrintLevel(level + 1) << "; ";
    PrettyPrintPostComments(f, level, 1);
}

// Source text of Verilog expressions, literals, names, controls and data types. Every
// ordinary operator is written inside its own parentheses; sequence and property
// operators only when the source had them. Left-nested operator chains and else-chains of
// the conditional operator print in loops, so deep trees keep a bounded stack.
#include <climits>
#include <cmath>
#include <cstring>
#include <ostream>

#include "Array.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriConstVal.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriMisc.h"
#include "VeriModuleItem.h"
#include "VeriPrettyPrint_Util.h"
#include "VeriTokenGroups.h"
#include "VeriTokens.h"

using namespace veri_print;

namespace {

// Sequence and property operators: parenthesized only as the source had them. Resolution
// gives 'and' and 'or' of a property or sequence their own tokens; they print alike.
unsigned IsSequenceOperator(unsigned token)
{
    switch (token) {
    case VERI_SYS_CALL_AND_1346:
    case VERI_SYS_CALL_AND_1347:
    case VERI_SYS_CALL_OR_1348:
    case VERI_SYS_CALL_OR_1349:
    case VERI_OVERLAPPED_IMPLICATION:
    case VERI_NON_OVERLAPPED_IMPLICATION:
    case VERI_OVERLAPPED_FOLLOWED_BY:
    case VERI_NON_OVERLAPPED_FOLLOWED_BY:
    case VERI_AND:
    case VERI_OR:
    case VERI_RIGHTARROW:
    case VERI_TRIPLE_AND:
    case VERI_CONSECUTIVE_REPEAT:
    case VERI_NON_CONSECUTIVE_REPEAT:
    case VERI_GOTO_REPEAT:
    case VERI_INTERSECT:
    case VERI_THROUGHOUT:
    case VERI_WITHIN:
    case VERI_MATCHES:
        return 1;
    default:
        return 0;
    }
}

// The binary operators printed by the general form (not disable iff, nexttime and its
// kin, accept_on and its kin).
unsigned IsGeneralBinaryForm(unsigned token)
{
    switch (token) {
    case VERI_DISABLE:
    case VERI_NEXTTIME:
    case VERI_S_NEXTTIME:
    case VERI_ALWAYS:
    case VERI_S_ALWAYS:
    case VERI_EVENTUALLY:
    case VERI_S_EVENTUALLY:
    case VERI_ACCEPT_ON:
    case VERI_REJECT_ON:
    case VERI_SYNC_ACCEPT_ON:
    case VERI_SYNC_REJECT_ON:
        return 0;
    default:
        return 1;
    }
}

// Escapes of a string literal's bytes; zero bytes are kept as \000.
void WriteStringLiteral(std::ostream &f, const unsigned char *value, unsigned bytes)
{
    f << '"';
    for (unsigned i = bytes; i-- > 0;) {
        unsigned char c = value ? value[i] : 0;
        switch (c) {
        case 7: f << "\\a"; continue;
        case 9: f << "\\t"; continue;
        case 10: f << "\\n"; continue;
        case 11: f << "\\v"; continue;
        case 12: f << "\\f"; continue;
        case '"': f << "\\\""; continue;
        case '\\': f << "\\\\"; continue;
        default: break;
        }
        if ((c >= 32 && c < 127) || c >= 160) {
            f << (char)c;
        } else {
            f << '\\' << (char)('0' + (c >> 6)) << (char)('0' + ((c >> 3) & 7)) << (char)('0' + (c & 7));
        }
    }
    f << '"';
}

// A prefix and one index in brackets, with the node's comments around them.
void WriteIndexed(std::ostream &f, const VeriTreeNode *node, const VeriTreeNode *prefix, const VeriTreeNode *index,
                  unsigned level)
{
    node->PrettyPrintPreComments(f, level);
    Node(f, prefix, level);
    if (index) {
        f << "[";
        Node(f, index, level);
        f << "]";
    }
    node->PrettyPrintPostComments(f, level, 0);
}

} // namespace

// ---- Operators ----

void VeriUnaryOperator::PrettyPrint(std::ostream &f, unsigned level) const
{
    PrettyPrintPreComments(f, level);
    switch (_oper_type) {
    case VERI_PORT_ACCESS_OP:
        f << "< ";
        Node(f, _arg, level);
        f << "> ";
        return;
    case VERI_UNIQUE:
    case VERI_SOFT:
        f << PrintToken(_oper_type) << " ";
        Node(f, _arg, level);
        return;
    case VERI_DISABLE:
        f << PrintToken(VERI_DISABLE) << " soft ";
        Node(f, _arg, level);
        return;
    case VERI_FIRST_MATCH:
    case VERI_STRONG:
    case VERI_WEAK:
        f << PrintToken(_oper_type) << "(";
        Node(f, _arg, level);
        f << ")";
        return;
    case VERI_NOT:
    case VERI_BEGIN:
    case VERI_END:
        f << "(" << PrintToken(_oper_type) << " ";
        Node(f, _arg, level);
        f << ")";
        return;
    default:
        break;
    }
    f << "(" << PrintToken(_oper_type);
    if (GetAttributes()) {
        f << " ";
        PrettyPrintAttributes(this, f, level);
        f << " ";
    }
    // The operand of a unary operator is a primary: an assignment used as a value, whose own
    // parentheses belong to its form, needs a second pair.
    const unsigned assignment = _arg && _arg->GetClassId() == ID_VeriBinaryOperator &&
                                IsAssignmentOperatorToken(_arg->OperType());
    if (assignment) f << "(";
    Node(f, _arg, level);
    f << (assignment ? "))" : ")");
    PrettyPrintPostComments(f, level, 0);
    PrettyPrintPragmaAttributes(this, f, level);
}

namespace {

// The general binary form up to and including the left operand is written by the caller;
// this writes the rest.
void WriteBinaryTail(std::ostream &f, const VeriBinaryOperator *op, unsigned level, unsigned opened)
{
    unsigned token = op->OperType();
    const VeriExpression *right = op->GetRight();
    if (token == VERI_CONSECUTIVE_REPEAT && right && right->IsRange() && !right->GetLeft() && !right->GetRight()) {
        f << " [";
    } else {
        f << " " << VeriNode::PrintToken(token) << " ";
    }
    op->PrettyPrintPostComments(f, level, 0);
    VeriTreeNode::PrettyPrintAttributes(op, f, level);
    Node(f, right, level);
    VeriTreeNode::PrettyPrintPragmaAttributes(op, f, level);
    if (IsRepetitionToken(token)) f << "]";
    if (opened) f << ")";
}

unsigned OpensParenthesis(const VeriBinaryOperator *op)
{
    return !IsSequenceOperator(op->OperType()) || op->IsParenthesized();
}

// A plain binary operator of the general form whose left operand continues the chain.
const VeriBinaryOperator *ChainedLeft(const VeriExpression *expr)
{
    if (!expr || expr->GetClassId() != ID_VeriBinaryOperator) return nullptr;
    if (!IsGeneralBinaryForm(expr->OperType())) return nullptr;
    return static_cast<const VeriBinaryOperator *>(expr);
}

// Whether an operand writes parentheses around itself, so that an operator writing its
// operand in parentheses adds none (the print reads back into the same tree).
unsigned WritesOwnParentheses(const VeriExpression *expr)
{
    if (!expr) return 0;
    switch (expr->GetClassId()) {
    case ID_VeriSequenceConcat:
    case ID_VeriClockedSequence:
        return expr->IsParenthesized();
    default:
        break;
    }
    // nexttime, always, eventually and the abort operators write parentheses of their own
    // only when the source had them.
    if (expr->GetClassId() == ID_VeriBinaryOperator && !IsGeneralBinaryForm(expr->OperType()) &&
        expr->OperType() != VERI_DISABLE)
        return expr->IsParenthesized();
    const VeriBinaryOperator *op = ChainedLeft(expr);
    return op && OpensParenthesis(op);
}

// A property if-else reaches as far right as it can and has no parentheses of its own: as
// the left operand of an operator, or as the then-branch of an if with an else, it is
// written in parentheses so that it reads back with the same extent.
void WriteBoundedOperand(std::ostream &f, const VeriExpression *expr, unsigned level)
{
    const unsigned open = expr && expr->GetClassId() == ID_VeriIfOperator;
    if (open) f << "(";
    Node(f, expr, level);
    if (open) f << ")";
}

} // namespace

void VeriBinaryOperator::PrettyPrint(std::ostream &f, unsigned level) const
{
    switch (_oper_type) {
    case VERI_DISABLE:
        PrettyPrintPreComments(f, level);
        f << PrintToken(VERI_DISABLE) << " iff " << "( ";
        Node(f, _left, level);
        f << ") ";
        PrettyPrintPostComments(f, level, 0);
        PrettyPrintAttributes(this, f, level);
        Node(f, _right, level);
        PrettyPrintPragmaAttributes(this, f, level);
        return;
    case VERI_NEXTTIME:
    case VERI_S_NEXTTIME:
    case VERI_ALWAYS:
    case VERI_S_ALWAYS:
    case VERI_EVENTUALLY:
    case VERI_S_EVENTUALLY:
        // These operators reach as far right as they can: written in parentheses, as an
        // operand of another operator, they keep them.
        PrettyPrintPreComments(f, level);
        if (_parenthesized) f << "(";
        f << PrintToken(_oper_type);
        if (_left) {
            f << "[ ";
            Node(f, _left, level);
            f << "] ";
        }
        if (WritesOwnParentheses(_right)) {
            Node(f, _right, level);
        } else {
            f << "(";
            Node(f, _right, level);
            f << ")";
        }
        if (_parenthesized) f << ")";
        return;
    case VERI_ACCEPT_ON:
    case VERI_REJECT_ON:
    case VERI_SYNC_ACCEPT_ON:
    case VERI_SYNC_REJECT_ON:
        PrettyPrintPreComments(f, level);
        if (_parenthesized) f << "(";
        f << PrintToken(_oper_type) << "( ";
        Node(f, _left, level);
        f << ") ";
        Node(f, _right, level);
        if (_parenthesized) f << ")";
        return;
    default:
        break;
    }
    // The left spine of the chain: openings outermost first, then the tails innermost
    // first, as the recursion would write them.
    const VeriBinaryOperator *spine = this;
    unsigned depth = 0;
    for (const VeriBinaryOperator *op = this; op; op = ChainedLeft(op->GetLeft())) {
        op->PrettyPrintPreComments(f, level);
        if (OpensParenthesis(op)) f << "(";
        spine = op;
        depth++;
    }
    WriteBoundedOperand(f, spine->GetLeft(), level);
    Array chain(depth);
    for (const VeriBinaryOperator *op = this; op; op = ChainedLeft(op->GetLeft())) chain.InsertLast(op);
    for (unsigned i = chain.Size(); i-- > 0;) {
        const VeriBinaryOperator *op = static_cast<const VeriBinaryOperator *>(chain.At(i));
        WriteBinaryTail(f, op, level, OpensParenthesis(op));
    }
}

void VeriSequenceConcat::PrettyPrint(std::ostream &f, unsigned level) const
{
    // A left-deep chain (a ##1 b ##1 c ...) prints in a loop: the openings of every link
    // down the left spine, the leftmost operand, then each link's delay and right operand.
    Array chain(1);
    const VeriExpression *expr = this;
    while (expr && expr->GetClassId() == ID_VeriSequenceConcat) {
        const VeriSequenceConcat *link = static_cast<const VeriSequenceConcat *>(expr);
        chain.InsertLast(link);
        link->PrettyPrintPreComments(f, level);
        if (link->_parenthesized) f << "(";
        expr = link->_left;
    }
    Node(f, expr, level);
    for (unsigned i = chain.Size(); i-- > 0;) {
        const VeriSequenceConcat *link = static_cast<const VeriSequenceConcat *>(chain.At(i));
        f << " " << PrintToken(VERI_CYCLE_DELAY);
        if (link->_cycle_delay_range && link->_cycle_delay_range->IsRange()) {
            f << "[";
            Node(f, link->_cycle_delay_range, level);
            f << "]";
        } else {
            f << "(";
            Node(f, link->_cycle_delay_range, level);
            f << ")";
        }
        f << " ";
        link->PrettyPrintPostComments(f, level, 0);
        Node(f, link->_right, level);
        if (link->_parenthesized) f << ")";
    }
}

namespace {

// A link of an else-chain after the first needs no parentheses of its own (?: groups to the
// right), unless comments or attributes are written around it: without them the chain
// reads back at the depth it was written, not two parser entries deeper a link.
bool ChainLinkIsBare(const VeriQuestionColon *link, bool first)
{
    return !first && !link->GetComments() && !link->GetAttributes();
}

} // namespace

void VeriQuestionColon::PrettyPrint(std::ostream &f, unsigned level) const
{
    // An else-chain (c ? x : d ? y : z ...) prints in a loop.
    Array chain(1);
    const VeriExpression *expr = this;
    while (expr && expr->GetClassId() == ID_VeriQuestionColon) {
        const VeriQuestionColon *q = static_cast<const VeriQuestionColon *>(expr);
        const bool bare = ChainLinkIsBare(q, chain.Size() == 0);
        chain.InsertLast(q);
        q->PrettyPrintPreComments(f, level);
        if (!bare) f << "(";
        const VeriExpression *cond = q->_if_expr;
        unsigned wrap = cond && (cond->IsCondPredicate() || cond->IsPatternMatch());
        if (wrap) f << "(";
        Node(f, cond, level);
        if (wrap) f << ")";
        f << " ? ";
        PrettyPrintAttributes(q, f, level);
        Node(f, q->_then_expr, level);
        f << " : ";
        expr = q->_else_expr;
    }
    Node(f, expr, level);
    for (unsigned i = chain.Size(); i-- > 0;) {
        const VeriQuestionColon *q = static_cast<const VeriQuestionColon *>(chain.At(i));
        if (ChainLinkIsBare(q, i == 0)) continue;
        f << ")";
        PrettyPrintPragmaAttributes(q, f, level);
        q->PrettyPrintPostComments(f, level, 0);
    }
}

void VeriIfOperator::PrettyPrint(std::ostream &f, unsigned level) const
{
    PrettyPrintPreComments(f, level);
    f << PrintToken(VERI_IF) << " " << "(";
    Node(f, _if_expr, level);
    f << ") ";
    PrettyPrintAttributes(this, f, level);
    PrettyPrintPragmaAttributes(this, f, level);
    if (_else_expr) WriteBoundedOperand(f, _then_expr, level);
    else Node(f, _then_expr, level);
    f << " ";
    if (_else_expr) {
        f << PrintToken(VERI_ELSE) << " ";
        Node(f, _else_expr, level);
    }
    PrettyPrintPostComments(f, level, 0);
}

void VeriCaseOperator::PrettyPrint(std::ostream &f, unsigned level) const
{
    Newline(f);
    f << PrintLevel(level + 1);
    PrettyPrintPreComments(f, level + 1);
    f << PrintToken(VERI_CASE);
    if (_cond) {
        f << " (";
        Node(f, _cond, level);
        f << ")";
    }
    Newline(f);
    Items(f, _case_items, level + 1);
    f << PrintLevel(level + 1) << PrintToken(VERI_ENDCASE) << " ";
    PrettyPrintPostComments(f, level + 1, 0);
}

void VeriCaseOperatorItem::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << PrintLevel(level + 1);
    if (_conditions && _conditions->Size()) PrettyPrintExprList(_conditions, f, level + 1);
    else f << PrintToken(VERI_DEFAULT);
    f << " : ";
    Node(f, _property_expr, level + 1);
    f << "; ";
    Newline(f);
}

void VeriForeachOperator::PrettyPrint(std::ostream &f, unsigned level) const
{
    PrettyPrintPreComments(f, level);
    f << PrintToken(VERI_FOREACH) << " " << "(";
    Node(f, _array_name, level);
    f << "[";
    LoopIndexes(f, _loop_indexes, level);
    f << " ]" << " ) ";
    Node(f, _constraint, level);
    PrettyPrintPostComments(f, level, 0);
}

void VeriCondPredicate::PrettyPrint(std::ostream &f, unsigned level) const
{
    PrettyPrintPreComments(f, level);
    Node(f, _left, level);
    f << " " << PrintToken(VERI_TRIPLE_AND) << " ";
    Node(f, _right, level);
    PrettyPrintPostComments(f, level, 0);
}

void VeriPatternMatch::PrettyPrint(std::ostream &f, unsigned level) const
{
    Node(f, _left, level);
    f << " " << PrintToken(VERI_MATCHES) << " ";
    Node(f, _pattern, level);
}

namespace {

void MinTypMax(std::ostream &f, const VeriMinTypMaxExpr &value, unsigned level)
{
    Node(f, value.GetMinExpr(), level);
    f << ":";
    Node(f, value.GetTypExpr(), level);
    f << ":";
    Node(f, value.GetMaxExpr(), level);
}

} // namespace

void VeriMinTypMaxExpr::PrettyPrint(std::ostream &f, unsigned level) const
{
    PrettyPrintPreComments(f, level);
    f << "(";
    MinTypMax(f, *this, level);
    f << ")";
    PrettyPrintPostComments(f, level, 0);
}

void veri_print::DelayValue(std::ostream &f, const VeriExpression *value, unsigned level, unsigned inline_value)
{
    const VeriMinTypMaxExpr *min_typ_max = value && value->IsMinTypMaxExpr() ? value->AsMinTypMaxExpr() : nullptr;
    if (!min_typ_max) {
        if (inline_value) Inline(f, value, level);
        else Node(f, value, level);
        return;
    }
    if (!inline_value) min_typ_max->PrettyPrintPreComments(f, level);
    MinTypMax(f, *min_typ_max, level);
    if (!inline_value) min_typ_max->PrettyPrintPostComments(f, level, 0);
}

void VeriCast::PrettyPrint(std::ostream &f, unsigned level) const
{
    Node(f, _target_type, level);
    f << "'" << "(";
    Node(f, _expr, level);
    f << ")";
}

void VeriTaggedUnion::PrettyPrint(std::ostream &f, unsigned level) const
{
    PrettyPrintPreComments(f, level);
    f << PrintToken(VERI_TAGGED) << " ";
    Node(f, _member, level);
    f << " ";
    Node(f, _expr, level);
    PrettyPrintPostComments(f, level, 0);
}

void VeriStreamingConcat::PrettyPrint(std::ostream &f, unsigned level) const
{
    PrettyPrintPreComments(f, level);
    f << "{ " << PrintToken(_stream_operator);
    Node(f, _slice_size, level);
    f << "{";
    PrettyPrintExprList(_exprs, f, level + 1);
    f << "}}";
    PrettyPrintPostComments(f, level, 0);
}

// ---- Literals ----

void VeriConstVal::PrettyPrint(std::ostream &f, unsigned level) const
{
    PrettyPrintPreComments(f, level);
    if (_literal_text && RuntimeVariables::GetInt("veri_preserve_literals")) {
        f << _literal_text;
    } else if (_is_string && !(_size % 8) && !HasXZ()) {
        WriteStringLiteral(f, _value, _size / 8);
    } else {
        char *text = NumberText();
        f << text;
        Strings::free(text);
    }
    PrettyPrintPostComments(f, level, 0);
}

void VeriIntVal::PrettyPrint(std::ostream &f, unsigned level) const
{
    PrettyPrintPreComments(f, level);
    // The least value is what the reader makes of 2147483648 (with its overflow warning), and
    // a wrapped literal's digits read back as its value: "(-2147483648)" or "(-1)" would read
    // back as a negation.
    if (_num == INT_MIN || _wrapped) f << static_cast<uint32_t>(_num);
    else if (_num < 0) f << "(" << _num << ")";
    else f << _num;
    PrettyPrintPostComments(f, level, 0);
}

void VeriRealVal::PrettyPrint(std::ostream &f, unsigned level) const
{
    PrettyPrintPreComments(f, level);
    // The shortest of 15 to 17 digits that reads back as the same value.
    char *text = nullptr;
    for (unsigned digits = 15; digits <= 17; digits++) {
        Strings::free(text);
        text = Strings::dtoa(_num, digits, 1);
        if (std::isnan(_num) || std::isinf(_num) || Strings::strtod(text) == _num) break;
    }
    // Positive infinity, which only a literal past the double range gives, is written as such a
    // literal, so that it reads back into the same literal; a value no literal spells is written
    // as the division that makes it (without a comment, which reading back would drop).
    const char *shown = text;
    if (Strings::equal_nocase(text, "inf")) shown = "1.0E+999";
    else if (Strings::equal_nocase(text, "-inf")) shown = "(-1.0 / 0)";
    else if (Strings::equal_nocase(text, "nan") || Strings::equal_nocase(text, "-nan")) shown = "(0.0 / 0)";
    if (_num < 0) f << "(" << shown << ")";
    else f << shown;
    Strings::free(text);
    PrettyPrintPostComments(f, level, 0);
}

void VeriTimeLiteral::PrettyPrint(std::ostream &f, unsigned) const
{
    if (_literal) f << _literal;
}

// ---- Names, selects and calls ----

void VeriIdRef::PrettyPrint(std::ostream &f, unsigned level) const
{
    PrettyPrintPreComments(f, level);
    WriteName(f, OwnName() ? OwnName() : PrintedName(Id()));
    PrettyPrintPostComments(f, level, 0);
}

void VeriBuiltInMethodName::PrettyPrint(std::ostream &f, unsigned level) const
{
    PrettyPrintPreComments(f, level);
    if (OwnName() || Id()) WriteName(f, OwnName() ? OwnName() : Id()->Name());
    else if (_function_type) f << PrintToken(_function_type);
    PrettyPrintPostComments(f, level, 0);
}

void VeriKeyword::PrettyPrint(std::ostream &f, unsigned level) const
{
    PrettyPrintPreComments(f, level);
    f << PrintToken(_token);
    PrettyPrintPostComments(f, level, 0);
}

void VeriSelectedName::PrettyPrint(std::ostream &f, unsigned level) const
{
    PrettyPrintPreComments(f, level);
    Node(f, _prefix, level);
    if (_prefix && _suffix) f << ".";
    if (_suffix) {
        if (_suffix_as_written) f << _suffix;
        else WriteMemberName(f, _suffix);
    }
    PrettyPrintPostComments(f, level, 0);
}

void VeriScopeName::PrettyPrint(std::ostream &f, unsigned level) const
{
    PrettyPrintPreComments(f, level);
    Node(f, _prefix, level);
    if (_suffix || !_param_values) {
        f << PrintToken(VERI_COLON_COLON);
        if (_suffix) {
            if (_suffix_as_written) f << _suffix;
            else WriteMemberName(f, _suffix);
        } else {
            f << " *";
        }
    }
    if (_param_values && _param_values->Size()) {
        f << " #(";
        PrettyPrintExprList(_param_values, f, level + 1);
        f << ") ";
    }
    if (_trailing_name) {
        f << ".";
        Node(f, _trailing_name, level);
    }
    PrettyPrintPostComments(f, level, 0);
}

void VeriIndexedId::PrettyPrint(std::ostream &f, unsigned level) const
{
    WriteIndexed(f, this, _prefix, _index, level);
}

void VeriIndexedMemoryId::PrettyPrint(std::ostream &f, unsigned level) const
{
    PrettyPrintPreComments(f, level);
    Node(f, _prefix, level);
    if (_indexes) {
        for (unsigned i = 0; i < _indexes->Size(); i++) {
            f << "[";
            Node(f, static_cast<const VeriTreeNode *>(_indexes->At(i)), level);
            f << "]";
        }
    }
    PrettyPrintPostComments(f, level, 0);
}

void VeriIndexedExpr::PrettyPrint(std::ostream &f, unsigned level) const
{
    WriteIndexed(f, this, _prefix, _index, level);
}

void VeriFunctionCall::PrettyPrint(std::ostream &f, unsigned level) const
{
    PrettyPrintPreComments(f, level);
    Node(f, _func_name, level);
    PrettyPrintAttributes(this, f, level);
    Args(f, _args, level + 1);
    PrettyPrintPragmaAttributes(this, f, level);
    PrettyPrintPostComments(f, level, 0);
}

void VeriSystemFunctionCall::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << "$" << (_name ? _name : "");
    Args(f, _args, level + 1);
}

// ---- Concatenations and patterns ----

void VeriConcat::PrettyPrint(std::ostream &f, unsigned level) const
{
    PrettyPrintPreComments(f, level);
    f << "{";
    PrettyPrintExprList(_exprs, f, level + 1);
    f << "}";
    PrettyPrintPostComments(f, level, 0);
}

void VeriMultiConcat::PrettyPrint(std::ostream &f, unsigned level) const
{
    PrettyPrintPreComments(f, level);
    f << "{";
    Node(f, _repeat, level);
    f << "{";
    PrettyPrintExprList(_exprs, f, level + 1);
    f << "}}";
    PrettyPrintPostComments(f, level, 0);
}

void VeriAssignmentPattern::PrettyPrint(std::ostream &f, unsigned level) const
{
    PrettyPrintPreComments(f, level);
    Node(f, _target_type, level);
    f << "'{";
    PrettyPrintExprList(_exprs, f, level + 1);
    f << "}";
    PrettyPrintPostComments(f, level, 0);
}

void VeriMultiAssignmentPattern::PrettyPrint(std::ostream &f, unsigned level) const
{
    PrettyPrintPreComments(f, level);
    Node(f, _target_type, level);
    f << "'{";
    Node(f, _repeat, level);
    f << "{";
    PrettyPrintExprList(_exprs, f, level + 1);
    f << "}}";
    PrettyPrintPostComments(f, level, 0);
}

void VeriConcatItem::PrettyPrint(std::ostream &f, unsigned level) const
{
    if (_member_label) Node(f, _member_label, level);
    else f << PrintToken(VERI_DEFAULT) << " ";
    f << ":" << " ";
    Node(f, _expr, level);
}

// ---- Ranges and small expressions ----

void VeriRange::PrettyPrint(std::ostream &f, unsigned level) const
{
    for (const VeriRange *range = this; range; range = range->_next) {
        if (range != this) f << "][";
        Node(f, range->_left, level);
        unsigned kind = range->_part_select_token;
        // A dimension given by its size alone ([N], [$]) has no ":".
        if (!kind) {
            if (range->_left && range->_right) f << ":";
        }
        else if (kind == VERI_NONE) {
        } else if (kind == VERI_PLUS || kind == VERI_MUL) f << PrintToken(kind);
        else f << " " << PrintToken(kind) << " ";
        Node(f, range->_right, level);
    }
}

void VeriDollar::PrettyPrint(std::ostream &f, unsigned) const { f << "$"; }

void VeriNull::PrettyPrint(std::ostream &f, unsigned) const { f << PrintToken(VERI_NULL); }

void VeriNew::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << PrintToken(VERI_NEW) << " ";
    if (_size_expr) {
        f << "[";
        Node(f, _size_expr, level);
        f << "] ";
    }
    if (_args) {
        if (_is_copy) {
            PrettyPrintExprList(_args, f, level);
        } else {
            f << "(";
            PrettyPrintExprList(_args, f, level);
            f << ") ";
        }
    }
}

// ---- Delay and event controls ----

void VeriDelayOrEventControl::PrettyPrint(std::ostream &f, unsigned level) const
{
    if (_delay_control) {
        unsigned step = !_is_cycle_delay && _delay_control->IsStepLiteral();
        f << (_is_cycle_delay ? "##(" : step ? "#" : "#(");
        DelayValue(f, _delay_control, level, 0);
        f << (step ? " " : ") ");
    }
    if (!_event_control) return;
    if (_repeat_count) {
        f << PrintToken(VERI_REPEAT) << " (";
        Node(f, _repeat_count, level);
        f << ") ";
    }
    // @name, @$name, @p::name and @name[i] (a clocking event without parentheses) keep their
    // bare form: in parentheses the name would read back as an event expression around it.
    const VeriTreeNode *only = _event_control->Size() == 1 ? static_cast<const VeriTreeNode *>(_event_control->At(0)) : nullptr;
    const unsigned only_class = only ? only->GetClassId() : 0;
    const unsigned bare = only && (only_class == ID_VeriIdRef || only_class == ID_VeriSelectedName ||
                                   only_class == ID_VeriSystemFunctionCall || only_class == ID_VeriScopeName ||
                                   only_class == ID_VeriIndexedId || only_class == ID_VeriIndexedMemoryId);
    if (bare) {
        f << "@";
        Node(f, only, level);
        f << " ";
        return;
    }
    f << "@(";
    if (!_event_control->Size()) f << "*";
    for (unsigned i = 0; i < _event_control->Size(); i++) {
        if (i) f << " " << PrintToken(VERI_OR) << " ";
        Node(f, static_cast<const VeriTreeNode *>(_event_control->At(i)), level);
    }
    f << ")";
}

namespace {

// A covergroup's block event «@@(begin f or end g)»: its grammar has no parentheses inside, so
// the events print bare. The or-chain groups to the left and is walked down its left side.
void WriteBlockEvents(std::ostream &f, const VeriExpression *expr, unsigned level)
{
    Array events(2);  // the right operands from the last on, then the first event
    while (expr && expr->GetClassId() == ID_VeriBinaryOperator && expr->OperType() == VERI_OR) {
        events.InsertLast(expr->GetRight());
        expr = expr->GetLeft();
    }
    events.InsertLast(expr);
    for (unsigned i = events.Size(); i-- > 0;) {
        const VeriExpression *event = static_cast<const VeriExpression *>(events.At(i));
        if (i + 1 < events.Size()) f << " " << VeriNode::PrintToken(VERI_OR) << " ";
        const unsigned token = event ? event->OperType() : 0;
        if (event && event->GetClassId() == ID_VeriUnaryOperator && (token == VERI_BEGIN || token == VERI_END)) {
            f << VeriNode::PrintToken(token) << " ";
            Node(f, event->GetArg(), level);
        } else {
            Node(f, event, level);
        }
    }
}

} // namespace

void VeriEventExpression::PrettyPrint(std::ostream &f, unsigned level) const
{
    if (_edge == VERI_AT_AT) {
        f << PrintToken(_edge) << "(";
        WriteBlockEvents(f, _expr, level);
        f << ")";
        return;
    }
    if (_edge) f << PrintToken(_edge) << " ";
    Node(f, _expr, level);
    if (_iff_condition) {
        f << " " << PrintToken(VERI_IFF) << " ";
        Node(f, _iff_condition, level);
    }
}

// ---- Data types ----

void VeriDataType::PrettyPrint(std::ostream &f, unsigned level) const
{
    if (_type && !_type_implied) f << PrintToken(_type) << " ";
    if (_signing) f << PrintToken(_signing) << " ";
    if (_dimensions) {
        f << "[";
        Node(f, _dimensions, level);
        f << "] ";
    }
}

void VeriNetDataType::PrettyPrint(std::ostream &f, unsigned level) const
{
    if (_type) f << PrintToken(_type) << " ";
    Node(f, _data_type, level);
}

void VeriEnum::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << PrintToken(VERI_ENUM) << " ";
    Node(f, _base_type, level);
    f << "{ ";
    PrettyPrintList(_ids, f, level + 1, nullptr);
    f << "} ";
    if (_dimensions) {
        f << "[";
        Node(f, _dimensions, level);
        f << "] ";
    }
}

void VeriStructUnion::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << PrintToken(_type) << " ";
    if (_is_tagged) f << PrintToken(VERI_TAGGED) << " ";
    if (_is_packed) f << PrintToken(VERI_PACKED) << " ";
    if (_signing) f << PrintToken(_signing) << " ";
    f << "{";
    Newline(f);
    Items(f, _decls, level + 1);
    f << PrintLevel(level) << "} ";
    if (_dimensions) {
        f << "[";
        Node(f, _dimensions, level);
        f << "] ";
    }
}

void VeriTypeRef::PrettyPrint(std::ostream &f, unsigned level) const
{
    PrettyPrintPreComments(f, level);
    if (_virtual_token) f << PrintToken(_virtual_token) << " ";
    Node(f, _type_name, level);
    f << " ";
    PrettyPrintPostComments(f, level, 0);
    if (_signing) f << PrintToken(_signing) << " ";
    if (_dimensions) {
        f << "[";
        Node(f, _dimensions, level);
        f << "] ";
    }
}

void VeriTypeOperator::PrettyPrint(std::ostream &f, unsigned level) const
{
    f << PrintToken(VERI_TYPE) << "( ";
    Node(f, _expr, level);
    f << " ) ";
}

// ---- Port connections ----

void VeriPortConnect::PrettyPrint(std::ostream &f, unsigned level) const
{
    PrettyPrintPreComments(f, level);
    PrettyPrintAttributes(this, f, level);
    // A named connection without actual is the implicit ".p" (".p()" is an open actual).
    if (_port_ref_name) {
        f << ".";
        WriteName(f, _port_ref_name);
        if (_connection) f << "(";
    }
    Node(f, _connection, level);
    if (_port_ref_name && _connection) f << ")";
    PrettyPrintPragmaAttributes(this, f, level);
    PrettyPrintPostComments(f, level, 0);
}

void VeriPortOpen::PrettyPrint(std::ostream &f, unsigned level) const
{
    PrettyPrintPreComments(f, level);
    PrettyPrintAttributes(this, f, level);
    PrettyPrintPragmaAttributes(this, f, level);
    PrettyPrintPostComments(f, level, 0);
}

void VeriDotName::PrettyPrint(std::ostream &f, unsigned level) const
{
    PrettyPrintPreComments(f, level);
    if (_name) {
        f << ".";
        Node(f, _name, level);
    }
    PrettyPrintPostComments(f, level, 0);
}

void VeriDotStar::PrettyPrint(std::ostream &f, unsigned) const { f << ".*" << " "; }

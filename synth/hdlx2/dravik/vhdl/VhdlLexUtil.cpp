/*
 * Evaluates a conditional analysis condition given as a list of tokens, and answers 1 or 0. The
 * caller gathers the tokens with the list functions, then EvaluateCondition puts them in postfix
 * order, builds an expression tree that owns its nodes, and asks the root for its value. Values
 * travel as heap strings that each caller frees, with "1" and "0" as the truth values and null for
 * no result. Identifiers get their values from vhdl_file during evaluation, so their definitions
 * must be in place by then. Malformed conditions found while building the tree are reported as
 * syntax errors and answer 0.
 */
#include "VhdlLexUtil.h"

#include <cstring>

#include "Array.h"
#include "Strings.h"
#include "VhdlTokens.h"
#include "VhdlTreeNode.h"
#include "vhdl_file.h"

namespace {

// Deeper conditions are refused, so that walking a tree never runs out of stack.
constexpr unsigned kMaxConditionDepth = 1000;

const char kSyntaxError[] = "syntax error near '%s'";

// The temporary tree node exists only to carry the location to the message.
void SyntaxError(LineFileWord location, const char *near) { VhdlTreeNode(location).Error(kSyntaxError, near); }

unsigned IsRelationalToken(int token)
{
    // VHDL_SEQUAL is "<=" and VHDL_GTE is ">=", as TokenText spells them.
    switch (token) {
    case VHDL_LT: case VHDL_EQUAL: case VHDL_GT: case VHDL_NEQUAL: case VHDL_GTE: case VHDL_SEQUAL: return 1;
    default: return 0;
    }
}

unsigned IsLogicalToken(int token)
{
    // "not" is left out because it takes one operand and has its own branch wherever operators are
    // handled.
    return token == VHDL_AND || token == VHDL_OR || token == VHDL_XOR || token == VHDL_XNOR;
}

unsigned Precedence(int token)
{
    // Higher numbers bind tighter: a relation is complete before "not", "and" or the "or" group
    // can take it.
    if (IsRelationalToken(token)) return 4;
    if (token == VHDL_NOT) return 3;
    if (token == VHDL_AND) return 2;
    if (token == VHDL_OR || token == VHDL_XOR || token == VHDL_XNOR) return 1;
    // Any other token gets 0, so in ToPostfix it pushes out every pending operator back to the
    // nearest open parenthesis, and BuildTree then refuses it.
    return 0;
}

// Truth values are plain strings, so an identifier whose value is "1" passes this test just as the
// result of a comparison does.
unsigned IsTruth(const char *value) { return Strings::equal(value, "0") || Strings::equal(value, "1"); }

// The result is a fresh copy that the caller must free.
char *Truth(unsigned value) { return Strings::dup(value ? "1" : "0"); }

unsigned MaxDepth(const condition_expr_type *a, const condition_expr_type *b)
{
    // A missing operand counts as depth 0, but the binary constructor itself goes on to
    // dereference both operands.
    unsigned da = a ? a->Depth() : 0;
    unsigned db = b ? b->Depth() : 0;
    return da > db ? da : db;
}

} // namespace

// ==== Expression nodes ====

condition_expr_binary_type::condition_expr_binary_type(int token, condition_expr_type *left,
                                                       condition_expr_type *right, LineFileWord location)
    : condition_expr_type(token), _left(left), _right(right)
{
    // Depth grows by one per level above the deeper operand, which lets BuildTree stop at the
    // limit without walking the tree.
    _depth = MaxDepth(left, right) + 1;
    // An operand has to be a term, a relation, or a group made by parentheses or "not".
    auto allowed = [](const condition_expr_type *e) { return e->IsTerm() || e->IsRelational() || e->IsUnary(); };
    char *near = nullptr;
    // A literal may not stand on the left nor an identifier on the right, so VHDL_VERSION = "2008"
    // passes and the reverse order is refused. Only the first violation is reported, and near is
    // always a heap string here, hence the single free below.
    if (_left->IsStringLiteral()) near = _left->Image();
    else if (_right->IsIdentifier()) near = _right->Image();
    else if (!allowed(_left) || !allowed(_right)) near = Strings::dup(VhdlLexUtil::TokenText(token));
    if (near) {
        SyntaxError(location, near);
        Strings::free(near);
        // A constructor cannot return failure, so the node is marked and BuildTree rejects the
        // whole tree once it looks at the root.
        SetError();
    }
}

condition_expr_binary_type::~condition_expr_binary_type()
{
    delete _left;
    delete _right;
}

unsigned condition_expr_binary_type::IsRelational() const { return IsRelationalToken(Token()); }

unsigned condition_expr_binary_type::HasError() const
{
    // An error in a nested node has to reach the root, since BuildTree asks only there.
    return condition_expr_type::HasError() || _left->HasError() || _right->HasError();
}

char *condition_expr_binary_type::Image() const
{
    char *left = _left->Image();
    char *right = _right->Image();
    char *image = Strings::concat(left ? left : "", " ", VhdlLexUtil::TokenText(Token()), " ", right ? right : "");
    Strings::free(left);
    Strings::free(right);
    return image;
}

char *condition_expr_binary_type::Evaluate(LineFileWord location) const
{
    char *left = _left->Evaluate(location);
    char *right = _right->Evaluate(location);
    char *result = nullptr;
    const int token = Token();
    // An operand without a value leaves the result null, which passes up through the enclosing
    // operators.
    if (left && right) {
        const int left_length = (int)Strings::len(left);
        const int right_length = (int)Strings::len(right);
        if (token == VHDL_EQUAL || token == VHDL_NEQUAL) {
            unsigned equal = 0;
            // Lengths are compared first, so memcmp never reads past the shorter string. For
            // "2008" against "08" the lengths are 4 and 2, equal stays 0, and "=" gives "0" while
            // "/=" gives "1", each with a warning.
            if (left_length == right_length) {
                equal = memcmp(left, right, (size_t)left_length) == 0;
            } else {
                VhdlTreeNode(location).Warning("comparison between unequal length arrays always returns %s; left "
                                               "argument length %d is different from right argument length %d for "
                                               "'%s' array",
                                               token == VHDL_EQUAL ? "FALSE" : "TRUE", left_length, right_length,
                                               "string");
            }
            result = Truth(token == VHDL_EQUAL ? equal : !equal);
        } else if (IsRelationalToken(token)) {
            int length = left_length;
            if (left_length != right_length) {
                VhdlTreeNode(location).Info("comparison between unequal length arrays in operator '%s'; left "
                                            "argument length %d is different from right argument length %d",
                                            VhdlLexUtil::TokenText(token), left_length, right_length);
                if (right_length < length) length = right_length;
            }
            int order = memcmp(left, right, (size_t)length);  // bytes compared unsigned
            unsigned holds = 0;
            // Comparing "1993" with "2008" gives a negative order because '1' sorts before '2', so
            // "<" and "<=" hold and ">" and ">=" do not. Digits are compared as text, not as
            // numbers.
            switch (token) {
            case VHDL_LT: holds = order < 0; break;
            case VHDL_GT: holds = order > 0; break;
            case VHDL_SEQUAL: holds = order <= 0; break;
            case VHDL_GTE: holds = order >= 0; break;
            default: break;
            }
            result = Truth(holds);
        } else if (IsLogicalToken(token) && IsTruth(left) && IsTruth(right)) {
            // Both strings are known to be "0" or "1" here, so the first character decides.
            // Operands with other values skip this branch and leave the result null.
            const unsigned a = left[0] == '1';
            const unsigned b = right[0] == '1';
            switch (token) {
            case VHDL_AND: result = Truth(a && b); break;
            case VHDL_OR: result = Truth(a || b); break;
            case VHDL_XOR: result = Truth(a != b); break;
            case VHDL_XNOR: result = Truth(a == b); break;
            default: break;
            }
        }
    }
    Strings::free(left);
    Strings::free(right);
    return result;
}

condition_expr_unary_type::condition_expr_unary_type(int token, condition_expr_type *expr, LineFileWord location)
    : condition_expr_type(token), _expr(expr)
{
    // The operand must not be null, and this node owns it from here on.
    _depth = expr->Depth() + 1;
    if (token == VHDL_NOT) {
        // "not" is accepted only before a parenthesised group, so not (A = "1") is valid and not A
        // is an error.
        if (!expr->IsUnary() || expr->Token() != VHDL_LPAREN) {
            SyntaxError(location, "not");
            SetError();
        }
    } else if (!expr->IsBoolean()) {
        SyntaxError(location, "(");
        SetError();
    }
}

condition_expr_unary_type::~condition_expr_unary_type() { delete _expr; }

unsigned condition_expr_unary_type::HasError() const { return condition_expr_type::HasError() || _expr->HasError(); }

char *condition_expr_unary_type::Image() const
{
    char *inner = _expr->Image();
    char *image = Token() == VHDL_NOT ? Strings::concat("not ", inner ? inner : "")
                                      : Strings::concat("( ", inner ? inner : "", " )");
    Strings::free(inner);
    return image;
}

char *condition_expr_unary_type::Evaluate(LineFileWord location) const
{
    char *value = _expr->Evaluate(location);
    // Parentheses only group: the operand's string is handed on unchanged, and the caller takes
    // over freeing it.
    if (Token() != VHDL_NOT) return value;
    // "0" becomes "1" and "1" becomes "0"; a value that is not a truth value gives null.
    char *result = IsTruth(value) ? Truth(value[0] == '0') : nullptr;
    Strings::free(value);
    return result;
}

condition_expr_term_type::condition_expr_term_type(int token, const char *text)
    : condition_expr_type(token), _string(Strings::dup(text))
{
}

condition_expr_term_type::~condition_expr_term_type() { Strings::free(_string); }

unsigned condition_expr_term_type::IsStringLiteral() const { return Token() == VHDL_STRING; }

unsigned condition_expr_term_type::IsIdentifier() const { return Token() == VHDL_IDENTIFIER; }

char *condition_expr_term_type::Image() const { return Strings::dup(_string); }

char *condition_expr_term_type::Evaluate(LineFileWord) const
{
    // The lookup happens at evaluation, not when the token was added, and the copy gives the
    // caller a string it can free like any other.
    if (IsIdentifier()) return Strings::dup(vhdl_file::GetCondAnalysisValue(_string));
    return Strings::dup(_string);
}

// ==== Token lists ====

Array **VhdlLexUtil::CreateConditionTokens(Array **list)
{
    // The caller's pointer is overwritten, so it should not own an array at this point. The new
    // array is released with DeleteConditionTokens.
    if (list) *list = new Array(4);
    return list;
}

void VhdlLexUtil::AddConditionToken(Array *list, int token, const char *text, LineFileWord location)
{
    if (!list) return;
    // The record keeps its own copy of the text, so the caller's buffer may be reused.
    list->InsertLast(new VhdlCondToken{token, Strings::dup(text)});
    // An undefined identifier draws only a warning; its token is already in the list and still
    // takes part in the condition.
    if (token == VHDL_IDENTIFIER && !vhdl_file::IsCondAnalysisUserId(text) && !vhdl_file::IsCondAnalysisPredef(text))
        VhdlTreeNode(location).Warning("use of undefined conditional analysis identifier '%s'", text);
}

void VhdlLexUtil::ClearConditionTokens(Array *list)
{
    if (!list) return;
    // The array holds bare pointers, so each record and its text must be released before the array
    // is emptied. The array itself stays usable for the next condition.
    for (unsigned i = 0; i < list->Size(); i++) {
        VhdlCondToken *record = (VhdlCondToken *)list->At(i);
        Strings::free(record->text);
        delete record;
    }
    list->Reset();
}

void VhdlLexUtil::DeleteConditionTokens(Array *list)
{
    ClearConditionTokens(list);
    delete list;
}

const char *VhdlLexUtil::TokenText(int token)
{
    // The strings are constants and must not be freed. Tokens without a fixed spelling, such as
    // identifiers and literals, give an empty string.
    switch (token) {
    case VHDL_LPAREN: return "(";
    case VHDL_RPAREN: return ")";
    case VHDL_LT: return "<";
    case VHDL_EQUAL: return "=";
    case VHDL_GT: return ">";
    case VHDL_NEQUAL: return "/=";
    case VHDL_GTE: return ">=";
    case VHDL_SEQUAL: return "<=";
    case VHDL_AND: return "and";
    case VHDL_NOT: return "not";
    case VHDL_OR: return "or";
    case VHDL_THEN: return "then";
    case VHDL_XNOR: return "xnor";
    case VHDL_XOR: return "xor";
    default: return "";
    }
}

unsigned VhdlLexUtil::SetVhdlVersionValue(const char *text)
{
    // Conditions then read this value through the identifier VHDL_VERSION.
    return vhdl_file::SetCondAnalysisPredef("VHDL_VERSION", text);
}

namespace {

// The tokens in postfix order (operators after their operands; "(" before and ")" after a
// parenthesised group); 0 for an unbalanced parenthesis.
unsigned ToPostfix(const Array *list, Array *postfix)
{
    // Operators wait on this stack until their right operand is out. A = "1" and not ( B = "2" )
    // becomes A "1" = ( B "2" = ) not and. Both arrays only borrow the records, which stay owned
    // by the list.
    Array operators(8);
    unsigned open = 0;
    for (unsigned i = 0; i < list->Size(); i++) {
        const VhdlCondToken *record = (const VhdlCondToken *)list->At(i);
        const int token = record->token;
        if (token == VHDL_STRING || token == VHDL_IDENTIFIER) {
            postfix->InsertLast(record);
        } else if (token == VHDL_LPAREN) {
            operators.InsertLast(record);
            postfix->InsertLast(record);
            open++;
        } else if (token == VHDL_RPAREN) {
            if (!open) return 0;
            // A nonzero open count guarantees a "(" on the stack, so this loop ends before the
            // stack is empty.
            while (((const VhdlCondToken *)operators.GetLast())->token != VHDL_LPAREN)
                postfix->InsertLast(operators.RemoveLast());
            operators.RemoveLast();
            postfix->InsertLast(record);
            open--;
        } else {
            while (operators.Size()) {
                const VhdlCondToken *top = (const VhdlCondToken *)operators.GetLast();
                // Operators of equal precedence are moved out too, which makes them group from the
                // left. An "and" (2) arriving after "=" (4) moves it out, while a "=" arriving
                // after "and" stays on top of it.
                if (top->token == VHDL_LPAREN || Precedence(top->token) < Precedence(token)) break;
                postfix->InsertLast(operators.RemoveLast());
            }
            operators.InsertLast(record);
        }
    }
    // This test comes before the final flush so that no "(" is moved out as if it were an
    // operator.
    if (open) return 0;
    while (operators.Size()) postfix->InsertLast(operators.RemoveLast());
    return 1;
}

void DeleteOperands(Array *operands)
{
    // Markers are null, and deleting null does nothing. Resetting afterwards keeps deleted nodes
    // from being reached again.
    for (unsigned i = 0; i < operands->Size(); i++) delete (condition_expr_type *)operands->At(i);
    operands->Reset();
}

// The expression tree of the postfix tokens, or null after a syntax error.
condition_expr_type *BuildTree(const Array *postfix, LineFileWord location)
{
    Array operands(8);  // condition_expr_type*, null for the marker of an open "("
    // For A "1" = the two terms are pushed, then taken off and replaced by one relation. Each node
    // pushed owns everything below it, so at the end one entry should remain.
    for (unsigned i = 0; i < postfix->Size(); i++) {
        const VhdlCondToken *record = (const VhdlCondToken *)postfix->At(i);
        const int token = record->token;
        condition_expr_type *node = nullptr;
        if (token == VHDL_STRING || token == VHDL_IDENTIFIER) {
            node = new condition_expr_term_type(token, record->text);
        } else if (token == VHDL_LPAREN) {
            operands.InsertLast(nullptr);
            continue;
        } else if (token == VHDL_RPAREN) {
            condition_expr_type *inner = operands.Size() ? (condition_expr_type *)operands.GetLast() : nullptr;
            // The marker must lie directly under the group's single operand. In ( A "1" ) the
            // entry below "1" is A rather than null, and an empty ( ) has the marker itself on
            // top, so both are refused.
            if (!inner || operands.Size() < 2 || operands.At(operands.Size() - 2)) {
                SyntaxError(location, ")");
                DeleteOperands(&operands);
                return nullptr;
            }
            // Two entries go, the operand and its marker. They leave the array only now that the
            // checks have passed, so that the failure path above could still delete them.
            operands.RemoveLast();
            operands.RemoveLast();
            node = new condition_expr_unary_type(VHDL_LPAREN, inner, location);
        } else if (IsRelationalToken(token) || IsLogicalToken(token)) {
            condition_expr_type *right = operands.Size() ? (condition_expr_type *)operands.GetLast() : nullptr;
            condition_expr_type *left = operands.Size() >= 2 ? (condition_expr_type *)operands.At(operands.Size() - 2)
                                                             : nullptr;
            // A null entry is the marker of an open group, so ( = "1" ) fails here instead of
            // reaching outside its parentheses for a left operand.
            if (!left || !right) {
                SyntaxError(location, VhdlLexUtil::TokenText(token));
                DeleteOperands(&operands);
                return nullptr;
            }
            operands.RemoveLast();
            operands.RemoveLast();
            node = new condition_expr_binary_type(token, left, right, location);
        } else if (token == VHDL_NOT) {
            condition_expr_type *inner = operands.Size() ? (condition_expr_type *)operands.GetLast() : nullptr;
            // This must be checked before the node is built, because the constructor dereferences
            // its operand.
            if (!inner || !inner->IsUnary() || inner->Token() != VHDL_LPAREN) {
                SyntaxError(location, "not");
                DeleteOperands(&operands);
                return nullptr;
            }
            operands.RemoveLast();
            node = new condition_expr_unary_type(VHDL_NOT, inner, location);
        } else {
            SyntaxError(location, "then");
            DeleteOperands(&operands);
            return nullptr;
        }
        if (node->Depth() > kMaxConditionDepth) {
            SyntaxError(location, VhdlLexUtil::TokenText(token));
            // The operands were already taken off the array and belong to node, so it is deleted
            // separately from what remains there.
            delete node;
            DeleteOperands(&operands);
            return nullptr;
        }
        operands.InsertLast(node);
    }
    // Leftover operands, as in A "1" with no operator between them, or an empty list, leave a
    // count other than one and are refused.
    condition_expr_type *root = operands.Size() == 1 ? (condition_expr_type *)operands.At(0) : nullptr;
    if (!root || root->HasError()) {
        SyntaxError(location, "then");
        DeleteOperands(&operands);
        return nullptr;
    }
    return root;
}

} // namespace

// Answers 1 only for a condition that holds; a false condition, a null list and a malformed
// condition all give 0, so the caller cannot tell them apart from the result.
unsigned VhdlLexUtil::EvaluateCondition(const Array *list, LineFileWord location)
{
    if (!list) return 0;
    // The capacity is kept at one or more even for an empty list.
    Array postfix(list->Size() ? list->Size() : 1);
    if (!ToPostfix(list, &postfix)) return 0;
    condition_expr_type *root = BuildTree(&postfix, location);
    if (!root) return 0;
    if (!root->IsBoolean()) {
        SyntaxError(location, "then");
        delete root;
        return 0;
    }
    // The value is an independent string, so the tree can be deleted before it is examined.
    char *value = root->Evaluate(location);
    delete root;
    unsigned answer = 0;
    // Anything other than "1" or "0" means the condition has no truth value, which is reported and
    // answered with 0.
    if (Strings::equal(value, "1")) answer = 1;
    else if (!Strings::equal(value, "0")) SyntaxError(location, "then");
    Strings::free(value);
    return answer;
}

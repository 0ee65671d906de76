// Expression and name building for the parser's actions: literals, operators, selects,
// calls, concatenations and assignment patterns.
#include "veri_yacc.h"

#include "Array.h"
#include "Strings.h"
#include "VeriConstVal.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "veri_file.h"
#include "veri_yacc_values.h"

namespace {
// A temporary node at the present location that carries a message.
void SyntaxErrorHere(const char *text)
{
    VeriTreeNode here;
    VeriTreeNode::ReportSyntaxError(&here, text);
}
} // namespace

// The result is a plain integer node. A value from 0 to 2147483647 goes in unmarked, and only a
// negative one gets the wrapped mark.
VeriExpression *veri_yacc::MakeNumber(int value)
{
    // The scanner's digits are never negative: a negative value is one it wrapped.
    VeriIntVal *number = new VeriIntVal(value);
    if (value < 0) number->SetWrappedLiteral();
    return number;
}

// A negative size means that none was written, so the constant stays unsized. A size of 0 or more
// marks it sized, and 0 also draws a warning while the node is still returned.
VeriExpression *veri_yacc::MakeBasedNumber(int size, char *base, char *digits)
{
    VeriConstVal *val = new VeriConstVal(size, base, digits);
    if (size >= 0) {
        val->SetSized();
        if (size == 0) val->Warning("invalid size of integer constant literal");
    }
    // Both texts belong to this function and are freed only once the constructor has read them.
    Strings::free(base);
    Strings::free(digits);
    return val;
}

VeriExpression *veri_yacc::MakeReal(double value) { return new VeriRealVal(value); }

// The number is read first and then scaled by the one character at which the reading stopped.
// "2.5k" reads as 2.5, stops at "k" and becomes 2500. Case matters except for K: "3M" is 3000000
// while "3m" is 0.003.
VeriExpression *veri_yacc::MakeAmsReal(char *text)
{
    // A number with a scale-factor suffix (T G M K k m u n p f a).
    double value = 0;
    // Starting at the text itself keeps a null text harmless: the end stays null, the suffix test
    // is skipped and the value stays 0.
    const char *end = text;
    if (text) value = Strings::strtod(text, &end);
    if (end && *end) {
        switch (*end) {
        case 'T': value *= 1e12; break;
        case 'G': value *= 1e9; break;
        case 'M': value *= 1e6; break;
        case 'K':
        case 'k': value *= 1e3; break;
        case 'm': value *= 1e-3; break;
        case 'u': value *= 1e-6; break;
        case 'n': value *= 1e-9; break;
        case 'p': value *= 1e-12; break;
        case 'f': value *= 1e-15; break;
        case 'a': value *= 1e-18; break;
        // An unknown suffix leaves the value unscaled and raises no message.
        default: break;
        }
    }
    Strings::free(text);
    return new VeriRealVal(value);
}

VeriExpression *veri_yacc::MakeUnsizedLiteral(char *text)
{
    VeriConstVal *val = new VeriConstVal(text, VERI_UNSIZED_LITERAL, 1);
    Strings::free(text);
    return val;
}

VeriExpression *veri_yacc::MakeString(char *text)
{
    VeriConstVal *val = new VeriConstVal(text, VERI_STRING_LITERAL, 0);
    Strings::free(text);
    return val;
}

VeriExpression *veri_yacc::MakeTimeLiteral(char *text) { return new VeriTimeLiteral(text); }

VeriExpression *veri_yacc::MakeUnary(unsigned token, Array *attributes, VeriExpression *arg)
{
    VeriExpression *node = new VeriUnaryOperator(token, arg);
    AddAttributes(node, attributes);
    return node;
}

VeriExpression *veri_yacc::MakeBinary(VeriExpression *left, unsigned token, Array *attributes, VeriExpression *right)
{
    VeriExpression *node = new VeriBinaryOperator(token, left, right);
    AddAttributes(node, attributes);
    // The warning depends on the dialect being read and changes nothing in the tree: the operator
    // node is returned either way.
    if (token == VERI_RIGHTARROW &&
        (VeriNode::IsSystemVerilog2005() || VeriNode::IsVerilog95() || VeriNode::IsVerilog2000()))
        node->Warning("implication operator can be used only in constraint expression in SystemVerilog 1800-2005 dialect");
    return node;
}

VeriExpression *veri_yacc::MakeQuestionColon(VeriExpression *cond, Array *attributes, VeriExpression *then_expr,
                                             VeriExpression *else_expr)
{
    VeriExpression *node = new VeriQuestionColon(cond, then_expr, else_expr);
    AddAttributes(node, attributes);
    return node;
}

// No wrapper node is made: the same expression comes back, marked as parenthesized. Its location
// becomes the present one, unless that is zero, in which case the old one is kept.
VeriExpression *veri_yacc::MakeParenthesized(VeriExpression *expr)
{
    if (!expr) return nullptr;
    LineFileWord lf = GetPresentLinefile();
    if (lf) expr->SetLinefile(lf);
    expr->SetParenthesized();
    return expr;
}

VeriExpression *veri_yacc::MakePatternItem(VeriExpression *key, VeriExpression *value)
{
    // A plain name used as a key may stand for a member rather than a visible object, so an
    // implicit import made for it is withdrawn before the item is built.
    if (key && key->IsIdRef()) WithdrawImplicitImport(key->GetName(), key);
    return new VeriConcatItem(key, value);
}

// Turns a chain of dimensions into an indexed name and consumes both arguments. One dimension
// gives a VeriIndexedId, several give a VeriIndexedMemoryId. In either form a lone bound, as in
// a[3], is passed as a bare expression, while a[7:0] keeps its range node. An empty "[]" is a
// syntax error that frees everything and answers null.
VeriExpression *veri_yacc::MakeIndexedName(VeriExpression *name, VeriRange *dims)
{
    if (!dims) return name;
    if (!name) {
        delete dims;
        return nullptr;
    }
    VeriName *prefix = static_cast<VeriName *>(name);
    if (!dims->GetNext()) {
        if (dims->GetLeft() && dims->GetRight()) return new VeriIndexedId(prefix, dims);
        if (dims->GetLeft() || dims->GetRight()) {
            // The bound must be detached from the range before the range is deleted, or it would
            // be destroyed with it. TakeLeft does this for a left bound; a right one is cleared by
            // hand on the next line.
            VeriExpression *bound = dims->GetLeft() ? dims->TakeLeft() : dims->GetRight();
            if (!dims->GetLeft() && dims->GetRight()) dims->SetRight(nullptr);
            delete dims;
            return new VeriIndexedId(prefix, bound);
        }
        // Without bounds, only the range token tells an empty pair of brackets from a form that
        // has a meaning of its own. The latter keeps its range node.
        if (dims->GetRangeToken() == VERI_NONE) {
            VeriTreeNode::ReportSyntaxError(dims, "]");
            delete dims;
            delete name;
            return nullptr;
        }
        return new VeriIndexedId(prefix, dims);
    }
    Array *indexes = new Array(2);
    VeriRange *range = dims;
    while (range) {
        // Each range is cut from the chain before it is stored or deleted, so that handling one
        // does not touch those after it.
        VeriRange *next = range->TakeNext();
        if (!range->GetLeft() && !range->GetRight() && range->GetRangeToken() == VERI_NONE) {
            VeriTreeNode::ReportSyntaxError(range, "]");
            // The rest of the chain is hung back on this range so that deleting it frees them too.
            // The indexes gathered so far are freed separately, since they are no longer in the
            // chain.
            range->Append(next);
            delete range;
            VeriTreeNode::DeleteNodeArray(indexes);
            delete name;
            return nullptr;
        }
        // True when exactly one bound is present; a range with two bounds, or with none but a
        // token, is stored as it is.
        if ((range->GetLeft() != nullptr) != (range->GetRight() != nullptr)) {
            VeriExpression *bound = range->GetLeft() ? range->TakeLeft() : range->GetRight();
            if (range->GetRight() == bound) range->SetRight(nullptr);
            delete range;
            indexes->InsertLast(bound);
        } else {
            indexes->InsertLast(range);
        }
        range = next;
    }
    return new VeriIndexedMemoryId(prefix, indexes);
}

// Indexing an arbitrary expression needs SystemVerilog. In other dialects the error is reported at
// the range, the range is dropped and the unindexed expression is returned, so parsing goes on
// with a usable node.
VeriExpression *veri_yacc::MakeIndexedExpr(VeriExpression *expr, VeriRange *range)
{
    if (!range) return expr;
    if (VeriNode::IsSystemVerilog()) return new VeriIndexedExpr(expr, range);
    VeriTreeNode::ReportSyntaxError(range, "[");
    delete range;
    return expr;
}

// Later walks of a name recurse down its prefixes, so a name of more parts than this is
// refused (with one error: a name whose prefix was refused is dropped too).
static const unsigned kMaxNameParts = 1000;

VeriExpression *veri_yacc::MakeSelectedName(VeriExpression *prefix, char *suffix)
{
    // The count starts at 1 for the suffix and adds one for each part of the prefix. A prefix of
    // 999 parts makes 1000 and is accepted; one of 1000 makes 1001 and is refused. The loop stops
    // once the limit is passed.
    unsigned parts = 1;
    for (const VeriExpression *part = prefix; part && parts <= kMaxNameParts; part = part->GetPrefix()) parts++;
    if (!prefix || parts > kMaxNameParts) {
        if (prefix) {
            prefix->Error("stack overflow on recursion of '%s'; limit of %d was exceeded", "expression", (int)kMaxNameParts);
        }
        // The refused name's parts are consumed here, so callers must not use the prefix or suffix
        // after a null result.
        delete prefix;
        Strings::free(suffix);
        return nullptr;
    }
    return new VeriSelectedName(prefix, suffix);
}

VeriExpression *veri_yacc::MakeKeywordName(unsigned token) { return new VeriKeyword(token); }

// Replaces a prefix by the keyword name "super", which is accepted only after "this". Other
// prefixes are reported and deleted, with null as the result.
VeriExpression *veri_yacc::MakeThisSuper(VeriExpression *prefix)
{
    if (!prefix) return nullptr;
    if (prefix->GetKeywordToken() != VERI_THIS) {
        VeriTreeNode::ReportSyntaxError(prefix, VeriNode::PrintToken(VERI_SUPER));
        delete prefix;
        return nullptr;
    }
    VeriExpression *name = MakeKeywordName(VERI_SUPER);
    // The new name takes the location of the "this" it replaces, which must be read before the
    // prefix is deleted.
    name->SetLinefile(prefix->GetLinefile());
    delete prefix;
    return name;
}

VeriExpression *veri_yacc::CallName(VeriExpression *name)
{
    VeriIdDef *id = name && name->IsIdRef() ? name->GetId() : nullptr;
    if (!id || !(id->IsTask() || id->IsFunction())) return name;
    // When the import is withdrawn, the name must also drop its reference to the imported task or
    // function. The name is then left unresolved.
    if (WithdrawImplicitImport(name->GetName(), name)) name->SetReferencedVariable(nullptr);
    return name;
}

VeriExpression *veri_yacc::MakeFunctionCall(VeriExpression *name, Array *attributes, Array *args)
{
    // The cast is unchecked, so the name must be a VeriName or null.
    VeriExpression *call = new VeriFunctionCall(static_cast<VeriName *>(CallName(name)), args);
    AddAttributes(call, attributes);
    return call;
}

VeriExpression *veri_yacc::MakeSystemCall(char *name, Array *args) { return new VeriSystemFunctionCall(name, args); }

// Answers 1 as soon as one element is a key and value item; null elements are skipped, and a null
// or empty list answers 0.
static unsigned NeedsAssignmentPattern(const Array *elements)
{
    if (!elements) return 0;
    for (unsigned i = 0; i < elements->Size(); i++) {
        VeriExpression *e = (VeriExpression *)elements->At(i);
        if (e && e->IsConcatItem()) return 1;
    }
    return 0;
}

// Braces holding a key, as in {a: 1, b: 2}, are built as an assignment pattern with a null type
// and a warning. Otherwise an ordinary concatenation results. The count is used only when multi is
// set.
VeriExpression *veri_yacc::MakeConcat(Array *elements, unsigned multi, VeriExpression *count)
{
    VeriExpression *node;
    if (NeedsAssignmentPattern(elements)) {
        if (multi) {
            node = new VeriMultiAssignmentPattern(nullptr, count, elements);
            node->Warning("converting %s to %s", "multi concatenation", "multi assignment pattern");
        } else {
            node = new VeriAssignmentPattern(nullptr, elements);
            node->Warning("converting %s to %s", "concatenation", "assignment pattern");
        }
        return node;
    }
    if (multi) return new VeriMultiConcat(count, elements);
    return new VeriConcat(elements);
}

VeriExpression *veri_yacc::MakeAssignmentPattern(VeriExpression *type, VeriExpression *count, Array *elements)
{
    if (count) return new VeriMultiAssignmentPattern(type, count, elements);
    return new VeriAssignmentPattern(type, elements);
}

VeriExpression *veri_yacc::MakeCast(VeriExpression *type, VeriExpression *expr) { return new VeriCast(type, expr); }

VeriExpression *veri_yacc::MakePortConnect(char *name, VeriExpression *expr) { return new VeriPortConnect(name, expr); }

// A dimensions value: the range chain, with a loop-variable list in its second word refused.
VeriExpression *veri_yacc::DimensionsToRange(VeriParseValue &dims)
{
    if (dims.second) {
        SyntaxErrorHere("[");
        DropLoopVariables(dims.second);
        // Clearing the second word keeps the dropped list from being reached again through the
        // caller's value.
        dims.second = nullptr;
    }
    return (VeriExpression *)dims.word.node;
}

VeriExpression *veri_yacc::MakeScopeName(VeriExpression *prefix, char *suffix, Array *params)
{
    return new VeriScopeName(static_cast<VeriName *>(prefix), suffix, params);
}

// A null list, an empty one, one of several values or a single ordinary value is returned
// untouched. Only a lone open element is deleted and null inserted at index 0.
Array *veri_yacc::SpecializationValues(Array *values)
{
    VeriExpression *only = values && values->Size() == 1 ? static_cast<VeriExpression *>(values->At(0)) : nullptr;
    if (!only || !only->IsPortOpen()) return values;
    delete only;
    values->Insert(0, nullptr);
    return values;
}

VeriExpression *veri_yacc::MakeLocalKeywordScope(const char *keyword)
{
    // The keyword is constant text that the caller keeps, so the name is given a copy of its own.
    VeriScopeName *name = new VeriScopeName(static_cast<VeriName *>(MakeKeywordName(VERI_LOCAL)), Strings::dup(keyword), nullptr);
    name->SetSuffixIsKeyword();
    return name;
}

VeriExpression *veri_yacc::MakeKeywordSuffixName(VeriExpression *prefix, char *suffix)
{
    VeriExpression *name = MakeSelectedName(prefix, suffix);
    // The prefix may have been refused, which leaves nothing to mark. A non-null result is a
    // VeriSelectedName, so the cast holds.
    if (name) static_cast<VeriSelectedName *>(name)->SetSuffixIsKeyword();
    return name;
}

// Extends a scope text by one name and a trailing "::", so that calls can be chained: null and "p"
// give "p::", then "p::" and "c" give "p::c::". Both inputs are freed, and the caller owns the
// result.
char *veri_yacc::AppendClassScope(char *scope, char *name)
{
    char *text = Strings::concat(scope ? scope : "", name ? name : "", "::");
    Strings::free(scope);
    Strings::free(name);
    return text;
}

void veri_yacc::WarnUnsupportedFeature()
{
    // A warning needs a node to take its location from, and a temporary one made here gets the
    // present location.
    VeriTreeNode here;
    here.Warning("feature is not supported yet");
}

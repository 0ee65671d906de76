// Expression text: the short Verilog-like text of constant expressions and data types
// that comparisons of constants and messages use (ToString; the literals print in
// VeriConstVal.cpp). Every text is a new kernel string owned by the caller; null means
// no text.
#include "Array.h"
#include "Strings.h"
#include "VeriExpression.h"
#include "VeriExpression_Util.h"
#include "VeriId.h"
#include "VeriModuleItem.h"
#include "VeriTokens.h"

using VeriExpressionUtil::AppendText;

namespace {

// The element texts separated by ','. A null element text leaves its separator only,
// or, with null_breaks, makes the whole text null.
char *ListText(const Array *exprs, unsigned null_breaks)
{
    // Starts as an owned empty string, so a missing list yields "" and not null; callers rely on
    // null meaning only that an element had no text.
    char *text = Strings::dup("");
    if (!exprs) return text;
    for (unsigned i = 0; i < exprs->Size(); i++) {
        const VeriExpression *expr = static_cast<VeriExpression *>(exprs->At(i));
        char *element = expr ? expr->ToString() : nullptr;
        // For elements 1, textless, 3, a zero null_breaks gives "1,,3"; otherwise the partial text
        // is freed here, since the caller gets only null.
        if (!element && null_breaks) {
            Strings::free(text);
            return nullptr;
        }
        text = AppendText(text, i ? "," : "", element);
        Strings::free(element);
    }
    return text;
}

// The names of an Array of identifiers separated by ','.
char *NameListText(char *text, const Array *ids, unsigned *count)
{
    if (!ids) return text;
    for (unsigned i = 0; i < ids->Size(); i++) {
        const VeriIdDef *id = static_cast<VeriIdDef *>(ids->At(i));
        if (!id) continue;
        // The count moves only for a printed name, so null entries leave no stray comma, unlike in
        // ListText. It belongs to the caller, so that several calls can continue one list.
        text = AppendText(text, (*count)++ ? "," : "", id->Name());
    }
    return text;
}

// A bound value as the range text prints it.
int BoundValue(const VeriExpression *bound) { return bound ? bound->Integer() : 0; }

} // namespace

// The written text of a name: its constant text, else its parts joined along the prefix
// chain with "." and "::".
void VeriExpression::ReportSyntaxErrorNearName() const
{
    char *text = ToString();
    // The name alone is used when there is no chain to walk; a hierarchical name with a prefix
    // leaves text null and falls into the loop below.
    if (!text && (!IsHierarchicalName() || !GetPrefix())) text = Strings::dup(GetName() ? GetName() : "");
    if (!text) {
        text = Strings::dup("");
        unsigned depth = 0;
        // Walks from the last part of the name towards its root, putting each part in front. For
        // top.u1.x the text grows as ".x", ".u1.x", "top.u1.x". The depth bound ends the walk on
        // an overlong chain, and the message then shows only the trailing parts.
        for (const VeriExpression *e = this; e && depth < 10000; e = e->GetPrefix(), depth++) {
            const VeriExpression *prefix = e->GetPrefix();
            const char *part = prefix ? e->GetSuffix() : e->GetName();
            char *joined = Strings::concat(prefix ? (e->IsScopeName() ? "::" : ".") : "", part ? part : "", text);
            // Freed only after the concatenation, which still reads the old text.
            Strings::free(text);
            text = joined;
            if (!prefix) break;
        }
    }
    ReportSyntaxError(this, text);
    Strings::free(text);
}

char *VeriConcat::ToString() const
{
    // With null_breaks 0 the list is never null, so it needs no check; an element without text
    // leaves a gap between the commas.
    char *list = ListText(_exprs, 0);
    char *text = Strings::concat("{", list, "}");
    Strings::free(list);
    return text;
}

char *VeriAssignmentPattern::ToString() const
{
    if (_target_type) return nullptr;
    char *list = ListText(_exprs, 1);
    if (!list) return nullptr;
    char *text = Strings::concat("'{", list, "}");
    Strings::free(list);
    return text;
}

char *VeriMultiConcat::ToString() const
{
    char *list = ListText(_exprs, 1);
    if (!list) return nullptr;
    // A repeat count without text is tolerated and prints as nothing, "{{1,2}}" instead of
    // "{3{1,2}}", whereas an element without text has already made the result null.
    char *repeat = _repeat ? _repeat->ToString() : nullptr;
    char *text = Strings::concat("{", repeat ? repeat : "", "{", list, "}}");
    Strings::free(repeat);
    Strings::free(list);
    return text;
}

char *VeriMultiAssignmentPattern::ToString() const
{
    if (_target_type) return nullptr;
    char *list = ListText(_exprs, 1);
    if (!list) return nullptr;
    char *repeat = _repeat ? _repeat->ToString() : nullptr;
    char *text = Strings::concat("'{", repeat ? repeat : "", "{", list, "}}");
    Strings::free(repeat);
    Strings::free(list);
    return text;
}

char *VeriMinTypMaxExpr::ToString() const
{
    char *min = _min_expr ? _min_expr->ToString() : nullptr;
    char *typ = _typ_expr ? _typ_expr->ToString() : nullptr;
    char *max = _max_expr ? _max_expr->ToString() : nullptr;
    // All three parts must have text, as in "(1:2:3)". They are fetched before the test, so the
    // frees below cover the failing case too.
    char *text = min && typ && max ? Strings::concat("(", min, ":", typ, ":", max, ")") : nullptr;
    Strings::free(min);
    Strings::free(typ);
    Strings::free(max);
    return text;
}

char *VeriUnaryOperator::ToString() const
{
    if (!_oper_type || !_arg) return nullptr;
    char *arg = _arg->ToString();
    if (!arg) return nullptr;
    char *text = Strings::concat(PrintToken(_oper_type), arg);
    Strings::free(arg);
    return text;
}

char *VeriDollar::ToString() const { return Strings::dup("$"); }

char *VeriIdRef::ToString() const
{
    VeriIdDef *id = Id();
    // An enumeration literal prints as its name.
    VeriDataType *data_type = id ? id->GetEffectiveDataType() : nullptr;
    const Array *literals = data_type ? data_type->GetEnumIds() : nullptr;
    if (!literals) return nullptr;
    // Compared by identity: a variable of an enumeration type reaches the same literals but is not
    // one of them, so it gets null, not its name.
    for (unsigned i = 0; i < literals->Size(); i++)
        if (literals->At(i) == id) return Strings::dup(id->Name());
    return nullptr;
}

char *VeriRange::ToString() const
{
    char *text = Strings::dup("");
    // Prints the whole chain in order, this dimension first. A bound that is missing counts as 0
    // when the expressions are evaluated; in RTL elaboration mode the stored bounds are taken
    // instead.
    for (const VeriRange *range = this; range; range = range->_next) {
        int left = 0, right = 0;
        if (IsRtlElabMode()) {
            left = range->_left_bound;
            right = range->_right_bound;
        } else if (range->_left && !range->_right && range->_part_select_token == VERI_NONE) {
            // [N] stands for [0:N-1].
            right = BoundValue(range->_left) - 1;
        } else {
            left = BoundValue(range->_left);
            right = BoundValue(range->_right);
        }
        char *left_text = Strings::itoa(left);
        char *right_text = Strings::itoa(right);
        // Each dimension brings its own leading space, so callers append the result directly: "
        // [7:0] [0:3]_u", where the suffix marks an unpacked one.
        text = AppendText(text, " [", left_text, ":");
        text = AppendText(text, right_text, range->_is_unpacked ? "]_u" : "]");
        Strings::free(left_text);
        Strings::free(right_text);
    }
    return text;
}

char *VeriDataType::ToString() const
{
    char *text = Strings::dup(PrintToken(_type));
    if (_signing) text = AppendText(text, " ", PrintToken(_signing));
    if (_dimensions) {
        char *dimensions = _dimensions->ToString();
        text = AppendText(text, dimensions);
        Strings::free(dimensions);
    }
    return text;
}

char *VeriNetDataType::ToString() const
{
    if (!_data_type) return nullptr;
    char *text = _data_type->ToString();
    // Without a net type the data type's string is handed on as it is; otherwise AppendText
    // consumes it, so it must not be freed here.
    if (!text || !_type) return text;
    return AppendText(text, " ", PrintToken(_type));
}

char *VeriEnum::ToString() const
{
    unsigned count = 0;
    // Only the literal names enter, as in "enum(A,B)", not their values or a base type, so
    // enumerations with equal name lists have equal texts.
    char *text = NameListText(Strings::dup("enum("), _ids, &count);
    return AppendText(text, ")");
}

char *VeriStructUnion::ToString() const
{
    char *text = Strings::concat(PrintToken(_type), "(");
    // One count runs across all declarations, so members a,b and c of two declarations join as
    // "a,b,c". Member types do not enter the text.
    unsigned count = 0;
    if (_decls) {
        for (unsigned i = 0; i < _decls->Size(); i++) {
            const VeriModuleItem *decl = static_cast<VeriModuleItem *>(_decls->At(i));
            if (decl) text = NameListText(text, decl->GetIds(), &count);
        }
    }
    text = AppendText(text, ")");
    if (_dimensions) {
        char *dimensions = _dimensions->ToString();
        text = AppendText(text, dimensions);
        Strings::free(dimensions);
    }
    return text;
}

char *VeriTypeOperator::ToString() const
{
    char *operand = _expr ? _expr->ToString() : nullptr;
    if (!operand) return nullptr;
    char *text = Strings::concat("(", operand, ")");
    Strings::free(operand);
    return text;
}

char *VeriTypeRef::ToString() const
{
    char *text = nullptr;
    if (!_id) {
        text = Strings::dup(PrintToken(_type));
    } else if (_id->IsTypeParam() && _id->IsParam()) {
        // A type parameter prints as the type in force.
        VeriDataType *type = _id->HasRecursionGuard() ? nullptr : _id->GetEffectiveDataType();
        if (type) {
            // Guards against a type parameter whose type leads back to itself: the inner visit
            // finds the guard set, takes no type and contributes "". It must be cleared
            // afterwards, or later calls would print the parameter as empty.
            _id->SetRecursionGuard();
            text = type->ToString();
            _id->ClearRecursionGuard();
        }
        if (!text) text = Strings::dup("");
    } else {
        text = Strings::dup(_id->Name());
    }
    // The reference's own dimensions follow those of the type it names: with T standing for a type
    // printed as "logic [7:0]", T with dimension [3:0] gives "logic [7:0] [3:0]".
    if (_dimensions) {
        char *dimensions = _dimensions->ToString();
        text = AppendText(text, dimensions);
        Strings::free(dimensions);
    }
    return text;
}

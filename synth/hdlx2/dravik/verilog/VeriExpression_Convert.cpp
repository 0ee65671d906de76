// Conversions between the composite value forms: a concatenation or replication standing
// where an assignment pattern belongs becomes one (its children move to the new node), and
// an untyped assignment pattern is copied into the equivalent concatenation.
#include "Array.h"
#include "VeriCopy.h"
#include "VeriExpression.h"
#include "VeriTypeInfo.h"

namespace {

unsigned IsUnpackedStruct(const VeriTypeInfo *target)
{
    return target && target->IsNonIntegral() && target->IsStruct();
}

} // namespace

// ---- To an assignment pattern ----

VeriExpression *VeriConcat::ConvertToAssignmentPattern(const VeriTypeInfo *target, unsigned delete_old)
{
    if (!IsUnpackedStruct(target)) return this;
    Warning("converting %s to %s", "concatenation", "assignment pattern");
    // The pattern's constructor reports positional items mixed with keyed ones.
    Array *items = _exprs;
    _exprs = nullptr;
    VeriAssignmentPattern *pattern = new VeriAssignmentPattern(nullptr, items);
    pattern->SetLinefile(Linefile());
    if (delete_old) DeleteChild(this);
    return pattern;
}

VeriExpression *VeriAssignmentPattern::ConvertToAssignmentPattern(const VeriTypeInfo *, unsigned) { return this; }

VeriExpression *VeriStreamingConcat::ConvertToAssignmentPattern(const VeriTypeInfo *, unsigned) { return this; }

VeriExpression *VeriMultiConcat::ConvertToAssignmentPattern(const VeriTypeInfo *target, unsigned delete_old)
{
    if (!IsUnpackedStruct(target)) return this;
    Warning("converting %s to %s", "multi concatenation", "multi assignment pattern");
    VeriExpression *repeat = _repeat;
    Array *items = _exprs;
    _repeat = nullptr;
    _exprs = nullptr;
    VeriMultiAssignmentPattern *pattern = new VeriMultiAssignmentPattern(nullptr, repeat, items);
    pattern->SetLinefile(Linefile());
    if (delete_old) DeleteChild(this);
    return pattern;
}

VeriExpression *VeriMultiAssignmentPattern::ConvertToAssignmentPattern(const VeriTypeInfo *, unsigned) { return this; }

VeriExpression *VeriPortConnect::ConvertToAssignmentPattern(const VeriTypeInfo *target, unsigned)
{
    if (_connection) _connection = _connection->ConvertToAssignmentPattern(target, 1);
    return this;
}

VeriExpression *VeriQuestionColon::ConvertToAssignmentPattern(const VeriTypeInfo *target, unsigned)
{
    // An else chain (a ? x : b ? y : ...) in a loop: each conditional stays in its place.
    for (VeriQuestionColon *link = this; link;) {
        if (link->_then_expr) link->_then_expr = link->_then_expr->ConvertToAssignmentPattern(target, 1);
        VeriExpression *rest = link->_else_expr;
        if (rest && rest->GetClassId() == ID_VeriQuestionColon) {
            link = static_cast<VeriQuestionColon *>(rest);
            continue;
        }
        if (rest) link->_else_expr = rest->ConvertToAssignmentPattern(target, 1);
        link = nullptr;
    }
    return this;
}

// ---- To a concatenation ----

namespace {

// Copies of the elements of an untyped pattern as concatenation elements (nested patterns
// become nested concatenations); null when a keyed item makes the conversion impossible.
Array *ConcatElements(const Array *items, VeriMapForCopy &id_map)
{
    Array *elements = new Array(items ? items->Size() : 1);
    for (unsigned i = 0; items && i < items->Size(); i++) {
        const VeriExpression *item = static_cast<const VeriExpression *>(items->At(i));
        if (!item) continue;
        if (item->IsConcatItem()) {
            VeriExpression::DeleteChildren(elements);
            return nullptr;
        }
        VeriExpression *element = item->ConvertToConcat();
        elements->InsertLast(element ? element : item->CopyExpr(id_map));
    }
    return elements;
}

} // namespace

VeriExpression *VeriAssignmentPattern::ConvertToConcat() const
{
    if (_target_type) return nullptr;
    VeriMapForCopy id_map(POINTER_HASH, 2);
    Array *elements = ConcatElements(_exprs, id_map);
    if (!elements) return nullptr;
    VeriConcat *concat = new VeriConcat(elements);
    concat->SetLinefile(Linefile());
    return concat;
}

VeriExpression *VeriMultiAssignmentPattern::ConvertToConcat() const
{
    if (_target_type) return nullptr;
    VeriMapForCopy id_map(POINTER_HASH, 2);
    Array *elements = ConcatElements(_exprs, id_map);
    if (!elements) return nullptr;
    VeriMultiConcat *concat = new VeriMultiConcat(_repeat ? _repeat->CopyExpr(id_map) : nullptr, elements);
    concat->SetLinefile(Linefile());
    return concat;
}

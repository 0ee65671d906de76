// Replacement of constant expressions by literal expressions: the value of an expression,
// fitted to the identifier that receives it, spelled as a new parse-tree expression; data
// types and type references copied with their constant parts replaced.
#include "Array.h"
#include "Map.h"
#include "Strings.h"
#include "VeriBaseValue.h"
#include "VeriConstVal.h"
#include "VeriConstraint.h"
#include "VeriCopy.h"
#include "VeriExprEval_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "VeriTypeInfo.h"

using eval_util::Magnitude;

namespace {

// The rule for an expression without value: a reference to a type, the default of a type
// parameter, or nothing.
VeriExpression *WithoutValue(const VeriExpression *expr, VeriConstEvalFrame *frame, int size, unsigned quiet,
                             int id_size)
{
    // Without a referenced identifier there is nothing to spell, so an operator or call that
    // yielded no value ends as null here.
    VeriIdDef *id = expr->GetReferencedId();
    if (!id) return nullptr;
    if (!id->IsParam()) {
        if (!id->IsTypeParam() && !id->IsClassOrInterfaceType()) return nullptr;
        VeriMapForCopy copies(POINTER_HASH, 2);
        // The name is copied as written when expr has one, so the new reference shares no nodes
        // with expr; otherwise the reference is built on the identifier alone.
        VeriTypeRef *ref = expr->AsName() ? new VeriTypeRef(expr->AsName()->CopyName(copies), 0, nullptr)
                                          : new VeriTypeRef(id, 0, nullptr);
        ref->SetLinefile(expr->GetLinefile());
        return ref;
    }
    if (id->IsTypeParam()) {
        // The guard is still set when following a default has led back to the same parameter, as
        // with T defaulting to T. Stopping here ends what would be endless recursion; quiet
        // suppresses only the message, not the null result.
        if (id->HasRecursionGuard()) {
            if (!quiet) expr->Error("value of '%s' refers to itself; value is ignored", id->Name() ? id->Name() : "");
            return nullptr;
        }
        VeriExpression *initial = id->GetInitialValue();
        if (!initial) return nullptr;
        // Between this call and ClearRecursionGuard there must be no return: a parameter left
        // marked would be reported as referring to itself at its next use.
        id->SetRecursionGuard();
        VeriExpression *result = nullptr;
        const VeriDataType *type = initial->GetDataType();
        // A struct, union or enum default that declares its own identifiers is kept by name.
        // Evaluating it would copy the declaration, and in SystemVerilog a second declaration is a
        // distinct type.
        if (type && type->GetIds() && (type->IsUnionType() || type->IsStructType() || type->IsEnum())) {
            VeriMapForCopy copies(POINTER_HASH, 2);
            result = expr->AsName() ? new VeriTypeRef(expr->AsName()->CopyName(copies), 0, nullptr)
                                    : new VeriTypeRef(id, 0, nullptr);
            result->SetLinefile(expr->GetLinefile());
        } else {
            // Passing id, a type parameter, keeps the base method from looking for a value: it
            // comes straight back to WithoutValue with the default as expr. A chain such as T = U,
            // U = logic [7:0] is thus followed link by link, each parameter under its own guard.
            result = initial->StaticEvaluateToExpression(size, frame, nullptr, id, quiet, nullptr, id_size);
        }
        id->ClearRecursionGuard();
        return result;
    }
    const VeriExpression *initial = id->GetInitialValue();
    // An unbounded parameter, P = $, has no number to spell, so the $ itself is copied as the
    // replacement.
    if (initial && initial->IsDollar()) {
        VeriMapForCopy copies(POINTER_HASH, 2);
        return initial->CopyExpr(copies);
    }
    return nullptr;
}

// Rewrites the bounds of a dimension chain in place.
void RewriteBounds(VeriRange *range, VeriConstEvalFrame *frame, unsigned quiet)
{
    // A bound whose evaluation gives null stays as it was, so a range can end up half rewritten.
    // With W = 8, [W-1:0] becomes [7:0]. A null chain is accepted and does nothing.
    for (; range; range = range->GetNext()) {
        if (range->IsUnpackedDimension()) continue;
        VeriExpression *left = range->GetLeft(), *right = range->GetRight();
        if (VeriExpression *l = left ? left->StaticEvaluateToExpression(0, frame, nullptr, nullptr, quiet, nullptr, 0) : nullptr) {
            // The new bound is linked in before the old one is freed, so the range never points to
            // a deleted node. The explicit delete relies on SetLeft not freeing the old bound
            // itself.
            range->SetLeft(l);
            delete left;
        }
        if (VeriExpression *r = right ? right->StaticEvaluateToExpression(0, frame, nullptr, nullptr, quiet, nullptr, 0) : nullptr) {
            range->SetRight(r);
            delete right;
        }
    }
}

// The range of a packed type selection T[l:r] with its bounds rewritten, or null (reported).
VeriRange *TypeSelectRange(const VeriExpression *index, VeriConstEvalFrame *frame, unsigned quiet)
{
    // Silent on purpose of order: both callers check the form of the index and report it before
    // they call, so only non-constant bounds are reported below.
    if (!index || !index->IsRange() || index->GetRangeToken()) return nullptr;
    VeriExpression *l = index->GetLeft() ? index->GetLeft()->StaticEvaluateToExpression(0, frame, nullptr, nullptr, quiet, nullptr, 0) : nullptr;
    VeriExpression *r = index->GetRight() ? index->GetRight()->StaticEvaluateToExpression(0, frame, nullptr, nullptr, quiet, nullptr, 0) : nullptr;
    // Both bounds are needed. If just one was constant its new expression is freed here, the other
    // delete being a no-op on null.
    if (!l || !r) {
        delete l;
        delete r;
        if (!quiet) index->Error("range index value is not constant");
        return nullptr;
    }
    // The range takes over l and r; they must not be deleted separately from here on.
    VeriRange *range = new VeriRange(l, r);
    range->SetLinefile(index->GetLinefile());
    return range;
}

// A type selection of a type parameter: the ranges put in front of the packed dimensions of
// the type its default gives.
VeriExpression *SelectOfTypeParameter(VeriIdDef *param, VeriRange *ranges, VeriConstEvalFrame *frame, int size,
                                      unsigned quiet, int id_size)
{
    VeriExpression *initial = param->GetInitialValue();
    VeriExpression *result = initial ? initial->StaticEvaluateToExpression(size, frame, nullptr, param, quiet, nullptr, id_size) : nullptr;
    VeriDataType *type = result ? result->GetDataType() : nullptr;
    // This function owns ranges from the moment it is called, so it frees them when the default
    // gives no data type. Callers must not touch them after the call, whatever it returns.
    if (!type) {
        delete ranges;
        delete result;
        return nullptr;
    }
    // The existing dimensions are detached first so that they can be hung behind the new ones. For
    // T = logic [7:0], the selection T[3:0] starts with ranges [3:0] and packed [7:0] and ends as
    // logic [3:0][7:0]. A default without packed dimensions simply receives ranges.
    VeriRange *packed = type->TakeDimensions();
    if (packed) ranges->Append(packed);
    type->SetDimensions(ranges);
    return result;
}

} // namespace

// Works in stages: evaluate, adjust to size, fit to id, then spell the value through
// CreateExpression; a missing value falls back to WithoutValue. A negative size means signed. The
// caller owns the returned expression. *value_out is written only when id is given and the value
// reaches the end of the method; the early returns leave it untouched, so the caller must
// initialize it.
VeriExpression *VeriExpression::StaticEvaluateToExpression(int size, VeriConstEvalFrame *frame, VeriConstraint *target,
                                                           VeriIdDef *id, unsigned quiet, VeriBaseValue **value_out,
                                                           int id_size) const
{
    // A type parameter receives a type, not a number, so evaluation is skipped altogether.
    if (id && id->IsTypeParam()) return WithoutValue(this, frame, size, quiet, id_size);
    const unsigned literal = id && id->IsEnumLiteral();
    // Marks the enum literal as being evaluated, so that an initial value leading back to it can
    // be recognized. The mark has to come off before any of the returns below.
    if (literal) id->SetRecursionGuard();
    VeriBaseValue *value = nullptr;
    {
        // The block confines static mode to the evaluation itself; adjusting, fitting and the
        // WithoutValue fallback run after it has ended.
        eval_util::StaticMode mode;
        value = StaticEvaluate(size, frame, target, quiet);
    }
    if (literal) id->ClearRecursionGuard();
    // A size of -8 asks for 8 bits signed: Magnitude gives 8 and the sign argument is 1. Size 0
    // imposes no width. Values carrying an enum literal and arrays are left unadjusted.
    if (value && size && !value->GetEnumId() && value->Type() != VeriBaseValue::ARRAY)
        value = value->Adjust((unsigned)Magnitude(size), size < 0 ? 1 : 0, 0, 0);
    if (!value) return WithoutValue(this, frame, size, quiet, id_size);
    VeriExpression *result = nullptr;
    if (id) {
        const VeriExpression *prefix = GetPrefix();
        const VeriIdDef *prefix_id = prefix ? prefix->GetId() : nullptr;
        // An enum literal reached through a package or class scope is spelled as a scoped name
        // instead of a number. The literal comes from the value, the scope from this expression:
        // if pkg::P holds the literal RED, the result is pkg::RED.
        if (value->Type() == VeriBaseValue::ENUM && !value->GetEnumType() && IsScopeName() && prefix_id &&
            (prefix_id->IsUnitIdOfPackage() || prefix_id->IsClassOrInterfaceType()) && value->GetEnumId()) {
            VeriIdDef *enum_literal = value->GetEnumId();
            VeriMapForCopy copies(POINTER_HASH, 2);
            VeriName *scope = prefix->AsName() ? prefix->AsName()->CopyName(copies) : nullptr;
            VeriScopeName *name = scope ? new VeriScopeName(scope, Strings::dup(enum_literal->Name()), nullptr) : nullptr;
            if (name) {
                name->SetLinefile(GetLinefile());
                // Binds the new name directly to the literal, so it carries its reference without
                // a lookup by name.
                name->SetReferencedVariable(enum_literal);
            }
            delete value;
            return name;
        }
        // An unpacked array value meant for an identifier with unpacked dimensions skips the fit
        // in the context of size and target; it goes only through the second fit, to the
        // identifier's own size.
        if (!(value->Type() == VeriBaseValue::ARRAY && !value->IsPacked() && id->HasUnpackedDimensions()))
            value = FitValueToId(value, id, size, frame, target, id_size);
        // A nonzero id_size given by the caller takes precedence over the size computed from the
        // identifier's declaration.
        const int own = id_size ? id_size : eval_util::ToSize(id->StaticSizeSign(frame, this));
        value = FitValueToId(value, id, own, frame);
        result = value ? value->CreateExpression(this) : nullptr;
    } else {
        // Without an identifier, only target can tell an assignment pattern which type its
        // elements have, so the conversion must come before the value is spelled. Packed values
        // skip it, and a failed conversion ends with null.
        if ((IsAssignmentPattern() || IsMultiAssignmentPattern()) && !value->IsPacked()) {
            if (target) value = value->ConvertToDataType(target, nullptr, this);
            if (!value) return nullptr;
        }
        result = value->CreateExpression(this);
    }
    // Ownership of the value passes to the caller only when both value_out and id are given;
    // otherwise it is freed here, after the expression has been built from it.
    if (value_out && id) *value_out = value;
    else delete value;
    return result;
}

// Keeps static mode on for the whole call, including the fallback and the building of the
// expression, whereas the method it calls holds it only during evaluation. No identifier is
// passed, so size alone shapes the value.
VeriExpression *VeriExpression::EvaluateToExpressionInStaticMode(int size, VeriConstEvalFrame *frame,
                                                                 unsigned quiet) const
{
    eval_util::StaticMode mode;
    return StaticEvaluateToExpression(size, frame, nullptr, nullptr, quiet, nullptr, 0);
}

// A data type has no value to compute, so the result is a copy whose packed bounds are made
// literal: logic [W-1:0] with W = 4 becomes logic [3:0]. Rewriting works in place and therefore
// must be done on the copy, never on this type.
VeriExpression *VeriDataType::StaticEvaluateToExpression(int, VeriConstEvalFrame *frame, VeriConstraint *, VeriIdDef *,
                                                         unsigned quiet, VeriBaseValue **, int) const
{
    VeriMapForCopy copies(POINTER_HASH, 2);
    VeriDataType *copy = CopyDataType(copies);
    if (copy) RewriteBounds(copy->GetPackedDimensions(), frame, quiet);
    return copy;
}

// Handles two meanings of the same syntax: a select from an object, which yields a value, and a
// packed selection T[l:r] on a type, which yields a type. The value path does not use the base
// method, so a select without a value gives null and no WithoutValue fallback.
VeriExpression *VeriIndexedId::StaticEvaluateToExpression(int size, VeriConstEvalFrame *frame, VeriConstraint *target,
                                                          VeriIdDef *id, unsigned quiet, VeriBaseValue **value_out,
                                                          int id_size) const
{
    VeriIdDef *named = _id ? _id : (_prefix ? _prefix->GetId() : nullptr);
    const unsigned names_type = named && (named->IsTypeParam() || named->IsClassOrInterfaceType());
    if (!names_type && !(id && id->IsTypeParam())) {
        VeriBaseValue *value = StaticEvaluate(size, frame, target, quiet);
        if (value && id) {
            // Fitted first in the context of size, then to the identifier's own size or id_size,
            // the same order as in the base method.
            value = FitValueToId(value, id, size, frame);
            value = FitValueToId(value, id, id_size ? id_size : eval_util::ToSize(id->StaticSizeSign(frame, this)), frame);
        }
        if (value) {
            VeriExpression *result = value->CreateExpression(this);
            if (value_out && id) *value_out = value;
            else delete value;
            return result;
        }
        return nullptr;
    }
    // T[7:0] passes; T[3] and T[0 +: 8] are reported and give null. The error is placed on the
    // index if there is one, otherwise on the whole expression.
    if (!_index || !_index->IsRange() || _index->GetRangeToken()) {
        if (!quiet) _index ? _index->Error("only [expr1:expr2] syntax is allowed for packed ranges of types")
                           : Error("only [expr1:expr2] syntax is allowed for packed ranges of types");
        return nullptr;
    }
    VeriRange *range = TypeSelectRange(_index, frame, quiet);
    if (!range) return nullptr;
    // A type parameter is replaced by its default with the range put in front, while a class or
    // interface type keeps its name and only gains the range. Either way the range is handed over
    // and not freed here.
    if (named->IsParam() && named->IsTypeParam()) return SelectOfTypeParameter(named, range, frame, size, quiet, id_size);
    VeriMapForCopy copies(POINTER_HASH, 2);
    VeriTypeRef *ref = _prefix ? new VeriTypeRef(_prefix->CopyName(copies), 0, range) : new VeriTypeRef(named, 0, range);
    ref->SetLinefile(GetLinefile());
    return ref;
}

VeriExpression *VeriIndexedMemoryId::StaticEvaluateToExpression(int size, VeriConstEvalFrame *frame,
                                                                VeriConstraint *target, VeriIdDef *id, unsigned quiet,
                                                                VeriBaseValue **value_out, int id_size) const
{
    VeriIdDef *named = _id ? _id : (_prefix ? _prefix->GetId() : nullptr);
    // Selects from objects are left to the base method; the rest of this method deals only with
    // types.
    if (!named || !(named->IsTypeParam() || named->IsClassOrInterfaceType()))
        return VeriExpression::StaticEvaluateToExpression(size, frame, target, id, quiet, value_out, id_size);
    VeriRange *chain = nullptr;
    for (unsigned i = 0; _indexes && i < _indexes->Size(); i++) {
        const VeriExpression *index = static_cast<const VeriExpression *>(_indexes->At(i));
        if (!index || !index->IsRange() || index->GetRangeToken()) {
            if (!quiet) Error("only [expr1:expr2] syntax is allowed for packed ranges of types");
            continue;
        }
        VeriRange *range = TypeSelectRange(index, frame, quiet);
        if (!range) continue;
        // Appending keeps the written order, outermost first. T[1:0][3:0] with T = logic [7:0]
        // builds the chain [1:0][3:0] and yields logic [1:0][3:0][7:0].
        if (chain) chain->Append(range);
        else chain = range;
    }
    if (!chain) return nullptr;
    if (named->IsParam() && named->IsTypeParam()) return SelectOfTypeParameter(named, chain, frame, size, quiet, id_size);
    VeriMapForCopy copies(POINTER_HASH, 2);
    VeriTypeRef *ref = _prefix ? new VeriTypeRef(_prefix->CopyName(copies), 0, chain) : new VeriTypeRef(named, 0, chain);
    ref->SetLinefile(GetLinefile());
    return ref;
}

VeriExpression *VeriTypeRef::StaticEvaluateToExpression(int, VeriConstEvalFrame *frame, VeriConstraint *, VeriIdDef *,
                                                        unsigned quiet, VeriBaseValue **, int) const
{
    // A plain reference to a type parameter is replaced by what its default gives. One with
    // parameter values takes the second path, where the reference is kept and its values are
    // rewritten.
    if (_id && _id->IsParam() && _id->IsTypeParam() && (!_type_name || !_type_name->GetParamValues())) {
        VeriExpression *result = WithoutValue(_type_name ? static_cast<const VeriExpression *>(_type_name) : this, frame,
                                              0, quiet, 0);
        if (!result) return nullptr;
        if (_dimensions) {
            // The dimensions are copied because RewriteBounds changes them in place and this
            // reference keeps its own. If the result has no data type to receive the copy, the
            // copy is freed.
            VeriMapForCopy copies(POINTER_HASH, 2);
            VeriRange *dims = _dimensions->CopyRange(copies);
            RewriteBounds(dims, frame, quiet);
            if (VeriDataType *type = result->GetDataType()) type->AddDimensions(dims);
            else delete dims;
        }
        return result;
    }
    VeriMapForCopy copies(POINTER_HASH, 2);
    VeriDataType *copy = CopyDataType(copies);
    // Actual values are rewritten inside the copied name: C#(W+1) with W = 7 becomes C#(8). An
    // actual that gives no replacement stays as written.
    const Array *values = copy && copy->GetTypeName() ? copy->GetTypeName()->GetParamValues() : nullptr;
    for (unsigned i = 0; values && i < values->Size(); i++) {
        VeriExpression *v = static_cast<VeriExpression *>(values->At(i));
        VeriExpression *actual = v ? v->GetConnection() : nullptr;
        VeriExpression *replacement = actual ? actual->StaticEvaluateToExpression(0, frame, nullptr, nullptr, quiet, nullptr, 0) : nullptr;
        // The association node is tried first, then the type name that holds the list. A
        // replacement accepted by neither has no owner and is freed.
        if (replacement && !(v->ReplaceChildExpression(actual, replacement, 1) || copy->GetTypeName()->ReplaceChildExpression(actual, replacement, 1)))
            delete replacement;
    }
    return copy;
}

VeriExpression *VeriCast::StaticEvaluateToExpression(int size, VeriConstEvalFrame *frame, VeriConstraint *target,
                                                     VeriIdDef *id, unsigned quiet, VeriBaseValue **,
                                                     int id_size) const
{
    // An identifier without a declared type offers nothing to fit to, so the base method is called
    // as if there were none and the type of the cast decides.
    VeriIdDef *typed_id = id && id->GetEffectiveDataType() ? id : nullptr;
    VeriExpression *result = VeriExpression::StaticEvaluateToExpression(size, frame, target, typed_id, quiet, nullptr, id_size);
    if (!result || !_target_type) return result;
    VeriTypeInfo *info = VeriIdDef::TypeOfValue(_target_type, 21);
    const unsigned is_enum = info && info->IsEnumType();
    // The type information belongs to this method and is needed only for the one flag, so it is
    // freed before any return.
    delete info;
    const VeriIdDef *literal = result->GetReferencedId();
    const unsigned own_literal = literal && literal->IsEnumLiteral();
    // The evaluated value has lost the cast, which is put back where the type would otherwise be
    // lost. With an enum target, a result of plain 1 becomes color_t'(1) again, since
    // SystemVerilog does not assign a number to an enum without a cast; an enum literal or a cast
    // already carries its type. An assignment pattern for an untyped identifier needs the cast
    // because a pattern has no type of its own.
    if ((is_enum && !result->IsCast() && !own_literal) || (id && !id->GetEffectiveDataType() && result->IsAssignmentPattern())) {
        VeriMapForCopy copies(POINTER_HASH, 2);
        // The target type is copied because this cast keeps its own, while result is handed over
        // to the new cast.
        VeriCast *wrapped = new VeriCast(_target_type->CopyExpr(copies), result);
        wrapped->SetLinefile(GetLinefile());
        return wrapped;
    }
    return result;
}

// Stands for the expression connected to it; an open connection gives null. No value is passed
// back through value_out.
VeriExpression *VeriPortConnect::StaticEvaluateToExpression(int size, VeriConstEvalFrame *frame, VeriConstraint *target,
                                                            VeriIdDef *id, unsigned quiet, VeriBaseValue **,
                                                            int id_size) const
{
    return _connection ? _connection->StaticEvaluateToExpression(size, frame, target, id, quiet, nullptr, id_size) : nullptr;
}

VeriExpression *VeriSystemFunctionCall::StaticEvaluateToExpression(int size, VeriConstEvalFrame *frame,
                                                                   VeriConstraint *target, VeriIdDef *id,
                                                                   unsigned quiet, VeriBaseValue **value_out,
                                                                   int id_size) const
{
    switch (_function_type) {
    // These calls depend on simulation time, random numbers or the command line, so folding them
    // would freeze one outcome. The call is kept and only its arguments are made literal:
    // $random(W+1) with W = 4 becomes $random(5).
    case VERI_SYS_CALL_REALTIME: case VERI_SYS_CALL_TIME: case VERI_SYS_CALL_STIME: case VERI_SYS_CALL_RANDOM:
    case VERI_SYS_CALL_DIST_CHI_SQUARE: case VERI_SYS_CALL_DIST_EXPONENTIAL: case VERI_SYS_CALL_DIST_POISSON:
    case VERI_SYS_CALL_DIST_UNIFORM: case VERI_SYS_CALL_DIST_ERLANG: case VERI_SYS_CALL_DIST_NORMAL:
    case VERI_SYS_CALL_DIST_T: case VERI_SYS_CALL_TEST_PLUSARGS: case VERI_SYS_CALL_VALUE_PLUSARGS: {
        VeriMapForCopy copies(POINTER_HASH, 2);
        VeriExpression *copy = CopyExpr(copies);
        Array *args = copy ? copy->GetArguments() : nullptr;
        for (unsigned i = 0; args && i < args->Size(); i++) {
            VeriExpression *arg = static_cast<VeriExpression *>(args->At(i));
            if (!arg || arg->IsDataType()) continue;
            // One non-constant argument rejects the whole call. Deleting the copy also discards
            // the arguments already replaced in it.
            if (!arg->IsConstExpr()) {
                delete copy;
                return nullptr;
            }
            // Evaluated with quiet set to 1: an argument that yields no replacement stays as it
            // is, without a message asked for.
            if (VeriExpression *replacement = arg->StaticEvaluateToExpression(0, frame, nullptr, nullptr, 1, nullptr, 0)) {
                // Relies on Insert overwriting slot i, since the old argument is deleted right
                // after and must no longer be reachable from the list.
                args->Insert(i, replacement);
                delete arg;
            }
        }
        return copy;
    }
    default:
        return VeriExpression::StaticEvaluateToExpression(size, frame, target, id, quiet, value_out, id_size);
    }
}

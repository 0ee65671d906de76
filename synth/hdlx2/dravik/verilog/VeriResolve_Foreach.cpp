// foreach loops in statements and constraints: the array is resolved, its dimensions are
// read from its declaration (the variable's unpacked dimensions, then through typedefs,
// then the packed ones; a vector or string element counts one more), the loop variables
// are checked against them, marked as loop indices and typed: int, or for an associative
// dimension whose index is a data type a 'var' declaration of that index type. Running it
// again adds nothing.
#include <cstring>

#include "Array.h"
#include "VeriCopy.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModuleItem.h"
#include "VeriResolve_Util.h"
#include "VeriScope.h"
#include "VeriStatement.h"
#include "VeriTokens.h"

namespace {

// The dimensions of the array named, outermost first; known is 0 when its type cannot be
// read from the declarations (no identifier, a type parameter, an unresolved type name),
// and dims then holds the outer dimensions read before that point.
struct ArrayShape {
    Array dims{4};
    unsigned known = 0;
    unsigned wide_element = 0;
};

void AppendChain(Array &to, VeriRange *chain)
{
    for (VeriRange *r = chain; r; r = r->GetNext()) to.InsertLast(r);
}

void ReadShape(const VeriIdDef *array, ArrayShape &shape)
{
    if (!array || array->IsTypeParam()) return;
    Array packed(2);
    AppendChain(shape.dims, array->GetDimensions());
    const VeriDataType *type = array->GetDataType();
    // Typedef chains are followed a bounded number of steps (cyclic typedefs end it).
    for (unsigned steps = 0; type && steps < 64; steps++) {
        AppendChain(packed, type->GetPackedDimensions());
        const VeriIdDef *named = type->GetClassId() == ID_VeriTypeRef ? type->GetId() : nullptr;
        if (type->GetClassId() == ID_VeriTypeRef && !named) return;
        if (!named) break;
        if (named->IsClassOrInterfaceType()) {
            type = nullptr;
            break;
        }
        // Only a type parameter leaves the shape open; a typedef (which also answers
        // IsTypeParam) is followed to its data type.
        if ((named->IsParam() && named->IsTypeParam()) || !named->GetDataType()) return;
        AppendChain(shape.dims, named->GetDimensions());
        type = named->GetDataType();
    }
    if (type) {
        const unsigned token = type->GetType();
        shape.wide_element = token == VERI_STRING || type->IsEnumType() || (!type->GetPackedDimensions() && type->BaseWidth() > 1);
    }
    for (unsigned i = 0; i < packed.Size(); i++) shape.dims.InsertLast(packed.At(i));
    shape.known = 1;
}

// The index data type of an associative dimension, or null.
VeriDataType *IndexTypeOf(const VeriRange *dim)
{
    if (!dim || !dim->IsAssociative()) return nullptr;
    VeriExpression *only = dim->GetLeft() && !dim->GetRight() ? dim->GetLeft() : (!dim->GetLeft() ? dim->GetRight() : nullptr);
    return only && only->IsDataType() ? static_cast<VeriDataType *>(only) : nullptr;
}

void DeclareLoopVariablesOf(VeriName *array_name, const Array *loop_indexes, VeriScope *scope, unsigned context,
                            Array **implicit_decls, const VeriTreeNode *at)
{
    if (!array_name || !loop_indexes) return;
    VeriIdDef *array = array_name->GetId();
    ArrayShape shape;
    ReadShape(array, shape);

    // Selects written on the array name: loop variables start past them.
    unsigned offset = 0;
    if (const Array *indexes = array_name->GetIndexes()) offset = indexes->Size();
    else if (array_name->IsIndexedId()) offset = 1;
    if (offset) array_name->Warning("illegal foreach loop specification");

    const char *array_text = array ? array->Name() : array_name->GetName();
    for (unsigned i = 0; i < shape.dims.Size(); i++) {
        const VeriRange *dim = static_cast<VeriRange *>(shape.dims.At(i));
        if (dim && dim->GetRangeToken() == VERI_MUL) {
            array_name->Error("wildcard indexed associative array '%s' is not allowed in foreach loop", array_text ? array_text : "");
            break;
        }
    }
    const unsigned dim_count = shape.dims.Size() + (shape.wide_element ? 1 : 0);
    if (shape.known && array && !dim_count) array_name->Error("'%s' is not an array of vectors", array_text ? array_text : "");
    else if (shape.known && array && loop_indexes->Size() + offset > dim_count)
        (at ? at : array_name)->Error("number of loop variables in the foreach loop is more than the array's dimensions");

    for (unsigned i = 0; i < loop_indexes->Size(); i++) {
        VeriIdDef *var = static_cast<VeriIdDef *>(loop_indexes->At(i));
        if (!var) continue;
        if (array && array_name->IsIdRef() && var->Name() && array->Name() && !strcmp(var->Name(), array->Name())) {
            var->Error("'%s' is already defined", var->Name());
            continue;
        }
        var->Resolve(scope, context);
        var->SetForeachIndexVariable();
        var->SetVariableBit28();
        if (var->GetDataType() || var->GetType()) continue;  // typed by an earlier run
        const unsigned position = i + offset;
        const VeriRange *dim = position < shape.dims.Size() ? static_cast<VeriRange *>(shape.dims.At(position)) : nullptr;
        if (dim && dim->IsAssociative()) {
            VeriDataType *index_type = IndexTypeOf(dim);
            if (!index_type || !array) continue;
            VeriMapForCopy map(POINTER_HASH, 2);
            VeriDataType *copy = index_type->CopyDataType(map);
            if (!copy) continue;
            VeriDataDecl *decl = new VeriDataDecl(VERI_VAR, copy, var);
            if (at) decl->SetLinefile(at->GetLinefile());
            if (!*implicit_decls) *implicit_decls = new Array(2);
            (*implicit_decls)->InsertLast(decl);
            continue;
        }
        // A dimension read from the declarations (the array's own ones are, even when a
        // type parameter hides the rest) is not associative here: its index is an int.
        if (!shape.known && !dim) continue;
        var->SetType(VERI_INT);
        var->SetNetKind(VERI_VAR);
    }
}

} // namespace

// ---- The foreach statement ----

void VeriForeach::ResolveLoopVariables(VeriScope *scope, unsigned context)
{
    DeclareLoopVariablesOf(_array, _loop_indexes, _scope ? _scope : scope, context, &_implicit_decls, this);
}

void VeriForeach::Resolve(VeriScope *scope, unsigned context)
{
    if (_array) _array->Resolve(scope, 0);
    ResolveLoopVariables(scope, context);
    if (_stmt) _stmt->Resolve(_scope ? _scope : scope, context);
    ResolveAttributes(scope);
}

// ---- The foreach constraint ----

void VeriForeachOperator::DeclareLoopVariables(VeriScope *scope, unsigned context)
{
    // The loop scope hangs under the scope the constraint is resolved in.
    if (_scope && scope && _scope->Upper() != scope) _scope->SetUpper(scope);
    DeclareLoopVariablesOf(_array_name, _loop_indexes, _scope ? _scope : scope, context, &_implicit_decls, this);
}

void VeriForeachOperator::Resolve(VeriScope *scope, unsigned context)
{
    if (!VeriResolve::InCodes<39, 40, 50, 58, 65>(context))
        Error("operator %s is only allowed in a %s, not in %s", "for-each", "constraint expression", PrintResolveContext(context));
    if (_array_name) _array_name->Resolve(scope, 0);
    DeclareLoopVariables(scope, context);
    if (_constraint) _constraint->Resolve(_scope ? _scope : scope, 39);
}

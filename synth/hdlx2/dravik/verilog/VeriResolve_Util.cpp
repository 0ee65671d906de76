// Shared pieces of the resolve walk: the child walkers, the depth guard, the identifier
// kind tests the identifier model does not answer, and the unit's error count.
#include <cstdint>

#include "Array.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "VeriCheck_Util.h"
#include "VeriCopy.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriModuleItem_Checks.h"
#include "VeriResolve_Util.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "VeriTreeNode.h"
#include "VeriTypeInfo.h"
#include "VeriVisitor.h"
#include "veri_file.h"

namespace VeriResolve {

void CheckDirectedInterfacePort(const VeriDataType *type, const Array *ids)
{
    // A name the port's scope left unbound may still name an interface of library "work"
    // (bus_if, or bus_if.mp with a modport).
    const VeriName *name = type && type->IsTypeRef() && !type->GetId() ? type->GetTypeName() : nullptr;
    if (!name || name->GetId() || name->IsScopeName() || type->IsVirtualInterface()) return;
    const VeriExpression *first = name;
    while (first->GetPrefix()) first = first->GetPrefix();
    VeriLibrary *work = veri_file::GetLibrary("work", 0, 1);
    const VeriModule *unit = work && first->GetName() ? work->GetModule(first->GetName(), 1, 1) : nullptr;
    const VeriIdDef *port = ids && ids->Size() ? static_cast<const VeriIdDef *>(ids->At(0)) : nullptr;
    if (unit && unit->IsInterface() && port)
        port->Error("interface port '%s' cannot be declared with a direction", port->Name() ? port->Name() : "");
}

// ---- Child walkers ----

// A child is resolved while the stack has room (the depth guard counts the levels of the
// nodes that nest; these walkers bound every other level by the stack alone).
void Expr(VeriExpression *expr, VeriScope *scope, unsigned context)
{
    if (!expr) return;
    if (VeriNode::StackHasRoom()) expr->Resolve(scope, context);
    else depth_guard::Refuse(expr, "expression");
}

void Condition(VeriExpression *cond, VeriScope *scope, unsigned context)
{
    if (!cond) return;
    const unsigned errors = MessagePrinter::ErrorCount();
    Expr(cond, scope, context);
    if (MessagePrinter::ErrorCount() != errors) return;
    // As for an if: a fixed-size array or an unpacked struct or union has no truth value to
    // test, nor a count to repeat.
    VeriTypeInfo *type = VeriItemChecks::ConditionTypeOf(cond);
    if (MessagePrinter::ErrorCount() == errors && VeriCheck::IsUnpackedCondition(type) && !type->IsDynamicArray() &&
        !type->IsAssociativeArray() && !type->IsQueue())
        cond->Error("illegal context for %s", "unpacked expression");
    delete type;
}

void Target(VeriExpression *expr, VeriScope *scope, unsigned context)
{
    if (!expr) return;
    if (VeriNode::StackHasRoom()) expr->ResolveAsTarget(scope, context);
    else depth_guard::Refuse(expr, "expression");
}

void Exprs(const Array *exprs, VeriScope *scope, unsigned context)
{
    for (unsigned i = 0; exprs && i < exprs->Size(); i++) Expr(static_cast<VeriExpression *>(exprs->At(i)), scope, context);
}

void Item(VeriModuleItem *item, VeriScope *scope, unsigned context)
{
    if (!item) return;
    if (VeriNode::StackHasRoomForNode(item)) item->Resolve(scope, context);
    else depth_guard::Refuse(item, VeriNode::NestedKind(item));
}

void Items(const Array *items, VeriScope *scope, unsigned context)
{
    for (unsigned i = 0; items && i < items->Size(); i++) Item(static_cast<VeriModuleItem *>(items->At(i)), scope, context);
}

void CheckNewOfClass(const VeriExpression *type, const VeriExpression *value, const VeriTreeNode *at, const VeriScope *scope)
{
    if (!type || !value || !at || value->GetClassId() != ID_VeriNew || value->GetSizeExpression() || value->IsNewFlag0())
        return;
    // Typedefs are followed to the class, a chain of them at most so deep (typedefs that
    // name each other end there).
    const VeriIdDef *cls = type->GetId();
    const VeriModuleItem *item = cls ? cls->GetModuleItem() : nullptr;
    for (unsigned hops = 0; item && item->IsTypedefDecl() && hops < 1000; hops++) {
        const VeriExpression *named = item->GetDataType();
        cls = named ? named->GetId() : nullptr;
        item = cls ? cls->GetModuleItem() : nullptr;
    }
    if (!item || !item->IsClass()) return;
    if (item->GetQualifier(VERI_VIRTUAL)) at->Error("cannot instantiate object of virtual class '%s'", cls->Name());
    // A local or protected constructor is called only where the class's members are visible.
    const VeriScope *class_scope = item->LocalScope();
    const VeriIdDef *constructor = class_scope ? class_scope->FindLocal("new") : nullptr;
    if (constructor) constructor->CheckClassMemberAccess(scope, at);
}

// ---- Depth guard ----

namespace {
unsigned refusals = 0;
} // namespace

unsigned depth_guard::Refuse(const VeriTreeNode *at, const char *what)
{
    refusals++;
    return VeriNode::RefuseDeepWalk(at, what);
}

unsigned Refusals() { return refusals; }

void ConstantFunctionUse(VeriModuleItem *decl, const VeriTreeNode *at, const char *name)
{
    decl->SetUsedAsConstantFunction();
    if (!decl->CanBeConstantFunction()) at->Error("'%s' is not a valid constant function call", name);
}

// ---- Unit error count ----

namespace {
unsigned error_base = 0;
} // namespace

void SetUnitErrorBase() { error_base = MessagePrinter::ErrorCount(); }

namespace {
// Error counts at the starts of the units being parsed, innermost last.
Array *unit_starts = nullptr;
constexpr uintptr_t kNoNote = ~static_cast<uintptr_t>(0);
uintptr_t ended_unit_start = kNoNote;
} // namespace

void NoteUnitStart()
{
    VeriNode::BeginUnitWalks();
    if (!unit_starts) unit_starts = new Array(4);
    unit_starts->InsertLast(reinterpret_cast<void *>(static_cast<uintptr_t>(MessagePrinter::ErrorCount())));
}

void NoteUnitEnd()
{
    if (!unit_starts || !unit_starts->Size()) return;
    ended_unit_start = reinterpret_cast<uintptr_t>(unit_starts->RemoveLast());
    if (!unit_starts->Size()) {
        delete unit_starts;
        unit_starts = nullptr;
    }
}

unsigned TakeUnitStartNote()
{
    const uintptr_t start = ended_unit_start;
    ended_unit_start = kNoNote;
    if (start == kNoNote) {
        SetUnitErrorBase();
        return 0;
    }
    error_base = static_cast<unsigned>(start);
    return MessagePrinter::ErrorCount() > error_base ? 1 : 0;
}

unsigned UnitErrorCount()
{
    unsigned now = MessagePrinter::ErrorCount();
    return now > error_base ? now - error_base : 0;
}

// ---- Identifier kinds ----

unsigned IsSequenceId(const VeriIdDef *id)
{
    if (!id) return 0;
    if (id->IsSequenceDeclId()) return 1;
    VeriModuleItem *item = id->GetModuleItem();
    return item && item->IsSequenceDecl() && item->GetId() == id ? 1 : 0;
}

unsigned IsPropertyId(const VeriIdDef *id)
{
    if (!id) return 0;
    if (id->IsPropertyDeclId()) return 1;
    VeriModuleItem *item = id->GetModuleItem();
    return item && item->IsPropertyDecl() && item->GetId() == id ? 1 : 0;
}

unsigned IsNamedPortId(const VeriIdDef *id) { return id && id->GetClassId() == ID_VeriNamedPort ? 1 : 0; }

unsigned IsMemory(const VeriIdDef *id) { return id && id->IsVar() && id->GetDimensions() ? 1 : 0; }

namespace {

unsigned HasSelect(const VeriExpression *target)
{
    if (!target) return 0;
    if (target->GetDimensions() || (target->GetIndexes() && target->GetIndexes()->Size())) return 1;
    const Array *elements = target->IsConcat() ? target->GetExpressions() : nullptr;
    for (unsigned i = 0; elements && i < elements->Size(); i++)
        if (HasSelect(static_cast<const VeriExpression *>(elements->At(i)))) return 1;
    return 0;
}

} // namespace

void RefuseSelectedTarget(const VeriExpression *target, const char *statement)
{
    if (!HasSelect(target)) return;
    const VeriIdDef *id = target->GetId();
    target->Error("bit-select or part-select is not allowed in a %s statement for non-net '%s'", statement,
                  id && id->Name() ? id->Name() : "");
}

const VeriIdDef *ClassOfTypedef(const VeriIdDef *id)
{
    for (unsigned depth = 0; id && depth < 32; depth++) {
        if (id->IsClassOrInterfaceType()) return id;
        if (id->IsParam() || !id->IsTypeParam()) return nullptr;
        const VeriDataType *data_type = id->GetDataType();
        id = data_type && data_type->IsTypeRef() ? data_type->GetId() : nullptr;
    }
    return nullptr;
}

Array *FormalsOf(const VeriIdDef *id)
{
    if (!id) return nullptr;
    VeriModuleItem *item = id->GetModuleItem();
    if (!item || item->GetId() != id) return nullptr;
    if (!item->IsFunctionDecl() && !item->IsTaskDecl() && !item->IsPropertyDecl() && !item->IsSequenceDecl() && !item->IsLetDecl())
        return nullptr;
    return item->GetPorts();
}

unsigned PositionalFormals(const VeriIdDef *id, Array &slots, Array *decls)
{
    const VeriModuleItem *item = id ? id->GetModuleItem() : nullptr;
    return item && item->GetId() == id ? PositionalFormals(item, slots, decls) : 0;
}

unsigned PositionalFormals(const VeriModuleItem *item, Array &slots, Array *decls)
{
    const Array *port_decls = item && (item->IsFunctionDecl() || item->IsTaskDecl()) ? item->GetPortDecls() : nullptr;
    unsigned nameless = 0;
    for (unsigned i = 0; port_decls && i < port_decls->Size(); i++) {
        const VeriTreeNode *decl = static_cast<const VeriTreeNode *>(port_decls->At(i));
        if (!decl) continue;
        const Array *ids = nullptr;
        if (const VeriModuleItem *decl_item = dynamic_cast<const VeriModuleItem *>(decl)) ids = decl_item->GetIds();
        else if (const VeriExpression *port = dynamic_cast<const VeriExpression *>(decl)) ids = port->GetIds();
        if (!ids || !ids->Size()) {
            slots.InsertLast(nullptr);
            if (decls) decls->InsertLast(decl);
            nameless = 1;
            continue;
        }
        for (unsigned k = 0; ids && k < ids->Size(); k++) {
            if (!ids->At(k)) continue;
            slots.InsertLast(ids->At(k));
            if (decls) decls->InsertLast(decl);
        }
    }
    if (!nameless) {
        slots.Reset();
        if (decls) decls->Reset();
    }
    return nameless;
}

// ---- With clauses of array methods ----

namespace {

// The typedef a data type names, when it names one without adding dimensions of its own.
const VeriIdDef *NamedTypedef(const VeriDataType *type)
{
    const VeriIdDef *named = type && !type->GetDimensions() ? type->GetId() : nullptr;
    const VeriModuleItem *decl = named ? named->GetModuleItem() : nullptr;
    return decl && decl->IsTypedefDecl() ? named : nullptr;
}

// The identifier whose unpacked dimensions make the array: the array itself, or the typedef
// its type names (through a chain of them, so deep at most); null when none shows them.
const VeriIdDef *DimensionHolder(const VeriIdDef *array)
{
    const VeriIdDef *holder = array;
    for (unsigned hops = 0; holder && !holder->GetDimensions() && hops < 64; hops++)
        holder = NamedTypedef(holder->GetDataType());
    return holder && holder->GetDimensions() ? holder : nullptr;
}

// How many unpacked dimensions the method's prefix selects away with single indexes
// (h[1].sum() works on the second dimension of h); a slice keeps its dimension and ends the
// count.
unsigned SelectedDimensions(const VeriExpression *array)
{
    if (array && array->IsIndexedId()) {
        const VeriExpression *index = array->GetDimensions();
        return index && !index->IsRange() ? 1 : 0;
    }
    const Array *indexes = array && array->IsIndexedMemoryId() ? array->GetIndexes() : nullptr;
    unsigned count = 0;
    for (unsigned i = 0; indexes && i < indexes->Size(); i++) {
        const VeriExpression *index = static_cast<const VeriExpression *>(indexes->At(i));
        if (!index || index->IsRange()) break;
        count++;
    }
    return count;
}

// The dimension an array method works on and the identifier holding it (with the element's
// data type): the first unpacked dimension the prefix leaves, looking into the typedef of
// the element type when the prefix selects all of the identifier's own.
struct MethodDimension {
    const VeriIdDef *holder = nullptr;
    VeriRange *dim = nullptr;
};

MethodDimension DimensionOfMethod(const VeriExpression *array)
{
    MethodDimension result;
    result.holder = DimensionHolder(array ? array->GetId() : nullptr);
    result.dim = result.holder ? result.holder->GetDimensions() : nullptr;
    unsigned left = SelectedDimensions(array);
    for (unsigned hops = 0; result.holder && left && hops < 64; hops++) {
        for (; result.dim && left; left--) result.dim = result.dim->GetNext();
        if (result.dim) break;
        result.holder = DimensionHolder(NamedTypedef(result.holder->GetDataType()));
        result.dim = result.holder ? result.holder->GetDimensions() : nullptr;
    }
    if (!result.dim) result.holder = nullptr;
    return result;
}

// Declares an iterator of an array method in the with scope: the element type is the
// holder's data type and its unpacked dimensions after the one the method works on; without
// a holder the iterator is untyped.
void DeclareIterator(VeriScope *with_scope, const char *name, const MethodDimension &array)
{
    VeriRange *rest = nullptr;
    if (array.dim && array.dim->GetNext()) {
        VeriMapForCopy map(POINTER_HASH, 2);
        rest = array.dim->GetNext()->CopyRange(map);
    }
    VeriVariable *iterator = new VeriVariable(Strings::dup(name), rest);
    if (array.holder && array.holder->GetDataType()) iterator->SetDataType(array.holder->GetDataType());
    iterator->SetIteratedDimension(array.dim);
    iterator->SetIteratorVariable();
    if (!with_scope->Declare(iterator)) delete iterator;
}

// Drops the bindings of plain references (names through a package or class keep theirs):
// the parser bound them where the clause stands, before its iterators existed.
class ResetIdRefs : public VeriVisitor {
public:
    void VisitIdRef(VeriIdRef &node) override { node.SetReferencedVariable(nullptr); }
    void VisitScopeName(VeriScopeName &) override {}
};

// Resolves a part of the with clause again; without the element type its messages would be
// guesses and are dropped.
void ResolveWithPart(VeriExpression *expr, VeriScope *scope, unsigned context, unsigned known)
{
    if (!expr) return;
    ResetIdRefs reset;
    expr->Accept(reset);
    if (!known) MessagePrinter::BeginSuppression();
    expr->Resolve(scope, context);
    if (!known) MessagePrinter::EndSuppression();
}

} // namespace

void ResolveArrayMethodWith(const VeriExpression *array, const Array *args, VeriExpression *with_expr, VeriScope *scope,
                            VeriScope *with_scope, unsigned context)
{
    if (!with_scope) return;
    const MethodDimension array_dim = DimensionOfMethod(array);
    const unsigned known = array_dim.holder && array_dim.holder->GetDataType() ? 1 : 0;
    // The iterator is named by the argument, else 'item'; with a named iterator, 'item' is
    // whatever the name means around the call.
    unsigned named = 0;
    if (args && args->Size() == 1) {
        VeriExpression *arg = static_cast<VeriExpression *>(args->At(0));
        if (arg && arg->IsIdRef() && arg->GetName()) {
            if (!with_scope->FindLocal(arg->GetName())) DeclareIterator(with_scope, arg->GetName(), array_dim);
            ResolveWithPart(arg, with_scope, 0, known);
            named = 1;
        } else if (arg) {
            arg->Error("incorrect iterator argument in array manipulation method call");
            arg->Resolve(scope, 0);
        }
    }
    if (!named && !with_scope->FindLocal("item")) DeclareIterator(with_scope, "item", array_dim);
    ResolveWithPart(with_expr, with_scope, context, known);
}

// ---- Inline constraints of randomize ----

namespace {
unsigned s_inline_names_known = 0;
// With an identifier list, the object's class whose members the list leaves out: a name
// it declares is not taken from it, and the caller need not declare it either.
const VeriScope *s_inline_unlisted = nullptr;
} // namespace

unsigned InlineConstraintNameUnknown(const char *name)
{
    if (!s_inline_names_known) return 0;
    return !s_inline_unlisted || !name || !s_inline_unlisted->FindInClassHierarchy(name, nullptr, nullptr, 0);
}

void ResolveInlineConstraints(const VeriName *called, const Array *id_list, const Array *constraints, VeriScope *with_scope)
{
    if (!called || !with_scope) return;
    // obj.randomize() with {...}: the constraints name the object's members first.
    const VeriExpression *prefix = called->GetClassId() == ID_VeriScopeName ? nullptr : called->GetPrefix();
    const unsigned keyword = prefix ? prefix->GetKeywordToken() : 0;
    VeriScope *class_scope = nullptr;
    if (prefix && keyword != VERI_THIS && keyword != VERI_SUPER) {
        const VeriIdDef *object = prefix->GetId();
        const VeriDataType *type = object && object->IsVar() ? object->GetEffectiveDataType() : nullptr;
        const VeriIdDef *named = type ? type->GetId() : nullptr;
        class_scope = named && named->IsClassOrInterfaceType() ? named->LocalScope() : nullptr;
        // Without the object's class its members cannot be told from the caller's names.
        if (!class_scope) return;
    }
    if (with_scope->GetWithScope()) class_scope = nullptr;
    // 'with (a, b)' limits the names taken from the class to those listed.
    Set *names = nullptr;
    const unsigned saved_known = s_inline_names_known;
    const VeriScope *saved_unlisted = s_inline_unlisted;
    // The listed names are the object's (or the caller's) own.
    s_inline_names_known = 1;
    s_inline_unlisted = nullptr;
    for (unsigned i = 0; id_list && i < id_list->Size(); i++) {
        VeriExpression *listed = static_cast<VeriExpression *>(id_list->At(i));
        if (!listed) continue;
        listed->Resolve(class_scope ? class_scope : with_scope, 40);
        const VeriIdDef *id = class_scope ? listed->GetId() : nullptr;
        if (!id) continue;
        if (!names) names = new Set(STRING_HASH);
        names->Insert(id->Name());
    }
    if (class_scope) {
        with_scope->SetWithScope(class_scope);
        with_scope->SetWithNames(names);
    } else {
        delete names;
    }
    s_inline_unlisted = id_list && id_list->Size() ? class_scope : nullptr;
    Exprs(constraints, with_scope, 40);
    s_inline_names_known = saved_known;
    s_inline_unlisted = saved_unlisted;
    VeriItemChecks::ConstraintItems(constraints);
    // The link is only for the look-ups: the class may be analysed again later.
    if (class_scope) {
        with_scope->SetWithScope(nullptr);
        with_scope->SetWithNames(nullptr);
    }
}

} // namespace VeriResolve

// Expression tree core: deletion of children, the root answers that do something, and
// the name classes (references, selects, scope names, calls, system function calls).
#include "VeriExpression.h"

#include <ostream>

#include "Array.h"
#include "KernelAssert.h"
#include "Map.h"
#include "Set.h"
#include "Strings.h"
#include "RuntimeVariables.h"
#include "VeriConstVal.h"
#include "VeriExpression_Util.h"
#include "VeriId.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriResolve_Util.h"
#include "VeriScope.h"
#include "VeriSystemCallSets.h"
#include "VeriTokens.h"

// ---- Deletion of children ----

void VeriExpression::DeleteChild(VeriTreeNode *child) { DeleteNode(child, 1); }

// Takes ownership of the array and of its nodes: each entry is deleted as a child, then the array
// itself. A null array is accepted, so setters and destructors can pass a member without testing
// it.
void VeriExpression::DeleteChildren(Array *children)
{
    if (!children) return;
    for (unsigned i = 0; i < children->Size(); i++) DeleteChild(static_cast<VeriTreeNode *>(children->At(i)));
    delete children;
}

// Two records can point at an expression without owning it: the present clocking event and the
// checked types kept by VeriResolve. Both must let go of the node here, or a later lookup by
// address could hit freed memory or a new node placed at the same address.
VeriExpression::~VeriExpression()
{
    if (_present_clocking_event == this) _present_clocking_event = nullptr;
    if (VeriResolve::depth_guard::types_kept) VeriResolve::ForgetCheckedType(this);
}

// ---- Root answers ----

void VeriExpression::SetIffCondition(VeriExpression *condition) { DeleteChild(condition); }

// These root setters take over a child that the plain expression has nowhere to keep. Deleting it
// avoids a leak, so a caller must not touch the pointer after the call unless the class at hand
// overrides the setter and keeps it.
void VeriExpression::SetArg(VeriExpression *arg) { DeleteChild(arg); }

void VeriExpression::SetLeft(VeriExpression *left) { DeleteChild(left); }

void VeriExpression::SetRight(VeriExpression *right) { DeleteChild(right); }

void VeriExpression::SetPrefix(VeriName *prefix) { DeleteChild(prefix); }

// The null answer tells the caller that no argument array is held. The call classes override this
// and return the array they now hold.
Array *VeriExpression::SetArguments(Array *args)
{
    DeleteChildren(args);
    return nullptr;
}

// The 0 answer says that the type was not accepted; it has already been deleted by then.
unsigned VeriExpression::SetTargetType(VeriExpression *type)
{
    DeleteChild(type);
    return 0;
}

void VeriExpression::SetAuxiliaryNode(VeriTreeNode *node) { DeleteChild(node); }

void VeriExpression::SetActual(VeriExpression *actual) { DeleteChild(actual); }

void VeriExpression::SetConstraintItems(Array *items) { DeleteChildren(items); }

void VeriExpression::SetConstraintIds(Array *ids) { DeleteChildren(ids); }

unsigned VeriExpression::PortExprDirection() const
{
    Error("illegal port expression");
    return 0;
}

unsigned VeriExpression::IsInterfaceRef() const
{
    const VeriIdDef *id = GetId();
    return id && (id->IsInterfaceInstance() || id->IsInterfacePort()) ? 1 : 0;
}

// Returns the length of the list after the insertion, 0 when there is no list. VeriIdRef overrides
// this to add the identifier it refers to instead of creating a port.
unsigned VeriExpression::CollectIds(Array *ids)
{
    DRAVIK_ASSERT(_present_scope);
    if (!ids) return 0;
    // An expression of a design unit's port list becomes a port identifier of the unit.
    VeriIdDef *owner = _present_scope ? _present_scope->Owner() : nullptr;
    VeriModuleItem *item = owner ? owner->GetModuleItem() : nullptr;
    VeriIdDef *port = nullptr;
    // The list length is read before the insertion, so it is the zero-based position of the new
    // port: the first expression gets 0, the next 1.
    if (item && item->IsModule())
        port = static_cast<VeriModule *>(item)->CreatePortId(GetPortRefName(), PortExprDirection(), this, ids->Size());
    // A null entry is added when the scope's owner is not a module, which keeps the list positions
    // in step with the expressions.
    ids->InsertLast(port);
    return ids->Size();
}

// Compares the printed text of two constants, not their values, so two spellings of one value that
// print differently do not count as the same. A dollar is accepted like a constant.
unsigned VeriExpression::IsSameConstant(const VeriExpression *other) const
{
    if (!other) return 0;
    if (!(IsConst() || IsDollar()) || !(other->IsConst() || other->IsDollar())) return 0;
    char *mine = ToString();
    char *theirs = other->ToString();
    unsigned same = mine && theirs && Strings::equal(mine, theirs) ? 1 : 0;
    // ToString hands over a string that must be freed here, on the unequal path as well as the
    // equal one.
    Strings::free(mine);
    Strings::free(theirs);
    return same;
}

// Only the left operand is followed by the loop; the argument and right operand recurse. For a + b
// + c, grouped as (a + b) + c, the loop makes three passes (outer sum, inner sum, a), while c and
// b cost one short recursion each. A long chain therefore does not deepen the stack with its
// length.
unsigned VeriExpression::ContainsSelectCondition() const
{
    // Operator chains are walked down their left operands in a loop.
    for (const VeriExpression *node = this; node;) {
        // A node with neither an operator nor a left operand is a leaf and answers for itself,
        // which ends the walk.
        if (!node->OperType() && !node->GetLeft()) return node->IsSelectCondition();
        if (node->GetArg() && node->GetArg()->ContainsSelectCondition()) return 1;
        if (node->GetRight() && node->GetRight()->ContainsSelectCondition()) return 1;
        node = node->GetLeft();
    }
    return 0;
}

// Looks for the exact name from the given scope outwards, ending at the design unit. With relaxed
// set, a miss is tried again, either as a VHDL extended name or without regard to case. A null
// scope means the present scope.
VeriIdDef *VeriExpression::FindPortIdByName(const VeriExpression *, const char *name, unsigned relaxed,
                                            VeriScope *scope)
{
    if (!scope) scope = _present_scope;
    if (!scope) return nullptr;
    VeriIdDef *found = nullptr;
    for (VeriScope *s = scope; s && !found; s = s->Upper()) {
        found = s->FindLocal(name);
        VeriIdDef *owner = s->Owner();
        // The test comes after the local lookup, so the design unit's own scope is still searched
        // before the walk ends.
        if (owner && owner->IsModuleId()) break;   // the design unit's scope ends the walk
    }
    if (found || !relaxed || !name) return found;

    unsigned long len = Strings::len(name);
    if (len >= 2 && name[0] == '\\' && name[len - 1] == '\\') {
        // \name\ as written in VHDL: the name inside the backslashes.
        char *inner = Strings::allocate(len);
        unsigned long n = 0;
        for (unsigned long i = 1; i + 1 < len; i++) {
            inner[n++] = name[i];
            if (name[i] == '\\' && name[i + 1] == '\\' && i + 2 < len) i++;
        }
        inner[n] = '\0';
        found = scope->Find(inner);
        // With this variable set, a declaration may be stored in its escaped Verilog spelling,
        // which begins with a backslash and ends with a space, so that spelling is tried after the
        // bare one.
        if (!found && RuntimeVariables::GetInt("veri_preserve_true_escaped_names")) {
            char *escaped = Strings::concat("\\", inner, " ");
            found = scope->Find(escaped);
            Strings::free(escaped);
        }
        Strings::free(inner);
        return found;
    }
    // Any other name: the first declaration of the scope that matches ignoring case.
    if (Map *decls = scope->GetDeclarations()) {
        // This pass reads the declarations of the starting scope alone; the scopes around it are
        // not compared without case.
        MapIterator iter;
        for (iter.First(decls); MapItem *item = iter.Item(); iter.Next()) {
            VeriIdDef *id = static_cast<VeriIdDef *>(item->Value());
            if (id && Strings::equal_nocase(id->Name(), name)) return id;
        }
    }
    return nullptr;
}

// ---- VeriName ----

void VeriName::CollectNames(Set *names) const
{
    const char *name = GetName();
    if (names && name) names->Insert(name);
}

// A name that cannot carry parameter values reports the use, deletes the values it was given and
// returns itself, so the caller still has a name to go on with. VeriIdRef and VeriScopeName
// override this.
VeriName *VeriName::CreateScopeName(Array *param_values)
{
    const char *name = GetName();
    Error("illegal use of '%s' #(params)", name ? name : "");
    DeleteChildren(param_values);
    return this;
}

void VeriName::SetTrailingName(VeriName *name) { DeleteChild(name); }

unsigned VeriName::IsScopedReference() const
{
    const VeriExpression *inner = nullptr;
    const VeriExpression *outer = this;
    // The walk goes down the prefixes to the head of the name. For p::s.f it ends with outer at p
    // and inner at p::s, the name directly above the head. A name without a prefix leaves inner
    // null and answers 0.
    while (const VeriExpression *prefix = outer->GetPrefix()) {
        inner = outer;
        outer = prefix;
    }
    if (!inner || !inner->IsScopeName()) return 0;
    // The local keyword counts without an identifier; any other head must be bound to a package,
    // class or interface type.
    if (outer->GetKeywordToken() == VERI_LOCAL) return 1;
    const VeriIdDef *id = outer->GetId();
    return id && (id->IsUnitIdOfPackage() || id->IsClassOrInterfaceType()) ? 1 : 0;
}

// ---- VeriIdRef ----

VeriIdRef::VeriIdRef(char *name) : _ref(name ? reinterpret_cast<uintptr_t>(name) | TAG_NAME : 0) {}

// The single word _ref has three forms: an untagged identifier pointer, an owned string marked
// TAG_NAME, or a heap pair of both marked TAG_BOTH. Zero means neither. The tags are added to the
// pointer itself, so a stored pointer must have those bits clear.
VeriIdRef::VeriIdRef(VeriIdDef *id) : _ref(reinterpret_cast<uintptr_t>(id)) {}

// Only the text is owned and released; the identifier belongs to others.
VeriIdRef::~VeriIdRef()
{
    DropOwnName();
    _ref = 0;
}

// Rewrites _ref into the form that fits what is given, reusing an existing pair when both parts
// are present. It does not free the name held before: SetOwnName does that afterwards, and
// ReleaseOwnName hands it to its caller.
void VeriIdRef::Store(char *name, VeriIdDef *id)
{
    NameAndId *both = (_ref & TAG_BOTH) ? Both() : nullptr;
    if (name && id) {
        if (!both) both = new NameAndId;
        both->name = name;
        both->id = id;
        _ref = reinterpret_cast<uintptr_t>(both) | TAG_BOTH;
        return;
    }
    // This removes the pair only. The name it pointed to lives on, which ReleaseOwnName depends
    // on.
    delete both;
    _ref = name ? reinterpret_cast<uintptr_t>(name) | TAG_NAME : reinterpret_cast<uintptr_t>(id);
}

// The old name is read before Store overwrites the word, and is freed only when it differs from
// the new one, so storing the same pointer again does not destroy it.
void VeriIdRef::SetOwnName(char *name)
{
    char *old = OwnName();
    Store(name, Id());
    if (old != name) Strings::free(old);
}

// Must be called only while a name is held: without TAG_NAME the word is read as a pair, and a
// plain identifier pointer would be misread. The identifier of a pair survives and goes back into
// _ref untagged.
void VeriIdRef::DropOwnNameHeld()
{
    if (_ref & TAG_NAME) {
        Strings::free(reinterpret_cast<char *>(_ref - TAG_NAME));
        _ref = 0;
        return;
    }
    NameAndId *both = Both();
    _ref = reinterpret_cast<uintptr_t>(both->id);
    Strings::free(both->name);
    delete both;
}

// Once the text equals the identifier's name it is redundant, since GetName can read it from the
// identifier, so the copy is dropped. Text that differs is kept, as is text bound to a block with
// a generated name. With same_text the caller vouches for equality and the comparison is skipped.
void VeriIdRef::BindParsed(VeriIdDef *id, unsigned same_text)
{
    const char *name = OwnName();
    if (id && name && (same_text || Strings::equal(name, id->Name())) && !(id->IsBlockId() && id->HasGeneratedName()))
        DropOwnName();
    SetId(id);
}

// Ownership of the string passes to the caller, who must free it. The identifier stays, so GetName
// then answers the identifier's name, or null when there is none.
char *VeriIdRef::ReleaseOwnName()
{
    char *name = OwnName();
    if (name) Store(nullptr, Id());
    return name;
}

// The reference's own text wins over the identifier's name. The pointer is borrowed and lasts only
// until that text is replaced or dropped.
const char *VeriIdRef::GetName() const
{
    const uintptr_t word = _ref;
    if (word & TAG_NAME) return reinterpret_cast<const char *>(word - TAG_NAME);
    if (word & TAG_BOTH) return Both()->name;
    return word ? reinterpret_cast<VeriIdDef *>(word)->Name() : nullptr;
}

// Stores a copy, so the caller keeps its own string; the answer points at the stored copy.
const char *VeriIdRef::SetName(const char *name)
{
    SetOwnName(Strings::dup(name));
    return OwnName();
}

// Rebinds the reference and decides what text it shows afterwards. Null unbinds but saves the text
// first; an ordinary identifier brings its own name; an identifier marked as processed for the
// hierarchy tree leaves the visible text as it was.
void VeriIdRef::SetReferencedVariable(VeriIdDef *id)
{
    VeriIdDef *bound = Id();
    if (!id) {
        // The reference keeps its text when it loses its identifier.
        if (bound && !OwnName()) SetOwnName(Strings::dup(GetKeywordToken() ? PrintToken(GetKeywordToken()) : bound->Name()));
        SetId(nullptr);
        return;
    }
    // Dropping the text makes GetName follow the new identifier.
    if (!id->IsHierTreeProcessed()) {
        DropOwnName();
        SetId(id);
        return;
    }
    // The former identifier's name is copied before it is replaced, otherwise the reference would
    // start to show the new identifier's name.
    if (!OwnName() && bound) SetOwnName(Strings::dup(bound->Name()));
    SetId(id);
}

// The guard on the identifier stops an actual that leads back to the same identifier from
// recursing for ever; the inner question then gets 0. It is the same guard AskActualOrInitialValue
// uses, so the two kinds of question also stop each other.
unsigned VeriIdRef::IsEdgeSensitive(unsigned edge) const
{
    VeriIdDef *id = Id();
    if (!id || id->HasRecursionGuard()) return 0;
    id->SetRecursionGuard();
    VeriExpression *actual = id->GetActualType();
    unsigned result = actual ? actual->IsEdgeSensitive(edge) : 0;
    id->ClearRecursionGuard();
    return result;
}

namespace {

// The actual bound to the identifier, else its initial value, asked under its guard.
template <class Test> unsigned AskActualOrInitialValue(VeriIdDef *id, Test test)
{
    // The initial value is consulted only when no actual is bound. The guard is cleared after the
    // test returns, so each path that sets it must reach that clearing; the early exit is taken
    // before it is set.
    if (!id || id->HasRecursionGuard()) return 0;
    id->SetRecursionGuard();
    VeriExpression *value = id->GetActualType();
    if (!value) value = id->GetInitialValue();
    unsigned result = value ? test(value) : 0;
    id->ClearRecursionGuard();
    return result;
}

} // namespace

unsigned VeriIdRef::IsNull() const
{
    return AskActualOrInitialValue(Id(), [](const VeriExpression *value) { return value->IsNull(); });
}

unsigned VeriIdRef::IsDollar() const
{
    return AskActualOrInitialValue(Id(), [](const VeriExpression *value) { return value->HasDollar(); });
}

VeriDataType *VeriIdRef::GetDataType() const
{
    VeriIdDef *id = Id();
    return id ? id->GetEffectiveDataType() : nullptr;
}

unsigned VeriIdRef::PortExprDirection() const
{
    VeriIdDef *id = Id();
    if (!id) return 0;
    if (id->IsPort()) return id->GetDir();
    Error("'%s' in port-expression is not a port", id->Name() ? id->Name() : "");
    return 0;
}

// A type parameter is left out because it stands for a type, not a value. A sequence or property
// formal is constant only through a constant actual, and a genvar always counts.
unsigned VeriIdRef::IsConstExpr() const
{
    VeriIdDef *id = Id();
    if (!id) return 0;
    if ((id->IsSeqPropertyFormal() || id->IsPropertyFormal()) && id->HasConstantActual()) return 1;
    if (id->IsGenVar()) return 1;
    if (id->IsParam() && !id->IsTypeParam()) return 1;
    return VeriExpressionUtil::IsConstantFunctionName(id);
}

unsigned VeriIdRef::PackedDimensionCount() const
{
    VeriIdDef *id = Id();
    return id ? id->PackedDimensionCount() : 0;
}

unsigned VeriIdRef::UnpackedDimensionCount() const
{
    VeriIdDef *id = Id();
    return id ? id->DimensionCount() : 0;
}

VeriDataType *VeriIdRef::GetActualDataType() const
{
    VeriIdDef *id = Id();
    return id ? id->GetActualDataType() : nullptr;
}

// Packed dimensions of the data type come first; without them, the dimensions of the type's own
// identifier are used. A name with no ranges counts as 1 element, while 0 can come back from the
// chain when the product is zero or too large.
unsigned VeriIdRef::ElementCount() const
{
    VeriDataType *data_type = Id() ? Id()->GetEffectiveDataType() : nullptr;
    if (!data_type) return 1;
    VeriRange *ranges = data_type->GetPackedDimensions();
    if (!ranges) {
        VeriIdDef *type_id = data_type->GetId();
        ranges = type_id ? type_id->GetDimensions() : nullptr;
    }
    if (!ranges) return 1;
    return VeriExpressionUtil::ElementCountOfChain(ranges);
}

// A null is added for an unbound name, so the list still gains one entry per expression.
unsigned VeriIdRef::CollectIds(Array *ids)
{
    if (!ids) return 0;
    ids->InsertLast(Id());
    return ids->Size();
}

// Creates a net only for a name that is still unbound and that the scope cannot find. It declares
// the net but does not bind this reference to it; the caller has to do that with the returned
// identifier.
VeriIdDef *VeriIdRef::DeclareImplicitNet(VeriScope *scope, unsigned net_type)
{
    // VERI_NONE is the net type that forbids implicit nets, so nothing is declared under it.
    if (!scope || !net_type || net_type == VERI_NONE || Id() || !OwnName()) return nullptr;
    if (scope->Find(OwnName(), this)) return nullptr;
    VeriVariable *net = new VeriVariable(Strings::dup(OwnName()));
    net->SetImplicitlyDeclared();
    // In the two older language modes the net kind doubles as the type; in later ones the type is
    // logic and the kind is held apart by SetNetKind.
    net->SetType(IsVerilog95() || IsVerilog2000() ? net_type : (unsigned)VERI_LOGIC);
    net->SetNetKind(net_type);
    // A refused declaration leaves the net with this method, so it is deleted here rather than
    // leaked.
    if (!scope->Declare(net)) {
        delete net;
        return nullptr;
    }
    return net;
}

// Marks a local non-port identifier as an interface when its named type is an interface or a
// modport. A type name that is still unresolved is treated the same way.
void VeriIdRef::ResolveInScope(VeriScope *scope)
{
    VeriIdDef *id = scope ? scope->FindLocal(GetName()) : nullptr;
    if (!id || id->IsPort()) return;
    VeriDataType *data_type = id->GetEffectiveDataType();
    VeriName *type_name = data_type ? data_type->GetTypeName() : nullptr;
    if (!type_name) return;
    VeriIdDef *type_id = type_name->GetId();
    if (!type_id || type_id->IsInterfaceId() || type_id->IsModportId()) id->SetDir(VERI_INTERFACE);
}

// The reference becomes the prefix of the new scope name, which now owns it. The caller must put
// the result where the reference stood.
VeriName *VeriIdRef::CreateScopeName(Array *param_values) { return new VeriScopeName(this, nullptr, param_values); }

unsigned VeriIdRef::CollectDimensions(Array *dimensions) const
{
    VeriIdDef *id = Id();
    if (!id || !dimensions) return 0;
    return id->CollectDimensions(dimensions);
}

// ---- VeriBuiltInMethodName, VeriKeyword ----

VeriBuiltInMethodName::VeriBuiltInMethodName(char *name)
    : VeriIdRef(name), _function_type(GetSystemFunctionId(name, nullptr))
{
}

// The token's text is duplicated because the base class frees its name. The token is kept as well,
// so the keyword can be told from a plain identifier with that text.
VeriKeyword::VeriKeyword(unsigned token) : VeriIdRef(Strings::dup(PrintToken(token))), _token(token) {}

// ---- VeriIndexedId ----

VeriIndexedId::VeriIndexedId(VeriName *prefix, VeriExpression *index) : _prefix(prefix), _index(index), _id(nullptr)
{
}

// For an identifier that is already known: a prefix reference is built for it, and _id is set at
// once. The other constructor leaves _id null until SetReferencedVariable.
VeriIndexedId::VeriIndexedId(VeriIdDef *id, VeriExpression *index)
    : _prefix(new VeriIdRef(id)), _index(index), _id(id)
{
}

VeriIndexedId::~VeriIndexedId()
{
    DeleteChild(_prefix);
    DeleteChild(_index);
    _prefix = nullptr;
    _index = nullptr;
    _id = nullptr;
}

unsigned VeriIndexedId::IsHierarchicalName() const { return _prefix ? _prefix->IsHierarchicalName() : 0; }

unsigned VeriIndexedId::IsResolvedByStaticElab() const { return _prefix ? _prefix->IsResolvedByStaticElab() : 0; }

// The answer is the type of the whole identifier; the index is not applied to it.
VeriDataType *VeriIndexedId::GetDataType() const { return _id ? _id->GetEffectiveDataType() : nullptr; }

const char *VeriIndexedId::GetName() const { return _prefix ? _prefix->GetName() : nullptr; }

VeriExpression *VeriIndexedId::GetPrefix() const { return _prefix; }

unsigned VeriIndexedId::PortExprDirection() const { return _prefix ? _prefix->PortExprDirection() : 0; }

// Both bounds of a range must be present and constant here, whereas VeriIndexedMemoryId lets a
// bound be absent.
unsigned VeriIndexedId::IsConstExpr() const
{
    if (!_prefix || !_prefix->IsConstExpr() || !_index) return 0;
    return VeriExpressionUtil::IsConstantIndex(_index, 1);
}

// An index uses up an unpacked dimension before a packed one. With two packed and one unpacked
// dimension, m[0] keeps 2 packed; with no unpacked one, v[0] drops from 2 to 1. A range removes
// nothing, so the prefix's count stands.
unsigned VeriIndexedId::PackedDimensionCount() const
{
    if (!_id || !_index || !_prefix) return 0;
    if (_index->IsRange()) return _prefix->PackedDimensionCount();
    unsigned packed = _id->PackedDimensionCount();
    if (_id->DimensionCount()) return packed;
    return packed ? packed - 1 : 0;
}

unsigned VeriIndexedId::UnpackedDimensionCount() const
{
    if (!_id || !_index || !_prefix) return 0;
    unsigned unpacked = _id->DimensionCount();
    // A range of constant width 1 counts as picking one element. With two unpacked dimensions,
    // m[3] and m[3:3] both leave 1, while m[1:0] leaves 2.
    unsigned selects_one = !_index->IsRange() || _index->GetConstantWidth() == 1;
    if (selects_one) return unpacked ? unpacked - 1 : 0;
    return unpacked;
}

VeriDataType *VeriIndexedId::GetActualDataType() const { return _id ? _id->GetActualDataType() : nullptr; }

unsigned VeriIndexedId::HasHierarchicalPart() const
{
    return (_prefix && _prefix->HasHierarchicalPart()) || (_index && _index->HasHierarchicalPart()) ? 1 : 0;
}

unsigned VeriIndexedId::ElementCount() const
{
    if (!_index) return 0;
    if (unsigned count = _index->ElementCount()) return count;
    return _index->IsConst() ? 1 : 0;
}

const char *VeriIndexedId::SetName(const char *name) { return _prefix ? _prefix->SetName(name) : nullptr; }

// The identifier is recorded in two places, here and in the prefix, and both must change together,
// since some answers come from _id and others from the prefix.
void VeriIndexedId::SetReferencedVariable(VeriIdDef *id)
{
    _id = id;
    if (_prefix) _prefix->SetReferencedVariable(id);
}

// The caller becomes the owner of the prefix. The node is left without one, which its other
// methods test for, and its destructor no longer deletes it.
VeriName *VeriIndexedId::TakePrefix()
{
    VeriName *prefix = _prefix;
    _prefix = nullptr;
    return prefix;
}

VeriIdDef *VeriIndexedId::DeclareImplicitNet(VeriScope *scope, unsigned net_type)
{
    return _prefix ? _prefix->DeclareImplicitNet(scope, net_type) : nullptr;
}

void VeriIndexedId::ResolveInScope(VeriScope *scope)
{
    if (_prefix) _prefix->ResolveInScope(scope);
}

// Dimensions are appended to the caller's list, and entries before the starting length are not
// this method's to change. On failure the list is cut back to that length and 0 is returned.
unsigned VeriIndexedId::CollectDimensions(Array *dimensions) const
{
    if (!_prefix || !dimensions) return 0;
    unsigned before = dimensions->Size();
    unsigned after = _prefix->CollectDimensions(dimensions);
    // No new entry means that the prefix has no dimension left to select from.
    if (after <= before || !_index) {
        dimensions->Resize(before);
        return 0;
    }
    // A part select stands for the dimension it selects from; an index removes it.
    if (_index->IsRange()) dimensions->Insert(before, _index);
    else dimensions->Remove(before);
    return dimensions->Size();
}

// ---- VeriIndexedMemoryId ----

VeriIndexedMemoryId::VeriIndexedMemoryId(VeriName *prefix, Array *indexes)
    : _prefix(prefix), _indexes(indexes), _id(nullptr)
{
}

VeriIndexedMemoryId::VeriIndexedMemoryId(VeriIdDef *id, Array *indexes)
    : _prefix(new VeriIdRef(id)), _indexes(indexes), _id(id)
{
}

VeriIndexedMemoryId::~VeriIndexedMemoryId()
{
    DeleteChild(_prefix);
    DeleteChildren(_indexes);
    _prefix = nullptr;
    _indexes = nullptr;
    _id = nullptr;
}

unsigned VeriIndexedMemoryId::IsHierarchicalName() const { return _prefix ? _prefix->IsHierarchicalName() : 0; }

unsigned VeriIndexedMemoryId::IsResolvedByStaticElab() const
{
    return _prefix ? _prefix->IsResolvedByStaticElab() : 0;
}

VeriDataType *VeriIndexedMemoryId::GetDataType() const { return _id ? _id->GetEffectiveDataType() : nullptr; }

const char *VeriIndexedMemoryId::GetName() const { return _prefix ? _prefix->GetName() : nullptr; }

VeriExpression *VeriIndexedMemoryId::GetPrefix() const { return _prefix; }

unsigned VeriIndexedMemoryId::PortExprDirection() const { return _prefix ? _prefix->PortExprDirection() : 0; }

// Without an index array the prefix alone decides. Null entries in the array are skipped, and an
// absent range bound does not make the name variable.
unsigned VeriIndexedMemoryId::IsConstExpr() const
{
    if (!_prefix || !_prefix->IsConstExpr()) return 0;
    if (!_indexes) return 1;
    for (unsigned i = 0; i < _indexes->Size(); i++) {
        const VeriExpression *index = static_cast<VeriExpression *>(_indexes->At(i));
        if (index && !VeriExpressionUtil::IsConstantIndex(index, 0)) return 0;
    }
    return 1;
}

namespace {

// Only the last index is examined, since a part select ends a chain of indexes. An empty or null
// list answers 0.
unsigned LastIndexIsRange(const Array *indexes)
{
    if (!indexes || !indexes->Size()) return 0;
    const VeriExpression *last = static_cast<VeriExpression *>(indexes->GetLast());
    return last && last->IsRange() ? 1 : 0;
}

} // namespace

unsigned VeriIndexedMemoryId::PackedDimensionCount() const
{
    if (!_id || !_indexes || !_prefix) return 0;
    // Signed arithmetic lets too many indexes go below zero, where they are clamped, instead of
    // wrapping. With 2 packed and 1 unpacked dimension, m[1][2] gives 2 + 1 - 2 = 1, and m[1][3:0]
    // gives 2, as a range keeps its dimension. The upper clamp removes unpacked dimensions that
    // remain: 2 packed, 2 unpacked and one index give 3, cut to 2.
    long packed = _id->PackedDimensionCount();
    long count = packed + (long)_id->DimensionCount() - (long)_indexes->Size() + (LastIndexIsRange(_indexes) ? 1 : 0);
    if (count < 0) count = 0;
    return (unsigned)(count > packed ? packed : count);
}

unsigned VeriIndexedMemoryId::UnpackedDimensionCount() const
{
    if (!_id || !_indexes || !_prefix) return 0;
    unsigned n = _indexes->Size();
    // A trailing range keeps its dimension unless its constant width is 1. With two unpacked
    // dimensions, m[1][3:0] counts one index and leaves 1, while m[1][3:3] counts two and leaves
    // 0.
    if (LastIndexIsRange(_indexes)) {
        const VeriExpression *last = static_cast<VeriExpression *>(_indexes->GetLast());
        if (last->GetConstantWidth() != 1) n--;
    }
    unsigned unpacked = _id->DimensionCount();
    // Indexes beyond the unpacked dimensions fall on packed ones, so the count stops at 0 rather
    // than wrapping.
    return unpacked > n ? unpacked - n : 0;
}

VeriDataType *VeriIndexedMemoryId::GetActualDataType() const { return _id ? _id->GetActualDataType() : nullptr; }

unsigned VeriIndexedMemoryId::HasHierarchicalPart() const
{
    if (_prefix && _prefix->HasHierarchicalPart()) return 1;
    if (!_indexes) return 0;
    for (unsigned i = 0; i < _indexes->Size(); i++) {
        const VeriExpression *index = static_cast<VeriExpression *>(_indexes->At(i));
        if (index && index->HasHierarchicalPart()) return 1;
    }
    return 0;
}

const char *VeriIndexedMemoryId::SetName(const char *name) { return _prefix ? _prefix->SetName(name) : nullptr; }

void VeriIndexedMemoryId::SetReferencedVariable(VeriIdDef *id)
{
    _id = id;
    if (_prefix) _prefix->SetReferencedVariable(id);
}

VeriName *VeriIndexedMemoryId::TakePrefix()
{
    VeriName *prefix = _prefix;
    _prefix = nullptr;
    return prefix;
}

VeriIdDef *VeriIndexedMemoryId::DeclareImplicitNet(VeriScope *scope, unsigned net_type)
{
    return _prefix ? _prefix->DeclareImplicitNet(scope, net_type) : nullptr;
}

void VeriIndexedMemoryId::ResolveInScope(VeriScope *scope)
{
    if (_prefix) _prefix->ResolveInScope(scope);
}

unsigned VeriIndexedMemoryId::CollectDimensions(Array *dimensions) const
{
    if (!_prefix || !dimensions) return 0;
    unsigned before = dimensions->Size();
    unsigned after = _prefix->CollectDimensions(dimensions);
    // Counts only what the prefix added, so dimensions the caller had already collected cannot
    // hide an index too many.
    unsigned collected = after > before ? after - before : 0;
    unsigned n = _indexes ? _indexes->Size() : 0;
    if (!collected || !n) {
        dimensions->Resize(before);
        return 0;
    }
    if (LastIndexIsRange(_indexes)) {
        // Each index before the last removes one dimension; the last range stands for the
        // dimension it selects from.
        if (collected < n - 1) {
            dimensions->Resize(before);
            return 0;
        }
        if (n > 1) dimensions->Remove(before, n - 1);
        dimensions->Insert(before, _indexes->GetLast());
    } else {
        if (collected < n) {
            dimensions->Resize(before);
            return 0;
        }
        // Indexes apply from the outermost dimension inwards, so the first n collected entries go.
        // Of three dimensions, m[1][2] leaves the last.
        dimensions->Remove(before, n);
    }
    return dimensions->Size();
}

// ---- VeriSelectedName ----

VeriSelectedName::VeriSelectedName(VeriExpression *prefix, char *suffix)
    : _prefix(prefix), _suffix(suffix), _prefix_id(nullptr), _id(nullptr), _function_type(0), _suffix_as_written(0),
      _resolved_by_static_elab(0), _selected_flag(0)
{
    // Set by scope names as well, since they are built through this constructor.
    _any_made = 1;
    // Only a method id fits a dotted name.
    if (IsSystemVerilog()) _function_type = GetSystemFunctionId(_suffix, this) & 0x1fffffffu;
}

VeriSelectedName::~VeriSelectedName()
{
    DeleteChild(_prefix);
    _prefix = nullptr;
    Strings::free(_suffix);
    _suffix = nullptr;
    _prefix_id = nullptr;
    _id = nullptr;
}

// An unresolved suffix answers null rather than the prefix's identifier, so a.b is not mistaken
// for a. The prefix answers only when there is neither a suffix nor an identifier here.
VeriIdDef *VeriSelectedName::GetId() const
{
    if (!_prefix || _id || _suffix) return _id;
    return _prefix->GetId();
}

// A suffix makes the name hierarchical by itself; without one the node merely wraps its prefix and
// passes the question on.
unsigned VeriSelectedName::IsHierarchicalName() const
{
    if (!_prefix || _suffix) return 1;
    return _prefix->IsHierarchicalName();
}

unsigned VeriSelectedName::IsIndexedName() const { return _prefix ? _prefix->IsIndexedName() : 0; }

unsigned VeriSelectedName::IsDollar() const
{
    return AskActualOrInitialValue(GetId(), [](const VeriExpression *value) { return value->HasDollar(); });
}

unsigned VeriSelectedName::IsNew() const { return _suffix && Strings::equal(_suffix, "new") ? 1 : 0; }

VeriDataType *VeriSelectedName::GetDataType() const { return _id ? _id->GetEffectiveDataType() : nullptr; }

const char *VeriSelectedName::GetName() const
{
    if (ForwardsToPrefix()) return _prefix->GetName();
    // The written suffix comes before the identifier's name, so binding to an identifier named
    // otherwise does not change what is shown.
    if (_suffix) return _suffix;
    return _id ? _id->Name() : nullptr;
}

VeriExpression *VeriSelectedName::GetPrefix() const { return _prefix; }

unsigned VeriSelectedName::PortExprDirection() const { return _prefix ? _prefix->PortExprDirection() : 0; }

unsigned VeriSelectedName::IsConstExpr() const
{
    if (_id && (_id->IsGenVar() || (_id->IsParam() && !_id->IsTypeParam()) ||
                VeriExpressionUtil::IsConstantFunctionName(_id)))
        return 1;
    // An access to a discipline's nature.
    if (_suffix_as_written && (_function_type == VERI_POTENTIAL || _function_type == VERI_FLOW)) return 1;
    // A member of a constant is constant too, so P.f follows from the parameter P.
    return _prefix ? _prefix->IsConstExpr() : 0;
}

void VeriSelectedName::SetPrefix(VeriName *prefix)
{
    // Setting the prefix already held must do nothing, or the node would be deleted and then kept.
    if (prefix == _prefix) return;
    DeleteChild(_prefix);
    _prefix = prefix;
    _prefix_id = prefix ? prefix->GetId() : nullptr;
}

VeriName *VeriSelectedName::TakePrefix()
{
    // A system function call stays: no name stands for it.
    VeriName *prefix = PrefixName();
    if (!prefix) return nullptr;
    _prefix = nullptr;
    _prefix_id = nullptr;
    return prefix;
}

// Unbinds the prefix side only; _id keeps its value. A prefix that is a VeriIdRef saves its text
// when it is unbound, so the name can be resolved again.
void VeriSelectedName::ResetResolvedIds()
{
    _prefix_id = nullptr;
    if (_prefix) _prefix->SetReferencedVariable(nullptr);
}

unsigned VeriSelectedName::PackedDimensionCount() const { return _id ? _id->PackedDimensionCount() : 0; }

unsigned VeriSelectedName::UnpackedDimensionCount() const { return _id ? _id->DimensionCount() : 0; }

VeriDataType *VeriSelectedName::GetActualDataType() const { return _id ? _id->GetActualDataType() : nullptr; }

const char *VeriSelectedName::SetName(const char *name)
{
    if (ForwardsToPrefix()) return _prefix->SetName(name);
    // The copy is made before the old suffix is freed, because the given name may be that very
    // suffix, as GetName returns it.
    char *copy = Strings::dup(name);
    Strings::free(_suffix);
    _suffix = copy;
    return _suffix;
}

void VeriSelectedName::SetReferencedVariable(VeriIdDef *id)
{
    if (ForwardsToPrefix()) {
        _prefix->SetReferencedVariable(id);
        return;
    }
    _id = id;
}

// Binds _prefix_id and the prefix itself and leaves _id alone. Null is ignored, so unbinding goes
// through ResetResolvedIds.
void VeriSelectedName::SetSuffixId(VeriIdDef *id)
{
    if (!id) return;
    _prefix_id = id;
    if (_prefix) _prefix->SetReferencedVariable(id);
}

void VeriSelectedName::SetNatureAccess()
{
    SetSuffixIsKeyword();
    // Any other suffix leaves the function type as it was. IsConstExpr later reads the two types
    // set here.
    if (Strings::equal(_suffix, "potential")) SetFunctionType(VERI_POTENTIAL);
    else if (Strings::equal(_suffix, "flow")) SetFunctionType(VERI_FLOW);
}

// ---- VeriScopeName ----

VeriScopeName::VeriScopeName(VeriName *prefix, char *suffix, Array *param_values)
    : VeriSelectedName(prefix, suffix), _param_values(param_values), _trailing_name(nullptr)
{
}

VeriScopeName::~VeriScopeName()
{
    DeleteChildren(_param_values);
    _param_values = nullptr;
    DeleteChild(_trailing_name);
    _trailing_name = nullptr;
}

// The trailing name, as the last part written, answers first. Next comes the suffix's own
// identifier, null while unresolved, and only a name without a suffix falls back to its prefix.
VeriIdDef *VeriScopeName::GetId() const
{
    if (_trailing_name) return _trailing_name->GetId();
    if (_suffix) return _id;
    if (_prefix_id) return _prefix_id;
    return _prefix ? _prefix->GetId() : nullptr;
}

const char *VeriScopeName::GetName() const
{
    if (_suffix) return _suffix;
    return _prefix ? _prefix->GetName() : nullptr;
}

// With a trailing name present, a rename applies to that part and leaves the suffix alone, in line
// with SetReferencedVariable.
const char *VeriScopeName::SetName(const char *name)
{
    if (_trailing_name) return _trailing_name->SetName(name);
    return VeriSelectedName::SetName(name);
}

void VeriScopeName::SetReferencedVariable(VeriIdDef *id)
{
    if (_trailing_name) {
        _trailing_name->SetReferencedVariable(id);
        return;
    }
    VeriSelectedName::SetReferencedVariable(id);
}

// A scope name already has room for parameter values, so it replaces them in place and returns
// itself instead of wrapping itself in another node. Passing the array it already holds changes
// nothing.
VeriName *VeriScopeName::CreateScopeName(Array *param_values)
{
    if (param_values != _param_values) {
        DeleteChildren(_param_values);
        _param_values = param_values;
    }
    return this;
}

void VeriScopeName::SetTrailingName(VeriName *name)
{
    if (name == _trailing_name) return;
    DeleteChild(_trailing_name);
    _trailing_name = name;
}

// ---- VeriFunctionCall ----

VeriFunctionCall::VeriFunctionCall(VeriName *func_name, Array *args)
    : _func_name(func_name), _args(args), _function_type(0)
{
    // f() has no arguments.
    if (_args && _args->Size() == 1 && !_args->At(0)) _args->Remove(0);
    // SystemVerilog allows empty arguments, so the check below is skipped; there the name is
    // looked up as a built-in method instead. In older modes _function_type stays 0.
    if (IsSystemVerilog()) {
        _function_type = GetSystemFunctionId(_func_name ? _func_name->GetName() : nullptr, _func_name);
        return;
    }
    if (!_args) return;
    for (unsigned i = 0; i < _args->Size(); i++) {
        const VeriExpression *arg = static_cast<VeriExpression *>(_args->At(i));
        const VeriExpression *connection = arg ? arg->GetConnection() : nullptr;
        if (!connection || connection->IsPortOpen()) Error("empty arguments are allowed only in SystemVerilog");
    }
}

VeriFunctionCall::~VeriFunctionCall()
{
    DeleteChildren(_args);
    _args = nullptr;
    DeleteChild(_func_name);
    _func_name = nullptr;
}

unsigned VeriFunctionCall::IsHierarchicalName() const { return _func_name ? _func_name->IsHierarchicalName() : 0; }

unsigned VeriFunctionCall::IsNew() const
{
    const char *suffix = _func_name ? _func_name->GetSuffix() : nullptr;
    return suffix && Strings::equal(suffix, "new") ? 1 : 0;
}

// A constructor call gives no type here. For other calls the type is that of the identifier the
// function name is bound to.
VeriDataType *VeriFunctionCall::GetDataType() const
{
    if (IsNew() || !_func_name) return nullptr;
    VeriIdDef *id = _func_name->GetId();
    return id ? id->GetEffectiveDataType() : nullptr;
}

const char *VeriFunctionCall::GetName() const { return _func_name ? _func_name->GetName() : nullptr; }

VeriExpression *VeriFunctionCall::GetPrefix() const { return _func_name; }

unsigned VeriFunctionCall::IsConstExpr() const
{
    if (!_func_name) return 0;
    VeriIdDef *id = _func_name->GetId();
    // A call that names no declaration is constant only where elaboration or a built-in
    // method says so.
    if (!id || !VeriExpressionUtil::IsConstantFunctionName(id, 1)) return 0;
    // A call without arguments is constant once its function is. Otherwise each argument present
    // must be constant, and null entries are passed over.
    if (!_args) return 1;
    for (unsigned i = 0; i < _args->Size(); i++) {
        const VeriExpression *arg = static_cast<VeriExpression *>(_args->At(i));
        if (arg && !arg->IsConstExpr()) return 0;
    }
    return 1;
}

// Argument nodes that appear in both the old and the new array are kept, so a caller may pass a
// rearranged list of the present arguments.
Array *VeriFunctionCall::SetArguments(Array *args)
{
    VeriExpressionUtil::ReplaceArray(_args, args);
    return _args;
}

unsigned VeriFunctionCall::HasHierarchicalPart() const { return _func_name ? _func_name->HasHierarchicalPart() : 0; }

VeriName *VeriFunctionCall::TakePrefix()
{
    VeriName *name = _func_name;
    _func_name = nullptr;
    return name;
}

const char *VeriFunctionCall::SetName(const char *name) { return _func_name ? _func_name->SetName(name) : nullptr; }

void VeriFunctionCall::SetReferencedVariable(VeriIdDef *id)
{
    if (_func_name) _func_name->SetReferencedVariable(id);
}

// ---- VeriSystemFunctionCall ----

VeriSystemFunctionCall::VeriSystemFunctionCall(char *name, Array *args)
    : _name(name), _args(args), _auxiliary_node(nullptr), _function_type(0)
{
    if (IsSystemTaskName(_name)) Warning("expected a system function, not system task '$%s'", _name);
    // The lookup by name can give an id that is neither a system function nor a task; that is
    // reset to 0, so the tests on the type below do not match it. The instance query note has to
    // follow, because it reads the final type.
    _function_type = GetSystemFunctionId(_name);
    if (!IsSystemFunctionOrTaskId(_function_type)) _function_type = 0;
    NoteInstanceQuery();
    if (_args && _args->Size() == 1 && !_args->At(0)) _args->Remove(0);

    // The clocking argument of the sampled-value functions must be an event control.
    unsigned position = 0;
    // The position counts from 1: the clock is the second argument of $rose(expr, clk) and the
    // fourth of $past(expr, ticks, gate, clk). A shorter call has no clock to check, and 0 means
    // the function takes none.
    switch (_function_type) {
    case VERI_SYS_CALL_FELL:
    case VERI_SYS_CALL_ROSE:
    case VERI_SYS_CALL_STABLE:
    case VERI_SYS_CALL_CHANGED: position = 2; break;
    case VERI_SYS_CALL_PAST: position = 4; break;
    default: break;
    }
    if (position && _args && _args->Size() >= position) {
        const VeriExpression *clocking = static_cast<VeriExpression *>(_args->At(position - 1));
        if (clocking && !clocking->IsDelayOrEventControl())
            clocking->Error("clocking argument for %s is not of type event control", PrintToken(_function_type));
    }
    if (_function_type == VERI_SYS_CALL_PSPRINTF) Warning("system function call '%s' is not IEEE standard", "$psprintf");
}

// A type set later must pass through the same note as one set by the constructor, or an instance
// query could go unrecorded.
void VeriSystemFunctionCall::SetFunctionType(unsigned function_type)
{
    _function_type = function_type;
    NoteInstanceQuery();
}

void VeriSystemFunctionCall::NoteInstanceQuery()
{
    if (_function_type == VERI_SYS_CALL_PARAM_GIVEN || _function_type == VERI_SYS_CALL_PORT_CONNECTED)
        _instance_queries_made = 1;
}

VeriSystemFunctionCall::~VeriSystemFunctionCall()
{
    DeleteChildren(_args);
    _args = nullptr;
    Strings::free(_name);
    _name = nullptr;
    DeleteChild(_auxiliary_node);
    _auxiliary_node = nullptr;
}

// Only the global clock function can be edge sensitive, through the event it stands for. The
// asking flag is one for all nodes of this class, so any nested question during the first gets 0.
unsigned VeriSystemFunctionCall::IsEdgeSensitive(unsigned edge) const
{
    if (_function_type != VERI_SYS_CALL_GLOBAL_CLOCK) return 0;
    // A global clocking event written through $global_clock itself must not loop.
    static unsigned asking = 0;
    VeriExpression *event = GetGlobalClockingEvent();
    if (!event || asking) return 0;
    asking = 1;
    unsigned result = event->IsEdgeSensitive(edge);
    asking = 0;
    return result;
}

// Tests two separate runs of token values, so it depends on the tokens of each run being numbered
// consecutively. A token added or moved within them changes the answer.
unsigned VeriSystemFunctionCall::IsGlobalClockingFunction() const
{
    return (_function_type >= VERI_SYS_CALL_PAST_GCLK && _function_type <= VERI_SYS_CALL_STEADY_GCLK) ||
                   (_function_type >= VERI_SYS_CALL_ROSE_GCLK && _function_type <= VERI_SYS_CALL_CHANGING_GCLK)
               ? 1
               : 0;
}

unsigned VeriSystemFunctionCall::IsConstExpr() const
{
    // A missing argument array answers 0 before the function is even classified; an empty array
    // goes on to the classes below.
    if (!_args) return 0;
    switch (VeriExpressionUtil::SystemFunctionConstness(_function_type)) {
    case 1:
        for (unsigned i = 0; i < _args->Size(); i++) {
            const VeriExpression *arg = static_cast<VeriExpression *>(_args->At(i));
            // A data type is accepted as an argument without being a constant expression, as in
            // $bits of a type.
            if (arg && !arg->IsDataType() && !arg->IsConstExpr()) return 0;
        }
        return 1;
    case 2: return 1;
    default: return 0;
    }
}

Array *VeriSystemFunctionCall::SetArguments(Array *args)
{
    VeriExpressionUtil::ReplaceArray(_args, args);
    return _args;
}

void VeriSystemFunctionCall::SetAuxiliaryNode(VeriTreeNode *node)
{
    if (node == _auxiliary_node) return;
    DeleteChild(_auxiliary_node);
    _auxiliary_node = node;
}

// ---- Shared helpers of the expression sources ----

unsigned VeriExpressionUtil::IsConstantFunctionName(const VeriIdDef *id, unsigned any_item)
{
    if (!id) return 0;
    // With any_item set, an identifier without a function declaration may still qualify through
    // its module item; VeriFunctionCall asks this way.
    if (!any_item && !id->GetFunctionDecl()) return 0;
    const VeriModuleItem *item = id->GetModuleItem();
    if (!item || !item->CanBeConstantFunction()) return 0;
    if (id->IsSecondaryFlag28() && !item->GetQualifier(VERI_STATIC)) return 0;
    return 1;
}

// An index that is not a range only has to be constant. For a range, both_bounds decides whether
// an absent bound fails the test or is ignored; a bound that is present must be constant either
// way.
unsigned VeriExpressionUtil::IsConstantIndex(const VeriExpression *index, unsigned both_bounds)
{
    if (!index) return 0;
    if (!index->IsRange()) return index->IsConstExpr();
    const VeriExpression *left = index->GetLeft();
    const VeriExpression *right = index->GetRight();
    if (both_bounds && (!left || !right)) return 0;
    return (!left || left->IsConstExpr()) && (!right || right->IsConstExpr()) ? 1 : 0;
}

unsigned VeriExpressionUtil::ElementCountOfChain(const VeriRange *ranges)
{
    // The product is kept in 64 bits and checked after each factor, so it is back within 32 bits
    // before the next multiplication. 65536 times 65536 is 4294967296, one past the limit, and
    // gives 0. A null chain gives 1.
    unsigned long long product = 1;
    for (const VeriRange *range = ranges; range; range = range->GetNext()) {
        product *= range->ElementCount();
        if (!product || product > 0xffffffffull) return 0;
    }
    return (unsigned)product;
}

// Takes over the given array and deletes the old one with those nodes that the new one does not
// reuse. Going from {a, b, c} to {c, a, x} deletes only b. A null array empties the member and
// deletes all the old nodes; the same array again changes nothing.
void VeriExpressionUtil::ReplaceArray(Array *&held, Array *given)
{
    Array *old = held;
    held = given;
    if (!old || old == given) return;
    // The nodes to keep are gathered before any deletion, as a node freed too early would leave a
    // dangling entry in the new array.
    Set kept(POINTER_HASH, given ? given->Size() : 1);
    if (given)
        for (unsigned i = 0; i < given->Size(); i++)
            if (given->At(i)) kept.Insert(given->At(i));
    for (unsigned i = 0; i < old->Size(); i++) {
        VeriTreeNode *node = static_cast<VeriTreeNode *>(old->At(i));
        if (node && !kept.Get(node)) VeriExpression::DeleteChild(node);
    }
    delete old;
}

// Answers 1 when the result is constant if the arguments are, 2 when it is constant whatever they
// are, and 0 otherwise. The first set is asked first, so an id found in both needs constant
// arguments.
unsigned VeriExpressionUtil::SystemFunctionConstness(unsigned function_type)
{
    if (VeriSystemCallSets::InRuns(VeriSystemCallSets::kConstArgsIdRuns, function_type)) return 1;
    if (VeriSystemCallSets::InRuns(VeriSystemCallSets::kConstIdRuns, function_type)) return 2;
    return 0;
}

// Consumes text and returns a new string, so callers must replace their pointer with the result.
// Null pieces count as empty, and the old text is freed only after it has been copied.
char *VeriExpressionUtil::AppendText(char *text, const char *more1, const char *more2, const char *more3)
{
    char *joined = Strings::concat(text ? text : "", more1 ? more1 : "", more2 ? more2 : "", more3 ? more3 : "");
    Strings::free(text);
    return joined;
}

// Operations that transform a type or check it against a use: the type left after
// selects, wrapping in packed dimensions, associative-array indices, net data types,
// formal argument types and references inside sequences and properties.
#include "VeriTypeInfo.h"

#include <string>

#include "Array.h"
#include "Map.h"
#include "Strings.h"
#include "VeriBaseValue.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModuleItem.h"
#include "VeriTokens.h"
#include "VeriTreeNode.h"

namespace {

// Returns an empty string instead of null, so the result can go straight into a '%s' of an error
// message.
const char *NameOf(const VeriExpression *node)
{
    const char *name = node ? node->GetName() : nullptr;
    return name ? name : "";
}

// Trailing blanks of the token text are cut off, so a message that quotes the keyword has no gap
// before its closing quote.
std::string KeywordText(unsigned token)
{
    const char *text = VeriNode::PrintToken(token);
    std::string s = text ? text : "";
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// A range with both bounds is a part-select; among several selects of a packed array a
// range of constant width 1 counts as an index.
unsigned IsPartSelect(const VeriExpression *select)
{
    // A range that lacks one of its bounds fails this test, so the callers handle it as a plain
    // index.
    return select && select->IsRange() && select->GetLeft() && select->GetRight();
}

// A lone [3:3] is a part-select, but in a[3:3][1] the same range has constant width 1 and uses up
// a dimension just as [3] would.
unsigned IsPartSelectAmong(const VeriExpression *select, unsigned several)
{
    if (!IsPartSelect(select)) return 0;
    return several ? (select->GetConstantWidth() != 1) : 1;
}

const VeriExpression *SelectAt(const Array *selects, unsigned i)
{
    return static_cast<const VeriExpression *>(selects->At(i));
}

// Stops quietly once the list is empty, so a count larger than the list does no harm.
void RemoveLast(Array *selects, unsigned count)
{
    while (count-- && selects->Size()) selects->RemoveLast();
}

} // namespace

// ---- Index expressions ----

unsigned VeriTypeInfo::_quiet_selects = 0;

// Gives the type of a name after its selects, or null when nothing can be said about it. Callers
// take null as "do not check", and they delete a non-null result themselves.
VeriTypeInfo *VeriTypeInfo::TypeOfName(const VeriExpression *expr)
{
    if (!expr) return nullptr;
    if (expr->IsRealVal()) return new VeriBuiltInType(VERI_REAL);
    // Identifier references, members and their selects; everything else waits for the
    // expression type checks.
    if (!expr->IsIdRef() && !expr->IsIndexedId() && !expr->IsIndexedMemoryId() && !expr->IsSelectedName()) return nullptr;
    if (expr->IsScopeName()) return nullptr;
    VeriIdDef *id = expr->GetId();
    if (!id || id->IsTypeParam() || id->IsModportId()) return nullptr;
    if (!id->IsVar() && !id->IsParam() && !id->IsGenVar() && !id->IsEnumLiteral() && !id->IsNet() && !id->IsPort())
        return nullptr;
    VeriTypeInfo *type = id->CreateTypeInfo();
    if (!type || (!expr->IsIndexedId() && !expr->IsIndexedMemoryId())) return type;
    Array selects(2);
    if (expr->IsIndexedId()) {
        selects.InsertLast(expr->GetDimensions());
    } else if (const Array *indexes = expr->GetIndexes()) {
        // The selected types consume the list from its end, so the indexes go in reversed: for
        // m[1][2] the list holds 2 then 1, and [1] is applied first.
        for (unsigned i = 0; i < indexes->Size(); i++) selects.InsertFirst(indexes->At(i));
    }
    if (type->IsTypeTypeOrTypeless()) return type;
    // The selects are only followed here, never reported.
    _quiet_selects++;
    // The null node silences the messages that are reported on the node; the counter silences
    // those reported on a select itself. The result must replace the old pointer, because the call
    // may delete its receiver and return another object or null.
    type = type->GetSelectedType(&selects, nullptr);
    _quiet_selects--;
    return type;
}

// An unpacked array has no members of its own until it is indexed, so it yields null here. The
// member is returned after the type info is deleted, which relies on the member not belonging to
// that object.
VeriIdDef *VeriTypeInfo::FindMemberOfName(const VeriExpression *name, const char *suffix)
{
    if (!name || !suffix) return nullptr;
    VeriTypeInfo *type = TypeOfName(name);
    VeriIdDef *member = nullptr;
    if (type && !type->IsTypeless() && !type->IsTypeType() && !type->IsUnpackedArray()) member = type->FindMember(suffix);
    delete type;
    return member;
}

void VeriTypeInfo::CheckIndexExpression(const VeriTypeInfo * /*type*/, const VeriExpression *select)
{
    // Ranges check both bounds, nested ranges likewise (iteratively along the left side).
    if (_quiet_selects) return;
    // An explicit stack replaces recursion. Each range takes one entry off and puts two on, so
    // nesting along one side costs one slot per level.
    const VeriExpression *pending[64];
    unsigned count = 0;
    if (select) pending[count++] = select;
    while (count) {
        const VeriExpression *expr = pending[--count];
        if (!expr) continue;
        if (expr->IsRange()) {
            // Both bounds must fit or neither is pushed. The right one goes in first so that the
            // left one is popped, and reported, first.
            if (count + 2 <= 64) {
                pending[count++] = expr->GetRight();
                pending[count++] = expr->GetLeft();
            }
            continue;
        }
        VeriTypeInfo *index_type = TypeOfName(expr);
        // A null or typeless result means the kind of the index is unknown, and no message is
        // given.
        if (index_type && !index_type->IsTypeType() && !index_type->IsTypeless()) {
            if (index_type->IsReal()) expr->Error("illegal context for real expression");
            else if (index_type->IsNonIntegral()) expr->Error("illegal index expression");
        }
        delete index_type;
    }
}

// ---- GetSelectedType ----

VeriTypeInfo *VeriTypeInfo::GetSelectedType(Array * /*selects*/, const VeriExpression * /*node*/) { return this; }

// Applies the selects one per call, starting with the last entry of the list, and recurses on the
// answer for the rest. The receiver is used up: it is either returned, changed or not, or deleted,
// so callers must go on with the returned pointer only.
VeriTypeInfo *VeriBuiltInType::GetSelectedType(Array *selects, const VeriExpression *node)
{
    if (!selects) return this;
    const unsigned n = selects->Size();
    if (!n) return this;
    // Everything below changes or deletes the receiver, which must not happen to a shared object,
    // so the work restarts on what Own returns.
    if (IsShared()) return Own(this)->GetSelectedType(selects, node);
    const VeriExpression *select = static_cast<const VeriExpression *>(selects->RemoveLast());
    CheckIndexExpression(this, select);
    const unsigned part = IsPartSelect(select);
    unsigned answer_token = 0;
    // The number of selects the type can take. An integer allows one, which gives a bit. A string
    // allows two: s[2][0] first becomes a byte, and the recursive call then turns the byte into a
    // bit. With three selects the string is refused before any is applied.
    unsigned limit = 1;
    switch (_type) {
    case VERI_INTEGER:
    case VERI_TIME:
    case VERI_GENVAR: answer_token = VERI_REG; break;
    case VERI_STRING:
        answer_token = VERI_BYTE;
        limit = 2;
        break;
    case VERI_BYTE:
    case VERI_CHAR:
    case VERI_INT:
    case VERI_LONGINT:
    case VERI_SHORTINT: answer_token = VERI_BIT; break;
    case VERI_UNTYPED: limit = ~0u; break;
    default: break;
    }
    if (_type != VERI_UNTYPED) {
        if (n > limit) {
            // Reported once: the selects beyond the type are dropped with the receiver.
            if (node) node->Error("too many indices into '%s'", NameOf(node));
            // Clearing the list keeps the caller from applying the leftover selects to something
            // else. Null is returned even when there is no node to report on.
            selects->Reset();
            delete this;
            return nullptr;
        } else if (!answer_token && node) {
            // No answer token means a scalar such as a single reg, or a real. A non-real parameter
            // without an effective data type gets only a warning; the result is the same either
            // way, null for an index and the receiver itself for a part-select.
            const VeriIdDef *id = node->GetId();
            if (!IsReal() && id && id->IsParam() && !id->GetEffectiveDataType())
                node->Warning("cannot index into scalar type parameter/localparam '%s'", NameOf(node));
            else
                node->Error("cannot index into non-array type %s for '%s'", KeywordText(_type).c_str(), NameOf(node));
        }
    }
    VeriTypeInfo *answer = nullptr;
    // A part-select keeps the type but loses its sign, as Verilog defines part-selects to be
    // unsigned. An index replaces the receiver by a new one-element type.
    if (part) {
        SetUnsigned();
        answer = this;
    } else {
        if (answer_token) answer = new VeriBuiltInType(answer_token);
        delete this;
    }
    if (n > 1 && answer) answer = answer->GetSelectedType(selects, node);
    return answer;
}

// Each index uses up one packed dimension and a part-select uses up none. When the dimensions run
// out, the remaining selects are passed on to the element type. The receiver is changed in place
// or deleted.
VeriTypeInfo *VeriArrayType::GetSelectedType(Array *selects, const VeriExpression *node)
{
    if (!selects || !selects->Size()) return this;
    const unsigned several = selects->Size() > 1;
    if (IsShared()) {
        // One index into the only dimension of a level: the element, shared as well.
        if (several || _num_packed_dims != 1 || IsPartSelect(SelectAt(selects, 0)))
            return Own(this)->GetSelectedType(selects, node);
        CheckIndexExpression(this, SelectAt(selects, 0));
        selects->RemoveLast();
        // The shared receiver is left in place here and not deleted, unlike the paths below.
        return _element_type;
    }
    // A lone part-select keeps the number of dimensions, whatever its width, and only makes the
    // result unsigned.
    if (!several && IsPartSelect(SelectAt(selects, 0))) {
        CheckIndexExpression(this, SelectAt(selects, 0));
        selects->RemoveLast();
        SetUnsigned();
        return this;
    }
    // Counts the selects already applied while they still stand in the list; they are removed
    // together when the loop is left. With two dimensions, a[1][3:0] goes from 2 to 1 and stays
    // there, so an array is returned, while a[1][2:2] goes down to 0 and gives the element.
    unsigned taken = 0;
    while (taken < selects->Size()) {
        if (!_num_packed_dims) {
            // The applied selects have to go before the element sees the list, otherwise it would
            // apply them a second time.
            RemoveLast(selects, taken);
            // The element is detached before the receiver is deleted so that it outlives it. The
            // same order is used wherever an array gives up its element.
            VeriTypeInfo *element = TakeElementType();
            delete this;
            return element ? element->GetSelectedType(selects, node) : nullptr;
        }
        const VeriExpression *select = SelectAt(selects, selects->Size() - 1 - taken);
        CheckIndexExpression(this, select);
        if (IsPartSelectAmong(select, several)) SetUnsigned();
        else _num_packed_dims--;
        taken++;
    }
    RemoveLast(selects, taken);
    if (_num_packed_dims) return this;
    VeriTypeInfo *element = TakeElementType();
    delete this;
    return element;
}

// Works like the packed array, except that a range ends the walk: the array is returned with its
// dimension count as it stands, and selects after the range stay in the list. A range of width 1
// gets no special treatment here.
VeriTypeInfo *VeriFixedSizeArray::GetSelectedType(Array *selects, const VeriExpression *node)
{
    if (!selects || !selects->Size()) return this;
    if (IsShared()) {
        // The first select of a level of one dimension: a range leaves the array, an index
        // takes the element (shared as well) for the selects after it.
        if (_num_unpacked_dims != 1) return Own(this)->GetSelectedType(selects, node);
        const VeriExpression *select = SelectAt(selects, selects->Size() - 1);
        CheckIndexExpression(this, select);
        selects->RemoveLast();
        if (IsPartSelect(select)) return this;
        // With no selects left the shared element is returned directly, without a call on it.
        return selects->Size() ? _element_type->GetSelectedType(selects, node) : _element_type;
    }
    if (selects->Size() == 1 && IsPartSelect(SelectAt(selects, 0))) {
        CheckIndexExpression(this, SelectAt(selects, 0));
        selects->RemoveLast();
        return this;
    }
    unsigned taken = 0;
    unsigned stopped = 0;
    while (taken < selects->Size() && _num_unpacked_dims) {
        const VeriExpression *select = SelectAt(selects, selects->Size() - 1 - taken);
        CheckIndexExpression(this, select);
        taken++;
        // The loop is left before the count goes down, so at least one dimension remains and the
        // array itself is returned below.
        if (IsPartSelect(select)) {
            stopped = 1;
            break;
        }
        _num_unpacked_dims--;
    }
    // Fewer indexes than dimensions: with two dimensions, a[1] returns this same object with one
    // dimension left.
    if (_num_unpacked_dims) {
        RemoveLast(selects, taken);
        return this;
    }
    RemoveLast(selects, taken);
    // Reached only when every dimension was used up by an index. The selects that remain belong to
    // the element.
    VeriTypeInfo *element = TakeElementType();
    delete this;
    if (!element) return nullptr;
    (void)stopped;
    return selects->Size() ? element->GetSelectedType(selects, node) : element;
}

// Shared step of the arrays that have one dimension per level. The list must not be empty, because
// its last entry is taken without a test; the callers return early for that case. A range is a
// slice only when it is the sole select, otherwise it leads to the element as an index does.
VeriTypeInfo *VeriUnpackedArray::SelectOneLevel(Array *selects, const VeriExpression *node)
{
    const unsigned n = selects->Size();
    const VeriExpression *select = static_cast<const VeriExpression *>(selects->RemoveLast());
    if (n == 1 && IsPartSelect(select)) {
        CheckIndexExpression(this, select);
        return this;
    }
    // An associative index may be of a non-integral type, so the general integral check does not
    // apply; CheckAssocIndex has judged it before this call.
    if (!IsAssociativeArray()) CheckIndexExpression(this, select);
    VeriTypeInfo *element = TakeElementType();
    delete this;
    if (!element) return nullptr;
    return selects->Size() ? element->GetSelectedType(selects, node) : element;
}

VeriTypeInfo *VeriDynamicArray::GetSelectedType(Array *selects, const VeriExpression *node)
{
    if (!selects || !selects->Size()) return this;
    return SelectOneLevel(selects, node);
}

VeriTypeInfo *VeriQueue::GetSelectedType(Array *selects, const VeriExpression *node)
{
    if (!selects || !selects->Size()) return this;
    return SelectOneLevel(selects, node);
}

VeriTypeInfo *VeriAssociativeArray::GetSelectedType(Array *selects, const VeriExpression *node)
{
    if (!selects || !selects->Size()) return this;
    const VeriExpression *select = SelectAt(selects, selects->Size() - 1);
    if (selects->Size() == 1 && IsPartSelect(select)) {
        // The slice is dropped after the message and the whole array is returned, so the caller
        // still has a type to go on with.
        if (!_quiet_selects) select->Error("illegal slicing of associative array");
        selects->RemoveLast();
        return this;
    }
    // In quiet mode the type stays null, and CheckAssocIndex returns at once on null.
    VeriTypeInfo *value_type = _quiet_selects ? nullptr : TypeOfName(select);
    // A number written as the index is integral (a string literal may stand for a string).
    if (!value_type && !_quiet_selects && select && select->IsConst() && !select->IsStringLiteral() && !select->IsRealVal())
        value_type = new VeriBuiltInType(VERI_INT);
    CheckAssocIndex(value_type, select);
    delete value_type;
    return SelectOneLevel(selects, node);
}

// Only a packed structure or union can be selected from, and it behaves as one flat vector: s[3]
// is a bit, s[7:4] keeps the type, and s[7:4][1] is a bit of the part. A second index, as in
// s[3][1], is refused.
VeriTypeInfo *VeriStructUnionType::GetSelectedType(Array *selects, const VeriExpression *node)
{
    if (!selects || !selects->Size()) return this;
    const unsigned n = selects->Size();
    const VeriExpression *select = static_cast<const VeriExpression *>(selects->RemoveLast());
    const unsigned part = IsPartSelect(select);
    if (n == 1 && part && _is_packed) return this;
    if (!_is_packed) {
        if (node) node->Error("illegal select on unpacked structure/union type variable '%s'", NameOf(node));
        delete this;
        return nullptr;
    }
    CheckIndexExpression(this, select);
    // A lone part-select has returned or been refused by now, so a part-select here means n is at
    // least 2 and the subtraction cannot wrap. For s[3][1] the result is 1, which is an error; for
    // s[7:4][1] it is 0.
    const unsigned left = part ? n - 2 : n - 1;
    if (left) {
        if (node) node->Error("cannot index into non-array type %s for '%s'", IsFourState() ? "logic" : "bit", NameOf(node));
        delete this;
        return nullptr;
    }
    delete this;
    return new VeriBuiltInType(VERI_REG);
}

VeriTypeInfo *VeriEnumType::GetSelectedType(Array *selects, const VeriExpression *node)
{
    if (!selects || !selects->Size()) return this;
    // A select on an enum works on its base type and drops the enum. The base is copied first,
    // since the receiver is deleted before the copy is used.
    VeriTypeInfo *base = _base_type ? _base_type->Copy() : nullptr;
    delete this;
    return base ? base->GetSelectedType(selects, node) : nullptr;
}

// No select is possible on a named type, so any non-empty list ends in null. The message depends
// on what the name stands for, and a typeless receiver ends in null silently.
VeriTypeInfo *VeriNamedType::GetSelectedType(Array *selects, const VeriExpression *node)
{
    if (!selects || !selects->Size()) return this;
    if (!IsTypeless() && node) {
        const char *name = NameOf(node);
        // The node may have no name of its own; the name the type was written with is then used in
        // the message.
        if (!*name && _name_node && _name_node->GetName()) name = _name_node->GetName();
        if (IsDiscipline()) {
            node->Error("cannot index into non-array type %s for '%s'", _id->Name() ? _id->Name() : "", name);
        } else if (_id && _id->IsInst()) {
            node->Error("cannot index into non-array type %s for '%s'", "instance", name);
        } else {
            node->Error("illegal reference to '%s'", name);
        }
    }
    delete this;
    return nullptr;
}

// ---- CreatePackedArray ----

namespace {

// Adds one array level of a single dimension for each count, so a count of 2 gives an array of an
// array of the type. Levels of one dimension are what the shared shortcuts of VeriArrayType can
// step through.
VeriTypeInfo *Wrap(VeriTypeInfo *type, unsigned count)
{
    for (unsigned i = 0; i < count; i++) type = new VeriArrayType(type, 1);
    return type;
}

} // namespace

VeriTypeInfo *VeriTypeInfo::CreatePackedArray(unsigned /*count*/, const VeriTreeNode * /*node*/) { return this; }

VeriTypeInfo *VeriBuiltInType::CreatePackedArray(unsigned count, const VeriTreeNode *node)
{
    if (!count) return this;
    switch (_type) {
    case VERI_INTEGER:
    case VERI_REAL:
    case VERI_STRING:
    case VERI_BYTE:
    case VERI_CHAR:
    case VERI_INT:
    case VERI_LONGINT:
    case VERI_SHORTINT:
    case VERI_SHORTREAL:
        // The error does not stop the wrapping below, so the caller still gets an array type with
        // the dimensions that were written.
        if (node) node->Error("cannot have packed dimensions of type '%s'", KeywordText(_type).c_str());
        break;
    default: break;
    }
    return Wrap(Own(this), count);
}

// Only an enum whose base is wider than one bit is reported, and it is wrapped all the same.
VeriTypeInfo *VeriEnumType::CreatePackedArray(unsigned count, const VeriTreeNode *node)
{
    if (!count) return this;
    if (_base_type && _base_type->BaseWidth() > 1 && node) node->Error("cannot have packed dimensions of type '%s'", "enum");
    return Wrap(this, count);
}

VeriTypeInfo *VeriArrayType::CreatePackedArray(unsigned count, const VeriTreeNode * /*node*/)
{
    // The new dimensions go outside the existing ones, and the array already there becomes the
    // element.
    return count ? Wrap(Own(this), count) : this;
}

// A packed structure counts as a vector and can be wrapped. An unpacked one is deleted and null is
// returned, so the caller must not use its old pointer.
VeriTypeInfo *VeriStructUnionType::CreatePackedArray(unsigned count, const VeriTreeNode *node)
{
    if (!count) return this;
    if (_is_packed) return Wrap(this, count);
    if (node) node->Error("cannot have packed dimensions of unpacked type '%s'", "");
    delete this;
    return nullptr;
}

// The receiver is deleted and null comes back, even when no node is given and so nothing is
// reported.
VeriTypeInfo *VeriUnpackedArray::CreatePackedArray(unsigned count, const VeriTreeNode *node)
{
    if (!count) return this;
    if (node) node->Error("cannot have packed dimensions of unpacked type '%s'", "");
    delete this;
    return nullptr;
}

VeriTypeInfo *VeriNamedType::CreatePackedArray(unsigned count, const VeriTreeNode *node)
{
    if (!count || IsTypeless()) return this;
    // A discipline gets one level that holds all the dimensions, not one level for each as Wrap
    // builds. VeriArrayType handles both forms through its dimension count.
    if (IsDiscipline()) return new VeriArrayType(this, count);
    if (node) {
        // The name as written is preferred, and the name of the identifier is the fallback.
        const char *name = _name_node && _name_node->GetName() ? _name_node->GetName() : (_id ? _id->Name() : nullptr);
        node->Error("cannot have packed dimensions of unpacked type '%s'", name ? name : "");
    }
    delete this;
    return nullptr;
}

// ---- CheckAssocIndex ----

void VeriAssociativeArray::CheckAssocIndex(const VeriTypeInfo *value, const VeriExpression *select) const
{
    // An index of unknown type passes without a message.
    if (!value || value->IsTypeType() || value->IsTypeless()) return;
    unsigned accepted = 0;
    // Without an index type the array has a wildcard index. The type of the value is judged first,
    // and then, during static elaboration only, the value itself.
    if (!_index_type) {
        accepted = value->IsIntegral() || value->IsString() || value->IsArrayFlag29();
        if (!accepted) {
            if (select) select->Error("illegal index for associative array");
            return;
        }
        if (!select || !VeriNode::IsStaticElabMode()) return;
        // The result belongs to this function and is deleted below. A null result means there is
        // no value to look at, and the index passes.
        VeriBaseValue *evaluated = const_cast<VeriExpression *>(select)->StaticEvaluate(0, nullptr, nullptr, 0);
        if (evaluated && evaluated->HasXZ())
            select->Error("index value containing 'x' or 'z' is invalid for associative arrays with wildcard index types");
        delete evaluated;
        return;
    }
    // The first matching branch decides, so the string and class tests must stay ahead of the
    // broader non-integral ones. An index type that matches no branch leaves the value refused.
    if (_index_type->IsTypeType() || _index_type->IsTypeless()) {
        accepted = 1;
    } else if (_index_type->IsString()) {
        accepted = value->IsString() || value->IsArrayFlag29();
    } else if (_index_type->IsClassType()) {
        accepted = value->IsEquivalent(_index_type, 0, nullptr, 0);
    } else if (_index_type->IsIntegral()) {
        accepted = value->IsIntegral();
    } else if (_index_type->IsBuiltInType() && _index_type->IsNonIntegral()) {
        // A non-integral built-in index type such as real takes almost any value; only unpacked
        // arrays and non-integral structures or unions are refused.
        accepted = !value->IsUnpackedArray() && !((value->IsStruct() || value->IsUnion()) && value->IsNonIntegral());
    } else if (_index_type->IsNonIntegral()) {
        accepted = value->IsNonIntegral();
    }
    if (!accepted && select) select->Error("illegal index for associative array");
}

// ---- CheckNetDataType ----

void VeriBuiltInType::CheckNetDataType(const VeriTreeNode *node, unsigned reg_allowed) const
{
    if (!node || !_type || _type == VERI_TYPE) return;
    // The two tests are independent and both may report. An int is integral but has two states, so
    // it gets only the second message; a plain reg gets only the first, unless the caller allows
    // it.
    if (!IsIntegral() || (_type == VERI_REG && !reg_allowed)) node->Error("illegal net data type");
    if (!IsFourState()) node->Error("net data types must be 4 state");
}

// The flag is passed on unchanged, so a vector of reg is judged just like a single reg.
void VeriArrayType::CheckNetDataType(const VeriTreeNode *node, unsigned reg_allowed) const
{
    if (_element_type) _element_type->CheckNetDataType(node, reg_allowed);
}

void VeriFixedSizeArray::CheckNetDataType(const VeriTreeNode *node, unsigned reg_allowed) const
{
    if (_element_type) _element_type->CheckNetDataType(node, reg_allowed);
}

void VeriEnumType::CheckNetDataType(const VeriTreeNode *node, unsigned /*reg_allowed*/) const
{
    // Reg is refused only when it directly follows the net keyword or sits in an array there. As
    // the base of an enum it is allowed, hence the 1.
    if (_base_type) _base_type->CheckNetDataType(node, 1);
}

void VeriAssociativeArray::CheckNetDataType(const VeriTreeNode *node, unsigned /*reg_allowed*/) const
{
    if (node) node->Error("%s net arrays are not allowed", "associative");
}

void VeriDynamicArray::CheckNetDataType(const VeriTreeNode *node, unsigned /*reg_allowed*/) const
{
    if (node) node->Error("%s net arrays are not allowed", "dynamic");
}

void VeriQueue::CheckNetDataType(const VeriTreeNode *node, unsigned /*reg_allowed*/) const
{
    // Queues share the wording of dynamic arrays in this message.
    if (node) node->Error("%s net arrays are not allowed", "dynamic");
}

void VeriStructUnionType::CheckNetDataType(const VeriTreeNode *node, unsigned /*reg_allowed*/) const
{
    if (!node) return;
    // A packed structure is one vector, so a single four-state test covers it. In an unpacked one
    // each member is checked by its own type, with reg allowed, and several members may each
    // report on the same node.
    if (_is_packed) {
        if (!IsFourState()) node->Error("net data types must be 4 state");
        return;
    }
    for (unsigned i = 0; i < NumOfMembers(); i++)
        if (const VeriTypeInfo *member = GetMemberTypeAt(i)) member->CheckNetDataType(node, 1);
}

void VeriNamedType::CheckNetDataType(const VeriTreeNode *node, unsigned /*reg_allowed*/) const
{
    // A discipline names the nature of an AMS net (wire electrical w), not its data type.
    if (!node || IsTypeType() || IsTypeless() || IsDiscipline()) return;
    node->Error("illegal net data type");
}

// ---- CheckFormalArgumentType ----

namespace {

void RefuseFormal(const VeriIdDef *id)
{
    if (id) id->Error("illegal formal argument type for '%s'", id->Name() ? id->Name() : "");
}

} // namespace

// The accepted types are listed, so a token that is not in the list, such as a genvar, is refused
// by default. A new built-in type has to be added here to be usable as a formal.
void VeriBuiltInType::CheckFormalArgumentType(const VeriIdDef *id, unsigned /*refuse_dynamic*/) const
{
    switch (_type) {
    case VERI_INTEGER:
    case VERI_REAL:
    case VERI_REG:
    case VERI_TIME:
    case VERI_STRING:
    case VERI_TYPE:
    case VERI_BIT:
    case VERI_BYTE:
    case VERI_INT:
    case VERI_LOGIC:
    case VERI_LONGINT:
    case VERI_SHORTINT:
    case VERI_SHORTREAL:
    case VERI_VOID:
    case VERI_CHANDLE: return;
    default: RefuseFormal(id);
    }
}

void VeriArrayType::CheckFormalArgumentType(const VeriIdDef *id, unsigned refuse_dynamic) const
{
    if (_element_type) _element_type->CheckFormalArgumentType(id, refuse_dynamic);
}

void VeriFixedSizeArray::CheckFormalArgumentType(const VeriIdDef *id, unsigned refuse_dynamic) const
{
    if (_element_type) _element_type->CheckFormalArgumentType(id, refuse_dynamic);
}

void VeriEnumType::CheckFormalArgumentType(const VeriIdDef *id, unsigned refuse_dynamic) const
{
    if (_base_type) _base_type->CheckFormalArgumentType(id, refuse_dynamic);
}

void VeriDynamicArray::CheckFormalArgumentType(const VeriIdDef *id, unsigned refuse_dynamic) const
{
    // The element is checked even after a refusal, so a dynamic array of dynamic arrays reports
    // twice on the same identifier. Without the flag only the element type matters.
    if (refuse_dynamic) RefuseFormal(id);
    if (_element_type) _element_type->CheckFormalArgumentType(id, refuse_dynamic);
}

void VeriQueue::CheckFormalArgumentType(const VeriIdDef *id, unsigned refuse_dynamic) const
{
    if (refuse_dynamic) RefuseFormal(id);
    if (_element_type) _element_type->CheckFormalArgumentType(id, refuse_dynamic);
}

void VeriAssociativeArray::CheckFormalArgumentType(const VeriIdDef *id, unsigned /*refuse_dynamic*/) const
{
    // Refused whether or not the caller refuses dynamic types.
    RefuseFormal(id);
}

void VeriStructUnionType::CheckFormalArgumentType(const VeriIdDef *id, unsigned refuse_dynamic) const
{
    // An unpacked union is refused as a whole, while an unpacked structure is acceptable if its
    // members are. The members are checked in both cases.
    if (!_is_struct && !_is_packed) RefuseFormal(id);
    for (unsigned i = 0; i < NumOfMembers(); i++)
        if (const VeriTypeInfo *member = GetMemberTypeAt(i)) member->CheckFormalArgumentType(id, refuse_dynamic);
}

void VeriNamedType::CheckFormalArgumentType(const VeriIdDef *id, unsigned /*refuse_dynamic*/) const
{
    // Among named types only classes are refused; the others pass silently.
    if (IsClassType()) RefuseFormal(id);
}

// ---- CheckReferenceInSequence ----

void VeriTypeInfo::CheckReferenceInSequence(const VeriIdDef *id, const VeriTreeNode *ref, unsigned allow_automatic) const
{
    if (!id || !ref || IsTypeType() || IsTypeless()) return;
    const char *name = id->Name() ? id->Name() : "";
    // From SystemVerilog 2012 on, reals, strings, associative arrays and dynamic arrays are
    // accepted. Events, chandles and class objects are refused in every mode.
    const unsigned sv2012 = VeriNode::IsSystemVerilog2012OrLater();
    if (IsReal() && !sv2012) {
        // An earlier mode stops at this message for a real, and none of the other type tests are
        // tried.
        ref->Error("illegal reference to %s '%s'", "real/shortreal/realtime", name);
    } else if (!IsString() || sv2012) {
        if (IsEvent()) ref->Error("illegal reference to %s '%s'", "event", name);
        else if (IsChandle()) ref->Error("illegal reference to %s '%s'", "chandle", name);
        else if (IsClassType())
            ref->Error("illegal reference to dynamic SystemVerilog type %s '%s' in sequence/property expression", "class", name);
        else if (!sv2012 && IsAssociativeArray()) ref->Error("illegal reference to %s '%s'", "associative array", name);
        else if (!sv2012 && IsDynamicArray())
            ref->Error("illegal reference to dynamic SystemVerilog type %s '%s' in sequence/property expression", "array", name);
    } else if (!id->IsParam()) {
        ref->Error("illegal reference to dynamic SystemVerilog type %s '%s' in sequence/property expression", "string", name);
    }
    // This test stands apart from the type tests, so an automatic event variable can get two
    // errors. Functions are exempt, and callers that permit automatic variables turn the test off.
    if (!allow_automatic && id->IsAutomatic() && !id->IsFunction())
        ref->Error("illegal reference to automatic variable '%s'", name);
}

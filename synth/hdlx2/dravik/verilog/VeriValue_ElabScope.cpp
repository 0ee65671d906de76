// Values of scopes: interface instances, their modport views, generate blocks and the
// iterations of generate-for loops. A container owns its members; a member that has an owner
// keeps the owner alive, so a member taken out of its container is deleted with it.
#include <cstring>

#include "Array.h"
#include "DesignObj.h"
#include "Instance.h"
#include "KernelAssert.h"
#include "Map.h"
#include "Net.h"
#include "Netlist.h"
#include "Port.h"
#include "PortRef.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "TypeRange.h"
#include "VeriConstraint.h"
#include "VeriCopy.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "VeriValue_Elab.h"

// ---- VeriScopeValue ----

VeriScopeValue::VeriScopeValue(VeriScope *scope)
    : _values(nullptr), _param_values(nullptr), _member_constraints(nullptr), _scope(scope), _hidden_ids(nullptr),
      _owner_value(nullptr), _child_value(nullptr), _constraint_cache(nullptr), _ref_members(nullptr),
      _ref_constraints(nullptr), _scope_flags(0)
{
}

// The order matters here. The owner's entry for this value is emptied first, so the owner does not
// delete it again. Each member then loses its link back before it is deleted; with the link left
// in place, the member's own destructor would call RemoveMember on this half-destroyed value and
// delete it a second time through DestroyRest. The side tables and the owner go last.
VeriScopeValue::~VeriScopeValue()
{
    if (_owner_value) _owner_value->RemoveMember(this);
    MapIterator iter;
    for (iter.First(_values); MapItem *item = iter.Item(); iter.Next()) {
        VeriValue *member = static_cast<VeriValue *>(item->Value());
        if (member && member->GetOwnerValue() == this) member->SetOwnerValue(nullptr);
        delete member;
    }
    delete _values;
    _values = nullptr;
    DestroyRest();
}

// Frees what the destructor leaves over. The tables differ in ownership: parameter expressions are
// deleted just when OwnsParamValues holds, recorded and cached constraints are deleted with their
// maps, while _ref_members and _ref_constraints are dropped as maps and what they point to stays
// alive. The scope belongs to the design and is just forgotten.
void VeriScopeValue::DestroyRest()
{
    MapIterator iter;
    if (OwnsParamValues()) {
        for (iter.First(_param_values); MapItem *item = iter.Item(); iter.Next())
            delete static_cast<VeriExpression *>(item->Value());
    }
    delete _param_values;
    for (iter.First(_member_constraints); MapItem *item = iter.Item(); iter.Next())
        delete static_cast<VeriConstraint *>(item->Value());
    delete _member_constraints;
    _scope = nullptr;
    delete _hidden_ids;
    delete _child_value;
    // The link is cleared before the owner is deleted, so nothing reached from the owner's
    // destructor can come back through it. This is also why a member must have its owner link
    // cleared before it is deleted on its own: otherwise its owner and all the siblings there go
    // with it.
    VeriValue *owner = _owner_value;
    _owner_value = nullptr;
    delete owner;
    for (iter.First(_constraint_cache); MapItem *item = iter.Item(); iter.Next()) {
        Array *constraints = static_cast<Array *>(item->Value());
        for (unsigned i = 0; constraints && i < constraints->Size(); i++)
            delete static_cast<VeriConstraint *>(constraints->At(i));
        delete constraints;
    }
    delete _constraint_cache;
    delete _ref_members;
    delete _ref_constraints;
    _param_values = _member_constraints = _constraint_cache = _ref_members = _ref_constraints = nullptr;
    _hidden_ids = nullptr;
    _child_value = nullptr;
}

// Stores the value under the id and takes it over, creating the map on first need. The value that
// was there is deleted. Callers that still want the old one use SwapMember instead.
void VeriScopeValue::StoreMember(VeriIdDef *id, VeriValue *value)
{
    if (!_values) _values = new Map(POINTER_HASH);
    MapItem *item = _values->GetItem(id);
    VeriValue *old = item ? static_cast<VeriValue *>(item->Value()) : nullptr;
    // A value that already has an owner keeps it, and a modport view is left without one here,
    // because for a view the owner link names the interface it views. CopyWithOwner and
    // CollectFromIds look for views without an owner afterwards and bind them.
    if (value && !value->GetOwnerValue() && !value->IsModportValue()) value->SetOwnerValue(this);
    if (item) {
        _values->Insert(id, value, 1);
    } else {
        _values->Insert(id, value);
    }
    // Storing the value that is already there must not delete it. A different old value has its
    // link cleared first, because deleting it with the link in place would delete this container
    // too.
    if (old && old != value) {
        if (old->GetOwnerValue() == this) old->SetOwnerValue(nullptr);
        delete old;
    }
}

// Replaces the value of an id that already has an entry and hands the old one back, now owned by
// the caller. Without an entry it returns null and neither stores nor deletes the new value, so
// callers test for the entry first. An entry that holds null also gives null, though the swap was
// done.
VeriValue *VeriScopeValue::SwapMember(const VeriIdDef *id, VeriValue *value)
{
    MapItem *item = _values ? _values->GetItem(id) : nullptr;
    if (!item) return nullptr;
    VeriValue *old = static_cast<VeriValue *>(item->Value());
    _values->Insert(id, value, 1);
    // Unlike StoreMember, this takes the value over even from a former owner. The former owner's
    // map is not touched, so a value still listed there has to be removed by the caller.
    if (value && !value->IsModportValue()) value->SetOwnerValue(this);
    if (old && old != value && old->GetOwnerValue() == this) old->SetOwnerValue(nullptr);
    return old;
}

void VeriScopeValue::SetValue(VeriIdDef *id, VeriValue *value)
{
    if (!id) {
        delete value;
        return;
    }
    // A member that holds the id itself (a function's scope holding its own value) takes a
    // value that is not a scope value in its place.
    MapItem *item = _values ? _values->GetItem(id) : nullptr;
    VeriValue *current = item ? static_cast<VeriValue *>(item->Value()) : nullptr;
    // Example: for a function f the map holds under f the value of f's scope, and that value holds
    // f again for the function's result. Setting f to a plain value or to null replaces the inner
    // entry and keeps the function's other members. Setting f to a scope value replaces the whole
    // outer entry.
    if (current && current != this && current->IsScopeValue() && (!value || !value->IsScopeValue()) &&
        current->GetMemberValues() && current->GetMemberValues()->GetItem(id)) {
        current->SetValue(id, value);
        return;
    }
    StoreMember(id, value);
}

// The search goes from near to far: reference members, own entries, nested scope values depth
// first in map order, the child value, then the same id under another name (a block's label, a
// prototype's actual id). An entry that exists but holds null ends the search at once with null,
// so a known id without a value does not pick up one from deeper down. The result stays owned by
// its container.
VeriValue *VeriScopeValue::GetValue(const VeriIdDef *id) const
{
    if (_ref_members) {
        if (MapItem *item = _ref_members->GetItem(id)) return static_cast<VeriValue *>(item->Value());
    }
    if (_values) {
        if (MapItem *item = _values->GetItem(id)) return static_cast<VeriValue *>(item->Value());
    }
    MapIterator iter;
    // Modport views are passed over because their plain items repeat the interface's members. The
    // test against this value keeps a scope that lists itself from recursing without end.
    for (iter.First(_values); MapItem *item = iter.Item(); iter.Next()) {
        const VeriValue *member = static_cast<const VeriValue *>(item->Value());
        if (member && member != this && member->IsScopeValue() && !member->IsModportValue())
            if (VeriValue *found = member->GetValue(id)) return found;
    }
    if (VeriValue *found = _child_value ? _child_value->GetValue(id) : nullptr) return found;
    // A generate block's or loop's value is stored under the label id of its own scope.
    const VeriModuleItem *block = id && id->IsBlockId() ? id->GetModuleItem() : nullptr;
    const VeriScope *own = block && (block->GetClassId() == ID_VeriGenerateBlock || block->GetClassId() == ID_VeriGenerateFor)
                               ? block->LocalScope()
                               : nullptr;
    // The label names begin with a blank, which a Verilog identifier cannot contain, so they
    // cannot clash with a name declared in the design. A block is looked for under its block label
    // first and then under its loop label, and the search restarts with that label as the id.
    if (const Map *declared = own ? own->GetDeclarations() : nullptr) {
        const VeriIdDef *label = static_cast<const VeriIdDef *>(declared->GetValue(" gen_block_label"));
        if (!label) label = static_cast<const VeriIdDef *>(declared->GetValue(" gen_loop_label"));
        if (label && label != id) return GetValue(label);
    }
    // A prototype stands for the id it names.
    if (id && id->IsPrototypeId() && id->GetActualId() && id->GetActualId() != id) return GetValue(id->GetActualId());
    return nullptr;
}

// Stores the expression a parameter stands for. Whether this value owns it depends on
// OwnsParamValues for the whole map, so owned and borrowed expressions must not be mixed in one
// value. An id that is no parameter gets no entry, and its expression is deleted if it would have
// been owned.
void VeriScopeValue::RecordParamValue(VeriIdDef *param, VeriExpression *value)
{
    if (!param || !param->IsParam()) {
        if (OwnsParamValues()) delete value;
        return;
    }
    if (!_param_values) _param_values = new Map(POINTER_HASH);
    MapItem *item = _param_values->GetItem(param);
    VeriExpression *old = item ? static_cast<VeriExpression *>(const_cast<void *>(item->Value())) : nullptr;
    _param_values->Insert(param, value, 1);
    if (old && old != value && OwnsParamValues()) delete old;
}

VeriExpression *VeriScopeValue::GetParamValue(const VeriIdDef *param) const
{
    return _param_values ? static_cast<VeriExpression *>(const_cast<void *>(_param_values->GetValue(param))) : nullptr;
}

// A recorded reference type comes first, then the type recorded here. If a function has none here,
// the search moves to the value stored for it, because a function's scope value carries the type
// of its result. A null answer means that no type is recorded, and callers such as GetMemberSize
// have a fallback for it.
VeriConstraint *VeriScopeValue::GetMemberConstraint(const VeriIdDef *id) const
{
    if (_ref_constraints) {
        if (MapItem *item = _ref_constraints->GetItem(id)) return static_cast<VeriConstraint *>(item->Value());
    }
    VeriConstraint *recorded = _member_constraints ? static_cast<VeriConstraint *>(_member_constraints->GetValue(id)) : nullptr;
    if (recorded || !id || !id->IsFunction()) return recorded;
    // A function's type is recorded in the value of its scope.
    const VeriValue *member = _values ? static_cast<const VeriValue *>(_values->GetValue(id)) : nullptr;
    return member && member != this ? member->GetMemberConstraint(id) : nullptr;
}

// Takes over the constraint, and a different one recorded before is deleted. A null constraint is
// stored as an entry too. Because of this ownership, callers that take a type from another value
// pass a copy of it.
void VeriScopeValue::RecordMemberConstraint(VeriIdDef *id, VeriConstraint *constraint)
{
    if (!id) {
        delete constraint;
        return;
    }
    if (!_member_constraints) _member_constraints = new Map(POINTER_HASH);
    MapItem *item = _member_constraints->GetItem(id);
    VeriConstraint *old = item ? static_cast<VeriConstraint *>(const_cast<void *>(item->Value())) : nullptr;
    _member_constraints->Insert(id, constraint, 1);
    if (old != constraint) delete old;
}

// Hiding works on look-up by name: FindInScopeValue skips a hidden id and goes on searching.
// GetValue does not consult this set, so code that already has the id still reaches its value.
void VeriScopeValue::HideId(VeriIdDef *id)
{
    if (!id) return;
    if (!_hidden_ids) _hidden_ids = new Set(POINTER_HASH);
    _hidden_ids->Insert(id);
}

unsigned VeriScopeValue::IsIdVisible(const VeriIdDef *id) const { return _hidden_ids && _hidden_ids->GetItem(id) ? 0 : 1; }

// Finds the id a name means in this scope, given what the scope value hides. A visible local
// declaration wins. Otherwise child scopes without an owner, or whose owner's name begins with a
// blank, are searched as if their declarations stood here. Other child scopes are not entered;
// just the owner itself can match, by its original name.
VeriIdDef *VeriScope::FindInScopeValue(const char *name, const VeriScopeValue *value) const
{
    if (!name || !value) return nullptr;
    VeriIdDef *id = FindLocal(name);
    if (id && value->IsIdVisible(id)) return id;
    SetIterator iter;
    for (iter.First(_children); SetItem *item = iter.Item(); iter.Next()) {
        const VeriScope *child = static_cast<const VeriScope *>(item->Key());
        VeriIdDef *owner = child ? child->Owner() : nullptr;
        if (!child || child == this) continue;
        if (!owner || (owner->Name() && owner->Name()[0] == ' ')) {
            if (VeriIdDef *found = child->FindInScopeValue(name, value)) return found;
            continue;
        }
        // A block a loop made is found by the name written for it.
        if (!owner->HasGeneratedName()) continue;
        const char *written = owner->GetOriginalName() ? owner->GetOriginalName() : owner->Name();
        if (Strings::equal(written, name) && value->IsIdVisible(owner)) return owner;
    }
    return nullptr;
}

// The own scope comes before the child value. CollectScopeValue puts the members of a base class
// into the child value, so a member of the derived class hides one of the same name in its base.
VeriIdDef *VeriScopeValue::FindIdByName(const char *name) const
{
    VeriIdDef *id = _scope ? _scope->FindInScopeValue(name, this) : nullptr;
    if (id) return id;
    return _child_value ? _child_value->FindIdByName(name) : nullptr;
}

namespace {

// Appends ", NAME=TEXT" (with "(" first) to a hierarchical name; text is taken over.
void AppendHierItem(char **name, unsigned *items, const char *item, char *text)
{
    // The counter chooses the separator and tells the caller whether to close the list. Starting
    // from "top" with a count of 0, W and 8 give "top(W=8"; then N and 2 give "top(W=8,N=2".
    // CreateHierName adds the closing parenthesis.
    char *longer = Strings::concat(*name, (*items)++ ? "," : "(", item, "=", text);
    Strings::free(*name);
    Strings::free(text);
    *name = longer;
}

} // namespace

// Builds a name from the owner chain, the loop index, the changed parameters and the connected
// interface ports. A block blk in top gives "top_blk", as iteration 2 of a loop "top_blk[2]", and
// with a changed parameter W of 8 "top_blk[2](W=8)". The caller frees the string. Null comes back
// when the scope has no named owner.
char *VeriScopeValue::CreateHierName() const
{
    VeriIdDef *owner_id = _scope ? _scope->Owner() : nullptr;
    if (!owner_id || !owner_id->Name()) return nullptr;
    char *name = nullptr;
    const VeriModule *unit = owner_id->IsModuleId() ? owner_id->GetModule() : nullptr;
    // An interface whose module belongs to a library is named by itself, even when its value sits
    // inside another one. Other values put the name of their owner in front.
    if (!_owner_value || (owner_id->IsInterfaceId() && unit && unit->GetLibrary())) {
        name = Strings::dup(owner_id->Name());
    } else {
        char *outer = _owner_value->CreateHierName();
        name = Strings::concat(outer ? outer : "", "_", owner_id->Name());
        Strings::free(outer);
    }
    // The index comes from the loop value that owns this one, while the loop's own CreateHierName
    // just passes on the name of its container. Arrays made without a genvar, such as those built
    // for interface ports, get no index.
    if (_owner_value && _owner_value->IsGenerateForValue() && _owner_value->GetGenVarId()) {
        char *index = Strings::itoa(_owner_value->GetIterationIndexOfValue(this));
        char *longer = Strings::concat(name, "[", index, "]");
        Strings::free(name);
        Strings::free(index);
        name = longer;
    }
    unsigned items = 0;
    MapIterator iter;
    for (iter.First(_param_values); MapItem *item = iter.Item(); iter.Next()) {
        const VeriIdDef *param = static_cast<const VeriIdDef *>(item->Key());
        const VeriExpression *expr = static_cast<const VeriExpression *>(item->Value());
        // This compares pointers. A parameter is left out when it still has the very expression of
        // its declaration; another expression with the same text is listed.
        if (!param || !expr || expr == param->GetInitialValue()) continue;
        char *text = nullptr;
        if (param->IsTypeParam()) {
            text = expr->ToString();
        } else if (const VeriValue *member = GetValue(param)) {
            // A value parameter is shown by the value it evaluated to, not by the text it was
            // written with, so a parameter set to 4+4 is named by its result. A type parameter has
            // no such value and uses its text above.
            VeriValue *copy = member->Copy();
            VeriExpression *constant = copy ? copy->CreateConstExpr() : nullptr;  // consumes the copy
            text = constant ? constant->ToString() : nullptr;
            delete constant;
        }
        if (text) AppendHierItem(&name, &items, param->Name(), text);
    }
    const Array *ports = unit ? unit->GetPorts() : nullptr;
    // Two instances of one unit that are connected to different interfaces get different names
    // here, since each interface port adds the hierarchical name of the interface value bound to
    // it.
    for (unsigned i = 0; ports && i < ports->Size(); i++) {
        const VeriIdDef *port = static_cast<const VeriIdDef *>(ports->At(i));
        const VeriValue *member = port && port->IsInterfacePort() ? GetValue(port) : nullptr;
        if (char *text = member ? member->CreateHierName() : nullptr) AppendHierItem(&name, &items, port->Name(), text);
    }
    if (items) {
        char *closed = Strings::concat(name, ")");
        Strings::free(name);
        name = closed;
    }
    return name;
}

// Describes the scope as a record with one element for each distinct member name. Elements come
// from recorded types, copied with their elements, or from the member's value when no type is
// recorded. Without recorded types there is no record and the result is null. An element can be
// null when neither source gives a type.
VeriConstraint *VeriScopeValue::CreateConstraint() const
{
    if (!_member_constraints || !_member_constraints->Size()) return nullptr;
    Array *elements = new Array(_member_constraints->Size());
    Map *names = new Map(STRING_HASH);
    Map positions(STRING_HASH);
    MapIterator iter;
    for (iter.First(_member_constraints); MapItem *item = iter.Item(); iter.Next()) {
        VeriIdDef *id = static_cast<VeriIdDef *>(const_cast<void *>(item->Key()));
        // A generate label stands for its block's id.
        if (id && id->Name() && id->Name()[0] == ' ' && id->GetModuleItem() && id->GetModuleItem()->GetId())
            id = id->GetModuleItem()->GetId();
        if (!id || !id->Name()) continue;
        const VeriConstraint *recorded = static_cast<const VeriConstraint *>(item->Value());
        const VeriValue *member = GetValue(id);
        VeriConstraint *element = recorded ? recorded->CopyWithElements() : member ? member->CreateConstraint() : nullptr;
        if (MapItem *seen = positions.GetItem(id->Name())) {
            // A repeated name keeps the id the scope's own look-up finds, at the first place.
            if (!_scope || _scope->FindLocal(id->Name()) != id) {
                delete element;
                continue;
            }
            const unsigned at = (unsigned)(uintptr_t)seen->Value();
            // The element is replaced in place so that its position still matches the entry of the
            // same name. Positions in the list stay valid throughout because elements are added at
            // the end and never removed.
            delete static_cast<VeriConstraint *>(elements->At(at));
            elements->Insert(at, element);
            names->Insert(id->Name(), id, 1);
            continue;
        }
        // The size is read before the element is added, so it is the element's own position: 0 for
        // the first name, 1 for the second. It is kept in the map as a number in pointer form.
        positions.Insert(id->Name(), reinterpret_cast<void *>((uintptr_t)elements->Size()));
        elements->InsertLast(element);
        names->Insert(id->Name(), id);
    }
    const VeriIdDef *owner_id = _scope ? _scope->Owner() : nullptr;
    const unsigned token = IsModportValue()                                                  ? VERI_MODPORT
                           : owner_id && owner_id->IsClassOrInterfaceType()        ? VERI_CLASS
                                                                                              : VERI_INTERFACE;
    return new VeriRecordConstraintWithElementConstraintOwned(elements, names, token, 0, 0, _scope);
}

namespace {

// The direction of a member in a type range: inout and ref 0, input 1, output 2, else 3.
unsigned TypeRangeDirection(const VeriIdDef *id)
{
    switch (id->GetDir()) {
    case VERI_INOUT: case VERI_REF: return 0;
    case VERI_INPUT: return 1;
    case VERI_OUTPUT: return 2;
    default: return 3;
    }
}

// The array levels of a constraint around a type range, innermost first; null (and the type
// deleted) when a level has no index.
TypeRange *WrapInArrayLevels(TypeRange *type, const VeriConstraint *constraint, unsigned direction)
{
    // Levels are gathered from the outside in and wrapped from the last to the first. For a type
    // with the levels [0:3] and [7:0], the list holds 0:3 and then 7:0; the type is first wrapped
    // in 7:0 and that array in 0:3, so 0:3 ends up outermost. At most 64 levels are gathered,
    // which bounds the walk.
    Array levels(2);
    for (const VeriConstraint *level = constraint; level && level->IsArrayConstraint() && levels.Size() < 64;
         level = level->GetElementConstraint())
        levels.InsertLast(const_cast<VeriConstraint *>(level->GetIndexConstraint()));
    for (unsigned k = levels.Size(); type && k-- > 0;) {
        const VeriConstraint *index = static_cast<const VeriConstraint *>(levels.At(k));
        if (!index) {
            delete type;
            return nullptr;
        }
        TypeRange *array = new TypeRangeArray(direction, index->Left(), index->Right(), nullptr, type);
        array->SetPacked(index->IsPacked());
        array->SetSigned(index->IsSigned());
        type = array;
    }
    return type;
}

} // namespace

// Describes an interface, modport or block as a structure of named member types. It works in two
// passes: variables by their recorded types, then instances, modports and blocks by asking their
// values. The first entry for a name stays. A scope outside any interface gives null. With the
// flag set, all directions become 0 instead of those of the declarations.
TypeRange *VeriScopeValue::CreateTypeRange(const VeriConstraint *constraint, unsigned flag) const
{
    const VeriIdDef *interface_id = _scope ? _scope->GetContainingInterface() : nullptr;
    if (!interface_id) return nullptr;
    Map *members = new Map(STRING_HASH);
    MapIterator iter;
    for (iter.First(_member_constraints); MapItem *item = iter.Item(); iter.Next()) {
        const VeriIdDef *id = static_cast<const VeriIdDef *>(item->Key());
        const VeriConstraint *type = static_cast<const VeriConstraint *>(item->Value());
        if (!id || !type || !id->Name() || !id->IsVar() || id->IsFunction() || id->IsTask() || id->IsClockingId() ||
            members->GetItem(id->Name()))
            continue;
        TypeRange *range = type->CreateTypeRange(flag ? 0 : TypeRangeDirection(id), flag, this);
        if (range) members->Insert(Strings::dup(id->Name()), range);
    }
    for (iter.First(_values); MapItem *item = iter.Item(); iter.Next()) {
        const VeriIdDef *id = static_cast<const VeriIdDef *>(item->Key());
        const VeriValue *member = static_cast<const VeriValue *>(item->Value());
        // A generate label stands for its block's id.
        if (id && id->Name() && id->Name()[0] == ' ' && id->GetModuleItem() && id->GetModuleItem()->GetId())
            id = id->GetModuleItem()->GetId();
        if (!id || !member || member == this || !id->Name() || members->GetItem(id->Name())) continue;
        if (!id->IsInst() && !id->IsModportId() && !id->IsBlockId()) continue;
        // The type is looked up under the key as stored, not under the block id that may have
        // replaced it just above, since the types were recorded under the same key as the values.
        const MapItem *recorded = _member_constraints ? _member_constraints->GetItem(item->Key()) : nullptr;
        TypeRange *range =
            member->CreateTypeRange(recorded ? static_cast<const VeriConstraint *>(recorded->Value()) : nullptr, flag);
        if (range) members->Insert(Strings::dup(id->Name()), range);
    }
    const VeriIdDef *owner_id = _scope->Owner();
    const unsigned kind = IsModportValue() ? TYPE_RANGE_MODPORT
                          : owner_id && owner_id->IsBlockId() ? TYPE_RANGE_BLOCK
                                                              : TYPE_RANGE_INTERFACE;
    const unsigned direction = flag ? 0 : 3;
    char *name = nullptr;
    if (IsModportValue() && owner_id && owner_id->Name() && interface_id->Name()) {
        // The modport's name and the interface's, one after the other.
        const size_t first = strlen(owner_id->Name()), second = strlen(interface_id->Name());
        name = Strings::allocate((unsigned)(first + second + 1));
        memcpy(name, owner_id->Name(), first + 1);
        memcpy(name + first + 1, interface_id->Name(), second + 1);
    } else {
        name = Strings::dup(owner_id && owner_id->Name() ? owner_id->Name() : interface_id->Name());
    }
    TypeRange *type = new TypeRangeStruct(members, kind, direction, name);
    Strings::free(name);
    return constraint ? WrapInArrayLevels(type, constraint, direction) : type;
}

namespace {

// Whether the id keeps a type of its own that it deletes (a variable's may be borrowed).
unsigned KeepsOwnType(const VeriIdDef *id)
{
    if (id->IsVar()) return !id->IsSecondaryFlag22();
    return id->IsParam() || id->IsInst() || id->IsBlockId() || id->IsGenVar();
}

} // namespace

// Puts the contents of this value onto the declared ids so that elaboration sees them there. The
// ids get copies of the member values and types, while this value stays complete and can be
// installed again. Parameter expressions are handed over as plain pointers, so they must outlive
// their use by the ids. CollectFromIds is the way back.
void VeriScopeValue::InstallOnIds(unsigned copy, unsigned extra)
{
    MapIterator iter;
    for (iter.First(_values); MapItem *item = iter.Item(); iter.Next()) {
        VeriIdDef *id = static_cast<VeriIdDef *>(const_cast<void *>(item->Key()));
        VeriValue *member = static_cast<VeriValue *>(const_cast<void *>(item->Value()));
        if (!id) continue;
        // With the owner link in place, CopyWithOwner would copy this whole container and return
        // the member's counterpart inside it. Clearing the link limits the copy to the member and
        // what lies below it. The link is restored right after.
        VeriValue *owner = member && member->GetOwnerValue() == this ? member->SetOwnerValue(nullptr) : nullptr;
        VeriValue *installed = member ? member->CopyWithOwner(nullptr) : nullptr;
        if (owner) member->SetOwnerValue(owner);
        // An id that had no value gets none back.
        const VeriValue *held = id->GetElaboratedValue();
        // A marked value is a placeholder for a scope that had none. When the id also holds a
        // placeholder now, the copy is dropped and the id is assigned null, so placeholders do not
        // turn into real values over repeated rounds of installing and collecting.
        if (installed && installed->GetScopeFlag() && held && held->GetScopeFlag()) {
            delete installed;
            installed = nullptr;
        }
        id->AssignValue(installed);
    }
    // Parameters read their stored expressions; members take copies of their types.
    for (iter.First(_param_values); MapItem *item = iter.Item(); iter.Next()) {
        VeriIdDef *param = static_cast<VeriIdDef *>(const_cast<void *>(item->Key()));
        if (param) param->SetActualType(static_cast<VeriExpression *>(item->Value()));
    }
    for (iter.First(_member_constraints); MapItem *item = iter.Item(); iter.Next()) {
        VeriIdDef *id = static_cast<VeriIdDef *>(const_cast<void *>(item->Key()));
        const VeriConstraint *type = static_cast<const VeriConstraint *>(item->Value());
        if (!id || !type || !KeepsOwnType(id)) continue;
        // With copy set, the types are copied together with their elements. A plain copy may refer
        // to the type cache, and for that case HandCacheToScope below moves the cache to the
        // scope.
        id->SetConstraint(copy ? type->CopyWithElements() : type->Copy());
    }
    HandCacheToScope(copy);
    if (_child_value) _child_value->InstallOnIds(copy, extra);
}

// The plain copies of the member types installed refer into the type cache: the scope holds it
// while they are in use and the value keeps none. A scope that holds a cache of its own keeps
// it, and so does this value.
void VeriScopeValue::HandCacheToScope(unsigned copy)
{
    if (copy || !_constraint_cache || !_scope) return;
    const Map *held = _scope->GetConstraintCache();
    if (held && held != _constraint_cache) return;
    _scope->SetConstraintCache(_constraint_cache);
    // The pointer is given up just when the scope reports holding this very cache, so that a scope
    // which did not accept it leaves the cache with this value instead of losing it.
    if (_scope->GetConstraintCache() == _constraint_cache) _constraint_cache = nullptr;
}

namespace {

// A generate block's or loop's id: its value is collected under the label of its own scope.
unsigned IsGenerateBlockId(const VeriIdDef *id)
{
    const VeriModuleItem *item = id->IsBlockId() ? id->GetModuleItem() : nullptr;
    return item && (item->GetClassId() == ID_VeriGenerateBlock || item->GetClassId() == ID_VeriGenerateFor);
}

// A placeholder value for an id without one that opens a scope: the values its scope's
// declarations hold, taken from them.
VeriScopeValue *CollectScope(VeriScope *scope)
{
    VeriScopeValue *collected = new VeriScopeValue(scope);
    // The mark tells InstallOnIds that this value stands for an id that had none. Ids in the scope
    // that hold nothing get no entry here, unlike in CollectFromIds, where each id of the template
    // does.
    collected->SetScopeFlag();
    MapIterator iter;
    for (iter.First(scope->GetDeclarations()); MapItem *item = iter.Item(); iter.Next()) {
        VeriIdDef *declared = static_cast<VeriIdDef *>(item->Value());
        if (VeriValue *taken = declared ? declared->TakeElaboratedValue() : nullptr) collected->SetValue(declared, taken);
    }
    return collected;
}

} // namespace

// The reverse of InstallOnIds, with this value's members as the template: the ids hand what
// they hold to the target. A member that had no value comes back as a marked empty value when
// it stands for a scope, so that installing it again gives the id nothing.
void VeriScopeValue::CollectFromIds(VeriValue *target)
{
    VeriScopeValue *into = target ? target->ToScopeValue() : nullptr;
    // The target must be another scope value. Collecting into the template itself would change the
    // map while it is being walked.
    if (!into || into == this) return;
    MapIterator iter;
    for (iter.First(_values); MapItem *item = iter.Item(); iter.Next()) {
        VeriIdDef *id = static_cast<VeriIdDef *>(const_cast<void *>(item->Key()));
        VeriValue *member = static_cast<VeriValue *>(item->Value());
        if (!id) continue;
        VeriValue *taken = id->TakeElaboratedValue();
        // The template has a scope value here but the id holds none. Its inner ids may still hold
        // values, so they are collected into a marked value of the same scope, with the old member
        // as the template for the next level.
        if (!taken && member && member != this && member->IsScopeValue() && !member->IsModportValue()) {
            VeriScopeValue *nested = new VeriScopeValue(member->GetScope());
            nested->SetScopeFlag();
            member->CollectFromIds(nested);
            taken = nested;
        } else if (!taken && id->LocalScope() && id->LocalScope() != _scope && !id->IsModportId() &&
                   !IsGenerateBlockId(id)) {
            taken = CollectScope(id->LocalScope());
        }
        // The entry is made even when nothing was taken, so the target has the same set of ids as
        // the template. Later look-ups of such an id then end at this entry with null.
        into->SetValue(id, taken);
        // A view without an interface views the target.
        if (taken && taken->IsModportValue() && !taken->GetOwnerValue()) static_cast<VeriModportValue *>(taken)->RebindTo(into);
    }
    for (iter.First(_param_values); MapItem *item = iter.Item(); iter.Next()) {
        VeriIdDef *param = static_cast<VeriIdDef *>(const_cast<void *>(item->Key()));
        VeriExpression *actual = param ? param->GetActualType() : nullptr;
        if (!actual) continue;
        // The expression moves: it is recorded first and then cleared on the id, so the id no
        // longer refers to something the target may own and delete.
        into->RecordParamValue(param, actual);
        param->SetActualType(nullptr);
    }
    for (iter.First(_member_constraints); MapItem *item = iter.Item(); iter.Next()) {
        VeriIdDef *id = static_cast<VeriIdDef *>(const_cast<void *>(item->Key()));
        if (!id || !KeepsOwnType(id)) continue;
        if (VeriConstraint *type = id->TakeConstraint()) into->RecordMemberConstraint(id, type);
    }
    // The child value is collected in the same way, with the present child as template. If the
    // target has none yet, a marked one for the same scope is made, so that the two trees keep the
    // same shape.
    if (!_child_value) return;
    VeriValue *child = into->GetChildValue();
    if (!child) {
        VeriScopeValue *made = new VeriScopeValue(_child_value->GetScope());
        made->SetScopeFlag();
        into->SetChildValue(made);
        child = made;
    }
    _child_value->CollectFromIds(child);
}

// A linear search by pointer, the counterpart of a look-up by id. It is used to find the same
// place in a copy of the container. The value asked for should not be null, since emptied entries
// hold null and the first of those would match.
VeriIdDef *VeriScopeValue::GetOwnerIdOfValue(const VeriValue *value) const
{
    MapIterator iter;
    for (iter.First(_values); MapItem *item = iter.Item(); iter.Next())
        if (item->Value() == value) return static_cast<VeriIdDef *>(item->Key());
    return nullptr;
}

// Changes the link alone; the maps of the old and the new owner are not touched. Returning the old
// link lets callers clear it around a call that would otherwise climb to the owner, and then set
// it back.
VeriValue *VeriScopeValue::SetOwnerValue(VeriValue *owner)
{
    VeriValue *old = _owner_value;
    _owner_value = owner;
    return old;
}

// Called by a member that is being destroyed. The entry is emptied rather than removed, so the id
// stays known and the positions used by GetElementAt and SetElement do not shift. The child value
// is forgotten in the same way.
void VeriScopeValue::RemoveMember(const VeriValue *member)
{
    MapIterator iter;
    for (iter.First(_values); MapItem *item = iter.Item(); iter.Next())
        if (item->Value() == member) iter.SetValue(nullptr);
    if (_child_value == member) _child_value = nullptr;
}

// Does not delete the former child: it is returned and belongs to the caller. The callers here
// that ignore the result have checked first that there was no child.
VeriValue *VeriScopeValue::SetChildValue(VeriValue *child)
{
    VeriValue *old = _child_value;
    _child_value = child;
    return old;
}

unsigned VeriScopeValue::NumOfElements() const { return _values ? _values->Size() : 0; }

VeriValue *VeriScopeValue::GetElementAt(unsigned i) const
{
    return _values && i < _values->Size() ? static_cast<VeriValue *>(_values->GetValueAt(i)) : nullptr;
}

// Replaces the value at a position counted in map order and returns the old one, with its link to
// this container cleared, for the caller to own. A position out of range deletes the new value,
// because the call takes it over in every case.
VeriValue *VeriScopeValue::SetElement(unsigned i, VeriValue *value)
{
    DRAVIK_ASSERT(_values && i < _values->Size());
    if (!_values || i >= _values->Size()) {
        delete value;
        return nullptr;
    }
    // By position in constant time: the entry of the key at i takes the value in place.
    const void *key = _values->GetKeyAt(i);
    VeriValue *old = static_cast<VeriValue *>(_values->GetValueAt(i));
    _values->Insert(key, value, 1);
    if (value && !IsModportValue()) value->SetOwnerValue(this);
    if (old && old->GetOwnerValue() == this) old->SetOwnerValue(nullptr);
    return old;
}

void VeriScopeValue::AppendNets(Array *nets) const
{
    MapIterator iter;
    for (iter.First(_values); MapItem *item = iter.Item(); iter.Next()) {
        const VeriValue *member = static_cast<const VeriValue *>(item->Value());
        if (member) member->AppendNets(nets);
    }
}

void VeriScopeValue::SetNetLocations(LineFileWord linefile)
{
    MapIterator iter;
    for (iter.First(_values); MapItem *item = iter.Item(); iter.Next()) {
        VeriValue *member = static_cast<VeriValue *>(item->Value());
        if (member) member->SetNetLocations(linefile);
    }
}

VeriIdDef *VeriScopeValue::GetScopeModule() const { return _scope ? _scope->GetContainingModule() : nullptr; }

// Copies what is not a member value. It must run after CopyConstraintCache has filled the map:
// types that refer to arrays of the old cache are then resolved to the arrays of the copy. The
// reference maps are copied as maps, so both values point to the same members and types. Parameter
// expressions are duplicated when owned and shared otherwise.
void VeriScopeValue::CopyTail(VeriScopeValue *copy, Map *copy_map) const
{
    // Owned parameter expressions are copied, so that the copy outlives this value.
    VeriMapForCopy id_map(POINTER_HASH, 2);
    if (OwnsParamValues()) copy->SetOwnsParamValues();
    MapIterator iter;
    for (iter.First(_param_values); MapItem *item = iter.Item(); iter.Next()) {
        if (!copy->_param_values) copy->_param_values = new Map(POINTER_HASH);
        const VeriExpression *expr = static_cast<const VeriExpression *>(item->Value());
        copy->_param_values->Insert(item->Key(), OwnsParamValues() && expr ? expr->CopyExpr(id_map) : expr);
    }
    for (iter.First(_member_constraints); MapItem *item = iter.Item(); iter.Next()) {
        const VeriConstraint *c = static_cast<const VeriConstraint *>(item->Value());
        if (!copy->_member_constraints) copy->_member_constraints = new Map(POINTER_HASH);
        copy->_member_constraints->Insert(item->Key(), c ? c->CopyResolved(copy_map) : nullptr);
    }
    if (_hidden_ids) copy->_hidden_ids = new Set(*_hidden_ids);
    if (_ref_members) copy->_ref_members = new Map(*_ref_members);
    if (_ref_constraints) copy->_ref_constraints = new Map(*_ref_constraints);
    copy->_scope_flags |= _scope_flags & 1;
}

Map *VeriScopeValue::CopyConstraintCache(Map *copy_map) const
{
    if (!_constraint_cache) return nullptr;
    Map *cache = new Map(POINTER_HASH, _constraint_cache->Size());
    MapIterator iter;
    // The arrays first, so that constraints of one array referring to another resolve.
    for (iter.First(_constraint_cache); MapItem *item = iter.Item(); iter.Next()) {
        const Array *constraints = static_cast<const Array *>(item->Value());
        Array *fresh = constraints ? new Array(constraints->Size()) : nullptr;
        if (constraints && copy_map) copy_map->Insert(constraints, fresh, 1);
        cache->Insert(item->Key(), fresh);
    }
    // All the new arrays exist and are mapped by now. A type in the first array that refers to the
    // third therefore finds the third's new array, though that one may still be empty at this
    // moment; it is filled when the walk reaches it.
    for (iter.First(_constraint_cache); MapItem *item = iter.Item(); iter.Next()) {
        const Array *constraints = static_cast<const Array *>(item->Value());
        Array *fresh = static_cast<Array *>(cache->GetValue(item->Key()));
        for (unsigned k = 0; constraints && k < constraints->Size(); k++) {
            const VeriConstraint *c = static_cast<const VeriConstraint *>(constraints->At(k));
            fresh->InsertLast(c ? c->CopyResolved(copy_map) : nullptr);
        }
    }
    return cache;
}

namespace {

// A member is copied together with its owner: the owner is copied and the result is the
// member's counterpart in that copy (a loop inside a loop, an array of several dimensions, is
// an iteration of its owner).
VeriValue *CounterpartInOwnerCopy(const VeriValue *owner, const VeriValue *member, Map *copy_map)
{
    VeriValue *owner_copy = owner->CopyWithOwner(copy_map);
    DRAVIK_ASSERT(owner_copy);
    if (!owner_copy) return nullptr;
    // The same place is found in the copy by loop index or by id, not by pointer. If the member is
    // the iteration with index 2, the owner's copy is asked for index 2. This holds because copies
    // keep their indices and ids.
    VeriValue *copied_val = owner->IsGenerateForValue() ? owner_copy->GetIterationValue(owner->GetIterationIndexOfValue(member))
                                                        : owner_copy->GetValue(owner->GetOwnerIdOfValue(member));
    DRAVIK_ASSERT(copied_val);
    // Normally the copied owner lives on through the owner link of the member returned, and goes
    // when that member is deleted. Without a counterpart nobody would hold it, so it is deleted
    // here.
    if (!copied_val) delete owner_copy;
    return copied_val;
}

} // namespace

VeriValue *VeriScopeValue::CopyWithOwner(Map *copy_map) const
{
    // Copying a member that has an owner climbs up the owner links to the topmost value, copies
    // the tree from there and returns the matching member. A caller that wants just the part below
    // a value has to clear its owner link first.
    if (_owner_value) return CounterpartInOwnerCopy(_owner_value, this, copy_map);
    VeriScopeValue *copy = new VeriScopeValue(_scope);
    // A map of this copy's own: the cache's arrays go to the copy's.
    Map *own_map = copy_map ? new Map(*copy_map) : new Map(POINTER_HASH);
    // The cache goes first because it fills the map with pairs of old and new arrays, which the
    // copies of the members and types below use to refer to the new cache.
    copy->_constraint_cache = CopyConstraintCache(own_map);
    MapIterator iter;
    for (iter.First(_values); MapItem *item = iter.Item(); iter.Next()) {
        VeriValue *member = static_cast<VeriValue *>(item->Value());
        VeriValue *member_copy = nullptr;
        if (member) {
            // Without this the member's copy would start with its owner, which is this value, and
            // the two would call each other without end. StoreMember links the copy to its new
            // container; a view is left unlinked and is bound in the last step.
            VeriValue *owner = member->GetOwnerValue() == this ? member->SetOwnerValue(nullptr) : nullptr;
            member_copy = member->CopyWithOwner(own_map);
            if (owner) member->SetOwnerValue(owner);
        }
        copy->StoreMember(static_cast<VeriIdDef *>(item->Key()), member_copy);
    }
    CopyTail(copy, own_map);
    if (_child_value) copy->_child_value = _child_value->CopyWithOwner(own_map);
    delete own_map;
    // A modport member views the copy: its owner, and the copy's members for its items.
    for (iter.First(copy->_values); MapItem *item = iter.Item(); iter.Next()) {
        VeriValue *member = static_cast<VeriValue *>(const_cast<void *>(item->Value()));
        if (member && member->IsModportValue() && !member->GetOwnerValue()) static_cast<VeriModportValue *>(member)->RebindTo(copy);
    }
    return copy;
}

// ---- VeriModportValue ----

VeriModportValue::VeriModportValue(VeriScope *scope, VeriValue *owner) : VeriScopeValue(scope) { _owner_value = owner; }

// A view owns the values of its named ports; its plain items belong to the interface and are left
// alone. With an owner link still set, deleting the view also deletes the interface it views, so
// containers clear the link first when they own that interface. Both the map and the link are null
// at the end, so the base destructor finds nothing to delete twice.
VeriModportValue::~VeriModportValue()
{
    if (_owner_value) _owner_value->RemoveMember(this);
    MapIterator iter;
    for (iter.First(_values); MapItem *item = iter.Item(); iter.Next()) {
        const VeriIdDef *id = static_cast<const VeriIdDef *>(item->Key());
        VeriValue *member = static_cast<VeriValue *>(item->Value());
        if (!member || !id || !id->IsNamedPort()) continue;
        if (member->GetOwnerValue() == this) member->SetOwnerValue(nullptr);
        delete member;
    }
    delete _values;
    _values = nullptr;
    VeriValue *owner = _owner_value;
    _owner_value = nullptr;
    delete owner;
}

// Differs from the scope version in ownership: a replaced value is deleted when the id is a named
// port, while for a plain item the old value still belongs to the interface and is just forgotten.
// No owner link is set on the new value either.
void VeriModportValue::SetValue(VeriIdDef *id, VeriValue *value)
{
    if (!id) {
        delete value;
        return;
    }
    if (!_values) _values = new Map(POINTER_HASH);
    MapItem *item = _values->GetItem(id);
    VeriValue *old = item ? static_cast<VeriValue *>(item->Value()) : nullptr;
    _values->Insert(id, value, 1);
    if (old && old != value && id->IsNamedPort()) {
        if (old->GetOwnerValue() == this) old->SetOwnerValue(nullptr);
        delete old;
    }
}

// An item that names a member of the interface shares its value with the interface: the
// interface's member changes with it (the one there before is deleted unless it is the one
// handed back).
VeriValue *VeriModportValue::SetElement(unsigned i, VeriValue *value)
{
    DRAVIK_ASSERT(_values && i < _values->Size());
    if (!_values || i >= _values->Size()) {
        delete value;
        return nullptr;
    }
    const VeriIdDef *id = static_cast<const VeriIdDef *>(_values->GetKeyAt(i));
    VeriValue *old = static_cast<VeriValue *>(_values->GetValueAt(i));
    _values->Insert(id, value, 1);
    if (old && old->GetOwnerValue() == this) old->SetOwnerValue(nullptr);
    VeriScopeValue *interface_value = _owner_value ? _owner_value->ToScopeValue() : nullptr;
    if (id && !id->IsNamedPort() && interface_value) {
        // A modport item can be an id of its own that stands for the interface's member. The
        // interface is keyed by the member's id, so the actual id is used when there is one.
        VeriIdDef *named = id->GetActualId() ? id->GetActualId() : const_cast<VeriIdDef *>(id);
        const Map *members = interface_value->GetMemberValues();
        if (!members || !members->GetItem(named)) {
            // The interface has no entry for this member yet, so the value is stored there as new
            // and the interface becomes its owner. Otherwise the entry is swapped, and a value
            // replaced there that is not the one being returned would have no holder, so it is
            // deleted.
            interface_value->StoreMember(named, value);
        } else {
            VeriValue *replaced = interface_value->SwapMember(named, value);
            if (replaced && replaced != old) delete replaced;
        }
    }
    // The old value goes to the caller, who may delete it. A link to the interface left on it
    // would then delete the whole interface.
    if (old && old->GetOwnerValue() == _owner_value) old->SetOwnerValue(nullptr);
    return old;
}

VeriValue *VeriModportValue::CopyWithOwner(Map *copy_map) const
{
    // A view bound to an interface is copied through that interface, and the result is the view
    // inside the interface's copy. The code below handles an unbound view: named ports are copied,
    // while plain items get an empty entry that RebindTo fills in from the new interface.
    if (_owner_value) return VeriScopeValue::CopyWithOwner(copy_map);
    VeriModportValue *copy = new VeriModportValue(_scope, nullptr);
    MapIterator iter;
    for (iter.First(_values); MapItem *item = iter.Item(); iter.Next()) {
        VeriIdDef *id = static_cast<VeriIdDef *>(item->Key());
        VeriValue *member = static_cast<VeriValue *>(item->Value());
        VeriValue *member_copy = nullptr;
        if (member && id->IsNamedPort()) {
            // Copied alone: through its owner link it would copy this view again.
            VeriValue *owner = member->GetOwnerValue() == this ? member->SetOwnerValue(nullptr) : nullptr;
            member_copy = member->CopyWithOwner(copy_map);
            if (owner) member->SetOwnerValue(owner);
        }
        copy->SetValue(id, member_copy);
    }
    CopyTail(copy, copy_map);
    return copy;
}

// Binds the view to the interface, whatever it viewed before, and fills the plain items that are
// still empty. Items that already have a value keep it, so this suits a fresh copy. To refresh
// items after the interface's members changed, RebindToInterface is the one that overwrites.
void VeriModportValue::RebindTo(VeriScopeValue *interface_value)
{
    _owner_value = interface_value;
    MapIterator iter;
    for (iter.First(_values); MapItem *item = iter.Item(); iter.Next()) {
        const VeriIdDef *id = static_cast<const VeriIdDef *>(item->Key());
        if (!id || id->IsNamedPort() || item->Value()) continue;
        const VeriIdDef *named = id->GetActualId() ? id->GetActualId() : id;
        iter.SetValue(interface_value->GetValue(named));
    }
}

// The interface's name comes first: a modport master of an interface named bus gives "bus_master".
// A view that has no interface, or whose interface has no name, gives null. The caller frees the
// string.
char *VeriModportValue::CreateHierName() const
{
    VeriIdDef *owner_id = _scope ? _scope->Owner() : nullptr;
    char *outer = _owner_value && owner_id ? _owner_value->CreateHierName() : nullptr;
    if (!outer) return nullptr;
    char *name = Strings::concat(outer, "_", owner_id->Name());
    Strings::free(outer);
    return name;
}

// The members of a modport are the interface's: its view installs nothing of its own but the
// type cache and the child value.
void VeriModportValue::InstallOnIds(unsigned copy, unsigned extra)
{
    HandCacheToScope(copy);
    if (_child_value) _child_value->InstallOnIds(copy, extra);
}

// As it installs: nothing but the child value.
void VeriModportValue::CollectFromIds(VeriValue *target)
{
    VeriScopeValue *into = target ? target->ToScopeValue() : nullptr;
    if (!into || !_child_value) return;
    VeriValue *child = into->GetChildValue();
    if (!child) {
        VeriScopeValue *made = new VeriScopeValue(_child_value->GetScope());
        made->SetScopeFlag();
        into->SetChildValue(made);
        child = made;
    }
    _child_value->CollectFromIds(child);
}

// ---- VeriGenerateForValue ----

VeriGenerateForValue::VeriGenerateForValue(VeriIdDef *genvar)
    : _indices(new Array(2)), _values(new Array(2)), _genvar(genvar), _owner_value(nullptr), _cursor(0)
{
}

// Follows the same order as the scope value: leave the owner's map, unlink and delete the
// iterations, then delete the owner. The index array holds numbers in pointer form, so there is
// nothing behind its entries to free.
VeriGenerateForValue::~VeriGenerateForValue()
{
    if (_owner_value) _owner_value->RemoveMember(this);
    delete _indices;
    for (unsigned i = 0; i < _values->Size(); i++) {
        VeriValue *iteration = static_cast<VeriValue *>(_values->At(i));
        if (iteration && iteration->GetOwnerValue() == this) iteration->SetOwnerValue(nullptr);
        delete iteration;
    }
    delete _values;
    _genvar = nullptr;
    VeriValue *owner = _owner_value;
    _owner_value = nullptr;
    delete owner;
}

// The two arrays run in parallel: position i in one is the index of the value at position i in the
// other, so every change has to touch both. The index is stored in the pointer itself, and a
// negative one such as -1 comes back unchanged. Duplicate indices are not checked.
void VeriGenerateForValue::AddIteration(int index, VeriValue *value)
{
    _indices->InsertLast(reinterpret_cast<void *>((intptr_t)index));
    _values->InsertLast(value);
    if (value && !value->IsModportValue()) value->SetOwnerValue(this);
}

// Looks up by the loop's index, not by position: in a loop over 3, 2, 1, index 3 is at position 0.
// The first match counts. Null means either that there is no such index or that its iteration is
// empty.
VeriValue *VeriGenerateForValue::GetIterationValue(int index) const
{
    for (unsigned i = 0; i < _indices->Size(); i++)
        if ((int)(intptr_t)_indices->At(i) == index) return static_cast<VeriValue *>(_values->At(i));
    return nullptr;
}

// An unknown value gives 0, which is also a valid index, so callers must pass a value that is
// known to be an iteration of this loop.
int VeriGenerateForValue::GetIterationIndexOfValue(const VeriValue *value) const
{
    for (unsigned i = 0; i < _values->Size(); i++)
        if (_values->At(i) == value) return (int)(intptr_t)_indices->At(i);
    return 0;
}

VeriValue *VeriGenerateForValue::SetOwnerValue(VeriValue *owner)
{
    VeriValue *old = _owner_value;
    _owner_value = owner;
    return old;
}

// The slot is emptied but kept, because removing it would shift the later values against their
// indices.
void VeriGenerateForValue::RemoveMember(const VeriValue *member)
{
    for (unsigned i = 0; i < _values->Size(); i++)
        if (_values->At(i) == member) _values->Insert(i, nullptr);
}

VeriValue *VeriGenerateForValue::GetElementAt(unsigned i) const
{
    return i < _values->Size() ? static_cast<VeriValue *>(_values->At(i)) : nullptr;
}

// Here i is a position, not a loop index. The ownership rules are those of the scope version: the
// new value is taken over, or deleted when the position is out of range, and the old one is
// returned unlinked.
VeriValue *VeriGenerateForValue::SetElement(unsigned i, VeriValue *value)
{
    DRAVIK_ASSERT(i < _values->Size());
    if (i >= _values->Size()) {
        delete value;
        return nullptr;
    }
    VeriValue *old = static_cast<VeriValue *>(_values->At(i));
    _values->Insert(i, value);
    if (value && !value->IsModportValue()) value->SetOwnerValue(this);
    if (old && old->GetOwnerValue() == this) old->SetOwnerValue(nullptr);
    return old;
}

void VeriGenerateForValue::AppendNets(Array *nets) const
{
    for (unsigned i = 0; i < _values->Size(); i++) {
        const VeriValue *iteration = static_cast<const VeriValue *>(_values->At(i));
        if (iteration) iteration->AppendNets(nets);
    }
}

void VeriGenerateForValue::SetNetLocations(LineFileWord linefile)
{
    for (unsigned i = 0; i < _values->Size(); i++) {
        VeriValue *iteration = static_cast<VeriValue *>(_values->At(i));
        if (iteration) iteration->SetNetLocations(linefile);
    }
}

// As with a scope value, an owned loop is copied through its owner. Otherwise the iterations are
// copied one by one with their links cleared meanwhile. Empty iterations are kept as empty so that
// positions and indices agree, and the cursor is copied so that the copy continues at the same
// iteration.
VeriValue *VeriGenerateForValue::CopyWithOwner(Map *copy_map) const
{
    if (_owner_value) return CounterpartInOwnerCopy(_owner_value, this, copy_map);
    VeriGenerateForValue *copy = new VeriGenerateForValue(_genvar);
    copy->_cursor = _cursor;
    for (unsigned i = 0; i < _values->Size(); i++) {
        VeriValue *iteration = static_cast<VeriValue *>(_values->At(i));
        VeriValue *iteration_copy = nullptr;
        if (iteration) {
            VeriValue *owner = iteration->GetOwnerValue() == this ? iteration->SetOwnerValue(nullptr) : nullptr;
            iteration_copy = iteration->CopyWithOwner(copy_map);
            if (owner) iteration->SetOwnerValue(owner);
        }
        copy->AddIteration((int)(intptr_t)_indices->At(i), iteration_copy);
    }
    return copy;
}

char *VeriGenerateForValue::CreateHierName() const { return _owner_value ? _owner_value->CreateHierName() : nullptr; }

void VeriGenerateForValue::InstallOnIds(unsigned copy, unsigned extra)
{
    // The cursor points to the next iteration, so the current one is just before it. After two
    // calls of InstallNextIteration the cursor is 2 and position 1 is installed. Before the first
    // call the cursor is 0 and the first iteration is used.
    const unsigned position = _cursor ? _cursor - 1 : 0;
    VeriValue *iteration = position < _values->Size() ? static_cast<VeriValue *>(_values->At(position)) : nullptr;
    if (iteration) iteration->InstallOnIds(copy, extra);
}

// Describes the loop as an array from its first index to its last, for example [0:3] for the
// indices 0, 1, 2, 3 or [3:0] for the reverse order. Iterations with compatible records share one
// element type; as soon as one differs, each element keeps its own. A loop without iterations
// gives null.
VeriConstraint *VeriGenerateForValue::CreateConstraint() const
{
    if (!_indices->Size() || !_values->Size()) return nullptr;
    Array *elements = new Array(_values->Size());
    for (unsigned i = 0; i < _values->Size(); i++) {
        const VeriValue *iteration = static_cast<const VeriValue *>(_values->At(i));
        elements->InsertLast(iteration ? iteration->CreateConstraint() : nullptr);
    }
    const VeriValue *first_iteration = static_cast<const VeriValue *>(_values->At(0));
    VeriConstraint *first = first_iteration ? first_iteration->CreateConstraint() : nullptr;
    const int left = (int)(intptr_t)_indices->At(0), right = (int)(intptr_t)_indices->At(_indices->Size() - 1);
    // Iterations of different shapes (interfaces of other parameter values) are kept each.
    unsigned differ = 0;
    for (unsigned i = 0; first && first->IsRecordConstraint() && i < elements->Size() && !differ; i++) {
        const VeriConstraint *element = static_cast<const VeriConstraint *>(elements->At(i));
        differ = !element || !element->IsCompatible(first);
    }
    if (differ) {
        delete first;
        return new VeriInstanceArrayConstraint(new VeriRangeConstraint(left, right), elements);
    }
    // All elements agree with the first, so the separately made first type serves for the array
    // and the individual ones are no longer needed.
    for (unsigned i = 0; i < elements->Size(); i++) delete static_cast<VeriConstraint *>(elements->At(i));
    delete elements;
    return new VeriArrayConstraint(new VeriRangeConstraint(left, right), first);
}

TypeRange *VeriGenerateForValue::CreateTypeRange(const VeriConstraint *constraint, unsigned flag) const
{
    VeriConstraint *made = nullptr;
    if (!constraint) {
        // An array over the iteration indices.
        const int left = _indices->Size() ? (int)(intptr_t)_indices->At(0) : 0;
        const int right = _indices->Size() ? (int)(intptr_t)_indices->At(_indices->Size() - 1)
                                           : (int)_values->Size() - 1;
        // The iteration's CreateTypeRange reads just the array levels of this constraint. The
        // scalar element type ends those levels and is not used for the members, which the
        // iteration describes itself. The constraint is deleted once the type range is built.
        made = new VeriArrayConstraint(new VeriRangeConstraint(left, right), new VeriScalarTypeConstraint(VERI_REG));
        constraint = made;
    }
    TypeRange *type = nullptr;
    // The first iteration that gives a type speaks for the whole array. Empty iterations are
    // passed over.
    for (unsigned i = 0; i < _values->Size() && !type; i++) {
        const VeriValue *iteration = static_cast<const VeriValue *>(_values->At(i));
        if (iteration) type = iteration->CreateTypeRange(constraint, flag);
    }
    delete made;
    return type;
}

// Moves the loop on by one iteration and puts its values on the ids. The cursor moves even for an
// empty iteration, in which case the ids keep what they held. The types are installed as full
// copies, so the type cache stays with the iteration. After the last iteration the call does
// nothing.
void VeriGenerateForValue::InstallNextIteration()
{
    if (_cursor >= _values->Size()) return;
    VeriValue *iteration = static_cast<VeriValue *>(_values->At(_cursor++));
    if (iteration) iteration->InstallOnIds(1, 0);
}

// Every iteration hands the ids' values to the one target; a modport iteration stands for
// its interface.
void VeriGenerateForValue::CollectFromIds(VeriValue *target)
{
    for (unsigned i = 0; target && i < _values->Size(); i++) {
        VeriValue *iteration = static_cast<VeriValue *>(_values->At(i));
        if (iteration && iteration->IsModportValue() && iteration->GetOwnerValue()) iteration = iteration->GetOwnerValue();
        if (iteration && iteration != target) iteration->CollectFromIds(target);
    }
}

void VeriGenerateForValue::AppendTo(Array *values)
{
    for (unsigned i = 0; values && i < _values->Size(); i++) {
        VeriValue *iteration = static_cast<VeriValue *>(_values->At(i));
        if (iteration) iteration->AppendTo(values);
    }
}


// ---- Collection of a scope tree into a scope value ----

namespace {

// The label id a generate block or loop declares in its own scope, or null.
VeriIdDef *GenerateLabelOf(const VeriScope *scope)
{
    const Map *declared = scope ? scope->GetDeclarations() : nullptr;
    if (!declared) return nullptr;
    VeriIdDef *label = static_cast<VeriIdDef *>(declared->GetValue(" gen_block_label"));
    return label ? label : static_cast<VeriIdDef *>(declared->GetValue(" gen_loop_label"));
}

// The value an id holds, taken from it; the value being filled stays where it is (a scope's
// label may hold the value that collects its scope).
VeriValue *TakeIdValue(VeriIdDef *id, const VeriValue *into)
{
    if (id->GetElaboratedValue() == into) return nullptr;
    return id->TakeElaboratedValue();
}

} // namespace

// Moves the values held by the ids of this scope tree into one scope value. Child scopes come
// first, then the scope's own declarations, then the binding of modport views, and last the base
// class. The visited set holds every id already dealt with, and base class scopes as well, so
// nothing is taken twice. The outermost call makes the set and deletes it at the end.
void VeriScope::CollectScopeValue(VeriScopeValue *value, VeriIdDef *skip_id, unsigned keep_generate_values,
                                  Set *visited, unsigned no_base_class)
{
    if (!value) return;
    // A package's members live in the package's own netlist.
    const VeriIdDef *unit = GetContainingModule();
    if (unit && unit->IsUnitIdOfPackage() && !GetContainingClass()) return;
    Set *made = visited ? nullptr : new Set(POINTER_HASH);
    if (made) visited = made;
    // The type cache moves along with the values whose types refer to it. If the value already has
    // a cache, both stay where they are.
    if (Map *cache = GetConstraintCache()) {
        if (!value->GetConstraintCache()) {
            value->SetConstraintCache(cache);
            SetConstraintCache(nullptr);
        }
    }
    SetIterator children;
    for (children.First(_children); SetItem *item = children.Item(); children.Next()) {
        VeriScope *child = static_cast<VeriScope *>(item->Key());
        if (!child || child == this) continue;
        VeriIdDef *owner = child->Owner();
        VeriIdDef *label = GenerateLabelOf(child);
        if (label || (!keep_generate_values && owner && owner->IsBlockId() && owner->HasGeneratedName())) {
            // A generate block's value is held by the label declared inside the block, so it is
            // stored under that label. GetValue knows this and translates the block's id into its
            // label.
            if (label && label != skip_id && !visited->GetItem(label)) {
                value->SetValue(label, TakeIdValue(label, value));
                visited->Insert(label);
            }
            if (!keep_generate_values) {
                // The block is known by its label's value (a member of its own would hide it).
                if (owner) visited->Insert(owner);
                // The block's types go with its value.
                const Map *members = value->GetMemberValues();
                VeriValue *block = label && members ? static_cast<VeriValue *>(members->GetValue(label)) : nullptr;
                if (block && block->IsScopeValue() && !block->GetConstraintCache() && child->GetConstraintCache()) {
                    block->SetConstraintCache(child->GetConstraintCache());
                    child->SetConstraintCache(nullptr);
                }
                // The block's scope is not entered, since its label's value already carries the
                // contents. With keep_generate_values set, control goes on instead and the block
                // is collected below like any other scope with an owner.
                continue;
            }
        }
        if (!owner) {
            // A scope without an owner has no id to store a value under, so its declarations go
            // straight into the value being filled. FindInScopeValue treats such scopes in the
            // same way.
            child->CollectScopeValue(value, skip_id, keep_generate_values, visited, no_base_class);
            continue;
        }
        if (owner->IsPrototypeId() || owner->IsModuleId() || owner == skip_id || visited->GetItem(owner)) continue;
        // A modport's scope becomes a view of the value being filled; any other becomes a plain
        // scope value. Both are marked as made for a scope, which InstallOnIds checks when it
        // decides whether an id gets a value back.
        VeriScopeValue *child_value =
            owner->IsModportId() ? new VeriModportValue(child, value) : new VeriScopeValue(child);
        child_value->SetScopeFlag();
        // A function's or block's own value goes with the members of its scope.
        if (!owner->IsModportId() && !owner->IsClassOrInterfaceType()) {
            // The owner's plain value, such as a function's result, is stored inside the new scope
            // value under the owner's own id. This is the nested entry that SetValue and
            // ReplaceIdValue look for when they are given a plain value for that id.
            if (VeriValue *own = TakeIdValue(owner, value)) child_value->SetValue(owner, own);
        }
        // The owner is also among the declarations walked below. Marking it here keeps that walk
        // from replacing the scope value just made with the bare entry of the same id.
        visited->Insert(owner);
        child->CollectScopeValue(child_value, skip_id, keep_generate_values, visited, no_base_class);
        value->SetValue(owner, child_value);
    }
    MapIterator iter;
    for (iter.First(GetDeclarations()); MapItem *item = iter.Item(); iter.Next()) {
        VeriIdDef *id = static_cast<VeriIdDef *>(item->Value());
        if (!id || id == skip_id || visited->GetItem(id)) continue;
        visited->Insert(id);
        VeriValue *taken = TakeIdValue(id, value);
        // A plain item of a modport shares the interface's member (bound below).
        if (value->IsModportValue() && !id->IsNamedPort()) {
            // What a plain modport item still holds is not wanted, because the interface's member
            // takes its place. The empty entry is stored all the same, so that the item is known
            // to the view and can be bound.
            delete taken;
            taken = nullptr;
        }
        value->SetValue(id, taken);
        if (VeriExpression *actual = id->IsParam() ? id->GetActualType() : nullptr) {
            value->RecordParamValue(id, actual);
            id->SetActualType(nullptr);
        }
    }
    // Flag 0 has an effect just on modport views, as the scope and loop versions return at once
    // for it. It must come after the declarations, since the views look up the interface's members
    // by id and those have to be stored by then. Ports are left out: the view on an interface port
    // belongs to an interface elsewhere.
    for (iter.First(value->GetMemberValues()); MapItem *item = iter.Item(); iter.Next()) {
        const VeriIdDef *id = static_cast<const VeriIdDef *>(item->Key());
        VeriValue *member = static_cast<VeriValue *>(item->Value());
        if (id && member && member != value && !id->IsPort()) member->ClearMemberNets(value, 0);
    }
    VeriScope *base = no_base_class ? nullptr : GetBaseClassScope();
    if (base && base != this && !visited->GetItem(base)) {
        // Scopes are put into the set beside ids, which stops the walk if the inheritance chain
        // ever leads back to a scope already collected. The base members go into the child value,
        // so they stay apart from members of the same name in the derived class.
        visited->Insert(base);
        VeriValue *child = value->GetChildValue();
        if (!child) {
            child = new VeriScopeValue(base);
            value->SetChildValue(child);
        }
        if (VeriScopeValue *into = child->ToScopeValue()) base->CollectScopeValue(into, nullptr, 0, visited, 0);
    }
    delete made;
}

// ---- Member clean-up, nets by id, storage ----

void VeriScopeValue::ClearMemberNets(VeriValue *, unsigned flag)
{
    // The flag decides how deep the call goes: 0 stops here, anything else is passed on to all
    // members. Each member receives this value as its container, which is what a modport view
    // among them binds to.
    if (!flag) return;
    MapIterator iter;
    for (iter.First(_values); MapItem *item = iter.Item(); iter.Next()) {
        VeriValue *member = static_cast<VeriValue *>(item->Value());
        if (member && member != this) member->ClearMemberNets(this, flag);
    }
}

// A view of the scope value (or of none yet) takes its members for the plain items; what the
// items held before is not the view's, and a view of another interface is left alone.
void VeriModportValue::ClearMemberNets(VeriValue *scope_value, unsigned)
{
    VeriScopeValue *interface_value = scope_value ? scope_value->ToScopeValue() : nullptr;
    if (!interface_value || interface_value == this) return;
    if (!_owner_value) _owner_value = interface_value;
    if (_owner_value != interface_value) return;
    MapIterator iter;
    for (iter.First(_values); MapItem *item = iter.Item(); iter.Next()) {
        const VeriIdDef *id = static_cast<const VeriIdDef *>(item->Key());
        if (!id || id->IsNamedPort() || id->IsFunction() || id->IsTask()) continue;
        const VeriIdDef *named = id->GetActualId() ? id->GetActualId() : id;
        // This overwrites what the item held, unlike RebindTo, which fills empty items. The old
        // pointer is not deleted, because a view does not own its plain items. An item the
        // interface does not know becomes null.
        iter.SetValue(interface_value->GetValue(named));
    }
}

void VeriGenerateForValue::ClearMemberNets(VeriValue *, unsigned flag)
{
    if (!flag) return;
    for (unsigned i = 0; i < _values->Size(); i++) {
        VeriValue *iteration = static_cast<VeriValue *>(_values->At(i));
        if (iteration && !iteration->IsModportValue()) iteration->ClearMemberNets(iteration, flag);
    }
}

namespace {

// Appends the nets of a plain member value to the id's entry (made on first need).
void RecordNetsOf(const VeriIdDef *id, const VeriValue *member, Map *nets_by_id)
{
    Array nets(member->Size() ? member->Size() : 1);
    member->AppendNets(&nets);
    if (!nets.Size()) return;
    // One id can come up several times, for example once in each iteration of a loop. Its nets
    // then follow those already recorded: a member of 8 bits in a loop of 3 iterations ends up
    // with 24 nets under its id.
    Array *entry = static_cast<Array *>(nets_by_id->GetValue(id));
    if (!entry) {
        entry = new Array(nets.Size());
        nets_by_id->Insert(id, entry);
    }
    entry->Append(&nets);
}

} // namespace

// Parameters, genvars and modport views hold no nets of their own (a view's are the
// interface's, recorded under the interface's ids).
void VeriScopeValue::CollectNetsById(Map *nets_by_id) const
{
    if (!nets_by_id) return;
    MapIterator iter;
    for (iter.First(_values); MapItem *item = iter.Item(); iter.Next()) {
        const VeriIdDef *id = static_cast<const VeriIdDef *>(item->Key());
        const VeriValue *member = static_cast<const VeriValue *>(item->Value());
        if (!id || !member || member == this || member->IsModportValue() || id->IsParam() || id->IsGenVar() ||
            id->IsModportId())
            continue;
        if (member->IsScopeValue() || member->IsGenerateForValue()) member->CollectNetsById(nets_by_id);
        else RecordNetsOf(id, member, nets_by_id);
    }
    if (_child_value) _child_value->CollectNetsById(nets_by_id);
}

void VeriGenerateForValue::CollectNetsById(Map *nets_by_id) const
{
    for (unsigned i = 0; nets_by_id && i < _values->Size(); i++) {
        const VeriValue *iteration = static_cast<const VeriValue *>(_values->At(i));
        if (iteration && !iteration->IsModportValue()) iteration->CollectNetsById(nets_by_id);
    }
}

// Answers for the nets that belong to this scope. Empty members do not count against it, and
// parameters, genvars and views are passed over since they hold no nets of their own.
unsigned VeriScopeValue::AllBitsHaveNets() const
{
    MapIterator iter;
    for (iter.First(_values); MapItem *item = iter.Item(); iter.Next()) {
        const VeriIdDef *id = static_cast<const VeriIdDef *>(item->Key());
        const VeriValue *member = static_cast<const VeriValue *>(item->Value());
        if (!member || member == this || member->IsModportValue() || (id && (id->IsParam() || id->IsGenVar())))
            continue;
        if (!member->AllBitsHaveNets()) return 0;
    }
    return 1;
}

unsigned VeriGenerateForValue::AllBitsHaveNets() const
{
    for (unsigned i = 0; i < _values->Size(); i++) {
        const VeriValue *iteration = static_cast<const VeriValue *>(_values->At(i));
        if (iteration && !iteration->IsModportValue() && !iteration->AllBitsHaveNets()) return 0;
    }
    return 1;
}

// Makes room ahead for the declarations that have no entry yet, without adding entries. With 10
// members stored and 3 declarations missing, the rebuilt map is made for 13. Member order is kept
// in the rebuild because GetElementAt and SetElement count by position.
void VeriScopeValue::ResizeMembers()
{
    unsigned missing = 0;
    MapIterator iter;
    for (iter.First(_scope ? _scope->GetDeclarations() : nullptr); MapItem *item = iter.Item(); iter.Next())
        if (!_values || !_values->GetItem(item->Value())) missing++;
    if (_values && _values->HasGarbage()) {
        // The live entries again from the first slot, in their order.
        Map *compact = new Map(POINTER_HASH, _values->Size() + missing);
        for (iter.First(_values); MapItem *item = iter.Item(); iter.Next()) compact->Insert(item->Key(), item->Value(), 0, 1);
        delete _values;
        _values = compact;
        return;
    }
    if (!missing) return;
    if (!_values) _values = new Map(POINTER_HASH, missing);
    else _values->Reserve(missing);
}

// Stores the value at the level of the class hierarchy that the id belongs to. This level counts
// when it already has an entry or its scope declares this very id; comparing the id, not just its
// name, keeps a base class member of the same name apart. Otherwise the child value is asked. The
// last level stores it even if undeclared.
void VeriScopeValue::SetClassValue(VeriIdDef *id, VeriValue *value)
{
    if (!id) {
        delete value;
        return;
    }
    const Map *declared = _scope ? _scope->GetDeclarations() : nullptr;
    const unsigned here = (_values && _values->GetItem(id)) || (declared && id->Name() && declared->GetValue(id->Name()) == id);
    if (!here && _child_value) {
        _child_value->SetClassValue(id, value);
        return;
    }
    StoreMember(id, value);
}

// Cuts the loop to the count from its end, deleting the iterations removed, or extends it with
// empty ones. New indices continue the direction of the last two: 3, 2 goes on with 1, 0, and 0, 1
// goes on with 2, 3. A single index counts upwards from there, and an empty loop starts at 0.
void VeriGenerateForValue::SetIterationCount(unsigned count)
{
    while (_values->Size() > count) {
        VeriValue *iteration = static_cast<VeriValue *>(_values->RemoveLast());
        _indices->RemoveLast();
        if (iteration && iteration->GetOwnerValue() == this) iteration->SetOwnerValue(nullptr);
        delete iteration;
    }
    const unsigned size = _indices->Size();
    const int step = size >= 2 && (int)(intptr_t)_indices->At(size - 1) < (int)(intptr_t)_indices->At(size - 2) ? -1 : 1;
    int next = size ? (int)(intptr_t)_indices->At(size - 1) + step : 0;
    for (unsigned i = size; i < count; i++, next += step) AddIteration(next, nullptr);
    // After a cut the cursor may point past the end. Bringing it back to the count means
    // InstallOnIds uses the last remaining iteration, while InstallNextIteration has nothing more
    // to install.
    if (_cursor > count) _cursor = count;
}

// ---- Values of interface ports ----

namespace {

// A copy of the value alone (its members and iterations, not its owner); a modport view is
// copied with its interface, whose copy owns it.
VeriValue *CopyAlone(const VeriValue *value)
{
    if (!value) return nullptr;
    if (value->IsModportValue()) return value->CopyWithOwner(nullptr);
    VeriValue *self = const_cast<VeriValue *>(value);
    // The link is cleared for the time of the copy and then restored, so the value is unchanged
    // afterwards although it came in as const. With the link set, the owner and all the siblings
    // would be copied too.
    VeriValue *owner = self->SetOwnerValue(nullptr);
    VeriValue *copy = value->CopyWithOwner(nullptr);
    self->SetOwnerValue(owner);
    return copy;
}

// The bounds of an unpacked dimension.
void BoundsOf(const VeriConstraint *unpacked, int *left, int *right)
{
    const VeriConstraint *index = unpacked->GetIndexConstraint();
    *left = index ? index->Left() : unpacked->Left();
    *right = index ? index->Right() : unpacked->Right();
}

} // namespace

// Without a dimension the copy of this instance (with its owner when it has one, so that its
// hierarchical name holds); with one, an array whose every element refers to this instance.
VeriValue *VeriScopeValue::CreateInterfacePortValue(const VeriConstraint *constraint, VeriIdDef *id, const char *name,
                                                    const VeriConstraint *unpacked) const
{
    if (!unpacked || !unpacked->IsArrayConstraint()) return CopyWithOwner(nullptr);
    int left = 0, right = 0;
    BoundsOf(unpacked, &left, &right);
    const int step = left <= right ? 1 : -1;
    VeriGenerateForValue *array = new VeriGenerateForValue(nullptr);
    // The end is tested after the element is added, so a range such as [0:0] gives one element,
    // and both directions work with the same loop. For [3:0] the indices are 3, 2, 1, 0. Each
    // element is a separate copy, and a further dimension becomes an array inside the element.
    for (int index = left;; index += step) {
        VeriValue *element = unpacked->GetElementConstraint() && unpacked->GetElementConstraint()->IsArrayConstraint()
                                 ? CreateInterfacePortValue(constraint, id, name, unpacked->GetElementConstraint())
                                 : CopyAlone(this);
        array->AddIteration(index, element);
        if (index == right) break;
    }
    return array;
}

// An array of instances on a formal array of as many elements: the same iterations under the
// formal's indices, left to right; another length gives null. Without a dimension, a copy.
VeriValue *VeriGenerateForValue::CreateInterfacePortValue(const VeriConstraint *constraint, VeriIdDef *id,
                                                          const char *name, const VeriConstraint *unpacked) const
{
    if (!unpacked || !unpacked->IsArrayConstraint()) return CopyAlone(this);
    int left = 0, right = 0;
    BoundsOf(unpacked, &left, &right);
    // For a formal [7:4] the length is 4, so an array of four instances fits; its first iteration
    // gets index 7, the second 6, and so on. Matching goes by position, so the indices of the
    // actual array do not matter.
    const unsigned length = (unsigned)(left <= right ? right - left : left - right) + 1;
    if (length != _values->Size()) return nullptr;
    const int step = left <= right ? 1 : -1;
    const VeriConstraint *inner = unpacked->GetElementConstraint();
    VeriGenerateForValue *array = new VeriGenerateForValue(_genvar);
    for (unsigned i = 0; i < _values->Size(); i++) {
        const VeriValue *iteration = static_cast<const VeriValue *>(_values->At(i));
        VeriValue *element = nullptr;
        if (iteration && iteration->IsGenerateForValue()) {
            element = iteration->CreateInterfacePortValue(constraint, id, name, inner);
            if (!element) {
                // A mismatch in an inner dimension makes the whole connection fail. The array
                // built so far is deleted together with the elements already copied.
                delete array;
                return nullptr;
            }
        } else {
            element = CopyAlone(iteration);
        }
        array->AddIteration(left + step * (int)i, element);
    }
    return array;
}

// ---- Owners, members by name, re-binding and types ----

VeriIdDef *VeriScopeValue::GetScopeOwnerId() const { return _scope ? _scope->Owner() : nullptr; }

// Finds the member by name in this scope, or else in the owners outward. The value is taken over
// in every case: it is stored, or deleted when no scope on the way declares the name. A replaced
// value is returned for the caller to own. Null therefore does not tell whether a new entry was
// made or the name was unknown.
VeriValue *VeriScopeValue::SetMemberByName(const char *name, VeriValue *value)
{
    VeriIdDef *id = _scope && name ? _scope->FindLocal(name) : nullptr;
    if (!id) {
        if (_owner_value) return _owner_value->SetMemberByName(name, value);
        delete value;
        return nullptr;
    }
    if (_values && _values->GetItem(id)) return SwapMember(id, value);
    StoreMember(id, value);
    return nullptr;
}

// A loop has no names of its own, so the search moves on to its container. This is the step that
// lets a search started in an iteration leave the loop.
VeriValue *VeriGenerateForValue::SetMemberByName(const char *name, VeriValue *value)
{
    DRAVIK_ASSERT(_owner_value);
    if (_owner_value) return _owner_value->SetMemberByName(name, value);
    delete value;
    return nullptr;
}

// Each member views its own container: a modport this value, a nested value itself.
void VeriScopeValue::RebindToInterface(VeriValue *, Map *copy_map)
{
    MapIterator iter;
    for (iter.First(_values); MapItem *item = iter.Item(); iter.Next()) {
        VeriValue *member = static_cast<VeriValue *>(item->Value());
        if (member && member != this) member->RebindToInterface(this, copy_map);
    }
}

void VeriModportValue::RebindToInterface(VeriValue *interface_value, Map *copy_map)
{
    VeriScopeValue *into = interface_value ? interface_value->ToScopeValue() : nullptr;
    if (!_scope || !into || into == this) return;
    // A view of another interface (a port's, held by a unit's value) stays as it is.
    if (!_owner_value) _owner_value = into;
    if (_owner_value != into) return;
    MapIterator iter;
    for (iter.First(_values); MapItem *item = iter.Item(); iter.Next()) {
        VeriIdDef *id = static_cast<VeriIdDef *>(item->Key());
        if (!id) continue;
        if (id->IsNamedPort()) {
            // A named port has a value of its own rather than one of the interface. An empty one
            // takes the scope value its id holds at present; the value moves, so the id is left
            // without it.
            const VeriValue *held = item->Value() ? nullptr : id->GetElaboratedValue();
            if (held && held->IsScopeValue()) iter.SetValue(id->TakeElaboratedValue());
            continue;
        }
        if (id->IsFunction() || id->IsTask()) continue;
        const VeriIdDef *named = id->GetActualId() ? id->GetActualId() : id;
        // Value and type are replaced together so that the item always describes the interface's
        // present member. The type is copied because RecordMemberConstraint takes it over, while
        // the interface keeps the original.
        iter.SetValue(into->GetValue(named));
        const VeriConstraint *type = into->GetMemberConstraint(named);
        RecordMemberConstraint(id, type ? type->CopyResolved(copy_map) : nullptr);
    }
}

// A modport iteration views its own interface.
void VeriGenerateForValue::RebindToInterface(VeriValue *interface_value, Map *copy_map)
{
    for (unsigned i = 0; i < _values->Size(); i++) {
        VeriValue *iteration = static_cast<VeriValue *>(_values->At(i));
        if (!iteration) continue;
        iteration->RebindToInterface(iteration->IsModportValue() ? iteration->GetOwnerValue() : interface_value, copy_map);
    }
}

// Takes the type caches back from the scopes, the reverse of HandCacheToScope. Members go first,
// so if a nested value stands for the same scope, that one gets the cache. A value that already
// has a cache leaves the scope's cache where it is.
void VeriScopeValue::TakeConstraintCache()
{
    MapIterator iter;
    for (iter.First(_values); MapItem *item = iter.Item(); iter.Next()) {
        VeriValue *member = static_cast<VeriValue *>(item->Value());
        if (member && member != this && !member->IsModportValue()) member->TakeConstraintCache();
    }
    if (_constraint_cache || !_scope || !_scope->GetConstraintCache()) return;
    _constraint_cache = _scope->GetConstraintCache();
    _scope->SetConstraintCache(nullptr);
}

void VeriGenerateForValue::TakeConstraintCache()
{
    for (unsigned i = 0; i < _values->Size(); i++) {
        VeriValue *iteration = static_cast<VeriValue *>(_values->At(i));
        if (iteration && !iteration->IsModportValue()) iteration->TakeConstraintCache();
    }
}

// ---- Replacing an id's value; locations of members ----

unsigned VeriScopeValue::ReplaceIdValue(VeriIdDef *id, VeriValue *value)
{
    // Returns 1 when the value was placed and so taken over. With 0 nothing was stored and the
    // value still belongs to the caller. The id is looked for in the reference members, then the
    // own entries, then deeper members and last the child value.
    if (!id || value == this) return 0;
    if (_ref_members && _ref_members->GetItem(id)) {
        // Reference members point to values held elsewhere, so the old one is not deleted.
        _ref_members->Insert(id, value, 1);
        return 1;
    }
    if (MapItem *item = _values ? _values->GetItem(id) : nullptr) {
        VeriValue *current = static_cast<VeriValue *>(item->Value());
        const unsigned holds_id = current && current != this && current->IsScopeValue() && current->GetMemberValues() &&
                                  current->GetMemberValues()->GetItem(id);
        if (holds_id && (!value || !value->IsScopeValue())) {
            current->SetValue(id, value);
            return 1;
        }
        // A port's value may belong to another container already.
        if (value && id->IsPort() && value->GetOwnerValue()) {
            _values->Insert(id, value, 1);
            if (current && current != value) {
                if (current->GetOwnerValue() == this) current->SetOwnerValue(nullptr);
                delete current;
            }
        } else {
            StoreMember(id, value);
        }
        // Views among the members may still point to the value that was just replaced and deleted.
        // Binding them again makes them look up the new one, so this must follow every replacement
        // in the map.
        RebindToInterface(this, nullptr);
        return 1;
    }
    // Deeper: a member's own members (its link to this cleared, so that a view asking its
    // interface does not come back here), then the child value.
    MapIterator iter;
    for (iter.First(_values); MapItem *item = iter.Item(); iter.Next()) {
        VeriValue *member = static_cast<VeriValue *>(item->Value());
        if (!member || member == this || member == value) continue;
        VeriValue *owner = member->GetOwnerValue() == this ? member->SetOwnerValue(nullptr) : nullptr;
        const unsigned done = member->ReplaceIdValue(id, value);
        if (owner) member->SetOwnerValue(owner);
        if (done) return 1;
    }
    return _child_value && _child_value != value ? _child_value->ReplaceIdValue(id, value) : 0;
}

// A view's interface holds the members first.
unsigned VeriModportValue::ReplaceIdValue(VeriIdDef *id, VeriValue *value)
{
    if (!id || value == this) return 0;
    if (_owner_value) {
        VeriValue *owner = _owner_value;
        _owner_value = nullptr;  // the interface's walk over its members passes this view
        const unsigned done = owner->ReplaceIdValue(id, value);
        // The link is restored before the result is used, because RebindToInterface compares it
        // with the interface and would leave a view of something else alone. The items are then
        // refreshed, as the interface may have deleted the values they pointed to.
        _owner_value = owner;
        if (done) {
            if (VeriScopeValue *interface_value = owner->ToScopeValue()) RebindToInterface(interface_value, nullptr);
            return 1;
        }
    }
    return VeriScopeValue::ReplaceIdValue(id, value);
}

void VeriModportValue::SetMemberLocations()
{
    MapIterator iter;
    for (iter.First(_values); MapItem *item = iter.Item(); iter.Next()) {
        const VeriIdDef *id = static_cast<const VeriIdDef *>(item->Key());
        VeriValue *member = static_cast<VeriValue *>(item->Value());
        if (id && member) member->SetNetLocations(id->Linefile());
    }
}

void VeriGenerateForValue::SetMemberLocations()
{
    for (unsigned i = 0; i < _values->Size(); i++) {
        VeriValue *iteration = static_cast<VeriValue *>(_values->At(i));
        if (iteration) iteration->SetMemberLocations();
    }
}

// ---- Member widths and members taken from containers ----

unsigned VeriScopeValue::GetMemberSize(const VeriIdDef *id) const
{
    if (!id) return 0;
    const VeriValue *held = id->GetElaboratedValue();
    const unsigned elaborated = held ? held->Size() : 0;
    if (id->IsGenVar() || id->IsInst() || id->IsModportId() || id->IsClassOrInterfaceType()) return elaborated;
    const VeriConstraint *type = GetMemberConstraint(id);
    if (type && type->NumOfBits() != 1) return type->NumOfBits();
    return id->IsParam() ? elaborated : 1;
}

namespace {

// The nets of the value leave every cell but the constant drivers.
void DisconnectFromCells(const VeriValue *value)
{
    const Array *nets = value && value->IsNonConst() ? value->GetNets() : nullptr;
    for (unsigned i = 0; nets && i < nets->Size(); i++) {
        Net *net = static_cast<Net *>(nets->At(i));
        // The constant nets are shared by the whole netlist. Disconnecting one of them would cut
        // off every other cell that uses it.
        if (!net || net == VeriNode::Gnd() || net == VeriNode::Pwr() || net == VeriNode::X() || net == VeriNode::Z() ||
            net->IsConstant())
            continue;
        // The references are copied out first because each disconnect changes the set that the
        // iterator walks over.
        Array refs(net->NumOfPortRefs());
        NetRefIterator iter;
        for (iter.First(net->GetPortRefs()); NetRefItem *item = iter.Item(); iter.Next()) refs.InsertLast(const_cast<void *>(item->Key()));
        for (unsigned k = 0; k < refs.Size(); k++) {
            const PortRef *ref = static_cast<const PortRef *>(refs.At(k));
            Instance *inst = ref->GetInst();
            const unsigned type = inst->Type();
            if (type == PRIM_PWR || type == PRIM_GND || type == PRIM_X || type == PRIM_Z) continue;
            net->DisconnectInst(inst, ref->GetPort());
        }
    }
}

} // namespace

// With detach set, the nets of the member found, and those of its direct members, leave their
// cells first, so that they can be connected anew. The value itself stays where it is and belongs
// to its container.
VeriValue *VeriScopeValue::GetMemberValueOf(const VeriIdDef *id, unsigned detach)
{
    VeriValue *found = GetValue(id);
    if (!detach || !found) return found;
    DisconnectFromCells(found);
    MapIterator iter;
    for (iter.First(found->GetMemberValues()); MapItem *item = iter.Item(); iter.Next())
        DisconnectFromCells(static_cast<const VeriValue *>(item->Value()));
    return found;
}

// Turns an array of containers into an array of one of their members, in place: four interfaces
// asked for their member data become four data values under the same indices. The containers are
// deleted on the way. An iteration that does not have the member becomes empty. The loop itself is
// returned.
VeriValue *VeriGenerateForValue::GetMemberValueOf(const VeriIdDef *id, unsigned detach)
{
    for (unsigned i = 0; i < _values->Size(); i++) {
        VeriValue *iteration = static_cast<VeriValue *>(_values->At(i));
        if (!iteration) continue;
        // A view of another interface (not this loop's) asks that interface.
        VeriValue *container = iteration;
        if (iteration->IsModportValue() && iteration->GetOwnerValue() && iteration->GetOwnerValue() != this)
            container = iteration->GetOwnerValue();
        VeriValue *member = container->GetMemberValueOf(id, detach);
        if (member == container) continue;  // an inner loop, changed in place
        // The member leaves its container, which is then deleted: taken out of the container's
        // own members, or else (found deeper) copied alone.
        VeriScopeValue *scope = container->ToScopeValue();
        const VeriIdDef *holder = member && scope ? scope->GetOwnerIdOfValue(member) : nullptr;
        // The iteration is about to be deleted. With the link still set, its destructor would
        // empty the slot that is being refilled here and then delete this loop.
        if (iteration->GetOwnerValue() == this) iteration->SetOwnerValue(nullptr);
        if (holder) {
            // The member is taken out by leaving null behind, so deleting the container does not
            // delete it. SwapMember also clears the owner link, which lets the loop become the new
            // owner below.
            member = scope->SwapMember(holder, nullptr);
        } else if (member) {
            // The member lies deeper, for example in a nested scope, and will be deleted with the
            // container. The copy therefore has to be made before that happens.
            member = member->CopyWithOwner(nullptr);
        }
        _values->Insert(i, member);
        if (member && !member->IsModportValue() && !member->GetOwnerValue()) member->SetOwnerValue(this);
        delete iteration;
    }
    return this;
}

VeriValue *VeriAccessValue::GetMemberValueOf(const VeriIdDef *id, unsigned detach)
{
    if (_value) _value = _value->GetMemberValueOf(id, detach);
    return this;
}

// ---- Ports of values ----

namespace {

// Every direction other than input and output becomes inout, including 0, which the callers pass
// when no direction is known.
unsigned DirectionCode(unsigned direction) { return direction == VERI_INPUT ? DIR_IN : direction == VERI_OUTPUT ? DIR_OUT : DIR_INOUT; }

// Every attribute of the net on the port (one of the same name replaced).
void CopyNetAttributes(const Net *net, Port *port)
{
    MapIterator iter;
    for (iter.First(net->GetAttributes()); MapItem *item = iter.Item(); iter.Next()) {
        const Att *att = static_cast<const Att *>(item->Value());
        if (!att || !att->Key()) continue;
        port->AddAtt(att->Copy());
    }
}

} // namespace

// Makes the ports of a plain value in the present netlist. The first net is the most significant
// bit: for eight nets named d, the bus runs from 7 down to 0 and the ports are d[7] to d[0] in the
// order of the nets. A name the user already declared is an error, and then nothing is made.
void VeriNonConstVal::CreatePorts(unsigned direction, const char *name, const VeriTreeNode *from)
{
    DRAVIK_ASSERT(name && from && _nets);
    Netlist *netlist = VeriNode::PresentNetlist();
    if (!name || !from || !_nets || !netlist) return;
    const unsigned code = DirectionCode(direction);
    const unsigned size = _nets->Size();
    const LineFileWord at = from->Linefile();
    if (size > 1) {
        const PortBus *existing = netlist->GetPortBus(name);
        if (existing && existing->IsUserDeclared()) {
            from->Error("port '%s' is already defined", name);
            return;
        }
        PortBus *bus = netlist->AddPortBus(new PortBus(name, (int)size - 1, 0, code, at));
        for (unsigned i = 0; i < size; i++) {
            char *number = Strings::itoa((int)(size - 1 - i));
            char *bit = Strings::concat(name, "[", number, "]");
            Strings::free(number);
            Port *port = netlist->AddPort(new Port(bit, code, at));
            Strings::free(bit);
            bus->AddPort(port);
            // A bit without a net still gets its port, left unconnected, so the bus keeps its full
            // width and the later bits keep their numbers.
            if (Net *net = static_cast<Net *>(_nets->At(i))) {
                net->ConnectPort(port);
                CopyNetAttributes(net, port);
            }
        }
        return;
    }
    const Port *existing = netlist->GetPort(name);
    if (existing && existing->IsUserDeclared()) {
        from->Error("port '%s' is already defined", name);
        return;
    }
    Port *port = netlist->AddPort(new Port(name, code, at));
    if (Net *net = size == 1 ? static_cast<Net *>(_nets->At(0)) : nullptr) {
        net->ConnectPort(port);
        CopyNetAttributes(net, port);
    }
}

// Each member gets ports named after the given name, the separator and the member, with the
// direction of its own declaration. The direction passed in is not used, since the members of an
// interface differ in theirs.
void VeriScopeValue::CreatePorts(unsigned, const char *name, const VeriTreeNode *from)
{
    const char *separator = VeriModule::GetModportFieldSeparator();
    MapIterator iter;
    for (iter.First(_values); MapItem *item = iter.Item(); iter.Next()) {
        const VeriIdDef *id = static_cast<const VeriIdDef *>(item->Key());
        VeriValue *member = static_cast<VeriValue *>(item->Value());
        if (!id || !member || member == this || id->IsModportId() || id->IsParam() || id->IsGenVar()) continue;
        char *full = Strings::concat(name ? name : "", separator, id->Name());
        member->CreatePorts(id->GetDir(), full, from);
        Strings::free(full);
    }
}

// The loop index goes into the name, so the iterations of p with the indices 2 and 1 give "p[2]"
// and "p[1]". The direction is passed through for iterations that are plain values.
void VeriGenerateForValue::CreatePorts(unsigned direction, const char *name, const VeriTreeNode *from)
{
    for (unsigned i = 0; i < _values->Size(); i++) {
        VeriValue *iteration = static_cast<VeriValue *>(_values->At(i));
        if (!iteration) continue;
        char *number = Strings::itoa((int)(intptr_t)_indices->At(i));
        char *indexed = Strings::concat(name ? name : "", "[", number, "]");
        Strings::free(number);
        iteration->CreatePorts(direction, indexed, from);
        Strings::free(indexed);
    }
}

void VeriAccessValue::CreatePorts(unsigned direction, const char *name, const VeriTreeNode *from)
{
    if (_value) _value->CreatePorts(direction, name, from);
}

void VeriAccessValue::CreateIdPorts(unsigned direction, VeriIdDef *id, const char *name, unsigned nesting)
{
    if (_value) _value->CreateIdPorts(direction, id, name, nesting);
}

TypeRange *VeriAccessValue::CreateTypeRange(const VeriConstraint *constraint, unsigned flag) const
{
    return _value ? _value->CreateTypeRange(constraint, flag) : nullptr;
}

VeriConstraint *VeriAccessValue::CreateConstraint() const { return _value ? _value->CreateConstraint() : nullptr; }

// Ports are made for the typical value alone, as a port needs one set of nets.
void VeriMinTypMaxVal::CreatePorts(unsigned direction, const char *name, const VeriTreeNode *from)
{
    if (_typ) _typ->CreatePorts(direction, name, from);
}

void VeriMinTypMaxVal::CreateIdPorts(unsigned direction, VeriIdDef *id, const char *name, unsigned nesting)
{
    if (_typ) _typ->CreateIdPorts(direction, id, name, nesting);
}

// ---- Nets nothing uses ----

namespace {

// The shared constant nets always count as used.
unsigned NetInUse(const Net *net)
{
    if (net == VeriNode::Gnd() || net == VeriNode::Pwr() || net == VeriNode::X() || net == VeriNode::Z()) return 1;
    return net->NumOfPorts() || net->NumOfPortRefs() || net->IsWired();
}

// Whether a net of the bus other than those already deleted is in use (kept per bus).
unsigned BusInUse(const NetBus *bus, const Set *deleted_nets, Map *verdicts)
{
    // The answer is kept as the bus pointer for used and null for unused. An existing entry with
    // null therefore means a known no, while a missing entry means that the bus was not looked at
    // yet.
    if (const MapItem *item = verdicts->GetItem(bus)) return item->Value() ? 1 : 0;
    unsigned used = 0;
    for (unsigned k = 0; !used && k < bus->Size(); k++) {
        const Net *other = bus->GetNetAt(k);
        // Nets already deleted are told apart by pointer before anything is asked of them. Asking
        // NetInUse about one would read freed memory.
        used = other && !deleted_nets->GetItem(other) && NetInUse(other);
    }
    verdicts->Insert(bus, used ? bus : nullptr);
    return used;
}

} // namespace

void VeriNonConstVal::RemoveUnusedNets(Set *deleted_nets)
{
    if (!_nets || !deleted_nets) return;
    Map verdicts(POINTER_HASH);
    for (unsigned i = 0; i < _nets->Size(); i++) {
        Net *net = static_cast<Net *>(_nets->At(i));
        if (!net) continue;
        // Two values can share a net, and the other one may have deleted it already. The pointer
        // is therefore looked up in the set before the net itself is touched, and the bit is just
        // emptied. The same set has to be passed to every value cleaned in one run.
        if (deleted_nets->GetItem(net)) {
            _nets->Insert(i, nullptr);
            continue;
        }
        if (NetInUse(net)) continue;
        if (const NetBus *bus = net->Bus()) {
            // The nets of a bus stay or go together: one net in use keeps the others, so that no
            // bus is left with gaps. A net outside any bus is judged alone.
            if (BusInUse(bus, deleted_nets, &verdicts)) continue;
        }
        deleted_nets->Insert(net);
        _nets->Insert(i, nullptr);
        delete net;
    }
}

namespace {

constexpr unsigned kSvaPosedge = 87;

// A net left for the netlist's clean-up: the values' bits on it go, and without a location
// it is no longer the user's.
void Retire(Net *net, Set *deleted_nets)
{
    deleted_nets->Insert(net);
    net->SetLinefile(0);
}

// Whether anything but its driver reads the net.
unsigned NetIsRead(const Net *net) { return net->NumOfPorts() || net->NumOfPortRefs() > net->NumOfDriverRefs(); }

// The event net of a clocking block that nothing reads: without a driver it is retired; driven
// by an edge cell, the cell goes with it, and so does the inverter of a falling edge with the
// net between the two. A net joined to a net that is not the user's stands for that one.
void RetireEventNet(Net *net, Set *deleted_nets)
{
    if (Net *joined = net->IsWired() ? net->WiredNext() : nullptr) {
        // From here on the joined net takes the place of the one passed in, and the checks and the
        // retirement apply to it.
        if (joined != net && !joined->IsUserDeclared()) net = joined;
    }
    if (deleted_nets->GetItem(net) || NetIsRead(net)) return;
    Instance *cell = net->Driver();
    if (!cell) {
        Retire(net, deleted_nets);
        return;
    }
    if (cell->Type() != kSvaPosedge) return;
    // The input has to be fetched while the cell still exists. The cell goes before the input net
    // is examined further down, because as a reader of that net it would make the net look used.
    Net *input = cell->GetInput();
    delete cell;
    Retire(net, deleted_nets);
    Instance *inverter = input ? input->Driver() : nullptr;
    if (!inverter || inverter->Type() != PRIM_INV || NetIsRead(input)) return;
    const Net *inverted = inverter->GetInput();
    // The net before the inverter is checked against the set first. If it has been retired or
    // deleted already, the inverter is left as it is.
    if (inverted && deleted_nets->GetItem(inverted)) return;
    delete inverter;
    Retire(input, deleted_nets);
}

} // namespace

void VeriScopeValue::RemoveUnusedNets(Set *deleted_nets)
{
    MapIterator iter;
    // The clocking events made for clocking blocks first: their edge cells read nets that
    // would otherwise stay in use.
    for (iter.First(_values); MapItem *item = iter.Item(); iter.Next()) {
        const VeriIdDef *id = static_cast<const VeriIdDef *>(item->Key());
        const VeriValue *member = static_cast<const VeriValue *>(item->Value());
        if (!id || !id->IsClockingId() || !member || member == this || !deleted_nets) continue;
        Array nets(2);
        member->AppendNets(&nets);
        for (unsigned i = 0; i < nets.Size(); i++) {
            Net *net = static_cast<Net *>(nets.At(i));
            // Constant nets are shared and must not be retired. An event net retired here is then
            // in the set, so the second pass below just empties the bits that refer to it.
            if (net && !VeriNode::IsConstantNet(net)) RetireEventNet(net, deleted_nets);
        }
    }
    for (iter.First(_values); MapItem *item = iter.Item(); iter.Next()) {
        VeriValue *member = static_cast<VeriValue *>(item->Value());
        if (!member || member == this) continue;
        // A view belonging to this value shares its members: they are cleaned here.
        if (member->IsModportValue() && member->GetOwnerValue() == this) continue;
        member->RemoveUnusedNets(deleted_nets);
    }
}

void VeriGenerateForValue::RemoveUnusedNets(Set *deleted_nets)
{
    for (unsigned i = 0; i < _values->Size(); i++) {
        VeriValue *iteration = static_cast<VeriValue *>(_values->At(i));
        if (!iteration) continue;
        // A view of an interface of its own is cleaned through that interface.
        if (iteration->IsModportValue()) {
            VeriValue *owner = iteration->GetOwnerValue();
            if (owner && owner != this) owner->RemoveUnusedNets(deleted_nets);
            continue;
        }
        iteration->RemoveUnusedNets(deleted_nets);
    }
}

// ---- Ports of port identifiers ----

namespace {

unsigned UserDeclaredPortNamed(const Netlist *netlist, const char *name)
{
    const Port *port = name ? netlist->GetPort(name) : nullptr;
    const PortBus *bus = name ? netlist->GetPortBus(name) : nullptr;
    return (port && port->IsUserDeclared()) || (bus && bus->IsUserDeclared());
}

// Bounds of a type: its index range when it is an array, else 0 and 0.
void TypeBounds(const VeriConstraint *type, int *left, int *right)
{
    const VeriConstraint *index = type && type->IsArrayConstraint() ? type->GetIndexConstraint() : nullptr;
    *left = index ? index->Left() : 0;
    *right = index ? index->Right() : 0;
}

// A bus of width bits whose elements span left..right: indexed as the range for one bit per
// element, else width-1 down to 0.
PortBus *NewPortBus(const char *name, unsigned width, int left, int right, unsigned code, LineFileWord at)
{
    // The width divided by the number of elements decides the indexing. Eight bits over [7:0] give
    // one bit per element, and the bus keeps the declared indices. Thirty-two bits over [3:0] give
    // eight per element, and the bus is numbered 31 down to 0. The third constructor argument says
    // whether the indices ascend; it is not the right bound.
    const int64_t span = (int64_t)(left > right ? left - right : right - left) + 1;
    const unsigned per_element = (unsigned)(width / span);
    if (per_element == 1) return new PortBus(name, left, left < right, code, at);
    return new PortBus(name, (int)width - 1, 0, code, at);
}

} // namespace

// There are three ways in. Without an id the ports are nameless and carry their nets' names as an
// attribute. With a named id the ports and a bus follow the declaration. With a nameless id the
// bus is looked up under the given name, which is how VeriScopeValue::CreateIdPorts passes a bus
// it has made before. A name already declared by the user gives a warning here, and the ports are
// still made.
void VeriNonConstVal::CreateIdPorts(unsigned direction, VeriIdDef *id, const char *name, unsigned)
{
    Netlist *netlist = VeriNode::PresentNetlist();
    if (!netlist || !_nets) return;
    const unsigned code = DirectionCode(direction);
    const unsigned size = _nets->Size();
    const char *id_name = id ? id->Name() : nullptr;
    if (id_name && UserDeclaredPortNamed(netlist, id_name)) id->Warning("port '%s' is already defined", id_name);
    const char *port_name = id_name ? id_name : name;
    const LineFileWord at = id ? id->Linefile() : 0;
    PortBus *bus = nullptr;
    if (!id) {
        if (size > 1) bus = netlist->AddPortBus(new PortBus(nullptr, (int)size - 1, 0, code, 0));
    } else if (id_name) {
        if (id->HasPackedDimensions() || id->GetDimensionAt(0) || id->IsStructType() || size > 1) {
            const VeriConstraint *type = id->GetConstraint();
            int left = (int)size - 1, right = 0;
            unsigned width = size;
            // The declared type, not the number of nets, sets the width and the bounds of the bus.
            // Without a type the bus runs from the number of nets less one down to 0.
            if (type) {
                width = type->NumOfBits();
                TypeBounds(type, &left, &right);
            }
            bus = netlist->AddPortBus(NewPortBus(id_name, width, left, right, code, at));
        }
    } else if (name) {
        bus = netlist->GetPortBus(name);
    }
    // A single bit can still be declared as a vector of one bit, such as [3:3]. The net's own bus
    // then shows the index, and the port gets a bus with the same one.
    if (!bus && id && size == 1) {
        const Net *net = static_cast<const Net *>(_nets->At(0));
        const NetBus *net_bus = net ? net->Bus() : nullptr;
        if (net_bus && net_bus->Size() == 1)
            bus = netlist->AddPortBus(new PortBus(port_name, net_bus->LeftIndex(), net_bus->LeftIndex() < net_bus->RightIndex(), code, at));
    }
    char *names = nullptr;  // of the nets, for a nameless bus
    for (unsigned i = 0; i < size; i++) {
        Net *net = static_cast<Net *>(_nets->At(i));
        if (!net) continue;
        Port *port = nullptr;
        if (id) {
            // Inside a bus each port is named after its net, while the bus carries the name of the
            // port as a whole. A single port without a bus takes that name itself.
            port = new Port(bus ? net->Name() : port_name, code, at);
        } else {
            port = new Port(nullptr, code, 0);
            port->AddAtt(new Att(" orig_port_name", net->Name()));
            if (bus) {
                // The names of all the nets are joined by blanks, in the order of the bits, and
                // put on the nameless bus after the loop. For the nets a and b the attribute is "a
                // b".
                char *more = names ? Strings::concat(names, " ", net->Name()) : Strings::dup(net->Name());
                Strings::free(names);
                names = more;
            }
        }
        CopyNetAttributes(net, port);
        if (bus) bus->AddPort(port);
        netlist->AddPort(port);
        net->ConnectPort(port);
    }
    if (!id && bus && names) bus->AddAtt(new Att(" orig_port_name", names));
    Strings::free(names);
}

// Makes ports for the members of an interface or struct-like scope, in the order of their
// declarations so that the port list does not depend on how the value map was filled. Inserting
// into the set reports whether an id is new, which keeps an instance that is both declared and
// held from appearing twice.
void VeriScopeValue::CreateIdPorts(unsigned, VeriIdDef *id, const char *name, unsigned nesting)
{
    Netlist *netlist = VeriNode::PresentNetlist();
    if (!netlist || !_values || !_scope) return;
    // The members in the order of their declarations, then instances held without one.
    Array order(_values->Size());
    Set listed(POINTER_HASH);
    MapIterator iter;
    for (iter.First(_scope->GetDeclarations()); MapItem *item = iter.Item(); iter.Next()) {
        const void *member_id = item->Value();
        if (member_id && listed.Insert(member_id)) order.InsertLast(const_cast<void *>(member_id));
    }
    for (iter.First(_values); MapItem *item = iter.Item(); iter.Next()) {
        const VeriIdDef *member_id = static_cast<const VeriIdDef *>(item->Key());
        if (member_id && member_id->IsInst() && listed.Insert(member_id)) order.InsertLast(const_cast<VeriIdDef *>(member_id));
    }
    const char *separator = VeriModule::GetModportFieldSeparator();
    const char *base = name ? name : id && id->Name() ? id->Name() : "";
    const LineFileWord at = id ? id->Linefile() : 0;
    const unsigned ignore_nested = nesting && RuntimeVariables::GetInt("veri_ignore_direction_of_nested_interface_instance_ports");
    for (unsigned i = 0; i < order.Size(); i++) {
        VeriIdDef *member_id = static_cast<VeriIdDef *>(order.At(i));
        VeriValue *member = GetValue(member_id);  // a generate block through its label
        if (!member || member == this || !member_id->Name()) continue;
        const unsigned instance = member_id->IsInst();
        const unsigned size = GetMemberSize(member_id);
        // A member that is not an instance needs a width, and must be a net, a variable or a
        // container of further members. Instances pass without this test, since their size says
        // nothing about the members inside.
        if (!instance && (!size || (!member_id->IsNet() && !member_id->IsVar() && !member->IsScopeValue() &&
                                    !member->IsGenerateForValue()))) continue;
        if (member_id->IsParam() || member_id->IsGenVar() || member_id->IsModportId() || member_id->IsFunction() ||
            member_id->IsTask())
            continue;
        // A member without a direction of its own takes that of the port's id. If that has none
        // either, or nested directions are to be ignored, 0 remains and DirectionCode makes it
        // inout.
        unsigned direction = member_id->GetDir() ? member_id->GetDir() : id ? id->GetDir() : 0;
        if (ignore_nested) direction = 0;
        char *full = Strings::concat(base, separator, member_id->Name());
        char *bus_name = nullptr;
        if (member->IsNonConst() && (size > 1 || member_id->HasPackedDimensions() || member_id->GetDimensionAt(0))) {
            int left = 0, right = 0;
            TypeBounds(GetMemberConstraint(member_id), &left, &right);
            bus_name = Strings::dup(full);
            if (UserDeclaredPortNamed(netlist, full)) {
                if (id) id->Warning("port '%s' is already defined", full);
                // If the name is taken by a bus, a numbered one is tried: for d it is d_2, then
                // d_3, until no bus has it. The warning above still names the original.
                for (unsigned n = 2; netlist->GetPortBus(bus_name); n++) {
                    Strings::free(bus_name);
                    char *number = Strings::itoa((int)n);
                    bus_name = Strings::concat(full, "_", number);
                    Strings::free(number);
                }
            }
            // The bus has to be in the netlist before the member is asked for its ports, because
            // the member finds it again by this name and adds its bits to it.
            netlist->AddPortBus(NewPortBus(bus_name, size, left, right, DirectionCode(direction), at));
        }
        if (member->IsScopeValue()) {
            // The nesting grows by one for each instance entered. The setting read above therefore
            // has no effect on the outermost members and applies to those of instances inside the
            // interface.
            member->CreateIdPorts(direction, id, full, nesting + instance);
        } else if (member->IsGenerateForValue()) {
            member->CreateIdPorts(direction, member_id, full, nesting + instance);
        } else if (member->IsNonConst()) {
            // A nameless identifier at the port's place: the ports go on the bus made above.
            VeriVariable nameless(nullptr);
            nameless.SetLinefile(at);
            member->CreateIdPorts(direction, &nameless, bus_name ? bus_name : full, nesting);
        }
        Strings::free(bus_name);
        Strings::free(full);
    }
}

// Repeats the port creation for each iteration with its index in the name, as in "p[0]" and
// "p[1]". The direction is passed as 0 because scope values find the directions of their members
// themselves. An id is required, as the members fall back on its direction and location.
void VeriGenerateForValue::CreateIdPorts(unsigned, VeriIdDef *id, const char *name, unsigned nesting)
{
    if (!id) return;
    const char *base = name ? name : id->Name() ? id->Name() : "";
    for (unsigned i = 0; i < _values->Size(); i++) {
        VeriValue *iteration = static_cast<VeriValue *>(_values->At(i));
        if (!iteration) continue;
        char *number = Strings::itoa((int)(intptr_t)_indices->At(i));
        char *indexed = Strings::concat(base, "[", number, "]");
        Strings::free(number);
        iteration->CreateIdPorts(0, id, indexed, nesting);
        Strings::free(indexed);
    }
}

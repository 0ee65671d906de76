// Values of the same shape as a template on fresh nets of their own, named after an
// identifier: the nets of a declared variable, and whole interface instances, modport views
// and generate loops made again under another name. Members are named with the container's
// name, the member separator (db_interface_modport_field_separator) and their own name;
// iterations and elements of instance arrays with "[index]".
#include <cstring>

#include "Array.h"
#include "DesignObj.h"
#include "KernelAssert.h"
#include "Map.h"
#include "Net.h"
#include "Netlist.h"
#include "Strings.h"
#include "VeriConstraint.h"
#include "VeriCopy.h"
#include "VeriElab_SysTasks.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriTreeNode.h"
#include "VeriValue_Elab.h"

namespace {

// The shared constant net of the kind of a constant net.
Net *SharedConstant(const Net *net)
{
    if (net == VeriNode::Gnd() || net == VeriNode::Pwr() || net == VeriNode::X() || net == VeriNode::Z())
        return const_cast<Net *>(net);
    if (net->IsGnd()) return VeriNode::Gnd();
    if (net->IsX()) return VeriNode::X();
    if (net->IsZ()) return VeriNode::Z();
    return VeriNode::Pwr();
}

// name followed by "[index]" (new).
char *IndexedName(const char *name, int index)
{
    char *number = Strings::itoa(index);
    char *indexed = Strings::concat(name ? name : "", "[", number, "]");
    Strings::free(number);
    return indexed;
}

// The bounds of a dimension (of its index when it has one).
void DimensionBounds(const VeriConstraint *dimension, int *left, int *right)
{
    const VeriConstraint *index = dimension->GetIndexConstraint();
    *left = index ? index->Left() : dimension->Left();
    *right = index ? index->Right() : dimension->Right();
}

// A member's template value handed to a recursive step with its link to the container
// cleared, and the link restored afterwards, on every path.
class DetachedMember {
public:
    DetachedMember(const VeriValue *member, const VeriValue *container)
        : _member(const_cast<VeriValue *>(member)), _owner(nullptr)
    {
        if (_member && _member->GetOwnerValue() == container) _owner = _member->SetOwnerValue(nullptr);
    }
    ~DetachedMember()
    {
        if (_owner) _member->SetOwnerValue(_owner);
    }
    DetachedMember(const DetachedMember &) = delete;
    DetachedMember &operator=(const DetachedMember &) = delete;

private:
    VeriValue *_member;
    VeriValue *_owner;
};

// The counterpart of a template member in the copy of its owner (null: the copy failed or
// lacks it; the copy is then deleted).
VeriValue *CounterpartIn(VeriValue *owner_copy, const VeriValue *owner, const VeriValue *member)
{
    if (!owner_copy) return nullptr;
    VeriValue *copied_val = owner->IsGenerateForValue()
                                ? owner_copy->GetIterationValue(owner->GetIterationIndexOfValue(member))
                                : owner_copy->GetValue(owner->GetOwnerIdOfValue(member));
    DRAVIK_ASSERT(copied_val);
    if (!copied_val) delete owner_copy;
    return copied_val;
}

} // namespace

// ---- Bit values ----

VeriValue *VeriNonConstVal::CreateIdValue(VeriValue *owner, const VeriConstraint *constraint, VeriIdDef *id,
                                          const char *name, const VeriConstraint *, const VeriValue *, unsigned,
                                          Map *) const
{
    if (!constraint) return nullptr;
    Array *nets = new Array(Size() ? Size() : 1);
    constraint->CreateNets(nets, id, name);
    // Outside a container, or in a subprogram, the template's constant bits stay constants.
    const VeriScope *owner_scope = owner ? owner->GetScope() : nullptr;
    const unsigned share_constants = !owner || (owner_scope && owner_scope->GetContainingSubprogram());
    for (unsigned i = 0; _nets && i < _nets->Size() && i < nets->Size(); i++) {
        const Net *from = static_cast<const Net *>(_nets->At(i));
        Net *fresh = static_cast<Net *>(nets->At(i));
        if (!from || !fresh) continue;
        if (share_constants && from->IsConstant()) {
            fresh->SetLinefile(0);
            nets->Insert(i, SharedConstant(from));
            continue;
        }
        MapIterator iter;
        for (iter.First(from->GetAttributes()); MapItem *item = iter.Item(); iter.Next()) {
            const Att *att = static_cast<const Att *>(item->Value());
            if (att && att->Key() && !fresh->GetAtt(att->Key())) fresh->AddAtt(att->Copy());
        }
    }
    VeriNonConstVal *result = new VeriNonConstVal(nets);
    if (IsSigned()) result->SetSigned();
    return result;
}

VeriValue *VeriMultiPortVal::CreateIdValue(VeriValue *owner, const VeriConstraint *constraint, VeriIdDef *id,
                                           const char *name, const VeriConstraint *unpacked,
                                           const VeriValue *only_child, unsigned depth, Map *copy_map) const
{
    VeriValue *fresh =
        VeriNonConstVal::CreateIdValue(owner, constraint, id, name, unpacked, only_child, depth, copy_map);
    if (!fresh) return nullptr;
    Netlist *netlist = VeriNode::PresentNetlist();
    Net *ram = _ram_net && netlist ? netlist->AddNet(_ram_net->Copy()) : nullptr;
    const Array *nets = fresh->GetNets();
    VeriMultiPortVal *made = new VeriMultiPortVal(nets ? new Array(*nets) : static_cast<Array *>(nullptr), ram);
    made->_flags = _flags & (SIGNED | STRING | BLOCKING | NON_BLOCKING | ONEHOT);
    delete fresh;
    return made;
}

// ---- Scope values ----

namespace {

// Member passes of a scope value copy: 0 every member but modports, clocking blocks and
// generate loops; 1 the generate loops; 2 the modports (over the new members).
unsigned InPass(const VeriIdDef *id, const VeriValue *member, unsigned pass)
{
    const unsigned loop = id->IsBlockId() && member && member->IsGenerateForValue();
    const unsigned late = id->IsModportId() || id->IsClockingId();
    return pass == 0 ? !loop && !late : pass == 1 ? loop : late;
}

// The name a member's nets carry: its own, or for a generate label the name of the block its
// value stands for.
const char *MemberName(const VeriIdDef *id, const VeriValue *member)
{
    if (!id->Name() || id->Name()[0] != ' ') return id->Name();
    const VeriValue *scoped = member;
    for (unsigned i = 0; scoped && scoped->IsGenerateForValue() && i < scoped->NumOfElements(); i++) {
        if (const VeriValue *iteration = scoped->GetElementAt(i)) {
            scoped = iteration;
            break;
        }
    }
    const VeriIdDef *owner = scoped ? scoped->GetScopeOwnerId() : nullptr;
    return owner && owner->Name() ? owner->Name() : id->Name();
}

// What identifiers held before values were put on them for the last member pass, theirs
// again when the pass ends: the new value's bit and constant members (put on their ids once,
// when first needed) and the event nets of clocking blocks.
class HeldOnIds {
public:
    explicit HeldOnIds(const VeriValue *made) : _made(made), _ids(4), _saved(4), _members_put(0) {}
    ~HeldOnIds() { Restore(); }
    HeldOnIds(const HeldOnIds &) = delete;
    HeldOnIds &operator=(const HeldOnIds &) = delete;

    void Restore()
    {
        for (unsigned i = _ids.Size(); i-- > 0;)
            static_cast<VeriIdDef *>(_ids.At(i))->AssignValue(static_cast<VeriValue *>(_saved.At(i)));
        _ids.Reset();
        _saved.Reset();
    }
    // The id holds value (taken over) until the pass ends.
    void Put(VeriIdDef *id, VeriValue *value)
    {
        _ids.InsertLast(id);
        _saved.InsertLast(id->TakeElaboratedValue());
        id->AssignValue(value);
    }
    void PutMembers()
    {
        if (_members_put++) return;
        MapIterator iter;
        for (iter.First(_made->GetMemberValues()); MapItem *item = iter.Item(); iter.Next()) {
            VeriIdDef *id = static_cast<VeriIdDef *>(const_cast<void *>(item->Key()));
            const VeriValue *member = static_cast<const VeriValue *>(item->Value());
            if (id && member && !member->IsScopeValue() && !member->IsGenerateForValue()) Put(id, member->Copy());
        }
    }

private:
    const VeriValue *_made;
    Array _ids;
    Array _saved;
    unsigned _members_put;
};

// The expression ports of a view of the new value take the values of their expressions,
// read with the new value's bit and constant members on their identifiers.
void EvaluateExpressionPorts(VeriValue *view, HeldOnIds *held)
{
    Array ports(2);
    MapIterator iter;
    for (iter.First(view->GetMemberValues()); MapItem *item = iter.Item(); iter.Next()) {
        const VeriIdDef *id = static_cast<const VeriIdDef *>(item->Key());
        if (id && id->IsNamedPort() && id->GetNamedPortItem() && !item->Value()) ports.InsertLast(const_cast<VeriIdDef *>(id));
    }
    if (!ports.Size()) return;
    held->PutMembers();
    for (unsigned i = 0; i < ports.Size(); i++) {
        VeriIdDef *port = static_cast<VeriIdDef *>(ports.At(i));
        view->SetValue(port, port->GetNamedPortItem()->Evaluate(0, nullptr, nullptr, nullptr));
    }
}

// The clocking event of a clocking block of the new value, made of the new members' nets:
// while the pass lasts, the block's id holds the one event net.
void ElaborateClockingEvent(VeriIdDef *clocking, HeldOnIds *held)
{
    const VeriModuleItem *decl = clocking->GetModuleItem();
    const VeriExpression *event = decl ? decl->GetClockingEvent() : nullptr;
    if (!event) return;
    held->PutMembers();
    if (Net *net = elab_sva::EventNet(event, nullptr)) held->Put(clocking, new VeriNonConstVal(net));
}

} // namespace

VeriValue *VeriScopeValue::CreateIdValue(VeriValue *owner, const VeriConstraint *constraint, VeriIdDef *id,
                                         const char *name, const VeriConstraint *unpacked, const VeriValue *only_child,
                                         unsigned depth, Map *copy_map) const
{
    DRAVIK_ASSERT(!(unpacked && only_child));
    if (unpacked && unpacked->IsArrayConstraint()) {
        // An array of instances: one copy per index, each named with its index.
        VeriGenerateForValue *array = new VeriGenerateForValue(nullptr);
        int left = 0, right = 0;
        DimensionBounds(unpacked, &left, &right);
        {
            DetachedMember detached(this, _owner_value);
            for (int index = left;; index += left <= right ? 1 : -1) {
                char *element_name = IndexedName(name, index);
                const VeriConstraint *element = unpacked->GetElementConstraint();
                array->AddIteration(index, CreateIdValue(array, constraint, id, element_name,
                                                         element && element->IsArrayConstraint() ? element : nullptr,
                                                         nullptr, depth + 1, copy_map));
                Strings::free(element_name);
                if (index == right) break;
            }
        }
        array->SetOwnerValue(owner);
        return array;
    }
    if (_owner_value) {
        // A member is made again with its owner; the result is the counterpart.
        VeriValue *owner_copy = _owner_value->CreateIdValue(nullptr, nullptr, nullptr, name, nullptr, this,
                                                            _owner_value->IsGenerateForValue() ? depth + 1 : 0,
                                                            copy_map);
        DRAVIK_ASSERT(owner_copy);
        return CounterpartIn(owner_copy, _owner_value, this);
    }
    VeriScopeValue *made = new VeriScopeValue(_scope);
    Map *own_map = copy_map ? new Map(*copy_map) : new Map(POINTER_HASH);
    made->_constraint_cache = CopyConstraintCache(own_map);
    CopyTail(made, own_map);
    const char *separator = VeriModule::GetModportFieldSeparator();
    HeldOnIds held(made);
    for (unsigned pass = 0; pass < 3; pass++) {
        MapIterator iter;
        for (iter.First(_values); MapItem *item = iter.Item(); iter.Next()) {
            VeriIdDef *member_id = static_cast<VeriIdDef *>(item->Key());
            const VeriValue *member = static_cast<const VeriValue *>(item->Value());
            if (!member_id) continue;
            if (!InPass(member_id, member, pass)) {
                if (pass == 0) made->StoreMember(member_id, nullptr);  // its place, filled later
                continue;
            }
            VeriValue *result = nullptr;
            if (member && member != this) {
                if (member->IsModportValue()) {
                    // A view of the new value: its plain items are bound below, its
                    // expression ports read the new members.
                    result = new VeriModportValue(member->GetScope(), made);
                    MapIterator items;
                    for (items.First(member->GetMemberValues()); MapItem *entry = items.Item(); items.Next())
                        result->SetValue(static_cast<VeriIdDef *>(entry->Key()), nullptr);
                    EvaluateExpressionPorts(result, &held);
                } else {
                    const unsigned whole = member_id->IsModportId() || (member_id->IsClockingId() && !member->IsScopeValue());
                    char *full = whole ? Strings::dup(name ? name : "")
                                       : Strings::concat(name ? name : "", separator, MemberName(member_id, member));
                    DetachedMember detached(member, this);
                    result = member->CreateIdValue(made, GetMemberConstraint(member_id), member_id, full, nullptr,
                                                   nullptr, 0, own_map);
                    // Values without nets of their own (constants) are carried as they are.
                    if (!result && member->IsConstant()) result = member->Copy();
                    Strings::free(full);
                }
            }
            made->SetValue(member_id, result);
            if (pass == 2 && member_id->IsClockingId() && member && member->IsScopeValue() && !member->IsModportValue())
                ElaborateClockingEvent(member_id, &held);
        }
    }
    held.Restore();
    made->RebindToInterface(made, own_map);
    delete own_map;
    made->SetOwnerValue(owner);
    return made;
}

// ---- Modport values ----

VeriValue *VeriModportValue::CreateIdValue(VeriValue *owner, const VeriConstraint *constraint, VeriIdDef *id,
                                           const char *name, const VeriConstraint *unpacked, const VeriValue *only_child,
                                           unsigned depth, Map *copy_map) const
{
    if (unpacked && unpacked->IsArrayConstraint()) {
        VeriGenerateForValue *array = new VeriGenerateForValue(nullptr);
        int left = 0, right = 0;
        DimensionBounds(unpacked, &left, &right);
        for (int index = left;; index += left <= right ? 1 : -1) {
            char *element_name = IndexedName(name, index);
            const VeriConstraint *element = unpacked->GetElementConstraint();
            array->AddIteration(index, CreateIdValue(owner, constraint, id, element_name,
                                                     element && element->IsArrayConstraint() ? element : nullptr,
                                                     only_child, depth + 1, copy_map));
            Strings::free(element_name);
            if (index == right) break;
        }
        return array;
    }
    if (_owner_value) return VeriScopeValue::CreateIdValue(owner, constraint, id, name, nullptr, only_child, depth, copy_map);
    // Without interface: a view of the given owner.
    VeriModportValue *made = new VeriModportValue(_scope, nullptr);
    MapIterator iter;
    for (iter.First(_values); MapItem *item = iter.Item(); iter.Next()) made->SetValue(static_cast<VeriIdDef *>(item->Key()), nullptr);
    CopyTail(made, copy_map);
    if (owner) made->RebindToInterface(owner, copy_map);
    return made;
}

// ---- Generate-for values ----

VeriValue *VeriGenerateForValue::CreateIdValue(VeriValue *owner, const VeriConstraint *constraint, VeriIdDef *,
                                               const char *name, const VeriConstraint *unpacked,
                                               const VeriValue *only_child, unsigned depth, Map *copy_map) const
{
    if (_owner_value) {
        VeriValue *owner_copy = _owner_value->CreateIdValue(nullptr, nullptr, nullptr, name, nullptr, this,
                                                            _owner_value->IsGenerateForValue() ? depth + 1 : 0,
                                                            copy_map);
        if (!owner_copy) return nullptr;
        return CounterpartIn(owner_copy, _owner_value, this);
    }
    const unsigned count = _values->Size();
    int left = 0, right = 0;
    if (constraint && constraint->IsArrayConstraint()) {
        DimensionBounds(constraint, &left, &right);
    } else if (unpacked && unpacked->IsArrayConstraint()) {
        DimensionBounds(unpacked, &left, &right);
    } else if (_indices->Size()) {
        left = (int)(intptr_t)_indices->At(0);
        right = (int)(intptr_t)_indices->At(_indices->Size() - 1);
    }
    VeriGenerateForValue *made = new VeriGenerateForValue(_genvar);
    VeriValue *genvar_value = _genvar ? _genvar->TakeElaboratedValue() : nullptr;
    const VeriConstraint *element = unpacked ? unpacked->GetElementConstraint() : nullptr;
    for (unsigned i = 0; i < count; i++) {
        const VeriValue *iteration = static_cast<const VeriValue *>(_values->At(i));
        if (only_child && iteration != only_child) continue;
        const int index = left < right ? left + (int)i : left - (int)i;
        if (_genvar) _genvar->AssignValue(new VeriIntValue(index));
        char *iteration_name = depth ? Strings::dup(name ? name : "") : IndexedName(name, index);
        VeriValue *result = nullptr;
        if (iteration) {
            DetachedMember detached(iteration, this);
            result = iteration->CreateIdValue(made, element && element->IsArrayConstraint() ? element : nullptr, nullptr,
                                              iteration_name, nullptr, nullptr, depth ? depth - 1 : 0, copy_map);
        }
        Strings::free(iteration_name);
        // A modport iteration of another interface is its own; the rest belong to the new loop.
        made->AddIteration(only_child ? (int)(intptr_t)_indices->At(i) : index, result);
        if (only_child || index == right) break;
    }
    made->SetOwnerValue(owner);
    if (_genvar) _genvar->AssignValue(genvar_value);
    return made;
}

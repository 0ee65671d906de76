// Usage marks of identifiers: read and write bits, one-hot state-machine and RAM
// candidates, the rings of linked variables with their tables of assigned constants, the
// evaluating mark of parameters and the elaboration constraints the identifiers keep.
//
// A ring is walked from a member's link until the member comes back; a walk also ends on
// a null link or on a member seen before, so a ring broken by hand cannot make it loop.
#include "KernelAssert.h"
#include "Map.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriMisc.h"

namespace {

// Type parameters under evaluation: parameter -> the node it currently stands for, one
// entry per evaluation (duplicate keys).
Map *type_param_evaluating = nullptr;

RuntimeInt onehot_fsms("veri_create_onehot_fsms");

// The setting is read on each call, so a change during the run takes effect at once; any nonzero
// value becomes 1.
unsigned OnehotFsmsEnabled() { return onehot_fsms.Get() ? 1 : 0; }

} // namespace

// ---- Constraints ----

void VeriIdDef::MarkUsageOfDirection()
{
    // The marks stand for what happens on the far side of the port. An input is driven from
    // outside, so it counts as assigned even if nothing here writes it; an output is read outside,
    // so it counts as used. An inout gets both, and an identifier without a direction gets
    // neither.
    if (IsInout()) {
        SetUsed();
        SetAssigned();
    } else if (IsInput()) {
        SetAssigned();
    } else if (IsOutput()) {
        SetUsed();
    }
}

void VeriIdDef::SetConstraint(VeriConstraint *constraint)
{
    // Only the identifiers that keep a constraint are handed one.
    DRAVIK_ASSERT(!constraint);
    // This class has no field for a constraint, so the argument is freed here; for the expected
    // null the delete does nothing.
    delete constraint;
}

// Setting the pointer that is already held must return first, or the delete would free the very
// object about to be stored. TakeConstraint empties the field, so ownership passes to the caller
// and a later SetConstraint has nothing old to delete.
#define VERI_ID_CONSTRAINT_OPS(cls, borrowed)                                                                         \
    void cls::SetConstraint(VeriConstraint *constraint)                                                               \
    {                                                                                                                 \
        if (constraint == _constraint) return;                                                                        \
        if (!(borrowed)) delete _constraint;                                                                          \
        _constraint = constraint;                                                                                     \
    }                                                                                                                 \
    VeriConstraint *cls::TakeConstraint()                                                                             \
    {                                                                                                                 \
        VeriConstraint *constraint = _constraint;                                                                     \
        _constraint = nullptr;                                                                                        \
        return constraint;                                                                                            \
    }

VERI_ID_CONSTRAINT_OPS(VeriParamId, 0)
VERI_ID_CONSTRAINT_OPS(VeriInstId, 0)
VERI_ID_CONSTRAINT_OPS(VeriBlockId, 0)
VERI_ID_CONSTRAINT_OPS(VeriGenVarId, 0)
#undef VERI_ID_CONSTRAINT_OPS

// A variable's values are borrowed (not deleted) while its secondary flag 22 is set.
void VeriVariable::SetConstraint(VeriConstraint *constraint)
{
    if (constraint == Seen().constraint) return;
    // The flag is read at the moment of replacement and speaks for the old value, so it must still
    // describe that value when this method is called.
    if (!IsSecondaryFlag22()) delete Seen().constraint;
    SetRare(&Rare::constraint, constraint);
}

// The flag for borrowed values is not looked at here: the caller gets the pointer either way and
// must know from the flag whether it may delete it.
VeriConstraint *VeriVariable::TakeConstraint()
{
    VeriConstraint *constraint = Seen().constraint;
    SetRare(&Rare::constraint, nullptr);
    return constraint;
}

// ---- Variables ----

void VeriVariable::ResetVarUsageFlags()
{
    // Clears bits 14 to 21, 23 and 24, stepping over bit 22, the one-hot candidate mark. In the
    // second word bits 2 to 6 go, with bit 18, which the methods clearing a RAM candidate set; bit
    // 25, the one-hot decision, stays.
    _flags &= ~((0xffu << 14) | (1u << 23) | (1u << 24));
    _flags2 &= ~((0x1fu << 2) | (1u << 18));
}

void VeriVariable::CheckOnehotEncoding()
{
    // Bit 25 of _flags2 records that the one-hot question is settled, so a variable becomes a
    // candidate at most once and a cleared one is not revived. With the setting off nothing is
    // recorded, and a later call can still decide.
    if (!OnehotFsmsEnabled() || ((_flags2 >> 25) & 1)) return;
    _flags |= 1u << 22;
    _flags2 |= 1u << 25;
}

void VeriVariable::ClearOnehotCandidate()
{
    // Set before the early return, so that a variable which was not yet a candidate cannot become
    // one later.
    _flags2 |= 1u << 25;
    if (!((_flags >> 22) & 1)) return;
    _flags &= ~(1u << 22);
    Set seen(POINTER_HASH);
    seen.Insert(this);
    // One unfit member disqualifies its whole ring. From A in A->B->C->A the walk clears B and C,
    // comes back to A, which is already in the set, and stops; A's own link is cut after the loop.
    for (VeriVariable *member = Seen().linked_variable; member && seen.Insert(member);) {
        // The next member must be read before the link is cut, or the rest of the ring would be
        // out of reach.
        VeriVariable *next = member->Seen().linked_variable;
        member->_flags &= ~(1u << 22);
        member->SetRare(&Rare::linked_variable, nullptr);
        member = next;
    }
    SetRare(&Rare::linked_variable, nullptr);
}

unsigned VeriVariable::CanBeOnehot() const { return ((_flags >> 22) & 1) && OnehotFsmsEnabled() ? 1 : 0; }

// A ring shares one table, held by whichever member happens to have it; the variable's own is
// tried first. The result still belongs to that member, and null means no constant has been
// recorded yet.
Map *VeriVariable::GetAssignedConstants() const
{
    if (Seen().fsm_constants) return Seen().fsm_constants;
    Set seen(POINTER_HASH);
    seen.Insert(this);
    for (const VeriVariable *member = Seen().linked_variable; member && seen.Insert(member); member = member->Seen().linked_variable)
        if (member->Seen().fsm_constants) return member->Seen().fsm_constants;
    return nullptr;
}

// Reduces the assigned value to an integer and records it in the ring's table. Parameters with a
// constant value, plain constants and enumeration literals qualify; a value with x or z bits is
// skipped without harm to the candidate, while anything else ends the candidacy of the whole ring.
void VeriVariable::SetValueExpression(const VeriExpression *value)
{
    if (!value) return;
    const VeriIdDef *named = value->GetReferencedId();
    const VeriExpression *named_value = named && named->IsParam() ? named->GetInitialValue() : nullptr;
    int number = 0;
    if (named_value && named_value->IsConst()) {
        if (named_value->HasXZ()) return;
        number = named_value->Integer();
    } else if (value->IsConst()) {
        if (value->HasXZ()) return;
        number = value->Integer();
    } else {
        // An enumeration literal counts from 0, an initial value restarting the count.
        unsigned found = 0;
        if (named && named->IsEnumLiteral() && named->CanBeOnehot()) {
            const VeriDataType *type = named->GetEffectiveDataType();
            Map *literals = type ? type->GetEnumLiterals() : nullptr;
            int running = 0;
            MapIterator iter;
            for (iter.First(literals); literals && iter.Item(); iter.Next()) {
                const MapItem *item = iter.Item();
                const VeriIdDef *literal = static_cast<const VeriIdDef *>(item->Value());
                const VeriExpression *init = literal ? literal->GetInitialValue() : nullptr;
                // For the literals A, B = 5, C the count gives A 0, restarts at 5 for B and
                // reaches 6 for C.
                if (init && !init->HasXZ()) running = init->Integer();
                if (literal == named) {
                    number = running;
                    found = 1;
                    break;
                }
                running++;
            }
        }
        if (!found) {
            ClearOnehotCandidate();
            return;
        }
    }
    Map *table = GetAssignedConstants();
    // A table is made here only when no member of the ring has one, which keeps it to one table
    // per ring.
    if (!table) SetRare(&Rare::fsm_constants, table = new Map(STRING_HASH, 16));
    char *key = Strings::itoa(number);
    MapItem *item = table->GetItem(key);
    if (item) {
        Strings::free(key);
        // An entry made from a bare number takes the first name that arrives with the same value;
        // an entry that already has a name keeps it.
        if (named && !item->Value()) table->Insert(item->Key(), Strings::dup(named->Name()), 1);
        return;
    }
    table->Insert(key, named ? Strings::dup(named->Name()) : nullptr);
}

void VeriVariable::MergeVariableInfo(VeriIdDef *other_id)
{
    if (!other_id || other_id == this || !other_id->IsVar()) return;
    // Only variables form rings (a let or a bound prototype answers IsVar too).
    VeriVariable *other = dynamic_cast<VeriVariable *>(other_id);
    if (!other) return;
    // Joining a candidate with a variable that is not one spoils the candidate, and through
    // ClearOnehotCandidate its whole ring.
    if (!CanBeOnehot()) {
        other->ClearOnehotCandidate();
        return;
    }
    if (!other->CanBeOnehot()) {
        ClearOnehotCandidate();
        return;
    }
    // Two members of the same ring must not be joined again, since exchanging their links would
    // split the ring in two.
    if (Seen().linked_variable && other->Seen().linked_variable) {
        Set seen(POINTER_HASH);
        seen.Insert(this);
        for (VeriVariable *member = Seen().linked_variable; member && seen.Insert(member); member = member->Seen().linked_variable)
            if (member == other) return;
    }
    Map *this_table = GetAssignedConstants();
    Map *other_table = other->GetAssignedConstants();
    if (this_table && other_table) {
        DRAVIK_ASSERT(this_table != other_table);
        if (this_table == other_table) return;
        // The member of other's ring that holds its table gives it up.
        VeriVariable *runner = other;
        Set seen(POINTER_HASH);
        while (runner && runner->Seen().fsm_constants != other_table && seen.Insert(runner)) runner = runner->Seen().linked_variable;
        DRAVIK_ASSERT(runner && runner->Seen().fsm_constants == other_table);
        // The holder lets go of the table before it is deleted, so no member is left with a
        // dangling pointer.
        if (runner) runner->SetRare(&Rare::fsm_constants, nullptr);
        MapIterator iter;
        for (iter.First(other_table); MapItem *item = iter.Item(); iter.Next()) {
            char *value = static_cast<char *>(item->Key());
            char *name = static_cast<char *>(item->Value());
            // Keys and names move to the surviving table without being copied; for a value found
            // in both, the strings of the other table are freed. By the end the other map owns
            // none of them and can be deleted.
            if (this_table->GetItem(value)) {
                Strings::free(value);
                Strings::free(name);
            } else {
                this_table->Insert(value, name);
            }
        }
        delete other_table;
    }
    VeriVariable *this_old = Seen().linked_variable;
    VeriVariable *other_old = other->Seen().linked_variable;
    // Exchanging the two links splices the rings. A->B->A and C->D->C, joined at A and C, become
    // A->D->C->B->A; two unlinked variables simply point at each other.
    SetRare(&Rare::linked_variable, other_old ? other_old : other);
    other->SetRare(&Rare::linked_variable, this_old ? this_old : this);
}

void VeriVariable::UnlinkFromRing()
{
    if (!Seen().linked_variable) return;
    // The member whose link is this one takes this one's link (a ring of two dissolves).
    Set seen(POINTER_HASH);
    seen.Insert(this);
    VeriVariable *member = Seen().linked_variable;
    while (member && member->Seen().linked_variable != this && seen.Insert(member)) member = member->Seen().linked_variable;
    // Taking A out of A->B->C->A stops the walk at C, which then links to B. In A->B->A the member
    // found is B itself, and it gets null so that it does not link to itself.
    if (member && member->Seen().linked_variable == this)
        member->SetRare(&Rare::linked_variable, Seen().linked_variable == member ? nullptr : Seen().linked_variable);
    SetRare(&Rare::linked_variable, nullptr);
}

void VeriVariable::SetDualPortRamCandidate()
{
    if (!IsRamCandidateVetoed()) _flags |= 1u << 23;
}

void VeriVariable::ClearDualPortRamCandidate()
{
    _flags &= ~(1u << 23);
    // Both clearing methods set this same bit, while each removes just its own candidate mark.
    _flags2 |= 1u << 18;
}

void VeriVariable::SetMultiPortRamCandidate()
{
    if (!IsRamCandidateVetoed()) _flags |= 1u << 24;
}

void VeriVariable::ClearMultiPortRamCandidate()
{
    _flags &= ~(1u << 24);
    _flags2 |= 1u << 18;
}

// ---- Parameters ----

unsigned VeriParamId::CanBeOnehot() const { return _initial_value ? _initial_value->IsConst() : 1; }

// An ordinary parameter needs one bit. A type parameter may be evaluated again while it stands for
// another type, so each evaluation adds an entry with the node current at that time.
void VeriParamId::SetEvaluating()
{
    if (!IsTypeParam()) {
        _param_flags |= 1u << 26;
        return;
    }
    if (!type_param_evaluating) type_param_evaluating = new Map(POINTER_HASH, 2);
    const void *current = _actual_type ? (const void *)_actual_type : (const void *)_initial_value;
    type_param_evaluating->Insert(this, current, 0, 1);
}

void VeriParamId::ClearEvaluating()
{
    if (!IsTypeParam()) {
        _param_flags &= ~(1u << 26);
        return;
    }
    // One entry is removed per call, the last among those with this key, so calls must pair with
    // SetEvaluating; without an entry nothing happens.
    MapItem *last_item = nullptr;
    for (MapItem *item = type_param_evaluating ? type_param_evaluating->GetItem(this) : nullptr; item;
         item = type_param_evaluating->GetNextSameKeyItem(item))
        last_item = item;
    if (last_item) type_param_evaluating->RemoveItem(last_item);
}

unsigned VeriParamId::IsEvaluating() const
{
    if (!IsTypeParam()) return (_param_flags >> 26) & 1;
    if (!type_param_evaluating) return 0;
    // Only an entry for the present node counts: a parameter marked under one type and since bound
    // to another answers 0 until it is marked again.
    const void *current = _actual_type ? (const void *)_actual_type : (const void *)_initial_value;
    for (MapItem *item = type_param_evaluating->GetItem(this); item; item = type_param_evaluating->GetNextSameKeyItem(item))
        if (item->Value() == current) return 1;
    return 0;
}

// ---- Prototypes: what they answer themselves ----

unsigned VeriPrototypeId::IsVariableBit26() const
{
    if ((_proto_flags >> 3) & 1) return 1;
    return _actual_id ? _actual_id->IsVariableBit26() : 0;
}

// A prototype keeps no dimensions, yet it takes over the ones it is given and therefore deletes
// them.
void VeriPrototypeId::SetDimensions(VeriRange *dimensions) { VeriExpression::DeleteChild(dimensions); }

/*
 * Files, finds and removes the primary units of one VHDL library through a single map keyed by
 * unit name. The map holds plain pointers, and deleting a unit may take several entries out of it
 * when other units depend on that one, so both deleting loops read the size again on each turn.
 * Replacing a unit follows a fixed order: detach the old one, file the new one, delete the old
 * one, then look whether the new one survived.
 */
#include "VhdlLibrary.h"

#include "Map.h"
#include "Message.h"
#include "Strings.h"
#include "VeriStaticElaborator.h"
#include "VhdlIdDef.h"
#include "VhdlUnits.h"
#include "vhdl_file.h"

VhdlLibrary::VhdlLibrary(const char *name) : _name(Strings::dup(name)), _units(new Map(STRING_HASH, 2)) {}

VhdlLibrary::~VhdlLibrary()
{
    // Each unit takes itself (and the units that depend on it) out of the map.
    while (_units->Size()) {
        // Index 0 is read afresh on each turn, since one delete may remove several entries; the
        // loop ends only if each delete takes out at least the unit's own entry.
        VhdlPrimaryUnit *unit = (VhdlPrimaryUnit *)_units->GetValueAt(0);
        if (!unit) {
            _units->Remove(_units->GetKeyAt(0));
            continue;
        }
        delete unit;
    }
    delete _units;
    Strings::free(_name);
}

unsigned VhdlLibrary::AddPrimUnit(VhdlPrimaryUnit *unit, unsigned refuse_after_errors)
{
    if (!unit) return 0;
    // A statement of an entity's architecture may name a Verilog unit as written, whose copies
    // the print of a static elaboration leaves to be made anew from the unit's text.
    if (unit->Id() && unit->Id()->IsEntity()) VeriStaticElaborator::KeepUnitsAsWritten(1);
    // The name is not copied, so the messages that print it come before the delete.
    const char *name = unit->Name();
    if (refuse_after_errors && MessagePrinter::ErrorCount()) {
        unit->Error("unit '%s' is ignored due to previous errors", name);
        delete unit;
        return 0;
    }
    VhdlPrimaryUnit *existing = (VhdlPrimaryUnit *)_units->GetValue(name);
    const unsigned global = Strings::equal(_name, vhdl_file::GetGlobalEntityLibraryName()) ? 1 : 0;
    if (existing) {
        // An equal signature counts as unchanged text: the old unit and its dependents stay, and
        // the result is 0 although the name is still filed.
        if (existing->CalculateSignature() == unit->CalculateSignature()) {
            delete unit;
            return 0;
        }
        if (existing->GetClassId() != unit->GetClassId()) {
            VhdlIdDef *id = unit->Id();
            VhdlIdDef *existing_id = existing->Id();
            if (id && existing_id && id->IsConfiguration() && existing_id->IsEntity() && id->GetEntityId() == existing_id)
                unit->Error("name of the entity to be configured by '%s' cannot be the same as the name of the configuration",
                            name);
            unit->Info("re-analyze unit '%s' since unit '%s' is overwritten or removed", name, existing->Name());
            delete unit;
            return 0;
        }
        if (unit->Id()) unit->Id()->Warning("overwriting existing primary unit '%s'", name);
        // Only detached for now, which frees the name for the new unit; the delete waits until the
        // new one is filed.
        DetachPrimUnit(existing);
    } else if (!global) {
        VhdlLibrary *black_boxes = vhdl_file::GetLibrary(vhdl_file::GetGlobalEntityLibraryName(), 0);
        if (black_boxes && black_boxes != this && black_boxes->FindOwnUnit(name, 1)) {
            unit->Error("name of unit '%s' matches with the entity defined in the global entity list", name);
            delete unit;
            return 0;
        }
    }
    _units->Insert(unit->Name(), unit, 0, 1);
    unit->SetOwningLibrary(this);
    if (global) {
        unit->Info("VHDL primary unit '%s' is now considered a black-box", name);
        unit->SetBlackBox(1);
    }
    if (!existing) return 1;
    // The old unit goes, and with it every unit that depended on it (possibly the new one).
    char *kept_name = Strings::dup(unit->Name());
    existing->SetOwningLibrary(nullptr);
    delete existing;
    // The lookup uses the copied name because the new unit may have been deleted along with the
    // old one.
    const unsigned present = _units->GetItem(kept_name) ? 1 : 0;
    Strings::free(kept_name);
    return present;
}

// Tries the name as given, then one folded form: Adder is sought as Adder and then as adder, and
// an extended identifier by its unescaped text. The sought name is folded, not the stored keys.
VhdlPrimaryUnit *VhdlLibrary::FindOwnUnit(const char *name, unsigned case_insensitive) const
{
    if (!name) return nullptr;
    if (VhdlPrimaryUnit *unit = (VhdlPrimaryUnit *)_units->GetValue(name)) return unit;
    if (!case_insensitive) return nullptr;
    char *other = nullptr;
    if (name[0] == '\\') {
        other = VhdlNode::UnescapeExtendedIdentifier(name);
    } else {
        other = Strings::dup(name);
        Strings::to_lower(other);
    }
    VhdlPrimaryUnit *unit = other ? (VhdlPrimaryUnit *)_units->GetValue(other) : nullptr;
    Strings::free(other);
    return unit;
}

VhdlPrimaryUnit *VhdlLibrary::GetPrimUnit(const char *name, unsigned /*restore*/, unsigned case_insensitive) const
{
    // Units come from analysis only: no library here has a parse-tree database to restore from.
    if (!name) return _units->Size() ? (VhdlPrimaryUnit *)_units->GetValueAt(_units->Size() - 1) : nullptr;
    return FindOwnUnit(name, case_insensitive);
}

VhdlPrimaryUnit *VhdlLibrary::GetPrimUnitOrEntity(const char *name, unsigned restore, unsigned case_insensitive) const
{
    if (VhdlPrimaryUnit *unit = GetPrimUnit(name, restore, case_insensitive)) return unit;
    return vhdl_file::GetEntityOrConfigurationInAnyLibrary(name, restore, case_insensitive);
}

unsigned VhdlLibrary::DetachPrimUnit(VhdlPrimaryUnit *unit)
{
    if (!unit) return 0;
    unsigned removed = 0;
    // Entries of the same name are told apart by pointer, so another unit filed under that name
    // stays.
    for (MapItem *item = _units->GetItem(unit->Name()); item; item = _units->GetNextSameKeyItem(item)) {
        if (item->Value() == unit) {
            _units->RemoveItem(item);
            removed = 1;
            break;
        }
    }
    if (!_units->Size()) _units->Reset();
    return removed;
}

unsigned VhdlLibrary::NumOfPrimUnits() const { return _units->Size(); }

VhdlPrimaryUnit *VhdlLibrary::GetPrimUnitAt(unsigned index) const
{
    return index < _units->Size() ? (VhdlPrimaryUnit *)_units->GetValueAt(index) : nullptr;
}

void VhdlLibrary::DeleteUnits(unsigned all)
{
    for (unsigned i = _units->Size(); i-- > 0;) {
        // With five units, if deleting index 4 also removes two dependents, two units are left:
        // indexes 3 and 2 are skipped here and the loop goes on at 1.
        if (i >= _units->Size()) continue;  // dependents went with an earlier unit
        VhdlPrimaryUnit *unit = (VhdlPrimaryUnit *)_units->GetValueAt(i);
        if (!unit) continue;
        if (!all && unit->Id() && unit->Id()->IsPackage()) continue;
        delete unit;
    }
}

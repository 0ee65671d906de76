#include "VhdlLibrary.h"

#include "Map.h"
#include "Strings.h"

VhdlLibrary::VhdlLibrary(const char *name) : _name(Strings::dup(name)), _units(new Map(STRING_HASH, 2)) {}

VhdlLibrary::~VhdlLibrary()
{
    DeleteUnits(1);
    delete _units;
    Strings::free(_name);
}

VhdlPrimaryUnit *VhdlLibrary::GetPrimUnit(const char *name, unsigned, unsigned) const
{
    if (!_units->Size()) return nullptr;
    if (!name) return (VhdlPrimaryUnit *)_units->GetValueAt(_units->Size() - 1);
    return (VhdlPrimaryUnit *)_units->GetValue(name);
}

unsigned VhdlLibrary::NumOfPrimUnits() const { return _units->Size(); }

VhdlPrimaryUnit *VhdlLibrary::GetPrimUnitAt(unsigned index) const
{
    return index < _units->Size() ? (VhdlPrimaryUnit *)_units->GetValueAt(index) : nullptr;
}

void VhdlLibrary::DeleteUnits(unsigned)
{
    // No unit can be filed yet: the map stays empty until the design units exist.
}

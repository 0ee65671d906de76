// A named VHDL design library: a name and the map from unit name to primary unit. Filing a
// unit decides what a re-analysis does: the same text is dropped, a changed unit of the same
// kind replaces the old one (and the units that depended on it go), a unit of another kind is
// refused. The library "reserved_global" holds the black boxes, whose names no other library
// may take.
#ifndef DRAVIK_VHDL_LIBRARY_H
#define DRAVIK_VHDL_LIBRARY_H

#include <iosfwd>

class Map;
class VhdlPrimaryUnit;

class VhdlLibrary {
public:
    // Keeps a copy of the name.
    explicit VhdlLibrary(const char *name);
    // Deletes every unit, in the order they were added.
    virtual ~VhdlLibrary();
    VhdlLibrary(const VhdlLibrary &) = delete;
    VhdlLibrary &operator=(const VhdlLibrary &) = delete;

    const char *Name() const { return _name; }
    // Unit name -> VhdlPrimaryUnit, in the order the units were added.
    const Map *GetPrimUnits() const { return _units; }
    // Files the unit (the library owns it from then on); 1 when it is in the library
    // afterwards, 0 when it was refused or replaced away (and deleted). With
    // refuse_after_errors, nothing is filed once an error was counted.
    unsigned AddPrimUnit(VhdlPrimaryUnit *unit, unsigned refuse_after_errors);
    // The unit of that name (null: the unit added last), or null; case_insensitive also finds
    // a basic name in any letter case and an extended identifier by its plain text.
    VhdlPrimaryUnit *GetPrimUnit(const char *name, unsigned restore = 0, unsigned case_insensitive = 0) const;
    // GetPrimUnit, else the first entity or configuration of that name in any library.
    VhdlPrimaryUnit *GetPrimUnitOrEntity(const char *name, unsigned restore, unsigned case_insensitive) const;
    // Takes the unit's entry out of the map without deleting the unit; 1 when there was one.
    unsigned DetachPrimUnit(VhdlPrimaryUnit *unit);
    unsigned NumOfPrimUnits() const;
    VhdlPrimaryUnit *GetPrimUnitAt(unsigned index) const;
    // Deletes the units from the one added last to the first (all clear: packages stay).
    void DeleteUnits(unsigned all);
    // Prints every unit in the order it was analysed (a secondary unit never before its primary
    // unit), so that the text analyses again in its own order.
    void PrettyPrint(std::ostream &out, unsigned level) const;

private:
    VhdlPrimaryUnit *FindOwnUnit(const char *name, unsigned case_insensitive) const;

    char *_name;
    Map *_units;
};

#endif

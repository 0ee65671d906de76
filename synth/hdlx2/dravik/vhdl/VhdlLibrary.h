// A named VHDL design library: a name and the map from unit name to primary unit. What exists
// so far: the name and the (empty) unit map; filing, replacing and restoring units come with
// the design units.
#ifndef DRAVIK_VHDL_LIBRARY_H
#define DRAVIK_VHDL_LIBRARY_H

class Map;
class VhdlPrimaryUnit;

class VhdlLibrary {
public:
    // Keeps a copy of the name.
    explicit VhdlLibrary(const char *name);
    virtual ~VhdlLibrary();
    VhdlLibrary(const VhdlLibrary &) = delete;
    VhdlLibrary &operator=(const VhdlLibrary &) = delete;

    const char *Name() const { return _name; }
    // Unit name -> VhdlPrimaryUnit, in the order the units were added.
    const Map *GetPrimUnits() const { return _units; }
    // The unit of that name (null: the unit added last), or null.
    VhdlPrimaryUnit *GetPrimUnit(const char *name, unsigned restore = 0, unsigned case_insensitive = 0) const;
    unsigned NumOfPrimUnits() const;
    VhdlPrimaryUnit *GetPrimUnitAt(unsigned index) const;
    // Deletes the units from the one added last to the first (all clear: packages stay).
    void DeleteUnits(unsigned all);

private:
    char *_name;
    Map *_units;
};

#endif

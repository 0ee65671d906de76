// The root of the netlist database: every library set, library, cell, netlist, instance,
// net, net bus, port, port bus and state-machine record is a DesignObj. It carries a
// name, a source location and case-insensitive named string attributes (kept in one
// process-wide side table, so objects without attributes cost nothing), and it is the
// outlet through which the database reports messages under their "VDB-" ids. The
// process-wide hierarchy stack of instances under elaboration lives here too.
#ifndef DRAVIK_DESIGN_OBJ_H
#define DRAVIK_DESIGN_OBJ_H

#include "BlockPool.h"
#include "CountedNames.h"
#include "LineFile.h"
#include "Message.h"
#include "Strings.h"

class Map;
class Array;
class SaveRestore;

// One attribute: a name and an optional value, both owned.
class Att {
public:
    Att(const char *key, const char *value);
    ~Att();
    Att(const Att &) = delete;
    Att &operator=(const Att &) = delete;

    Att *Copy() const;
    const char *Key() const { return _key; }
    const char *Value() const { return _value; }

private:
    char *_key;
    char *_value;
};

// One entry of the hierarchy stack: the instance under elaboration.
class db_hierarchy_element {
public:
    db_hierarchy_element(const char *instance_name, const char *unit_name, LineFileWord linefile);
    virtual ~db_hierarchy_element();
    db_hierarchy_element(const db_hierarchy_element &) = delete;
    db_hierarchy_element &operator=(const db_hierarchy_element &) = delete;

    const char *InstanceName() const { return _instance_name; }
    const char *UnitName() const { return _unit_name; }
    LineFileWord Linefile() const { return _linefile; }

private:
    char *_instance_name;
    char *_unit_name;
    LineFileWord _linefile;
};

class DesignObj {
public:
    DesignObj(const char *name, LineFileWord linefile);
    // Copies name and location, then every attribute of 'from' in its order.
    DesignObj(const DesignObj &from);
    // Restore form (binary dump): registers the object with the stream, then reads its
    // name, location and attributes.
    explicit DesignObj(SaveRestore &save_restore);
    DesignObj &operator=(const DesignObj &) = delete;
    // Objects of up to the pool's block size live in the kernel's block pool: the passes make
    // and delete them by the million, and blocks of one size lie together.
    static void *operator new(size_t bytes) { return BlockPool::Allocate(bytes); }
    static void operator delete(void *block) { BlockPool::Free(block); }

    // ---- Virtual operations, in slot order ----
    // Binary dump of the object (Database_Bdmp.cpp); here the object part that every
    // record begins with, the whole record of a library set.
    virtual void Save(SaveRestore &save_restore) const;
    virtual ~DesignObj();
    virtual void SetLinefile(LineFileWord linefile);
    // Frees the old name, keeps a copy of the new one (null allowed) and returns it.
    // Objects held in an owner's name table leave the table and enter it again.
    virtual const char *SetName(const char *name);
    virtual unsigned IsInstance() const { return 0; }
    virtual unsigned IsPort() const { return 0; }
    virtual unsigned IsPortBus() const { return 0; }
    virtual unsigned IsNet() const { return 0; }
    virtual unsigned IsNetBus() const { return 0; }
    virtual unsigned IsNetlist() const { return 0; }
    virtual unsigned IsLibrary() const { return 0; }
    virtual unsigned IsFsm() const { return 0; }
    virtual unsigned IsCell() const { return 0; }
    // 1 when the object has a source location (it came from the user's HDL).
    virtual unsigned IsUserDeclared() const { return Linefile() ? 1 : 0; }
    virtual unsigned long MemSize() const;

    // ---- Name and location ----
    const char *Name() const { return CountedNames::Read(_name); }
    // The name as held: a shared counted-name place may not have its text written yet (see
    // CountedNames); for the owner's tables, which can file such a name by its hash.
    const char *HeldName() const { return _name; }
    // Takes name (a kernel string, a shared counted-name text or null) as the name, freeing
    // the old one; only for an object that no owner files under its name yet.
    void AdoptName(char *name);
    LineFileWord Linefile() const { return _linefile_apart ? LinefileApart() : _linefile; }
    // The object comes from a protected source region (its location names only a file).
    unsigned IsProtected() const;

    // ---- Pass marks ----
    // A pass over many objects takes a fresh stamp and marks an object by giving it that
    // stamp: an object is marked while its mark equals the stamp. One field per object, so
    // only one such pass at a time may mark objects of a kind.
    unsigned PassMark() const { return _pass_mark; }
    void SetPassMark(unsigned stamp) { _pass_mark = stamp; }
    static unsigned NewPassStamp();
    // A second mark of the same kind, for a pass that runs while nested passes use the pass
    // marks; its stamps (30 bits) come from NewWorkStamp.
    unsigned WorkMark() const { return _work_mark; }
    void SetWorkMark(unsigned stamp) { _work_mark = stamp; }
    static unsigned NewWorkStamp();

    // ---- Attributes (names compared ignoring case) ----
    // Takes ownership of att. 1 when no attribute of that name existed; 0 when one
    // existed: it is deleted and att takes its place in the order. Null adds nothing (0).
    unsigned AddAtt(Att *att);
    Att *GetAtt(const char *name) const;
    const char *GetAttValue(const char *name) const;
    unsigned RemoveAtt(const char *name);
    unsigned NumOfAtts() const;
    // The object's attribute map (attribute name to Att, in order), null when none.
    Map *GetAttributes() const;
    // Adds a copy of every attribute of 'from' in order (replacing same-named ones), then
    // takes from's location when this object has none. Null copies nothing.
    void CopyAtts(const DesignObj *from);
    // Deletes every attribute of every object, and the attribute table.
    static void DeleteAllAtts();

    // ---- Language of the object (the " language" attribute) ----
    unsigned IsVerilog() const;
    unsigned IsVhdl() const;
    unsigned IsEdif() const;
    unsigned IsSynlib() const;
    unsigned IsUpf() const;

    // ---- Messages at the object's location, under the id of the format ----
    MessageType Error(const char *format, ...) const __attribute__((format(printf, 2, 3)));
    MessageType Warning(const char *format, ...) const __attribute__((format(printf, 2, 3)));
    MessageType Info(const char *format, ...) const __attribute__((format(printf, 2, 3)));
    MessageType Comment(const char *format, ...) const __attribute__((format(printf, 2, 3)));
    // The "VDB-nnnn" id of a database message format (exact text), null when none.
    static const char *GetMessageId(const char *format);
    static void ResetMessageIds();

    // ---- Hierarchy stack of the instances under elaboration ----
    static void PushHierarchy(const char *instance_name, const char *unit_name, LineFileWord linefile);
    static void PopHierarchy();
    static unsigned HierarchyDepth();
    static LineFileWord HierarchyLinefile();
    static const char *HierarchyUnitName();
    // New string (caller frees): separator and name of each element, outermost first;
    // null without a stack. The separator defaults to "/".
    static char *HierarchyPath(const char *separator);

protected:
    // A kind of object that seldom has a location (nets: only declared ones have one) may keep
    // it in a record of its own and take the location's word for another use. Its constructor
    // calls HoldLinefileApart (the word is 0 then), reads its location through LinefileApart
    // and sets it through its SetLinefile.
    void HoldLinefileApart()
    {
        _linefile_apart = 1;
        _linefile = 0;
    }
    uintptr_t ApartWord() const { return (uintptr_t)_linefile; }
    void SetApartWord(uintptr_t word) { _linefile = (LineFileWord)word; }
    virtual LineFileWord LinefileApart() const { return 0; }
    // The plain rename of the base class, for overrides that re-file the object.
    const char *RenameTo(const char *name);
    MessageType EmitMessage(MessageType type, const char *format, va_list args) const;

private:
    // Gives back the name's text unless it is a shared counted-name text.
    void FreeName()
    {
        if (_name && !CountedNames::Holds(_name)) Strings::free(_name);
    }
    char *_name;
    LineFileWord _linefile;
    unsigned _pass_mark = 0;
    // Set once the object has had an attribute map in the side table: objects that never had
    // one (most of them) answer attribute questions without a look-up.
    unsigned _has_att_map : 1 = 0;
    // Set when the location's word is the kind's own (HoldLinefileApart).
    unsigned _linefile_apart : 1 = 0;
    // Shares the word with the flags above, so that objects keep their size.
    unsigned _work_mark : 30 = 0;

    static Map *_att_table;        // object -> its attribute map
    static Map *_message_ids;      // format text -> "VDB-" id
    static Array *_hierarchy_stack;
};

// Free form used by the cell creation operations.
void CopyAtts(DesignObj *target, const DesignObj *source);

#endif

// The binary dump of the netlist database: a library with its cells, their views and every
// netlist they reference, written through the kernel's persistence stream, and the reader
// that builds it back. Every object of the database writes its own record (its Save
// operation); the stream numbers the objects, so later references are written as numbers.
//
// Reading checks every count, length, type code and reference against what the file can
// still hold and what was read before; a damaged file ends with a message, everything read
// from it is deleted and the result is null.
#ifndef DRAVIK_DATABASE_BDMP_H
#define DRAVIK_DATABASE_BDMP_H

#include <cstdint>

class Array;
class Cell;
class Library;
class Netlist;
class SaveRestore;
class TypeRange;

class DatabaseDump {
public:
    // Version of the records, written by libraries and netlists.
    static constexpr uint32_t VERSION = 0x00AB002E;
    // Files of older versions cannot be read.
    static constexpr uint32_t OLDEST_VERSION = 0x00AB0001;

    // Writes the library with everything below it; 1 when all was written.
    static unsigned SaveLibrary(const char *path, const Library *library);
    // Reads a library written by SaveLibrary into the global library set; null (after a
    // message) when the file cannot be read.
    static Library *RestoreLibrary(const char *path);

    // The type field of a record: integer 0 for none, else the class code and the record.
    static void SaveTypeRange(SaveRestore &save_restore, const TypeRange *type);
    // Reads a type field; null for none (and for a damaged field, which fails the stream).
    static TypeRange *RestoreTypeRange(SaveRestore &save_restore);

    // The parts of a netlist's record (Netlist::Save): the record of every netlist, and the
    // fields that a primitive or operator cell writes after it.
    static void SaveNetlistRecord(SaveRestore &save_restore, const Netlist *netlist);
    static void SaveCellFields(SaveRestore &save_restore, const Netlist *netlist);

    struct Reader;

private:
    static Library *ReadLibrary(Reader &reader);
    static void ReadCell(Reader &reader, Library *library);
    static Netlist *ReadNetlist(Reader &reader, unsigned type, Cell *home);
};

#endif

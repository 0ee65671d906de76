// Records edits of HDL source files as line-based insertions and removals, addressed by the
// source locations of parse-tree nodes, instead of changing the parse tree. Every edit is
// checked against the edits recorded before: text may not go into a region that is already
// removed, and a region removed twice is reported.
//
// Positions are (line, side) pairs in one file: side 1 is the start of the line on its own
// side (before line L), side 0 the same place on the side of the preceding line (after
// line L-1). Messages print a position as [line:side].
#ifndef DRAVIK_TEXT_BASED_DESIGN_MOD_H
#define DRAVIK_TEXT_BASED_DESIGN_MOD_H

#include "LineFile.h"

class Array;
class Map;
class TbdmPointList;
class TbdmFileReader;

class TextBasedDesignMod {
public:
    // A file that cannot be opened under its registered name is looked for in the search
    // directories (copied), in order.
    explicit TextBasedDesignMod(const Array *search_directories = nullptr);
    virtual ~TextBasedDesignMod();
    TextBasedDesignMod(const TextBasedDesignMod &) = delete;
    TextBasedDesignMod &operator=(const TextBasedDesignMod &) = delete;

    // ---- Edits (1 when recorded, else 0) ----
    // Text after the location's line; newest first unless append is set.
    unsigned InsertAfter(LineFileWord location, const char *text, unsigned indent, unsigned append);
    // Text before the location's line; in call order unless prepend is set.
    unsigned InsertBefore(LineFileWord location, const char *text, unsigned indent, unsigned prepend);
    // Removes the lines from 'from' to 'to', both in one file (1 also when found already
    // removed; 0 for a null location, an empty range or locations in two files).
    unsigned Remove(LineFileWord from, LineFileWord to);
    unsigned Remove(LineFileWord location) { return Remove(location, location); }
    // Removes the location's line and inserts the text (if any) in its place.
    unsigned Replace(LineFileWord location, const char *text, unsigned indent);
    // 1 when the location's line lies in removed text with nothing inserted before it.
    unsigned IsRemoved(LineFileWord location) const;

    // ---- File text ----
    // New text of the lines from 'from' to 'to' (from alone when to is 0), with their line
    // feeds; null on failure.
    char *GetText(LineFileWord from, LineFileWord to);
    // New copy of the text with the indentation of the location's line after each line feed.
    char *IndentText(LineFileWord location, const char *text);
    // New text of the file of the location with the recorded edits applied; null when the
    // file cannot be read.
    char *GetModifiedText(LineFileWord location);
    // Closes and deletes every file reader.
    void CloseFiles();

    // ---- Messages (id from MessageIdOf) ----
    static void Error(LineFileWord location, const char *format, ...) __attribute__((format(printf, 2, 3)));
    static void Warning(LineFileWord location, const char *format, ...) __attribute__((format(printf, 2, 3)));
    static void Comment(LineFileWord location, const char *format, ...) __attribute__((format(printf, 2, 3)));
    // The id of a format of the catalogue ("TBDM-1017" ...); null for any other.
    static const char *MessageIdOf(const char *format);

private:
    TbdmPointList *PointList(LineFileWord location);
    TbdmFileReader *Reader(LineFileWord location);
    unsigned CopyText(LineFileWord location, unsigned line1, unsigned line2, Array *pieces);
    static unsigned Debug();

    Map *_point_lists;  // file id -> point list
    Map *_readers;      // file id -> file reader
    Array *_search_dirs;
};

#endif

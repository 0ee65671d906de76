// Source locations packed into one 64-bit word, and the process-wide registry of the
// source-file names behind them.
//
// A LineFileWord holds the line number in bits 0..30 and a file id in bits 31..62.
// 0 means no location; file id 0 with a line is a line without a file; a registered
// file id with line 0 names only a file. File ids are handed out from 2 upwards.
#ifndef DRAVIK_LINE_FILE_H
#define DRAVIK_LINE_FILE_H

#include <cstdint>

typedef uint64_t LineFileWord;

class LineFile {
public:
    LineFile() = delete;

    static constexpr unsigned      LINE_MASK = 0x7fffffffu;
    static constexpr unsigned      MAX_FILE_ID = 0x7fffffffu;
    static constexpr LineFileWord  FILE_MASK = 0x7fffffff80000000ull;

    // ---- Registering and reading file names ----
    // Word of file 'name' (registered on first use, made absolute and normalised) and
    // 'line'. A null name gives the line alone.
    static LineFileWord Encode(const char *name, unsigned line);
    // As Encode for a file whose absolute name the caller already knows; that name is
    // taken as given (not normalised again).
    static LineFileWord EncodeWithAbsoluteName(const char *name, const char *abs_name, unsigned line);

    // The given file name (the written form registered last for the id); null without
    // file id or before any file was registered. Owned by the registry.
    static const char *GetFileName(LineFileWord word);
    // The normalised absolute file name; null without file id or tables.
    static const char *GetAbsFileName(LineFileWord word);
    static const char *GetFileNameOfId(unsigned id);
    // Id of a registered file, found through its normalised absolute name; 0 when unknown.
    static unsigned LookupFileId(const char *name);

    // ---- Word arithmetic ----
    static unsigned FileId(LineFileWord word) { return (unsigned)(word >> 31); }
    static unsigned LineNumber(LineFileWord word) { return (unsigned)(word & LINE_MASK); }
    static LineFileWord NextLine(LineFileWord word);
    static LineFileWord WithFileId(LineFileWord word, unsigned id);
    static LineFileWord WithLineNumber(LineFileWord word, unsigned line);
    static LineFileWord FileOnly(LineFileWord word) { return word & FILE_MASK; }
    static unsigned IsFileOnly(LineFileWord word);
    static unsigned Same(LineFileWord a, LineFileWord b);
    static unsigned Precedes(LineFileWord a, LineFileWord b, unsigned or_equal);
    // A location holds no range: the span of a and b is a.
    static LineFileWord Span(LineFileWord a, LineFileWord /*b*/) { return a; }

    // ---- Lifecycle ----
    // Frees all names and tables; the next file gets id 2 again.
    static void ResetFileTables();
    // ResetFileTables, then clears the message printer's duplicate table.
    static void ResetAll();

    // ---- File-name letter case ----
    // Whether two absolute names that differ only in letter case name one file. Off by
    // default (case-sensitive file systems); the build can turn it on by defining
    // HDLX2_CASE_INSENSITIVE_FILE_NAMES. Takes effect when the tables are next made,
    // that is, before the first Encode or after ResetFileTables.
    static void SetCaseInsensitiveFileNames(unsigned on);
    static unsigned CaseInsensitiveFileNames();

    // Test hook: sets the id counter (the last id handed out), so that the file-count
    // limit can be reached without registering two thousand million files.
    static void SetLastFileIdForTesting(unsigned last_id);
};

#endif

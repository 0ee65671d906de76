#include "LineFile.h"

#include <cstdint>

#include "FileSystem.h"
#include "KernelAssert.h"
#include "Map.h"
#include "Message.h"
#include "Strings.h"

namespace {

// Normalised absolute name -> id, and back. Each absolute string is shared by both tables and
// owned by them (freed through id_to_abs_filename).
Map *abs_filename_to_id = nullptr;
Map *id_to_abs_filename = nullptr;
// Given name -> id, and id -> given names (one entry per written form, newest found first).
// Each given-name string is shared by both tables and owned by them (freed through
// id_to_filename).
Map *filename_to_id = nullptr;
Map *id_to_filename = nullptr;

// The last id handed out; 0 once the id space is exhausted.
unsigned last_file_id = 1;

#ifdef HDLX2_CASE_INSENSITIVE_FILE_NAMES
unsigned case_insensitive_names = 1;
#else
unsigned case_insensitive_names = 0;
#endif

inline void *IdKey(unsigned id) { return (void *)(uintptr_t)id; }
inline unsigned IdOf(const void *value) { return (unsigned)(uintptr_t)value; }

void MakeTables()
{
    if (abs_filename_to_id) return;
    abs_filename_to_id = new Map(case_insensitive_names ? STRING_NOCASE_HASH : STRING_HASH, 2);
    id_to_abs_filename = new Map(NUMBER_HASH, 2);
    filename_to_id = new Map(STRING_HASH, 2);
    id_to_filename = new Map(NUMBER_HASH, 2);
}

// New normalised absolute form of name. A name that cannot be made absolute stands for
// itself, so that such names are still told apart from each other.
char *AbsoluteForm(const char *name)
{
    char *abs = FileSystem::AbsolutePath(name, 1);
    return abs ? abs : Strings::dup(name);
}

// Registers this written form of the file when it is new.
void RegisterGivenName(const char *name, unsigned id)
{
    if (!id || filename_to_id->GetItem(name)) return;
    char *copy = Strings::dup(name);
    filename_to_id->Insert(copy, IdKey(id));
    id_to_filename->Insert(IdKey(id), copy, 0, 1);
}

// Next free id, or 0 (reported once) when the id space is exhausted.
unsigned NewFileId()
{
    if (!last_file_id) return 0;
    if (last_file_id >= LineFile::MAX_FILE_ID) {
        MessagePrinter::Emit(MESSAGE_ERROR, nullptr, 0, "number of file names exceeded maximum of %d",
                             (int)LineFile::MAX_FILE_ID);
        last_file_id = 0;
        return 0;
    }
    return ++last_file_id;
}

inline LineFileWord MakeWord(unsigned id, unsigned line)
{
    if (id > LineFile::MAX_FILE_ID) id = LineFile::MAX_FILE_ID;
    return ((LineFileWord)id << 31) | (line & LineFile::LINE_MASK);
}

} // namespace

LineFileWord LineFile::Encode(const char *name, unsigned line)
{
    if (!name) return line & LINE_MASK;
    MakeTables();

    char *abs = AbsoluteForm(name);
    unsigned id = IdOf(abs_filename_to_id->GetValue(abs));
    if (id) {
        Strings::free(abs);
    } else {
        id = NewFileId();
        if (!id) {
            Strings::free(abs);
            return line & LINE_MASK;
        }
        abs_filename_to_id->Insert(abs, IdKey(id));
        id_to_abs_filename->Insert(IdKey(id), abs);
    }
    RegisterGivenName(name, id);
    return MakeWord(id, line);
}

LineFileWord LineFile::EncodeWithAbsoluteName(const char *name, const char *abs_name, unsigned line)
{
    if (!name || !abs_name) return Encode(name, line);

    if (abs_filename_to_id) {
        unsigned id = IdOf(abs_filename_to_id->GetValue(abs_name));
        if (id) {
            RegisterGivenName(name, id);
            return MakeWord(id, line);
        }
    }

    LineFileWord word = Encode(name, line);
    unsigned id = FileId(word);
    if (!id && !last_file_id) return word; // id space exhausted, already reported
    DRAVIK_ASSERT(id && abs_filename_to_id && id_to_abs_filename);
    if (!id || !abs_filename_to_id || !id_to_abs_filename) return word;

    // Replace the derived absolute name by the one the caller knows.
    char *exist = (char *)id_to_abs_filename->GetValue(IdKey(id));
    DRAVIK_ASSERT(exist);
    if (exist) {
        abs_filename_to_id->Remove(exist);
        Strings::free(exist);
    }
    char *copy = Strings::dup(abs_name);
    abs_filename_to_id->Insert(copy, IdKey(id), 1);
    id_to_abs_filename->Insert(IdKey(id), copy, 1);
    DRAVIK_ASSERT(abs_filename_to_id->Size() == id_to_abs_filename->Size());
    return word;
}

const char *LineFile::GetFileName(LineFileWord word) { return GetFileNameOfId(FileId(word)); }

const char *LineFile::GetAbsFileName(LineFileWord word)
{
    unsigned id = FileId(word);
    if (!id || !id_to_abs_filename) return nullptr;
    return (const char *)id_to_abs_filename->GetValue(IdKey(id));
}

const char *LineFile::GetFileNameOfId(unsigned id)
{
    if (!id || !id_to_filename) return nullptr;
    return (const char *)id_to_filename->GetValue(IdKey(id));
}

unsigned LineFile::LookupFileId(const char *name)
{
    if (!name || !abs_filename_to_id) return 0;
    char *abs = AbsoluteForm(name);
    unsigned id = IdOf(abs_filename_to_id->GetValue(abs));
    Strings::free(abs);
    return id;
}

LineFileWord LineFile::NextLine(LineFileWord word)
{
    return LineNumber(word) == LINE_MASK ? word : word + 1;
}

LineFileWord LineFile::WithFileId(LineFileWord word, unsigned id)
{
    if (!id) return word;
    if (id > MAX_FILE_ID) id = MAX_FILE_ID;
    return ((LineFileWord)id << 31) | (word & LINE_MASK);
}

LineFileWord LineFile::WithLineNumber(LineFileWord word, unsigned line)
{
    if (!line) return word;
    if (line > LINE_MASK) line = LINE_MASK;
    return (word & ~(LineFileWord)LINE_MASK) | line;
}

unsigned LineFile::IsFileOnly(LineFileWord word)
{
    if (!word || LineNumber(word) || !id_to_filename) return 0;
    return id_to_filename->GetItem(IdKey(FileId(word))) ? 1 : 0;
}

unsigned LineFile::Same(LineFileWord a, LineFileWord b)
{
    if (!a || !b) return 0;
    return (a == b || (FileId(a) == FileId(b) && LineNumber(a) == LineNumber(b))) ? 1 : 0;
}

unsigned LineFile::Precedes(LineFileWord a, LineFileWord b, unsigned or_equal)
{
    if (!a || !b || IsFileOnly(a) || IsFileOnly(b) || FileId(a) != FileId(b)) return 0;
    unsigned la = LineNumber(a), lb = LineNumber(b);
    return (la < lb || (or_equal && la == lb)) ? 1 : 0;
}

void LineFile::ResetFileTables()
{
    MapIterator iter;
    if (id_to_abs_filename) {
        for (iter.First(id_to_abs_filename); MapItem *item = iter.Item(); iter.Next())
            Strings::free((const char *)item->Value());
    }
    if (id_to_filename) {
        for (iter.First(id_to_filename); MapItem *item = iter.Item(); iter.Next())
            Strings::free((const char *)item->Value());
    }
    delete abs_filename_to_id;
    delete id_to_abs_filename;
    delete filename_to_id;
    delete id_to_filename;
    abs_filename_to_id = id_to_abs_filename = filename_to_id = id_to_filename = nullptr;
    last_file_id = 1;
}

void LineFile::ResetAll()
{
    ResetFileTables();
    MessagePrinter::ClearDuplicateTable();
}

void LineFile::SetCaseInsensitiveFileNames(unsigned on) { case_insensitive_names = on ? 1 : 0; }

unsigned LineFile::CaseInsensitiveFileNames() { return case_insensitive_names; }

void LineFile::SetLastFileIdForTesting(unsigned last_id) { last_file_id = last_id; }

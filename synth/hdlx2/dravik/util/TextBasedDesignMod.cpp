/*
 * Records line-based edits to source files without changing the files, and builds the edited text
 * on request. Insertions, removals and replacements become points in a sorted list per file; a
 * point carries inserted texts and says whether the file text up to the next point stays.
 * GetModifiedText reads the original file and walks that list, putting out inserted texts and kept
 * slices in order. GetText and IndentText see only the original text, so locations refer to the
 * unedited file whatever edits came before. Open readers are cached by file id until CloseFiles,
 * which leaves the recorded edits alone.
 */
#include "TextBasedDesignMod.h"

#include <cstdarg>
#include <cstring>

#include "Array.h"
#include "KernelAssert.h"
#include "Map.h"
#include "MessageIdTable.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "dravik_stream.h"

namespace {

// The message list is expanded twice, here into id and format pairs and below into enumerators, so
// that an enumerator is the index of its own entry. Both expansions must see the same entries in
// the same order, or Fmt returns the text of another message.
const MessageIdEntry kMessages[] = {
#define TBDM_MSG(num, use, text) {"TBDM-" #num, text},
#include "TextBasedDesignModMessages.def"
#undef TBDM_MSG
};

enum TbdmMessage {
#define TBDM_MSG(num, use, text) TBDM_##num,
#include "TextBasedDesignModMessages.def"
#undef TBDM_MSG
};

const char *Fmt(TbdmMessage msg) { return kMessages[msg].format; }

// Emits a catalogue message whose format is not a literal, under the format's id.
void EmitCatalogue(MessageType type, LineFileWord location, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    MessagePrinter::EmitV(type, TextBasedDesignMod::MessageIdOf(format), location, format, args);
    va_end(args);
}

// One modification point: texts inserted at a position and whether the file text from it
// to the next point stays.
struct TbdmPoint {
    Array *before = nullptr; // owned texts inserted before this position
    Array *after = nullptr;  // owned texts inserted after the preceding line
    unsigned insertable = 1; // texts may still be inserted before this point
    unsigned keep = 1;       // the file text from here to the next point stays
    unsigned line = 0;
    unsigned side = 0;
    TbdmPoint *next = nullptr;

    // A point owns its texts but not its successor; the list frees the chain.
    ~TbdmPoint()
    {
        FreeTexts(before);
        FreeTexts(after);
    }
    // Accepts null, because a point gets an array only with its first text.
    static void FreeTexts(Array *texts)
    {
        if (!texts) return;
        for (unsigned i = 0; i < texts->Size(); i++) Strings::free((char *)texts->At(i));
        delete texts;
    }
    unsigned HasTexts() const { return (before && before->Size()) || (after && after->Size()); }
    // Negative, 0 or positive as this point lies before, at or after (line, side).
    int Compare(unsigned l, unsigned s) const
    {
        if (line != l) return line < l ? -1 : 1;
        if (side != s) return side < s ? -1 : 1;
        return 0;
    }
    unsigned At(unsigned l, unsigned s) const { return line == l && side == s; }
};

// Takes over text, which must be a Strings allocation since FreeTexts releases it with
// Strings::free. The array is passed by reference because it is created here on first use.
void AddText(Array *&texts, char *text, unsigned first)
{
    if (!texts) texts = new Array(2);
    if (first && texts->Size()) {
        texts->InsertFirst(text);
    } else {
        texts->InsertLast(text);
    }
}

} // namespace

// The points of one file in position order, from a head point at (1, 0), with a sparse
// index of every sixteenth point so that lookups start near their line.
class TbdmPointList {
public:
    TbdmPointList() : _index(new Array(313)) {}
    ~TbdmPointList()
    {
        while (_head) {
            TbdmPoint *next = _head->next;
            delete _head;
            _head = next;
        }
        delete _index;
    }

    // The head is created on the first edit or lookup. It is counted but not indexed, so Lookup
    // starts from it when no index entry lies before the line.
    TbdmPoint *Head()
    {
        if (!_head) {
            _head = new TbdmPoint();
            _head->line = 1;
            _count = 1;
        }
        return _head;
    }
    TbdmPoint *HeadIfAny() const { return _head; }

    // The first point on the line, or else the last point before it.
    TbdmPoint *Lookup(unsigned line)
    {
        TbdmPoint *p = Head();
        // Last indexed point on an earlier line.
        unsigned lo = 0, hi = _index->Size();
        // The search wants an entry strictly before the line. An entry on the line itself could be
        // (line, 1) with (line, 0) ahead of it, and the chain cannot be walked backwards.
        while (lo < hi) {
            unsigned mid = (lo + hi) / 2;
            if (((TbdmPoint *)_index->At(mid))->line < line) lo = mid + 1;
            else hi = mid;
        }
        if (lo) p = (TbdmPoint *)_index->At(lo - 1);
        while (p->next && p->next->line < line) p = p->next;
        if (p->line < line && p->next && p->next->line == line) return p->next;
        return p;
    }

    // Allocates and indexes the point but does not link it: the caller sets next on the point and
    // on its predecessor. No other point may have the same line and side, since index entries are
    // found again by position.
    TbdmPoint *NewPoint(unsigned line, unsigned side, unsigned insertable, unsigned keep)
    {
        TbdmPoint *p = new TbdmPoint();
        p->line = line;
        p->side = side;
        p->insertable = insertable;
        p->keep = keep;
        _count++;
        // Deletions lower the count, so the spacing of the index is only roughly sixteen. Lookup
        // stays correct because it walks the chain from whatever entry it finds.
        if (_count % 16 == 0) {
            unsigned pos = IndexPosition(p);
            if (pos == _index->Size()) _index->InsertLast(p);
            else _index->InsertBefore(pos, p);
        }
        return p;
    }

    // The caller takes the point out of the chain. Its index entry, if it has one, must go before
    // the memory does, or a later Lookup would start from a freed point.
    void DeletePoint(TbdmPoint *p)
    {
        unsigned pos = IndexPosition(p);
        if (pos < _index->Size() && _index->At(pos) == p) _index->Remove(pos, 1);
        delete p;
        _count--;
    }

    unsigned Count() const { return _count; }

private:
    // Position of the first index entry not before p.
    unsigned IndexPosition(const TbdmPoint *p) const
    {
        unsigned lo = 0, hi = _index->Size();
        while (lo < hi) {
            unsigned mid = (lo + hi) / 2;
            if (((TbdmPoint *)_index->At(mid))->Compare(p->line, p->side) < 0) lo = mid + 1;
            else hi = mid;
        }
        return lo;
    }

    TbdmPoint *_head = nullptr;
    unsigned _count = 0;
    Array *_index;
};

// An open source file with the position it has read up to, so that successive reads of
// nearby lines go on without rescanning.
class TbdmFileReader {
public:
    // Takes ownership of the stream.
    explicit TbdmFileReader(dravik_stream *stream) : _stream(stream) {}
    ~TbdmFileReader() { delete _stream; }

    // Copies the text from (line1, column1) up to (line2, column2) into the output pieces;
    // columns 0 and 1 both mean the start of a line, a line2 of 0 the end of the file.
    unsigned Copy(unsigned line1, unsigned column1, unsigned line2, unsigned column2, Array *out)
    {
        if (column1 == 0) column1 = 1;
        if (column2 == 0) column2 = 1;
        // An empty range succeeds and adds no piece; a range that runs backwards fails.
        if (line1 == line2 && column1 == column2) return 1;
        if (line2 && (line2 < line1 || (line2 == line1 && column2 < column1))) return 0;
        if (_stream->eof() || _stream->fail()) {
            _stream->clear();
            Rewind();
        }
        if (line1 < _line_offset || (line1 == _line_offset && column1 < _column)) Rewind();
        // Chunks usually reach beyond the place where the previous copy stopped, so the stream is
        // moved back to the first character not yet consumed.
        _stream->seekg((int32_t)_offset, 0);

        unsigned copying = 0;
        char chunk[4096];
        char text[4096];
        for (;;) {
            if (!_stream->read(chunk, 4095)) return 0;
            int64_t got = _stream->gcount();
            if (got <= 0) break;
            int64_t i = 0;
            // The mark is skipped without moving the column, so column 1 is the first real
            // character. It is therefore missing from copied text, including the result of
            // GetModifiedText.
            if (_offset == 0 && got >= 3 && (unsigned char)chunk[0] == 0xEF &&
                (unsigned char)chunk[1] == 0xBB && (unsigned char)chunk[2] == 0xBF) {
                i = 3; // byte-order mark
                _offset = 3;
            }
            unsigned n = 0;
            for (; i < got; i++) {
                if (!copying && _line_offset == line1 && _column >= column1) copying = 1;
                if (copying && line2 && _line_offset == line2 && _column >= column2) {
                    Flush(text, n, out);
                    return 1;
                }
                char c = chunk[i];
                if (c == '\n') {
                    // A line feed on line1 before copying began means that the line is shorter
                    // than column1. The test after it does the same for column2 on the last line.
                    if (!copying && _line_offset == line1) {
                        TextBasedDesignMod::Error(0, Fmt(TBDM_1013), line1, column1);
                        return 0;
                    }
                    if (copying && line2 && _line_offset == line2) {
                        Flush(text, n, out);
                        TextBasedDesignMod::Error(0, Fmt(TBDM_1014), line2, column2);
                        return 0;
                    }
                    _line_offset++;
                    _column = 1;
                } else {
                    _column++;
                }
                _offset++;
                if (copying) {
                    text[n++] = c;
                    if (n == sizeof(text) - 1) Flush(text, n, out);
                }
            }
            Flush(text, n, out);
            if (_stream->eof()) break;
        }
        if (!copying && _line_offset == line1 && _column >= column1) copying = 1;
        // Also reached when the file ends before line1; the copy then succeeds with no pieces.
        return 1; // the end of the file ends the copy
    }

private:
    // Hands a new string to out and empties the buffer. Whoever owns out must free the strings,
    // which JoinPieces does.
    static void Flush(char *text, unsigned &n, Array *out)
    {
        if (!n) return;
        char *piece = Strings::allocate(n);
        memcpy(piece, text, n);
        piece[n] = 0;
        out->InsertLast(piece);
        n = 0;
    }
    void Rewind()
    {
        _offset = 0;
        _line_offset = 1;
        _column = 1;
    }

    dravik_stream *_stream;
    // Byte position of the next character to consume. _line_offset is a line number, not an
    // offset, and with _column gives the same position counted from 1. The three must move
    // together, or a resumed copy would take the wrong text.
    long _offset = 0;
    unsigned _line_offset = 1;
    unsigned _column = 1;
};

namespace {

// A new insertion point at (line, side), linked after s. Inside removed text (s keeps no
// text, or the point after it takes no insertions) the point is removed text itself and
// takes no insertions before it; a warning says so.
TbdmPoint *NewInsertionPoint(TbdmPointList *list, TbdmPoint *s, unsigned line, unsigned side,
                             LineFileWord location)
{
    TbdmPoint *successor = s->next;
    TbdmPoint *point = list->NewPoint(line, side, 1, 1);
    point->next = successor;
    s->next = point;
    // In kept text the new point merely splits the slice in two. In removed text it must carry the
    // removal on, or the file text behind it would reappear. The callers still attach the text
    // that led to the point; a second one at the same position is refused with an error.
    if (!s->keep || (successor && !successor->insertable)) {
        point->insertable = 0;
        point->keep = 0;
        TextBasedDesignMod::Warning(location, Fmt(TBDM_1022), (int)line, (int)side);
    }
    return point;
}

// Joins the pieces into one new string and frees them.
char *JoinPieces(Array *pieces)
{
    // The join is null when there are no pieces, so an empty string is returned in its place and
    // callers need no null test. The array is reset because GetModifiedText fills it a second
    // time.
    char *text = Strings::join(pieces, 0, nullptr);
    for (unsigned i = 0; i < pieces->Size(); i++) Strings::free((char *)pieces->At(i));
    pieces->Reset();
    return text ? text : Strings::dup("");
}

} // namespace

// ---------------------------------------------------------------------------------------
// Object
// ---------------------------------------------------------------------------------------

TextBasedDesignMod::TextBasedDesignMod(const Array *search_directories)
    : _point_lists(new Map(NUMBER_HASH, 0)), _readers(new Map(NUMBER_HASH, 0)), _search_dirs(nullptr)
{
    // The directory names are copied, so the caller's array need not outlive the object.
    if (search_directories && search_directories->Size()) {
        _search_dirs = new Array(search_directories->Size());
        for (unsigned i = 0; i < search_directories->Size(); i++) {
            _search_dirs->InsertLast(Strings::dup((const char *)search_directories->At(i)));
        }
    }
}

TextBasedDesignMod::~TextBasedDesignMod()
{
    // The readers are deleted through their map, so this has to come before the map itself goes.
    CloseFiles();
    delete _readers;
    MapIterator iter;
    for (iter.First(_point_lists); MapItem *item = iter.Item(); iter.Next()) delete (TbdmPointList *)item->Value();
    delete _point_lists;
    if (_search_dirs) {
        for (unsigned i = 0; i < _search_dirs->Size(); i++) Strings::free((char *)_search_dirs->At(i));
        delete _search_dirs;
    }
}

TbdmPointList *TextBasedDesignMod::PointList(LineFileWord location)
{
    if (!_point_lists) {
        DRAVIK_ASSERT(0);
        return nullptr;
    }
    // Lists are keyed by file id alone, so locations in the same file share one list. It is
    // created here on demand, while IsRemoved and GetModifiedText only look it up.
    void *key = (void *)(uintptr_t)LineFile::FileId(location);
    TbdmPointList *list = (TbdmPointList *)_point_lists->GetValue(key);
    if (!list) {
        list = new TbdmPointList();
        _point_lists->Insert(key, list);
    }
    return list;
}

unsigned TextBasedDesignMod::Debug()
{
    return RuntimeVariables::IsDeclared("tbdm_debug") && RuntimeVariables::GetInt("tbdm_debug");
}

// ---------------------------------------------------------------------------------------
// Edits
// ---------------------------------------------------------------------------------------

unsigned TextBasedDesignMod::InsertAfter(LineFileWord location, const char *text, unsigned indent,
                                         unsigned append)
{
    if (!location || !text) return 0;
    const unsigned line = LineFile::LineNumber(location);
    // After a line means (line + 1, 0). For the last line this lies past the end, which
    // GetModifiedText maps to the end of the file. The text goes in as given, with no line feed
    // added.
    const unsigned pline = line + 1;
    if (Debug()) Comment(location, "DEBUG: InsertAfter(line:%d col:%d text:'%s')", (int)pline, 0, text);
    TbdmPointList *list = PointList(location);
    if (!list) return 0;
    char *record = indent ? IndentText(location, text) : Strings::dup(text);

    // Lookup may stop at a point on an earlier line. The walk makes s the last point at or before
    // the target, so it is either the target or the point to link a new one after.
    TbdmPoint *s = list->Lookup(line);
    while (s->next && s->next->Compare(pline, 0) <= 0) s = s->next;
    if (s->At(pline, 0)) {
        // A point here that keeps no text means that the file text from this position on is
        // removed, so the insertion is refused. The record is not yet owned by a point and has to
        // be freed.
        if (s->keep) {
            // Without append the new text goes first, directly behind the line and ahead of texts
            // inserted there earlier.
            AddText(s->after, record, !append);
            return 1;
        }
        EmitCatalogue(MESSAGE_ERROR, location, Fmt(TBDM_1002));
        Strings::free(record);
        return 0;
    }
    TbdmPoint *point = NewInsertionPoint(list, s, pline, 0, location);
    AddText(point->after, record, !append);
    return 1;
}

unsigned TextBasedDesignMod::InsertBefore(LineFileWord location, const char *text, unsigned indent,
                                          unsigned prepend)
{
    if (!location || !text) return 0;
    const unsigned line = LineFile::LineNumber(location);
    if (Debug()) Comment(location, "DEBUG: InsertBefore(line:%d col:%d text:'%s')", (int)line, 1, text);
    if (!line) return 0;
    TbdmPointList *list = PointList(location);
    if (!list) return 0;

    TbdmPoint *s = list->Lookup(line);
    while (s->next && s->next->Compare(line, 1) <= 0) s = s->next;
    if (s->At(line, 1)) {
        // Only points made by an insertion into removed text have insertable 0. The start of a
        // removed range keeps it at 1, which lets Replace put its text there.
        if (!s->insertable) {
            EmitCatalogue(MESSAGE_ERROR, location, Fmt(TBDM_1001));
            return 0;
        }
        // Without prepend the new text goes last, so it ends up nearest to the line.
        AddText(s->before, indent ? IndentText(location, text) : Strings::dup(text), prepend);
        return 1;
    }
    char *record = indent ? IndentText(location, text) : Strings::dup(text);
    TbdmPoint *point = NewInsertionPoint(list, s, line, 1, location);
    AddText(point->before, record, prepend);
    return 1;
}

// Removes whole lines, from the start of the first to the start of the line after the last,
// including line feeds. Returns 1 also when the text was already gone, with a warning.
unsigned TextBasedDesignMod::Remove(LineFileWord from, LineFileWord to)
{
    if (!from || !to) return 0;
    const unsigned la = LineFile::LineNumber(from);
    const unsigned lb = LineFile::LineNumber(to);
    const unsigned le = lb + 1; // the range ends at (le, 0)
    if (!la || le <= la || LineFile::FileId(from) != LineFile::FileId(to)) return 0;
    if (Debug()) {
        char *text = GetText(from, to);
        Comment(from, "DEBUG: Remove([%d:%d->%d:%d] text:'%s')", (int)la, 1, (int)le, 0, text ? text : "");
        Strings::free(text);
    }
    TbdmPointList *list = PointList(from);
    if (!list) return 0;

    TbdmPoint *prev = list->Lookup(la);
    while (prev->next && prev->next->Compare(la, 1) <= 0) prev = prev->next;
    TbdmPoint *next = prev->next;
    TbdmPoint *start = nullptr;
    unsigned keep_before_end = 0; // whether the text just before the end was kept
    if (next && !prev->keep) {
        // The start lies in text that is already removed.
        if (next->line > le) {
            Warning(from, Fmt(TBDM_1017), (int)la, 1, (int)le, 0);
            return 1;
        }
        if (next->line == le) {
            Warning(from, Fmt(TBDM_1018), (int)la, 1, (int)le, 0);
            return 1;
        }
        Warning(from, Fmt(TBDM_1018), (int)la, 1, (int)next->line, (int)next->side);
        start = next;
        keep_before_end = next->keep;
        next->keep = 0;
    } else if (prev->At(la, 1)) {
        start = prev;
        keep_before_end = prev->keep;
        prev->keep = 0;
    } else {
        start = list->NewPoint(la, 1, 1, 0);
        start->next = next;
        prev->next = start;
        keep_before_end = prev->keep;
    }

    TbdmPoint *last_inside = start;
    TbdmPoint *q = start->next;
    // Points strictly inside the range are absorbed. After the loop keep_before_end holds the
    // state that the text at the end of the range had before this edit.
    for (; q && q->Compare(le, 0) < 0; q = q->next) {
        if (!q->keep) {
            unsigned end_line = q->next && q->next->line < le ? q->next->line : le;
            Warning(from, Fmt(TBDM_1018), (int)q->line, (int)q->side, (int)end_line,
                    q->next ? (int)q->next->side : 0);
        }
        if (q->HasTexts()) Warning(from, Fmt(TBDM_1004), (int)q->line, (int)q->side);
        keep_before_end = q->keep;
        last_inside = q;
    }
    TbdmPoint *end = q;
    if (!end || !end->At(le, 0)) {
        end = list->NewPoint(le, 0, 1, keep_before_end);
        end->next = q;
        last_inside->next = end;
    }
    // Drop the points inside the range with their texts.
    TbdmPoint *inside = start->next;
    // The start is linked to the end before the points between are deleted. Texts held by the
    // start itself remain and are still put out.
    start->next = end;
    while (inside && inside != end) {
        TbdmPoint *following = inside->next;
        list->DeletePoint(inside);
        inside = following;
    }
    return 1;
}

// Replaces one whole line, or only removes it when text is null. The line feed goes with the line,
// so text must bring its own.
unsigned TextBasedDesignMod::Replace(LineFileWord location, const char *text, unsigned indent)
{
    if (!location) return 0;
    if (Debug()) {
        const unsigned line = LineFile::LineNumber(location);
        char *old_text = GetText(location, 0);
        Comment(location, "DEBUG: Replace([%d:%d->%d:%d] text:'%s') =>", (int)line, 1, (int)line + 1, 0,
                old_text ? old_text : "");
        Strings::free(old_text);
    }
    unsigned removed = Remove(location, location);
    // Remove normally leaves a point at (line, 1) without file text but open to insertions, and
    // the new text is attached there. If the line lay inside an earlier removal, InsertBefore
    // makes a point of its own and warns.
    if (removed == 1 && text) return InsertBefore(location, text, indent, 0);
    return removed;
}

unsigned TextBasedDesignMod::IsRemoved(LineFileWord location) const
{
    if (!location || !_point_lists) return 0;
    const TbdmPointList *list =
        (const TbdmPointList *)_point_lists->GetValue((void *)(uintptr_t)LineFile::FileId(location));
    if (!list || !list->HeadIfAny()) return 0;
    const unsigned line = LineFile::LineNumber(location);
    // Walks to the last point on or before the line, whose keep flag decides about the line.
    const TbdmPoint *p = list->HeadIfAny();
    while (p->next && p->next->line <= line) p = p->next;
    if (p->keep) return 0;
    if (p->insertable && p->before && p->before->Size()) return 0;
    return 1;
}

// ---------------------------------------------------------------------------------------
// File text
// ---------------------------------------------------------------------------------------

TbdmFileReader *TextBasedDesignMod::Reader(LineFileWord location)
{
    void *key = (void *)(uintptr_t)LineFile::FileId(location);
    TbdmFileReader *reader = (TbdmFileReader *)_readers->GetValue(key);
    if (reader) return reader;
    const char *name = LineFile::GetFileName(location);
    if (!name) return nullptr;
    // The name is tried as given, then under the search directories in order. The retry calls
    // CloseFiles, which deletes the cached readers, so a reader must not be held across another
    // call of Reader.
    for (unsigned attempt = 0; attempt < 2 && !reader; attempt++) {
        dravik_stream *stream = new dravik_ifstream(name);
        for (unsigned i = 0; stream->fail() && _search_dirs && i < _search_dirs->Size(); i++) {
            delete stream;
            char *path = Strings::concat((const char *)_search_dirs->At(i), "/", name);
            stream = new dravik_ifstream(path);
            Strings::free(path);
        }
        if (!stream->fail()) {
            reader = new TbdmFileReader(stream);
        } else {
            delete stream;
            if (!attempt) CloseFiles(); // perhaps out of file handles: try once more
        }
    }
    if (!reader) {
        Error(0, Fmt(TBDM_1005), name);
        return nullptr;
    }
    // Only a successful open is cached, so a file that failed is tried and reported again at the
    // next request.
    _readers->Insert(key, reader);
    return reader;
}

// Returns the original text of whole lines with their line feeds, ignoring recorded edits; a zero
// to means the single line of from. The caller frees the result, which is null on failure.
char *TextBasedDesignMod::GetText(LineFileWord from, LineFileWord to)
{
    if (!_point_lists || !_readers) {
        DRAVIK_ASSERT(0);
        return nullptr;
    }
    if (!LineFile::FileId(from)) return nullptr;
    if (to && LineFile::FileId(to) != LineFile::FileId(from)) {
        EmitCatalogue(MESSAGE_ERROR, 0, Fmt(TBDM_1023));
        return nullptr;
    }
    const unsigned la = LineFile::LineNumber(from);
    const unsigned lb = to ? LineFile::LineNumber(to) : la;
    TbdmFileReader *reader = Reader(from);
    if (!reader) return nullptr;
    Array pieces(4);
    if (!reader->Copy(la, 1, lb + 1, 0, &pieces)) {
        // Pieces read before the failure are joined only to release them.
        Strings::free(JoinPieces(&pieces));
        return nullptr;
    }
    return JoinPieces(&pieces);
}

char *TextBasedDesignMod::IndentText(LineFileWord location, const char *text)
{
    if (!text) return nullptr;
    char *line = GetText(location, 0);
    unsigned long n = 0;
    while (line && line[n] && line[n] != '\n' && line[n] != '\r' &&
           (line[n] == ' ' || line[n] == '\t' || line[n] == '\f' || line[n] == '\v')) {
        n++;
    }
    // Also covers a line that could not be read, as n is then 0; past this test line is non-null.
    if (!n) {
        Strings::free(line);
        return Strings::dup(text);
    }
    line[n] = 0;
    unsigned long feeds = 0;
    for (const char *p = text; *p; p++) feeds += (*p == '\n');
    // The indent follows each line feed, so the first line of text gets none. With an indent of 4,
    // "a;", a line feed and "b;" make 5 characters and one feed, hence 5 + 1 * 4 = 9.
    char *result = Strings::allocate(Strings::len(text) + feeds * n);
    char *out = result;
    for (const char *p = text; *p; p++) {
        *out++ = *p;
        if (*p == '\n') {
            memcpy(out, line, n);
            out += n;
        }
    }
    *out = 0;
    Strings::free(line);
    return result;
}

char *TextBasedDesignMod::GetModifiedText(LineFileWord location)
{
    if (!LineFile::FileId(location)) return nullptr;
    TbdmFileReader *reader = Reader(location);
    if (!reader) return nullptr;
    Array pieces(4);
    if (!reader->Copy(1, 1, 0, 0, &pieces)) {
        Strings::free(JoinPieces(&pieces));
        return nullptr;
    }
    char *whole = JoinPieces(&pieces);
    // Start offsets of the lines.
    Array starts(64);
    starts.InsertLast((void *)0);
    for (unsigned long i = 0; whole[i]; i++) {
        // A line feed that ends the file starts no further line, so a file of two lines ending in
        // a line feed has two offsets.
        if (whole[i] == '\n' && whole[i + 1]) starts.InsertLast((void *)(uintptr_t)(i + 1));
    }
    const unsigned long length = Strings::len(whole);
    auto line_offset = [&](unsigned line) -> unsigned long {
        if (line < 1) line = 1;
        // Lines beyond the last map to the end of the text, which is where insertions after the
        // last line and the end of a removal up to it belong.
        return line - 1 < starts.Size() ? (unsigned long)(uintptr_t)starts.At(line - 1) : length;
    };
    auto add_slice = [&](unsigned long from, unsigned long to) {
        // Neighbouring points on the same line, such as (6, 0) and (6, 1), have the same offset
        // and yield an empty slice.
        if (to <= from) return;
        char *piece = Strings::allocate(to - from);
        memcpy(piece, whole + from, to - from);
        piece[to - from] = 0;
        pieces.InsertLast(piece);
    };
    auto add_texts = [&](const Array *texts) {
        for (unsigned i = 0; texts && i < texts->Size(); i++) pieces.InsertLast(Strings::dup((const char *)texts->At(i)));
    };

    const TbdmPointList *list =
        (const TbdmPointList *)_point_lists->GetValue((void *)(uintptr_t)LineFile::FileId(location));
    const TbdmPoint *p = list ? list->HeadIfAny() : nullptr;
    if (!p) {
        add_slice(0, length);
    } else {
        if (p->line > 1) add_slice(0, line_offset(p->line));
        for (; p; p = p->next) {
            add_texts(p->after);
            add_texts(p->before);
            if (p->keep) add_slice(line_offset(p->line), p->next ? line_offset(p->next->line) : length);
        }
    }
    Strings::free(whole);
    return JoinPieces(&pieces);
}

void TextBasedDesignMod::CloseFiles()
{
    if (!_readers) return;
    MapIterator iter;
    for (iter.First(_readers); MapItem *item = iter.Item(); iter.Next()) delete (TbdmFileReader *)item->Value();
    // Emptying the map drops the pointers just deleted, so a later read opens its file again.
    _readers->Reset();
}

// ---------------------------------------------------------------------------------------
// Messages
// ---------------------------------------------------------------------------------------

const char *TextBasedDesignMod::MessageIdOf(const char *format)
{
    static Map *ids = nullptr;
    return LookupMessageId(ids, kMessages, sizeof(kMessages) / sizeof(kMessages[0]), format);
}

void TextBasedDesignMod::Error(LineFileWord location, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    // The id is looked up from the format, so callers pass a catalogue format and no separate id.
    MessagePrinter::EmitV(MESSAGE_ERROR, MessageIdOf(format), location, format, args);
    va_end(args);
}

void TextBasedDesignMod::Warning(LineFileWord location, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    MessagePrinter::EmitV(MESSAGE_WARNING, MessageIdOf(format), location, format, args);
    va_end(args);
}

void TextBasedDesignMod::Comment(LineFileWord location, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    MessagePrinter::EmitV(MESSAGE_COMMENT, MessageIdOf(format), location, format, args);
    va_end(args);
}

/*
 * Decides whether a diagnostic appears at all, then writes it to the console and hands it to the
 * installed callback. Emit and the string helpers end in EmitV, which tests suppression and the
 * error limit, applies type overrides, drops repeats and the notes of dropped messages, counts
 * errors, and only then formats. The state is process-wide, so the outcome of a call depends on
 * earlier ones: an info is judged by what happened to the message before it. The on/off directives
 * stand apart: EmitV does not read them, and they act through their own callbacks.
 */
#include "Message.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "Array.h"
#include "Map.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"

namespace {

unsigned suppression_depth = 0;
unsigned warning_suppression_depth = 0;
// Counts towards ERROR_LIMIT, repeats left out. Once it is above the limit, EmitV drops everything
// until ResetErrorCount.
unsigned error_count = 0;
unsigned total_error_count = 0;
unsigned long emit_attempts = 0;
unsigned long duplicate_attempts = 0;
// Errors left after suppression and type overrides, repeats included, so it can run ahead of
// total_error_count.
unsigned long error_attempts = 0;
unsigned console_output = 1;
unsigned console_to_stderr = 0;  // every console line on the standard error stream
// The infos right after an error or warning are its notes. When it was dropped (1), they
// are dropped with it; when it was dropped as a repeat (2), so is each note that repeats
// one printed before (same id and location), so that a repeated message does not print
// its notes again and again.
unsigned notes_dropped = 0;

// Message id (owned copy) -> type.
Map *id_to_type = nullptr;
// Type -> type.
Map *type_to_type = nullptr;
// Message id -> replacement format; both the caller's.
Map *id_to_format = nullptr;

// Errors and warnings already printed: location -> message id, one entry per id. The ids
// are the copies held in duplicate_ids, so they compare by pointer. Keyed by location, a
// look-up passes the few ids printed at that place, not every place an id was printed.
Map *duplicates = nullptr;
Set *duplicate_ids = nullptr;
// The same for the infos printed with an id and a location: the notes that come after an
// error or warning (see notes_dropped).
Map *note_places = nullptr;

MessageCallback message_callback = nullptr;

// message_on / message_off directives: owned id copies.
Set *on_directives = nullptr;
Set *off_directives = nullptr;
MessageDirectiveCallback message_on_callback = nullptr;
MessageDirectiveCallback message_off_callback = nullptr;
UndoDirectivesCallback undo_directives_callback = nullptr;
// The arrays last applied (not owned).
Array *applied_off = nullptr;
Array *applied_on = nullptr;

// Types and locations are stored in the tables as pointer-sized numbers; such an entry must not be
// dereferenced or freed.
inline void *Word(uintptr_t v) { return (void *)v; }
inline uintptr_t Num(const void *p) { return (uintptr_t)p; }

const char *TypePrefix(MessageType type)
{
    switch (type) {
    case MESSAGE_ERROR: return "ERROR:";
    case MESSAGE_WARNING: return "WARNING:";
    case MESSAGE_INFO: return "INFO:";
    case MESSAGE_COMMENT: return "--";
    case MESSAGE_PROGRAM_ERROR: return "PROGRAM ERROR:";
    default: return nullptr;
    }
}

// 1 when this id was already printed at this location (a place of the table); otherwise
// records it and gives 0.
unsigned SeenBefore(Map *&places, const char *id, LineFileWord location)
{
    if (!places) places = new Map(NUMBER_HASH, 383);
    if (!duplicate_ids) duplicate_ids = new Set(STRING_HASH, 383);
    // The set's own copy stands for the text, so equal ids from different caller buffers give the
    // same pointer, and the loop below can compare without strcmp.
    const char *key = (const char *)duplicate_ids->Get(id);
    if (!key) {
        key = Strings::dup(id);
        duplicate_ids->Insert(key);
    }
    // A number key's chain depends on all its bits, so one line of many files is not one chain.
    const void *place = Word((uintptr_t)location);
    for (MapItem *item = places->GetItem(place); item; item = places->GetNextSameKeyItem(item))
        if (item->Value() == key) return 1;
    places->Insert(place, key, 0, 1);
    return 0;
}

// Copy of format with every printf conversion (%d, %s ...) replaced by stars, so that a message
// at a location without line shows no argument values.
char *MaskArguments(const char *format)
{
    // Letters that end a conversion. Flags, widths and length modifiers are starred on the way to
    // one, and white space ends the run too: "%5lu left" becomes "**** left". The length stays the
    // same, which allows editing in place, and vfprintf then takes no argument for it.
    static const char conversions[] = "ACEFGSXacdefgimnopsux";
    char *masked = Strings::dup(format);
    for (char *p = masked; *p;) {
        if (*p != '%') { p++; continue; }
        // "%%" stays as written because the masked text is still used as a printf format.
        if (p[1] == '%') { p += 2; continue; }
        *p++ = '*';
        while (*p && !isspace((unsigned char)*p)) {
            unsigned letter = strchr(conversions, *p) ? 1 : 0;
            *p++ = '*';
            if (letter) break;
        }
    }
    return masked;
}

// For sets whose keys are owned copies. A key is freed before the iterator steps on, so stepping
// must not read the key again.
void FreeSetStrings(Set *set)
{
    if (!set) return;
    SetIterator iter;
    for (iter.First(set); SetItem *item = iter.Item(); iter.Next()) Strings::free((const char *)item->Key());
    delete set;
}

// Null stands for no ids, so callers must test the result. The array and the copied strings in it
// are separate from the set and belong to the caller.
Array *CopyIds(const Set *set)
{
    if (!set || !set->Size()) return nullptr;
    Array *ids = new Array(set->Size());
    SetIterator iter;
    for (iter.First(set); SetItem *item = iter.Item(); iter.Next())
        ids->InsertLast(Strings::dup((const char *)item->Key()));
    return ids;
}

// Records id in 'into' and drops it from 'other'.
void RecordDirective(Set *&into, Set *other, const char *id)
{
    if (!into) into = new Set(STRING_HASH, 2);
    char *copy = Strings::dup(id);
    // Insert refuses an id that is already present; the set keeps its older copy and the new one
    // would leak.
    if (!into->Insert(copy)) Strings::free(copy);
    if (other) {
        // The stored pointer is fetched first and freed last, since the set still needs the key's
        // text while removing it. With this step an id is in at most one of the two sets, and the
        // latest directive wins.
        const char *stored = (const char *)other->Get(id);
        if (stored) {
            other->Remove(id);
            Strings::free(stored);
        }
    }
}

} // namespace

// Gives the type after overrides, or MESSAGE_IGNORE when the message was dropped. The caller's
// args is only copied from, never advanced.
MessageType MessagePrinter::EmitV(MessageType type, const char *id, LineFileWord location,
                                  const char *format, va_list args)
{
    emit_attempts++;
    // Tested before any override, so this stops every type, and it leaves notes_dropped as it was.
    if (suppression_depth || error_count > ERROR_LIMIT) return MESSAGE_IGNORE;

    const MessageType given = type;
    // A single look-up, not a chain: with ERROR mapped to WARNING and WARNING to INFO, an error
    // comes out as a warning. The id override below is applied afterwards and replaces this
    // result, so an id set to ERROR is printed even if its type is mapped to MESSAGE_IGNORE.
    if (type_to_type) {
        MapItem *item = type_to_type->GetItem(Word(type));
        if (item) type = (MessageType)Num(item->Value());
    }
    if (id && id_to_type) {
        MapItem *item = id_to_type->GetItem(id);
        if (item) type = (MessageType)Num(item->Value());
    }
    if (type == MESSAGE_IGNORE) {
        // Judged by the type the caller gave, as the notes that follow were written for that error
        // or warning. An ignored info leaves the state alone.
        if (given == MESSAGE_ERROR || given == MESSAGE_WARNING) notes_dropped = 1;
        return type;
    }
    // Uses the type after overrides: a warning raised to an error passes, an error lowered to a
    // warning is dropped.
    if (warning_suppression_depth && type == MESSAGE_WARNING) {
        notes_dropped = 1;
        return MESSAGE_IGNORE;
    }
    if (type == MESSAGE_INFO && notes_dropped == 1) return MESSAGE_IGNORE;
    // SeenBefore comes before the notes_dropped test on purpose: it also records the place of a
    // note that is about to be printed. With the operands swapped, notes of a first printing would
    // go unrecorded and appear again with the first repeat.
    if (type == MESSAGE_INFO && id && location && SeenBefore(note_places, id, location) && notes_dropped == 2) {
        duplicate_attempts++;
        return MESSAGE_IGNORE;
    }
    // An info keeps the state, so several notes in a row share the fate of their message; any
    // other type that gets here ends the run.
    if (type != MESSAGE_INFO) notes_dropped = 0;

    if (id && id_to_format) {
        MapItem *item = id_to_format->GetItem(id);
        if (item) format = (const char *)item->Value();
    }

    if (type == MESSAGE_ERROR) error_attempts++;
    // Only messages with both an id and a location can be repeats. This comes before the counting
    // below, so a repeated error does not use up the error limit.
    if (location && id && (type == MESSAGE_ERROR || type == MESSAGE_WARNING)) {
        if (SeenBefore(duplicates, id, location)) {
            duplicate_attempts++;
            notes_dropped = 2;
            return MESSAGE_IGNORE;
        }
    }

    if (type == MESSAGE_ERROR) {
        error_count++;
        total_error_count++;
        // The error that reaches the limit is replaced by this comment. The comment must go out
        // before the extra increment, because that increment lifts the count above ERROR_LIMIT and
        // makes EmitV drop everything, this comment included.
        if (error_count == ERROR_LIMIT) {
            Emit(MESSAGE_COMMENT, nullptr, 0, "Sorry, too many errors..");
            error_count++;
            return MESSAGE_IGNORE;
        }
    }

    // Holds the edited format, if any. Masking and upper-casing share one copy, because the
    // caller's format and a replacement format must not be written to.
    char *copy = nullptr;
    if (format && LineFile::IsFileOnly(location)) format = copy = MaskArguments(format);
    if (format && *format && RuntimeVariables::GetInt("dravik_uppercase_first_message_character")) {
        if (!copy) format = copy = Strings::dup(format);
        copy[0] = (char)toupper((unsigned char)copy[0]);
    }

    if (console_output) {
        FILE *out = (type == MESSAGE_ERROR || console_to_stderr) ? stderr : stdout;
        const char *file = LineFile::GetFileName(location);
        if (file) fprintf(out, "%s(%u): ", file, LineFile::LineNumber(location));
        const char *prefix = TypePrefix(type);
        if (prefix) fprintf(out, "%s ", prefix);
        if (format) {
            // Console and callback each walk the arguments from the start, and a va_list can be
            // walked only once, so each gets its own copy.
            va_list console_args;
            va_copy(console_args, args);
            vfprintf(out, format, console_args);
            va_end(console_args);
        }
        if (id) fprintf(out, " (%s)", id);
        fputc('\n', out);
        fflush(out);
    }

    // Runs even with console output off. The format may be the temporary copy freed just below, so
    // a callback must not keep the pointer.
    if (message_callback) {
        va_list callback_args;
        va_copy(callback_args, args);
        message_callback(type, id, location, format, callback_args);
        va_end(callback_args);
    }

    Strings::free(copy);
    return type;
}

MessageType MessagePrinter::Emit(MessageType type, const char *id, LineFileWord location,
                                 const char *format, ...)
{
    va_list args;
    va_start(args, format);
    MessageType result = EmitV(type, id, location, format, args);
    va_end(args);
    return result;
}

static inline const char *OrEmpty(const char *s) { return s ? s : ""; }

MessageType MessagePrinter::ErrorStrings(LineFileWord location, const char *s1, const char *s2,
                                         const char *s3, const char *s4, const char *s5)
{
    // The texts go in as arguments, not as the format, so a '%' inside them is printed literally.
    // Without an id, neither the repeat check nor an id override applies.
    return Emit(MESSAGE_ERROR, nullptr, location, "%s%s%s%s%s", OrEmpty(s1), OrEmpty(s2),
                OrEmpty(s3), OrEmpty(s4), OrEmpty(s5));
}

MessageType MessagePrinter::InfoStrings(LineFileWord location, const char *s1, const char *s2,
                                        const char *s3, const char *s4, const char *s5)
{
    return Emit(MESSAGE_INFO, nullptr, location, "%s%s%s%s%s", OrEmpty(s1), OrEmpty(s2),
                OrEmpty(s3), OrEmpty(s4), OrEmpty(s5));
}

void MessagePrinter::BeginSuppression() { suppression_depth++; }

void MessagePrinter::EndSuppression()
{
    // An unmatched call stays at 0; wrapping round would give a huge depth and silence all
    // messages.
    if (suppression_depth) suppression_depth--;
}

void MessagePrinter::BeginWarningSuppression() { warning_suppression_depth++; }

void MessagePrinter::EndWarningSuppression()
{
    if (warning_suppression_depth) warning_suppression_depth--;
}

unsigned MessagePrinter::SetTypeOfId(const char *id, MessageType type)
{
    if (!id) return 0;
    if (!id_to_type) id_to_type = new Map(STRING_HASH, 383);
    // Removes and frees an earlier key copy first, so that the new copy and type take its place.
    ClearTypeOfId(id);
    return id_to_type->Insert(Strings::dup(id), Word(type));
}

MessageType MessagePrinter::GetTypeOfId(const char *id)
{
    if (!id || !id_to_type) return (MessageType)0;
    return (MessageType)Num(id_to_type->GetValue(id));
}

void MessagePrinter::ClearTypeOfId(const char *id)
{
    if (!id || !id_to_type) return;
    MapItem *item = id_to_type->GetItem(id);
    if (!item) return;
    // The key must be read before Remove drops the item, and freed only after it, as the map may
    // compare against it.
    const char *stored = (const char *)item->Key();
    id_to_type->Remove(id);
    Strings::free(stored);
}

void MessagePrinter::SetTypeOfType(MessageType type, MessageType new_type)
{
    if (!type_to_type) type_to_type = new Map(NUMBER_HASH, 2);
    type_to_type->Insert(Word(type), Word(new_type), 1);
}

MessageType MessagePrinter::GetTypeOfType(MessageType type)
{
    MapItem *item = type_to_type ? type_to_type->GetItem(Word(type)) : nullptr;
    return item ? (MessageType)Num(item->Value()) : (MessageType)0;
}

void MessagePrinter::ClearTypeOfType(MessageType type)
{
    if (type_to_type) type_to_type->Remove(Word(type));
}

void MessagePrinter::ClearTypeOverrides()
{
    ClearTypesOfIds();
    delete type_to_type;
    type_to_type = nullptr;
}

void MessagePrinter::ClearTypesOfIds()
{
    if (id_to_type) {
        MapIterator iter;
        for (iter.First(id_to_type); MapItem *item = iter.Item(); iter.Next())
            Strings::free((const char *)item->Key());
    }
    delete id_to_type;
    id_to_type = nullptr;
}

// The replacement is fed the arguments of the original message, so its conversions must match them
// in type and order. Neither string is copied; both must outlive the entry.
void MessagePrinter::SetFormatOfId(const char *id, const char *format)
{
    if (!id) return;
    if (!id_to_format) id_to_format = new Map(STRING_HASH, 383);
    id_to_format->Insert(id, format, 1);
}

const char *MessagePrinter::GetFormatOfId(const char *id)
{
    if (!id || !id_to_format) return nullptr;
    return (const char *)id_to_format->GetValue(id);
}

void MessagePrinter::ClearFormatOfId(const char *id)
{
    if (id && id_to_format) id_to_format->Remove(id);
}

unsigned MessagePrinter::ErrorCount() { return error_count; }

unsigned MessagePrinter::TotalErrorCount() { return total_error_count; }

unsigned long MessagePrinter::EmitAttempts() { return emit_attempts; }
// Leaves out repeats only; suppressed and ignored messages still count.
unsigned long MessagePrinter::NewMessageAttempts() { return emit_attempts - duplicate_attempts; }
unsigned long MessagePrinter::ErrorAttempts() { return error_attempts; }

// Also reopens output after the error limit and lets earlier messages print again. The total and
// the attempt counters run on.
void MessagePrinter::ResetErrorCount()
{
    error_count = 0;
    ClearDuplicateTable();
}

void MessagePrinter::EndNotes() { notes_dropped = 0; }

// Both place tables hold pointers into duplicate_ids, so the three must go together; a table left
// behind would refer to freed ids.
void MessagePrinter::ClearDuplicateTable()
{
    delete duplicates;
    duplicates = nullptr;
    delete note_places;
    note_places = nullptr;
    notes_dropped = 0;
    FreeSetStrings(duplicate_ids);
    duplicate_ids = nullptr;
}

// The "::" reaches the file-local function; without it the method would call itself.
const char *MessagePrinter::TypePrefix(MessageType type) { return ::TypePrefix(type); }

void MessagePrinter::SetConsoleOutput(unsigned on) { console_output = on ? 1 : 0; }

void MessagePrinter::SetConsoleToStandardError(unsigned on) { console_to_stderr = on ? 1 : 0; }

unsigned MessagePrinter::ConsoleToStandardError() { return console_to_stderr; }

void MessagePrinter::SetMessageCallback(MessageCallback callback) { message_callback = callback; }

void MessagePrinter::MessageOnDirective(const char *id)
{
    if (!id) return;
    RecordDirective(on_directives, off_directives, id);
    if (message_on_callback) message_on_callback(id);
}

void MessagePrinter::MessageOffDirective(const char *id)
{
    if (!id) return;
    RecordDirective(off_directives, on_directives, id);
    if (message_off_callback) message_off_callback(id);
}

void MessagePrinter::ClearDirectives()
{
    // Until a directive has been recorded, nothing happens here, the undo callback included.
    if (!on_directives && !off_directives) return;
    FreeSetStrings(on_directives);
    FreeSetStrings(off_directives);
    on_directives = off_directives = nullptr;
    if (undo_directives_callback) undo_directives_callback();
    applied_off = applied_on = nullptr;
}

Array *MessagePrinter::GetOnDirectives() { return CopyIds(on_directives); }

Array *MessagePrinter::GetOffDirectives() { return CopyIds(off_directives); }

// Off goes before on, so an id in both arrays ends up on. The ids are not added to the recorded
// directives. Only the array pointers are kept, so the arrays must stay alive until they are
// taken, undone or replaced.
void MessagePrinter::ApplyDirectives(Array *off_ids, Array *on_ids)
{
    if (message_off_callback && off_ids) {
        for (unsigned i = 0; i < off_ids->Size(); i++) message_off_callback((const char *)off_ids->At(i));
    }
    if (message_on_callback && on_ids) {
        for (unsigned i = 0; i < on_ids->Size(); i++) message_on_callback((const char *)on_ids->At(i));
    }
    applied_off = off_ids;
    applied_on = on_ids;
}

void MessagePrinter::TakeAppliedDirectives(Array **off_ids, Array **on_ids)
{
    // The outputs are written before the early return, so the caller gets nulls when nothing was
    // applied. The undo callback runs only if something was.
    if (off_ids) *off_ids = applied_off;
    if (on_ids) *on_ids = applied_on;
    if (!applied_off && !applied_on) return;
    if (undo_directives_callback) undo_directives_callback();
    applied_off = applied_on = nullptr;
}

// Unlike ClearDirectives, keeps the recorded on and off sets and calls back even when nothing was
// applied.
void MessagePrinter::UndoDirectives()
{
    if (undo_directives_callback) undo_directives_callback();
    applied_off = applied_on = nullptr;
}

void MessagePrinter::SetMessageOnCallback(MessageDirectiveCallback callback) { message_on_callback = callback; }

void MessagePrinter::SetMessageOffCallback(MessageDirectiveCallback callback) { message_off_callback = callback; }

void MessagePrinter::SetUndoDirectivesCallback(UndoDirectivesCallback callback)
{
    undo_directives_callback = callback;
}

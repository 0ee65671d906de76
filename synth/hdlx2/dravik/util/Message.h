// The kernel's single outlet for diagnostics. Every kernel component reports through
// MessagePrinter::Emit / EmitV with a type, a message id (such as "VERI-1482"), a
// location and a printf-style format. The printer applies type overrides, suppression,
// the error limit and duplicate removal, prints to the console when that is on, and
// hands every surviving message to the registered callback. It also keeps the
// message_on / message_off directives found in HDL comments and relays them through
// three directive callbacks. All state is process-wide.
#ifndef DRAVIK_MESSAGE_H
#define DRAVIK_MESSAGE_H

#include <cstdarg>

#include "LineFile.h"

class Array;

// Message types. Other values are legal and print without prefix.
enum MessageType : unsigned {
    MESSAGE_ERROR = 1,         // "ERROR:", counted as error, printed on standard error
    MESSAGE_WARNING = 2,       // "WARNING:"
    MESSAGE_IGNORE = 3,        // never printed: the message is dropped
    MESSAGE_INFO = 4,          // "INFO:"
    MESSAGE_COMMENT = 5,       // "--"
    MESSAGE_PROGRAM_ERROR = 6  // "PROGRAM ERROR:"
};

// Receives every message that survives: its final type, its id (may be null), its
// location, the format as prepared by the printer (replacement format, masked
// arguments, upper-case first letter) and the caller's arguments. The format and the
// argument list are only valid during the call.
typedef void (*MessageCallback)(MessageType type, const char *id, LineFileWord location,
                                const char *format, va_list args);
// message_on / message_off directive relays; the id is the caller's text.
typedef void (*MessageDirectiveCallback)(const char *id);
// Undoes every directive relayed so far.
typedef void (*UndoDirectivesCallback)();

class MessagePrinter {
public:
    MessagePrinter() = delete;

    static constexpr unsigned ERROR_LIMIT = 20;

    // ---- Emitting ----
    // Returns the type the message got after overrides, or MESSAGE_IGNORE when it was
    // dropped. id and format may be null.
    static MessageType EmitV(MessageType type, const char *id, LineFileWord location,
                             const char *format, va_list args);
    static MessageType Emit(MessageType type, const char *id, LineFileWord location,
                            const char *format, ...)
        __attribute__((format(printf, 4, 5)));
    // An error / info without id whose text is the strings joined; null counts as empty.
    static MessageType ErrorStrings(LineFileWord location, const char *s1, const char *s2 = nullptr,
                                    const char *s3 = nullptr, const char *s4 = nullptr,
                                    const char *s5 = nullptr);
    static MessageType InfoStrings(LineFileWord location, const char *s1, const char *s2 = nullptr,
                                   const char *s3 = nullptr, const char *s4 = nullptr,
                                   const char *s5 = nullptr);

    // ---- Suppression (nests) ----
    static void BeginSuppression();
    static void EndSuppression();
    // Messages that end up as warnings, and the notes after them, are dropped; nests.
    static void BeginWarningSuppression();
    static void EndWarningSuppression();

    // ---- Type overrides: an id override wins over a type-to-type mapping ----
    static unsigned SetTypeOfId(const char *id, MessageType type);
    static MessageType GetTypeOfId(const char *id);   // 0 when none
    static void ClearTypeOfId(const char *id);
    static void SetTypeOfType(MessageType type, MessageType new_type);
    static MessageType GetTypeOfType(MessageType type);   // 0 when none
    static void ClearTypeOfType(MessageType type);
    static void ClearTypeOverrides();                 // both override tables
    static void ClearTypesOfIds();                    // every per-id type

    // ---- Replacement formats (the format text stays the caller's) ----
    static void SetFormatOfId(const char *id, const char *format);
    static const char *GetFormatOfId(const char *id);
    static void ClearFormatOfId(const char *id);

    // ---- Error counting and duplicates ----
    static unsigned ErrorCount();        // since the last ResetErrorCount
    static unsigned TotalErrorCount();   // since start, never reset
    // Messages asked for since start, whatever became of them (suppressed, overridden,
    // duplicates): a computation during which it did not change reported nothing.
    static unsigned long EmitAttempts();
    // The same less the messages dropped as duplicates of one reported before (same id and
    // location): a computation during which it did not change would report nothing new if
    // run again.
    static unsigned long NewMessageAttempts();
    // Errors asked for since start and not suppressed, duplicates of one reported before
    // among them: a computation during which it did not change was refused by no error.
    static unsigned long ErrorAttempts();
    static void ResetErrorCount();       // also clears the duplicate table
    static void ClearDuplicateTable();
    // The infos that follow are a report of their own, not notes of the last error or
    // warning: they are printed even when that message was dropped.
    static void EndNotes();

    // ---- Output ----
    // "ERROR:", "WARNING:", "INFO:", "--" or "PROGRAM ERROR:"; null for other types.
    static const char *TypePrefix(MessageType type);
    static void SetConsoleOutput(unsigned on);
    // Console lines of every type on the standard error stream (on), or errors there and the
    // others on the standard output (off, the start).
    static void SetConsoleToStandardError(unsigned on);
    static unsigned ConsoleToStandardError();
    static void SetMessageCallback(MessageCallback callback);

    // ---- Directives ----
    static void MessageOnDirective(const char *id);
    static void MessageOffDirective(const char *id);
    static void ClearDirectives();
    // A new Array of new id copies (free with Strings::free), owned by the caller; null
    // when there is none.
    static Array *GetOnDirectives();
    static Array *GetOffDirectives();
    // Replays the ids through the directive callbacks and remembers the arrays (not
    // owned) as applied.
    static void ApplyDirectives(Array *off_ids, Array *on_ids);
    // Hands back the applied arrays and, when there were any, undoes them.
    static void TakeAppliedDirectives(Array **off_ids, Array **on_ids);
    static void UndoDirectives();
    static void SetMessageOnCallback(MessageDirectiveCallback callback);
    static void SetMessageOffCallback(MessageDirectiveCallback callback);
    static void SetUndoDirectivesCallback(UndoDirectivesCallback callback);
};

#endif

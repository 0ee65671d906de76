// Test helper: records every message the kernel's message printer delivers, with its text
// formatted, and puts the printer into a known state (console off, counts and tables clear).
#ifndef HDLX2_TEST_MESSAGE_RECORDER_H
#define HDLX2_TEST_MESSAGE_RECORDER_H

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "Message.h"

struct RecordedMessage {
    MessageType type;
    std::string id;       // empty when none
    LineFileWord location;
    std::string format;   // as handed to the callback; "<null>" when none
    std::string text;     // format applied to the arguments
};

inline std::vector<RecordedMessage> &RecordedMessages()
{
    static std::vector<RecordedMessage> messages;
    return messages;
}

inline void RecordMessage(MessageType type, const char *id, LineFileWord location, const char *format,
                          va_list args)
{
    std::string text;
    if (format) {
        char buf[1024];
        vsnprintf(buf, sizeof buf, format, args);
        text = buf;
    }
    RecordedMessages().push_back({type, id ? id : "", location, format ? format : "<null>", text});
}

// Console off, error count and duplicates reset, overrides and directives cleared, the
// recorder installed and emptied.
inline void ResetMessagePrinterForTest()
{
    MessagePrinter::SetConsoleOutput(0);
    MessagePrinter::ResetErrorCount();
    MessagePrinter::ClearTypeOverrides();
    MessagePrinter::ClearDirectives();
    MessagePrinter::SetMessageOnCallback(nullptr);
    MessagePrinter::SetMessageOffCallback(nullptr);
    MessagePrinter::SetUndoDirectivesCallback(nullptr);
    MessagePrinter::SetMessageCallback(RecordMessage);
    RecordedMessages().clear();
}

#endif

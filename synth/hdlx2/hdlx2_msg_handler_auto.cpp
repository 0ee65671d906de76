#include "hdlx2_msg_handler_auto.h"

#include <cstdio>
#include <string>

#include "LineFile.h"
#include "main_env.h"

static MEM_INITIALIZER s_mem_initializer("HDLX2");

void hdlx2_init_message_translation() {}

void hdlx2_kernel_message_callback(MessageType type, const char *id, LineFileWord location, const char *format,
                                   va_list args)
{
    std::string line;
    if (const char *file = LineFile::GetFileName(location))
        line = std::string(file) + "(" + std::to_string(LineFile::LineNumber(location)) + "): ";
    if (const char *prefix = MessagePrinter::TypePrefix(type)) line += std::string(prefix) + " ";
    if (format) {
        va_list copy;
        va_copy(copy, args);
        char small[512];
        const int size = std::vsnprintf(small, sizeof small, format, copy);
        va_end(copy);
        if (size >= static_cast<int>(sizeof small)) {
            std::string text(static_cast<size_t>(size) + 1, '\0');
            va_copy(copy, args);
            std::vsnprintf(text.data(), text.size(), format, copy);
            va_end(copy);
            text.resize(static_cast<size_t>(size));
            line += text;
        } else if (size > 0) {
            line.append(small, static_cast<size_t>(size));
        }
    }
    if (id) line += std::string(" (") + id + ")";
    line += '\n';
    FILE *out = type == MESSAGE_ERROR || MessagePrinter::ConsoleToStandardError() ? stderr : stdout;
    std::fwrite(line.data(), 1, line.size(), out);
    std::fflush(out);
}

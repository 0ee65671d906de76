// Stand-in for the host's debug log: lines of a module at a level, written to the file of
// --debug-log when their level is at most the --debug-level (default 2); lines written
// without a level always are. Each line is "MODULE: TEXT".
#ifndef HDLX2_HOST_MSG_DEBUG_H
#define HDLX2_HOST_MSG_DEBUG_H

#include <cstdarg>
#include <string>

class MSG_REPORT;

enum MSG_D_LEVEL : int {
    MSG_D_LEVEL_1 = 1,
    MSG_D_LEVEL_2 = 2,
    MSG_D_LEVEL_3 = 3,
    MSG_D_LEVEL_4 = 4,
};

// True when the line was written.
bool msg_local_vdebug(const char *module, MSG_D_LEVEL level, const char *format, va_list args);
bool msg_local_vdebug(const char *module, const char *format, va_list args);
// Writes without asking whether the module's lines are wanted.
bool msg_local_vdebug_no_checking_impl(const char *module, const char *format, ...)
    __attribute__((format(printf, 2, 3)));
// Whether the message service is ready (always, in the stand-in).
bool msg_initialized();

// A debug message: answers whether lines of a module at a level are written.
class MSG_D {
public:
    explicit MSG_D(MSG_REPORT *report = nullptr) : m_report(report) {}
    // Whether the debug log is on at all.
    static bool debug_messages_enabled(MSG_REPORT *report);
    bool is_enabled(const char *module, MSG_D_LEVEL level) const;

private:
    MSG_REPORT *m_report;
};

// Opens the log file (replacing an open one); false when it cannot be written.
bool msg_open_debug_log(const std::string &path);
void msg_set_debug_level(int level);

#endif

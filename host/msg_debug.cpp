/*
 * Writes debug lines to a log file, to a list captured for tests, or to both. Every writing
 * function ends in Write, which formats the text once and serves whichever targets are on. The
 * level is compared before Write is reached, and only by the overload that takes one. State()
 * holds the file, the level and the captured lines for the whole process.
 */
#include "msg_debug.h"

#include <cstdio>
#include <vector>

#include "host_internal.h"
#include "host_test.h"
#include "main_env.h"

namespace {

struct DebugState {
    std::FILE *file = nullptr;
    int level = 2;
    bool capture = false;
    std::vector<HOST_DEBUG_LINE> lines;
};

DebugState &State()
{
    static DebugState *state = new DebugState;
    return *state;
}

bool LogIsOn() { return State().file || State().capture; }

bool Write(const char *module, int level, const char *format, va_list args)
{
    DebugState &state = State();
    std::string text;
    // With no target on, the arguments are never formatted; a format that fails also answers false
    // and writes nothing.
    if (!LogIsOn() || !MEM_DETAIL::stl_raw_sprintf(text, format, args)) return false;
    const char *name = module ? module : "";
    if (state.capture) state.lines.push_back(HOST_DEBUG_LINE{name, level, text});
    if (state.file) {
        std::fprintf(state.file, "%s: %s\n", name, text.c_str());
        std::fflush(state.file);
    }
    return true;
}

}  // namespace

bool msg_local_vdebug(const char *module, MSG_D_LEVEL level, const char *format, va_list args)
{
    if (static_cast<int>(level) > State().level) return false;
    return Write(module, static_cast<int>(level), format, args);
}

// Level -1 marks a captured line that was written without a level.
bool msg_local_vdebug(const char *module, const char *format, va_list args) { return Write(module, -1, format, args); }

bool msg_local_vdebug_no_checking_impl(const char *module, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    const bool written = Write(module, -1, format, args);
    va_end(args);
    return written;
}

bool msg_initialized() { return true; }

bool MSG_D::debug_messages_enabled(MSG_REPORT *) { return LogIsOn(); }

bool MSG_D::is_enabled(const char *, MSG_D_LEVEL level) const
{
    return LogIsOn() && static_cast<int>(level) <= State().level;
}

bool msg_open_debug_log(const std::string &path)
{
    DebugState &state = State();
    // The new file is opened before the old one is closed, so a failed open leaves the current log
    // in use.
    std::FILE *file = std::fopen(path.c_str(), "w");
    if (!file) return false;
    if (state.file) std::fclose(state.file);
    state.file = file;
    return true;
}

void msg_set_debug_level(int level) { State().level = level; }

void host_test_capture_debug_log(bool on) { State().capture = on; }
const std::vector<HOST_DEBUG_LINE> &host_test_debug_lines() { return State().lines; }
void host_test_clear_debug_lines() { State().lines.clear(); }
void host_test_set_debug_level(int level) { State().level = level; }

// Also closes the log file, so later lines go nowhere until a log is opened or capture is turned
// on again.
void host_reset_debug_log()
{
    DebugState &state = State();
    if (state.file) std::fclose(state.file);
    state.file = nullptr;
    state.level = 2;
    state.capture = false;
    state.lines.clear();
}

// Debug log, formatting that never fails because of its arguments, and posting.
#include <cstdarg>

#include "cfg.h"
#include "hdlx2_utility.h"
#include "main_env.h"
#include "msg.h"
#include "msg_debug.h"

static MEM_INITIALIZER s_mem_initializer("HDLX2");

bool hdlx2_debug_print(MSG_D_LEVEL level, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    const bool written = msg_local_vdebug("HDLX2", level, format, args);
    va_end(args);
    return written;
}

bool hdlx2_kernel_debug_print(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    const bool written = msg_local_vdebug("DRAVIK", format, args);
    va_end(args);
    return written;
}

bool hdlx2_less_debug_messages()
{
    // True outside regression mode, where the answer is then true unless synth_less_debug_messages
    // is switched off. When that setting is off, debug_msg decides: at its default of false the
    // answer is still true, and switching it on gives false. Both statics are set at the first
    // call, so later configuration changes have no effect.
    static const bool regtest_default = !tst_is_regtest_mode();
    static const bool less = cfg_is_on("synth_less_debug_messages", regtest_default) ? true
                                                                                     : !cfg_is_on("debug_msg", false);
    return less;
}

namespace {

// The text that format() makes; "(unprintable)" and false when it throws anything.
template <typename Format>
bool Attempt(std::string &out, Format format)
{
    try {
        // Formatted into a local, so out changes only once the text is complete and arguments that
        // refer to out are still read intact.
        std::string text = format();
        out = std::move(text);
        return true;
    } catch (...) {
        out = "(unprintable)";
        return false;
    }
}

}  // namespace

bool hdlx2_try_vformat(std::string &out, fmt::string_view format, fmt::printf_args args)
{
    return Attempt(out, [&] { return fmt::vsprintf(format, args); });
}

bool hdlx2_try_format(std::string &out, fmt::string_view format, fmt::format_args args)
{
    return Attempt(out, [&] { return fmt::vformat(format, args); });
}

void hdlx2_format_fallback(std::string &out, fmt::string_view format, size_t count, fmt::format_args args)
{
    out = fmt::format("ERROR: args not compatible with format string\nformat: {}\n", format);
    for (size_t i = 0; i < count; i++) {
        out += fmt::format("arg[{}]: ", i);
        try {
            // Braces are plain text to printf formatting, so i = 2 gives "{2}\n", which picks
            // argument 2 by position. The try is inside the loop, so an argument that throws does
            // not cost the others their line.
            const std::string one = fmt::sprintf("{%d}\n", i);
            out += fmt::vformat(one, args);
        } catch (...) {
            out += "(unprintable)\n";
        }
    }
}

std::string_view hdlx2_format_view(const char *format, ...) { return format ? std::string_view(format) : std::string_view(); }

// Takes ownership: a non-null message is deleted whether or not it was posted, so the caller must
// not touch it afterwards.
bool hdlx2_post_without_report(MSG_POST *message)
{
    if (!message) return false;
    message->set_report(nullptr);
    const bool posted = message->post();
    delete message;
    return posted;
}

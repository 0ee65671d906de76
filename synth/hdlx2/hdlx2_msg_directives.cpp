/*
 * Records message_on and message_off directives in two id sets, kept disjoint, so the last
 * directive for an id decides. The handlers are static and reach their object through
 * active_msg_directives, which has to be set before one of them runs.
 */
#include "hdlx2_msg_directives.h"

#include "hdlx2_utility.h"
#include "main_env.h"

static MEM_INITIALIZER s_mem_initializer("HDLX2");

HDLX2_MSG_DIRECTIVES *active_msg_directives = nullptr;

namespace {

constexpr const char *kSourceFile = "synth/hdlx2/hdlx2_msg_directives";

HDLX2_MSG_DIRECTIVES &Active(int line)
{
    if (!active_msg_directives) hdlx2_internal_error("uninitialized active_msg_directives", line, kSourceFile);
    return *active_msg_directives;
}

}  // namespace

const char *HDLX2_MSG_DIRECTIVES::level_name(int level)
{
    switch (level) {
    case LOW: return "low";
    case HIGH: return "high";
    default: return "medium";
    }
}

void HDLX2_MSG_DIRECTIVES::apply_message_level()
{
    hdlx2_debug_line(MSG_D_LEVEL_2, "Refreshing message status...");
    hdlx2_debug_line(MSG_D_LEVEL_2, "Applying message level %s", level_name(level));
}

void HDLX2_MSG_DIRECTIVES::ignore_kernel_messages(bool /*debug_messages_shown*/) {}

void HDLX2_MSG_DIRECTIVES::message_on_handler(const char *id)
{
    HDLX2_MSG_DIRECTIVES &directives = Active(52);
    if (!id) return;
    // Erasing first keeps the id out of both sets: off then on for the same id leaves it in
    // switched_on alone.
    directives.switched_off.erase(id);
    directives.switched_on.insert(id);
}

void HDLX2_MSG_DIRECTIVES::message_off_handler(const char *id)
{
    HDLX2_MSG_DIRECTIVES &directives = Active(60);
    if (!id) return;
    directives.switched_on.erase(id);
    directives.switched_off.insert(id);
}

void HDLX2_MSG_DIRECTIVES::undo_handler()
{
    HDLX2_MSG_DIRECTIVES &directives = Active(68);
    // Empties both sets at once instead of stepping back one directive; the level keeps its value.
    directives.switched_on.clear();
    directives.switched_off.clear();
}

// The message directives of a run: the host message ids switched on and off by message_on and
// message_off directives in HDL comments, and the message level of the project. What exists
// so far keeps the level and the two sets; the host-id lists of each level and the kernel ids
// that the levels silence come with the message translation.
#ifndef HDLX2_MSG_DIRECTIVES_H
#define HDLX2_MSG_DIRECTIVES_H

#include <set>
#include <string>

class HDLX2_MSG_DIRECTIVES {
public:
    enum LEVEL : int { LOW = 0, MEDIUM = 1, HIGH = 2 };

    // "low", "medium" or "high".
    static const char *level_name(int level);

    // Writes the level to the debug log, then applies the directive sets again.
    void apply_message_level();
    // The kernel ids of the level's lists become ignored messages (none yet).
    void ignore_kernel_messages(bool debug_messages_shown);

    // The handlers installed in the kernel's message printer.
    static void message_on_handler(const char *id);
    static void message_off_handler(const char *id);
    static void undo_handler();

    std::set<std::string> switched_on;
    std::set<std::string> switched_off;
    int level = MEDIUM;
};

// The directive state of the last analysis run (owned by the driver that made it).
extern HDLX2_MSG_DIRECTIVES *active_msg_directives;

#endif

// The translation of kernel messages into host messages. Every kernel diagnostic reaches the
// host through hdlx2_kernel_message_callback: the map of its type (errors and program errors,
// warnings, infos) gives the host id of its meaning, whose case reads the kernel's arguments
// and builds the message with the catalogue's builder; the callback gives it its location,
// asks the per-entity suppression and posts it. A kernel id no map holds becomes the generic
// host message of its kind; comments and a few mapped ids go to the debug log only.
//
// The maps are the catalogue's naming-rule entries (hdlx2_msg_rule_entries) and the entries
// of hdlx2_msg_translation.def. A case reads one argument per kind of its builder but the last
// (the location text): s a text, n an int, c an int of which the low byte is kept; a warning
// or info builder gets the design's root instance first. The table of that file names the one
// case that reads otherwise. The kernel's format is never parsed for the reads: the printer may
// have replaced or masked it.
#ifndef HDLX2_MSG_HANDLER_AUTO_H
#define HDLX2_MSG_HANDLER_AUTO_H

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Message.h"
#include "gen_string_rbtree_sys.h"

class HDB_INSTANCE_NAME;
class HDB_NAMESPACE;
struct HDLX2_MSG_ROW;

// A translation map: kernel message id to host message id or one of the markers; the host's
// general string map, read with operator[] as the fill assigns.
class HDLX2_ID_HASH_MAP : public GEN_STRING_RBTREE_MAP {
public:
    static constexpr int kLogText = -1;          // the message text to the debug log
    static constexpr int kLogWithLocation = -2;  // the text, " at " and the location text
    static constexpr int kDrop = -3;             // nothing

    // The key's value, inserting 0 for a key not there.
    int &operator[](std::string_view key) { return find_or_insert(key); }
};

// Filled by hdlx2_init_message_translation; read by the callback only.
extern HDLX2_ID_HASH_MAP hdlx2_error_map;
extern HDLX2_ID_HASH_MAP hdlx2_warning_map;
extern HDLX2_ID_HASH_MAP hdlx2_info_map;

// The kernel ids the message levels silence in the kernel's printer: the counterparts of the
// level-2 and level-3 host warnings, and the ids the maps send to the debug log.
extern std::vector<std::string> level2_kernel_ignore_ids;
extern std::vector<std::string> level3_kernel_ignore_ids;
extern std::vector<std::string> debug_kernel_ignore_ids;

// Fills the maps and the kernel ignore lists (the same contents however often it is called),
// empties the per-entity suppression cache and reads the setting hdlx2_use_linefile_entity.
void hdlx2_init_message_translation();
// Fills the kernel ignore lists unless they are filled.
void hdlx2_init_kernel_ignore_lists();
// The setting hdlx2_use_linefile_entity as read at the last initialisation (off before).
bool hdlx2_use_linefile_entity();

// On: the callback prints each kernel message as the kernel's console does ("FILE(LINE):
// ERROR: text (ID)", errors on standard error) instead of translating it. Off by default; a
// program that keeps the kernel's form for its users turns it on.
void hdlx2_set_kernel_message_form(bool on);

// The case of a host id: its builder's row and what it reads of the kernel's arguments, in
// order (s a text, n an int, c a character, g a double); the row is null when the id has no
// builder whose last argument is the location text.
struct HDLX2_MSG_CASE {
    const HDLX2_MSG_ROW *row = nullptr;
    std::string_view reads;
};
HDLX2_MSG_CASE hdlx2_msg_case(uint32_t host_id);

// The root instance of the host's design and the name space of its flat-names model "names";
// both null when no design is set up or it has no such model.
const HDB_INSTANCE_NAME *hdlx2_design_root(HDB_NAMESPACE **ns = nullptr);

// Installed with MessagePrinter::SetMessageCallback: receives every kernel message.
void hdlx2_kernel_message_callback(MessageType type, const char *id, LineFileWord location, const char *format,
                                   va_list args);

// ---- Message levels ----
// The host ids that the project's message level switches off at the default report: those
// of level 3 at levels low and medium, those of level 2 at level low too.
extern const std::span<const uint32_t> level3_host_message_ids;
extern const std::span<const uint32_t> level2_host_message_ids;
// Every host warning and info id on at the default report, then the ids the level hides off
// (level 0 low, 1 medium; another value hides nothing).
void hdlx2_apply_level_message_lists(int level);

#endif

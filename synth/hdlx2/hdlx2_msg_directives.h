// The message directives of a run: the host message ids switched on and off by message_on and
// message_off directives in HDL comments, and the message level of the project. What exists
// so far keeps the level and the two sets; the host-id lists of each level and the kernel ids
// that the levels silence come with the message translation.
//
// Also the per-entity suppression of the project: host message ids switched off for the
// messages that arise in a named entity (a source component's assignments of the message
// suppression variable), and the entity name of a source file's name.
#ifndef HDLX2_MSG_DIRECTIVES_H
#define HDLX2_MSG_DIRECTIVES_H

#include <map>
#include <set>
#include <string>
#include <vector>

class HDB_NAMESPACE;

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

// The project's per-entity suppressions, read from the project once per name space.
class HDLX2_MSG_ENTITY_CACHE {
public:
    // True when the id is suppressed for the entity: never for an empty entity or a null name
    // space (the cache is then not read); the names compare exactly.
    bool is_suppressed(int id, const std::string &entity, HDB_NAMESPACE *ns);
    // Fills the cache from the name space's source components unless it is filled from it:
    // each assignment of the message suppression variable in a component's message section
    // lists the component's entity under the id its value text gives. A value that is no
    // decimal number within the int range is skipped with a debug line.
    void ensure_built(HDB_NAMESPACE *ns);
    // Empty and unbuilt: the next question reads the project again.
    void reset();

    bool built = false;
    HDB_NAMESPACE *cached_namespace = nullptr;  // not owned
    std::map<int, std::vector<std::string>> entities_by_id;
};
extern HDLX2_MSG_ENTITY_CACHE msg_entity_cache;

// The entity of a source file's name: what lies between its last '/' and its last '.'
// (everything after the '/' when the dot comes before it); empty for a null name or one
// without '/' or '.'. Writes what it does to the debug log.
std::string hdlx2_entity_name_from_linefile(const char *name);

#endif

// The message directives of a run: the host message ids that message_on and message_off
// directives in HDL comments switched on and off at the host's default report, and the
// project's message level. The kernel's printer calls the three directive callbacks as its
// lexers read directives, as it re-applies those recorded with a design unit and as it undoes
// them; they work on active_msg_directives, the object of the current analysis run.
//
// Also the per-entity suppression of the project: host message ids switched off for the
// messages that arise in a named entity (a source component's assignments of the message
// suppression variable), and the entity name of a source file's name.
#ifndef HDLX2_MSG_DIRECTIVES_H
#define HDLX2_MSG_DIRECTIVES_H

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class HDB_NAMESPACE;
class Set;

class HDLX2_MSG_DIRECTIVES {
public:
    enum LEVEL : uint32_t { LOW = 0, MEDIUM = 1, HIGH = 2 };

    // Two empty sets, level medium.
    HDLX2_MSG_DIRECTIVES();
    ~HDLX2_MSG_DIRECTIVES();
    HDLX2_MSG_DIRECTIVES(const HDLX2_MSG_DIRECTIVES &) = delete;
    HDLX2_MSG_DIRECTIVES &operator=(const HDLX2_MSG_DIRECTIVES &) = delete;

    // "low", "medium" or "high" (another value reads as medium).
    static const char *level_name(uint32_t level);

    // Every host warning and info id on at the default report, the level's lists off, then the
    // ids of on_ids on and those of off_ids off: the directives win over the level.
    void apply_message_level();
    // The kernel ids whose host messages the level hides, and the debug-only kernel ids unless
    // debug messages are wanted, become ignored messages of the kernel's printer.
    void ignore_kernel_messages(bool debug_wanted);

    Set *on_ids;   // owned; NUMBER_HASH, each key the host id itself
    Set *off_ids;  // owned; never an id that on_ids holds
    uint32_t level = MEDIUM;
};

// The directives of the current analysis run; null until the analysis driver makes one.
extern HDLX2_MSG_DIRECTIVES *active_msg_directives;

// The callbacks installed in the kernel's printer, each with the id text of one directive.
// message_on switches a host id that the default report does not report on and records it;
// message_off switches a reported id that is no error off and records it; a directive that
// reverses one recorded since the last undo only takes that record back. The undo puts every
// recorded id back into the state its directive found it in and empties both sets. The id
// text is read as a decimal number (blanks and a sign first), clamped to 0..4294967295; 0
// (no digits, or below 0) names no message and changes nothing.
void hdlx2_message_on_callback(const char *id);
void hdlx2_message_off_callback(const char *id);
void hdlx2_undo_message_directives_callback();

// Each id of a directive set switched on (or off) at the default report, in the set's order.
void hdlx2_switch_directive_ids(const Set *ids, bool on);
// True when the default report does not report the id at present.
bool hdlx2_is_message_disabled(uint32_t id);
// True exactly for the host error ids the library registers.
bool hdlx2_is_error_message_id(uint32_t id);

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

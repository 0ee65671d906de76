#include "hdlx2_msg_directives.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "hdb.h"
#include "hdlx2_utility.h"
#include "main_env.h"

static MEM_INITIALIZER s_mem_initializer("HDLX2");

HDLX2_MSG_DIRECTIVES *active_msg_directives = nullptr;

namespace {

constexpr const char *kSourceFile = "synth/hdlx2/hdlx2_msg_directives";
// The message section of a source component and the variable of a suppression in it.
constexpr int kMessageSectionType = 37;
constexpr int kMessageSuppressionVariable = 152;

// The value as std::stoi reads it (leading blanks and a sign, then decimal digits; the rest
// ignored); false when it has no digits or lies outside the int range.
bool ReadSuppressedId(const std::string &text, int *id)
{
    const char *start = text.c_str();
    char *end = nullptr;
    errno = 0;
    const long value = std::strtol(start, &end, 10);
    if (end == start || errno == ERANGE || value < INT_MIN || value > INT_MAX) return false;
    *id = static_cast<int>(value);
    return true;
}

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
    directives.switched_on.clear();
    directives.switched_off.clear();
}

HDLX2_MSG_ENTITY_CACHE msg_entity_cache;

bool HDLX2_MSG_ENTITY_CACHE::is_suppressed(int id, const std::string &entity, HDB_NAMESPACE *ns)
{
    if (entity.empty() || !ns) return false;
    ensure_built(ns);
    const auto found = entities_by_id.find(id);
    if (found == entities_by_id.end()) return false;
    for (const std::string &name : found->second)
        if (name == entity) return true;
    return false;
}

void HDLX2_MSG_ENTITY_CACHE::ensure_built(HDB_NAMESPACE *ns)
{
    if (built && cached_namespace == ns) return;
    hdlx2_debug_line(MSG_D_LEVEL_2, "Lazily initializing the msg_id/entity cache");
    built = true;
    cached_namespace = ns;
    entities_by_id.clear();
    if (!ns) return;
    for (const HDB_SOURCE_COMPONENT *component : ns->get_source_components()) {
        const HDB_SECTION *section = component->find_section(kMessageSectionType, "");
        const std::string &entity = component->get_entity_name();
        if (!section) continue;
        for (auto assignment = section->begin_assignment(); assignment != section->end_assignment(); ++assignment) {
            if (assignment->get_acf_type(nullptr) != kMessageSuppressionVariable) continue;
            const std::string &value = assignment->get_value_str(nullptr);
            int id = 0;
            if (!ReadSuppressedId(value, &id)) {
                hdlx2_debug_line(MSG_D_LEVEL_2, "Skipping the message suppression '%s' of entity '%s': not a message id",
                                 value.c_str(), entity.c_str());
                continue;
            }
            entities_by_id[id].push_back(entity);
        }
    }
}

void HDLX2_MSG_ENTITY_CACHE::reset()
{
    built = false;
    cached_namespace = nullptr;
    entities_by_id.clear();
}

std::string hdlx2_entity_name_from_linefile(const char *name)
{
    std::string result;
    hdlx2_debug_line(MSG_D_LEVEL_2, "extracting entity name from line file name");
    hdlx2_debug_line(MSG_D_LEVEL_2, "linefile name: %s", name ? name : "(null)");
    if (!name) return result;
    const std::string_view text(name);
    const size_t slash = text.rfind('/');
    const size_t dot = text.rfind('.');
    if (slash == std::string_view::npos || dot == std::string_view::npos) return result;
    // A dot before the slash: the length wraps and substr takes the rest of the name.
    result = std::string(text.substr(slash + 1, dot - slash - 1));
    hdlx2_debug_line(MSG_D_LEVEL_2, "extracted name: %s", result.c_str());
    return result;
}

#include "hdlx2_msg_directives.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "Set.h"
#include "hdb.h"
#include "hdlx2_msg_catalogue.h"
#include "hdlx2_utility.h"
#include "main_env.h"
#include "msg.h"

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

// The host id of a directive's id text: decimal, after blanks and a sign, up to the first other
// character; clamped to the unsigned 32-bit range, below 0 and no digits giving 0.
uint32_t DirectiveId(const char *text)
{
    if (!text) return 0;
    const long long value = std::strtoll(text, nullptr, 10);
    if (value <= 0) return 0;
    if (value > static_cast<long long>(UINT32_MAX)) return UINT32_MAX;
    return static_cast<uint32_t>(value);
}

void *Key(uint32_t id) { return reinterpret_cast<void *>(static_cast<uintptr_t>(id)); }

}  // namespace

HDLX2_MSG_DIRECTIVES::HDLX2_MSG_DIRECTIVES() : on_ids(new Set(NUMBER_HASH, 2)), off_ids(new Set(NUMBER_HASH, 2)) {}

HDLX2_MSG_DIRECTIVES::~HDLX2_MSG_DIRECTIVES()
{
    delete on_ids;
    delete off_ids;
}

const char *HDLX2_MSG_DIRECTIVES::level_name(uint32_t level)
{
    switch (level) {
    case LOW: return "low";
    case HIGH: return "high";
    default: return "medium";
    }
}

void hdlx2_message_on_callback(const char *text)
{
    const uint32_t id = DirectiveId(text);
    HDLX2_MSG_DIRECTIVES &directives = Active(__LINE__);
    if (!id || !hdlx2_is_message_disabled(id)) return;
    // Taking back an earlier message_off: the id was reported before it, as it is now again.
    if (!directives.off_ids->Remove(Key(id))) directives.on_ids->Insert(Key(id));
    msg_get_default_report()->enable_id(id);
}

void hdlx2_message_off_callback(const char *text)
{
    const uint32_t id = DirectiveId(text);
    HDLX2_MSG_DIRECTIVES &directives = Active(__LINE__);
    if (!id) return;
    const bool error = hdlx2_is_error_message_id(id);
    if (!error && !hdlx2_is_message_disabled(id)) {
        if (!directives.on_ids->Remove(Key(id))) directives.off_ids->Insert(Key(id));
        msg_get_default_report()->disable_id(id);
    }
    if (error) hdlx2_debug_print(MSG_D_LEVEL_2, "%s", "Attempted to HDL-directive suppress a message of type E ignoring.");
}

void hdlx2_undo_message_directives_callback()
{
    HDLX2_MSG_DIRECTIVES &directives = Active(__LINE__);
    hdlx2_debug_print(MSG_D_LEVEL_4, "%s", "Undoing our message directives.");
    hdlx2_switch_directive_ids(directives.off_ids, true);
    hdlx2_switch_directive_ids(directives.on_ids, false);
    directives.on_ids->Reset();
    directives.off_ids->Reset();
}

void hdlx2_switch_directive_ids(const Set *ids, bool on)
{
    MSG_REPORT *report = msg_get_default_report();
    SetIterator iter;
    for (iter.First(ids); const SetItem *item = iter.Item(); iter.Next()) {
        const auto id = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(item->Key()));
        on ? report->enable_id(id) : report->disable_id(id);
    }
}

bool hdlx2_is_message_disabled(uint32_t id)
{
    MSG_REPORT *report = msg_get_default_report();
    MSG_BASE probe(report);
    probe.set_id(id);
    return !report->is_enabled(&probe);
}

bool hdlx2_is_error_message_id(uint32_t id)
{
    const std::span<const uint32_t> errors = hdlx2_msg_error_set();
    return std::binary_search(errors.begin(), errors.end(), id);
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

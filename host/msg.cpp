/*
 * Builds host messages, renders their text, prints them and keeps process-wide lists and counts
 * about them. A caller fills a message with raw text and arguments, may add an id, locations and
 * owned sub-messages, then calls post(). There Describe walks the message tree once and produces
 * both the printable lines and a structured record, which is kept only while recording is on.
 * Whether an id shows depends on two separate lists, the host's in State() and the report's own,
 * and MSG_REPORT::is_enabled asks both.
 */
#include "msg.h"

#include <cstdio>
#include <cstdlib>
#include <set>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "host_internal.h"
#include "host_test.h"

namespace {

// Process-wide state of the service, made on first use: the library calls the service from
// its static initialisers, before this program's own statics exist.
struct MessageState {
    std::set<uint32_t> suppressed;  // by the host (--suppress)
    // A multiset, because two live registrars may list the same id and type; when one goes, the
    // other's entry must stay.
    std::multiset<std::pair<uint32_t, MSG_POST_TYPE>> registered;
    bool recording = false;
    std::vector<HOST_POSTED_MESSAGE> posted;
    unsigned null_posts = 0;
    std::vector<uint32_t> index_queries;
    bool throw_internal_errors = false;
    bool throw_on_fill = false;
    long live = 0;  // messages alive
    unsigned shown_errors = 0;
    bool all_to_stderr = false;
};

MessageState &State()
{
    static MessageState *state = new MessageState;  // kept to the end: statics may post late
    return *state;
}

std::string Hex(uint32_t value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%x", value);
    return buffer;
}

// An argument for a placeholder of that kind. A character counts as the int it widens to
// with its sign; %c shows an integer's low byte.
std::string Render(const MSG_ARG &arg, char kind)
{
    // A text ignores the numeric kinds and comes out whole for d, u and x; for c an empty text
    // stays empty.
    if (arg.kind == MSG_ARG::TEXT) return kind == 'c' ? arg.text.substr(0, 1) : arg.text;
    // The cast fixes the sign even where plain char is unsigned: byte 0xE9 becomes -23, so d gives
    // "-23", u "4294967273" and x "ffffffe9".
    const int32_t value = arg.kind == MSG_ARG::CHARACTER ? static_cast<signed char>(arg.character) : arg.number;
    switch (kind) {
    case 's': return arg.kind == MSG_ARG::CHARACTER ? std::string(1, arg.character) : std::to_string(value);
    case 'd': return std::to_string(value);
    case 'u': return std::to_string(static_cast<uint32_t>(value));
    case 'x': return Hex(static_cast<uint32_t>(value));
    default: return std::string(1, static_cast<char>(value & 0xFF));  // 'c'
    }
}

// The raw text before its last "/", placeholders replaced in one pass; *unfilled tells
// whether a placeholder had no argument (it stays as written, and nothing past the
// arguments is read).
std::string RenderText(const std::string &raw, const std::vector<MSG_ARG> &args, bool *unfilled)
{
    *unfilled = false;
    // Without a slash rfind gives npos, and substr then keeps the whole text. With "a/b
    // %1!d!/NAME" the body is "a/b %1!d!", so only the last slash splits.
    std::string::size_type slash = raw.rfind('/');
    const std::string_view body = std::string_view(raw).substr(0, slash);
    std::string out;
    out.reserve(body.size());
    for (std::string::size_type i = 0; i < body.size();) {
        // "%N!k!": digits, '!', one kind letter, '!'.
        if (body[i] == '%') {
            // The scan takes at most nine digits, since j - i runs from 1 to 9, so number cannot
            // overflow. A tenth digit then stands where '!' is required and the sequence stays
            // plain text.
            std::string::size_type j = i + 1;
            uint64_t number = 0;
            while (j < body.size() && body[j] >= '0' && body[j] <= '9' && j - i < 10) number = number * 10 + (body[j++] - '0');
            const bool digits = j > i + 1;
            // Testing j + 2 against the size first keeps all three reads inside the body. For
            // "%12!d!" at i = 0, j is 3, the kind is at 4, the closing '!' at 5 and end is 6.
            if (digits && j + 2 < body.size() && body[j] == '!' && body[j + 2] == '!') {
                const char kind = body[j + 1];
                if (kind == 's' || kind == 'd' || kind == 'u' || kind == 'x' || kind == 'c') {
                    const std::string::size_type end = j + 3;
                    // Arguments count from 1, so "%0!d!" is treated as unfilled, just like a
                    // number past the last argument.
                    if (number >= 1 && number <= args.size()) {
                        out += Render(args[number - 1], kind);
                    } else {
                        out.append(body, i, end - i);
                        *unfilled = true;
                    }
                    // Continuing behind the placeholder in body, never in out, is what keeps an
                    // argument that contains "%1!s!" from being expanded again.
                    i = end;
                    continue;
                }
            }
        }
        // A '%' that starts no valid placeholder is copied alone and the scan resumes at the next
        // character, so "%%1!d!" with argument 5 gives "%5".
        out += body[i++];
    }
    return out;
}

const char *TypeWord(MSG_POST_TYPE type)
{
    switch (type) {
    case MSG_POST_TYPE_ERROR: return "ERROR";
    case MSG_POST_TYPE_WARNING: return "WARNING";
    default: return "INFO";
    }
}

// Whether the id is off: suppressed by the host or disabled at the report.
bool IdIsOff(const MSG_REPORT *report, uint32_t id)
{
    // A message without its own report is judged by the default one; the host's suppressions count
    // in both cases.
    return !(report ? report : msg_get_default_report())->is_enabled(id);
}

// "FULLPATH(LINE)" of each location ("FULLPATH" without a line).
std::vector<std::string> Places(const MSG_POST &message)
{
    std::vector<std::string> places;
    for (const MSG_POSTED_LOCATION &location : message.get_locations()) {
        // The type is checked before the static_cast, because only type 1 is taken to be a text
        // location; other kinds and a null schema fall back to the bare path.
        const MSG_TEXT_LOCATION_SCHEMA *text =
            location.schema && location.schema->get_type() == 1
                ? static_cast<const MSG_TEXT_LOCATION_SCHEMA *>(location.schema.get())
                : nullptr;
        places.push_back(text && text->get_line() > 0 ? location.fullpath + "(" + std::to_string(text->get_line()) + ")"
                                                       : location.fullpath);
    }
    return places;
}

// The lines of a message at a depth (0: the posted one) and of its sub-messages, and its
// record; a sub-message whose id is off is left out of the lines.
void Describe(const MSG_POST &message, unsigned depth, bool shown, std::string &lines, HOST_POSTED_MESSAGE &record)
{
    const uint32_t id = message.get_id();
    record.type = message.get_post_type();
    record.id = id;
    record.name = message.get_name();
    record.text = message.get_msg_text(&record.unfilled);
    record.args = message.get_args();
    record.steps = message.get_steps();
    record.level = message.get_severity_level();
    record.path = message.get_hierarchy_path();
    record.locations = Places(message);
    record.shown = shown;
    // A sub-message without an id has nothing to register, so it counts as registered; a posted
    // message with id 0 is looked up like any other.
    record.registered = (depth > 0 && id == 0) || MSG_ID_REGISTRAR::is_registered(id, record.type);
    if (shown) {
        const std::string indent(4 * depth, ' ');
        std::string line = indent;
        // Only the first location is printed; the record holds them all.
        if (!record.locations.empty() && !record.locations.front().empty()) line += record.locations.front() + ": ";
        if (depth == 0) line += std::string(TypeWord(record.type)) + ": ";
        line += record.text;
        if (depth == 0 || id != 0) line += " (" + std::to_string(id) + ")";
        lines += line + "\n";
        if (!record.path.empty()) lines += indent + "    hierarchy: " + record.path + "\n";
    }
    for (const std::unique_ptr<MSG_POST> &sub : message.get_sub_messages()) {
        record.subs.emplace_back();
        // A hidden parent hides its whole subtree, yet each sub-message still gets a record. The
        // parent's report decides here, not the one the sub-message may carry.
        const bool sub_shown = shown && !(sub->get_id() != 0 && IdIsOff(message.get_report(), sub->get_id()));
        // The reference to subs.back() stays valid during the call, since the recursion appends
        // only to the child's own subs.
        Describe(*sub, depth + 1, sub_shown, lines, record.subs.back());
    }
}

}  // namespace

MSG_LOCATION_SCHEMA::~MSG_LOCATION_SCHEMA() = default;

MSG_TEXT_LOCATION_SCHEMA::MSG_TEXT_LOCATION_SCHEMA(const std::string &file, int line, int column)
    : m_file(file), m_line(line), m_column(column)
{
}

// The caller owns the copy; add_location hands it straight to a unique_ptr.
MSG_LOCATION_SCHEMA *MSG_TEXT_LOCATION_SCHEMA::clone() const { return new MSG_TEXT_LOCATION_SCHEMA(*this); }

MSG_BASE::MSG_BASE(MSG_REPORT *report) : m_report(report) { State().live++; }

MSG_BASE::~MSG_BASE() { State().live--; }

void MSG_BASE::add_step(const char *step)
{
    if (!m_steps.empty()) m_steps += ',';
    m_steps += step;
}

// The requested test failure is thrown before anything is stored, so the message keeps its earlier
// text, arguments and steps.
void MSG_BASE::fill_arg_list(const char *raw_text, std::vector<MSG_ARG> args)
{
    if (State().throw_on_fill) throw std::runtime_error("fill_args failed");
    m_raw = raw_text ? raw_text : "";
    m_args = std::move(args);
    add_step("fill_args");
}

void MSG_BASE::set_id(uint32_t id)
{
    m_id = id;
    add_step("set_id");
}

void MSG_BASE::set_severity_level(int level)
{
    m_level = level;
    add_step("set_severity_level");
}

std::string MSG_BASE::get_msg_text(bool *unfilled) const
{
    bool missing = false;
    std::string text = RenderText(m_raw, m_args, &missing);
    if (unfilled) *unfilled = missing;
    return text;
}

std::string MSG_BASE::get_name() const
{
    // Splits at the same last slash as RenderText, so name and printed text never overlap.
    std::string::size_type slash = m_raw.rfind('/');
    return slash == std::string::npos ? std::string() : m_raw.substr(slash + 1);
}

MSG_POST::~MSG_POST() = default;

void MSG_POST::add_location(const std::string &fullpath, const MSG_LOCATION_SCHEMA *schema, const std::string &extra1,
                            const std::string &extra2)
{
    MSG_POSTED_LOCATION location;
    location.fullpath = fullpath;
    if (schema) location.schema.reset(schema->clone());
    location.extra1 = extra1;
    location.extra2 = extra2;
    m_locations.push_back(std::move(location));
}

void MSG_POST::set_hierarchy_path(const std::string &path)
{
    m_hierarchy_path = path;
    add_step("set_hierarchy_path");
}

// The message deletes sub in its own destructor, so sub must come from new and must not be added
// twice. A null pointer is ignored.
void MSG_POST::add_msg(MSG_POST *sub)
{
    if (sub) m_subs.emplace_back(sub);
}

// Returns true even when the id is off and nothing is printed, and such a message is still
// recorded with shown false. The lines of the whole tree are collected first and written in one
// call.
bool MSG_POST::post()
{
    MessageState &state = State();
    const bool shown = !IdIsOff(get_report(), get_id());
    std::string lines;
    HOST_POSTED_MESSAGE record;
    Describe(*this, 0, shown, lines, record);
    if (shown) {
        FILE *out = get_post_type() == MSG_POST_TYPE_ERROR || state.all_to_stderr ? stderr : stdout;
        std::fputs(lines.c_str(), out);
        std::fflush(out);
        // Counts the posted message only: errors nested as sub-messages do not add to the total.
        if (get_post_type() == MSG_POST_TYPE_ERROR) state.shown_errors++;
    }
    if (state.recording) state.posted.push_back(std::move(record));
    return true;
}

bool msg_post_null_message()
{
    State().null_posts++;
    return true;
}

bool MSG_REPORT::is_enabled(uint32_t id) const
{
    return m_disabled.count(id) == 0 && State().suppressed.count(id) == 0;
}

// A null message counts as not enabled.
bool MSG_REPORT::is_enabled(const MSG_BASE *message) const { return message && is_enabled(message->get_id()); }

MSG_REPORT *msg_get_default_report()
{
    static MSG_REPORT *report = new MSG_REPORT;  // kept to the end, as the state is
    return report;
}

MSG_INDEX *MSG_INDEX::get_default_index()
{
    static MSG_INDEX *index = new MSG_INDEX;
    return index;
}

bool MSG_INDEX::is_suppressed(uint32_t id) const
{
    // The query is noted before it is answered, so tests see ids that turned out to be enabled as
    // well.
    State().index_queries.push_back(id);
    return !msg_get_default_report()->is_enabled(id);
}

void msg_suppress_id(uint32_t id, bool suppressed)
{
    if (suppressed)
        State().suppressed.insert(id);
    else
        State().suppressed.erase(id);
}

// Keeps the two pointers rather than copying the arrays, so both must outlive the object
// unchanged: the destructor reads them again to find its entries. If either array is null, the
// count becomes 0 and nothing is registered.
MSG_ID_REGISTRAR::MSG_ID_REGISTRAR(const uint32_t *ids, const MSG_POST_TYPE *types, uint64_t count)
    : m_ids(ids), m_types(types), m_count(ids && types ? count : 0)
{
    for (uint64_t i = 0; i < m_count; i++) State().registered.emplace(m_ids[i], m_types[i]);
    host_record_registration("MSG_ID_REGISTRAR " + std::to_string(m_count));
}

MSG_ID_REGISTRAR::~MSG_ID_REGISTRAR()
{
    auto &registered = State().registered;
    for (uint64_t i = 0; i < m_count; i++) {
        auto found = registered.find({m_ids[i], m_types[i]});
        // Erasing through the iterator removes one entry; erasing by value would also drop equal
        // entries of other registrars.
        if (found != registered.end()) registered.erase(found);
    }
    host_record_registration("~MSG_ID_REGISTRAR " + std::to_string(m_count));
}

bool MSG_ID_REGISTRAR::is_registered(uint32_t id, MSG_POST_TYPE type) { return State().registered.count({id, type}) != 0; }

void MSG_INTERNAL_ERROR::report(const char *text, const char *module, const char *file, int line)
{
    const std::string message = std::string("Internal error: ") + (text ? text : "") + " (" + (module ? module : "") +
                                ", " + (file ? file : "") + ":" + std::to_string(line) + ")";
    // The throw comes before any output, so a test that catches it sees nothing printed.
    if (State().throw_internal_errors) throw HOST_INTERNAL_ERROR(message);
    // Standard output is flushed first so that earlier messages are out before the error text
    // appears.
    std::fflush(stdout);
    std::fputs((message + "\n").c_str(), stderr);
    std::fflush(stderr);
    std::exit(3);
}

unsigned msg_shown_error_count() { return State().shown_errors; }

void msg_print_all_to_stderr(bool on) { State().all_to_stderr = on; }

// ---- Test face ----

void host_test_record_messages(bool on) { State().recording = on; }
// The reference is to the live list, so later posts, a clear or a reset change what the caller
// sees.
const std::vector<HOST_POSTED_MESSAGE> &host_test_posted_messages() { return State().posted; }
unsigned host_test_null_posts() { return State().null_posts; }
const std::vector<uint32_t> &host_test_index_queries() { return State().index_queries; }
void host_test_clear_messages()
{
    State().posted.clear();
    State().null_posts = 0;
    State().index_queries.clear();
    host_clear_instance_queries();
}
// Returns a copy sorted by id and then type, with one element per registration, duplicates
// included.
std::vector<std::pair<uint32_t, MSG_POST_TYPE>> host_test_registered_ids()
{
    const auto &registered = State().registered;
    return {registered.begin(), registered.end()};
}
void host_test_throw_internal_errors(bool on) { State().throw_internal_errors = on; }
void host_test_throw_on_fill(bool on) { State().throw_on_fill = on; }
long host_test_live_messages() { return State().live; }

// Restores the switches and lists a test may have changed. The registered ids and the live count
// stay, because they mirror objects that still exist; the count of shown errors and the choice of
// stream stay too.
void host_reset_messages()
{
    MessageState &state = State();
    state.suppressed.clear();
    state.recording = false;
    state.posted.clear();
    state.null_posts = 0;
    state.index_queries.clear();
    state.throw_internal_errors = false;
    state.throw_on_fill = false;
    msg_get_default_report()->clear();
}

/*
 * Takes the host-message options off the command line, checks them, and then lists the registered
 * ids or builds and posts the messages asked for. Options are first gathered as plain text in
 * HostMessageOptions, so an unknown id or an ill-fitting argument shows up only in the check. Both
 * the check and the run convert a post through the same helper, which matches its arguments to the
 * kinds string of its catalogue row. The run skips a post that does not convert, so the check has
 * to come first for the user to see the error.
 */
#include "hdlx2_host_messages.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>

#include "hdb.h"
#include "hdlx2_msg_catalogue.h"
#include "khd.h"

namespace {

// A decimal 32-bit integer, with an optional minus sign.
bool ReadInt32(const std::string &text, int32_t *value)
{
    // Counts the characters after an optional minus sign, so a lone "-" has zero digits and is
    // refused.
    const size_t digits = text.size() - (!text.empty() && text[0] == '-' ? 1 : 0);
    // The limit of ten digits counts leading zeros too and keeps the number well inside long long,
    // so the range test below sees the true value. The search starts after the sign.
    if (digits == 0 || digits > 10 || text.find_first_not_of("0123456789", text.size() - digits) != std::string::npos)
        return false;
    const long long number = std::strtoll(text.c_str(), nullptr, 10);
    if (number < INT32_MIN || number > INT32_MAX) return false;
    *value = static_cast<int32_t>(number);
    return true;
}

bool ReadId(const std::string &text, uint32_t *id)
{
    // Nine digits give at most 999999999, which fits uint32_t without an overflow test. Leading
    // zeros are accepted, so "007" reads as 7.
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    *id = static_cast<uint32_t>(std::strtoul(text.c_str(), nullptr, 10));
    return true;
}

// "(s,n)", "()", or "-" for an id without builder.
std::string KindsText(const HDLX2_MSG_ROW &row)
{
    if (!row.has_builder()) return "-";
    std::string text = "(";
    for (const char *k = row.kinds; *k; k++) {
        if (k != row.kinds) text += ',';
        text += *k;
    }
    return text + ")";
}

std::string FlagsText(const HDLX2_MSG_ROW &row)
{
    std::string text;
    // Puts a comma before each flag but the first: level 2 with the noinst bit gives
    // "level=2,noinst". A level of 0 is left out.
    auto add = [&text](const std::string &flag) { text += (text.empty() ? "" : ",") + flag; };
    if (row.level) add("level=" + std::to_string(row.level));
    if (row.flags & HDLX2_MSG_NOINST) add("noinst");
    if (row.flags & HDLX2_MSG_LOCFIRST) add("locfirst");
    return text.empty() ? "-" : text;
}

const char *TypeLetter(MSG_POST_TYPE type)
{
    switch (type) {
    case MSG_POST_TYPE_ERROR: return "E";
    case MSG_POST_TYPE_WARNING: return "W";
    // Every type other than error and warning is shown as I.
    default: return "I";
    }
}

// The root instance of the host's design: that of its flat-names model, when the design is set
// up and has one.
const HDB_INSTANCE_NAME *DesignRoot()
{
    const KHD_DESIGN *design = KHD_ROOT::get()->get_design("");
    const KHD_MODEL *model = design ? design->get_model("names", 0) : nullptr;
    // The type string is compared before the cast because static_cast checks nothing at run time;
    // a model of another type must not be read as an HDB_MODEL.
    if (!model || std::strcmp(model->get_model_type_string(), HDB_MODEL::s_model_type_string) != 0) return nullptr;
    return static_cast<const HDB_MODEL *>(model)->get_namespace()->get_root();
}

}  // namespace

int TakeHostMessageOption(int argc, char **argv, int &i, HostMessageOptions &options, std::string &error)
{
    const std::string arg = argv[i];
    if (arg == "--list-host-messages") {
        options.list = true;
        return 1;
    }
    // Splits at the first '=' only, so "--arg=a=b" gives the value "a=b", and "--arg=" gives an
    // empty value without taking the next word.
    const std::string::size_type eq = arg.find('=');
    const std::string name = arg.substr(0, eq);
    if (name != "--post-host-message" && name != "--arg") return 0;
    std::string value;
    if (eq != std::string::npos) {
        value = arg.substr(eq + 1);
    } else if (i + 1 < argc) {
        // i is the caller's own index and is left on the value, the last word taken.
        value = argv[++i];
    } else {
        error = "option '" + name + "' needs a value";
        return -1;
    }
    if (name == "--post-host-message") {
        options.posts.push_back(HostMessagePost{value, {}});
    } else if (options.posts.empty()) {
        error = "option '--arg' comes before any --post-host-message";
        return -1;
    } else {
        // An argument belongs to the latest post, which makes the order of the options
        // significant.
        options.posts.back().args.push_back(value);
    }
    return 1;
}

namespace {

// The row of a post and its arguments converted by the row's kinds (texts pointing into the
// post); the usage error when there is no such row or the arguments do not fit it.
std::string Convert(const HostMessagePost &post, const HDLX2_MSG_ROW *&row, std::vector<HDLX2_MSG_VALUE> &values)
{
    uint32_t id = 0;
    row = ReadId(post.id, &id) ? hdlx2_msg_find(id) : nullptr;
    if (!row || !row->has_builder()) return "no host message with builder has the id '" + post.id + "'";
    const std::string kinds = row->kinds;
    // Kinds "sn" need exactly two arguments; with one, the error shows "2 argument(s) (s,n), not
    // 1".
    if (post.args.size() != kinds.size())
        return "host message " + post.id + " takes " + std::to_string(kinds.size()) + " argument(s) " + KindsText(*row) +
               ", not " + std::to_string(post.args.size());
    values.clear();
    for (size_t k = 0; k < kinds.size(); k++) {
        // This must stay a reference: a text value points into the post's own string and would
        // dangle if it pointed into a local copy.
        const std::string &arg = post.args[k];
        const std::string which = "argument " + std::to_string(k + 1) + " of host message " + post.id;
        int32_t number = 0;
        if (kinds[k] == 'n') {
            if (!ReadInt32(arg, &number)) return which + " must be a decimal 32-bit integer, not '" + arg + "'";
            values.emplace_back(number);
        } else if (kinds[k] == 'c') {
            if (arg.size() != 1) return which + " must be one character, not '" + arg + "'";
            values.emplace_back(arg[0]);
        } else {
            values.emplace_back(arg);
        }
    }
    return {};
}

}  // namespace

std::string CheckHostMessages(const HostMessageOptions &options)
{
    for (const HostMessagePost &post : options.posts) {
        const HDLX2_MSG_ROW *row = nullptr;
        std::vector<HDLX2_MSG_VALUE> values;
        std::string problem = Convert(post, row, values);
        if (!problem.empty()) return problem;
    }
    return {};
}

void RunHostMessages(const HostMessageOptions &options)
{
    if (options.list) {
        // The registration the library hands to the host, with each id's row.
        const std::span<const uint32_t> ids = hdlx2_msg_registered_ids();
        const std::span<const MSG_POST_TYPE> types = hdlx2_msg_registered_types();
        for (size_t i = 0; i < ids.size(); i++) {
            // A registered id may have no row or no builder; its missing columns are then printed
            // as "-", so each line keeps six columns.
            const HDLX2_MSG_ROW *row = hdlx2_msg_find(ids[i]);
            const bool builder = row && row->has_builder();
            const std::string line = std::to_string(ids[i]) + "\t" + TypeLetter(types[i]) + "\t" +
                                     (row && *row->name ? row->name : "-") + "\t" + (builder ? KindsText(*row) : "-") +
                                     "\t" + (builder ? FlagsText(*row) : "-") + "\t" +
                                     (builder ? std::string(row->text()) : "-") + "\n";
            std::fputs(line.c_str(), stdout);
        }
        std::fflush(stdout);
    }
    const HDB_INSTANCE_NAME *root = DesignRoot();
    for (const HostMessagePost &post : options.posts) {
        const HDLX2_MSG_ROW *row = nullptr;
        std::vector<HDLX2_MSG_VALUE> values;
        // Converts again to fill row and values; past this test row is not null.
        if (!Convert(post, row, values).empty()) continue;  // checked with the command line
        // The built message is owned here and freed at the end of each pass, after it is posted.
        // root may be null when no design is set up.
        std::unique_ptr<MSG_POST> message(hdlx2_msg_build(row->id, root, values));
        message->post();
    }
}

std::string HostMessagesHelp()
{
    return "      --post-host-message ID\n"
           "                           build host message ID with its builder and post it\n"
           "                           (repeatable, posted in order, before any analysis)\n"
           "      --arg VALUE          an argument of the last --post-host-message, in call order,\n"
           "                           the location last (VALUE is the next word, even one\n"
           "                           starting with '-'): a text, a decimal 32-bit integer or one\n"
           "                           character, as the message takes\n"
           "      --list-host-messages list the host message ids the library registers, one per line in\n"
           "                           id order: ID, E|W|I, NAME, (KINDS), FLAGS, TEXT, tab-separated\n";
}

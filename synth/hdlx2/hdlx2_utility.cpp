// Netlist, parameter and port utilities of the integration layer.
#include "hdlx2_utility.h"

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <map>
#include <utility>

#include "Cell.h"
#include "Instance.h"
#include "Map.h"
#include "Net.h"
#include "Netlist.h"
#include "Port.h"
#include "PortRef.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "VeriConstVal.h"
#include "VeriExpression.h"
#include "VeriWrite.h"
#include "acf.h"
#include "basex.h"
#include "cfg.h"
#include "hdlx2_ktl.h"
#include "main_env.h"
#include "msg.h"
#include "veri_file.h"

static MEM_INITIALIZER s_mem_initializer("HDLX2");

namespace {

constexpr const char *kSourceFile = "synth/hdlx2/hdlx2_utility";

constexpr int kIllegalParameterValue = 22720;
constexpr int kTwoBidirPortsInLoop = 18321;
constexpr int kBidirHasSelfLoop = 18320;

// Port directions of the kernel.
constexpr unsigned kInout = 0;
constexpr unsigned kInput = 1;
constexpr unsigned kOutput = 2;
constexpr unsigned kBufferCell = 6;

char *NewText(const char *text)
{
    const size_t size = text ? std::strlen(text) : 0;
    char *copy = new char[size + 1];
    if (size) std::memcpy(copy, text, size);
    copy[size] = 0;
    return copy;
}

char *NewText(const std::string &text) { return NewText(text.c_str()); }

bool HasLanguage(const Netlist *netlist, const char *language)
{
    const char *value = netlist ? netlist->GetAttValue(" language") : nullptr;
    return value && strcasecmp(value, language) == 0;
}

// The keys of a set, in its order.
template <typename T>
std::vector<T *> KeysOf(const Set *set)
{
    std::vector<T *> keys;
    SetIterator iter;
    for (iter.First(set); SetItem *item = iter.Item(); iter.Next()) keys.push_back(static_cast<T *>(item->Key()));
    return keys;
}

// The instance ports and the netlist ports on a net, in the net's order.
std::vector<PortRef *> PortRefs(const Net *net)
{
    std::vector<PortRef *> refs;
    NetRefIterator iter;
    for (iter.First(net->GetPortRefs()); NetRefItem *item = iter.Item(); iter.Next())
        refs.push_back(static_cast<PortRef *>(item->Key()));
    return refs;
}
std::vector<Port *> NetlistPorts(const Net *net) { return KeysOf<Port>(net->GetPorts()); }

bool IsConstantDriven(const Net *net) { return net && (net->IsGnd() || net->IsPwr()); }

// A name as one path component: separators and drive colons made '_', and a leading '.'
// (so that "." and ".." never name a directory).
std::string AsPathComponent(std::string name)
{
    for (char &c : name)
        if (c == '/' || c == '\\' || c == ':') c = '_';
    if (!name.empty() && name[0] == '.') name[0] = '_';
    return name;
}

}  // namespace

// ---- Internal errors and message locations ----

void hdlx2_internal_error(const char *condition, int line, const char *file)
{
    MSG_INTERNAL_ERROR::report(condition, "HDLX2", file, line);
}

MSG_TEXT_LOCATION_SCHEMA *hdlx2_location_schema(LineFileWord location)
{
    const char *file = LineFile::GetAbsFileName(location);
    return new MSG_TEXT_LOCATION_SCHEMA(file ? file : "", static_cast<int>(LineFile::LineNumber(location)), 0);
}

void hdlx2_add_location_to_post(MSG_POST *post, const LineFileWord *location)
{
    if (!post || !location) return;
    const char *file = LineFile::GetAbsFileName(*location);
    if (!file) return;  // a location without a file adds nothing
    const std::string fullpath = FIO_PATH(file).fullpath();
    MSG_TEXT_LOCATION_SCHEMA *schema =
        new MSG_TEXT_LOCATION_SCHEMA(fullpath, static_cast<int>(LineFile::LineNumber(*location)), 0);
    post->add_location(fullpath, schema, "", "");
    delete schema;
}

// ---- Directories and names ----

std::list<FIO_PATH> hdlx2_list_directory(const FIO_PATH &directory)
{
    std::list<FIO_PATH> entries;
    std::string full = directory.fullpath();
    if (!full.empty() && full != "/") full += "/";
    FIO_PATH path(full);
    if (!FIO_FILE_SYSTEM::exists(path)) return entries;
    path.base("*");
    FIO_FIND find;
    find.init(path.str());
    for (std::string name = find.find_first(); !name.empty(); name = find.find_next()) {
        if (name == "." || name == "..") continue;
        path.filename(name);
        entries.push_back(path);
    }
    find.find_close();
    return entries;
}

bool hdlx2_has_index_suffix(const std::string &name, std::string *base)
{
    if (name.size() <= 3 || name.back() != ']') return false;
    size_t i = name.size() - 1;  // the ']'
    while (i > 0 && name[i - 1] >= '0' && name[i - 1] <= '9') i--;
    // name[i..] is the digits and the ']'; the '[' stands before them.
    if (i == 0 || i == name.size() - 1 || name[i - 1] != '[') return false;
    if (base) *base = name.substr(0, i - 1);
    return true;
}

std::string hdlx2_trim_and_unquote(const char *text)
{
    std::string result = gen_remove_leading_and_trailing_white_spaces(text ? text : "");
    if (result.size() >= 2 && result.front() == '"' && result.back() == '"') result = result.substr(1, result.size() - 2);
    return result;
}

// ---- Netlists ----

bool hdlx2_is_blackbox(const Netlist *netlist)
{
    static const bool use_attribute = cfg_is_on("hdlx2_use_blackbox_attribute", true);
    if (!netlist) return false;
    if (use_attribute) return netlist->GetAtt(" unknown_design") != nullptr;
    return netlist->IsBlackBox() && !(netlist->IsVerilog() && netlist->Linefile());
}

bool hdlx2_ram_net_has_constant_port_tail(const Net *net)
{
    if (!net) return false;
    for (PortRef *ref : PortRefs(net)) {
        if (ref->GetPort()->GetDir() != kOutput) continue;
        Instance *inst = ref->GetInst();
        const Netlist *view = inst->View();
        const unsigned size = view ? view->Input1Size() : 0;
        unsigned first = size;
        for (unsigned i = 0; i < size; i++) {
            if (IsConstantDriven(inst->GetNet(view->GetInput1Bit(i)))) {
                first = i;
                break;
            }
        }
        if (first == size) continue;
        bool tail = true;
        for (unsigned i = first + 1; i < size && tail; i++) tail = IsConstantDriven(inst->GetNet(view->GetInput1Bit(i)));
        if (tail) return true;
    }
    return false;
}

char *hdlx2_convert_vhdl_parameter(const Netlist *netlist, const char *value, int *type, const char *vhdl_type,
                                   bool debug)
{
    if (debug)
        hdlx2_debug_line(MSG_D_LEVEL_2, "Type of VHDL parameter according to Dravik is %s", vhdl_type ? vhdl_type : "unknown");
    if (!type) hdlx2_internal_error("type", 540, kSourceFile);
    *type = ACF_VARIABLE_TYPE_TO_BE_PARSED;
    if (!HasLanguage(netlist, "vhdl")) hdlx2_internal_error("hdlx2_netlist_is_vhdl(nl)", 543, kSourceFile);
    const std::string text = value ? value : "";
    if (text.size() > 2 && text.front() == '"') {
        if (vhdl_type && std::strcmp(vhdl_type, "STRING") == 0) return NewText(text);
        const std::string inner = text.substr(1, text.size() - 2);
        if (text.back() == '"' && inner.find_first_not_of("01") == std::string::npos) {
            *type = ACF_VARIABLE_TYPE_UNSIGNED_BINARY;
            if (debug)
                hdlx2_debug_line(MSG_D_LEVEL_2, "Converted VHDL parameter value to %s and set its type to unsigned binary",
                                 inner.c_str());
            return NewText(inner);
        }
    }
    return NewText(text);
}

char *hdlx2_convert_verilog_parameter(const Netlist *netlist, const char *name, const char *value, int *type,
                                      bool debug)
{
    static const bool ie_on_unexpected = cfg_is_on("hdlx2_ie_on_unexpected_param", false);
    if (!type) hdlx2_internal_error("type", 598, kSourceFile);
    *type = ACF_VARIABLE_TYPE_TO_BE_PARSED;
    if (!HasLanguage(netlist, "verilog")) hdlx2_internal_error("hdlx2_netlist_is_verilog(nl)", 601, kSourceFile);
    const char *text = value ? value : "";
    VeriExpression *expr = veri_file::AnalyzeExpr(text, VERILOG_2K, 0);
    if (!expr) {
        hdlx2_debug_line(MSG_D_LEVEL_2, "Dravik produced the illegal value %s for parameter %s of netlist %s", text,
                         name ? name : "", netlist->Name() ? netlist->Name() : "");
        if (cfg_is_on("hdlx2_strict_param", true)) {
            MSG_E *message = new MSG_E(nullptr);
            message->fill_args(
                "Parameter \"%1!s!\" has invalid value \"%2!s!\" on netlist \"%3!s!\"./EHDLX2_ILLEGAL_PARAMETER_VALUE",
                name ? name : "", text, netlist->Name() ? netlist->Name() : "");
            message->set_id(kIllegalParameterValue);
            const LineFileWord location = netlist->Linefile();
            if (location) hdlx2_add_location_to_post(message, &location);
            hdlx2_post_without_report(message);
        }
        return NewText(text);
    }
    std::string result = text;
    const VeriConst *literal = expr->AsConst();
    const unsigned width = literal ? literal->EvaluateSize() : 0;
    if (!literal || literal->IsRealVal()) {
        // Not a literal, or a real one, whose value the host reads from the text as written.
    } else if (literal->IsSignedExpr() && (width == 32 || width == 64)) {
        result = std::to_string(literal->Integer());
        *type = ACF_VARIABLE_TYPE_SIGNED_DECIMAL;
        if (debug)
            hdlx2_debug_line(MSG_D_LEVEL_2, "Converted parameter value to %s and set its type to signed decimal", result.c_str());
    } else if (!literal->IsStringLiteral()) {
        const std::string written = literal->GetLiteralText() ? literal->GetLiteralText() : "";
        std::string::size_type mark = written.find('b');
        if (mark == std::string::npos) mark = written.find('\'');
        if (mark != std::string::npos) {
            result = written.substr(mark + 1);
            const bool is_signed = literal->IsSignedExpr();
            *type = is_signed ? ACF_VARIABLE_TYPE_SIGNED_BINARY : ACF_VARIABLE_TYPE_UNSIGNED_BINARY;
            if (debug)
                hdlx2_debug_line(MSG_D_LEVEL_2, "Converted parameter value to %s and set its type to %s binary", result.c_str(),
                                 is_signed ? "signed" : "unsigned");
        } else if (ie_on_unexpected) {
            delete expr;
            const std::string problem = hdlx2_safe_format(
                "Issue anotating value %s on component, does not follow expected structure", written.c_str());
            hdlx2_internal_error(problem.c_str(), 664, kSourceFile);
        }
    }
    delete expr;
    return NewText(result);
}

void hdlx2_write_netlist_dump(Netlist *netlist, const char *suffix, bool full)
{
    // Owner name -> base name, and display name -> number of owners that took it.
    static KTL_HASH_LITE<std::string, std::string> base_of_owner;
    static KTL_HASH_LITE<std::string, int32_t> uses_of_name;
    if (!netlist) return;
    if (!full) RuntimeVariables::SetInt("db_verilog_writer_one_level", 1);
    const std::string owner = netlist->Owner() && netlist->Owner()->Name() ? netlist->Owner()->Name() : "";
    std::string &base = base_of_owner[owner];
    if (base.empty()) {
        const std::string display = AsPathComponent(netlist->CellName() ? netlist->CellName() : owner);
        int32_t &uses = uses_of_name[display];
        base = uses == 0 ? display : display + "_" + std::to_string(uses);
        uses++;
        if (base.empty()) base = "_";  // a netlist without any name still gets one file name
    }
    const std::string path =
        hdlx2_safe_format("%s/%s_%s.v", sutil_get_synth_dump_path().c_str(), base.c_str(), suffix ? suffix : "");
    hdlx2_debug_line(MSG_D_LEVEL_2, "Saving the %s netlist to %s", full ? "full" : "single", path.c_str());
    VeriWrite writer;
    writer.WriteNetlistFile(path.c_str(), netlist);
    if (!full) RuntimeVariables::SetInt("db_verilog_writer_one_level", 0);
}

void hdlx2_report_unobeyed_init_registers(const Netlist *netlist, std::string prefix, const char *first,
                                          const char *second)
{
    // Walked with a stack of (netlist, prefix), in the order the recursion takes them; a
    // cycle of instantiations (which no elaborated design has) would stop at the depth bound.
    constexpr size_t kDepthBound = 100000;
    struct Step {
        const Netlist *netlist;
        std::string prefix;
        size_t depth;
    };
    std::vector<Step> stack{{netlist, std::move(prefix), 0}};
    const std::string first_name = first ? first : "";
    const std::string second_name = second ? second : "";
    while (!stack.empty()) {
        Step step = std::move(stack.back());
        stack.pop_back();
        if (!step.netlist) continue;
        if (step.netlist->NumOfRefs()) {
            if (step.depth >= kDepthBound) continue;
            // Pushed last first, so that the first reference is walked first.
            const std::vector<Instance *> callers = KeysOf<Instance>(step.netlist->GetRefs());
            for (auto it = callers.rbegin(); it != callers.rend(); ++it)
                stack.push_back(Step{(*it)->Owner(), std::string((*it)->Name() ? (*it)->Name() : "") + "|" + step.prefix,
                                     step.depth + 1});
            continue;
        }
        auto manager = SYNTH::SFV::UNOBEYED_INIT_REG_FV_HINT_MANAGER::get_instance();
        if (!manager) continue;
        manager->add_unobeyed_init_state_machine_reg(step.prefix + first_name, true);
        manager->add_unobeyed_init_state_machine_reg(step.prefix + second_name, false);
    }
}

// ---- Bidirectional ports ----

void hdlx2_collect_fed_bidir_ports(const Port *port, std::vector<const Port *> &out, const Net *start)
{
    if (!port || !start) return;
    const Net *own = port->GetNet();
    KTL_HASH_LITE<const Net *> visited;
    std::deque<const Net *> queue{start};
    while (!queue.empty()) {
        const Net *net = queue.front();
        queue.pop_front();
        visited.insert(net);
        for (const Port *other : NetlistPorts(net))
            if (other != port && other->GetNet() != own && other->GetDir() == kInout) out.push_back(other);
        const std::vector<PortRef *> refs = PortRefs(net);
        for (auto it = refs.rbegin(); it != refs.rend(); ++it) {
            const PortRef *ref = *it;
            if (ref->GetPort()->GetDir() != kInput) continue;
            const Instance *inst = ref->GetInst();
            const Netlist *view = inst->View();
            if (!view || view->Type() != kBufferCell) continue;
            const Net *output = inst->GetNet(view->GetOutput());
            if (output == own) out.push_back(port);
            if (output && !visited.contains(output)) {
                queue.push_back(output);
                visited.insert(output);
            }
        }
    }
}

bool check_bidir_connectivity(const Netlist *netlist, BASEX_ELABORATE_INFO *info)
{
    GEN_PROFILER profiler("HDLX2", "check_bidir_connectivity", 0x7FFFFEFF);
    if (!netlist) return true;
    std::vector<const Port *> bidirs;
    MapIterator iter;
    for (iter.First(netlist->GetPorts()); MapItem *item = iter.Item(); iter.Next()) {
        const Port *port = static_cast<const Port *>(item->Value());
        if (port && port->GetDir() == kInout && port->GetNet()) bidirs.push_back(port);
    }
    std::map<const Port *, std::vector<const Port *>> fed;
    for (const Port *port : bidirs) hdlx2_collect_fed_bidir_ports(port, fed[port], port->GetNet());

    auto post = [info](const Port *at, const char *text, int id, const char *a, const char *b) {
        MSG_E *message = new MSG_E(nullptr);
        if (b)
            message->fill_args(text, a, b);
        else
            message->fill_args(text, a);
        message->set_id(id);
        const LineFileWord location = at->Linefile();
        hdlx2_add_location_to_post(message, &location);
        if (info)
            info->post_message(message);
        else
            hdlx2_post_without_report(message);
    };

    bool result = true;
    KTL_HASH_LITE<const Port *> seen;
    for (const Port *port : bidirs) {
        seen.insert(port);
        bool self = false;
        bool mutual = false;
        const char *name = port->Name() ? port->Name() : "";
        for (const Port *other : fed[port]) {
            const char *other_name = other->Name() ? other->Name() : "";
            const std::vector<const Port *> &back = fed[other];
            if (other == port) {
                self = true;
            } else if (std::find(back.begin(), back.end(), port) != back.end()) {
                mutual = true;
                if (!seen.contains(other)) {
                    post(port,
                         "Bidirectional ports \"%1!s!\" and \"%2!s!\" directly or indirectly feed each "
                         "other./EHDLX2_TWO_BIDIR_PORTS_IN_LOOP",
                         kTwoBidirPortsInLoop, other_name, name);
                }
                result = false;
            } else {
                hdlx2_debug_line(MSG_D_LEVEL_2, "Bidir port %s is fed by a unidirectional connection from bidir port %s",
                                 other_name, name);
            }
        }
        if (self && !mutual) {
            post(port, "Bidirectional port \"%1!s!\" directly or indirectly feeds itself./EHDLX2_BIDIR_HAS_SELF_LOOP",
                 kBidirHasSelfLoop, name, nullptr);
            result = false;
        }
    }
    return result;
}

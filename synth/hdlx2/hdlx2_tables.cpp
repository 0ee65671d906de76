// The load-time tables, built in this order when the library is loaded.
#include "hdlx2_tables.h"

#include <string_view>

#include "Netlist.h"
#include "cfg.h"
#include "main_env.h"

static MEM_INITIALIZER s_mem_initializer("HDLX2");

#define HDLX2_NAMES(...) \
    {                    \
        __VA_ARGS__      \
    }

namespace {

struct UntrackedAttribute {
    const char *name;
    bool sgate;
    bool ddm;
};

constexpr UntrackedAttribute kUntracked[] = {
#define UNTRACKED_ATTRIBUTE(name, sgate, ddm) {name, sgate != 0, ddm != 0},
#include "hdlx2_untracked_attributes.def"
#undef UNTRACKED_ATTRIBUTE
};

constexpr size_t CountUntracked(bool sgate)
{
    size_t n = 0;
    for (const UntrackedAttribute &a : kUntracked) n += sgate ? a.sgate : a.ddm;
    return n;
}

constexpr bool UntrackedNamesUnique()
{
    for (const UntrackedAttribute &a : kUntracked)
        for (const UntrackedAttribute &b : kUntracked)
            if (&a != &b && std::string_view(a.name) == b.name) return false;
    return true;
}

static_assert(CountUntracked(true) == 15 && CountUntracked(false) == 14, "untracked attribute sets");
static_assert(UntrackedNamesUnique(), "an untracked attribute is listed twice");

// Rows of each IP clocking table, counted from the data.
struct RowCounts {
    int ip_clock = 0, eth_quad = 0, xcvr = 0, xcvr_fast = 0;
};
constexpr RowCounts CountRows()
{
    RowCounts counts;
#define IP_CLOCK_PORT(...) counts.ip_clock++;
#define ETH_QUAD_CHANNELS(...) counts.eth_quad++;
#define XCVR_CHANNEL_QUADS(...) counts.xcvr++;
#define XCVR_CHANNEL_QUADS_FAST(...) counts.xcvr_fast++;
#include "hdlx2_ip_clock_tables.def"
#undef IP_CLOCK_PORT
#undef ETH_QUAD_CHANNELS
#undef XCVR_CHANNEL_QUADS
#undef XCVR_CHANNEL_QUADS_FAST
    return counts;
}
static_assert(CountRows().ip_clock == 3 && CountRows().eth_quad == 6 && CountRows().xcvr == 20 &&
                  CountRows().xcvr_fast == 16,
              "IP clocking table rows");

std::set<std::string> UntrackedSet(bool sgate)
{
    std::set<std::string> names;
    for (const UntrackedAttribute &a : kUntracked)
        if (sgate ? a.sgate : a.ddm) names.insert(a.name);
    return names;
}

}  // namespace

const std::set<std::string> sgate_untracked_attributes = UntrackedSet(true);
const bool debug_sgate_conversion = cfg_is_on("hdlx_debug_sgate_conversion", false);
const std::set<std::string> ddm_untracked_attributes = UntrackedSet(false);
const bool use_escape_names = cfg_is_on("dni_use_escape_names", true);
const bool debug_udm_conversion = cfg_is_on("hdlx_debug_udm_conversion", false);
const bool clone_use_ref_count = cfg_is_on("hdlx_clone_use_ref_count", true);

const std::vector<IP_CLOCK_PORT_INFO> ip_clock_port_table = {
#define IP_CLOCK_PORT(kind, port, parameter, ref_ports, ref_parameters) {kind, port, parameter, ref_ports, ref_parameters},
#include "hdlx2_ip_clock_tables.def"
#undef IP_CLOCK_PORT
};

const std::vector<ETH_QUAD_CHANNEL_INFO> eth_quad_channel_table = {
#define ETH_QUAD_CHANNELS(quad, channels) {quad, channels},
#include "hdlx2_ip_clock_tables.def"
#undef ETH_QUAD_CHANNELS
};

const std::vector<XCVR_CHANNEL_QUAD_INFO> xcvr_channel_eth_quads = {
#define XCVR_CHANNEL_QUADS(channel, quads) {channel, quads},
#include "hdlx2_ip_clock_tables.def"
#undef XCVR_CHANNEL_QUADS
};

const std::vector<XCVR_CHANNEL_QUAD_INFO> xcvr_channel_eth_quads_fast = {
#define XCVR_CHANNEL_QUADS_FAST(channel, quads) {channel, quads},
#include "hdlx2_ip_clock_tables.def"
#undef XCVR_CHANNEL_QUADS_FAST
};

const IP_CLOCK_PORT_INFO *hdlx2_ip_clock_row(const Netlist *netlist)
{
    if (!netlist) return nullptr;
    for (const IP_CLOCK_PORT_INFO &row : ip_clock_port_table)
        if (netlist->GetPort(row.system_clock_port)) return &row;
    return nullptr;
}

const char *hdlx2_eth_quad_of_location(const std::string &location)
{
    for (const ETH_QUAD_CHANNEL_INFO &row : eth_quad_channel_table)
        for (const char *channel : row.channels)
            if (location.find(channel) != std::string::npos) return row.quad;
    return nullptr;
}

void hdlx2_xcvr_candidate_quads(const std::string &location, int rate_class, std::vector<const char *> &out)
{
    if (!cfg_is_on("hdlx2_rw_pz_quad_assignment_check", false)) return;
    const std::vector<XCVR_CHANNEL_QUAD_INFO> &table = rate_class == 1 ? xcvr_channel_eth_quads_fast : xcvr_channel_eth_quads;
    for (const XCVR_CHANNEL_QUAD_INFO &row : table) {
        if (location.find(row.channel) == std::string::npos) continue;
        out.insert(out.end(), row.quads.begin(), row.quads.end());
        return;
    }
}

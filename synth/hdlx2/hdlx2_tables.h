// Load-time tables of the integration layer: the IP clocking tables of the tile-IP checks
// (hdlx2_ip_clock_tables.def), the attribute names the netlist conversions do not hand to the
// host's attribute tracking (hdlx2_untracked_attributes.def) and four conversion flags read
// from host settings when the library is loaded. Built at load, constant afterwards.
#ifndef HDLX2_TABLES_H
#define HDLX2_TABLES_H

#include <set>
#include <string>
#include <vector>

class Netlist;

struct IP_CLOCK_PORT_INFO {
    const char *kind;
    const char *system_clock_port;
    const char *system_clock_parameter;
    std::vector<const char *> reference_clock_ports;
    std::vector<const char *> reference_clock_parameters;
};

struct ETH_QUAD_CHANNEL_INFO {
    const char *quad;
    std::vector<const char *> channels;
};

struct XCVR_CHANNEL_QUAD_INFO {
    const char *channel;
    std::vector<const char *> quads;
};

extern const std::set<std::string> sgate_untracked_attributes;
extern const bool debug_sgate_conversion;  // hdlx_debug_sgate_conversion (off)
extern const std::set<std::string> ddm_untracked_attributes;
extern const bool use_escape_names;        // dni_use_escape_names (on)
extern const bool debug_udm_conversion;    // hdlx_debug_udm_conversion (off)
extern const bool clone_use_ref_count;     // hdlx_clone_use_ref_count (on)

extern const std::vector<IP_CLOCK_PORT_INFO> ip_clock_port_table;
extern const std::vector<ETH_QUAD_CHANNEL_INFO> eth_quad_channel_table;
extern const std::vector<XCVR_CHANNEL_QUAD_INFO> xcvr_channel_eth_quads;
extern const std::vector<XCVR_CHANNEL_QUAD_INFO> xcvr_channel_eth_quads_fast;

// The first row of ip_clock_port_table whose system clock port the netlist has; null when none.
const IP_CLOCK_PORT_INFO *hdlx2_ip_clock_row(const Netlist *netlist);
// The Ethernet quad of a location assignment: the quad of the first channel name (rows in
// order, channels in order) that occurs in the text; null when none does.
const char *hdlx2_eth_quad_of_location(const std::string &location);
// The Ethernet quads a transceiver channel location can share its FEC quad with (rate class 1
// uses the fast table), appended to out: the quads of the first row whose channel occurs in
// the text. Nothing unless the setting hdlx2_rw_pz_quad_assignment_check is on.
void hdlx2_xcvr_candidate_quads(const std::string &location, int rate_class, std::vector<const char *> &out);

#endif

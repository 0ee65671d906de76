// The load-time tables: IP clocking tables, untracked attribute names and conversion flags.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Libset.h"
#include "Netlist.h"
#include "Port.h"
#include "hdlx2_tables.h"
#include "host_test.h"

namespace {

std::vector<std::string> Candidates(const std::string &location, int rate_class)
{
    std::vector<const char *> quads;
    hdlx2_xcvr_candidate_quads(location, rate_class, quads);
    return std::vector<std::string>(quads.begin(), quads.end());
}

TEST(Tables, EthernetQuadsOfLocations)
{
    const struct {
        const char *location;
        const char *quad;
    } rows[] = {
        {"PIN_X|ETX400|ETH400Q_25G_12|lane", "ETH400Q_Q3"},
        {"ETX400|ETH400Q_25G_1", "ETH400Q_Q0"},
        {"ETX400|ETH400Q_50G_5", "ETH400Q_Q2"},
        {"ETX200|ETH200Q_25G_7", "ETH200Q_Q1"},
        {"PZ_QUAD0|PZ1", nullptr},
    };
    for (const auto &row : rows) {
        const char *quad = hdlx2_eth_quad_of_location(row.location);
        EXPECT_EQ(row.quad ? std::string(row.quad) : "-", quad ? std::string(quad) : "-") << row.location;
    }
}

TEST(Tables, TransceiverCandidatesNeedTheSetting)
{
    host_test_reset();
    EXPECT_TRUE(Candidates("RW_QUAD0|RW1", 0).empty());
    host_test_set_setting("hdlx2_rw_pz_quad_assignment_check", "on");
    EXPECT_EQ((std::vector<std::string>{"ETH400Q_Q0", "ETH400Q_Q1", "ETH400Q_Q2"}), Candidates("RW_QUAD0|RW1", 0));
    EXPECT_EQ((std::vector<std::string>{"ETH400Q_Q1", "ETH400Q_Q2"}), Candidates("RW_QUAD0|RW1", 1));
    EXPECT_EQ((std::vector<std::string>{"ETH200Q_Q1", "ETH400Q_Q3"}), Candidates("PZ_QUAD0|PZ2", 0));
    EXPECT_TRUE(Candidates("PZ_QUAD0|PZ2", 1).empty());  // no PZ_QUAD0 rows at the fast rate
    EXPECT_TRUE(Candidates("ELSEWHERE", 0).empty());
    host_test_reset();
}

TEST(Tables, RowsAreCompleteAndTheirQuadsKnown)
{
    EXPECT_EQ(3u, ip_clock_port_table.size());
    ASSERT_EQ(6u, eth_quad_channel_table.size());
    EXPECT_EQ(20u, xcvr_channel_eth_quads.size());
    EXPECT_EQ(16u, xcvr_channel_eth_quads_fast.size());
    std::set<std::string> quads, channels;
    for (const ETH_QUAD_CHANNEL_INFO &row : eth_quad_channel_table) {
        EXPECT_TRUE(quads.insert(row.quad).second) << row.quad;
        EXPECT_EQ(6u, row.channels.size()) << row.quad;
        for (const char *channel : row.channels) EXPECT_TRUE(channels.insert(channel).second) << channel;
    }
    for (const auto *table : {&xcvr_channel_eth_quads, &xcvr_channel_eth_quads_fast}) {
        std::set<std::string> keys;
        for (const XCVR_CHANNEL_QUAD_INFO &row : *table) {
            EXPECT_TRUE(keys.insert(row.channel).second) << row.channel;
            for (const char *quad : row.quads) EXPECT_EQ(1u, quads.count(quad)) << row.channel << " " << quad;
        }
    }
    // the first sixteen channels of both tables are the same, in order
    for (size_t i = 0; i < xcvr_channel_eth_quads_fast.size(); i++)
        EXPECT_STREQ(xcvr_channel_eth_quads[i].channel, xcvr_channel_eth_quads_fast[i].channel);
    for (const IP_CLOCK_PORT_INFO &row : ip_clock_port_table)
        EXPECT_EQ(row.reference_clock_ports.size(), row.reference_clock_parameters.size()) << row.kind;
}

TEST(Tables, TheFirstRowsClockPortDecides)
{
    Libset::Reset();
    Netlist ip("ip", 0);
    ip.AddPort(new Port("pcie_systempll_clk", 1, 0));
    const IP_CLOCK_PORT_INFO *row = hdlx2_ip_clock_row(&ip);
    ASSERT_NE(nullptr, row);
    EXPECT_STREQ("PCIE", row->kind);
    ip.AddPort(new Port("i_clk_sys", 1, 0));
    row = hdlx2_ip_clock_row(&ip);
    ASSERT_NE(nullptr, row);
    EXPECT_STREQ("Ethernet", row->kind);
    Netlist none("none", 0);
    EXPECT_EQ(nullptr, hdlx2_ip_clock_row(&none));
}

TEST(Tables, UntrackedAttributeSetsAndFlags)
{
    EXPECT_EQ(15u, sgate_untracked_attributes.size());
    EXPECT_EQ(14u, ddm_untracked_attributes.size());
    EXPECT_EQ(1u, sgate_untracked_attributes.count("preserve_for_debug"));
    EXPECT_EQ(0u, ddm_untracked_attributes.count("preserve_for_debug"));
    for (const std::string &name : ddm_untracked_attributes) EXPECT_EQ(1u, sgate_untracked_attributes.count(name)) << name;
    for (const char *name : {"Keep", "KEEP", "keep "}) {
        EXPECT_EQ(0u, sgate_untracked_attributes.count(name)) << name;
        EXPECT_EQ(0u, ddm_untracked_attributes.count(name)) << name;
    }
    EXPECT_EQ(1u, sgate_untracked_attributes.count("keep"));
    // the flags hold the host's values at load (no settings given), whatever is set later
    host_test_set_setting("hdlx_debug_sgate_conversion", "on");
    EXPECT_FALSE(debug_sgate_conversion);
    EXPECT_TRUE(use_escape_names);
    EXPECT_FALSE(debug_udm_conversion);
    EXPECT_TRUE(clone_use_ref_count);
    host_test_reset();
}

}  // namespace

// Match gates of case items in RTL elaboration: a case decoded through a selection table
// reads no item's match, so none is built (no AND gate is made for items whose statements
// make none); the cases that read their matches (a priority chain, overlapping items whose
// flows merge under their matches) still build them.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Instance.h"
#include "Map.h"
#include "Message.h"
#include "Net.h"
#include "Netlist.h"
#include "RuntimeVariables.h"
#include "VeriModule.h"
#include "lex_helpers.h"
#include "veri_file.h"

namespace {

// The gates of one type (AND unless told) made while it lives.
class AndGatesMade : public InstanceWatcher {
public:
    explicit AndGatesMade(unsigned type = PRIM_AND) : _type(type) {}
    void Touched(Instance *inst, unsigned) override
    {
        if (inst->Type() == _type) _made.insert(inst);
    }
    void Deleted(Instance *inst) override
    {
        if (_made.erase(inst)) _gone++;
    }
    unsigned Count() const { return (unsigned)_made.size() + _gone; }

private:
    unsigned _type;
    std::set<Instance *> _made;
    unsigned _gone = 0;
};

class RtlCaseDecode : public ::testing::Test {
protected:
    void SetUp() override { ResetReader(); }
    void TearDown() override { ResetReader(); }

    // The AND gates that elaborating module t around the items makes; -1 when it fails.
    static int AndsMade(const std::string &items)
    {
        MessageCollector collector;
        const std::string path = WriteTempFile(
            "case_decode.sv", "module t(input clk, input [3:0] s, input [3:0] a, input [3:0] b, output reg [3:0] y);\n  " +
                                  items + "\nendmodule\n");
        if (!veri_file::Analyze(path.c_str(), SYSTEM_VERILOG, "work", 1)) return -1;
        AndGatesMade ands;
        if (!veri_file::ElaborateTopUnit("t", nullptr, nullptr) || !VeriModule::LastTopNetlist()) return -1;
        return (int)ands.Count();
    }
};

TEST_F(RtlCaseDecode, MatchGatesOnlyWhereRead)
{
    struct Case {
        const char *items;
        bool ands;  // whether AND gates are made
    } cases[] = {
        // Table-decoded: dense two-bit cases, full or with a default, clocked or not.
        {"always @* case (s[1:0]) 0: y = a; 1: y = b; 2: y = a ^ b; 3: y = a | b; endcase", false},
        {"always @(posedge clk) case (s[1:0] ^ 2'd1) 0: y <= a; 1: y <= b; 2: y <= a ^ b; default: y <= y | a; "
         "endcase",
         false},
        // Four select bits with a default.
        {"always @* case (s) 4'd0: y = a; 4'd3: y = b; 4'd7: y = a | b; 4'd8: y = a ^ 4'h3; 4'd12: y = 0; "
         "default: y = 1; endcase",
         false},
        // casez don't-cares and a constant bit of the case value.
        {"always @* casez (s[2:0]) 3'b1??: y = a; 3'b01?: y = b; 3'b001: y = a ^ b; default: y = 0; endcase", false},
        {"always @* case ({1'b0, s[1:0]}) 3'd0: y = a; 3'd1: y = b; 3'd2: y = a ^ b; 3'd3: y = a | b; endcase", false},
        // Variable item values: a priority chain of the items' matches.
        {"always @* case (s) a: y = 1; b: y = 2; 4'd3: y = 3; default: y = 4; endcase", true},
        // A range of case inside: the matches select the items.
        {"always_comb case (s) inside [4'd2:4'd9]: y = a; 4'd12, 4'd14: y = b; default: y = 0; endcase", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.items);
        ResetReader();
        const int ands = AndsMade(c.items);
        ASSERT_GE(ands, 0);
        EXPECT_EQ(ands > 0, c.ands) << ands << " AND gates";
    }
}

// The items of a case that takes no table (ten select bits, four values) match on inverted
// select bits. With elimination each bit is inverted once for all items; without it (switched
// off) once per item; a bit that another inverter read before the case keeps one per item.
// The net built after the case is named as it would be had every inverter been built, and
// the netlist keeps one inverter per bit. The zero bits of the items: 10 + 9 + 9 + 7.
TEST(RtlCaseMatches, ItemsShareTheInvertersOfTheSelectBits)
{
    struct Row {
        const char *before;  // statement before the case
        unsigned cse;
        unsigned made;       // inverters built
    } rows[] = {
        {"w = 0;", 1, 10},
        {"w = 0;", 0, 35},
        {"w = ~s[0];", 1, 12},  // bit 0 is zero in two items: 1 + 2, the other bits 9
    };
    std::string names[3];
    for (unsigned r = 0; r < 3; r++) {
        const Row &row = rows[r];
        SCOPED_TRACE(std::string(row.before) + (row.cse ? " elimination" : " no elimination"));
        ResetReader();
        MessageCollector collector;
        const std::string source =
            std::string("module t(input [9:0] s, input [3:0] a, input [3:0] b, output reg [3:0] y, output reg z, "
                        "output reg w);\n  always @* begin\n    ") +
            row.before +
            "\n    case (s) 10'd0: y = a; 10'd1: y = b; 10'd2: y = a ^ b; 10'd517: y = a | b; default: y = 0; endcase\n"
            "    z = (a[0] & b[0]) | s[9];\n  end\nendmodule\n";
        const std::string path = WriteTempFile("case_inverters.sv", source);
        ASSERT_TRUE(veri_file::Analyze(path.c_str(), SYSTEM_VERILOG, "work", 1));
        unsigned made = 0, ok = 0;
        {
            AndGatesMade inverters(PRIM_INV);
            RuntimeVariables::SetInt("db_cse", row.cse);
            ok = veri_file::ElaborateTopUnit("t", nullptr, nullptr);
            RuntimeVariables::SetInt("db_cse", 1);
            made = inverters.Count();
        }
        Netlist *netlist = VeriModule::LastTopNetlist();
        ASSERT_TRUE(ok && netlist);
        // The default's select inverts the OR of the matches: one inverter more.
        EXPECT_EQ(made, row.made + 1);
        Net *z = netlist->GetNet("z");
        ASSERT_TRUE(z && z->Driver() && z->Driver()->Type() == PRIM_OR);
        Net *input = z->Driver()->GetInput1();
        if (input == netlist->GetNet("s[9]")) input = z->Driver()->GetInput2();
        ASSERT_TRUE(input && input->Driver() && input->Driver()->Type() == PRIM_AND);
        names[r] = input->Name();
        if (row.cse && r == 0) {
            unsigned left = 0;
            InstTableIterator inst_iter;
            for (inst_iter.First(netlist->GetInsts()); InstTableItem *item = inst_iter.Item(); inst_iter.Next())
                left += static_cast<Instance *>(item->Value())->Type() == PRIM_INV;
            EXPECT_EQ(left, 11u);
        }
    }
    EXPECT_EQ(names[0], names[1]);
    ResetReader();
}

// Items whose values agree in their low bits share the ANDs of those bits' matches, as
// elimination would leave them: with it every AND built stays in the netlist (none is built
// to be merged away). Items 0, 4, 8 and 12 agree in bits 0-1 and pairwise in bits 0-2;
// 0-3 differ in bit 0 and share none. The net built after the case is named as it would be
// without elimination, where every match builds its own ANDs.
TEST(RtlCaseMatches, ItemsShareTheAndsOfTheirLowBits)
{
    const char *rows[] = {
        "10'd0: y = a; 10'd4: y = b; 10'd8: y = a ^ b; 10'd12: y = a | b;",
        "10'd0: y = a; 10'd1: y = b; 10'd2: y = a ^ b; 10'd3: y = a | b;",
    };
    for (const char *items : rows) {
        SCOPED_TRACE(items);
        std::string names[2];
        for (unsigned cse = 0; cse < 2; cse++) {
            ResetReader();
            MessageCollector collector;
            const std::string source =
                std::string("module t(input [9:0] s, input [3:0] a, input [3:0] b, output reg [3:0] y, output reg z);\n"
                            "  always @* begin\n    case (s) ") +
                items + " default: y = 0; endcase\n    z = (a[0] & b[0]) | s[9];\n  end\nendmodule\n";
            const std::string path = WriteTempFile("case_ands.sv", source);
            ASSERT_TRUE(veri_file::Analyze(path.c_str(), SYSTEM_VERILOG, "work", 1));
            unsigned ok = 0, made = 0;
            {
                AndGatesMade ands;
                RuntimeVariables::SetInt("db_cse", cse);
                ok = veri_file::ElaborateTopUnit("t", nullptr, nullptr);
                RuntimeVariables::SetInt("db_cse", 1);
                made = ands.Count();
            }
            Netlist *netlist = VeriModule::LastTopNetlist();
            ASSERT_TRUE(ok && netlist);
            if (cse) {
                unsigned left = 0;
                InstTableIterator inst_iter;
                for (inst_iter.First(netlist->GetInsts()); InstTableItem *item = inst_iter.Item(); inst_iter.Next())
                    left += static_cast<Instance *>(item->Value())->Type() == PRIM_AND;
                EXPECT_EQ(made, left);
            }
            Net *z = netlist->GetNet("z");
            ASSERT_TRUE(z && z->Driver() && z->Driver()->Type() == PRIM_OR);
            Net *input = z->Driver()->GetInput1();
            if (input == netlist->GetNet("s[9]")) input = z->Driver()->GetInput2();
            ASSERT_TRUE(input && input->Driver() && input->Driver()->Type() == PRIM_AND);
            names[cse] = input->Name();
        }
        EXPECT_EQ(names[0], names[1]);
    }
    ResetReader();
}

} // namespace

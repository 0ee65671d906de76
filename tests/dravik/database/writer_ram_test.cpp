// RAM ports in written netlists: write ports of one process become one always block, and a
// read after blocking writes of its process sees the data written in the same cycle. The
// written netlist is proven against hand-written RTL of the same memory with Yosys.
#include <gtest/gtest.h>
#include <string>

#include "Array.h"
#include "DesignObj.h"
#include "Instance.h"
#include "LineFile.h"
#include "Net.h"
#include "Netlist.h"
#include "Operators.h"
#include "Port.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriWrite.h"
#include "netlist_equiv_helpers.h"

namespace {

// 4 words of 4 bits written by two clocked blocking writes of one process and read by the
// same process after them (forwarding) or before them (no forwarding).
const char *const kGoldForwarded = R"(module ram (clk, we1, wa1, wd1, we2, wa2, wd2, re, ra, q);
input clk, we1, we2, re;
input [1:0] wa1, wa2, ra;
input [3:0] wd1, wd2;
output [3:0] q;
reg [15:0] mem;
always @(posedge clk) begin
  if (we1) mem[wa1*4 +: 4] <= wd1;
  if (we2) mem[wa2*4 +: 4] <= wd2;
end
assign q = (re && we2 && ra == wa2) ? wd2 : (re && we1 && ra == wa1) ? wd1 : mem[ra*4 +: 4];
endmodule
)";

const char *const kGoldPlain = R"(module ram (clk, we1, wa1, wd1, we2, wa2, wd2, re, ra, q);
input clk, we1, we2, re;
input [1:0] wa1, wa2, ra;
input [3:0] wd1, wd2;
output [3:0] q;
reg [15:0] mem;
always @(posedge clk) begin
  if (we1) mem[wa1*4 +: 4] <= wd1;
  if (we2) mem[wa2*4 +: 4] <= wd2;
end
assign q = mem[ra*4 +: 4];
endmodule
)";

class WriterRamTest : public ::testing::Test {
protected:
    void SetUp() override { ResetDatabaseForTest(); }
    void TearDown() override { ResetDatabaseForTest(); }

    static void Mark(Instance *inst, const char *process, unsigned blocking)
    {
        ASSERT_NE(inst, nullptr);
        inst->AddAtt(new Att(" PROCESS_ID", process));
        if (blocking) inst->AddAtt(new Att(" BLOCKING", nullptr));
    }

    // The memory of the gold RTL. read_first: the read port is connected before the
    // writes (the process reads before it writes); no read_process: no read port.
    Netlist *Build(unsigned read_first, const char *read_process = "p1")
    {
        Netlist *t = NewUserNetlist("ram");
        Net *clk = AddScalarPort(t, "clk", DIR_IN);
        Net *we1 = AddScalarPort(t, "we1", DIR_IN);
        Array *wa1 = AddBusPorts(t, "wa1", 2, DIR_IN);
        Array *wd1 = AddBusPorts(t, "wd1", 4, DIR_IN);
        Net *we2 = AddScalarPort(t, "we2", DIR_IN);
        Array *wa2 = AddBusPorts(t, "wa2", 2, DIR_IN);
        Array *wd2 = AddBusPorts(t, "wd2", 4, DIR_IN);
        Net *re = AddScalarPort(t, "re", DIR_IN);
        Array *ra = AddBusPorts(t, "ra", 2, DIR_IN);
        Array *q = AddBusPorts(t, "q", 4, DIR_OUT);
        Net *mem = t->AddNet(new RamNet("mem", 16, 0));
        Instance *read = nullptr;
        if (read_first && read_process) read = t->AddReadPort(re, ra, q, mem, 0);
        Mark(t->AddClockedWritePort(clk, we1, wa1, wd1, mem, 0), "p1", 1);
        Mark(t->AddClockedWritePort(clk, we2, wa2, wd2, mem, 0), "p1", 1);
        if (!read_first && read_process) read = t->AddReadPort(re, ra, q, mem, 0);
        if (read_process) Mark(read, read_process, 0);
        for (Array *a : {wa1, wd1, wa2, wd2, ra, q}) delete a;
        return t;
    }

    ToolDir _dir;
};

TEST_F(WriterRamTest, WritesOfOneProcessShareOneAlwaysBlockInWriteOrder)
{
    RuntimeVariables::SetInt("db_multiport_ram_writer_inline_write_port", 1);
    RuntimeVariables::SetInt("db_multiport_ram_writer_inline_read_port", 1);
    Netlist *top = Build(0);
    std::string path = _dir.File("ram.v");
    ASSERT_TRUE(WriteVerilog(top, path, 1));
    std::string text = ReadFile(path);
    size_t block = text.find("always @(posedge clk)  begin");
    ASSERT_NE(block, std::string::npos) << text;
    size_t first = text.find("if (we1) mem[", block), second = text.find("if (we2) mem[", block);
    size_t end = text.find("end", block + 10);
    EXPECT_TRUE(first < second && second < end) << text;
    EXPECT_EQ(text.find("always", block + 1), std::string::npos) << text;
}

TEST_F(WriterRamTest, ReadAfterBlockingWritesIsForwardedAndProven)
{
    RuntimeVariables::SetInt("db_multiport_ram_writer_inline_write_port", 1);
    struct Row {
        const char *name;
        unsigned inline_read;  // read port as an assignment, else as an instance
        unsigned read_first;
        const char *read_process;
        unsigned inplace;      // forwarding switched off
        const char *gold;
        int equivalent;  // 1 proven, 0 must fail, -1 compiled only (the read port module
                         // holds its data while disabled, the gold RTL does not)
    } rows[] = {
        {"forwarded_inline", 1, 0, "p1", 0, kGoldForwarded, 1},
        {"forwarded_instance", 0, 0, "p1", 0, kGoldForwarded, -1},
        {"read_before_write", 1, 1, "p1", 0, kGoldPlain, 1},
        {"other_process", 1, 0, "p2", 0, kGoldPlain, 1},
        // The harness must see that a read without forwarding means something else.
        {"forwarding_off", 1, 0, "p1", 1, kGoldForwarded, 0},
    };
    std::vector<EquivCase> good;
    std::string gold_forwarded = _dir.File("gold_forwarded.v"), gold_plain = _dir.File("gold_plain.v");
    ASSERT_TRUE(WriteFile(gold_forwarded, kGoldForwarded));
    ASSERT_TRUE(WriteFile(gold_plain, kGoldPlain));
    for (const Row &row : rows) {
        ResetDatabaseForTest();
        RuntimeVariables::SetInt("db_multiport_ram_writer_inline_write_port", 1);
        RuntimeVariables::SetInt("db_multiport_ram_writer_inline_read_port", row.inline_read);
        RuntimeVariables::SetInt("db_change_inplace_ram_blocking_write_before_read", row.inplace);
        Netlist *top = Build(row.read_first, row.read_process);
        std::string gate = _dir.File(std::string(row.name) + ".v");
        ASSERT_TRUE(WriteVerilog(top, gate, 1)) << row.name;
        std::string log;
        ASSERT_TRUE(IcarusCompiles(_dir, {gate}, &log)) << row.name << "\n" << log << ReadFile(gate);
        EquivCase c{row.name, row.gold == kGoldForwarded ? gold_forwarded : gold_plain, gate, "ram", 3};
        if (row.equivalent == 1) {
            good.push_back(c);
        } else if (row.equivalent == 0) {
            EXPECT_FALSE(ProveEquivalent(_dir, {c}, &log)) << row.name << "\n" << ReadFile(gate);
        }
    }
    std::string log;
    EXPECT_TRUE(ProveEquivalent(_dir, good, &log)) << log;
}

// A memory with an initial value is a reg of its module given the value by an initial
// statement, whether a write port or only read ports use it (a ROM: as a wire its contents
// would be lost) and whether it is a user net (with a location) or an internal one.
TEST_F(WriterRamTest, MemoryWithInitialValueIsAReg)
{
    struct Row {
        const char *name;
        unsigned located;
        unsigned write;
    } rows[] = {
        {"rom_user", 1, 0},
        {"rom_internal", 0, 0},
        {"ram_user", 1, 1},
        {"ram_internal", 0, 1},
    };
    for (const Row &row : rows) {
        ResetDatabaseForTest();
        Netlist *t = NewUserNetlist("rom");
        Net *re = AddScalarPort(t, "re", DIR_IN);
        Array *ra = AddBusPorts(t, "ra", 2, DIR_IN);
        Array *q = AddBusPorts(t, "q", 4, DIR_OUT);
        Net *mem = t->AddNet(new RamNet("mem", 16, row.located ? LineFile::Encode("rom.v", 3) : 0));
        mem->SetInitialValue(Strings::dup("16'b0001001000110100"));
        Mark(t->AddReadPort(re, ra, q, mem, 0), "p1", 0);
        if (row.write) {
            Net *clk = AddScalarPort(t, "clk", DIR_IN);
            Net *we = AddScalarPort(t, "we", DIR_IN);
            Array *wa = AddBusPorts(t, "wa", 2, DIR_IN);
            Array *wd = AddBusPorts(t, "wd", 4, DIR_IN);
            Mark(t->AddClockedWritePort(clk, we, wa, wd, mem, 0), "p1", 0);
            delete wa;
            delete wd;
        }
        delete ra;
        delete q;
        std::string path = _dir.File(std::string(row.name) + ".v");
        ASSERT_TRUE(WriteVerilog(t, path, 1)) << row.name;
        const std::string text = ReadFile(path);
        EXPECT_NE(text.find("reg [15:0] mem"), std::string::npos) << row.name << "\n" << text;
        EXPECT_EQ(text.find("wire [15:0] mem"), std::string::npos) << row.name << "\n" << text;
        EXPECT_NE(text.find("initial mem = 16'b0001001000110100"), std::string::npos) << row.name << "\n" << text;
    }
}

// Verilog-2001 attributes stand in front of the statement they belong to: a write port
// printed inside another port's always block leaves none behind, in any dialect.
TEST_F(WriterRamTest, InlineWritePortsInEveryDialectCompile)
{
    for (unsigned dialect = 0; dialect < 3; dialect++) {
        for (unsigned with_read = 0; with_read < 2; with_read++) {
            ResetDatabaseForTest();
            RuntimeVariables::SetInt("db_multiport_ram_writer_inline_write_port", 1);
            RuntimeVariables::SetInt("db_multiport_ram_writer_inline_read_port", 1);
            RuntimeVariables::SetInt("db_verilog_writer_write_internal_data", 1);
            Netlist *top = Build(0, with_read ? "p1" : nullptr);
            std::string name = std::string("dialect") + std::to_string(dialect) + "_" + std::to_string(with_read);
            std::string path = _dir.File(name + ".v");
            VeriWrite writer;
            writer.SetDialect(dialect);
            ASSERT_EQ(writer.WriteNetlistFile(path.c_str(), top), 1u);
            std::string text = ReadFile(path), log;
            EXPECT_TRUE(IcarusCompiles(_dir, {path}, &log)) << name << "\n" << log << text;
            // One attribute instance per printed statement: the always block and the read.
            if (dialect == 1) {
                size_t count = 0;
                for (size_t at = text.find("(*"); at != std::string::npos; at = text.find("(*", at + 1)) count++;
                EXPECT_EQ(count, 1u + with_read) << name << "\n" << text;
            }
        }
    }
}

// With inline write ports, a write port that cannot be inlined (a port left unconnected)
// is instantiated; its module must be defined in the file even when its cell came up in
// the write order before the netlist that instantiates it.
TEST_F(WriterRamTest, UninlinableWritePortModuleIsWritten)
{
    auto child = [](const char *name, unsigned disconnect) {
        Netlist *n = NewUserNetlist(name);
        Net *clk = AddScalarPort(n, "clk", DIR_IN);
        Net *we = AddScalarPort(n, "we", DIR_IN);
        Array *wa = AddBusPorts(n, "wa", 2, DIR_IN);
        Array *wd = AddBusPorts(n, "wd", 4, DIR_IN);
        Net *mem = n->AddNet(new RamNet("mem", 16, 0));
        Instance *write = n->AddClockedWritePort(clk, we, wa, wd, mem, 0);
        EXPECT_NE(write, nullptr);
        if (write) write->AddAtt(new Att(" PROCESS_ID", "p1"));
        if (write && disconnect) write->Disconnect(write->View()->GetInput2Bit(0));
        delete wa;
        delete wd;
        return n;
    };
    struct Row {
        const char *name;
        unsigned hierarchy;  // top instantiates an inlinable child first, then the other
    } rows[] = {
        {"alone", 0},
        {"after_inlined_sibling", 1},
    };
    for (const Row &row : rows) {
        ResetDatabaseForTest();
        RuntimeVariables::SetInt("db_multiport_ram_writer_inline_write_port", 1);
        Netlist *top = nullptr;
        if (row.hierarchy) {
            Netlist *good = child("good", 0), *bad = child("bad", 1);
            top = NewUserNetlist("top");
            top->AddInst(new Instance("u_good", good, 0));
            top->AddInst(new Instance("u_bad", bad, 0));
        } else {
            top = child("top", 1);
        }
        std::string path = _dir.File(std::string(row.name) + ".v");
        ASSERT_TRUE(WriteVerilog(top, path, 1)) << row.name;
        std::string text = ReadFile(path), log;
        EXPECT_NE(text.find("module ClockedWritePort_2_4"), std::string::npos) << row.name << "\n" << text;
        EXPECT_TRUE(IcarusCompiles(_dir, {path}, &log)) << row.name << "\n" << log << text;
        EXPECT_TRUE(YosysHierarchyOk(_dir, path, "top", &log)) << row.name << "\n" << log << text;
    }
}

} // namespace

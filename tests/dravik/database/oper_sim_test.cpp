// Values of written operators and RAM ports, simulated with Icarus against expected values.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "Array.h"
#include "Cell.h"
#include "Instance.h"
#include "Net.h"
#include "Netlist.h"
#include "Operators.h"
#include "Port.h"
#include "RuntimeVariables.h"
#include "TypeRange.h"
#include "netlist_equiv_helpers.h"

namespace {

// Builds the text from bit width-1 down to bit 0, the digit order of a Verilog binary literal and
// of %b output. Higher bits are dropped, so a negative value comes out in two's complement: -7 in
// 4 bits gives 1001, and 128 in 9 bits gives 010000000.
std::string Bits(long value, unsigned width)
{
    std::string out;
    for (unsigned i = width; i-- > 0;) out += ((value >> i) & 1) ? '1' : '0';
    return out;
}

class OperSimTest : public ::testing::Test {
protected:
    void SetUp() override { ResetDatabaseForTest(); }
    void TearDown() override { ResetDatabaseForTest(); }

    // Simulates top (written with the given full-simulation setting) under a testbench
    // body that drives the ports; returns the printed lines.
    std::string Run(Netlist *top, unsigned full_simulation, const std::string &decls, const std::string &body)
    {
        // The module name keeps the files of different netlists apart in the shared directory, so
        // callers give each top its own name. The setting's digit is added to the design name
        // only; a second run of the same top rewrites the bench.
        std::string name = top->Owner()->Name();
        std::string design = _dir.File(name + std::to_string(full_simulation) + ".v");
        EXPECT_TRUE(WriteVerilog(top, design, full_simulation));
        std::string bench = _dir.File("tb_" + name + ".v");
        // The declarations, with the instance of the design, stand at module level and the body
        // inside the initial block. The body has to end its last statement itself, because $finish
        // follows directly.
        WriteFile(bench, "module tb;\n" + decls + "\ninitial begin\n" + body + "\n$finish;\nend\nendmodule\n");
        std::string log;
        EXPECT_TRUE(IcarusSimulates(_dir, {bench, design}, &log)) << log;
        return log;
    }

    ToolDir _dir;
};

TEST_F(OperSimTest, DivisionModuloRemainderValueTable)
{
    struct Row {
        const char *op;
        // lsize and rsize are the bit widths of a and b.
        unsigned is_signed, lsize, rsize;
        long a, b, expected;
        unsigned gate_only; // the behavioural form gives x here
    };
    // A mod result takes the sign of the divisor and a rem result that of the dividend: -7 mod 3
    // is 2, -7 rem 3 is -1. Division by zero is expected to give all ones (15 in 4 bits, -1
    // signed), and 13 rem 0 the low three bits of 1101, which is 5.
    const Row rows[] = {
        {"mod", 1, 4, 3, -7, 3, 2, 0},   {"mod", 1, 4, 3, 7, -3, -2, 0}, {"mod", 1, 4, 3, 7, 3, 1, 0},
        {"mod", 1, 4, 3, -7, -3, -1, 0}, {"rem", 1, 4, 3, -7, 3, -1, 0}, {"rem", 1, 4, 3, 7, -3, 1, 0},
        {"rem", 1, 4, 3, 7, 3, 1, 0},    {"rem", 1, 4, 3, -7, -3, -1, 0}, {"div", 1, 8, 8, -128, -1, 128, 0},
        {"div", 1, 8, 8, -7, 2, -3, 0},  {"div", 0, 4, 2, 9, 0, 15, 1},   {"div", 1, 4, 4, 5, 0, -1, 1},
        {"mod", 0, 4, 3, 13, 5, 3, 0},   {"rem", 0, 4, 3, 13, 0, 5, 1},
    };
    unsigned index = 0;
    for (const Row &r : rows) {
        // Several rows share an operator, so the running index is what makes the module and file
        // names distinct.
        std::string name = std::string("v_") + r.op + std::to_string(index++);
        Netlist *top = NewUserNetlist(name.c_str());
        Array *a = AddBusPorts(top, "a", r.lsize, DIR_IN);
        Array *b = AddBusPorts(top, "b", r.rsize, DIR_IN);
        // A signed quotient needs one bit more than the dividend: -128 / -1 is 128, which 8 signed
        // bits can't hold. Modulo and remainder are as wide as the divisor.
        unsigned osize = std::string(r.op) == "div" ? r.lsize + r.is_signed : r.rsize;
        Array *y = AddBusPorts(top, "y", osize, DIR_OUT);
        if (std::string(r.op) == "div") top->AddDiv(r.is_signed, a, b, y, 0);
        else if (std::string(r.op) == "mod") top->AddMod(r.is_signed, a, b, y, 0);
        else top->AddRem(r.is_signed, a, b, y, 0);
        std::string decls = std::string("reg [") + std::to_string(r.lsize - 1) + ":0] a; reg [" + std::to_string(r.rsize - 1) +
                            ":0] b; wire [" + std::to_string(osize - 1) + ":0] y;\n" + name + " dut (.a(a), .b(b), .y(y));";
        // Operands are passed as bit patterns, so negative ones need no signed literal. The #1
        // lets the combinational result settle before it is printed.
        std::string body = std::string("a = ") + std::to_string(r.lsize) + "'b" + Bits(r.a, r.lsize) + "; b = " +
                           std::to_string(r.rsize) + "'b" + Bits(r.b, r.rsize) + "; #1 $display(\"%b\", y);";
        // Rows marked gate_only run with setting 0 alone; the others must give the same value in
        // both written forms.
        for (unsigned full = 0; full <= (r.gate_only ? 0u : 1u); full++) {
            std::string out = Run(top, full, decls, body);
            EXPECT_EQ(out, Bits(r.expected, osize) + "\n")
                << r.op << (r.is_signed ? " signed " : " unsigned ") << r.a << ", " << r.b << " full_simulation " << full;
        }
        delete a;
        delete b;
        delete y;
    }
}

TEST_F(OperSimTest, EqualityOfConstantsWithThemselves)
{
    Netlist *top = NewUserNetlist("eqc");
    Array constants;
    constants.InsertLast(top->CreateGnd(0));
    constants.InsertLast(top->CreatePwr(0));
    Net *y = AddScalarPort(top, "y", DIR_OUT);
    Net *z = AddScalarPort(top, "z", DIR_OUT);
    // The same array, holding a 0 and a 1, is on both sides, so y must be 1.
    top->AddEqual(&constants, &constants, &y, 0);
    // Operands without bits cannot differ, so not-equal must give 0 on z. Together the outputs
    // print as 10.
    Array none;
    top->AddNotEqual(&none, &none, &z, 0);
    for (unsigned full = 0; full <= 1; full++)
        EXPECT_EQ(Run(top, full, "wire y, z;\neqc dut (.y(y), .z(z));", "#1 $display(\"%b%b\", y, z);"), "10\n") << full;
}

// A 4-word RAM of 4 bits with nports write ports (port k writes when we[k]) and one read port.
Netlist *RamTop(const char *name, unsigned nports, unsigned clocked, const TypeRange *type = nullptr)
{
    Netlist *top = NewUserNetlist(name);
    // The clock port is made for unclocked RAMs too, so that one testbench connection list fits
    // both kinds.
    Net *clk = AddScalarPort(top, "clk", DIR_IN);
    Array *we = AddBusPorts(top, "we", nports, DIR_IN);
    Array *ra = AddBusPorts(top, "ra", 2, DIR_IN);
    Array *rd = AddBusPorts(top, "rd", 4, DIR_OUT);
    // 16 bits hold the 4 words of 4 bits.
    Net *ram = top->AddNet(new RamNet("mem", 16, 0));
    for (unsigned k = 0; k < nports; k++) {
        std::string wa = std::string("wa") + std::to_string(k), wd = std::string("wd") + std::to_string(k);
        Array *addr = AddBusPorts(top, wa.c_str(), 2, DIR_IN);
        Array *data = AddBusPorts(top, wd.c_str(), 4, DIR_IN);
        // The bus array starts with the most significant bit, so we[k] is found counting from the
        // end: with two ports, we[0] is element 1.
        Net *enable = static_cast<Net *>(we->At(nports - 1 - k));
        if (clocked) top->AddClockedWritePort(clk, enable, addr, data, ram, 0, type);
        else top->AddWritePort(enable, addr, data, ram, 0, type);
        delete addr;
        delete data;
    }
    top->AddReadPort(top->Pwr(), ra, rd, ram, 0, type);
    delete we;
    delete ra;
    delete rd;
    return top;
}

TEST_F(OperSimTest, RamPortsInlineAndAsModules)
{
    // Memories of 4 words of 4 bits, declared [0:3] (ascending) and [3:0].
    TypeRangeArray ascending(3, 0, 3, nullptr, new TypeRangeArray(3, 3, 0, nullptr, nullptr));
    TypeRangeArray descending(3, 3, 0, nullptr, new TypeRangeArray(3, 3, 0, nullptr, nullptr));
    struct Row {
        const char *what;
        unsigned nports, clocked, inline_write, inline_read;
        const TypeRange *type;
        const char *address_text; // expected in the written file, when given
    };
    // Ascending memories place address 0 in the highest word, through 3 - address: address 1
    // selects bits 8 to 11. Reads and writes of a row share the mapping, so the simulated values
    // alone would not reveal a wrong one; the expected text pins it down.
    const Row rows[] = {
        {"modules", 1, 0, 0, 0, nullptr, "Ram[write_address*4 +: 4] <= write_data ;"},
        {"clocked modules", 1, 1, 0, 0, nullptr, nullptr},
        {"two write ports", 2, 0, 0, 0, nullptr, nullptr},
        {"two clocked write ports", 2, 1, 0, 0, nullptr, nullptr},
        {"inline", 1, 0, 1, 1, nullptr, "assign {rd} = mem[{ra}*4 +: 4];"},
        {"inline clocked", 2, 1, 1, 1, nullptr, nullptr},
        {"typed modules", 1, 0, 0, 0, &ascending, "Ram[-(write_address[1:0]-(3) /* offset0 */) *4 +: 4]"},
        {"typed inline", 2, 1, 1, 1, &ascending, "mem[-({ wa0[1], wa0[0] } - (3))*4 +: 4] <= {wd0} ;"},
        {"typed descending", 1, 0, 1, 1, &descending, "assign {rd} = mem[({ ra[1], ra[0] } - (0))*4 +: 4];"},
    };
    unsigned index = 0;
    for (const Row &r : rows) {
        // Both variables are set for every row, so no row inherits the form chosen by the one
        // before.
        RuntimeVariables::SetInt("db_multiport_ram_writer_inline_write_port", r.inline_write);
        RuntimeVariables::SetInt("db_multiport_ram_writer_inline_read_port", r.inline_read);
        std::string name = std::string("ram") + std::to_string(index++);
        Netlist *top = RamTop(name.c_str(), r.nports, r.clocked, r.type);
        std::string decls = std::string("reg clk; reg [") + std::to_string(r.nports - 1) + ":0] we; reg [1:0] ra; wire [3:0] rd;";
        std::string conns = ".clk(clk), .we(we), .ra(ra), .rd(rd)";
        for (unsigned k = 0; k < r.nports; k++) {
            std::string s = std::to_string(k);
            decls += " reg [1:0] wa" + s + "; reg [3:0] wd" + s + ";";
            conns += ", .wa" + s + "(wa" + s + "), .wd" + s + "(wd" + s + ")";
        }
        decls += "\n" + name + " dut (" + conns + ");";
        // Port k writes words k, k+2, ...: value 9 + word; both ports are idle otherwise.
        std::string body = "clk = 0; we = 0;";
        for (unsigned k = 0; k < r.nports; k++) body += std::string(" wa") + std::to_string(k) + " = 0; wd" + std::to_string(k) + " = 0;";
        for (unsigned word = 0; word < 4; word++) {
            unsigned k = word % r.nports;
            std::string s = std::to_string(k);
            // Address and data are in place before the enable rises, and the enable before the
            // clock edge, so the same stimulus serves clocked and unclocked ports. The enable
            // drops a step before the next address is applied, which keeps an unclocked port from
            // writing old data there.
            body += "\n#1 wa" + s + " = " + std::to_string(word) + "; wd" + s + " = " + std::to_string(9 + word) +
                    "; we[" + s + "] = 1; #1 clk = 1; #1 clk = 0; we = 0;";
        }
        // Reading starts after all the writes, and each word holds a different value, so a write
        // that landed on another word shows up.
        for (unsigned word = 0; word < 4; word++)
            body += std::string("\n#1 ra = ") + std::to_string(word) + "; #1 $display(\"%0d\", rd);";
        std::string out = Run(top, 1, decls, body);
        EXPECT_EQ(out, "9\n10\n11\n12\n") << r.what;
        // The trailing 1 is the full-simulation setting passed to Run, which put it in the file
        // name.
        std::string text = ReadFile(_dir.File(name + "1.v"));
        if (r.address_text) {
            EXPECT_NE(text.find(r.address_text), std::string::npos) << r.what << "\n" << text;
        }
    }
}

} // namespace

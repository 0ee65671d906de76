// A netlist that uses every primitive and every operator class is written with full
// simulation on and off; Icarus compiles each file and Yosys checks its hierarchy (Yosys
// cannot read switch primitives or force, so those go into a part that only Icarus reads).
#include <gtest/gtest.h>
#include <string>

#include "Array.h"
#include "Instance.h"
#include "Net.h"
#include "Netlist.h"
#include "Operators.h"
#include "Port.h"
#include "RuntimeVariables.h"
#include "equiv_helpers.h"

namespace {

class WriterCompileTest : public ::testing::Test {
protected:
    void SetUp() override { ResetDatabaseForTest(); }
    void TearDown() override { ResetDatabaseForTest(); }

    Net *Out(Net *net)
    {
        std::string name = "y" + std::to_string(_outputs++);
        if (net) net->ConnectPort(_top->AddPort(new Port(name.c_str(), DIR_OUT, 0)));
        return net;
    }
    void OutAll(const Array &nets)
    {
        for (unsigned i = 0; i < nets.Size(); i++) Out(static_cast<Net *>(nets.At(i)));
    }

    // Every primitive that Yosys reads, and every operator class.
    void BuildSynthesizable()
    {
        Netlist *t = _top;
        Net *x = AddScalarPort(t, "x", DIR_IN);
        Net *y = AddScalarPort(t, "yin", DIR_IN);
        Net *c = AddScalarPort(t, "c", DIR_IN);
        Array *a = AddBusPorts(t, "a", 4, DIR_IN);
        Array *b = AddBusPorts(t, "b", 4, DIR_IN);
        Array *s = AddBusPorts(t, "s", 2, DIR_IN);
        Out(t->And(x, y, 0));
        Out(t->Nand(x, y, 0));
        Out(t->Or(x, y, 0));
        Out(t->Nor(x, y, 0));
        Out(t->Xor(x, y, 0));
        Out(t->Xnor(x, y, 0));
        Out(t->Inv(x, 0));
        Out(t->Buf(x, 0));
        Out(t->Mux(x, y, c, 0));
        Out(t->Tristate(x, c, 0));
        Out(t->BufIf1(y, c, 0));
        Out(t->Dff(x, c, y, t->Gnd(), 0));
        Out(t->Dffrs(x, c, y, t->Gnd(), 0));
        Out(t->Dlatch(x, c, y, t->Gnd(), 0));
        Out(t->Dlatchrs(x, c, y, t->Gnd(), 0));
        Net *carry = nullptr;
        Out(t->Fadd(x, y, c, &carry, 0));
        Out(carry);
        Out(t->Pwr());
        Out(t->CreateX(0));
        Out(t->CreateZ(0));
        Array o;
        Net *cout = nullptr;
        t->AddAdder(c, a, b, &o, &cout, 0);
        Out(cout);
        auto out = [&](Instance *) { OutAll(o); o.Reset(); };
        out(nullptr);
        out(t->AddMinus(a, b, &o, 0));
        out(t->AddUnaryMinus(a, &o, 0));
        out(t->AddMult(1, a, s, &o, 0));
        out(t->AddMult(0, a, s, &o, 0));
        out(t->AddDiv(1, a, s, &o, 0));
        out(t->AddMod(1, a, s, &o, 0));
        out(t->AddRem(0, a, s, &o, 0));
        out(t->AddPow(1, 1, a, s, &o, 5, 0));
        out(t->AddShiftLeft(1, c, a, s, &o, 0));
        out(t->AddShiftRight(0, c, a, s, &o, 0));
        out(t->AddRotateLeft(0, a, s, &o, 0));
        out(t->AddRotateRight(1, a, s, &o, 0));
        Net *bit = nullptr;
        auto single = [&](Instance *) { Out(bit); bit = nullptr; };
        single(t->AddLessThan(c, a, b, &bit, 0));
        single(t->AddEqual(a, b, &bit, 0));
        single(t->AddNotEqual(a, b, &bit, 0));
        single(t->AddReduceAnd(a, &bit, 0));
        single(t->AddReduceOr(a, &bit, 0));
        single(t->AddReduceXor(a, &bit, 0));
        single(t->AddReduceNand(a, &bit, 0));
        single(t->AddReduceNor(a, &bit, 0));
        single(t->AddReduceXnor(a, &bit, 0));
        single(t->AddSelector(a, b, &bit, 0));
        single(t->AddPrioSelector(c, a, b, &bit, 0));
        single(t->AddNto1Mux(s, a, &bit, 0));
        for (unsigned kind = OPER_WIDE_AND; kind <= OPER_WIDE_XNOR; kind++) out(t->AddWideBinary(kind, a, b, &o, 0));
        out(t->AddWideBuffer(a, &o, 0));
        out(t->AddWideInv(a, &o, 0));
        out(t->AddWideTristate(c, a, &o, 0));
        out(t->AddWideMux(a, b, c, &o, 0));
        Array data(*a);
        data.Append(b);
        out(t->AddWideNto1Mux(s, &data, &o, 4, 0));
        out(t->AddWideSelector(s, a, &o, 2, 0));
        Array carry_in(*s);
        out(t->AddWidePrioSelector(&carry_in, s, a, &o, 0));
        out(t->AddDecoder(s, &o, 0));
        out(t->AddEnabledDecoder(c, s, &o, 0));
        out(t->AddWideDff(a, b, b, c, &o, 0));
        out(t->AddWideDffrs(a, b, b, c, &o, 0));
        out(t->AddWideDlatch(a, b, b, c, &o, 0));
        out(t->AddWideDlatchrs(a, b, b, c, &o, 0));
        Net *ram = t->AddNet(new RamNet("mem", 16, 0));
        t->AddWritePort(c, s, a, ram, 0);
        for (unsigned i = 0; i < 4; i++) o.InsertLast(nullptr);
        out(t->AddReadPort(c, s, &o, ram, 0));
        Net *ram2 = t->AddNet(new RamNet("mem2", 16, 0));
        t->AddClockedWritePort(x, c, s, a, ram2, 0);
        for (unsigned i = 0; i < 4; i++) o.InsertLast(nullptr);
        out(t->AddReadPort(c, s, &o, ram2, 0));
        out(t->AddDualPortRam(c, s, a, s, &o, 0));
        // Operators whose results nobody reads: no output port is connected.
        t->AddMinus(a, b, nullptr, 0);
        t->AddAdder(c, a, b, nullptr, nullptr, 0);
        t->AddMult(0, a, s, nullptr, 0);
        t->AddReduceXor(a, nullptr, 0);
        // Gates with an open input (it floats) and with an open output (drives nothing).
        Net *open_in = t->And(x, y, 0);
        open_in->Driver()->Disconnect(open_in->Driver()->View()->GetInput2());
        Out(open_in);
        Instance *open_out = t->Inv(x, 0)->Driver();
        open_out->Disconnect(open_out->View()->GetOutput());
        delete a;
        delete b;
        delete s;
    }

    Netlist *_top = nullptr;
    unsigned _outputs = 0;
    ToolDir _dir;
};

TEST_F(WriterCompileTest, EveryPrimitiveAndOperatorCompilesAndPassesHierarchyCheck)
{
    struct Row {
        const char *what;
        unsigned full_simulation, structure_only, operator_inline;
    };
    const Row rows[] = {{"full simulation", 1, 0, 0},
                        {"gate level", 0, 0, 0},
                        {"structure only", 1, 1, 0},
                        {"operators inline", 1, 0, 1}};
    _top = NewUserNetlist("all");
    BuildSynthesizable();
    for (const Row &r : rows) {
        std::string file = _dir.File(std::string("all_") + std::to_string(&r - rows) + ".v");
        RuntimeVariables::SetInt("db_verilog_writer_structure_only", r.structure_only);
        RuntimeVariables::SetInt("db_operator_inline", r.operator_inline);
        ASSERT_TRUE(WriteVerilog(_top, file, r.full_simulation)) << r.what;
        std::string log;
        EXPECT_TRUE(IcarusCompiles(_dir, {file}, &log)) << r.what << "\n" << log;
        EXPECT_TRUE(YosysHierarchyOk(_dir, file, "all", &log)) << r.what << "\n" << log;
    }
}

TEST_F(WriterCompileTest, SwitchPrimitivesAndForceCompileWithIcarus)
{
    _top = NewUserNetlist("sw");
    Netlist *t = _top;
    Net *x = AddScalarPort(t, "x", DIR_IN);
    Net *c = AddScalarPort(t, "c", DIR_IN);
    Net *d = AddScalarPort(t, "d", DIR_IN);
    Out(t->Nmos(x, c, 0));
    Out(t->Pmos(x, c, 0));
    Out(t->Rnmos(x, c, 0));
    Out(t->Rpmos(x, c, 0));
    Out(t->Cmos(x, c, d, 0));
    Out(t->Rcmos(x, c, d, 0));
    Out(t->Pullup(0));
    Out(t->Pulldown(0));
    Net *w1 = t->AddNet(new Net("w1", 0));
    Net *w2 = t->Buf(x, 0);
    t->Tran(w1, w2, c, 0);
    t->Rtran(w1, w2, d, 0);
    Out(t->Force(d, 0));
    // Drive the nmos output to check the switch values in simulation.
    std::string design = _dir.File("sw.v");
    ASSERT_TRUE(WriteVerilog(t, design, 1));
    std::string text = ReadFile(design);
    for (const char *gate : {"nmos (", "pmos (", "rnmos (", "rpmos (", "cmos (", "rcmos (", "pullup (", "pulldown (",
                             "tranif1 (", "rtranif1 (", "always @(*) force "})
        EXPECT_NE(text.find(gate), std::string::npos) << gate;
    std::string bench = _dir.File("tb.v");
    WriteFile(bench, "module tb; reg x, c, d; wire y0, y1, y6, y7;\n"
                     "sw dut (.x(x), .c(c), .d(d), .y0(y0), .y1(y1), .y6(y6), .y7(y7));\n"
                     "initial begin x = 1; c = 1; d = 0; #1\n"
                     "if (y0 !== 1'b1 || y1 !== 1'bz || y6 !== 1'b1 || y7 !== 1'b0) $display(\"FAIL %b%b%b%b\", y0, y1, y6, y7);\n"
                     "c = 0; #1 if (y0 !== 1'bz || y1 !== 1'b1) $display(\"FAIL %b%b\", y0, y1);\n"
                     "$finish; end endmodule\n");
    std::string log;
    EXPECT_TRUE(IcarusSimulates(_dir, {bench, design}, &log)) << log;
}

} // namespace

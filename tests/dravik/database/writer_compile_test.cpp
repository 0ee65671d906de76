// A netlist that uses every primitive and every operator class is written with full
// simulation on and off; Icarus compiles each file and Yosys checks its hierarchy (Yosys
// cannot read switch primitives or force, so those go into a part that only Icarus reads).
#include <gtest/gtest.h>
#include <string>

#include "Array.h"
#include "Instance.h"
#include "Map.h"
#include "Net.h"
#include "Netlist.h"
#include "Operators.h"
#include "Port.h"
#include "VeriWrite.h"
#include "RuntimeVariables.h"
#include "netlist_equiv_helpers.h"

namespace {

// The netlists here are built through the netlist calls, written as Verilog under different writer
// settings and handed to Icarus and Yosys, which compile, simulate or check the hierarchy of the
// result. Tests put the module under construction in _top first, since Out adds its ports there,
// and Out numbers these ports y0, y1 and so on in call order. Two of the test benches connect to
// those names, so the order of the Out calls matters there. Tests that build a fresh netlist for
// each row also reset the database and set _outputs back to zero.
class WriterCompileTest : public ::testing::Test {
protected:
    void SetUp() override { ResetDatabaseForTest(); }
    void TearDown() override { ResetDatabaseForTest(); }

    Net *Out(Net *net)
    {
        // The number advances for a null net as well, so a port's name gives the position of the
        // call and not the count of ports made: a null first net leaves y0 unused and the next one
        // gets y1.
        std::string name = std::string("y") + std::to_string(_outputs++);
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
        // The argument is evaluated before the body runs, so o already holds the operator's result
        // bits here; the instance itself isn't used. Without the reset the next operator would
        // start with the old bits still in the array.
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
        // The same pattern for one-bit results: bit goes back to null so that the next call
        // doesn't start from the net of the one before.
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
        // Relies on the two-input wide kinds having consecutive values from OPER_WIDE_AND to
        // OPER_WIDE_XNOR.
        for (unsigned kind = OPER_WIDE_AND; kind <= OPER_WIDE_XNOR; kind++) out(t->AddWideBinary(kind, a, b, &o, 0));
        out(t->AddWideBuffer(a, &o, 0));
        out(t->AddWideInv(a, &o, 0));
        out(t->AddWideTristate(c, a, &o, 0));
        out(t->AddWideMux(a, b, c, &o, 0));
        // A copy, so that a stays four bits wide for the calls below. With b appended there are
        // eight data nets, two for each of the four values of the two-bit select.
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
        // Unlike the operators above, the read port gets an array that already has four slots, one
        // for each data bit. A slot that stayed null would use up a number in Out but get no port.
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
        // The inverter is fetched through its output net while it still drives it; once the output
        // is disconnected, the net no longer leads to the instance.
        Instance *open_out = t->Inv(x, 0)->Driver();
        open_out->Disconnect(open_out->View()->GetOutput());
        // Only the lists go; the nets in them stay in the netlist, which is written after this
        // method returns.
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
    // Built once and written four times, so the rows differ in the writer settings alone.
    BuildSynthesizable();
    for (const Row &r : rows) {
        // The row's index comes from its address, giving all_0.v to all_3.v; this needs r to be a
        // reference into the array, as a copy would lie elsewhere.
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
    // The order of these calls fixes the names the bench uses: y0 is the nmos, y1 the pmos, y6 the
    // pullup and y7 the pulldown.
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
    for (const char *gate : {"nmos (", "pmos (", "rnmos (", "rpmos (", "cmos (", "rcmos (", "pullup ", "pulldown ",
                             "tranif1 (", "rtranif1 (", "always @(*) force "})
        EXPECT_NE(text.find(gate), std::string::npos) << gate;
    // Pull gates carry their instance name: some readers refuse them without one.
    for (const char *unnamed : {"pullup (", "pulldown ("}) EXPECT_EQ(text.find(unnamed), std::string::npos) << text;
    std::string bench = _dir.File("tb.v");
    // With c at 1 the nmos passes x and the pmos is off, and with c at 0 it is the other way
    // round. The comparisons use !== because a plain != against z gives x, which an if takes as
    // false, so a mismatch would go unreported. The bench leaves y2 to y5 and y8 unconnected.
    WriteFile(bench, "module tb; reg x, c, d; wire y0, y1, y6, y7;\n"
                     "sw dut (.x(x), .c(c), .d(d), .y0(y0), .y1(y1), .y6(y6), .y7(y7));\n"
                     "initial begin x = 1; c = 1; d = 0; #1\n"
                     "if (y0 !== 1'b1 || y1 !== 1'bz || y6 !== 1'b1 || y7 !== 1'b0) $display(\"FAIL %b%b%b%b\", y0, y1, y6, y7);\n"
                     "c = 0; #1 if (y0 !== 1'bz || y1 !== 1'b1) $display(\"FAIL %b%b\", y0, y1);\n"
                     "$finish; end endmodule\n");
    std::string log;
    EXPECT_TRUE(IcarusSimulates(_dir, {bench, design}, &log)) << log;
}

// An operator printed inline must mean what its instance means when an operand is open
// (it floats: z); each form is simulated over every input and compared both ways, the
// unconnected value x of one form matching anything in the other.
TEST_F(WriterCompileTest, InlineOperatorWithOpenOperandMatchesItsInstance)
{
    struct Row {
        const char *what;
        unsigned open_first, open_bits;  // which operand is open, and how many of its low bits
        // Both operands start as the same bus b; the loop below opens bits of one of them, and the
        // other stays connected. Plain function pointers are enough, because the lambdas in the
        // rows capture nothing.
        Instance *(*build)(Netlist *, const Array *, Net *, Array *);
    };
    const Row rows[] = {
        {"minus, minuend open", 1, 4, [](Netlist *t, const Array *b, Net *, Array *o) { return t->AddMinus(b, b, o, 0); }},
        {"wide mux, data 0 open", 1, 4,
         [](Netlist *t, const Array *b, Net *c, Array *o) { return t->AddWideMux(b, b, c, o, 0); }},
        {"wide and, first operand partly open", 1, 2,
         [](Netlist *t, const Array *b, Net *, Array *o) { return t->AddWideBinary(OPER_WIDE_AND, b, b, o, 0); }},
        {"wide or, second operand open", 0, 4,
         [](Netlist *t, const Array *b, Net *, Array *o) { return t->AddWideBinary(OPER_WIDE_OR, b, b, o, 0); }},
    };
    for (const Row &r : rows) {
        ResetDatabaseForTest();
        _outputs = 0;
        _top = NewUserNetlist("op");
        Array *b = AddBusPorts(_top, "b", 4, DIR_IN);
        Net *c = AddScalarPort(_top, "c", DIR_IN);
        Array o;
        Instance *inst = r.build(_top, b, c, &o);
        ASSERT_NE(inst, nullptr) << r.what;
        Netlist *view = inst->View();
        // Index 0 is the most significant bit, so 3 - i climbs from the low end: with open_bits 2
        // it opens indices 3 and 2, which are bits 0 and 1.
        for (unsigned i = 0; i < r.open_bits; i++)
            inst->Disconnect(r.open_first ? view->GetInput1Bit(3 - i) : view->GetInput2Bit(3 - i));
        OutAll(o);
        delete b;
        std::string inline_file = _dir.File("inline.v"), instance_file = _dir.File("instance.v");
        RuntimeVariables::SetInt("db_operator_inline", 1);
        ASSERT_TRUE(WriteVerilog(_top, inline_file, 1)) << r.what;
        RuntimeVariables::SetInt("db_operator_inline", 0);
        ASSERT_TRUE(WriteVerilog(_top, instance_file, 1)) << r.what;
        std::string log;
        EXPECT_TRUE(IcarusCompiles(_dir, {inline_file}, &log)) << r.what << "\n" << log;
        EXPECT_TRUE(YosysHierarchyOk(_dir, inline_file, "op", &log)) << r.what << "\n" << log;
        EXPECT_TRUE(SimulationEqual(_dir, _top, inline_file, instance_file, &log))
            << r.what << "\n" << log << "\n" << ReadFile(inline_file);
        // The comparison treats x differently in its two files, so it is run again with them
        // swapped; one order alone could let an x stand against a known value.
        EXPECT_TRUE(SimulationEqual(_dir, _top, instance_file, inline_file, &log))
            << r.what << "\n" << log << "\n" << ReadFile(inline_file);
    }
}

// A port of direction 3 is no port of the written module: a positional instance must not
// list it, or every later connection shifts onto the wrong port.
TEST_F(WriterCompileTest, PositionalInstanceSkipsPortsOutsideTheModulePortList)
{
    // The leaf's ports are i, n, j and o in this order, with n in the middle so that listing it
    // would move j and o by one place.
    Netlist *leaf = NewUserNetlist("leaf");
    Net *i = AddScalarPort(leaf, "i", DIR_IN);
    Net *n = AddScalarPort(leaf, "n", DIR_NONE);
    Net *j = AddScalarPort(leaf, "j", DIR_IN);
    leaf->Xor(leaf->Inv(i, 0), j, 0)->ConnectPort(leaf->AddPort(new Port("o", DIR_OUT, 0)));
    (void)n;
    _top = NewUserNetlist("pos");
    Net *x = AddScalarPort(_top, "x", DIR_IN);
    Net *z = AddScalarPort(_top, "z", DIR_IN);
    Net *y = _top->AddNet(new Net("y", 0));
    y->ConnectPort(_top->AddPort(new Port("y", DIR_OUT, 0)));
    Instance *inst = _top->AddInst(new Instance("u", leaf, 0));
    inst->Connect(leaf->GetPort("i"), x);
    // n does get a net, so the writer meets a connection that it has to leave out. If it were
    // listed, j would receive the buffered z and o the net z, and y would lose its driver.
    inst->Connect(leaf->GetPort("n"), _top->Buf(z, 0));
    inst->Connect(leaf->GetPort("j"), z);
    inst->Connect(leaf->GetPort("o"), y);
    std::string design = _dir.File("pos.v"), bench = _dir.File("tb.v");
    ASSERT_TRUE(WriteVerilog(_top, design, 1));
    // Assigning k to {x, z} keeps its two low bits, so the loop covers the four input pairs; k = 2
    // gives x = 1 and z = 0, for which y must be 0.
    WriteFile(bench, "module tb; reg x, z; wire y; integer k;\n"
                     "pos dut (.x(x), .z(z), .y(y));\n"
                     "initial begin for (k = 0; k < 4; k = k + 1) begin {x, z} = k; #1\n"
                     "if (y !== (~x ^ z)) $display(\"FAIL x=%b z=%b y=%b\", x, z, y); end\n"
                     "$finish; end endmodule\n");
    std::string log;
    EXPECT_TRUE(IcarusSimulates(_dir, {bench, design}, &log)) << log << "\n" << ReadFile(design);
    EXPECT_TRUE(YosysHierarchyOk(_dir, design, "pos", &log)) << log << "\n" << ReadFile(design);
}

// A switch terminal must be a net: an open tran/rtran terminal gets a net of its own, and
// the connected side keeps its value.
TEST_F(WriterCompileTest, OpenSwitchTerminalIsANet)
{
    _top = NewUserNetlist("sw");
    Netlist *t = _top;
    Net *x = AddScalarPort(t, "x", DIR_IN);
    Net *c = AddScalarPort(t, "c", DIR_IN);
    // A user net that takes the name an open terminal would get first.
    t->AddNet(new Net("Open_0", 0));
    Net *w1 = t->Buf(x, 0);
    Net *w2 = t->Buf(x, 0);
    // The net a0 serves only to build the switch and is then detached. The tran is opened at its
    // first terminal and the rtran below at its second, so both positions are covered.
    Instance *tran = t->Tran(t->AddNet(new Net("a0", 0)), w1, c, 0);
    tran->Disconnect(tran->View()->GetInput1());
    Instance *rtran = t->Rtran(w2, t->AddNet(new Net("a1", 0)), c, 0);
    rtran->Disconnect(rtran->View()->GetInput2());
    Out(w1);
    Out(w2);
    std::string design = _dir.File("sw.v"), bench = _dir.File("tb.v");
    ASSERT_TRUE(WriteVerilog(t, design, 1));
    std::string text = ReadFile(design);
    // Verilog doesn't allow a constant as a switch terminal, so the z literal must not turn up in
    // place of the open ones.
    EXPECT_EQ(text.find("1'bz"), std::string::npos) << text;
    // Both outputs must equal x for either value of c: the open side drives nothing, so turning
    // the switch on changes nothing on the connected side.
    WriteFile(bench, "module tb; reg x, c; wire y0, y1; integer k;\n"
                     "sw dut (.x(x), .c(c), .y0(y0), .y1(y1));\n"
                     "initial begin for (k = 0; k < 4; k = k + 1) begin {x, c} = k; #1\n"
                     "if (y0 !== x || y1 !== x) $display(\"FAIL x=%b c=%b y=%b%b\", x, c, y0, y1); end\n"
                     "$finish; end endmodule\n");
    std::string log;
    EXPECT_TRUE(IcarusSimulates(_dir, {bench, design}, &log)) << log << "\n" << text;
}

} // namespace

// An instance whose output bits are partly open prints a net for each open bit; every one
// must be declared, so the file also compiles where implicit nets are not allowed.
TEST_F(WriterCompileTest, OpenInstanceBitsAreDeclaredNets)
{
    struct Row {
        const char *what;
        unsigned used_bits;   // low bits of the 4-bit result that reach the outputs
        unsigned operator_inline;
        bool user_instance;   // an instance of a user module, else a divider operator
    };
    const Row rows[] = {
        {"divider, three low bits used", 3, 0, false},
        {"divider, one bit used", 1, 0, false},
        {"divider, operators inline", 2, 1, false},
        {"user module, two bits used", 2, 0, true},
        {"user module, one bit used", 1, 0, true},
    };
    for (const Row &r : rows) {
        ResetDatabaseForTest();
        _outputs = 0;
        Netlist *sub = nullptr;
        if (r.user_instance) {
            // Ports are added inputs first, then outputs, each from the most significant bit. The
            // GetPortAt calls below count on it: 0 to 3 are the bits of a, 4 to 7 those of o.
            sub = NewUserNetlist("sub");
            Array *sa = AddBusPorts(sub, "a", 4, DIR_IN);
            PortBus *bus = sub->AddPortBus(new PortBus("o", 3, 0, DIR_OUT, 0));
            for (unsigned i = 0; i < 4; i++) {
                Port *port = sub->AddPort(new Port((std::string("o[") + std::to_string(3 - i) + "]").c_str(), DIR_OUT, 0));
                bus->AddPort(port);
                sub->Inv(static_cast<Net *>(sa->At(i)), 0)->ConnectPort(port);
            }
            delete sa;
        }
        _top = NewUserNetlist("top");
        Array *a = AddBusPorts(_top, "a", 4, DIR_IN);
        Array *b = AddBusPorts(_top, "b", 4, DIR_IN);
        Array o;
        Instance *inst = nullptr;
        if (r.user_instance) {
            inst = _top->AddInst(new Instance("u", sub, 0));
            for (unsigned i = 0; i < 4; i++) {
                inst->Connect(sub->GetPortAt(i), static_cast<Net *>(a->At(i)));
                Net *net = _top->AddNet(new Net((std::string("o") + std::to_string(i)).c_str(), 0));
                inst->Connect(sub->GetPortAt(4 + i), net);
                o.InsertLast(net);
            }
        } else {
            inst = _top->AddDiv(1, a, b, &o, 0);
        }
        delete a;
        delete b;
        ASSERT_NE(inst, nullptr) << r.what;
        // The result's most significant bits are left open, the others reach outputs.
        Netlist *view = inst->View();
        const unsigned width = o.Size();
        ASSERT_GT(width, r.used_bits) << r.what;
        for (unsigned i = 0; i < width; i++) {
            Net *net = static_cast<Net *>(o.At(i));
            // With a width of 4 and used_bits 3, index 0 is left open and indices 1 to 3 reach y0
            // to y2.
            if (i >= width - r.used_bits) {
                Out(net);
                continue;
            }
            MapIterator ports;
            // The port is found by the net on it, which works alike for the user module and the
            // divider. The walk runs over the view's ports while Disconnect acts on the instance,
            // so the map isn't changed under the iterator.
            for (ports.First(view->GetPorts()); MapItem *item = ports.Item(); ports.Next()) {
                Port *port = static_cast<Port *>(item->Value());
                if (port && inst->GetNet(port) == net) inst->Disconnect(port);
            }
        }
        RuntimeVariables::SetInt("db_operator_inline", r.operator_inline);
        std::string file = _dir.File("open.v"), strict = _dir.File("open_strict.v");
        ASSERT_TRUE(WriteVerilog(_top, file, 1)) << r.what;
        std::string text = ReadFile(file);
        // This directive turns an undeclared name from an implicit wire into an error, so a net
        // printed without a declaration stops the compile. Only Icarus gets this form; Yosys reads
        // the file as written.
        WriteFile(strict, "`default_nettype none\n" + text);
        std::string log;
        EXPECT_TRUE(IcarusCompiles(_dir, {strict}, &log)) << r.what << "\n" << log << "\n" << text;
        EXPECT_TRUE(YosysHierarchyOk(_dir, file, "top", &log)) << r.what << "\n" << log << "\n" << text;
    }
}

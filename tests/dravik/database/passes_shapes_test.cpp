// What the post-elaboration passes leave of small shapes (cells counted by type), the driver
// and connectivity checks with their messages, and the RAM write check.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Array.h"
#include "Instance.h"
#include "Map.h"
#include "Net.h"
#include "Operators.h"
#include "Port.h"
#include "PortRef.h"
#include "Primitives.h"
#include "database_fixture.h"

namespace {

using PassesShapesTest = DatabaseTest;

std::map<unsigned, unsigned> CountTypes(const Netlist *netlist)
{
    std::map<unsigned, unsigned> counts;
    InstTableIterator inst_iter;
    for (inst_iter.First(netlist->GetInsts()); InstTableItem *item = inst_iter.Item(); inst_iter.Next()) {
        counts[static_cast<Instance *>(item->Value())->Type()]++;
    }
    return counts;
}

Net *In(Netlist *n, const char *name)
{
    Port *port = n->AddPort(new Port(name, DIR_IN, 0));
    Net *net = n->AddNet(new Net(name, 0));
    net->ConnectPort(port);
    return net;
}

// The two ports sit on one net.
bool SameNet(const Netlist *n, const char *port1, const char *port2)
{
    return n->GetPort(port1)->GetNet() && n->GetPort(port1)->GetNet() == n->GetPort(port2)->GetNet();
}

void Out(Netlist *n, const char *name, Net *net)
{
    Port *port = n->AddPort(new Port(name, DIR_OUT, 0));
    net->ConnectPort(port);
}

Array *Vec(std::vector<Net *> nets)
{
    Array *a = new Array((unsigned)nets.size());
    for (Net *net : nets) a->InsertLast(net);
    return a;
}

// A gate instance added now (so that sweeps meet it in this order) on given nets: inputs in
// the view's order, then the output.
void Gate(Netlist *n, Prim *view, std::vector<Net *> in, Net *out)
{
    Instance *inst = n->AddInst(new Instance(nullptr, view, 0));
    if (in.size() == 1) {
        inst->Connect(view->GetInput(), in[0]);
    } else {
        inst->Connect(view->GetInput1(), in[0]);
        inst->Connect(view->GetInput2(), in[1]);
    }
    inst->Connect(view->GetOutput(), out);
}

// Logic whose AND k equals the AND e only after elimination merged g1 and g2 and
// simplification followed: the second round of elimination must merge them.
std::function<bool()> EqualAfterALaterMerge(Netlist *n, unsigned untouched_first)
{
    Net *x = In(n, "x"), *y = In(n, "y"), *z = In(n, "z"), *w = In(n, "w");
    Net *e = n->AddNet(new Net(nullptr, 0));
    if (untouched_first) Gate(n, PrimAnd::Get(), {x, y}, e);
    Net *g1 = n->AddNet(new Net(nullptr, 0)), *g2 = n->AddNet(new Net(nullptr, 0));
    Net *t = n->AddNet(new Net(nullptr, 0)), *m = n->AddNet(new Net(nullptr, 0));
    Net *k = n->AddNet(new Net(nullptr, 0));
    Gate(n, PrimAnd::Get(), {z, w}, g1);
    Gate(n, PrimAnd::Get(), {w, z}, g2);
    Gate(n, PrimXor::Get(), {g1, g2}, t);
    Gate(n, PrimOr::Get(), {t, y}, m);
    Gate(n, PrimAnd::Get(), {x, m}, k);
    if (!untouched_first) Gate(n, PrimAnd::Get(), {x, y}, e);
    // More readers of y: the OR leaving y and k coming onto it then touch none of the others
    // (a change on a net of at most three references touches them all), so e stays untouched.
    Net *iy = n->AddNet(new Net(nullptr, 0)), *xy = n->AddNet(new Net(nullptr, 0));
    Net *oy = n->AddNet(new Net(nullptr, 0));
    Gate(n, PrimInv::Get(), {y}, iy);
    Gate(n, PrimXnor::Get(), {y, w}, xy);
    Gate(n, PrimOr::Get(), {y, z}, oy);
    Out(n, "e", e);
    Out(n, "k", k);
    Out(n, "iy", iy);
    Out(n, "xy", xy);
    Out(n, "oy", oy);
    return [n]() { return SameNet(n, "e", "k"); };
}

struct ShapeCase {
    const char *name;
    std::vector<std::pair<const char *, unsigned>> settings;
    // Builds the logic; returns a check on the result (empty when the counts say it all).
    std::function<std::function<bool()>(Netlist *)> build;
    std::map<unsigned, unsigned> expected;  // cell counts by type after the passes
    std::vector<std::string> ids;           // message ids reported by the passes
};

TEST_F(PassesShapesTest, PostElaborationShapes)
{
    const std::vector<ShapeCase> cases = {
        {"adder_plus_zero", {},
         [](Netlist *n) {
             Net *a1 = In(n, "a1"), *a0 = In(n, "a0");
             Array *a = Vec({a1, a0});
             Array *b = Vec({n->Gnd(), n->Gnd()});
             Array o(2);
             n->AddAdder(n->Gnd(), a, b, &o, nullptr, 0);
             Out(n, "o1", static_cast<Net *>(o.At(0)));
             Out(n, "o0", static_cast<Net *>(o.At(1)));
             delete a;
             delete b;
             (void)a1;
             (void)a0;
             return std::function<bool()>([n]() { return SameNet(n, "o1", "a1") && SameNet(n, "o0", "a0"); });
         },
         {}, {}},
        {"shift_by_zero_of_a_repeated_bit", {},
         [](Netlist *n) {
             // Both outputs join the one input net: the second join must not use a net the
             // first one resolved away.
             Net *x = In(n, "x");
             Array *a = Vec({x, x});
             Array *amount = Vec({n->Gnd(), n->Gnd()});
             Array o(2);
             n->AddShiftLeft(0, n->Gnd(), a, amount, &o, 0);
             Out(n, "o1", static_cast<Net *>(o.At(0)));
             Out(n, "o0", static_cast<Net *>(o.At(1)));
             delete a;
             delete amount;
             return std::function<bool()>([n]() { return SameNet(n, "o1", "x") && SameNet(n, "o0", "x"); });
         },
         {}, {}},
        {"and_with_constants", {},
         [](Netlist *n) {
             Net *x = In(n, "x");
             Out(n, "zero", n->And(x, n->Gnd(), 0));
             Out(n, "same", n->And(x, n->Pwr(), 0));
             return std::function<bool()>([n]() {
                 return n->GetPort("zero")->GetNet()->IsGnd() && SameNet(n, "same", "x");
             });
         },
         {{PRIM_GND, 1}}, {}},
        {"muxes_of_equal_and_constant_data", {},
         [](Netlist *n) {
             Net *a = In(n, "a"), *c = In(n, "c");
             Out(n, "o1", n->Mux(a, a, c, 0));
             Out(n, "o2", n->Mux(n->Gnd(), n->Pwr(), c, 0));
             return std::function<bool()>();
         },
         {}, {}},
        {"double_inverter", {},
         [](Netlist *n) {
             Net *x = In(n, "x");
             Out(n, "o", n->Inv(n->Inv(x, 0), 0));
             (void)x;
             return std::function<bool()>([n]() { return SameNet(n, "o", "x"); });
         },
         {}, {}},
        {"and_beside_swapped_and", {},
         [](Netlist *n) {
             Net *x = In(n, "x"), *y = In(n, "y");
             Out(n, "o1", n->And(x, y, 0));
             Out(n, "o2", n->And(y, x, 0));
             return std::function<bool()>();
         },
         {{PRIM_AND, 1}}, {}},
        // Equal only once a first round of elimination has let simplification rewire one of
        // them: g1 and g2 merge, g1 ^ g1 is 0, 0 | y is y, and k becomes x & y. The untouched
        // e comes before k in the instance order, then after it.
        {"equal_after_a_later_merge", {},
         [](Netlist *n) { return EqualAfterALaterMerge(n, 1); },
         {{PRIM_AND, 1}, {PRIM_INV, 1}, {PRIM_XNOR, 1}, {PRIM_OR, 1}}, {}},
        {"equal_after_a_later_merge_untouched_last", {},
         [](Netlist *n) { return EqualAfterALaterMerge(n, 0); },
         {{PRIM_AND, 1}, {PRIM_INV, 1}, {PRIM_XNOR, 1}, {PRIM_OR, 1}}, {}},
        {"and_beside_swapped_and_without_cse", {{"db_cse", 0}},
         [](Netlist *n) {
             Net *x = In(n, "x"), *y = In(n, "y");
             Out(n, "o1", n->And(x, y, 0));
             Out(n, "o2", n->And(y, x, 0));
             return std::function<bool()>();
         },
         {{PRIM_AND, 2}}, {}},
        {"complementary_comparators", {},
         [](Netlist *n) {
             Net *a = In(n, "a"), *b = In(n, "b"), *c = In(n, "c");
             Array *va = Vec({a});
             Array *vb = Vec({b});
             Net *lt = nullptr, *gt = nullptr;
             n->AddLessThan(c, va, vb, &lt, 0);
             n->AddLessThan(n->Inv(c, 0), vb, va, &gt, 0);
             Out(n, "lt", lt);
             Out(n, "gt", gt);
             delete va;
             delete vb;
             return std::function<bool()>();
         },
         {{OPER_LESS_THAN, 1}, {PRIM_INV, 1}}, {}},
        {"unread_cone", {},
         [](Netlist *n) {
             Net *x = In(n, "x"), *y = In(n, "y");
             n->Xor(n->Or(x, y, 0), n->Inv(y, 0), 0);
             Out(n, "o", n->And(x, y, 0));
             return std::function<bool()>();
         },
         {{PRIM_AND, 1}}, {}},
        {"unread_flip_flop_quiet", {},
         [](Netlist *n) {
             Net *d = In(n, "d"), *clk = In(n, "clk");
             Net *q = n->Dff(d, clk, n->Gnd(), n->Gnd(), DatabaseTest::Loc(3));
             q->SetName("q");
             q->SetLinefile(DatabaseTest::Loc(4));
             return std::function<bool()>();
         },
         {}, {}},
        {"unread_flip_flop_reported", {{"db_info_on_optimized_sequential_logic", 1}},
         [](Netlist *n) {
             Net *d = In(n, "d"), *clk = In(n, "clk");
             Net *q = n->Dff(d, clk, n->Gnd(), n->Gnd(), DatabaseTest::Loc(3));
             q->SetName("q");
             q->SetLinefile(DatabaseTest::Loc(4));
             return std::function<bool()>([]() {
                 for (const RecordedMessage &m : RecordedMessages()) {
                     if (m.text == "register on net 'q' is optimized away because of dangling logic removal") return true;
                 }
                 return false;
             });
         },
         {}, {"VDB-1056"}},
        {"cone_of_an_assertion_met_after_its_logic", {{"db_info_on_optimized_sequential_logic", 1}},
         // The AND and its net come before the assertion in the tables: they are unmarked
         // when the walks for roots pass them and marked later, from the assertion. The
         // register loop reaches no root; only a removal from the roots takes it.
         [](Netlist *n) {
             Net *x = In(n, "x"), *y = In(n, "y"), *clk = In(n, "clk");
             Net *a = n->And(x, y, 0);
             Net *d = n->AddNet(new Net(nullptr, 0));
             Net *q = n->Dff(d, clk, n->Gnd(), n->Gnd(), DatabaseTest::Loc(3));
             q->SetName("q");
             q->SetLinefile(DatabaseTest::Loc(4));
             Gate(n, PrimInv::Get(), {q}, d);
             Instance *directive = n->SvaDirective(83, a, 0);
             return std::function<bool()>([n, directive, x, y]() {
                 const Net *in = directive->GetInput();
                 const Instance *gate = in ? in->Driver() : nullptr;
                 if (n->GetInst(directive->Name()) != directive || !gate) return false;
                 const Net *i1 = gate->GetInput1(), *i2 = gate->GetInput2();
                 return (i1 == x && i2 == y) || (i1 == y && i2 == x);
             });
         },
         {{PRIM_AND, 1}, {83, 1}}, {"VDB-1056"}},
        {"reader_of_a_rewired_driver", {},
         // The xor is met first; only after the and folds does its inverted input become the
         // inverse of its other input, a net with too many readers to tell them of the change.
         [](Netlist *n) {
             Net *b = In(n, "b");
             Net *c = n->AddNet(new Net(nullptr, 0)), *a = n->AddNet(new Net(nullptr, 0));
             Net *o = n->AddNet(new Net(nullptr, 0));
             Gate(n, PrimXor::Get(), {a, b}, o);
             Gate(n, PrimInv::Get(), {c}, a);
             Gate(n, PrimAnd::Get(), {b, n->Pwr()}, c);
             Out(n, "o", o);
             for (const char *name : {"y0", "y1", "y2", "y3"}) {
                 std::string out = std::string("o_") + name;
                 Out(n, out.c_str(), n->And(b, In(n, name), 0));
             }
             return std::function<bool()>([n]() { return n->GetPort("o")->GetNet()->IsPwr() != 0; });
         },
         {{PRIM_AND, 4}, {PRIM_PWR, 1}}, {}},
        {"package_untouched", {},
         [](Netlist *n) {
             n->AddAtt(new Att(" package", nullptr));
             Net *x = In(n, "x");
             n->Inv(n->Inv(x, 0), 0);
             return std::function<bool()>();
         },
         {{PRIM_INV, 2}}, {}},
    };
    for (const ShapeCase &c : cases) {
        Libset::Reset();
        RuntimeVariables::Reset();
        ResetMessagePrinterForTest();
        Netlist *n = new Netlist(c.name, 0);
        std::function<bool()> check = c.build(n);
        for (auto [var, value] : c.settings) RuntimeVariables::SetInt(var, value);
        n->PostElaborationOptimize();
        auto counts = CountTypes(n);
        // Constant drivers that nothing reads are gone; those still read count.
        EXPECT_EQ(c.expected, counts) << c.name;
        EXPECT_EQ(c.ids, Ids()) << c.name;
        if (check) {
            EXPECT_TRUE(check()) << c.name;
        }
        delete n;
    }
}

// ---- Driver checks ----

struct DriverCase {
    const char *name;
    // Builds the nets; returns a further netlist the case made (deleted afterwards), or null.
    std::function<Netlist *(Netlist *)> build;
    unsigned result;
    std::vector<std::string> ids;
    std::vector<std::string> texts;
    unsigned at_line = 0;  // the line of the first message, when checked
};

Net *Driven(Netlist *n, Netlist *prim, Net *net, LineFileWord loc, const char *att = nullptr)
{
    Instance *inst = n->AddInst(new Instance(nullptr, prim, loc));
    if (att) inst->AddAtt(new Att(att, nullptr));
    inst->Connect(prim->GetOutput(), net);
    return net;
}

Instance *Tristate(Netlist *n, Net *data, Net *enable, Net *out, LineFileWord loc)
{
    PrimTristate *t = PrimTristate::Get();
    Instance *inst = n->AddInst(new Instance(nullptr, t, loc));
    inst->Connect(t->GetInput(), data);
    inst->Connect(t->GetControl(), enable);
    inst->Connect(t->GetOutput(), out);
    return inst;
}

TEST_F(PassesShapesTest, DriverChecks)
{
    const std::vector<DriverCase> cases = {
        {"gnd_and_pwr",
         [](Netlist *n) {
             Net *w = n->AddNet(new Net("w", Loc(1)));
             Driven(n, PrimGnd::Get(), w, Loc(2));
             Driven(n, PrimPwr::Get(), w, Loc(3));
             return (Netlist *)nullptr;
         },
         1, {"VDB-1000", "VDB-1001"}, {"net 'w' is constantly driven from multiple places", "found another driver here"}, 3},
        {"two_gnd",
         [](Netlist *n) {
             Net *w = n->AddNet(new Net("w", Loc(1)));
             Driven(n, PrimGnd::Get(), w, Loc(2));
             Driven(n, PrimGnd::Get(), w, Loc(3));
             return (Netlist *)nullptr;
         },
         0, {}, {}},
        {"two_tristates",
         [](Netlist *n) {
             Net *w = n->AddNet(new Net("w", Loc(1)));
             Net *a = In(n, "a"), *e = In(n, "e"), *f = In(n, "f");
             Tristate(n, a, e, w, Loc(2));
             Tristate(n, a, f, w, Loc(3));
             return (Netlist *)nullptr;
         },
         0, {}, {}},
        {"tristate_and_gate",
         [](Netlist *n) {
             Net *w = n->AddNet(new Net("w", Loc(1)));
             Net *a = In(n, "a"), *e = In(n, "e");
             Tristate(n, a, e, w, Loc(2));
             Instance *g = n->AddInst(new Instance(nullptr, PrimAnd::Get(), Loc(3)));
             g->Connect(PrimAnd::Get()->GetInput1(), a);
             g->Connect(PrimAnd::Get()->GetInput2(), e);
             g->Connect(PrimAnd::Get()->GetOutput(), w);
             return (Netlist *)nullptr;
         },
         1, {"VDB-1000", "VDB-1001"}, {"net 'w' is constantly driven from multiple places", "found another driver here"},
         2},
        {"disabled_tristate_and_gate",
         [](Netlist *n) {
             Net *w = n->AddNet(new Net("w", Loc(1)));
             Net *a = In(n, "a"), *e = In(n, "e");
             Tristate(n, a, n->Gnd(), w, Loc(2));
             Instance *g = n->AddInst(new Instance(nullptr, PrimAnd::Get(), Loc(3)));
             g->Connect(PrimAnd::Get()->GetInput1(), a);
             g->Connect(PrimAnd::Get()->GetInput2(), e);
             g->Connect(PrimAnd::Get()->GetOutput(), w);
             return (Netlist *)nullptr;
         },
         0, {}, {}},
        {"strength_drivers",
         [](Netlist *n) {
             Net *w = n->AddNet(new Net("w", Loc(1)));
             Driven(n, PrimGnd::Get(), w, Loc(2), "strength0");
             Driven(n, PrimPwr::Get(), w, Loc(3), "strength1");
             return (Netlist *)nullptr;
         },
         0, {}, {}},
        {"undriven_user_instance_port",
         [](Netlist *n) {
             Netlist *leaf = new Netlist("leaf", 0);
             Port *a = leaf->AddPort(new Port("a", DIR_IN, 0));
             leaf->AddNet(new Net("a", 0))->ConnectPort(a);
             Instance *u1 = n->AddInst(new Instance("u1", leaf, Loc(5)));
             u1->Connect(a, n->AddNet(new Net(nullptr, 0)));
             return leaf;
         },
         0, {"VDB-1002"}, {"net 'u1.a' does not have a driver"}},
        {"only_first_conflict",
         [](Netlist *n) {
             for (const char *name : {"w1", "w2"}) {
                 Net *w = n->AddNet(new Net(name, Loc(1)));
                 Driven(n, PrimGnd::Get(), w, Loc(2));
                 Driven(n, PrimPwr::Get(), w, Loc(3));
             }
             return (Netlist *)nullptr;
         },
         1, {"VDB-1000", "VDB-1001"}, {"net 'w1' is constantly driven from multiple places", "found another driver here"}},
    };
    for (const DriverCase &c : cases) {
        Libset::Reset();
        ResetMessagePrinterForTest();
        Netlist *n = new Netlist(c.name, 0);
        Netlist *extra = c.build(n);
        EXPECT_EQ(c.result, n->CheckConnectivity(0)) << c.name;
        EXPECT_EQ(c.ids, Ids()) << c.name;
        std::vector<std::string> texts;
        for (const RecordedMessage &m : RecordedMessages()) texts.push_back(m.text);
        EXPECT_EQ(c.texts, texts) << c.name;
        if (c.at_line && !RecordedMessages().empty()) {
            EXPECT_EQ(c.at_line, LineFile::LineNumber(RecordedMessages()[0].location)) << c.name;
        }
        // The silent form reports nothing and answers the same.
        ClearMessages();
        EXPECT_EQ(c.result, n->CheckConnectivity(1)) << c.name;
        delete n;
        delete extra;
    }
}

TEST_F(PassesShapesTest, OpenInputsOfInstances)
{
    Netlist *leaf = new Netlist("leaf", 0);
    auto port = [&](const char *name, unsigned dir, const char *att) {
        Port *p = leaf->AddPort(new Port(name, dir, 0));
        if (att) p->AddAtt(new Att(att, "power"));
        Net *net = leaf->AddNet(new Net(name, 0));
        net->ConnectPort(p);
        return net;
    };
    Net *used = port("used", DIR_IN, nullptr);
    port("unused", DIR_IN, nullptr);
    port("vdd", DIR_IN, "pg_type");
    Net *o = port("o", DIR_OUT, nullptr);
    leaf->Inv(used, 0);
    (void)o;
    Netlist *top = new Netlist("top", 0);
    top->AddInst(new Instance("u1", leaf, Loc(7)));
    ClearMessages();
    EXPECT_EQ(0u, top->CheckConnectivity(1));
    EXPECT_EQ((std::vector<std::string>{"VDB-1053", "VDB-1013", "VDB-1055"}), Ids());
    delete top;
    delete leaf;
}

TEST_F(PassesShapesTest, BlockingAndNonBlockingWritesOfOneProcess)
{
    for (unsigned same_process = 0; same_process < 2; same_process++) {
        Libset::Reset();
        ClearMessages();
        Netlist *n = new Netlist("ram_top", 0);
        n->AddAtt(new Att(" language", "verilog"));
        Net *ram = n->AddNet(new RamNet("mem", 4, Loc(1)));
        Net *a = In(n, "a");
        Net *d = In(n, "d");
        Array *addr = Vec({a, a});
        Array *data = Vec({d, d});
        for (unsigned k = 0; k < 2; k++) {
            Instance *w = n->AddWritePort(n->Pwr(), addr, data, ram, Loc(10 + k));
            w->AddAtt(new Att(" PROCESS_ID", same_process || !k ? "1" : "2"));
            if (k) w->SetRamWritePortImmediateUpdate();
        }
        n->CheckWritePortBlockingMix();
        EXPECT_EQ(same_process ? std::vector<std::string>{"VDB-1041"} : std::vector<std::string>{}, Ids());
        delete addr;
        delete data;
        delete n;
    }
}

}  // namespace

namespace {

TEST_F(PassesShapesTest, EquivalentAndInverseNets)
{
    Netlist *n = new Netlist("eq", 0);
    Net *s = In(n, "s"), *t = In(n, "t");
    Net *inv_s = n->Inv(s, 0);
    Net *double_s = n->Inv(inv_s, 0);
    Net *mux_s = n->Mux(n->Gnd(), n->Pwr(), s, 0);       // s
    Net *mux_not_s = n->Mux(n->Pwr(), n->Gnd(), s, 0);   // not s
    Net *inv_mux = n->Inv(mux_s, 0);                      // not s, through the mux at the chain's end
    // The multiplexer rule looks at the second net only: those rows are asked one way.
    struct Row {
        const char *name;
        Net *a, *b;
        unsigned equivalent, inverse;
        unsigned both_ways = 1;
    };
    const std::vector<Row> rows = {
        {"double inversion", s, double_s, 1, 0},
        {"inverter", s, inv_s, 0, 1},
        {"mux of 0 and 1", s, mux_s, 1, 0, 0},
        {"mux of 1 and 0", s, mux_not_s, 0, 1, 0},
        {"inverted mux at the end of a chain", inv_s, inv_mux, 1, 0},
        {"inverted mux against the select", s, inv_mux, 0, 1},
        {"double inversion of a mux", double_s, mux_s, 1, 0, 0},
        {"unrelated", s, t, 0, 0},
        {"constants", n->Gnd(), n->Pwr(), 0, 1},
    };
    for (const Row &r : rows) {
        EXPECT_EQ(r.equivalent, r.a->IsEquivalentTo(r.b)) << r.name;
        EXPECT_EQ(r.inverse, r.a->IsInverseOf(r.b)) << r.name;
        if (!r.both_ways) continue;
        EXPECT_EQ(r.equivalent, r.b->IsEquivalentTo(r.a)) << r.name;
        EXPECT_EQ(r.inverse, r.b->IsInverseOf(r.a)) << r.name;
    }
    delete n;
}

}  // namespace

namespace {

// AND-OR selectors (active selects OR their data, none gives 0) keep that function: a select
// at 1 decides alone only when every other select is 0, one entry is an AND of select and
// data, and no entry left gives 0, also for the word-level selector.
TEST_F(PassesShapesTest, SelectorSimplificationKeepsTheAndOrFunction)
{
    struct SelectorCase {
        const char *name;
        std::function<Net *(Netlist *, Net *, Net *, Net *)> build;  // (netlist, s, a, b) -> output
        std::function<bool(Net *out, Net *s, Net *a, Net *b)> check;
    };
    auto selector = [](Netlist *n, std::vector<Net *> sel, std::vector<Net *> data) {
        Array *s = Vec(sel), *d = Vec(data);
        Net *out = nullptr;
        n->AddSelector(s, d, &out, 0);
        delete s;
        delete d;
        return out;
    };
    const std::vector<SelectorCase> cases = {
        {"one_select_at_one_others_at_zero",
         [&](Netlist *n, Net *, Net *a, Net *b) { return selector(n, {n->Pwr(), n->Gnd()}, {a, b}); },
         [](Net *out, Net *, Net *a, Net *) { return out == a; }},
        {"select_at_one_beside_an_open_select",
         [&](Netlist *n, Net *s, Net *a, Net *b) { return selector(n, {n->Pwr(), s}, {a, b}); },
         [](Net *out, Net *, Net *, Net *) { return out->Driver() && out->Driver()->Type() == OPER_SELECTOR; }},
        {"one_entry",
         [&](Netlist *n, Net *s, Net *a, Net *) { return selector(n, {s}, {a}); },
         [](Net *out, Net *, Net *, Net *) { return out->Driver() && out->Driver()->Type() == PRIM_AND; }},
        {"every_select_at_zero",
         [&](Netlist *n, Net *, Net *a, Net *b) { return selector(n, {n->Gnd(), n->Gnd()}, {a, b}); },
         [](Net *out, Net *, Net *, Net *) { return out->IsGnd(); }},
        {"wide_selector_every_select_at_zero",
         [](Netlist *n, Net *, Net *a, Net *b) {
             Array *sel = Vec({n->Gnd(), n->Gnd()});
             Array *data = Vec({a, b, b, a});
             Array out(2);
             n->AddWideSelector(sel, data, &out, 2, 0);
             delete sel;
             delete data;
             return static_cast<Net *>(out.At(0));
         },
         [](Net *out, Net *, Net *, Net *) { return out->IsGnd(); }},
    };
    for (const SelectorCase &c : cases) {
        Libset::Reset();
        Netlist *n = new Netlist(c.name, 0);
        Net *s = In(n, "s"), *a = In(n, "a"), *b = In(n, "b");
        Net *out = c.build(n, s, a, b);
        Out(n, "o", out);
        n->OptimizeInstances();
        Net *now = n->GetPort("o")->GetNet();
        ASSERT_NE(nullptr, now) << c.name;
        // The inputs as they are now (a join may have kept another net of the same wire).
        EXPECT_TRUE(c.check(now, n->GetPort("s")->GetNet(), n->GetPort("a")->GetNet(), n->GetPort("b")->GetNet()))
            << c.name;
        delete n;
    }
}

}  // namespace

namespace {

// A power with a one-bit exponent at 1: unsigned it is 1 and the base is copied; signed it is
// -1, whose value depends on the base, and the operator stays.
TEST_F(PassesShapesTest, PowerByAOneBitExponent)
{
    for (unsigned exponent_signed = 0; exponent_signed < 2; exponent_signed++) {
        Libset::Reset();
        Netlist *n = new Netlist("pow", 0);
        Net *a1 = In(n, "a1"), *a0 = In(n, "a0");
        Array *base = Vec({a1, a0});
        Array *exponent = Vec({n->Pwr()});
        Array o(2);
        n->AddPow(0, exponent_signed, base, exponent, &o, 2, 0);
        Out(n, "o1", static_cast<Net *>(o.At(0)));
        Out(n, "o0", static_cast<Net *>(o.At(1)));
        delete base;
        delete exponent;
        n->OptimizeInstances();
        unsigned pows = CountTypes(n)[OPER_POW];
        EXPECT_EQ(exponent_signed ? 1u : 0u, pows) << exponent_signed;
        if (!exponent_signed) {
            EXPECT_TRUE(SameNet(n, "o1", "a1"));
            EXPECT_TRUE(SameNet(n, "o0", "a0"));
        }
        delete n;
    }
}


// Elimination compares only instances that may be equal: comparators of one variable against
// distinct constants of one bit count (inputs alike as a set) meet no partner, and their pass
// reports no refused merge; equal ones, and adders with their operands exchanged, merge.
TEST_F(PassesShapesTest, EliminationComparesOnlyPossiblePartners)
{
    struct CseCase {
        const char *name;
        std::function<void(Netlist *)> build;
        std::map<unsigned, unsigned> expected;  // cell counts by type after elimination
        unsigned may_strand;                    // what the pass answers
    };
    // The 8-bit constants with four bits set, as nets (most significant first).
    auto constants = [](Netlist *n, std::vector<Array *> *out) {
        for (unsigned value = 0; value < 256; value++) {
            if (__builtin_popcount(value) != 4) continue;
            std::vector<Net *> bits;
            for (unsigned i = 8; i-- > 0;) bits.push_back((value >> i) & 1 ? n->Pwr() : n->Gnd());
            out->push_back(Vec(bits));
        }
    };
    auto variable = [](Netlist *n) {
        std::vector<Net *> bits;
        for (unsigned i = 0; i < 8; i++) bits.push_back(In(n, ("a" + std::to_string(i)).c_str()));
        return Vec(bits);
    };
    unsigned outputs = 0;
    auto out = [&outputs](Netlist *n, Net *net) { Out(n, ("o" + std::to_string(outputs++)).c_str(), net); };
    const std::vector<CseCase> cases = {
        {"equal_to_constants_of_one_bit_count",
         [&](Netlist *n) {
             Array *a = variable(n);
             std::vector<Array *> values;
             constants(n, &values);
             for (Array *v : values) {
                 Net *o = nullptr;
                 n->AddEqual(a, v, &o, 0);
                 out(n, o);
                 delete v;
             }
             delete a;
         },
         {{OPER_EQUAL, 70}, {PRIM_PWR, 1}, {PRIM_GND, 1}}, 0},
        {"less_than_constants_of_one_bit_count",
         [&](Netlist *n) {
             Array *a = variable(n);
             std::vector<Array *> values;
             constants(n, &values);
             for (Array *v : values) {
                 Net *o = nullptr;
                 n->AddLessThan(n->Gnd(), a, v, &o, 0);
                 out(n, o);
                 delete v;
             }
             delete a;
         },
         {{OPER_LESS_THAN, 70}, {PRIM_PWR, 1}, {PRIM_GND, 1}}, 0},
        {"equal_to_one_constant_twice",
         [&](Netlist *n) {
             Array *a = variable(n);
             std::vector<Array *> values;
             constants(n, &values);
             for (unsigned i = 0; i < 2; i++) {
                 Net *o = nullptr;
                 n->AddEqual(a, values[5], &o, 0);
                 out(n, o);
             }
             for (Array *v : values) delete v;
             delete a;
         },
         {{OPER_EQUAL, 1}, {PRIM_PWR, 1}, {PRIM_GND, 1}}, 0},
        {"adders_with_operands_exchanged",
         [&](Netlist *n) {
             Array *a = Vec({In(n, "x1"), In(n, "x0")});
             Array *b = Vec({In(n, "y1"), In(n, "y0")});
             for (unsigned swap = 0; swap < 2; swap++) {
                 Array o(2);
                 n->AddAdder(n->Gnd(), swap ? b : a, swap ? a : b, &o, nullptr, 0);
                 out(n, static_cast<Net *>(o.At(0)));
                 out(n, static_cast<Net *>(o.At(1)));
             }
             delete a;
             delete b;
         },
         {{OPER_ADDER, 1}, {PRIM_GND, 1}}, 0},
    };
    for (const CseCase &c : cases) {
        Libset::Reset();
        RuntimeVariables::Reset();
        Netlist *n = new Netlist(c.name, 0);
        outputs = 0;
        c.build(n);
        EXPECT_EQ(c.may_strand, n->Cse()) << c.name;
        EXPECT_EQ(c.expected, CountTypes(n)) << c.name;
        delete n;
    }
}

}  // namespace

// The Verilog writer's text: golden modules, names made legal and unique, concatenations,
// black boxes, comment switches and the file entry points with their messages.
#include <gtest/gtest.h>
#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "../util/message_recorder.h"
#include "Array.h"
#include "Cell.h"
#include "CountedNames.h"
#include "Fsm.h"
#include "Instance.h"
#include "Library.h"
#include "Map.h"
#include "Libset.h"
#include "Net.h"
#include "Netlist.h"
#include "Operators.h"
#include "Port.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "TypeRange.h"
#include "VeriWrite.h"
#include "netlist_equiv_helpers.h"

namespace {

class WriterTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetDatabaseForTest();
        ResetMessagePrinterForTest();
    }
    void TearDown() override { ResetDatabaseForTest(); }

    static std::string Write(Netlist *netlist)
    {
        std::ostringstream os;
        VeriWrite writer;
        EXPECT_EQ(writer.WriteNetlist(os, netlist), 1u);
        return os.str();
    }

    static bool Has(const std::string &text, const std::string &part) { return text.find(part) != std::string::npos; }

    // The views an instance bus of the bit tables connects to, by width: sub (4), sub2, sub1,
    // each with the input bus p.
    static void AddBusViews(Netlist *views[5])
    {
        for (unsigned width : {1u, 2u, 4u}) {
            views[width] = NewUserNetlist(width == 4 ? "sub" : ("sub" + std::to_string(width)).c_str());
            delete AddBusPorts(views[width], "p", width, DIR_IN);
        }
    }
    // The view of as many bits as a case's blank-separated list names.
    static Netlist *ViewOfBits(Netlist *const views[5], const std::string &bits)
    {
        return views[std::count(bits.begin(), bits.end(), ' ') + 1];
    }

    ToolDir _dir;
};

TEST_F(WriterTextTest, GoldenModuleWithEscapedNamesAndNoComments)
{
    RuntimeVariables::SetInt("db_verilog_writer_no_comments", 1);
    Netlist *top = NewUserNetlist("esc");
    Net *i = AddScalarPort(top, "i", DIR_IN);
    Net *ab = top->Buf(i, 0);
    ab->SetName("a.b");
    Net *first = top->Inv(ab, 0);
    first->SetName("1st");
    Net *kw = top->Inv(first, 0);
    kw->SetName("always");
    top->And(kw, ab, 0)->ConnectPort(top->AddPort(new Port("o", DIR_OUT, 0)));
    const char *expected = "\n"
                           "module esc (i, o);\n"
                           "    input i;\n"
                           "    output o;\n"
                           "    \n"
                           "    \n"
                           "    wire \\a.b , \\1st , \\always ;\n"
                           "    \n"
                           "    buf (\\a.b , i) ;\n"
                           "    not (\\1st , \\a.b ) ;\n"
                           "    not (\\always , \\1st ) ;\n"
                           "    and (o, \\always , \\a.b ) ;\n"
                           "    \n"
                           "endmodule\n";
    EXPECT_EQ(Write(top), expected);
}

// A user-declared net that a constant cell of its own module drives is printed as the
// constant where it is used: it is neither declared nor assigned (an assignment without the
// declaration would declare a net implicitly). A constant output port is assigned.
TEST_F(WriterTextTest, ConstantUserNetsAreUsedAsTheirValues)
{
    RuntimeVariables::SetInt("db_verilog_writer_no_comments", 1);
    Netlist *top = NewUserNetlist("k");
    Net *i = AddScalarPort(top, "i", DIR_IN);
    Net *zero = top->CreateGnd(0);
    zero->SetName("ones[0]");
    zero->SetLinefile(LineFile::Encode("k.v", 2));
    Net *one = top->CreatePwr(0);
    one->SetName("unused_one");
    one->SetLinefile(LineFile::Encode("k.v", 3));
    top->And(i, zero, 0)->ConnectPort(top->AddPort(new Port("o", DIR_OUT, 0)));
    top->CreatePwr(0)->ConnectPort(top->AddPort(new Port("p", DIR_OUT, 0)));
    const std::string text = Write(top);
    EXPECT_FALSE(Has(text, "ones[0]")) << text;
    EXPECT_FALSE(Has(text, "unused_one")) << text;
    EXPECT_TRUE(Has(text, "and (o, i, 1'b0) ;")) << text;
    EXPECT_TRUE(Has(text, "assign p = 1'b1;")) << text;
}

TEST_F(WriterTextTest, CommentsHeaderAndNoCommentsMode)
{
    Netlist *top = NewUserNetlist("c");
    top->SetLinefile(LineFile::Encode("c.v", 3));
    Net *i = AddScalarPort(top, "i", DIR_IN);
    Net *n = top->Inv(i, 0);
    n->ConnectPort(top->AddPort(new Port("o", DIR_OUT, 0)));
    n->Driver()->AddAtt(new Att("keep", "1"));
    std::string with = Write(top);
    EXPECT_TRUE(Has(with, "//\n// Dravik Verilog Description of module c\n//\n")) << with;
    EXPECT_TRUE(Has(with, "module c (i, o);   // c.v(3)")) << with;
    EXPECT_TRUE(Has(with, "not (o, i)  /* dravik keep=1 */ ;")) << with;
    RuntimeVariables::SetInt("db_verilog_writer_no_comments", 1);
    std::string without = Write(top);
    EXPECT_FALSE(Has(without, "//")) << without;
    EXPECT_FALSE(Has(without, "/*")) << without;
    EXPECT_TRUE(Has(without, "not (o, i) ;")) << without;
}

// Each statement's location comment names its own file, also when the files of the
// statements alternate.
TEST_F(WriterTextTest, LocationCommentsNameEachStatementsFile)
{
    Netlist *top = NewUserNetlist("loc");
    top->SetLinefile(LineFile::Encode("top.v", 3));
    Net *i = AddScalarPort(top, "i", DIR_IN);
    const struct {
        const char *file;
        unsigned line;
    } places[] = {{"a.v", 10}, {"b.v", 20}, {"a.v", 30}, {"top.v", 40}};
    Net *n = i;
    for (const auto &place : places) {
        n = top->Inv(n, 0);
        n->Driver()->SetLinefile(LineFile::Encode(place.file, place.line));
    }
    n->ConnectPort(top->AddPort(new Port("o", DIR_OUT, 0)));
    const std::string text = Write(top);
    EXPECT_TRUE(Has(text, "module loc (i, o);   // top.v(3)\n")) << text;
    for (const auto &place : places) {
        const std::string comment = std::string(";   // ") + place.file + "(" + std::to_string(place.line) + ")\n";
        EXPECT_TRUE(Has(text, comment)) << comment << " in\n" << text;
    }
    EXPECT_FALSE(Has(text, "b.v(10)") || Has(text, "a.v(20)") || Has(text, "b.v(30)") || Has(text, "a.v(40)")) << text;
}

TEST_F(WriterTextTest, BlackBoxComment)
{
    // A black box: ports, but no nets and no instances.
    Netlist *bb = NewUserNetlist("bb");
    bb->AddPort(new Port("x", DIR_IN, 0));
    Netlist *top = NewUserNetlist("top");
    Net *i = AddScalarPort(top, "i", DIR_IN);
    Instance *inst = top->AddInst(new Instance("u", bb, 0));
    inst->Connect(bb->GetPortAt(0), i);
    std::string text = Write(top);
    EXPECT_TRUE(Has(text, "// Dravik Verilog Description of module bb\n"
                          "// module not written out since it is a black box. \n//\n\n"))
        << text;
    EXPECT_FALSE(Has(text, "module bb (")) << text;
    EXPECT_TRUE(Has(text, "bb u (i);")) << text;
    RuntimeVariables::SetInt("db_verilog_writer_no_comments", 1);
    text = Write(top);
    EXPECT_FALSE(Has(text, "bb (")) << text;
    EXPECT_FALSE(Has(text, "black box")) << text;
}

TEST_F(WriterTextTest, RunCompressedConcatenation)
{
    Netlist *sub = NewUserNetlist("sub");
    Array *p = AddBusPorts(sub, "p", 8, DIR_IN);
    Netlist *top = NewUserNetlist("top");
    NetBus *d = top->AddNetBus(new NetBus("d", 7, 0, 0));
    Array nets;
    for (int k = 7; k >= 0; k--) {
        Net *net = top->AddNet(new Net((std::string("d") + std::to_string(k)).c_str(), 0));
        d->AddNet(net);
        nets.InsertLast(net);
    }
    Instance *inst = top->AddInst(new Instance("u", sub, 0));
    Netlist *view = inst->View();
    for (unsigned k = 0; k < 4; k++) inst->Connect(view->GetPortAt(k), static_cast<Net *>(nets.At(k)));
    inst->Connect(view->GetPortAt(4), top->Gnd());
    inst->Connect(view->GetPortAt(5), top->Gnd());
    inst->Connect(view->GetPortAt(6), top->Pwr());
    // The whole net bus and a slice of it, each the only reference of a connection.
    Instance *whole = top->AddInst(new Instance("w", sub, 0));
    for (unsigned k = 0; k < 8; k++) whole->Connect(view->GetPortAt(k), static_cast<Net *>(nets.At(k)));
    Netlist *sub4 = NewUserNetlist("sub4");
    delete AddBusPorts(sub4, "p", 4, DIR_IN);
    Instance *slice = top->AddInst(new Instance("s", sub4, 0));
    for (unsigned k = 0; k < 4; k++) slice->Connect(sub4->GetPortAt(k), static_cast<Net *>(nets.At(k + 2)));
    std::string text = Write(top);
    EXPECT_TRUE(Has(text, "sub u ({d[7:4], 3'b001, Open_0});")) << text;
    EXPECT_TRUE(Has(text, "sub w (d);")) << text;
    EXPECT_TRUE(Has(text, "sub4 s (d[5:2]);")) << text;
    EXPECT_TRUE(Has(text, "wire Open_0;")) << text;
    EXPECT_TRUE(Has(text, "wire [7:0]d;")) << text;
    delete p;
}

// The bits of an instance bus on the bits of the parent's port buses: runs in bus order are
// written as one select, a net that carries a second port is written by the port chosen for
// it, and a run ends where the next bit is not the next member. A connection that is one run
// is written without braces.
TEST_F(WriterTextTest, PortBusRunsInConcatenations)
{
    struct Case {
        const char *bits; // per bit of the instance bus, most significant first: a or b and an index
        const char *text;
    } cases[] = {
        {"a3 a2 a1 a0", "sub u (a);"},
        {"a2 a1", "sub2 u (a[2:1]);"},
        {"a1 a2", "sub2 u ({a[1], a[2]});"},
        {"a2 c", "sub2 u ({a[2], c});"},
        {"b0", "sub1 u (b[0]);"},
        {"a0 a1 a2 a3", "sub u ({a[0], a[1], a[2], a[3]});"},
        {"a3 a2 b1 b0", "sub u ({a[3:2], b[1:0]});"},
        {"a3 b2 a1 b0", "sub u ({a[3], b[2], a[1], b[0]});"},
        {"a2 a1 a0 a3", "sub u ({a[2:0], a[3]});"},
        {"a3 a2 c a0", "sub u ({a[3:2], c, a[0]});"},
        {"b3 c c b0", "sub u ({b[3], c, c, b[0]});"},
    };
    // The instance's view has a bus of as many bits as the case gives: sub (4), sub2, sub1.
    Netlist *subs[5] = {};
    AddBusViews(subs);
    unsigned n = 0;
    for (const Case &c : cases) {
        Netlist *sub = ViewOfBits(subs, c.bits);
        Netlist *top = NewUserNetlist(("top" + std::to_string(n++)).c_str());
        Array *a = AddBusPorts(top, "a", 4, DIR_IN);
        Array *b = AddBusPorts(top, "b", 4, DIR_IN);
        // Where a case names c, the net of a[1] carries the output port c too.
        Net *shared = static_cast<Net *>(a->At(2));
        if (std::string(c.bits).find('c') != std::string::npos) shared->ConnectPort(top->AddPort(new Port("c", DIR_OUT, 0)));
        Instance *inst = top->AddInst(new Instance("u", sub, 0));
        std::istringstream bits(c.bits);
        std::string bit;
        for (unsigned k = 0; bits >> bit; k++) {
            Net *net = bit == "c" ? shared : static_cast<Net *>((bit[0] == 'a' ? a : b)->At(3 - (unsigned)(bit[1] - '0')));
            inst->Connect(inst->View()->GetPortAt(k), net);
        }
        const std::string text = Write(top);
        EXPECT_TRUE(Has(text, c.text)) << c.bits << "\n" << text;
        delete a;
        delete b;
    }
}

// Instances in turn on two port buses of one parent, a whose nets carry its members alone and
// b whose b[2] net carries the output port c too: what is known of the first bus is not taken
// for the second, nor lost for the first met again.
TEST_F(WriterTextTest, PortBusRunsOfInstancesInTurnOnTwoBuses)
{
    Netlist *subs[5] = {};
    AddBusViews(subs);
    Netlist *top = NewUserNetlist("top");
    Array *a = AddBusPorts(top, "a", 4, DIR_IN);
    Array *b = AddBusPorts(top, "b", 4, DIR_IN);
    static_cast<Net *>(b->At(1))->ConnectPort(top->AddPort(new Port("c", DIR_OUT, 0)));
    const Array *const buses[] = {a, b, a, b};
    for (unsigned i = 0; i < 4; i++) {
        Instance *inst = top->AddInst(new Instance(("u" + std::to_string(i)).c_str(), subs[4], 0));
        for (unsigned k = 0; k < 4; k++) inst->Connect(inst->View()->GetPortAt(k), static_cast<Net *>(buses[i]->At(k)));
    }
    const std::string text = Write(top);
    for (const char *statement : {"sub u0 (a);", "sub u1 ({b[3], c, b[1:0]});", "sub u2 (a);", "sub u3 ({b[3], c, b[1:0]});"})
        EXPECT_TRUE(Has(text, statement)) << statement << "\n" << text;
    delete a;
    delete b;
}

// An instance bus on every member of one of the parent's port buses in bus order is the
// port bus by name; not so when a member's net carries another port too, is driven by a
// constant, or the members come in another order. The parent's buses: a [3:0], r [0:3],
// s [0:0], and a [3:0] again with the case's change on its member a[1].
TEST_F(WriterTextTest, WholePortBusesOfTheParent)
{
    struct Case {
        const char *bus;    // a, r or s
        const char *order;  // the bus indexes the instance's bits connect to, most significant first
        const char *change; // on a[1]: "port" (its net on the output q too), "constant" (driven by 0), "" none
        const char *text;
    } cases[] = {
        {"a", "3210", "", "sub u (a);"},
        {"r", "0123", "", "sub u (r);"},
        {"s", "0", "", "sub1 u (s[0]);"},
        {"a", "0123", "", "sub u ({a[0], a[1], a[2], a[3]});"},
        {"a", "2210", "", "sub u ({a[2], a[2:0]});"},
        {"a", "3210", "port", "sub u ({a[3:2], q, a[0]});"},
        {"a", "3210", "constant", "sub u ({a[3:2], 1'b0, a[0]});"},
    };
    Netlist *subs[5] = {};
    AddBusViews(subs);
    unsigned n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.bus) + " " + c.order + " " + c.change);
        const std::string name = c.bus, order = c.order, change = c.change;
        const unsigned width = name == "s" ? 1 : 4;
        Netlist *top = NewUserNetlist(("top" + std::to_string(n++)).c_str());
        // Members from the left bound; r and s ascend.
        PortBus *bus = top->AddPortBus(new PortBus(c.bus, name == "a" ? 3 : 0, name == "a" ? 0 : 1, DIR_IN, 0));
        Net *members[4] = {};
        for (unsigned k = 0; k < width; k++) {
            const int index = name == "a" ? 3 - (int)k : (int)k;
            const std::string member = name + "[" + std::to_string(index) + "]";
            Port *port = top->AddPort(new Port(member.c_str(), DIR_IN, 0));
            bus->AddPort(port);
            Net *net = index == 1 && change == "constant"
                           ? top->CreateGnd(0)
                           : top->AddNet(new Net((name + "_" + std::to_string(index)).c_str(), 0));
            net->ConnectPort(port);
            if (index == 1 && change == "port") net->ConnectPort(top->AddPort(new Port("q", DIR_OUT, 0)));
            members[index] = net;
        }
        Instance *inst = top->AddInst(new Instance("u", subs[width], 0));
        for (unsigned k = 0; k < width; k++) inst->Connect(inst->View()->GetPortAt(k), members[order[k] - '0']);
        const std::string text = Write(top);
        EXPECT_TRUE(Has(text, c.text)) << text;
    }
}

// The bits of an instance bus on members of the parent's own net buses (d [3:0], e [0:3], s [0:0]): a
// run of members in bus order is one select, the whole bus its name; a run ends at a member
// out of order, a repeated one, a constant (a net or a member driven by one), a member on a
// port, a net of no bus or a member of another bus.
TEST_F(WriterTextTest, NetBusRunsInConcatenations)
{
    struct Case {
        const char *bits; // per bit of the instance bus, most significant first: d, e and an index,
                          // k for the constant 0, n for a net of no bus, s0 for the member of s
        const char *text;
        int grounded = -1; // the index of d whose member is driven by the constant 0
        int on_port = -1;  // the index of d whose member is on the output port q too
    } cases[] = {
        {"d3 d2 d1 d0", "sub u (d);"},
        {"d0 d1 d2 d3", "sub u ({d[0], d[1], d[2], d[3]});"},
        {"d3 d2 d1 d1", "sub u ({d[3:1], d[1]});"},
        {"d3 d2 d1 d0", "sub u ({d[3:2], 1'b0, d[0]});", 1},
        {"d3 d2 d1 d0", "sub u ({1'b0, d[2:0]});", 3},
        {"d3 d2 d1 d0", "sub u ({d[3:1], 1'b0});", 0},
        {"d3 d2 d1 d0", "sub u ({d[3:2], q, d[0]});", -1, 1},
        {"d2 d1", "sub2 u (d[2:1]);"},
        {"d0", "sub1 u (d[0]);"},
        {"d1 d2", "sub2 u ({d[1], d[2]});"},
        {"e0 e1 e2 e3", "sub u (e);"},
        {"e1 e2", "sub2 u (e[1:2]);"},
        {"e3 e2", "sub2 u ({e[3], e[2]});"},
        {"d3 d2 e1 e2", "sub u ({d[3:2], e[1:2]});"},
        {"d3 d2 d2 d1", "sub u ({d[3:2], d[2:1]});"},
        {"d1 d0 d3 d2", "sub u ({d[1:0], d[3:2]});"},
        {"d3 k d1 d0", "sub u ({d[3], 1'b0, d[1:0]});"},
        {"d3 d2 n d0", "sub u ({d[3:2], n, d[0]});"},
        {"e0 e1 e2 d0", "sub u ({e[0:2], d[0]});"},
        {"s0", "sub1 u (s[0]);"},
    };
    Netlist *subs[5] = {};
    AddBusViews(subs);
    unsigned n = 0;
    for (const Case &c : cases) {
        Netlist *sub = ViewOfBits(subs, c.bits);
        Netlist *top = NewUserNetlist(("top" + std::to_string(n++)).c_str());
        // Members by index: d from 3 down to 0, e from 0 up to 3.
        NetBus *buses[2] = {top->AddNetBus(new NetBus("d", 3, 0, 0)), top->AddNetBus(new NetBus("e", 0, 3, 0))};
        Net *members[2][4] = {};
        for (unsigned b = 0; b < 2; b++) {
            for (unsigned k = 0; k < 4; k++) {
                const int index = b ? (int)k : 3 - (int)k;
                Net *net = !b && index == c.grounded
                               ? top->CreateGnd(0)
                               : top->AddNet(new Net((std::string(b ? "e_" : "d_") + std::to_string(index)).c_str(), 0));
                if (!b && index == c.on_port) net->ConnectPort(top->AddPort(new Port("q", DIR_OUT, 0)));
                buses[b]->AddNet(net);
                members[b][index] = net;
            }
        }
        Net *loose = top->AddNet(new Net("n", 0));
        // s [0:0]: a bus of one member.
        Net *single = top->AddNet(new Net("s_0", 0));
        top->AddNetBus(new NetBus("s", 0, 0, 0))->AddNet(single);
        Instance *inst = top->AddInst(new Instance("u", sub, 0));
        std::istringstream bits(c.bits);
        std::string bit;
        for (unsigned k = 0; bits >> bit; k++) {
            Net *net = bit == "k"    ? top->Gnd()
                       : bit == "n"  ? loose
                       : bit == "s0" ? single
                                     : members[bit[0] == 'e'][bit[1] - '0'];
            inst->Connect(inst->View()->GetPortAt(k), net);
        }
        const std::string text = Write(top);
        EXPECT_TRUE(Has(text, c.text)) << c.bits << "\n" << text;
    }
}

// Instances of views of different widths in turn, each instance bus on a net bus of the parent
// whole, in another order, or in part: each is written by its own view's members.
TEST_F(WriterTextTest, InstancesOfViewsInTurnWriteTheirOwnBuses)
{
    Netlist *subs[5] = {};
    AddBusViews(subs);
    Netlist *top = NewUserNetlist("top");
    // d [3:0] and e [1:0], members by index.
    Net *members[2][4] = {};
    for (unsigned b = 0; b < 2; b++) {
        const int left = b ? 1 : 3;
        NetBus *bus = top->AddNetBus(new NetBus(b ? "e" : "d", left, 0, 0));
        for (int index = left; index >= 0; index--) {
            Net *net = top->AddNet(new Net((std::string(b ? "e_" : "d_") + std::to_string(index)).c_str(), 0));
            bus->AddNet(net);
            members[b][index] = net;
        }
    }
    struct Row {
        const char *bits; // per bit of the instance bus, most significant first: d or e and an index
        const char *text;
    } rows[] = {
        {"d3 d2 d1 d0", "sub u0 (d);"},
        {"e1 e0", "sub2 u1 (e);"},
        {"d0 d1 d2 d3", "sub u2 ({d[0], d[1], d[2], d[3]});"},
        {"e0", "sub1 u3 (e[0]);"},
        {"d3 d2 d1 d0", "sub u4 (d);"},
        {"d2 d1", "sub2 u5 (d[2:1]);"},
    };
    unsigned n = 0;
    for (const Row &row : rows) {
        Instance *inst = top->AddInst(new Instance(("u" + std::to_string(n++)).c_str(), ViewOfBits(subs, row.bits), 0));
        std::istringstream bits(row.bits);
        std::string bit;
        for (unsigned k = 0; bits >> bit; k++)
            inst->Connect(inst->View()->GetPortAt(k), members[bit[0] == 'e'][bit[1] - '0']);
    }
    const std::string text = Write(top);
    for (const Row &row : rows) EXPECT_TRUE(Has(text, row.text)) << row.text << "\n" << text;
}

// A net bus is declared once whatever the order of its members among the netlist's nets and
// whether they are user nets (with a location) or internal ones: members of two buses
// interleaved, a bus whose first member is internal and its next a user net. The buses with
// a user member come first, in the order of their first user members; then the others.
TEST_F(WriterTextTest, NetBusDeclaredOnceWhateverItsMembersOrder)
{
    struct Case {
        const char *members; // in the order the netlist takes them: bus, index, * for an internal net
        char first;          // the bus declared first
    } cases[] = {
        {"d1 d0 e1 e0", 'd'},   {"d1 e1 d0 e0", 'd'},     {"d1* d0 e1 e0*", 'd'},
        {"d1* e1 d0 e0*", 'e'}, {"d1* d0* e1* e0*", 'd'}, {"e0 d1* e1* d0", 'e'},
        {"d1* e1* d0* e0", 'e'},
    };
    unsigned n = 0;
    for (const Case &c : cases) {
        Netlist *top = NewUserNetlist(("top" + std::to_string(n++)).c_str());
        NetBus *buses[2] = {top->AddNetBus(new NetBus("d", 1, 0, 0)), top->AddNetBus(new NetBus("e", 1, 0, 0))};
        Net *members[2][2] = {};
        std::istringstream list(c.members);
        std::string member;
        while (list >> member) {
            const unsigned b = member[0] == 'e', index = (unsigned)(member[1] - '0');
            const LineFileWord linefile = member.size() > 2 ? 0 : LineFile::Encode("a.v", 3);
            members[b][index] = top->AddNet(new Net(member.substr(0, 2).c_str(), linefile));
        }
        for (unsigned b = 0; b < 2; b++) {
            buses[b]->AddNet(members[b][1]);
            buses[b]->AddNet(members[b][0]);
        }
        const std::string text = Write(top);
        for (const char *declaration : {"wire [1:0]d;", "wire [1:0]e;"}) {
            size_t count = 0;
            for (size_t at = text.find(declaration); at != std::string::npos; at = text.find(declaration, at + 1)) count++;
            EXPECT_EQ(count, 1u) << c.members << ": " << declaration << "\n" << text;
        }
        const bool d_first = text.find("wire [1:0]d;") < text.find("wire [1:0]e;");
        EXPECT_EQ(d_first, c.first == 'd') << c.members << "\n" << text;
    }
}

// A net bus declared with power-up values has the init attribute whichever members hold a
// value (the left bound first, x where none), also past an empty position, and none without.
TEST_F(WriterTextTest, NetBusInitAttributeFromAnyMember)
{
    struct Case {
        const char *values; // by position from the left bound: a value, - for none, _ for no member
        const char *attribute;
    } cases[] = {
        {"1---", "(* init = 4'b1xxx *) wire [3:0]d;"}, {"---0", "(* init = 4'bxxx0 *) wire [3:0]d;"},
        {"-1-0", "(* init = 4'bx1x0 *) wire [3:0]d;"}, {"_--1", "(* init = 4'bxxx1 *) wire [3:0]d;"},
        {"----", "    wire [3:0]d;"},
    };
    unsigned n = 0;
    for (const Case &c : cases) {
        Netlist *top = NewUserNetlist(("top" + std::to_string(n++)).c_str());
        NetBus *bus = top->AddNetBus(new NetBus("d", 3, 0, LineFile::Encode("a.v", 3)));
        for (unsigned k = 0; k < 4; k++) {
            if (c.values[k] == '_') {
                bus->AddNet(nullptr);
                continue;
            }
            Net *net = top->AddNet(new Net(("d" + std::to_string(3 - k)).c_str(), LineFile::Encode("a.v", 3)));
            if (c.values[k] != '-') net->SetInitValue(c.values[k]);
            bus->AddNet(net);
        }
        const std::string text = Write(top);
        EXPECT_TRUE(Has(text, c.attribute)) << c.values << "\n" << text;
        EXPECT_EQ(Has(text, "init ="), std::string(c.values).find_first_of("01") != std::string::npos)
            << c.values << "\n" << text;
    }
}

// Open nets are declared for the open bits of an instance only: an instance whose
// references cover its view is passed over, a reference left by a port the view no longer
// holds covers nothing, and a net keeps its name at its declaration and at each connection.
TEST_F(WriterTextTest, OpenNetsOnlyForOpenBits)
{
    struct Case {
        const char *what;
        unsigned open_bit;   // bit of p left open (4: none)
        unsigned drop_q;     // q is connected, then taken off the view
        const char *connection;
    };
    const Case cases[] = {
        {"all connected", 4, 0, "sub u ({\\v[3] , \\v[2] , \\v[1] , \\v[0] }, \\v[3] );"},
        {"bit 1 open", 1, 0, "sub u ({\\v[3] , \\v[2] , Open_0, \\v[0] }, \\v[3] );"},
        {"bit 1 open, q gone", 1, 1, "sub u ({\\v[3] , \\v[2] , Open_0, \\v[0] });"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ResetDatabaseForTest();
        Netlist *sub = NewUserNetlist("sub");
        Array *p = AddBusPorts(sub, "p", 4, DIR_IN);
        AddScalarPort(sub, "q", DIR_IN);
        Netlist *top = NewUserNetlist("top");
        Net *v[4];
        for (unsigned k = 0; k < 4; k++) v[k] = top->AddNet(new Net(("v[" + std::to_string(3 - k) + "]").c_str(), 0));
        Instance *inst = top->AddInst(new Instance("u", sub, 0));
        Netlist *view = inst->View();
        for (unsigned k = 0; k < 4; k++)
            if (k != 3 - c.open_bit) inst->Connect(view->GetPortAt(k), v[k]);
        Port *q = view->GetPort("q");
        inst->Connect(q, v[0]);
        if (c.drop_q) view->RemovePort(q);
        const std::string text = Write(top);
        EXPECT_TRUE(Has(text, c.connection)) << text;
        EXPECT_EQ(Has(text, "wire Open_0;"), c.open_bit < 4) << text;
        EXPECT_TRUE(Has(text, "wire \\v[3] , \\v[2] , \\v[1] , \\v[0] ;")) << text;
        delete p;
        if (c.drop_q) {
            delete inst;
            delete q;
        }
    }
}

// The open nets of each module are its own: a module whose instances have every port
// connected declares none, while the module below it with an open bit declares its own,
// whether or not the netlists' collection walks the instances' references (with external
// nets allowed it does and tells the connected modules apart on the way).
TEST_F(WriterTextTest, OpenNetsDeclaredPerModule)
{
    for (const unsigned external : {1u, 0u}) {
        SCOPED_TRACE(external ? "external nets allowed" : "no external nets");
        ResetDatabaseForTest();
        RuntimeVariables::SetInt("db_allow_external_nets", (int)external);
        Netlist *sub = NewUserNetlist("sub");
        delete AddBusPorts(sub, "p", 4, DIR_IN);
        Netlist *mid = NewUserNetlist("mid");
        Array *m = AddBusPorts(mid, "m", 4, DIR_IN);
        Instance *u = mid->AddInst(new Instance("u", sub, 0));
        for (unsigned k = 0; k < 4; k++)
            if (k != 2) u->Connect(sub->GetPortAt(k), static_cast<Net *>(m->At(k)));
        Netlist *top = NewUserNetlist("top");
        Array *t = AddBusPorts(top, "t", 4, DIR_IN);
        Instance *w = top->AddInst(new Instance("w", mid, 0));
        for (unsigned k = 0; k < 4; k++) w->Connect(mid->GetPortAt(k), static_cast<Net *>(t->At(k)));
        const std::string text = Write(top);
        const size_t mid_at = text.find("module mid (");
        const size_t top_at = text.find("module top (");
        ASSERT_NE(mid_at, std::string::npos) << text;
        ASSERT_NE(top_at, std::string::npos) << text;
        const std::string mid_text = text.substr(mid_at, text.find("endmodule", mid_at) - mid_at);
        const std::string top_text = text.substr(top_at, text.find("endmodule", top_at) - top_at);
        EXPECT_TRUE(Has(mid_text, "wire Open_0;")) << text;
        EXPECT_TRUE(Has(mid_text, "Open_0, m[0]}")) << text;
        EXPECT_FALSE(Has(top_text, "Open_")) << text;
        EXPECT_TRUE(Has(top_text, "mid w (t);")) << text;
        delete m;
        delete t;
    }
}

// An instance's text does not depend on the order its ports were connected in, which decides
// how its table holds the references (each in the slot of its port's position, or by an
// index): whole buses, open bits and their declarations, and a reference left on a port the
// view no longer has, which leaves no port of the view open.
TEST_F(WriterTextTest, InstanceTextAlikeWhateverOrderItsPortsWereConnectedIn)
{
    struct Case {
        const char *what;
        int open_bit;      // member of p left open (-1: none)
        unsigned extra;    // a further port, connected and then taken off the view
        const char *connection;
        int freed_bit = -1; // member of p connected, then disconnected again
    };
    const Case cases[] = {
        {"all connected", -1, 0, "sub u (n, d, e);"},
        {"bit 2 of p open", 2, 0, "sub u (n, {d[3], Open_0, d[1:0]}, e);"},
        {"bit 0 of p open", 0, 0, "sub u (n, {d[3:1], Open_0}, e);"},
        {"a port gone", -1, 1, "sub u (n, d, e);"},
        {"bit 1 of p disconnected", -1, 0, "sub u (n, {d[3:2], Open_0, d[0]}, e);", 1},
    };
    for (const Case &c : cases) {
        for (const unsigned reverse : {0u, 1u}) {
            SCOPED_TRACE(std::string(c.what) + (reverse ? ", connected last port first" : ", in port order"));
            ResetDatabaseForTest();
            // Ports by position: c, p[3:0], o[1:0] (and x).
            Netlist *sub = NewUserNetlist("sub");
            AddScalarPort(sub, "c", DIR_IN);
            delete AddBusPorts(sub, "p", 4, DIR_IN);
            delete AddBusPorts(sub, "o", 2, DIR_OUT);
            if (c.extra) AddScalarPort(sub, "x", DIR_IN);
            Netlist *top = NewUserNetlist("top");
            NetBus *d = top->AddNetBus(new NetBus("d", 3, 0, 0));
            NetBus *e = top->AddNetBus(new NetBus("e", 1, 0, 0));
            Net *nets[7];
            nets[0] = top->AddNet(new Net("n", 0));
            for (unsigned k = 0; k < 4; k++) d->AddNet(nets[1 + k] = top->AddNet(new Net(("d_" + std::to_string(3 - k)).c_str(), 0)));
            for (unsigned k = 0; k < 2; k++) e->AddNet(nets[5 + k] = top->AddNet(new Net(("e_" + std::to_string(1 - k)).c_str(), 0)));
            Instance *inst = top->AddInst(new Instance("u", sub, 0));
            Netlist *view = inst->View();
            const unsigned ports = c.extra ? 8 : 7;
            for (unsigned i = 0; i < ports; i++) {
                const unsigned k = reverse ? ports - 1 - i : i;
                if (c.open_bit >= 0 && k == 1 + (3 - (unsigned)c.open_bit)) continue;
                inst->Connect(view->GetPortAt(k), k < 7 ? nets[k] : nets[0]);
            }
            if (c.freed_bit >= 0) inst->Disconnect(view->GetPortAt(1 + (3 - (unsigned)c.freed_bit)));
            Port *x = c.extra ? view->GetPort("x") : nullptr;
            if (x) view->RemovePort(x);
            const std::string text = Write(top);
            EXPECT_TRUE(Has(text, c.connection)) << text;
            EXPECT_EQ(Has(text, "wire Open_0;"), c.open_bit >= 0 || c.freed_bit >= 0) << text;
            if (x) {
                delete inst;
                delete x;
            }
        }
    }
}

TEST_F(WriterTextTest, UniqueNamesAcrossPortsNetsAndInstances)
{
    Netlist *sub = NewUserNetlist("sub");
    Net *x = AddScalarPort(sub, "x", DIR_IN);
    Netlist *top = NewUserNetlist("top");
    Port *a = top->AddPort(new Port("a", DIR_IN, 0));
    Net *pa = top->AddNet(new Net("pa", 0));
    pa->ConnectPort(a);
    Net *inner = top->Inv(pa, 0);
    inner->SetName("a");
    Instance *inst = top->AddInst(new Instance("a", sub, 0));
    inst->Connect(sub->GetPortAt(0), inner);
    (void)x;
    std::string text = Write(top);
    EXPECT_TRUE(Has(text, "wire a_c;")) << text;
    EXPECT_TRUE(Has(text, "not (a_c, a) ;")) << text;
    EXPECT_TRUE(Has(text, "sub a_c_c (a_c);")) << text;
}

// Instances that keep their own names take no entries of the writer's name space: each one
// renamed (by a net of its name, or escaped) still keeps clear of them, and a later one of
// the text an earlier one was given takes it over, whatever the order, also after hundreds
// of renamed instances.
TEST_F(WriterTextTest, InstanceNamesStayUniqueBesideHeldOnes)
{
    struct Case {
        std::vector<std::string> insts;   // in the order added
        std::vector<std::string> written; // each one's name as written
        unsigned before;                  // escaped instances added first
    } cases[] = {
        {{"foo_c", "foo"}, {"foo_c", "foo_c_c"}, 0},
        {{"foo", "foo_c"}, {"foo_c_c", "foo_c"}, 0},
        {{"a.b", "\\a.b "}, {"\\a.b_c ", "\\a.b "}, 0},
        {{"\\a.b ", "a.b"}, {"\\a.b ", "\\a.b_c "}, 0},
        {{"foo", "foo_c", "a.b", "\\a.b "}, {"foo_c_c", "foo_c", "\\a.b_c ", "\\a.b "}, 300},
        {{"foo_c", "foo", "\\a.b ", "a.b", "u1"}, {"foo_c", "foo_c_c", "\\a.b ", "\\a.b_c ", "u1"}, 300},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.insts[0] + " first, " + std::to_string(c.before) + " before");
        ResetDatabaseForTest();
        Netlist *sub = NewUserNetlist("sub");
        AddScalarPort(sub, "x", DIR_IN);
        Netlist *top = NewUserNetlist("t");
        Net *i = AddScalarPort(top, "i", DIR_IN);
        // A net of the name "foo" that the instance of that name must keep clear of.
        top->Buf(i, 0)->SetName("foo");
        auto add = [&](const std::string &name) {
            Instance *inst = top->AddInst(new Instance(name.c_str(), sub, 0));
            ASSERT_STREQ(inst->Name(), name.c_str());
            inst->Connect(sub->GetPortAt(0), i);
        };
        for (unsigned k = 0; k < c.before; k++) add("f." + std::to_string(k));
        for (const std::string &name : c.insts) add(name);
        const std::string text = Write(top);
        for (unsigned k = 0; k < c.insts.size(); k++)
            EXPECT_TRUE(Has(text, "sub " + c.written[k] + " (i);")) << c.insts[k] << " as " << c.written[k] << "\n" << text;
        for (unsigned k = 0; k < c.before; k++) EXPECT_TRUE(Has(text, "sub \\f." + std::to_string(k) + "  (i);")) << k;
        // Each name once: no two instances, nor an instance and the net, share one.
        std::vector<std::string> all(c.written);
        all.push_back("foo");
        std::sort(all.begin(), all.end());
        EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
    }
}

// A net named with the escaped text another net is given takes that text over, whichever of
// the two comes first; the other one is written under its new name at its declaration and
// at every connection alike, also when hundreds of nets were named before the two.
TEST_F(WriterTextTest, NetTakingAnotherNetsEscapedTextIsWrittenAlikeEverywhere)
{
    struct Case {
        const char *first, *second;         // the names of the two nets, in the order made
        const char *first_out, *second_out; // as written
        unsigned before;                    // nets made before the two
    } cases[] = {
        {"a[0]", "\\a[0] ", "\\a[0]_c ", "\\a[0] ", 0},
        {"\\a[0] ", "a[0]", "\\a[0] ", "\\a[0]_c ", 0},
        {"a[0]", "\\a[0] ", "\\a[0]_c ", "\\a[0] ", 300},
        {"\\a[0] ", "a[0]", "\\a[0] ", "\\a[0]_c ", 300},
    };
    for (const Case &c : cases) {
        ResetDatabaseForTest();
        Netlist *top = NewUserNetlist("t");
        Net *i = AddScalarPort(top, "i", DIR_IN);
        for (unsigned k = 0; k < c.before; k++) top->Inv(i, 0)->SetName(("f[" + std::to_string(k) + "]").c_str());
        Net *first = top->Inv(i, 0);
        first->SetName(c.first);
        Net *second = top->Inv(first, 0);
        second->SetName(c.second);
        top->Buf(second, 0)->ConnectPort(top->AddPort(new Port("o", DIR_OUT, 0)));
        // Long lists are broken into lines: compared as one line.
        const std::string text = std::regex_replace(Write(top), std::regex("\n +"), "");
        const std::string a = c.first_out, b = c.second_out;
        for (const std::string &part : {a + ", " + b + ";", "not (" + a + ", i) ;", "not (" + b + ", " + a + ") ;",
                                        "buf (o, " + b + ") ;"})
            EXPECT_TRUE(Has(text, part)) << "'" << part << "' with '" << c.first << "' first:\n" << text;
        EXPECT_TRUE(Has(text, c.before ? "wire \\f[0] , " : "wire " + a + ", " + b + ";")) << text;
        for (unsigned k = 0; k < c.before; k++) {
            const std::string filler = "\\f[" + std::to_string(k) + "] ";
            EXPECT_TRUE(Has(text, "not (" + filler + ", i) ;")) << filler;
        }
    }
}

// Unnamed nets are written under their counted names, spelled where they are written: a name
// whose text was never read stays unwritten through the writing. A port, a renamed net or an
// instance of the same name around them changes neither.
TEST_F(WriterTextTest, CountedNetNamesWrittenWithoutTheirTexts)
{
    enum Extra { kNone, kPortOfTheName, kRenamedNetFirst, kInstanceOfTheName };
    struct Case {
        Extra extra;
        const char *suffix; // of the name of the chain's third net as written
    } cases[] = {{kNone, ""}, {kPortOfTheName, "_c"}, {kRenamedNetFirst, ""}, {kInstanceOfTheName, ""}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.extra);
        ResetDatabaseForTest();
        Netlist *sub = NewUserNetlist("sub");
        AddScalarPort(sub, "x", DIR_IN);
        Netlist *top = NewUserNetlist("t");
        Net *i = AddScalarPort(top, "i", DIR_IN);
        Net *from = i;
        if (c.extra == kRenamedNetFirst) {
            from = top->Inv(i, 0);
            from->SetName("a.b");
        }
        std::vector<Net *> chain;
        for (unsigned k = 0; k < 40; k++) chain.push_back(from = top->Inv(from, 0));
        top->Buf(from, 0)->ConnectPort(top->AddPort(new Port("o", DIR_OUT, 0)));
        // The names as the nets hold them, spelled without writing a text.
        std::vector<std::string> names;
        std::vector<bool> unwritten;
        for (Net *net : chain) {
            ASSERT_TRUE(CountedNames::Holds(net->HeldName()));
            char spelling[CountedNames::SPELL_BYTES];
            CountedNames::Spell(net->HeldName(), spelling);
            names.push_back(spelling);
            unwritten.push_back(CountedNames::Unwritten(net->HeldName()) != 0);
        }
        if (c.extra == kPortOfTheName) {
            Net *p = top->AddNet(new Net("p", 0));
            p->ConnectPort(top->AddPort(new Port(names[2].c_str(), DIR_IN, 0)));
        } else if (c.extra == kInstanceOfTheName) {
            top->AddInst(new Instance(names[2].c_str(), sub, 0))->Connect(sub->GetPortAt(0), chain[5]);
        }
        const std::string text = std::regex_replace(Write(top), std::regex("\n +"), "");
        std::vector<std::string> written = names;
        written[2] += c.suffix;
        EXPECT_TRUE(Has(text, "not (" + written[0] + ", " + (c.extra == kRenamedNetFirst ? "\\a.b " : "i") + ") ;"))
            << text;
        for (unsigned k = 1; k < chain.size(); k++)
            EXPECT_TRUE(Has(text, "not (" + written[k] + ", " + written[k - 1] + ") ;")) << written[k] << "\n" << text;
        EXPECT_TRUE(Has(text, written[1] + ", " + written[2] + ", " + written[3])) << text;
        EXPECT_TRUE(Has(text, "buf (o, " + written.back() + ") ;")) << text;
        if (c.extra == kInstanceOfTheName) {
            EXPECT_TRUE(Has(text, "sub " + names[2] + "_c (" + written[5] + ");")) << text;
        }
        // Only the name the port or the instance shares is read (to rename the net, or looked
        // up among the nets to rename the instance).
        for (unsigned k = 0; k < chain.size(); k++) {
            if (!unwritten[k] || (c.extra != kNone && c.extra != kRenamedNetFirst && k == 2)) continue;
            EXPECT_TRUE(CountedNames::Unwritten(chain[k]->HeldName())) << names[k];
        }
    }
}

TEST_F(WriterTextTest, TwoViewsOfOneCellAndPortAssignments)
{
    Library *lib = Libset::Global()->AddLibrary(new Library("lib", 0));
    Cell *cpu = lib->AddCell(new Cell("cpu", 0));
    Netlist *rtl = cpu->AddNetlist(new Netlist("rtl", 0));
    Netlist *gate = cpu->AddNetlist(new Netlist("gate", 0));
    // Two inputs on one net: the other input is assigned from the representative.
    Net *shared = rtl->AddNet(new Net("s", 0));
    shared->ConnectPort(rtl->AddPort(new Port("a", DIR_IN, 0)));
    shared->ConnectPort(rtl->AddPort(new Port("b", DIR_IN, 0)));
    Net *g = gate->Gnd();
    g->ConnectPort(gate->AddPort(new Port("o", DIR_OUT, 0)));
    std::ostringstream os;
    VeriWrite writer;
    ASSERT_EQ(writer.WriteLibrary(os, lib), 1u);
    std::string text = os.str();
    EXPECT_TRUE(Has(text, "module cpu (a, b);")) << text;
    EXPECT_TRUE(Has(text, "assign a = b;")) << text;
    EXPECT_TRUE(Has(text, "module cpu_gate (o);")) << text;
    EXPECT_TRUE(Has(text, "assign o = 1'b0;")) << text;
    // An entry call with nothing to write answers 0.
    EXPECT_EQ(writer.WriteLibrary(os, nullptr), 0u);
    EXPECT_EQ(writer.WriteNetlist(os, nullptr), 0u);
}

TEST_F(WriterTextTest, FileEntryMessages)
{
    Netlist *top = NewUserNetlist("t");
    AddScalarPort(top, "i", DIR_IN);
    VeriWrite writer;
    std::string bad = _dir.Path() + "/missing/dir/out.v";
    EXPECT_EQ(writer.WriteNetlistFile(bad.c_str(), top), 0u);
    ASSERT_EQ(RecordedMessages().size(), 1u);
    EXPECT_EQ(RecordedMessages()[0].id, "VDB-1027");
    EXPECT_EQ(RecordedMessages()[0].type, MESSAGE_ERROR);
    EXPECT_EQ(RecordedMessages()[0].text, "cannot open file '" + bad + "'");
    EXPECT_EQ(RecordedMessages()[0].location, 0u);
    RecordedMessages().clear();
    std::string good = _dir.File("out.v");
    EXPECT_EQ(writer.WriteNetlistFile(good.c_str(), top), 1u);
    ASSERT_EQ(RecordedMessages().size(), 1u);
    EXPECT_EQ(RecordedMessages()[0].id, "VDB-1030");
    EXPECT_EQ(RecordedMessages()[0].type, MESSAGE_COMMENT);
    EXPECT_EQ(RecordedMessages()[0].text, "Writing netlist 't' to Verilog file '" + good + "'");
    EXPECT_TRUE(Has(ReadFile(good), "module t (i);"));
    RecordedMessages().clear();
    std::string lib = _dir.File("lib.v");
    EXPECT_EQ(writer.WriteLibraryFile(lib.c_str(), top->Owner()->Owner()), 1u);
    ASSERT_EQ(RecordedMessages().size(), 1u);
    EXPECT_EQ(RecordedMessages()[0].id, "VDB-1031");
    EXPECT_EQ(RecordedMessages()[0].text, "Writing all netlists in library 'work' to Verilog file '" + lib + "'");
    std::string log;
    EXPECT_TRUE(IcarusCompiles(_dir, {lib}, &log)) << log;
}

TEST_F(WriterTextTest, OneLevelWritesOnlyTheGivenModule)
{
    Netlist *sub = NewUserNetlist("sub");
    Net *x = AddScalarPort(sub, "x", DIR_IN);
    sub->Inv(x, 0);
    Netlist *top = NewUserNetlist("top");
    Net *i = AddScalarPort(top, "i", DIR_IN);
    top->AddInst(new Instance("u", sub, 0))->Connect(sub->GetPortAt(0), i);
    EXPECT_TRUE(Has(Write(top), "module sub ("));
    RuntimeVariables::SetInt("db_verilog_writer_one_level", 1);
    std::string text = Write(top);
    EXPECT_TRUE(Has(text, "module top (")) << text;
    EXPECT_FALSE(Has(text, "module sub (")) << text;
}

TEST_F(WriterTextTest, OperatorModuleBodies)
{
    struct Row {
        const char *what;
        std::string part;
    };
    Netlist *top = NewUserNetlist("top");
    Array *a8 = AddBusPorts(top, "a", 8, DIR_IN);
    Array *b8 = AddBusPorts(top, "b", 8, DIR_IN);
    Net *ci = AddScalarPort(top, "ci", DIR_IN);
    top->AddMult(1, a8, b8, nullptr, 0);
    top->AddShiftLeft(0, ci, a8, b8, nullptr, 0);
    top->AddAdder(ci, a8, b8, nullptr, nullptr, 0);
    std::string text = Write(top);
    const Row rows[] = {
        {"signed multiplier wires", "wire [7:0] l ;\n    wire [7:0] r ;"},
        {"sign test", "assign l = a[7] ? -a : a ;"},
        {"signed product", "assign o = (a[7] ^ b[7] ) ?  -(l*r) : l*r ;"},
        {"carry bits", "wire [8-1:0] carrybits ;"},
        {"adder", "assign {cout, o} = a + b + cin;"},
        {"instance", "add_8u_8u add_0 (.cin(ci), .a(a), .b(b));"},
    };
    for (const Row &r : rows) EXPECT_TRUE(Has(text, r.part)) << r.what << "\n" << text;
    delete a8;
    delete b8;
}

TEST_F(WriterTextTest, StateMachineComments)
{
    Netlist *top = NewUserNetlist("f");
    Net *clk = AddScalarPort(top, "clk", DIR_IN);
    Net *d = AddScalarPort(top, "d", DIR_IN);
    Net *q0 = top->Dff(d, clk, top->Gnd(), top->Gnd(), 0);
    Net *q1 = top->Dff(q0, clk, top->Gnd(), top->Gnd(), 0);
    q1->ConnectPort(top->AddPort(new Port("q", DIR_OUT, 0)));
    Fsm *fsm = top->AddFsm(new Fsm("state_m", 0));
    fsm->AddStateDff(q0->Driver(), "01");
    fsm->AddStateDff(q1->Driver(), "10");
    std::string text = Write(top);
    EXPECT_TRUE(Has(text, "// Recognized state machine state_m with states :\n    //   01\n    //   10\n")) << text;
    EXPECT_TRUE(Has(text, "// Clock : clk\n")) << text;
    std::string log;
    std::string file = _dir.File("f.v");
    ASSERT_TRUE(WriteVerilog(top, file, 1));
    EXPECT_TRUE(IcarusCompiles(_dir, {file}, &log)) << log;
    RuntimeVariables::SetInt("db_verilog_writer_no_comments", 1);
    EXPECT_FALSE(Has(Write(top), "state machine"));
}

TEST_F(WriterTextTest, VerilogTwoThousandDialect)
{
    Netlist *top = NewUserNetlist("d1");
    Net *i = AddScalarPort(top, "i", DIR_IN);
    Array *b = AddBusPorts(top, "b", 2, DIR_IN);
    Net *n = top->And(i, static_cast<Net *>(b->At(0)), 0);
    n->ConnectPort(top->AddPort(new Port("o", DIR_OUT, 0)));
    n->Driver()->AddAtt(new Att("keep", "yes"));
    std::ostringstream os;
    VeriWrite writer;
    writer.SetDialect(1);
    ASSERT_EQ(writer.WriteNetlist(os, top), 1u);
    std::string text = os.str();
    EXPECT_TRUE(Has(text, "module d1 (input i, input [1:0]b, output o);")) << text;
    EXPECT_FALSE(Has(text, "input i;")) << text;
    EXPECT_TRUE(Has(text, "(* keep=\"yes\" *) and (o, i, b[1]) ;")) << text;
    std::string file = _dir.File("d1.v");
    WriteFile(file, text);
    std::string log;
    EXPECT_TRUE(IcarusCompiles(_dir, {file}, &log)) << log;
    delete b;
}

TEST_F(WriterTextTest, BlackBoxInstanceParameters)
{
    Netlist *bb = NewUserNetlist("bbp");
    bb->AddPort(new Port("x", DIR_IN, 0));
    bb->AddParam("P", "'1'");
    bb->AddParam("Q", "8");
    Netlist *top = NewUserNetlist("top");
    Net *i = AddScalarPort(top, "i", DIR_IN);
    top->AddInst(new Instance("u", bb, 0))->Connect(bb->GetPortAt(0), i);
    std::string text = Write(top);
    EXPECT_TRUE(Has(text, "bbp u (i);\n    defparam u.P = 1'b1;\n    defparam u.Q = 8;")) << text;
    RuntimeVariables::SetInt("db_verilog_writer_use_param_map_for_bbox_inst", 1);
    text = Write(top);
    EXPECT_TRUE(Has(text, "bbp #(.P(1'b1), .Q(8)) u (i);")) << text;
    // A long value (a wide constant) is printed whole in both forms.
    std::string wide = std::string("300'b") + std::string(300, '1');
    bb->AddParam("R", wide.c_str());
    text = Write(top);
    EXPECT_TRUE(Has(text, ".R(" + wide + ")) u (i);")) << text;
    RuntimeVariables::SetInt("db_verilog_writer_use_param_map_for_bbox_inst", 0);
    text = Write(top);
    EXPECT_TRUE(Has(text, "defparam u.R = " + wide + ";")) << text;
}

// A stream that, on its first output, tries to start a second entry call on the writer.
class ReenteringBuffer : public std::stringbuf {
public:
    ReenteringBuffer(VeriWrite *writer, Netlist *other) : _writer(writer), _other(other) {}
    unsigned nested_result = 2;

protected:
    std::streamsize xsputn(const char *text, std::streamsize count) override
    {
        if (nested_result == 2) {
            std::ostringstream nested;
            nested_result = _writer->WriteNetlist(nested, _other);
        }
        return std::stringbuf::xsputn(text, count);
    }

private:
    VeriWrite *_writer;
    Netlist *_other;
};

TEST_F(WriterTextTest, BusyWriterRefusesASecondEntryCall)
{
    Netlist *top = NewUserNetlist("busy");
    Net *i = AddScalarPort(top, "i", DIR_IN);
    top->Inv(i, 0)->ConnectPort(top->AddPort(new Port("o", DIR_OUT, 0)));
    Netlist *other = NewUserNetlist("other");
    VeriWrite writer;
    std::string expected = Write(top);
    ReenteringBuffer buffer(&writer, other);
    std::ostream os(&buffer);
    EXPECT_EQ(writer.WriteNetlist(os, top), 1u);
    EXPECT_EQ(buffer.nested_result, 0u);
    EXPECT_EQ(buffer.str(), expected);
    // Idle again afterwards.
    std::ostringstream again;
    EXPECT_EQ(writer.WriteNetlist(again, other), 1u);
}

TEST_F(WriterTextTest, StubModuleFromIdentifierTypes)
{
    Netlist *top = NewUserNetlist("stubbed");
    top->AddParam("W", "8");
    top->AddTypeRange("q", new TypeRangeArray(2, 7, 0, nullptr, nullptr));
    top->AddTypeRange("d", new TypeRangeArray(1, 3, 0, nullptr, nullptr));
    top->AddTypeRange("inner", new TypeRangeArray(3, 1, 0, nullptr, nullptr));
    std::ostringstream os;
    VeriWrite writer;
    EXPECT_EQ(writer.WriteStub(os, top), 1u);
    EXPECT_EQ(os.str(), "module stubbed #(parameter W = 8) (q, d) ;\n"
                        "output reg [7:0] q ;\n"
                        "input [3:0] d ;\n"
                        "endmodule\n");
    EXPECT_EQ(writer.WriteStub(os, nullptr), 0u);
    std::string bad = _dir.Path() + "/no/such/stub.v";
    EXPECT_EQ(writer.WriteStubFile(bad.c_str(), top), 0u);
    ASSERT_FALSE(RecordedMessages().empty());
    EXPECT_EQ(RecordedMessages().back().id, "VDB-1027");
    std::string file = _dir.File("stub.v");
    EXPECT_EQ(writer.WriteStubFile(file.c_str(), top), 1u);
    std::string log;
    EXPECT_TRUE(IcarusCompiles(_dir, {file}, &log)) << log;
}

} // namespace

namespace {

// Stub ports of structure, union and record types list their members in braces.
TEST_F(WriterTextTest, StubStructuredPorts)
{
    struct Row {
        unsigned kind, packed, direction;
        const char *expected;
    } rows[] = {
        {TYPE_RANGE_STRUCT, 1, 1, "input struct packed { reg [3:0] a ; reg [3:0] b ; }  p ;"},
        {TYPE_RANGE_UNION, 0, 2, "output union { reg [3:0] a ; reg [3:0] b ; }  p ;"},
        {TYPE_RANGE_RECORD, 0, 1, "input struct { reg [3:0] a ; reg [3:0] b ; }  p ;"},
    };
    for (const Row &row : rows) {
        ResetDatabaseForTest();
        Map *members = new Map(STRING_HASH, 2);
        members->Insert(Strings::dup("a"), new TypeRangeArray(3, 3, 0, nullptr, nullptr));
        members->Insert(Strings::dup("b"), new TypeRangeArray(3, 3, 0, nullptr, nullptr));
        TypeRangeStruct *type = new TypeRangeStruct(members, row.kind, row.direction, "t");
        type->SetPacked(row.packed);
        Netlist *top = NewUserNetlist("stubbed");
        top->AddTypeRange("p", type);
        std::ostringstream os;
        VeriWrite writer;
        EXPECT_EQ(writer.WriteStub(os, top), 1u);
        EXPECT_TRUE(Has(os.str(), row.expected)) << row.expected << "\n" << os.str();
    }
}

// With internal data the recorded identifier types are listed with their direction,
// except for an interface (or an array of them), whose direction is not printed.
TEST_F(WriterTextTest, IdentifierTypeComments)
{
    RuntimeVariables::SetInt("db_verilog_writer_write_internal_data", 1);
    struct Row {
        const char *name;
        TypeRange *type;
        const char *keyword;  // expected after the name, or null for none
    } rows[] = {
        {"q", new TypeRangeArray(2, 7, 0, nullptr, nullptr), "output "},
        {"io", new TypeRangeArray(0, 1, 0, nullptr, nullptr), "inout "},
        {"s", new TypeRangeStruct(nullptr, TYPE_RANGE_STRUCT, 1, "s_t"), "input "},
        {"ifc", new TypeRangeStruct(nullptr, TYPE_RANGE_INTERFACE, 1, "ifc_t"), nullptr},
        {"ifcs", new TypeRangeArray(1, 3, 0, nullptr, new TypeRangeStruct(nullptr, TYPE_RANGE_INTERFACE, 1, "ifc_t")),
         nullptr},
    };
    Netlist *top = NewUserNetlist("typed");
    top->Inv(AddScalarPort(top, "x", DIR_IN), 0)->ConnectPort(top->AddPort(new Port("y", DIR_OUT, 0)));
    std::vector<std::string> images;
    for (const Row &row : rows) {
        char *image = row.type->Image();
        images.push_back(image ? image : "");
        Strings::free(image);
        top->AddTypeRange(row.name, row.type);
    }
    std::string text = Write(top);
    EXPECT_TRUE(Has(text, "// Printing the identifier types ")) << text;
    for (unsigned i = 0; i < sizeof rows / sizeof *rows; i++) {
        const Row &row = rows[i];
        std::string line = std::string("// ") + row.name + "   :   " + (row.keyword ? row.keyword : "") + images[i] + "\n";
        EXPECT_TRUE(Has(text, line)) << row.name << ": " << line << "\n" << text;
    }
}

TEST_F(WriterTextTest, CrossModuleReferencesAndInitialValueComments)
{
    Netlist *sub = NewUserNetlist("sub");
    Net *x = AddScalarPort(sub, "x", DIR_IN);
    Net *w = sub->AddNet(new Net("w", 0));
    x->SetInitValue('1');
    w->AddAtt(new Att("keep", nullptr));
    w->SetInitValue('0');
    sub->Inv(x, 0)->Merge(w);
    Netlist *top = NewUserNetlist("top");
    Net *i = AddScalarPort(top, "i", DIR_IN);
    top->AddInst(new Instance("u", sub, 0))->Connect(sub->GetPortAt(0), i);
    Net *y = top->Inv(w, 0);
    y->ConnectPort(top->AddPort(new Port("y", DIR_OUT, 0)));
    struct Row {
        unsigned instance_path, internal_data;
        const char *present, *absent;
    } rows[] = {
        {0, 0, "(y, sub.w)", "/* Init Val"},
        {1, 0, "(y, u.w)", "sub.w"},
        {0, 1, "input x /* Init Val: 1 */ ;", "Net name:"},
        {0, 1, "/* Init Val: 0 */ ", "u.w"},
    };
    for (const Row &row : rows) {
        RuntimeVariables::SetInt("db_verilog_writer_write_instance_path_for_cross_module_references", row.instance_path);
        RuntimeVariables::SetInt("db_verilog_writer_write_internal_data", row.internal_data);
        std::string text = Write(top);
        EXPECT_TRUE(Has(text, row.present)) << row.present << "\n" << text;
        EXPECT_FALSE(Has(text, row.absent)) << row.absent << "\n" << text;
    }
}

// Attribute comments of dialects 0 and 2 must hold a key or value with "*/" whole: an early
// end of the comment breaks the text or lets the rest of the value become statements.
TEST_F(WriterTextTest, AttributeCommentHoldsCommentEnd)
{
    struct Row {
        unsigned dialect;
        const char *key, *value;
    };
    const Row rows[] = {{0, "note", "a */ b"},
                        {2, "note", "*/ assign o = 1'b0; /*"},
                        {0, "k*/", "*/ assign o = 1'b0; /* */ "},
                        {2, "note", "**/*/"}};
    for (const Row &r : rows) {
        ResetDatabaseForTest();
        std::string what = std::to_string(r.dialect) + " " + r.key + "=" + r.value;
        Netlist *top = NewUserNetlist("att");
        Net *i = AddScalarPort(top, "i", DIR_IN);
        Net *o = top->Inv(i, 0);
        o->ConnectPort(top->AddPort(new Port("o", DIR_OUT, 0)));
        o->Driver()->AddAtt(new Att(r.key, r.value));
        std::string design = _dir.File("att.v"), bench = _dir.File("tb.v");
        VeriWrite writer;
        writer.SetDialect(r.dialect);
        ASSERT_EQ(writer.WriteNetlistFile(design.c_str(), top), 1u) << what;
        std::string text = ReadFile(design);
        // The first comment end after the attribute's start is the one before the ";".
        size_t open = text.find("/* dravik ");
        ASSERT_NE(open, std::string::npos) << what << "\n" << text;
        EXPECT_EQ(text.substr(text.find("*/", open), 4), "*/ ;") << what << "\n" << text;
        WriteFile(bench, "module tb; reg i; wire o;\natt dut (.i(i), .o(o));\n"
                         "initial begin i = 0; #1 if (o !== 1'b1) $display(\"FAIL\");\n"
                         "i = 1; #1 if (o !== 1'b0) $display(\"FAIL\"); $finish; end endmodule\n");
        std::string log;
        EXPECT_TRUE(IcarusSimulates(_dir, {bench, design}, &log)) << what << "\n" << log << "\n" << text;
        EXPECT_TRUE(YosysHierarchyOk(_dir, design, "att", &log)) << what << "\n" << log << "\n" << text;
    }
}

} // namespace

// Text far longer than the writer's buffer, and one name longer than it, comes out whole
// and in order, to a string stream and to a file alike. Long lines are broken at the
// writer's width, so the statements are compared without their blanks.
TEST_F(WriterTextTest, LongTextAndLongNamesComeOutWhole)
{
    struct Case {
        const char *label;
        unsigned inverters;
        unsigned long long_name;  // length of the last net's name, 0: short names
    };
    const Case cases[] = {
        {"many statements", 30000, 0},
        {"a name longer than the buffer", 3, 200000},
        {"a name across a buffer's end", 2000, 65536},
    };
    auto squeezed = [](const std::string &text) {
        std::string out;
        for (char c : text)
            if (c != ' ' && c != '\n') out += c;
        return out;
    };
    // The position of the first difference, so that a failure does not print megabytes.
    auto first_difference = [](const std::string &a, const std::string &b) {
        size_t i = 0;
        while (i < a.size() && i < b.size() && a[i] == b[i]) i++;
        return i == a.size() && i == b.size() ? std::string::npos : i;
    };
    for (const Case &c : cases) {
        ResetDatabaseForTest();
        RuntimeVariables::SetInt("db_verilog_writer_no_comments", 1);
        Netlist *top = NewUserNetlist("chain");
        Net *net = AddScalarPort(top, "i", DIR_IN);
        std::string expected = "modulechain(i,o);inputi;outputo;wire";
        std::string statements;
        std::string previous = "i";
        for (unsigned k = 0; k < c.inverters; k++) {
            net = top->Inv(net, 0);
            std::string name = "n" + std::to_string(k);
            if (c.long_name && k + 1 == c.inverters) name = std::string(c.long_name, 'q');
            net->SetName(name.c_str());
            expected += (k ? "," : "") + name;
            statements += "not(" + name + "," + previous + ");";
            previous = name;
        }
        top->Buf(net, 0)->ConnectPort(top->AddPort(new Port("o", DIR_OUT, 0)));
        expected += ";" + statements + "buf(o," + previous + ");endmodule";
        const std::string text = Write(top);
        EXPECT_EQ(first_difference(squeezed(text), expected), std::string::npos)
            << c.label << ": " << text.size() << " bytes written";
        const std::string file = _dir.File(std::string("chain") + std::to_string(c.inverters) + ".v");
        VeriWrite writer;
        ASSERT_EQ(writer.WriteNetlistFile(file.c_str(), top), 1u) << c.label;
        EXPECT_EQ(first_difference(ReadFile(file), text), std::string::npos) << c.label;
    }
}

// Numbers written by the writer itself: negative and wide bounds of buses, single bits and
// line numbers of location comments.
TEST_F(WriterTextTest, BusBoundsAndLineNumbers)
{
    Netlist *top = NewUserNetlist("bounds");
    Net *i = AddScalarPort(top, "i", DIR_IN);
    NetBus *d = top->AddNetBus(new NetBus("d", -3, 2, 0));
    Array nets;
    for (int k = -3; k <= 2; k++) {
        Net *net = top->Inv(i, 0);
        net->SetName((std::string("d_") + std::to_string(k + 3)).c_str());
        d->AddNet(net);
        nets.InsertLast(net);
    }
    NetBus *w = top->AddNetBus(new NetBus("w", 2147483647, 2147483646, 0));
    for (unsigned k = 0; k < 2; k++) {
        Net *net = top->AddNet(new Net((std::string("w_") + std::to_string(k)).c_str(), 0));
        w->AddNet(net);
    }
    Net *out = top->And(static_cast<Net *>(nets.At(0)), static_cast<Net *>(nets.At(5)), LineFile::Encode("b.v", 4000000));
    out->ConnectPort(top->AddPort(new Port("o", DIR_OUT, 0)));
    out->Driver()->SetLinefile(LineFile::Encode("b.v", 4000000));
    const std::string text = Write(top);
    EXPECT_TRUE(Has(text, "wire [-3:2]d;")) << text;
    EXPECT_TRUE(Has(text, "wire [2147483647:2147483646]w;")) << text;
    EXPECT_TRUE(Has(text, "not (d[-3], i) ;")) << text;
    EXPECT_TRUE(Has(text, "not (d[0], i) ;")) << text;
    EXPECT_TRUE(Has(text, "and (o, d[-3], d[2]) ;   // b.v(4000000)")) << text;
}

namespace {

// The connection names that each instance of the cell writes, in the order written.
std::vector<std::string> ConnectionsOf(const std::string &text, const std::string &cell)
{
    std::vector<std::string> found;
    for (size_t at = text.find("\n    " + cell + " "); at != std::string::npos; at = text.find("\n    " + cell + " ", at + 1)) {
        const size_t end = text.find(';', at);
        found.push_back(text.substr(at + 1, end - at - 1));
    }
    return found;
}

} // namespace

// Instances of views whose port names the writer must change (illegal, reserved, clashing
// after legalising), interleaved with instances of other views, in two modules: each
// instance connects by the names its view's module header declares.
TEST_F(WriterTextTest, InstancesOfRenamedPortsAgreeWithTheirModule)
{
    RuntimeVariables::SetInt("db_verilog_writer_no_comments", 1);
    Library *lib = Libset::Global()->AddLibrary(new Library("work", 0));
    auto cell_view = [lib](const char *name) {
        Cell *cell = lib->AddCell(new Cell(name, 0));
        return cell->AddNetlist(new Netlist(name, 0));
    };
    Netlist *sub = cell_view("sub");
    const char *port_names[] = {"a.b", "a_b", "always", "x"};
    for (const char *name : port_names) {
        Net *net = sub->AddNet(new Net(name, 0));
        // Declared ports (a location): instances connect them by name.
        net->ConnectPort(sub->AddPort(new Port(name, name[0] == 'x' ? DIR_OUT : DIR_IN, 1)));
    }
    sub->GetNet("x")->Merge(sub->GetNet("always"));
    Netlist *other = cell_view("other");
    Net *o = other->AddNet(new Net("reg", 0));
    o->ConnectPort(other->AddPort(new Port("reg", DIR_IN, 0)));
    for (const char *top_name : {"top1", "top2"}) {
        Netlist *top = cell_view(top_name);
        Net *in = AddScalarPort(top, "i", DIR_IN);
        for (int k = 0; k < 3; k++) {
            Instance *inst = top->AddInst(new Instance(nullptr, sub, 0));
            for (unsigned p = 0; p < sub->NumOfPorts(); p++) inst->Connect(sub->GetPortAt(p), p == 3 ? top->AddNet(new Net(nullptr, 0)) : in);
            Instance *between = top->AddInst(new Instance(nullptr, other, 0));
            between->Connect(other->GetPortAt(0), in);
        }
    }
    std::ostringstream os;
    VeriWrite writer;
    ASSERT_EQ(writer.WriteLibrary(os, lib), 1u);
    const std::string text = os.str();
    const size_t header = text.find("module sub (");
    ASSERT_NE(header, std::string::npos) << text;
    const std::string ports = text.substr(header + 12, text.find(')', header) - header - 12);
    const std::vector<std::string> subs = ConnectionsOf(text, "sub");
    ASSERT_EQ(subs.size(), 6u) << text;
    std::vector<std::vector<std::string>> named;
    for (const std::string &inst : subs) {
        named.emplace_back();
        // A name is plain or escaped (a backslash to the next blank).
        static const std::regex connection(R"(\.(\\\S+ |[A-Za-z_][A-Za-z0-9_$]*)\()");
        for (std::sregex_iterator it(inst.begin(), inst.end(), connection), end; it != end; ++it) {
            std::string name = (*it)[1].str();
            while (!name.empty() && name.back() == ' ') name.pop_back();
            EXPECT_NE(ports.find(name), std::string::npos) << name << " not a port of " << ports << "\n" << text;
            named.back().push_back(name);
        }
        EXPECT_EQ(named.back().size(), 4u) << inst;
        EXPECT_EQ(named.back(), named.front()) << text;
    }
    EXPECT_EQ(ConnectionsOf(text, "other").size(), 6u) << text;
}

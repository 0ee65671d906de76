// The binary dump of the netlist database: the bytes of a small two-level library, the
// failures of the writer, the restore form of a net, a round trip of a library that uses
// every cell class, and damaged dumps (every truncation, every single-byte corruption).
#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Array.h"
#include "Cell.h"
#include "Database_Bdmp.h"
#include "Fsm.h"
#include "Instance.h"
#include "Library.h"
#include "Libset.h"
#include "Map.h"
#include "Message.h"
#include "Net.h"
#include "Netlist.h"
#include "Operators.h"
#include "Port.h"
#include "PortRef.h"
#include "Primitives.h"
#include "SaveRestore.h"
#include "Set.h"
#include "Strings.h"
#include "TypeRange.h"
#include "VeriWrite.h"
#include "database_fixture.h"
#include "test_tmpdir.h"

namespace {

// Bytes of the stream header before the first record, and of its trailer.
const size_t kHeaderBytes = 31;
const size_t kTrailerBytes = 5;

std::string ReadBytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteBytes(const std::string &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), (std::streamsize)bytes.size());
}

std::string Hex(const std::string &bytes, size_t from, size_t count)
{
    std::string out;
    char buf[4];
    for (size_t i = from; i < bytes.size() && i < from + count; i++) {
        snprintf(buf, sizeof buf, "%02x ", (unsigned char)bytes[i]);
        out += buf;
    }
    return out;
}

// The expected bytes of a record body, field by field; each byte is marked structural
// (a count, length, type code, reference, flag or reserved field: damage must be noticed)
// or data (names, locations, counters: damage may restore other data).
class Expected {
public:
    void Raw(const std::string &b, bool structural)
    {
        bytes += b;
        marks.insert(marks.end(), b.size(), structural);
    }
    void Byte(unsigned v) { Raw(std::string(1, (char)v), true); }
    void Int(int32_t v, bool structural = true)
    {
        if (v >= -64 && v <= 63) {
            Raw(std::string(1, (char)(v & 0xFF)), structural);
            return;
        }
        std::string b(1, (char)0x40);
        for (unsigned i = 0; i < 4; i++) b += (char)(((uint32_t)v >> (8 * i)) & 0xFF);
        Raw(b, structural);
    }
    void Long(int64_t v, bool structural)
    {
        std::string b;
        for (unsigned i = 0; i < 8; i++) b += (char)(((uint64_t)v >> (8 * i)) & 0xFF);
        Raw(b, structural);
    }
    void Ref(uint32_t number) { Long(number, true); }
    void NoLocation() { Long(0, false); }
    // Strings are written scrambled: each byte rotated left by 3, then xor 0x5C.
    void Str(const char *s)
    {
        if (!s) {
            // No string (-1, the byte 0xff): damaged to 0 it reads as the empty string.
            Int(-1, false);
            return;
        }
        std::string text(s);
        Int((int32_t)text.size());
        std::string b;
        for (unsigned char c : text) b += (char)((unsigned char)((c << 3) | (c >> 5)) ^ 0x5C);
        Raw(b, false);
    }
    // Object part: name, no location, the attribute pairs, the reserved 0.
    void Object(const char *name, std::vector<std::pair<const char *, const char *>> atts = {})
    {
        Str(name);
        NoLocation();
        Int((int32_t)atts.size());
        for (auto &att : atts) {
            Str(att.first);
            Str(att.second);
        }
        Int(0);
    }

    std::string bytes;
    std::vector<bool> marks;
};

class DumpTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        dir = hdlx2_test::MakeTempDir("dump");
        ASSERT_FALSE(dir.empty());
    }
    void TearDown() override
    {
        hdlx2_test::RemoveTempDir(dir);
        DatabaseTest::TearDown();
    }
    std::string File(const std::string &name) const { return dir + "/" + name; }

    std::string dir;
};

// ---- A small two-level library ----

// Library "lib": cell "leaf" (ports a in, y out, both on net w) and cell "top" (input i on
// n1, output o without a net, two instances of leaf, an attribute k = v).
Library *BuildSmallLibrary()
{
    Library *lib = Libset::Global()->AddLibrary(new Library("lib", 0));
    Netlist *leaf = lib->AddCell(new Cell("leaf", 0))->AddNetlist(new Netlist("leaf", 0));
    leaf->SetTimeStamp(0x12345678);
    Net *w = leaf->AddNet(new Net("w", 0));
    Port *a = leaf->AddPort(new Port("a", DIR_IN, 0));
    Port *y = leaf->AddPort(new Port("y", DIR_OUT, 0));
    w->ConnectPort(a);
    w->ConnectPort(y);
    Netlist *top = lib->AddCell(new Cell("top", 0))->AddNetlist(new Netlist("top", 0));
    top->SetTimeStamp(0x00ABCDEF);
    top->AddAtt(new Att("k", "v"));
    Net *n1 = top->AddNet(new Net("n1", 0));
    Net *n2 = top->AddNet(new Net("n2", 0));
    n1->ConnectPort(top->AddPort(new Port("i", DIR_IN, 0)));
    top->AddPort(new Port("o", DIR_OUT, 0));
    Instance *u1 = top->AddInst(new Instance("u1", leaf, 0));
    Instance *u2 = top->AddInst(new Instance("u2", leaf, 0));
    u1->Connect(a, n1);
    u1->Connect(y, n2);
    u2->Connect(a, n2);
    return lib;
}

// The netlist record of an object part already added: everything after the references.
void ExpectHeader(Expected &e, uint32_t time_stamp)
{
    e.Byte(0);                  // not the present design
    e.Long(time_stamp, false);  // time stamp
    e.Str(nullptr);             // no timescale
    for (unsigned i = 0; i < 4; i++) e.Int(0, false);  // counters
}

void ExpectTail(Expected &e)
{
    for (unsigned i = 0; i < 5; i++) e.Int(0);  // fsms, params, local params, counters, types
    e.Int(0);                                    // identifier map
    e.NoLocation();
    e.NoLocation();
}

Expected SmallLibraryBytes()
{
    const int32_t version = (int32_t)DatabaseDump::VERSION;
    Expected e;
    e.Object("lib");  // 0x100001
    e.Int(version);
    e.Int(0, false);  // rename counter
    e.Int(2);
    e.Byte(1);
    e.Object("leaf");  // cell 0x100002
    e.Int(0, false);
    e.Byte(1);
    e.Int(0);          // type of the view: a user netlist
    e.Object("leaf");  // netlist 0x100003
    e.Int(version);
    e.Byte(0);  // references nothing
    ExpectHeader(e, 0x12345678);
    e.Int(1);   // nets
    e.Byte(0);
    e.Object("w");  // 0x100004
    e.Byte(0);      // no initial value
    e.Int(0);       // net buses
    e.Int(2);       // ports
    e.Byte(0);
    e.Object("a");  // 0x100005
    e.Int(DIR_IN);
    e.Ref(0x100004);
    e.Byte(0);
    e.Object("y");  // 0x100006
    e.Int(DIR_OUT);
    e.Ref(0x100004);
    e.Int(0);  // port buses
    e.Int(0);  // instances
    ExpectTail(e);
    e.Byte(0);  // end of the views of leaf
    e.Byte(1);
    e.Object("top");  // cell 0x100007
    e.Int(0, false);
    e.Byte(1);
    e.Int(0);
    e.Object("top", {{"k", "v"}});  // netlist 0x100008
    e.Int(version);
    e.Byte(0);  // leaf was written before: nothing more
    ExpectHeader(e, 0x00ABCDEF);
    e.Int(2);
    e.Byte(0);
    e.Object("n1");  // 0x100009
    e.Byte(0);
    e.Byte(0);
    e.Object("n2");  // 0x10000a
    e.Byte(0);
    e.Int(0);
    e.Int(2);
    e.Byte(0);
    e.Object("i");  // 0x10000b
    e.Int(DIR_IN);
    e.Ref(0x100009);
    e.Byte(0);
    e.Object("o");  // 0x10000c
    e.Int(DIR_OUT);
    e.Long(0, true);  // no net
    e.Int(0);
    e.Int(2);  // instances
    e.Byte(0);
    e.Object("u1");  // 0x10000d
    e.Ref(0x100003);
    e.NoLocation();
    e.Int(2);
    e.Ref(0x100005);
    e.Ref(0x100009);
    e.Ref(0x100006);
    e.Ref(0x10000a);
    e.Byte(0);
    e.Object("u2");  // 0x10000e
    e.Ref(0x100003);
    e.NoLocation();
    e.Int(1);
    e.Ref(0x100005);
    e.Ref(0x10000a);
    ExpectTail(e);
    e.Byte(0);  // end of the views of top
    e.Byte(0);  // end of the cells
    return e;
}

TEST_F(DumpTest, SmallLibraryBytesRecordByRecord)
{
    Library *lib = BuildSmallLibrary();
    std::string path = File("small.bdmp");
    ASSERT_EQ(DatabaseDump::SaveLibrary(path.c_str(), lib), 1u);
    std::string bytes = ReadBytes(path);
    Expected e = SmallLibraryBytes();
    ASSERT_EQ(bytes.size(), kHeaderBytes + e.bytes.size() + kTrailerBytes);
    std::string body = bytes.substr(kHeaderBytes, e.bytes.size());
    for (size_t i = 0; i < body.size(); i++) {
        ASSERT_EQ((unsigned char)body[i], (unsigned char)e.bytes[i])
            << "at body byte " << i << "\nwritten:  " << Hex(body, i, 16) << "\nexpected: " << Hex(e.bytes, i, 16);
    }
    // The view instanced twice is written once: one netlist record of leaf.
    EXPECT_EQ(ReadBytes(path).size(), bytes.size());
}

TEST_F(DumpTest, NestedHierarchyWritesEachNetlistOnceInsideItsUser)
{
    // top over mid over bot, all in one cell of their own: the top's record holds mid's,
    // which holds bot's, each a block of byte 1 and type code ended by byte 0.
    Library *lib = Libset::Global()->AddLibrary(new Library("lib", 0));
    Netlist *bot = lib->AddCell(new Cell("bot", 0))->AddNetlist(new Netlist("bot", 0));
    Netlist *mid = lib->AddCell(new Cell("mid", 0))->AddNetlist(new Netlist("mid", 0));
    Netlist *top = lib->AddCell(new Cell("top", 0))->AddNetlist(new Netlist("top", 0));
    top->AddInst(new Instance("m", mid, 0));
    mid->AddInst(new Instance("b1", bot, 0));
    mid->AddInst(new Instance("b2", bot, 0));
    // The library's order is bot, mid, top: make the top come first.
    Library *order = Libset::Global()->AddLibrary(new Library("order", 0));
    for (const char *name : {"top", "mid", "bot"}) {
        Cell *cell = lib->GetCell(name, 1);
        lib->RemoveCell(cell);
        order->AddCell(cell);
    }
    std::string path = File("nested.bdmp");
    ASSERT_EQ(DatabaseDump::SaveLibrary(path.c_str(), order), 1u);
    Libset::Reset();
    Library *back = DatabaseDump::RestoreLibrary(path.c_str());
    ASSERT_NE(back, nullptr) << RecordedMessages().size();
    // The cells keep their order although top's record named mid and bot first.
    std::vector<std::string> names;
    MapIterator iter;
    for (iter.First(back->GetCells()); MapItem *item = iter.Item(); iter.Next()) {
        names.push_back(static_cast<Cell *>(item->Value())->Name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"top", "mid", "bot"}));
    Netlist *m = back->GetCell("top", 1)->GetFirstNetlist()->GetInst("m", 0)->View();
    EXPECT_EQ(m, back->GetCell("mid", 1)->GetFirstNetlist());
    EXPECT_EQ(m->GetInst("b1", 0)->View(), m->GetInst("b2", 0)->View());
    std::string again = File("again.bdmp");
    ASSERT_EQ(DatabaseDump::SaveLibrary(again.c_str(), back), 1u);
    EXPECT_EQ(ReadBytes(path).substr(kHeaderBytes), ReadBytes(again).substr(kHeaderBytes));
}

TEST_F(DumpTest, WriterFailures)
{
    struct Row {
        const char *name;
        unsigned external;  // a port and a reference on a net of a netlist that is not written
    } rows[] = {{"port on a foreign net", 1}, {"reference on a foreign net", 2}};
    for (const Row &row : rows) {
        Libset::Reset();
        RuntimeVariables::Reset();
        ClearMessages();
        Library *lib = Libset::Global()->AddLibrary(new Library("lib", 0));
        Netlist *other = lib->AddCell(new Cell("other", 0))->AddNetlist(new Netlist("other", 0));
        Net *foreign = other->AddNet(new Net("n", 0));
        Library *out = Libset::Global()->AddLibrary(new Library("out", 0));
        Netlist *n = out->AddCell(new Cell("n", 0))->AddNetlist(new Netlist("n", 0));
        if (row.external == 1) {
            foreign->ConnectPort(n->AddPort(new Port("p", DIR_IN, 0)));
        } else {
            Instance *buf = n->AddInst(new Instance("b", PrimBuf::Get(), 0));
            buf->Connect(PrimBuf::Get()->GetInput(), foreign);
        }
        // Without external nets the netlist owning the net is not written first.
        RuntimeVariables::SetInt("db_allow_external_nets", 0);
        std::string path = File("external.bdmp");
        EXPECT_EQ(DatabaseDump::SaveLibrary(path.c_str(), out), 0u) << row.name;
        EXPECT_EQ(Ids(), std::vector<std::string>{"VDB-1047"}) << row.name;
        ASSERT_FALSE(RecordedMessages().empty());
        EXPECT_EQ(RecordedMessages()[0].text, "unresolved external reference 'n'; cannot save binary database");
        // With external nets the other netlist comes first and the net can be named.
        RuntimeVariables::SetInt("db_allow_external_nets", 1);
        ClearMessages();
        EXPECT_EQ(DatabaseDump::SaveLibrary(path.c_str(), out), 1u) << row.name;
        EXPECT_TRUE(Ids().empty()) << row.name;
    }
}

// A restored net keeps the location its object part holds, apart from its owner's word.
TEST_F(DumpTest, NetRestoreKeepsItsLocation)
{
    const LineFileWord locations[] = {0, Loc(5)};
    for (const LineFileWord location : locations) {
        std::string path = File("net_loc.bin");
        {
            SaveRestore save(path.c_str(), 0);
            save.SaveString("n");
            save.SaveLineFile(location);
            save.SaveInteger(0);
            save.SaveInteger(0);
            save.SaveByte('0');
        }
        SaveRestore restore(path.c_str(), 1);
        restore.SetDataVersion(0x00AB002E);
        Net *net = new Net(restore);
        EXPECT_TRUE(restore.IsOk()) << location;
        EXPECT_EQ(location, net->Linefile());
        EXPECT_EQ(location ? 1u : 0u, net->IsUserDeclared());
        EXPECT_EQ(nullptr, net->Owner());
        EXPECT_EQ('0', net->InitValue());
        Netlist top("top", 0);
        top.AddNet(net);
        EXPECT_EQ(&top, net->Owner());
        EXPECT_EQ(location, net->Linefile());
    }
}

TEST_F(DumpTest, NetRestoreReadsTheInitialValueByDataVersion)
{
    struct Row {
        uint32_t version;
        unsigned reads_init;
    } rows[] = {
        {0x00AB0002, 0}, {0x00AB0003, 1}, {0xA0000001, 0}, {0x00AB002E, 1}, {0x00AB0001, 0},
    };
    for (const Row &row : rows) {
        std::string path = File("net.bin");
        {
            // An object part as a stream of that data version holds it, then the initial
            // value when the version has one, then a marker.
            SaveRestore save(path.c_str(), 0);
            save.SaveString("n");
            save.SaveLineFile(0);
            save.SaveInteger(1);
            save.SaveString("a");
            save.SaveString("b");
            if (row.version > 0x00AB0028) save.SaveInteger(0);
            if (row.reads_init) save.SaveByte('1');
            save.SaveInteger(42);
        }
        SaveRestore restore(path.c_str(), 1);
        restore.SetDataVersion(row.version);
        Net *net = new Net(restore);
        EXPECT_TRUE(restore.IsOk()) << std::hex << row.version;
        EXPECT_STREQ(net->Name(), "n");
        EXPECT_STREQ(net->GetAttValue("a"), "b");
        EXPECT_EQ(net->InitValue(), row.reads_init ? '1' : 0) << std::hex << row.version;
        EXPECT_EQ(restore.RestoreInteger(), 42) << std::hex << row.version;
        EXPECT_EQ(restore.GetPointer(SaveRestore::FIRST_POINTER_NUMBER), net);
        EXPECT_EQ(net->NumOfPortRefs() + net->NumOfPorts(), 0u);
        delete net;
    }
}

// ---- Round trip of a library that uses every cell class ----

Array *Nets(Netlist *n, const char *prefix, unsigned width)
{
    Array *nets = new Array(width);
    for (unsigned i = 0; i < width; i++) {
        std::string name = std::string(prefix) + std::to_string(i);
        nets->InsertLast(n->AddNet(new Net(name.c_str(), 0)));
    }
    return nets;
}

Net *At(const Array *a, unsigned i) { return static_cast<Net *>(a->At(i)); }

// A leaf that instantiates every primitive and operator cell, a middle netlist that uses it
// twice, and a top over two middles with a RAM of struct words, a state machine, buses,
// parameters, type ranges and attributes.
Library *BuildRoundTripLibrary()
{
    Library *lib = Libset::Global()->AddLibrary(new Library("work", 0));
    lib->AddAtt(new Att("lib_att", "1"));
    Netlist *leaf = lib->AddCell(new Cell("leaf", 0))->AddNetlist(new Netlist("rtl", 0));
    leaf->SetTimeStamp(1000);
    leaf->SetTimescale("1ns/1ps");
    Array *a = Nets(leaf, "a", 4), *b = Nets(leaf, "b", 4);
    PortBus *in_bus = leaf->AddPortBus(new PortBus("a", 3, 0, DIR_IN, 0));
    for (unsigned i = 0; i < 4; i++) {
        Port *port = leaf->AddPort(new Port((std::string("a[") + std::to_string(3 - i) + "]").c_str(), DIR_IN, 0));
        in_bus->AddPort(port);
        At(a, i)->ConnectPort(port);
    }
    Net *c = leaf->AddNet(new Net("c", 0));
    c->ConnectPort(leaf->AddPort(new Port("c", DIR_IN, 0)));
    Net *clk = leaf->AddNet(new Net("clk", 0));
    clk->ConnectPort(leaf->AddPort(new Port("clk", DIR_IN, 0)));
    Net *x = At(a, 0), *y = At(a, 1), *z = At(b, 0);
    Array outs(64);
    outs.InsertLast(leaf->And(x, y, 0));
    outs.InsertLast(leaf->Or(x, y, 0));
    outs.InsertLast(leaf->Xor(x, y, 0));
    outs.InsertLast(leaf->Nand(x, y, 0));
    outs.InsertLast(leaf->Nor(x, y, 0));
    outs.InsertLast(leaf->Xnor(x, y, 0));
    outs.InsertLast(leaf->Buf(x, 0));
    outs.InsertLast(leaf->Inv(x, 0));
    outs.InsertLast(leaf->Force(z, 0));
    outs.InsertLast(leaf->Mux(x, y, c, 0));
    outs.InsertLast(leaf->Tristate(x, c, 0));
    outs.InsertLast(leaf->BufIf1(x, c, 0));
    outs.InsertLast(leaf->Nmos(x, c, 0));
    outs.InsertLast(leaf->Pmos(x, c, 0));
    outs.InsertLast(leaf->Rnmos(x, c, 0));
    outs.InsertLast(leaf->Rpmos(x, c, 0));
    outs.InsertLast(leaf->Cmos(x, c, y, 0));
    outs.InsertLast(leaf->Rcmos(x, c, y, 0));
    leaf->Tran(At(b, 1), At(b, 2), c, 0);
    leaf->Rtran(At(b, 1), At(b, 3), c, 0);
    Net *q = leaf->Dff(x, clk, leaf->Gnd(), leaf->Gnd(), 0);
    outs.InsertLast(q);
    outs.InsertLast(leaf->Dlatch(x, c, y, z, 0));
    outs.InsertLast(leaf->Dffrs(x, clk, y, z, 0));
    outs.InsertLast(leaf->Dlatchrs(x, c, y, z, 0));
    Net *carry = nullptr;
    outs.InsertLast(leaf->Fadd(x, y, z, &carry, 0));
    outs.InsertLast(carry);
    outs.InsertLast(leaf->Pullup(0));
    outs.InsertLast(leaf->Pulldown(0));
    outs.InsertLast(leaf->CreatePwr(0));
    outs.InsertLast(leaf->CreateX(0));
    outs.InsertLast(leaf->CreateZ(0));
    outs.InsertLast(leaf->SvaUnary(111, x, 0));
    outs.InsertLast(leaf->SvaBinary(96, x, y, 0));
    outs.InsertLast(leaf->SvaTrinary(128, x, y, c, 0));
    leaf->SvaDirective(83, x, 0);
    Instance *assertion = leaf->AddInst(new Instance("check", PrimHdlAssertion::Get(), 0));
    assertion->Connect(PrimHdlAssertion::Get()->GetInput(), x);
    // Operators.
    Array *o = Nets(leaf, "o", 4);
    leaf->AddAdder(c, a, b, nullptr, nullptr, 0);
    leaf->AddMinus(a, b, nullptr, 0);
    leaf->AddUnaryMinus(a, nullptr, 0);
    leaf->AddMult(1, a, b, nullptr, 0);
    leaf->AddDiv(0, a, b, nullptr, 0);
    leaf->AddMod(1, a, b, nullptr, 0);
    leaf->AddRem(0, a, b, nullptr, 0);
    leaf->AddPow(0, 1, a, b, nullptr, 4, 0);
    leaf->AddShiftLeft(0, c, a, b, nullptr, 0);
    leaf->AddShiftRight(1, c, a, b, nullptr, 0);
    leaf->AddRotateLeft(0, a, b, nullptr, 0);
    leaf->AddRotateRight(0, a, b, nullptr, 0);
    Net *lt = nullptr, *eq = nullptr, *ne = nullptr;
    leaf->AddLessThan(c, a, b, &lt, 0);
    leaf->AddEqual(a, b, &eq, 0);
    leaf->AddNotEqual(a, b, &ne, 0);
    Net *r[6] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    leaf->AddReduceAnd(a, &r[0], 0);
    leaf->AddReduceOr(a, &r[1], 0);
    leaf->AddReduceXor(a, &r[2], 0);
    leaf->AddReduceNand(a, &r[3], 0);
    leaf->AddReduceNor(a, &r[4], 0);
    leaf->AddReduceXnor(a, &r[5], 0);
    for (unsigned kind = OPER_WIDE_AND; kind <= OPER_WIDE_XNOR; kind++) leaf->AddWideBinary(kind, a, b, nullptr, 0);
    leaf->AddWideBuffer(a, o, 0);
    leaf->AddWideInv(a, nullptr, 0);
    leaf->AddWideTristate(c, a, nullptr, 0);
    leaf->AddWideMux(a, b, c, nullptr, 0);
    Array sel2(2);
    sel2.InsertLast(x);
    sel2.InsertLast(y);
    Array data8(8);
    data8.Append(a);
    data8.Append(b);
    Array *wide = Nets(leaf, "w", 16);
    leaf->AddWideNto1Mux(&sel2, wide, nullptr, 4, 0);
    leaf->AddWideSelector(&sel2, &data8, nullptr, 2, 0);
    Array cin4(4);
    cin4.Append(b);
    Array sel1(1);
    sel1.InsertLast(c);
    leaf->AddWidePrioSelector(&cin4, &sel1, a, nullptr, 0);
    Net *sel_out = nullptr, *prio_out = nullptr, *mux_out = nullptr;
    Array sel_data(2);
    sel_data.InsertLast(z);
    sel_data.InsertLast(At(b, 1));
    leaf->AddSelector(&sel2, &sel_data, &sel_out, 0);
    leaf->AddPrioSelector(c, &sel2, &sel_data, &prio_out, 0);
    Array mux_sel(2), mux_data(4);
    mux_sel.Append(&sel2);
    mux_data.Append(b);
    leaf->AddNto1Mux(&mux_sel, &mux_data, &mux_out, 0);
    Array dec_out(4), edec_out(4);
    leaf->AddDecoder(&sel2, &dec_out, 0);
    leaf->AddEnabledDecoder(c, &sel2, &edec_out, 0);
    leaf->AddWideDff(a, b, b, clk, nullptr, 0);
    leaf->AddWideDffrs(a, b, b, clk, nullptr, 0);
    leaf->AddWideDlatch(a, b, b, c, nullptr, 0);
    leaf->AddWideDlatchrs(a, b, b, c, nullptr, 0);
    Array read_data(4);
    leaf->AddDualPortRam(c, &sel2, a, &sel2, &read_data, 0);
    leaf->AddSvaOperator(143, a, b, nullptr, 0);
    // A case selector whose middle item has no choices.
    Array item0(1), item1(1), item2(1);
    item0.InsertLast(nullptr);
    item2.InsertLast((void *)1);
    Array layout(3);
    layout.InsertLast(&item0);
    layout.InsertLast(&item1);
    layout.InsertLast(&item2);
    Array conds(6);
    conds.InsertLast(x);
    conds.InsertLast(y);
    conds.InsertLast(y);
    conds.InsertLast(x);
    conds.InsertLast(z);
    conds.InsertLast(c);
    Array case_data(12);
    case_data.Append(a);
    case_data.Append(b);
    case_data.Append(a);
    Array case_out(4);
    leaf->AddWideCaseSelector(0, &sel2, &conds, &case_data, b, &case_out, &layout, 0);
    Array *y_nets = Nets(leaf, "y", 4);
    PortBus *out_bus = leaf->AddPortBus(new PortBus("y", 3, 0, DIR_OUT, 0));
    for (unsigned i = 0; i < 4; i++) {
        Port *port = leaf->AddPort(new Port((std::string("y[") + std::to_string(3 - i) + "]").c_str(), DIR_OUT, 0));
        out_bus->AddPort(port);
        At(y_nets, i)->ConnectPort(port);
        Instance *buf = leaf->AddInst(new Instance(nullptr, PrimBuf::Get(), 0));
        buf->Connect(PrimBuf::Get()->GetInput(), At(o, i));
        buf->Connect(PrimBuf::Get()->GetOutput(), At(y_nets, i));
    }
    NetBus *bus = leaf->AddNetBus(new NetBus("o", 3, 0, 0));
    for (unsigned i = 0; i < 4; i++) bus->AddNet(At(o, i));
    leaf->AddParam("WIDTH", "4", "integer");
    leaf->AddParam("NAME", "\"x\"");
    leaf->AddLocalParam("DEPTH", "2");
    leaf->AddTypeRange("a", new TypeRangeArray(1, 3, 0, nullptr, nullptr));
    Fsm *fsm = leaf->AddFsm(new Fsm("state", 0));
    fsm->AddStateDff(q->Driver(), "S0");
    fsm->AddAtt(new Att("encoding", "onehot"));

    Netlist *mid = lib->AddCell(new Cell("mid", 0))->AddNetlist(new Netlist("rtl", 0));
    mid->SetTimeStamp(2000);
    Net *mc = mid->AddNet(new Net("mc", 0));
    mc->SetInitValue('1');
    for (const char *name : {"u0", "u1"}) {
        Instance *u = mid->AddInst(new Instance(name, leaf, 0));
        u->Connect(leaf->GetPort("c"), mc);
        u->AddAtt(new Att(" PROCESS_ID", "3"));
    }

    Netlist *top = lib->AddCell(new Cell("top", 0))->AddNetlist(new Netlist("rtl", 0));
    top->SetTimeStamp(3000);
    Netlist::SetPresentDesign(top);
    for (const char *name : {"m0", "m1"}) top->AddInst(new Instance(name, mid, 0));
    // A RAM of four words, each a struct {hi: [1:0], lo: [3:0]}, read as whole words and
    // written by member.
    Map *members = new Map(STRING_HASH, 2);
    members->Insert(Strings::dup("hi"), new TypeRangeArray(3, 1, 0, nullptr, nullptr));
    members->Insert(Strings::dup("lo"), new TypeRangeArray(3, 3, 0, nullptr, nullptr));
    TypeRange *word = new TypeRangeStruct(members, TYPE_RANGE_STRUCT, 3, "word_t");
    word->SetPacked(1);
    TypeRange *ram_type = new TypeRangeArray(3, 0, 3, nullptr, word);
    RamNet *ram = static_cast<RamNet *>(top->AddNet(new RamNet("mem", 24, 0)));
    ram->SetTypeRange(ram_type);
    ram->SetInitialValue(Strings::dup("24'b0"));
    Array *ta = Nets(top, "ta", 2), *td = Nets(top, "td", 6), *tq = Nets(top, "tq", 6), *tl = Nets(top, "tl", 4);
    Net *tclk = top->AddNet(new Net("tclk", 0)), *ten = top->AddNet(new Net("ten", 0));
    top->AddReadPort(ten, ta, tq, ram, 0, ram_type);
    Array offsets(1);
    offsets.InsertLast((void *)1);
    Instance *wp = top->AddClockedWritePort(tclk, ten, ta, tl, ram, 0, ram_type, &offsets);
    wp->AddAtt(new Att(" PROCESS_ID", "1"));
    wp->AddAtt(new Att(" BLOCKING", "1"));
    top->AddWritePort(ten, ta, td, ram, 0, ram_type);
    Map *ids = new Map(STRING_HASH, 2);
    ids->Insert(Strings::dup("IDLE"), Strings::dup("00"));
    ids->Insert(Strings::dup("RUN"), Strings::dup("01"));
    WideNet *state = static_cast<WideNet *>(top->AddNet(new WideNet("st", 1, 0, 0)));
    state->SetTypeRange(new TypeRangeEnum(3, 1, 0, 1, "state_t", ids, nullptr));
    top->AddTypeRange("st", new TypeRangeScalar(3, 31, 0, "integer", -5, 5));
    for (Array *arr : {a, b, o, wide, y_nets, ta, td, tq, tl}) delete arr;
    return lib;
}

// Nets whose driver and load counts disagree with their references, by name.
std::vector<std::string> NetsWithWrongCounts(const Netlist *netlist)
{
    std::vector<std::string> wrong;
    MapIterator iter;
    NetTableIterator net_iter;
    for (net_iter.First(netlist->GetNets()); NetTableItem *item = net_iter.Item(); net_iter.Next()) {
        const Net *net = static_cast<const Net *>(item->Value());
        unsigned loads = 0, drivers = 0;
        NetRefIterator refs;
        for (refs.First(net->GetPortRefs()); NetRefItem *ref = refs.Item(); refs.Next()) {
            if (static_cast<const PortRef *>(ref->Key())->IsInput()) loads++;
            else drivers++;
        }
        if (net->HasMultipleLoads() != (loads > 1 ? 1u : 0u) ||
            (!net->IsRamNet() && net->HasMultipleDrivers() != (drivers > 1 ? 1u : 0u)))
            wrong.push_back(net->Name() ? net->Name() : "(unnamed)");
    }
    return wrong;
}

std::string WriteLibraryText(Library *lib, const std::string &path)
{
    VeriWrite writer;
    Netlist *top = lib->GetCell("top", 1)->GetFirstNetlist();
    if (!writer.WriteNetlistFile(path.c_str(), top)) return std::string();
    return ReadBytes(path);
}

TEST_F(DumpTest, RoundTripKeepsTextAndBytes)
{
    Library *lib = BuildRoundTripLibrary();
    std::string before = WriteLibraryText(lib, File("before.v"));
    ASSERT_FALSE(before.empty());
    std::string path = File("round.bdmp");
    ASSERT_EQ(DatabaseDump::SaveLibrary(path.c_str(), lib), 1u);
    Libset::Reset();
    Netlist::SetPresentDesign(nullptr);
    ClearMessages();
    Library *back = DatabaseDump::RestoreLibrary(path.c_str());
    ASSERT_NE(back, nullptr) << (RecordedMessages().empty() ? "" : RecordedMessages()[0].text);
    EXPECT_TRUE(Ids().empty());
    EXPECT_EQ(Netlist::PresentDesign(), back->GetCell("top", 1)->GetFirstNetlist());
    std::string after = WriteLibraryText(back, File("after.v"));
    EXPECT_EQ(before, after);
    std::string again = File("again.bdmp");
    ASSERT_EQ(DatabaseDump::SaveLibrary(again.c_str(), back), 1u);
    std::string first = ReadBytes(path), second = ReadBytes(again);
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = kHeaderBytes; i < first.size(); i++) {
        ASSERT_EQ((unsigned char)first[i], (unsigned char)second[i]) << "at byte " << i << ": " << Hex(first, i, 16)
                                                                     << " / " << Hex(second, i, 16);
    }
    // Restored instances share their cells as the written ones did.
    Netlist *mid = back->GetCell("mid", 1)->GetFirstNetlist();
    EXPECT_EQ(mid->GetInst("u0", 0)->View(), mid->GetInst("u1", 0)->View());
    EXPECT_EQ(mid->GetNet("mc", 0)->InitValue(), '1');
    // Restored wide nets (a RAM, a typed state) are known as wide without the call, as made ones are.
    Netlist *top = back->GetCell("top", 1)->GetFirstNetlist();
    for (const char *name : {"mem", "st", "tclk"}) {
        const Net *net = top->GetNet(name, 0);
        ASSERT_NE(net, nullptr) << name;
        EXPECT_EQ(net->IsWideNet(), net->IsWideInLine()) << name;
        EXPECT_EQ(std::string(name) != "tclk" ? 1u : 0u, net->IsWideInLine()) << name;
    }
    // A restored net counts its loads from zero, as its references come back.
    for (const char *cell : {"top", "mid", "leaf"}) {
        EXPECT_EQ(NetsWithWrongCounts(back->GetCell(cell, 1)->GetFirstNetlist()), std::vector<std::string>()) << cell;
    }
}

TEST_F(DumpTest, RoundTripIntoAProcessThatHasTheCells)
{
    // The primitives and operators exist already: the restored instances use them.
    Library *lib = BuildRoundTripLibrary();
    std::string path = File("round.bdmp");
    ASSERT_EQ(DatabaseDump::SaveLibrary(path.c_str(), lib), 1u);
    std::string before = WriteLibraryText(lib, File("before.v"));
    unsigned operators = Library::Operators()->NumOfCells();
    lib->SetName("old");
    Library *back = DatabaseDump::RestoreLibrary(path.c_str());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(Library::Operators()->NumOfCells(), operators);
    Netlist *leaf = back->GetCell("leaf", 1)->GetFirstNetlist();
    Netlist *old_leaf = lib->GetCell("leaf", 1)->GetFirstNetlist();
    EXPECT_EQ(leaf->GetInst("check", 0)->View(), PrimHdlAssertion::Get());
    unsigned shared = 0;
    InstTableIterator inst_iter;
    for (inst_iter.First(old_leaf->GetInsts()); InstTableItem *item = inst_iter.Item(); inst_iter.Next()) {
        Instance *old_inst = static_cast<Instance *>(item->Value());
        Instance *inst = leaf->GetInst(old_inst->Name(), 0);
        ASSERT_NE(inst, nullptr) << old_inst->Name();
        EXPECT_EQ(inst->View(), old_inst->View()) << old_inst->Name();
        shared++;
    }
    EXPECT_GT(shared, 60u);
    EXPECT_EQ(WriteLibraryText(back, File("after.v")), before);
}

// The bytes of a library's dump (written to path); the database is reset afterwards.
std::string DumpBytes(Library *lib, const std::string &path)
{
    EXPECT_EQ(DatabaseDump::SaveLibrary(path.c_str(), lib), 1u);
    std::string bytes = ReadBytes(path);
    Libset::Reset();
    return bytes;
}

// Restores the bytes: 1 when a library came back (it is deleted again), 0 when the restore
// failed with an error message and left no library of that name, -1 otherwise.
int RestoreOutcome(const std::string &path, const std::string &bytes, const char *library_name)
{
    WriteBytes(path, bytes);
    RecordedMessages().clear();
    MessagePrinter::ResetErrorCount();
    if (DatabaseDump::RestoreLibrary(path.c_str())) {
        Libset::Reset();
        return 1;
    }
    unsigned errors = 0;
    for (const RecordedMessage &m : RecordedMessages()) errors += m.type == MESSAGE_ERROR;
    int outcome = errors && !Libset::Global()->GetLibrary(library_name, 1) ? 0 : -1;
    Libset::Reset();
    return outcome;
}

TEST_F(DumpTest, TruncatedRoundTripDumpsFailCleanly)
{
    std::string bytes = DumpBytes(BuildRoundTripLibrary(), File("round.bdmp"));
    // About 200 lengths spread over a dump that holds every record kind, and its last bytes.
    size_t step = bytes.size() / 200 + 1;
    for (size_t length = 0; length < bytes.size(); length += (length + 64 < bytes.size() ? step : 1)) {
        EXPECT_EQ(RestoreOutcome(File("cut.bdmp"), bytes.substr(0, length), "work"), 0) << "length " << length;
    }
}

TEST_F(DumpTest, CorruptedRoundTripDumpsFailOrRestoreCleanly)
{
    std::string bytes = DumpBytes(BuildRoundTripLibrary(), File("round.bdmp"));
    // About 150 positions spread over every record kind, each byte inverted.
    size_t step = bytes.size() / 150 + 1;
    for (size_t i = kHeaderBytes; i < bytes.size(); i += step) {
        std::string copy = bytes;
        copy[i] = (char)(copy[i] ^ 0xFF);
        EXPECT_GE(RestoreOutcome(File("damaged.bdmp"), copy, "work"), 0) << "byte " << i;
    }
}

// ---- Damaged dumps ----

TEST_F(DumpTest, EveryTruncationFailsWithAMessage)
{
    std::string bytes = DumpBytes(BuildSmallLibrary(), File("small.bdmp"));
    for (size_t length = 0; length < bytes.size(); length++) {
        EXPECT_EQ(RestoreOutcome(File("cut.bdmp"), bytes.substr(0, length), "lib"), 0) << "length " << length;
    }
}

TEST_F(DumpTest, SingleByteCorruptionsFailOrRestoreCleanly)
{
    std::string bytes = DumpBytes(BuildSmallLibrary(), File("small.bdmp"));
    Expected e = SmallLibraryBytes();
    ASSERT_EQ(bytes.size(), kHeaderBytes + e.bytes.size() + kTrailerBytes);
    unsigned restored = 0, structural = 0;
    for (size_t i = 0; i < bytes.size(); i++) {
        std::string copy = bytes;
        copy[i] = (char)(copy[i] ^ 0xFF);
        size_t body = i - kHeaderBytes;
        bool in_body = i >= kHeaderBytes && body < e.marks.size();
        bool must_fail = (in_body && e.marks[body]) || i >= kHeaderBytes + e.marks.size();
        int outcome = RestoreOutcome(File("damaged.bdmp"), copy, "lib");
        EXPECT_GE(outcome, 0) << "byte " << i << " failed without a message";
        if (outcome == 1) {
            EXPECT_FALSE(must_fail) << "byte " << i << " (body " << body << ") restored";
            restored++;
        }
        structural += must_fail;
    }
    // Names and other data bytes may restore, the rest may not.
    EXPECT_GT(restored, 0u);
    EXPECT_GT(structural, 100u);
}

TEST_F(DumpTest, ReaderMessages)
{
    Library *lib = BuildSmallLibrary();
    std::string path = File("small.bdmp");
    ASSERT_EQ(DatabaseDump::SaveLibrary(path.c_str(), lib), 1u);
    std::string bytes = ReadBytes(path);
    Libset::Reset();
    Expected e = SmallLibraryBytes();
    // Offsets in the body: the library's version field, the type code of leaf's view.
    size_t version_at = 0, type_at = 0;
    {
        Expected probe;
        probe.Object("lib");
        version_at = probe.bytes.size();
        probe.Int((int32_t)DatabaseDump::VERSION);
        probe.Int(0, false);
        probe.Int(2);
        probe.Byte(1);
        probe.Object("leaf");
        probe.Int(0, false);
        probe.Byte(1);
        type_at = probe.bytes.size();
    }
    struct Row {
        const char *name;
        size_t at;
        std::string with;
        const char *id;
    } rows[] = {
        // 0x0054002e: older than any readable version.
        {"old version", version_at + 3, std::string(1, (char)0x54), "VDB-1034"},
        {"unknown netlist type", type_at, std::string(1, (char)57), "VDB-1049"},
        {"short file", bytes.size() - 9, "", "VBSR-1009"},
    };
    for (const Row &row : rows) {
        std::string copy = bytes;
        if (row.with.empty()) copy.resize(row.at);
        else copy.replace(kHeaderBytes + row.at, row.with.size(), row.with);
        std::string damaged = File("msg.bdmp");
        WriteBytes(damaged, copy);
        ClearMessages();
        MessagePrinter::ResetErrorCount();
        EXPECT_EQ(DatabaseDump::RestoreLibrary(damaged.c_str()), nullptr) << row.name;
        std::vector<std::string> ids = Ids();
        ASSERT_FALSE(ids.empty()) << row.name;
        EXPECT_EQ(ids[0], row.id) << row.name;
        if (std::string(row.id) == "VBSR-1009") {
            EXPECT_EQ(ids.back(), "VDB-1035") << row.name;
            EXPECT_EQ(RecordedMessages().back().text, "An error occurred during database binary restore");
        } else {
            EXPECT_EQ(ids.size(), 1u) << row.name;
        }
    }
    ClearMessages();
    EXPECT_EQ(DatabaseDump::RestoreLibrary(File("missing.bdmp").c_str()), nullptr);
    EXPECT_EQ(Ids(), (std::vector<std::string>{"VBSR-1000", "VDB-1035"}));
}

} // namespace

// The hierarchy-tree file as a library: a saved tree reads back to the same node lines;
// damaged copies of a saved file (cut, bytes flipped, counts made huge, node and parse-tree
// numbers swapped for one another) are each refused or read without a crash, a hang or a
// sanitizer report and leave no tree behind; deep trees are written and read on a small
// stack; a failed save leaves no file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Array.h"
#include "HierTreeNode.h"
#include "Map.h"
#include "Message.h"
#include "hier_tree.h"
#include "lex_helpers.h"
#include "test_tmpdir.h"
#include "veri_file.h"
#include "VeriModule.h"

namespace {

const char *const kDesign =
    "package pk;\n  localparam int P = 3;\n"
    "  class C #(parameter int W = 1);\n    localparam int K = W;\n  endclass\nendpackage\n"
    "module leaf #(parameter W = 4, parameter type T = logic [1:0]) (input [W-1:0] a, output [W-1:0] y);\n"
    "  T t;\n  assign y = ~a;\nendmodule\n"
    "module mid #(parameter W = 4) (input [W-1:0] a, output [W-1:0] y);\n  wire [W-1:0] t;\n"
    "  leaf #(.W(W)) l0 (.a(a), .y(t));\n  leaf #(.W(W), .T(logic [W:0])) l1 (.a(t), .y(y));\nendmodule\n"
    "module top #(parameter N = 2, parameter real R = 1.5) (input [7:0] a, output [7:0] y, output [3:0] z);\n"
    "  pk::C #(8) obj_type_user;\n"
    "  mid #(.W(8)) m (.a(a), .y(y));\n  genvar i;\n"
    "  generate for (i = 0; i < N; i = i + 1) begin : g\n    leaf #(.W(pk::P)) u (.a(a[2:0]), .y());\n"
    "  end endgenerate\n"
    "  if (N > 1) begin : c\n    mid #(2'b10) k (.a(a[1:0]), .y());\n  end\n"
    "  mid #(2) arr [1:0] (.a(a[3:0]), .y(z));\n  nosuch n (.a(a));\nendmodule\n";

std::vector<std::string> NodeLines()
{
    std::vector<std::string> lines;
    hier_tree::CreateNodeLines([](const char *line, void *data) { static_cast<std::vector<std::string> *>(data)->push_back(line); },
                               &lines);
    return lines;
}

std::string ReadBytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

class HierTreeFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetReader();
        hier_tree::SetTreeOnly(1);
    }
    void TearDown() override
    {
        hier_tree::Delete();
        hier_tree::SetTreeOnly(0);
        ResetReader();
    }
    // The tree of top with the overrides, saved to a new file; its node lines.
    // The source is written into dir when one is given.
    std::vector<std::string> BuildAndSave(const std::string &source, const std::string &file, const Map *overrides,
                                          const std::string &dir = std::string())
    {
        MessageCollector collector;
        std::string path = dir.empty() ? WriteTempFile("tree_file.sv", source) : dir + "/tree_file.sv";
        if (!dir.empty()) WriteBytes(path, source);
        veri_file::Analyze(path.c_str(), SYSTEM_VERILOG, "work", 1);
        Array tops(1);
        tops.InsertLast(veri_file::GetModule("top", 1, "work"));
        EXPECT_NE(hier_tree::Create(&tops, nullptr, overrides), nullptr);
        std::vector<std::string> lines = NodeLines();
        EXPECT_EQ(hier_tree::Save(file.c_str()), 1u);
        hier_tree::Delete();
        return lines;
    }
};

// Damaged copies of a saved file: cuts at every 16th byte; every bit of the stream's header
// and the tree file's own head flipped; each 4-byte compact integer (numbers of nodes and
// parse-tree nodes, class indexes of records, counts among them) made 2^31 and INT_MAX and
// swapped with each of the next eleven (a node its ancestor's child, a unit's node where a
// record or another kind is expected); then seeded flips and small steps anywhere. All but the
// seeded ones follow the file's structure, so that they reach the same fields wherever the
// saved paths put them.
std::vector<std::string> DamagedCopies(const std::string &bytes, size_t flips)
{
    std::vector<std::string> mutants;
    for (size_t cut = 0; cut < bytes.size(); cut += 16) mutants.push_back(bytes.substr(0, cut));
    for (size_t at = 0; at < 48 && at < bytes.size(); at++)
        for (unsigned bit = 0; bit < 8; bit++) {
            std::string flipped = bytes;
            flipped[at] = (char)(flipped[at] ^ (char)(1u << bit));
            mutants.push_back(flipped);
        }
    std::vector<size_t> wide;
    for (size_t at = 0; at + 5 <= bytes.size(); at++)
        if ((unsigned char)bytes[at] == 0x40) wide.push_back(at + 1);
    for (size_t at : wide) {
        std::string huge = bytes;
        huge.replace(at, 4, std::string("\x00\x00\x00\x80", 4));
        mutants.push_back(huge);
        huge.replace(at, 4, std::string("\xff\xff\xff\x7f", 4));
        mutants.push_back(huge);
    }
    for (size_t i = 0; i < wide.size(); i++)
        for (size_t j = i + 1; j < wide.size() && j < i + 12; j++) {
            std::string swapped = bytes;
            swapped.replace(wide[i], 4, bytes.substr(wide[j], 4));
            mutants.push_back(swapped);
        }
    // Each wide integer, and each one-byte one, made a number of the first unit's nodes
    // (0x100000 + its low bits): a record's class index becomes a node of the unit.
    auto as_number = [](uint32_t low) {
        const uint32_t number = 0x100000u | (low & 0xfffffu);
        return std::string("\x40", 1) + std::string(reinterpret_cast<const char *>(&number), 4);
    };
    for (size_t at : wide) {
        uint32_t value;
        memcpy(&value, bytes.data() + at, 4);
        if ((value & 0xfff00000u) == 0x100000u) continue;
        std::string renumbered = bytes;
        renumbered.replace(at - 1, 5, as_number(value));
        mutants.push_back(renumbered);
    }
    for (size_t at = 0; at < bytes.size(); at++) {
        const unsigned char value = (unsigned char)bytes[at];
        if (!value || value >= 0x40) continue;
        std::string renumbered = bytes;
        renumbered.replace(at, 1, as_number(value));
        mutants.push_back(renumbered);
    }
    unsigned seed = 12345;
    for (size_t n = 0; n < flips; n++) {
        seed = seed * 1103515245u + 12345u;
        std::string flipped = bytes;
        const size_t at = (seed >> 8) % bytes.size();
        flipped[at] = (char)(flipped[at] ^ (char)(1u << ((seed >> 4) % 8)));
        if (seed & 1) flipped[at] = (char)(flipped[at] + ((seed >> 2) & 1 ? 1 : -1));
        mutants.push_back(flipped);
    }
    return mutants;
}

// Each damaged copy is refused with an error and no tree left, or read back as the tree built
// (damage where the file still parses is caught by its check sum); the units' parse trees stay
// whole (a later restore numbers them again). The saved file holds the source's
// path, which moves every field: the damage is repeated on files saved from directories whose
// names differ in length (the path's length prefix one byte, then five).
TEST_F(HierTreeFile, DamagedFilesRefusedOrRead)
{
    for (const size_t pad : {0, 13, 70}) {
        SCOPED_TRACE("pad " + std::to_string(pad));
        ResetReader();
        const std::string dir = hdlx2_test::MakeTempDir("src" + std::string(pad, 'p'));
        ASSERT_FALSE(dir.empty());
        const std::string file = dir + "/good.hdt";
        Map overrides(STRING_HASH);
        overrides.Insert("N", "3");
        const std::vector<std::string> built = BuildAndSave(kDesign, file, &overrides, dir);
        ASSERT_GT(built.size(), 15u);
        const std::string bytes = ReadBytes(file);
        ASSERT_GT(bytes.size(), 64u);
        {
            MessageCollector collector;
            ASSERT_NE(hier_tree::Restore(file.c_str()), nullptr);
            EXPECT_EQ(NodeLines(), built);
            hier_tree::Delete();
        }
        const std::vector<std::string> mutants = DamagedCopies(bytes, 200);
        const std::string bad = dir + "/bad.hdt";
        unsigned restored = 0, refused = 0;
        for (size_t m = 0; m < mutants.size(); m++) {
            WriteBytes(bad, mutants[m]);
            MessageCollector collector;
            Map *tree = hier_tree::Restore(bad.c_str());
            if (tree) {
                restored++;
                EXPECT_EQ(hier_tree::GetTopNodes(), tree) << m;
                // Damage that still parses is no other tree: what is read is what was built.
                EXPECT_EQ(NodeLines(), built) << m;
                EXPECT_EQ(hier_tree::RefusedRestoreErrors(), 0u) << m;
            } else {
                refused++;
                EXPECT_EQ(hier_tree::GetTopNodes(), nullptr) << m;
                EXPECT_GT(MessagePrinter::ErrorCount() + hier_tree::RefusedRestoreErrors(), 0u) << m;
            }
            hier_tree::Delete();
            MessagePrinter::ResetErrorCount();
        }
        EXPECT_EQ(restored + refused, mutants.size());
        EXPECT_GT(refused, mutants.size() / 2);
        // The intact file still reads back after all that.
        {
            MessageCollector collector;
            ASSERT_NE(hier_tree::Restore(file.c_str()), nullptr);
            EXPECT_EQ(NodeLines(), built);
            hier_tree::Delete();
        }
        hdlx2_test::RemoveTempDir(dir);
    }
}

// A small tree of two tops, one of them instantiated below the other too (its second use
// shared with the first), and a generate loop: every 4-byte integer of its file is made each
// number the file holds, so that every link names every other node in turn (a top held by an
// entry, a child of two parents, a node below itself, a parse-tree node for a tree node and
// the other way round). Each copy is refused with an error and no tree, or read; whatever was
// read is deleted cleanly.
TEST_F(HierTreeFile, LinksNamingOtherNodesRefusedOrRead)
{
    const std::string source = "module leaf #(parameter W = 1) (input [W-1:0] a, output [W-1:0] y);\n  assign y = a;\nendmodule\n"
                               "module top (input [1:0] i, output [1:0] o);\n  leaf #(2) u (.a(i), .y(o));\n"
                               "  leaf #(2) v (.a(i), .y());\n  genvar g;\n"
                               "  for (g = 0; g < 2; g = g + 1) begin : l\n    leaf w (.a(i[g]), .y());\n  end\nendmodule\n";
    const std::string file = WriteTempFile("links.hdt", "");
    std::vector<std::string> built;
    {
        MessageCollector collector;
        veri_file::Analyze(WriteTempFile("links.sv", source).c_str(), SYSTEM_VERILOG, "work", 1);
        Array tops(2);
        tops.InsertLast(veri_file::GetModule("top", 1, "work"));
        tops.InsertLast(veri_file::GetModule("leaf", 1, "work"));
        ASSERT_NE(hier_tree::Create(&tops, nullptr, nullptr), nullptr);
        built = NodeLines();
        ASSERT_EQ(hier_tree::Save(file.c_str()), 1u);
        hier_tree::Delete();
    }
    const std::string bytes = ReadBytes(file);
    std::vector<size_t> wide;
    std::vector<std::string> numbers;
    for (size_t at = 0; at + 5 <= bytes.size(); at++) {
        if ((unsigned char)bytes[at] != 0x40) continue;
        wide.push_back(at + 1);
        uint32_t value;
        memcpy(&value, bytes.data() + at + 1, 4);
        const std::string word = bytes.substr(at + 1, 4);
        if (value >= 0x100001u && value < 0xC0000000u && std::find(numbers.begin(), numbers.end(), word) == numbers.end())
            numbers.push_back(word);
    }
    ASSERT_GT(numbers.size(), 8u);
    const std::string bad = WriteTempFile("links_bad.hdt", "");
    unsigned restored = 0, refused = 0;
    for (size_t at : wide)
        for (const std::string &number : numbers) {
            if (bytes.compare(at, 4, number) == 0) continue;
            std::string mutant = bytes;
            mutant.replace(at, 4, number);
            WriteBytes(bad, mutant);
            MessageCollector collector;
            Map *tree = hier_tree::Restore(bad.c_str());
            if (tree) {
                restored++;
                EXPECT_EQ(NodeLines(), built) << at;
            } else {
                refused++;
                EXPECT_EQ(hier_tree::GetTopNodes(), nullptr) << at;
                EXPECT_GT(MessagePrinter::ErrorCount() + hier_tree::RefusedRestoreErrors(), 0u) << at;
            }
            hier_tree::Delete();
            MessagePrinter::ResetErrorCount();
        }
    EXPECT_GT(refused, restored);
    MessageCollector collector;
    ASSERT_NE(hier_tree::Restore(file.c_str()), nullptr);
    EXPECT_EQ(NodeLines(), built);
}

// A chain of 990 units (the depth limit is 1,000) is written and read on a 1 MB stack: neither side recurses along
// the tree.
TEST_F(HierTreeFile, DeepChainOnSmallStack)
{
    std::string source;
    const int depth = 990;
    for (int i = 0; i < depth; i++)
        source += "module m" + std::to_string(i) + " (input a);\n" +
                  (i + 1 < depth ? "  m" + std::to_string(i + 1) + " u (.a(a));\n" : std::string()) + "endmodule\n";
    source += "module top (input a);\n  m0 u (.a(a));\nendmodule\n";
    const std::string file = WriteTempFile("deep.hdt", "");
    std::vector<std::string> built, restored;
    unsigned saved = 0;
    OnStackOf(1u << 20, [&] {
        MessageCollector collector;
        veri_file::Analyze(WriteTempFile("deep.sv", source).c_str(), SYSTEM_VERILOG, "work", 1);
        Array tops(1);
        tops.InsertLast(veri_file::GetModule("top", 1, "work"));
        if (!hier_tree::Create(&tops, nullptr, nullptr)) return;
        built = NodeLines();
        saved = hier_tree::Save(file.c_str());
        hier_tree::Delete();
        if (hier_tree::Restore(file.c_str())) restored = NodeLines();
        hier_tree::Delete();
    });
    EXPECT_EQ(saved, 1u);
    EXPECT_EQ(built.size(), (size_t)depth + 1);
    EXPECT_EQ(restored, built);
}

// Nothing to save, or a place that cannot be written: an error and no file.
TEST_F(HierTreeFile, FailedSaveLeavesNoFile)
{
    const std::string file = WriteTempFile("none.hdt", "x");
    std::remove(file.c_str());
    MessageCollector collector;
    EXPECT_EQ(hier_tree::Save(file.c_str()), 0u);
    std::FILE *left = std::fopen(file.c_str(), "rb");
    EXPECT_EQ(left, nullptr);
    if (left) std::fclose(left);
    const std::vector<std::string> messages = collector.Take();
    bool reported = false;
    for (const std::string &m : messages) reported |= m.find("save of hierarchy tree failed") != std::string::npos;
    EXPECT_TRUE(reported);
    EXPECT_EQ(hier_tree::Save((file + ".dir/none/x.hdt").c_str()), 0u);
}

// A type parameter given a class, or defaulting to one, has that class's specialisation as its
// actual node, on the tree built and on the tree read back from its file.
TEST_F(HierTreeFile, TypeParametersKeepTheirClassNodes)
{
    const std::string source = "module top;\n  class Cls #(parameter W = 4);\n  endclass\n"
                               "  class Holder #(type T = int, type U = Cls#(9), type V = int);\n  endclass\n"
                               "  Holder#(Cls#(2)) h;\n  Holder#(.V(Cls#(.W(2)))) g;\nendmodule\n";
    const std::string file = WriteTempFile("classes.hdt", "");
    struct Row {
        const char *holder;
        const char *formal;
        const char *actual;  // the signature of the actual node, or null for none
    };
    const Row rows[] = {
        {"Holder#(T=Cls#(2))", "T", "Cls#(W=2)"},
        {"Holder#(T=Cls#(2))", "U", "Cls#(W=9)"},
        {"Holder#(T=Cls#(2))", "V", nullptr},
        {"Holder#(V=Cls#(.W(2)))", "T", nullptr},
        {"Holder#(V=Cls#(.W(2)))", "V", "Cls#(W=2)"},
    };
    auto check = [&](const char *phase) {
        const HierTreeNode *top = static_cast<const HierTreeNode *>(hier_tree::GetTopNodes()->GetValue("top"));
        ASSERT_NE(top, nullptr) << phase;
        for (const Row &r : rows) {
            const HierTreeNode *holder = top->GetClassSpecialization(r.holder);
            ASSERT_NE(holder, nullptr) << phase << " " << r.holder;
            const HierTreeNode *actual = r.actual ? top->GetClassSpecialization(r.actual) : nullptr;
            if (r.actual) {
                ASSERT_NE(actual, nullptr) << phase << " " << r.actual;
            }
            EXPECT_EQ(holder->GetFormalActualNode(r.formal), actual) << phase << " " << r.holder << " " << r.formal;
        }
    };
    MessageCollector collector;
    veri_file::Analyze(WriteTempFile("classes.sv", source).c_str(), SYSTEM_VERILOG, "work", 1);
    Array tops(1);
    tops.InsertLast(veri_file::GetModule("top", 1, "work"));
    ASSERT_NE(hier_tree::Create(&tops, nullptr, nullptr), nullptr);
    check("built");
    const std::vector<std::string> built = NodeLines();
    ASSERT_EQ(hier_tree::Save(file.c_str()), 1u);
    hier_tree::Delete();
    ASSERT_NE(hier_tree::Restore(file.c_str()), nullptr);
    check("restored");
    EXPECT_EQ(NodeLines(), built);
    for (const std::string &m : collector.Take()) EXPECT_EQ(m.find("ERROR"), std::string::npos) << m;
}

} // namespace

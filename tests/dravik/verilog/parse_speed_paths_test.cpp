// The short cuts of the reader's hot paths answer as the long ways do: the node maps'
// filter, decimal numbers of every length, identifiers whose text is cut short and the
// binding of references whose names the scanner hashed (or did not).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Array.h"
#include "LineFile.h"
#include "Map.h"
#include "VeriConstVal.h"
#include "VeriMisc.h"
#include "VeriTokens.h"
#include "VeriTreeNode.h"
#include "lex_helpers.h"
#include "parse_fixture.h"
#include "tree_test_support.h"

namespace {

// Analysis modes.
constexpr unsigned V95 = 0, V2K = 1;

// The messages other than the file's own "Analyzing" comment.
std::string OtherMessages(const LexResult &r)
{
    std::string text;
    for (const std::string &m : r.messages)
        if (m.find("Analyzing Verilog file") == std::string::npos) text += m + "\n";
    return text;
}

class NodeMapFilter : public TreeBaseTest {};

// Many nodes, some with attributes or comments: each one answers its own entry, and the
// others none, whatever their addresses share in the filter.
TEST_F(NodeMapFilter, EveryNodeFindsExactlyItsOwnEntries)
{
    std::vector<VeriTreeNode *> nodes;
    for (unsigned i = 0; i < 20000; i++) nodes.push_back(new VeriTreeNode(LineFile::Encode("a.v", i + 1)));
    for (unsigned i = 0; i < nodes.size(); i += 97) nodes[i]->AddAttribute("a", new VeriIntVal((int)i));
    for (unsigned i = 5; i < nodes.size(); i += 131) {
        Array *comments = new Array(1);
        comments->InsertLast(new VeriCommentNode(LineFile::Encode("a.v", 1)));
        nodes[i]->AddComments(comments, 0);
    }
    for (unsigned i = 0; i < nodes.size(); i++) {
        VeriExpression *value = nodes[i]->GetAttribute("a");
        if (i % 97 == 0) {
            ASSERT_NE(value, nullptr) << i;
            EXPECT_EQ(value->Integer(), (int)i);
        } else {
            EXPECT_EQ(value, nullptr) << i;
        }
        EXPECT_EQ(nodes[i]->GetComments() != nullptr, i >= 5 && (i - 5) % 131 == 0) << i;
    }
    // Taken and given again, an entry is found again.
    Array *taken = nodes[97]->TakeAttributes();
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(nodes[97]->GetAttributes(), nullptr);
    nodes[97]->AddAttributeInstances(taken, 0);
    EXPECT_NE(nodes[97]->GetAttribute("a"), nullptr);
    for (VeriTreeNode *node : nodes) delete node;
    EXPECT_EQ(VeriTreeNode::GetAttributeMap(), nullptr);
    EXPECT_EQ(VeriTreeNode::GetCommentMap(), nullptr);
}

// Entries given, taken and given again to other nodes by the ten thousand: every node keeps
// answering exactly its own, its location stays as set (moved too, it keeps its attributes),
// and after the attribute map is cleared a new one answers only its own entries.
TEST_F(NodeMapFilter, EntriesStayExactThroughGrowthAndChurn)
{
    const unsigned count = 60000;
    std::vector<VeriTreeNode *> nodes;
    for (unsigned i = 0; i < count; i++) nodes.push_back(new VeriTreeNode(LineFile::Encode("a.v", i + 1)));
    std::vector<unsigned> attribute(count, 0), comment(count, 0);
    auto give_comment = [&](unsigned i) {
        Array *comments = new Array(1);
        comments->InsertLast(new VeriCommentNode(LineFile::Encode("a.v", i + 1)));
        nodes[i]->AddComments(comments, 0);
        comment[i] = 1;
    };
    for (unsigned i = 0; i < count; i += 2) {
        nodes[i]->AddAttribute("a", new VeriIntVal((int)i));
        attribute[i] = 1;
    }
    for (unsigned i = 0; i < count; i += 3) give_comment(i);
    // Half the entries move to the neighbour: the taken ones leave stale bits behind.
    for (unsigned i = 0; i + 1 < count; i += 4) {
        VeriNode::DeleteNodeArray(nodes[i]->TakeAttributes());
        attribute[i] = 0;
        nodes[i + 1]->AddAttribute("a", new VeriIntVal((int)(i + 1)));
        attribute[i + 1] = 1;
        if (comment[i]) {
            VeriNode::DeleteNodeArray(nodes[i]->TakeComments());
            comment[i] = 0;
            if (!comment[i + 1]) give_comment(i + 1);
        }
    }
    for (unsigned i = 0; i < count; i += 5) nodes[i]->SetLinefile(LineFile::Encode("b.v", i + 1));
    auto check = [&](const char *when) {
        for (unsigned i = 0; i < count; i++) {
            const VeriExpression *value = nodes[i]->GetAttribute("a");
            ASSERT_EQ(value != nullptr, attribute[i] != 0) << when << " " << i;
            if (value) {
                EXPECT_EQ(value->Integer(), (int)i) << when << " " << i;
            }
            ASSERT_EQ(nodes[i]->GetComments() != nullptr, comment[i] != 0) << when << " " << i;
            EXPECT_EQ(nodes[i]->Linefile(), LineFile::Encode(i % 5 ? "a.v" : "b.v", i + 1)) << when << " " << i;
        }
    };
    check("after churn");
    VeriTreeNode::ClearAttributeMap();
    std::fill(attribute.begin(), attribute.end(), 0);
    for (unsigned i = 0; i < count; i += 7) {
        nodes[i]->AddAttribute("a", new VeriIntVal((int)i));
        attribute[i] = 1;
    }
    check("after a new map");
    // A node rebuilt from another takes its entries; the old one answers none.
    VeriTreeNode *rebuilt = new VeriTreeNode(nodes[7], 1);
    ASSERT_NE(rebuilt->GetAttribute("a"), nullptr);
    EXPECT_EQ(rebuilt->GetAttribute("a")->Integer(), 7);
    EXPECT_EQ(nodes[7]->GetAttributes(), nullptr);
    EXPECT_EQ(rebuilt->Linefile(), nodes[7]->Linefile());
    delete rebuilt;
    for (VeriTreeNode *node : nodes) delete node;
    EXPECT_EQ(VeriTreeNode::GetAttributeMap(), nullptr);
    EXPECT_EQ(VeriTreeNode::GetCommentMap(), nullptr);
}

// A map installed from outside holds entries the filter never saw: they are found, and so
// are entries added while it is in place.
TEST_F(NodeMapFilter, MapsInstalledFromOutsideAreSearched)
{
    VeriTreeNode node(LineFile::Encode("a.v", 1));
    VeriTreeNode later(LineFile::Encode("a.v", 2));
    for (unsigned kind = 0; kind < 2; kind++) {
        Array *entries = new Array(1);
        if (kind == 0) entries->InsertLast(new VeriAttributeInstance("x", new VeriIntVal(7)));
        else entries->InsertLast(new VeriCommentNode(LineFile::Encode("a.v", 1)));
        Map *map = new Map(POINTER_HASH, 2);
        map->Insert(&node, entries);
        if (kind == 0) {
            VeriTreeNode::SetAttributeMap(map);
            ASSERT_NE(node.GetAttribute("x"), nullptr);
            EXPECT_EQ(node.GetAttribute("x")->Integer(), 7);
            later.AddAttribute("y", new VeriIntVal(8));
            EXPECT_NE(later.GetAttribute("y"), nullptr);
            VeriTreeNode::ClearAttributeMap();
            EXPECT_EQ(node.GetAttributes(), nullptr);
        } else {
            VeriTreeNode::SetCommentMap(map);
            EXPECT_NE(node.GetComments(), nullptr);
            Array *comments = node.TakeComments();
            ASSERT_NE(comments, nullptr);
            VeriNode::DeleteNodeArray(comments);
            EXPECT_EQ(VeriTreeNode::GetCommentMap(), nullptr);
        }
    }
}

struct NumberCase {
    const char *text;
    const char *tokens;
    const char *message;   // a message that must appear, or "" for none
};

// Decimal numbers either side of nine digits, with underscores and leading zeros.
TEST(ScannerShortCuts, DecimalNumbersOfEveryLength)
{
    static const NumberCase cases[] = {
        {"0", "<number>=0", ""},
        {"7", "<number>=7", ""},
        {"999999999", "<number>=999999999", ""},
        {"99_999_999_9", "<number>=999999999", ""},
        {"1000000000", "<number>=1000000000", ""},
        {"0000000000042", "<number>=42", ""},
        {"4294967295", "<number>=-1", "overflow of 32-bit signed integer 4294967295; using -1 instead"},
        {"12345678901", "<number>=-539222987",
         "decimal constant 12345678901 should be smaller than 2147483648; using -539222987 instead"},
    };
    for (const NumberCase &c : cases) {
        ResetReader();
        LexResult r = LexText(c.text, V2K);
        EXPECT_EQ(r.Summary(), c.tokens) << c.text;
        if (*c.message) {
            EXPECT_TRUE(r.HasMessage(c.message)) << c.text << "\n" << r.Messages();
        } else {
            EXPECT_EQ(OtherMessages(r), "") << c.text;
        }
    }
}

// Identifiers come out whole, also a keyword read as a name and "library" cut from the
// name that follows it.
TEST(ScannerShortCuts, IdentifiersKeepTheirWholeText)
{
    ResetReader();
    LexResult r = LexText("a ab_c9$ x123456789012345678901234567890 logic library work", V95);
    EXPECT_EQ(r.Summary(), "<identifier>=a <identifier>=ab_c9$ <identifier>=x123456789012345678901234567890 "
                           "<identifier>=logic <identifier>=library <identifier>=work");
}

class ScannedNameBinding : public ParseFixture {
protected:
    ScannedNameBinding() : ParseFixture("scanned_names") {}
};

// Every reference binds to its declaration, whichever way its name was read: by the common
// token reader, escaped, by the matcher (a macro's text, which ends its buffer), cut from
// "library", beside names of other lengths and in nested blocks. Without implicit nets a
// reference that missed its declaration is an error.
TEST_F(ScannedNameBinding, ReferencesFindTheirDeclarations)
{
    struct Case {
        const char *what;
        const char *body;
        unsigned mode;
    };
    static const Case cases[] = {
        {"names of many lengths", "wire a, ab_c9$, x123456789012345678901234567890; assign a = ab_c9$ & x123456789012345678901234567890;", V2K},
        {"escaped beside plain", "wire \\a+b , c, \\d ; assign c = \\a+b | c; assign \\d = c & \\a+b ;", V2K},
        {"escaped plain name", "wire sig, out; assign out = \\sig ;", V2K},
        {"from a macro", "`define N sig\n wire sig, out; assign out = `N & sig;", V2K},
        {"library as a name", "wire library, out; assign out = library;", V95},
        {"nested blocks", "reg r; initial begin : outer reg r; r = 1; begin : inner reg q; q = r; end end", V2K},
    };
    for (const Case &c : cases) {
        std::vector<std::string> messages =
            Analyse(std::string("`default_nettype none\nmodule m; ") + c.body + "\nendmodule\n", c.mode);
        std::string all;
        for (const std::string &m : messages) all += m + "\n";
        EXPECT_EQ(Errors(messages), 0u) << c.what << "\n" << all;
    }
}

} // namespace

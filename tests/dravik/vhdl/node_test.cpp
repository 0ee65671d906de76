// The VHDL node base: identifier legality and escaping, edition predicates, attached comments,
// the predefined types of the present scope, indentation, counters, closing labels and the
// visitor entry.
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Array.h"
#include "Map.h"
#include "Strings.h"
#include "VhdlIdDef.h"
#include "VhdlName.h"
#include "VhdlScope.h"
#include "VhdlTreeNode.h"
#include "VhdlVisitor.h"
#include "dravik/util/message_recorder.h"
#include "vhdl_file.h"

namespace {

class VhdlNodeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        vhdl_file::Reset();
        ResetMessagePrinterForTest();
    }
    void TearDown() override
    {
        VhdlNode::_present_scope = nullptr;
        vhdl_file::SetAnalysisDialect(0);
        vhdl_file::Reset();
        MessagePrinter::SetMessageCallback(nullptr);
    }
};

std::string Owned(char *text)
{
    std::string copy = text ? text : "(null)";
    Strings::free(text);
    return copy;
}

TEST_F(VhdlNodeTest, LegalIdentifiersReadBackAsThemselves)
{
    const struct {
        const char *name;
        unsigned legal;
        const char *created;  // CreateLegalIdentifier
    } rows[] = {
        {"a_b", 1, "a_b"},
        {"Abc9", 1, "Abc9"},
        {"'x'", 1, "'x'"},
        {"\"and\"", 1, "\"and\""},
        {"\\ext id\\", 1, "\\ext id\\"},
        // Two underscores in a row do not scan as one identifier.
        {"a__b", 0, "\\a__b\\"},
        // Reserved words of every edition name nothing.
        {"in", 0, "\\in\\"},
        {"ENTITY", 0, "\\ENTITY\\"},
        {"protected", 0, "\\protected\\"},
        {"context", 0, "\\context\\"},
        {"vunit", 0, "\\vunit\\"},
        {"private", 0, "\\private\\"},
        {"a_", 0, "\\a_\\"},
        {"1a", 0, "\\1a\\"},
        {"a-b", 0, "\\a-b\\"},
        {"a b", 0, "\\a b\\"},
        {"a\\b", 0, "\\a\\\\b\\"},
        {"\xe9t\xe9", 0, "\\\xe9t\xe9\\"},
        {"", 0, "(null)"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(VhdlNode::IsLegalIdentifier(row.name), row.legal);
        EXPECT_EQ(Owned(VhdlNode::CreateLegalIdentifier(row.name)), row.created);
    }
    EXPECT_EQ(VhdlNode::IsLegalIdentifier(nullptr), 0u);
    EXPECT_EQ(VhdlNode::CreateLegalIdentifier(nullptr), nullptr);
}

TEST_F(VhdlNodeTest, UnescapesExtendedIdentifiers)
{
    const struct {
        const char *name;
        const char *plain;
    } rows[] = {
        {"\\abc\\", "abc"},
        {"\\a\\\\b\\", "a\\b"},
        {"\\\\", ""},
        {"abc", "(null)"},
        {"\\abc", "(null)"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Owned(VhdlNode::UnescapeExtendedIdentifier(row.name)), row.plain);
    }
    // What CreateLegalIdentifier escapes comes back unchanged.
    for (const char *name : {"a\\b", "a b", "in", "a__b"}) {
        char *escaped = VhdlNode::CreateLegalIdentifier(name);
        EXPECT_EQ(Owned(VhdlNode::UnescapeExtendedIdentifier(escaped)), name);
        Strings::free(escaped);
    }
}

// A reference to a basic identifier holds its name in lower case, whichever letter of it is a
// capital (the Latin-1 capitals too, not the times sign); extended identifiers, character
// literals and operator symbols keep theirs.
TEST_F(VhdlNodeTest, NameReferencesHoldBasicNamesInLowerCase)
{
    const struct {
        const char *written;
        const char *held;
    } rows[] = {
        {"abc", "abc"},
        {"Abc", "abc"},
        {"abC", "abc"},
        {"a_b9_Z", "a_b9_z"},
        {"x\xc0y", "x\xe0y"},
        {"xy\xde", "xy\xfe"},
        {"x\xd7y", "x\xd7y"},
        {"x\xe9y", "x\xe9y"},
        {"\\AbC\\", "\\AbC\\"},
        {"'A'", "'A'"},
        {"\"AND\"", "\"AND\""},
        // Names of every length around the steps of the node's block keep all their characters.
        {"", ""},
        {"abcdefG", "abcdefg"},
        {"abcdefgH", "abcdefgh"},
        {"abcdefghijklmnO", "abcdefghijklmno"},
        {"abcdefghijklmnoP", "abcdefghijklmnop"},
        {"a_very_long_signal_name_of_40_charactersX", "a_very_long_signal_name_of_40_charactersx"},
        {"\\A_very_long_extended_name_of_Many_Letters\\", "\\A_very_long_extended_name_of_Many_Letters\\"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.written);
        VhdlIdRef *ref = VhdlIdRef::Make(Strings::dup(row.written), 0);
        EXPECT_STREQ(ref->Name(), row.held);
        VhdlTreeNode::DeleteNode(ref);
    }
}

// A declared identifier holds its basic name in lower case beside the name as written, one text
// for both when they agree; an extended identifier keeps its case, and each non-graphic byte in
// it (the C0 controls, DEL and the C1 controls, not the no-break space) is reported in turn.
TEST_F(VhdlNodeTest, DeclaredNamesAreLoweredAndNonGraphicBytesReported)
{
    const struct {
        const char *written;
        const char *held;
        std::vector<std::string> reported;  // the bytes named by the messages, in order
    } rows[] = {
        {"abc", "abc", {}},
        {"AbC", "abc", {}},
        {"x\xc0y", "x\xe0y", {}},
        {"\\a\x01" "b\\", "\\a\x01" "b\\", {"0x1"}},
        {"\\A\x7f\x9f\\", "\\A\x7f\x9f\\", {"0x7f", "0x9f"}},
        {"\\a\xa0\x1f\\", "\\a\xa0\x1f\\", {"0x1f"}},
        {"\\a \x7e\x80\\", "\\a \x7e\x80\\", {"0x80"}},
        {"\\a \x7e\\", "\\a \x7e\\", {}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.written);
        RecordedMessages().clear();
        VhdlIdDef id(Strings::dup(row.written));
        EXPECT_STREQ(id.Name(), row.held);
        EXPECT_STREQ(id.OrigName(), row.written);
        if (!strcmp(row.written, row.held)) {
            EXPECT_EQ(id.OrigName(), id.Name());
        }
        const std::string text = std::string("extended identifier '") + row.written + "' contains non-graphic character ";
        std::vector<std::string> reported;
        for (const RecordedMessage &message : RecordedMessages()) {
            EXPECT_EQ(message.text.substr(0, text.size()), text);
            reported.push_back(message.text.substr(message.text.rfind(' ') + 1));
        }
        EXPECT_EQ(reported, row.reported);
    }
}

// The names of the implicitly declared subprograms (and GUARD) are told from every other name,
// near misses and names of the same first letter among them; those VHDL-2008 added are no
// implicit operations before it.
TEST_F(VhdlNodeTest, ImplicitOperationNames)
{
    vhdl_file::SetAnalysisDialect(3);
    for (const char *name : {"to_string", "to_hex_string", "minimum", "maximum", "rising_edge", "falling_edge",
                             "deallocate", "file_open", "file_canseek", "read", "write", "endfile", "flush", "guard"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(VhdlName::IsImplicitOperationName(name), 1u);
    }
    vhdl_file::SetAnalysisDialect(1);
    for (const char *name : {"deallocate", "file_open", "file_close", "read", "write", "endfile", "guard"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(VhdlName::IsImplicitOperationName(name), 1u);
    }
    for (const char *name : {"to_string", "to_hex_string", "minimum", "maximum", "rising_edge", "falling_edge",
                             "file_canseek", "flush"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(VhdlName::IsImplicitOperationName(name), 0u);
    }
    for (const char *name : {"", "r", "reads", "rea", "Read", "to_strin", "minimum_", "data", "enable", "go", "tmp",
                             "width", "acc", "zero"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(VhdlName::IsImplicitOperationName(name), 0u);
    }
    EXPECT_EQ(VhdlName::IsImplicitOperationName(nullptr), 0u);
}

TEST_F(VhdlNodeTest, EditionPredicates)
{
    // 87, 93, 2000, 2008 only, 2008 or later, 2019, combined
    const struct {
        int dialect;
        unsigned expected[7];
    } rows[] = {
        {0, {0, 1, 0, 0, 0, 0, 0}}, {1, {1, 0, 0, 0, 0, 0, 0}}, {2, {0, 0, 1, 0, 0, 0, 0}},
        {3, {0, 0, 0, 1, 1, 0, 0}}, {4, {0, 0, 0, 0, 1, 1, 0}}, {6, {0, 1, 1, 1, 1, 1, 1}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.dialect);
        vhdl_file::SetAnalysisDialect(row.dialect);
        const unsigned got[7] = {VhdlNode::IsVhdl87(),      VhdlNode::IsVhdl93(),  VhdlNode::IsVhdl2000(),
                                 VhdlNode::IsVhdl2008Only(), VhdlNode::IsVhdl2008(), VhdlNode::IsVhdl2019(),
                                 VhdlNode::IsCombinedDialect()};
        for (unsigned i = 0; i < 7; i++) EXPECT_EQ(got[i], row.expected[i]) << "predicate " << i;
    }
}

Array *Comments(std::initializer_list<unsigned> lines)
{
    Array *comments = new Array(2);
    for (unsigned line : lines) {
        VhdlCommentNode *comment = new VhdlCommentNode(LineFile::Encode("c.vhd", line));
        comment->SetText(("-- line " + std::to_string(line) + "\n").c_str());
        comments->InsertLast(comment);
    }
    return comments;
}

TEST_F(VhdlNodeTest, CommentsBelongToTheirNode)
{
    VhdlTreeNode *node = new VhdlTreeNode(LineFile::Encode("c.vhd", 5));
    node->AddComments(Comments({1, 2}));
    node->AddComments(Comments({3}));
    node->AddComments(nullptr);
    const Array *held = node->GetComments();
    ASSERT_NE(held, nullptr);
    ASSERT_EQ(held->Size(), 3u);
    EXPECT_STREQ(((VhdlCommentNode *)held->At(2))->GetText(), "-- line 3\n");
    ASSERT_NE(VhdlTreeNode::GetCommentMap(), nullptr);
    // Deleting the last node with comments deletes them and the map.
    delete node;
    EXPECT_EQ(VhdlTreeNode::GetCommentMap(), nullptr);

    // Trailing comments: those not after the node's line go to the node, one by one.
    VhdlTreeNode item(LineFile::Encode("c.vhd", 4));
    Array *after = item.AttachTrailingComments(Comments({4, 3, 6}));
    ASSERT_EQ(after->Size(), 3u);
    EXPECT_EQ(after->At(0), nullptr);
    EXPECT_EQ(after->At(1), nullptr);
    ASSERT_NE(after->At(2), nullptr);
    EXPECT_EQ(item.GetComments()->Size(), 2u);
    VhdlTreeNode::DeleteCommentArray(after);
    Array *taken = item.TakeComments();
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(item.GetComments(), nullptr);
    VhdlTreeNode::DeleteCommentArray(taken);
    EXPECT_EQ(VhdlTreeNode::GetCommentMap(), nullptr);
}

TEST_F(VhdlNodeTest, CommentTexts)
{
    const struct {
        const char *text;
        unsigned block, complete;
    } rows[] = {
        {nullptr, 0, 1},         {"-- x\n", 0, 1}, {"-- x", 0, 0}, {"/* x */", 1, 1},
        {"/* x", 1, 0},          {"/*/", 1, 0},    {"x", 0, 0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text ? row.text : "(null)");
        VhdlCommentNode comment(LineFile::Encode("c.vhd", 1));
        if (row.text) {
            EXPECT_STREQ(comment.SetText(row.text), row.text);
        }
        EXPECT_EQ(comment.IsBlockComment(), row.block);
        EXPECT_EQ(comment.IsComplete(), row.complete);
        EXPECT_EQ(comment.NeedsSaveRegistration(), 0u);
        EXPECT_EQ(comment.GetClassId(), 0xc00000abu);
    }
    VhdlTreeNode node(1);
    EXPECT_EQ(node.NeedsSaveRegistration(), 1u);
    EXPECT_EQ(node.GetClassId(), 0xc0000062u);
}

TEST_F(VhdlNodeTest, PredefinedTypesOfThePresentScope)
{
    EXPECT_EQ(VhdlNode::UniversalInteger(), nullptr);
    EXPECT_EQ(VhdlNode::GetStdType("integer"), nullptr);
    VhdlScope top(nullptr, nullptr, 0);
    VhdlScope inner(&top, nullptr, 1);
    VhdlNode::_present_scope = &inner;
    VhdlIdDef *integer = VhdlNode::UniversalInteger();
    VhdlIdDef *real = VhdlNode::UniversalReal();
    VhdlIdDef *void_type = VhdlNode::VoidType();
    ASSERT_NE(integer, nullptr);
    ASSERT_NE(real, nullptr);
    ASSERT_NE(void_type, nullptr);
    EXPECT_EQ(integer->GetClassId(), 0xc0000002u);
    EXPECT_EQ(real->GetClassId(), 0xc0000072u);
    EXPECT_EQ(void_type->GetClassId(), 0xc0000072u);
    EXPECT_STREQ(integer->Name(), " universal_integer");
    EXPECT_STREQ(void_type->Name(), " void");
    // Made once, in the top scope, and found there again.
    EXPECT_EQ(VhdlNode::UniversalInteger(), integer);
    EXPECT_EQ(VhdlNode::GetStdType(" universal_real"), real);
    EXPECT_EQ(top.FindLocal(" void"), void_type);
    EXPECT_EQ(inner.FindLocal(" void"), nullptr);
    EXPECT_EQ(vhdl_file::PresentUnitHasNoDependencies(), 1u);
    VhdlNode::_present_scope = nullptr;
    EXPECT_EQ(vhdl_file::PresentUnitHasNoDependencies(), 0u);
}

// A look-up answers what the scopes hold at the time it is made: after each change of a
// declaration, a use clause, an upper or extended scope, an identifier's edition or the
// edition under analysis, the same look-up, made again and again, answers anew.
TEST_F(VhdlNodeTest, LookUpsFollowEveryChangeOfTheScopes)
{
    VhdlScope outer(nullptr, nullptr, 0), other(nullptr, nullptr, 0), package(nullptr, nullptr, 0),
        extended(nullptr, nullptr, 0);
    VhdlScope inner(&outer, nullptr, 0);
    VhdlTypeId in_outer(Strings::dup("x")), in_inner(Strings::dup("x")), in_package(Strings::dup("x")),
        in_other(Strings::dup("x")), in_extended(Strings::dup("x"));
    vhdl_file::SetAnalysisDialect(0);
    struct Step {
        const char *name;
        std::function<void()> change;
        const VhdlIdDef *found;
    };
    const Step steps[] = {
        {"nothing declared", [] {}, nullptr},
        {"declared in the upper scope", [&] { outer.Declare(&in_outer); }, &in_outer},
        {"declared here", [&] { inner.Declare(&in_inner); }, &in_inner},
        {"taken out here", [&] { inner.Undeclare(&in_inner); }, &in_outer},
        {"upper scope cleared", [&] { outer.ClearDeclarations(); }, nullptr},
        {"use clause", [&] { package.Declare(&in_package); inner.AddUseClause(&package, nullptr); }, &in_package},
        {"use clause forgotten", [&] { inner.ForgetUseClausesOf(&package); }, nullptr},
        {"extended scope", [&] { extended.Declare(&in_extended); inner.SetExtendedScope(&extended); }, &in_extended},
        {"extended scope dropped", [&] { inner.SetExtendedScope(nullptr); }, nullptr},
        {"another upper scope", [&] { other.Declare(&in_other); inner.SetUpper(&other); }, &in_other},
        {"hidden before VHDL-2008", [&] { in_other.SetVhdl2008Only(); }, nullptr},
        {"analysed as VHDL-2008", [] { vhdl_file::SetAnalysisDialect(3); }, &in_other},
        {"analysed as VHDL-93 again", [] { vhdl_file::SetAnalysisDialect(0); }, nullptr},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        EXPECT_EQ(inner.Find("x"), step.found);
        EXPECT_EQ(inner.Find("x"), step.found);
    }
    // The identifiers go before the scopes that declare them.
    for (VhdlScope *scope : {&inner, &outer, &other, &package, &extended}) scope->ClearDeclarations();
}

TEST_F(VhdlNodeTest, IndentationAndCounters)
{
    EXPECT_STREQ(VhdlNode::PrintLevel(0), "");
    EXPECT_EQ(std::string(VhdlNode::PrintLevel(3)), std::string(12, ' '));
    EXPECT_EQ(std::string(VhdlNode::PrintLevel(20)), std::string(80, ' '));
    EXPECT_EQ(std::string(VhdlNode::PrintLevel(25)), std::string(80, ' '));

    VhdlNode::SetCounter(VHDL_COUNTER_PROCESS, 7);
    unsigned saved[VHDL_COUNTER_END];
    VhdlNode::SaveCounters(saved);
    VhdlNode::ResetCounters();
    EXPECT_EQ(VhdlNode::GetCounter(VHDL_COUNTER_PROCESS), 0u);
    VhdlNode::RestoreCounters(saved);
    EXPECT_EQ(VhdlNode::GetCounter(VHDL_COUNTER_PROCESS), 7u);
    VhdlNode::ResetCounters();
}

// A closing label that resolves to a given identifier.
class FixedName : public VhdlName {
public:
    FixedName(VhdlIdDef *id, bool *deleted) : VhdlName(LineFile::Encode("l.vhd", 9)), _id(id), _deleted(deleted) {}
    ~FixedName() override { *_deleted = true; }
    const char *Name() const override { return "lbl"; }
    VhdlIdDef *ResolveId() override { return _id; }

private:
    VhdlIdDef *_id;
    bool *_deleted;
};

// A node with a scope of its own.
class ScopedNode : public VhdlTreeNode {
public:
    explicit ScopedNode(VhdlScope *scope) : VhdlTreeNode(1), _scope(scope) {}
    VhdlScope *LocalScope() const override { return _scope; }

private:
    VhdlScope *_scope;
};

TEST_F(VhdlNodeTest, ClosingLabelsOfAnotherScopeAreReported)
{
    VhdlIdDef label(Strings::dup("LBL"));
    EXPECT_STREQ(label.Name(), "lbl");
    EXPECT_STREQ(label.OrigName(), "LBL");
    VhdlScope scope(nullptr, nullptr, 0);
    ScopedNode statement(&scope);
    bool deleted = false;
    // The label's local scope (none) is not the statement's.
    statement.CheckClosingLabel(new FixedName(&label, &deleted));
    EXPECT_TRUE(deleted);
    ASSERT_EQ(RecordedMessages().size(), 1u);
    EXPECT_EQ(RecordedMessages()[0].id, "VHDL-1227");
    EXPECT_EQ(RecordedMessages()[0].text, "'lbl' is not a label of this statement");
    EXPECT_EQ(LineFile::LineNumber(RecordedMessages()[0].location), 9u);
    // A designator that resolves to nothing, or to an identifier of the same scope, passes.
    RecordedMessages().clear();
    deleted = false;
    statement.CheckClosingLabel(new FixedName(nullptr, &deleted));
    EXPECT_TRUE(deleted);
    VhdlTreeNode plain(1);
    deleted = false;
    plain.CheckClosingLabel(new FixedName(&label, &deleted));
    EXPECT_TRUE(deleted);
    plain.CheckClosingLabel(nullptr);
    EXPECT_TRUE(RecordedMessages().empty());
}

class CountingVisitor : public VhdlVisitor {
public:
    unsigned nodes = 0, comments = 0;
    void VisitTreeNode(VhdlTreeNode &) override { nodes++; }
    void VisitCommentNode(VhdlCommentNode &node) override
    {
        comments++;
        VhdlVisitor::VisitCommentNode(node);
    }
};

TEST_F(VhdlNodeTest, AcceptCallsTheVisitOfTheClass)
{
    CountingVisitor visitor;
    VhdlTreeNode node(1);
    VhdlCommentNode comment(1);
    visitor.TraverseNode(&node);
    visitor.TraverseNode(&comment);
    visitor.TraverseNode(nullptr);
    EXPECT_EQ(visitor.nodes, 2u);
    EXPECT_EQ(visitor.comments, 1u);
}

TEST_F(VhdlNodeTest, MessagesWithoutLocation)
{
    VhdlUnlocatedNode().Warning("ignoring unknown pragma value %s", "x");
    ASSERT_EQ(RecordedMessages().size(), 1u);
    EXPECT_EQ(RecordedMessages()[0].id, "VHDL-1094");
    EXPECT_EQ(RecordedMessages()[0].location, 0u);
    EXPECT_EQ(RecordedMessages()[0].type, MESSAGE_WARNING);
}

}  // namespace

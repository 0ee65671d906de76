// Node messages: message ids found from the format text, the four emitters and what the
// printer hands to its callback.
#include <gtest/gtest.h>

#include <string>

#include "Message.h"
#include "Strings.h"
#include "VeriTreeNode.h"
#include "tree_test_support.h"

namespace {

// Sends messages through tree nodes and checks both the type that the emitter returns and the
// record that the callback left. The lookup by format text supplies the id, and the id in turn
// drives the duplicate check and the type overrides.
class TreeMessageTest : public TreeBaseTest {};

TEST_F(TreeMessageTest, MessageIdOfFormatText)
{
    const char *format = "compiling module '%s'";
    const char *id = VeriNode::GetMessageId(format);
    ASSERT_NE(id, nullptr);
    EXPECT_STREQ(id, "VERI-1018");
    // Another copy of the text finds the very same id text.
    char *copy = Strings::dup(format);
    // Compares addresses, not characters: the lookup goes by the content of the format, while the
    // id it returns is one shared text that the caller must not free.
    EXPECT_EQ(VeriNode::GetMessageId(copy), id);
    Strings::free(copy);

    const struct {
        const char *format;
    } unknown[] = {{"Compiling module '%s'"}, {"compiling module '%s' "}, {"no such message"}, {nullptr}};
    // The match is exact, so a capital letter or a trailing blank is enough to miss, and null is
    // answered with null.
    for (const auto &u : unknown) {
        SCOPED_TRACE(u.format ? u.format : "(null)");
        EXPECT_EQ(VeriNode::GetMessageId(u.format), nullptr);
    }
}

TEST_F(TreeMessageTest, EmittersFixTheTypeAndPassTheId)
{
    LineFileWord at = LineFile::Encode("top.v", 3);
    VeriTreeNode node(at);
    struct Case {
        // The four emitters share this signature, so one loop can call them through a member
        // pointer.
        MessageType (VeriTreeNode::*emit)(const char *, ...) const;
        MessageType type;
    } cases[] = {
        {&VeriTreeNode::Error, MESSAGE_ERROR},
        {&VeriTreeNode::Warning, MESSAGE_WARNING},
        {&VeriTreeNode::Info, MESSAGE_INFO},
        {&VeriTreeNode::Comment, MESSAGE_COMMENT},
    };
    for (const Case &c : cases) {
        RecordedMessages().clear();
        // Each round sends the same text at the same location, so the duplicate table is emptied
        // along with the record to keep the rounds independent.
        MessagePrinter::ClearDuplicateTable();
        EXPECT_EQ((node.*c.emit)("'%s' is not declared", "w"), c.type);
        ASSERT_EQ(RecordedMessages().size(), 1u);
        const RecordedMessage &m = RecordedMessages()[0];
        EXPECT_EQ(m.type, c.type);
        EXPECT_EQ(m.id, "VERI-1128");
        EXPECT_EQ(m.location, at);
        EXPECT_EQ(m.text, "'w' is not declared");
    }
}

TEST_F(TreeMessageTest, WarningTwiceAtOneLocationReachesTheCallbackOnce)
{
    LineFileWord at = LineFile::Encode("top.v", 8);
    VeriTreeNode first(at), second(at), elsewhere(LineFile::Encode("top.v", 9));
    const char *format = ".* token can only appear at most once in port list";
    EXPECT_EQ(first.Warning(format), MESSAGE_WARNING);
    // Another node at the same location does not make the warning new. The return value tells the
    // caller that it was dropped.
    EXPECT_EQ(second.Warning(format), MESSAGE_IGNORE);
    EXPECT_EQ(elsewhere.Warning(format), MESSAGE_WARNING);
    ASSERT_EQ(RecordedMessages().size(), 2u);
    EXPECT_EQ(RecordedMessages()[0].id, "VERI-1565");
    EXPECT_EQ(RecordedMessages()[0].location, at);
    EXPECT_EQ(RecordedMessages()[1].id, "VERI-1565");
}

TEST_F(TreeMessageTest, UnknownFormatStillGoesOutWithoutId)
{
    VeriTreeNode node(LineFile::Encode("top.v", 4));
    EXPECT_EQ(node.Warning("a text of no catalogue entry %d", 5), MESSAGE_WARNING);
    EXPECT_EQ(node.Warning("a text of no catalogue entry %d", 5), MESSAGE_WARNING);   // no duplicate check
    // Without an id the second message is not held back, even though text and location are equal.
    ASSERT_EQ(RecordedMessages().size(), 2u);
    EXPECT_EQ(RecordedMessages()[0].id, "");
    EXPECT_EQ(RecordedMessages()[0].text, "a text of no catalogue entry 5");
}

TEST_F(TreeMessageTest, OneIdWhateverTheEmitterAndNoLocationWithoutOne)
{
    VeriTreeNode located(LineFile::Encode("top.v", 2));
    VeriTreeNode unlocated(0);
    located.Error("'%s' is not declared", "a");
    unlocated.Warning("'%s' is not declared", "b");
    ASSERT_EQ(RecordedMessages().size(), 2u);
    EXPECT_EQ(RecordedMessages()[0].id, RecordedMessages()[1].id);
    EXPECT_EQ(RecordedMessages()[0].type, MESSAGE_ERROR);
    EXPECT_EQ(RecordedMessages()[1].type, MESSAGE_WARNING);
    // A node without a location reports 0, and the message still goes out.
    EXPECT_EQ(RecordedMessages()[1].location, 0u);
}

TEST_F(TreeMessageTest, PrinterOverridesDecideTheAnswer)
{
    VeriTreeNode node(LineFile::Encode("top.v", 6));
    // The override is keyed by id, so Error both returns and records a warning here. Callers must
    // go by the returned type, not by the emitter they called.
    MessagePrinter::SetTypeOfId("VERI-1128", MESSAGE_WARNING);
    EXPECT_EQ(node.Error("'%s' is not declared", "x"), MESSAGE_WARNING);
    ASSERT_EQ(RecordedMessages().size(), 1u);
    EXPECT_EQ(RecordedMessages()[0].type, MESSAGE_WARNING);
}

} // namespace

// Protect directives in VHDL text: envelopes skipped without a store, the directives and blocks
// a store receives, and the text a store supplies, analysed in the envelope's place with
// file-only locations and never handed to the store again.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LineFile.h"
#include "Message.h"
#include "Protect.h"
#include "Strings.h"
#include "VhdlLibrary.h"
#include "VhdlUnits.h"
#include "vhdl_file.h"
#include "vhdl_scan_helpers.h"

namespace {

// Records the directives handed to it; answers a fixed text for every envelope.
class TestStore : public Protect {
public:
    // Keeps the pointer without copying the text, so the text must outlive the store. A null plain
    // stands for a store that supplies nothing.
    TestStore(const char *plain, unsigned active) : _plain(plain), _active(active) {}
    // Flattens a call into one string: name=value, then a word for each flag that is set. A
    // control directive y = 2 in a tool block becomes "y=2 tool start control", where "start"
    // stands for no_merge.
    unsigned AddDirective(const char *name, const char *value, unsigned common_block, unsigned tool_block,
                          unsigned no_merge, unsigned control) override
    {
        directives.push_back(std::string(name) + "=" + value + (common_block ? " common" : "") +
                             (tool_block ? " tool" : "") + (no_merge ? " start" : "") + (control ? " control" : ""));
        return 1;
    }
    // Hands out a new copy on each call, so the store can answer repeatedly from the same _plain.
    // The count shows how often the reader asked.
    char *Decrypt() override
    {
        decrypts++;
        return _plain ? Strings::dup(_plain) : nullptr;
    }
    unsigned IsActive() const override { return _active; }

    // In order of arrival; the tests compare the whole vector, so the order and any extra call
    // matter.
    std::vector<std::string> directives;
    unsigned decrypts = 0;

private:
    const char *_plain;
    unsigned _active;
};

class VhdlProtectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        vhdl_file::Reset();
        ResetMessagePrinterForTest();
    }
    void TearDown() override
    {
        // The stores are locals of the test bodies and are gone by now, so the reader must drop
        // its pointer before anything else runs.
        vhdl_file::SetProtect(nullptr);
        vhdl_file::Reset();
        MessagePrinter::SetMessageCallback(nullptr);
    }
    // The 1 makes the library if it is missing, so the lookup also works when nothing was
    // analysed; an unknown unit gives null.
    static VhdlPrimaryUnit *Unit(const char *name) { return vhdl_file::GetLibrary("work", 1)->GetPrimUnit(name); }
};

const char kEnvelope[] =
    "entity a is end;\n"
    "`protect begin_protected\n"
    "`protect encrypt_agent = \"x\", encrypt_agent_info = \"say \\\"hi\\\"\"\n"
    "`protect encoding = (enctype = \"base64\", line_length = 76)\n"
    "`protect data_block\n"
    "AbCd+/==\n"
    "`protect end_protected\n"
    "entity b is end;\n";

TEST_F(VhdlProtectTest, WithoutAStoreAnEnvelopeIsSkipped)
{
    EXPECT_EQ(AnalyzeText("t.vhd", kEnvelope), 1u);
    EXPECT_EQ(FindingLines(), "7 VHDL-1847\n");
    EXPECT_NE(Unit("a"), nullptr);
    EXPECT_NE(Unit("b"), nullptr);
}

// The begin and end directives are not handed over. Strings keep their quotes and backslashes, the
// parenthesised encoding list becomes one call per entry, and the data block arrives with its
// newline. VHDL-1847 stays away even though this store supplies no text.
TEST_F(VhdlProtectTest, DirectivesAndBlocksReachTheStore)
{
    TestStore store(nullptr, 0);
    vhdl_file::SetProtect(&store);
    EXPECT_EQ(AnalyzeText("t.vhd", kEnvelope), 1u);
    const std::vector<std::string> expected = {"encrypt_agent=\"x\"", "encrypt_agent_info=\"say \\\"hi\\\"\"",
                                               "encoding enctype=\"base64\"", "encoding line_length=76",
                                               "data_block=AbCd+/==\n"};
    EXPECT_EQ(store.directives, expected);
    EXPECT_EQ(store.decrypts, 1u);
    EXPECT_EQ(FindingLines(), "");
    EXPECT_NE(Unit("b"), nullptr);
}

TEST_F(VhdlProtectTest, MalformedEnvelopesAndBlocks)
{
    const struct {
        const char *what;
        const char *text;
        const char *findings;
        const char *unit;  // analysed, or null
    } rows[] = {
        {"a stray word in an envelope", "`protect begin_protected\nxy\n`protect end_protected\n",
         "2 VHDL-1561\n3 VHDL-1847\n", nullptr},
        {"a block outside an envelope skips to the next directive",
         "`protect data_block\nentity a is end;\n`protect end\nentity b is end;\n", "", "b"},
        {"a control directive outside a block", "`protect begin_protected\n`protect control x = 1\n`protect end_protected\n",
         "3 VHDL-1847\n", nullptr},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        // Without a fresh start, a unit from an earlier row could satisfy or spoil the lookups
        // below.
        vhdl_file::Reset();
        ResetMessagePrinterForTest();
        AnalyzeText("t.vhd", row.text);
        EXPECT_EQ(FindingLines(), row.findings);
        if (row.unit) {
            EXPECT_NE(Unit(row.unit), nullptr);
        }
        // Matters for the second row, where entity a stands inside the skipped block; the other
        // rows never write it.
        EXPECT_EQ(Unit("a"), nullptr);
    }
    // With a store, a control directive needs exactly one open block.
    TestStore store(nullptr, 0);
    vhdl_file::SetProtect(&store);
    ResetMessagePrinterForTest();
    AnalyzeText("t.vhd", "`protect begin_protected\n`protect control x = 1\n`protect begin_toolblock\n"
                         "`protect control y = 2\n`protect end_toolblock\n`protect end_protected\n");
    EXPECT_EQ(FindingLines(), "2 VHDL-1561\n");
    EXPECT_EQ(store.directives, std::vector<std::string>({"y=2 tool start control"}));
}

TEST_F(VhdlProtectTest, SuppliedTextIsAnalysedWithFileOnlyLocations)
{
    // The text is analysed in both cases; IsActive only decides whether its units carry
    // VHDL_UNIT_PROTECTED.
    for (unsigned active : {1u, 0u}) {
        SCOPED_TRACE(active);
        vhdl_file::Reset();
        ResetMessagePrinterForTest();
        TestStore store("entity a is end;\n", active);
        vhdl_file::SetProtect(&store);
        ASSERT_EQ(AnalyzeText("t.vhd", "`protect begin_protected\n`protect data_block\nxx\n`protect end_protected\n"
                                       "entity b is end;\n"),
                  1u);
        VhdlPrimaryUnit *a = Unit("a");
        ASSERT_NE(a, nullptr);
        EXPECT_EQ((a->GetFlags() & VHDL_UNIT_PROTECTED) != 0, active != 0);
        EXPECT_EQ(LineFile::LineNumber(a->Linefile()), 0u);
        EXPECT_NE(LineFile::FileId(a->Linefile()), 0u);
        // The unit after the envelope is the file's own again.
        ASSERT_NE(Unit("b"), nullptr);
        EXPECT_EQ(LineFile::LineNumber(Unit("b")->Linefile()), 5u);
        EXPECT_EQ(Unit("b")->GetFlags() & VHDL_UNIT_PROTECTED, 0u);
        // The store ends with this pass of the loop, so it is taken out first.
        vhdl_file::SetProtect(nullptr);
    }
}

TEST_F(VhdlProtectTest, SuppliedTextIsNeverDecryptedAgain)
{
    // The supplied text is itself an envelope. Handing that one to the store would yield the same
    // text again, without end; instead it is reported once as VHDL-1561.
    TestStore store("`protect begin_protected\n`protect data_block\nxx\n`protect end_protected\n", 1);
    vhdl_file::SetProtect(&store);
    AnalyzeText("t.vhd", "`protect begin_protected\n`protect data_block\nxx\n`protect end_protected\n");
    EXPECT_EQ(store.decrypts, 1u);
    unsigned errors = 0;
    for (const RecordedMessage &m : RecordedMessages()) errors += m.id == "VHDL-1561";
    EXPECT_EQ(errors, 1u);
}

} // namespace

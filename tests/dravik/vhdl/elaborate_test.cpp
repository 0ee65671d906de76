// The VHDL reader's elaboration entry: the answer follows the growth of the total error
// count, the named library is made and becomes the work library, and the hierarchy tree takes
// the tops and overrides instead of the unit's own elaboration when the setting asks for it.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Array.h"
#include "Map.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "VhdlLibrary.h"
#include "VhdlUnits.h"
#include "vhdl_file.h"
#include "vhdl_scan_helpers.h"

namespace {

const char *const kDesign = R"(package types is
  type bit is ('0', '1');
  type count is range 0 to 15;
  type bits is array (count range <>) of bit;
  subtype nibble is bits(0 to 3);
end;
use work.types.all;
entity open_port is port (v : in bits); end;
architecture a of open_port is begin end;
use work.types.all;
entity sized is generic (n : count := 1); port (v : in nibble; w : in bits(1 to 2)); end;
architecture a of sized is begin end;
)";

class VhdlElaborateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        vhdl_file::Reset();
        ResetMessagePrinterForTest();
        ASSERT_TRUE(AnalyzeText("design.vhd", kDesign));
        ResetMessagePrinterForTest();
    }
    void TearDown() override
    {
        RuntimeVariables::SetInt("hierarchy_tree_based_elaboration", 0);
        vhdl_file::SetTreeElaborationHook(nullptr);
        vhdl_file::Reset();
    }
    static std::vector<std::string> Ids()
    {
        std::vector<std::string> ids;
        for (const RecordedMessage &m : RecordedMessages()) ids.push_back(m.id);
        return ids;
    }
};

TEST_F(VhdlElaborateTest, TheAnswerFollowsTheErrorsOfTheCall)
{
    const struct {
        const char *unit, *library;
        unsigned answer;
        std::vector<std::string> ids;
    } rows[] = {
        // Static elaboration reports the entity it processes.
        {"sized", nullptr, 1, {"VHDL-1067"}},
        {"SIZED", "work", 1, {"VHDL-1067"}},
        {"open_port", nullptr, 0, {"VHDL-1423"}},
        {"types", nullptr, 0, {"VHDL-1486"}},
        {"nosuch", nullptr, 0, {"VHDL-1485"}},
        {"sized", "elsewhere", 0, {"VHDL-1485"}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.unit);
        ResetMessagePrinterForTest();
        EXPECT_EQ(vhdl_file::Elaborate(row.unit, row.library, nullptr, nullptr, 1), row.answer);
        EXPECT_EQ(Ids(), row.ids);
    }
    // The library named is made and becomes the work library.
    VhdlLibrary *made = vhdl_file::GetLibrary("elsewhere", 0);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(vhdl_file::GetWorkLib(), made);
    EXPECT_EQ(made->NumOfPrimUnits(), 0u);
    // Errors counted before the call do not change its answer; RTL elaboration does not check
    // the ports.
    VhdlUnlocatedNode().Error("design unit '%s' contains unconstrained port(s)", "earlier");
    EXPECT_EQ(vhdl_file::Elaborate("sized", "work", nullptr, nullptr, 1), 1u);
    EXPECT_EQ(vhdl_file::Elaborate("open_port", "work", nullptr, nullptr, 0), 1u);
    EXPECT_EQ(vhdl_file::IsStaticElabOnly(), 0u);
    EXPECT_EQ(vhdl_file::GetTopUnitName(), nullptr);
}

struct TreeCall {
    std::vector<std::string> tops;
    std::vector<std::string> overrides;
};
TreeCall s_tree_call;
unsigned s_tree_calls = 0;

void RecordTreeCall(const Array *tops, const Map *overrides)
{
    s_tree_calls++;
    s_tree_call = {};
    for (unsigned i = 0; tops && i < tops->Size(); i++) s_tree_call.tops.push_back(((VhdlPrimaryUnit *)tops->At(i))->Name());
    MapIterator iter;
    for (iter.First(overrides); MapItem *item = iter.Item(); iter.Next())
        s_tree_call.overrides.push_back(std::string((const char *)item->Key()) + "=" + (const char *)item->Value());
}

// With tree-based elaboration the unit and the overrides go to the hierarchy tree and the
// unit's own elaboration (which would refuse the unconstrained port) is not reached.
TEST_F(VhdlElaborateTest, TreeBasedElaborationTakesTheOverrides)
{
    RuntimeVariables::SetInt("hierarchy_tree_based_elaboration", 1);
    vhdl_file::SetTreeElaborationHook(RecordTreeCall);
    Map overrides(STRING_HASH);
    overrides.Insert("n", "3");
    s_tree_calls = 0;
    vhdl_file::Elaborate("open_port", nullptr, nullptr, &overrides, 1);
    EXPECT_EQ(s_tree_calls, 1u);
    EXPECT_EQ(s_tree_call.tops, std::vector<std::string>{"open_port"});
    EXPECT_EQ(s_tree_call.overrides, std::vector<std::string>{"n=3"});
    for (const std::string &id : Ids()) EXPECT_NE(id, "VHDL-1423");
    // The entry's own refusals come first.
    EXPECT_EQ(vhdl_file::Elaborate("types", nullptr, nullptr, &overrides, 1), 0u);
    EXPECT_EQ(s_tree_calls, 1u);
}

// A reset deletes the units, so the records of the last static elaboration go with them.
TEST_F(VhdlElaborateTest, AResetClearsTheStaticElaborationRecords)
{
    ASSERT_EQ(vhdl_file::Elaborate("sized", nullptr, nullptr, nullptr, 1), 1u);
    ASSERT_GT(vhdl_file::GetStaticElabVhdlUnits()->Size(), 0u);
    vhdl_file::Reset();
    EXPECT_EQ(vhdl_file::GetStaticElabVhdlUnits()->Size(), 0u);
    EXPECT_EQ(vhdl_file::GetStaticElabVerilogUnits()->Size(), 0u);
}

TEST_F(VhdlElaborateTest, ExternalNameDeferral)
{
    int scope = 0, node = 0;
    VhdlExpression *name = reinterpret_cast<VhdlExpression *>(&scope);
    vhdl_file::DeferExternalName(name, &scope);
    EXPECT_EQ(vhdl_file::NumDeferredExternalNames(), 0u);
    EXPECT_EQ(vhdl_file::StartExternalNameDeferral(), 1u);
    EXPECT_EQ(vhdl_file::StartExternalNameDeferral(), 0u);
    vhdl_file::DeferExternalName(name, &scope);
    vhdl_file::DeferExternalNameContext(name, &node);
    EXPECT_EQ(vhdl_file::NumDeferredExternalNames(), 1u);
    vhdl_file::ForgetExternalName(name);
    EXPECT_EQ(vhdl_file::NumDeferredExternalNames(), 0u);
    vhdl_file::DeferExternalName(name, &scope);
    vhdl_file::ResolveDeferredExternalNames();
    EXPECT_EQ(vhdl_file::NumDeferredExternalNames(), 0u);
    EXPECT_EQ(vhdl_file::StartExternalNameDeferral(), 1u);
    // A reset ends an abandoned deferral.
    vhdl_file::Reset();
    EXPECT_EQ(vhdl_file::StartExternalNameDeferral(), 1u);
    vhdl_file::ResolveDeferredExternalNames();
}

}  // namespace

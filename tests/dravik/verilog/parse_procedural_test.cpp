// User-defined primitives and procedural statements as the parser builds them from analysed
// source: primitive units with their port declarations, initial statement and table rows,
// and the statement nodes of the forms built from several pieces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Array.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriStatement.h"
#include "VeriTokens.h"
#include "lex_helpers.h"
#include "veri_file.h"

namespace {

class ParseProcedural : public ::testing::Test {
protected:
    void SetUp() override { ResetReader(); }
    void TearDown() override { ResetReader(); }

    std::vector<std::string> Analyse(const std::string &text, unsigned mode)
    {
        MessageCollector collector;
        std::string path = WriteTempFile("proc" + std::to_string(++files) + ".sv", text);
        veri_file::Analyze(path.c_str(), mode, "work", 0);
        return collector.Take();
    }

    static VeriModule *Unit(const char *name) { return veri_file::GetModule(name, 1, "work"); }

    static unsigned Count(const std::vector<std::string> &messages, const std::string &text)
    {
        unsigned n = 0;
        for (const std::string &m : messages) n += m.find(text) != std::string::npos;
        return n;
    }

    static unsigned Errors(const std::vector<std::string> &messages)
    {
        unsigned n = 0;
        // Units refused for the errors they hold are not counted.
        for (const std::string &m : messages) n += m.rfind("E ", 0) == 0 && m.find("VERI-1072") == std::string::npos;
        return n;
    }

    static std::string Join(const std::vector<std::string> &messages)
    {
        std::string all;
        for (const std::string &m : messages) all += m + "\n";
        return all;
    }

    unsigned files = 0;
};

std::vector<std::string> Rows(const VeriModuleItem *table)
{
    std::vector<std::string> rows;
    const Array *entries = table ? static_cast<const VeriTable *>(table)->GetTableEntries() : nullptr;
    for (unsigned i = 0; entries && i < entries->Size(); i++) rows.push_back(static_cast<const char *>(entries->At(i)));
    return rows;
}

}  // namespace

TEST_F(ParseProcedural, PrimitivesHoldTheirDeclarationsAndTable)
{
    auto messages = Analyse("primitive mux(out, sel, a, b);\n"
                            "  output out;\n"
                            "  input sel, a, b;\n"
                            "  table\n"
                            "    0 0 ? : 0;\n"
                            "    0 1 ? : 1;\n"
                            "    1 ? 0 : 0;\n"
                            "    1 ? 1 : 1;\n"
                            "  endtable\n"
                            "endprimitive\n"
                            "primitive dff(q, clk, d);\n"
                            "  output q; reg q;\n"
                            "  input clk, d;\n"
                            "  initial q = 1'b0;\n"
                            "  table\n"
                            "    (01) 0 : ? : 0;\n"
                            "    (01) 1 : ? : 1;\n"
                            "    (1?) ? : ? : -;\n"
                            "    ? * : ? : -;\n"
                            "  endtable\n"
                            "endprimitive\n",
                            VERILOG_2K);
    EXPECT_EQ(Errors(messages), 0u) << Join(messages);

    VeriModule *mux = Unit("mux");
    ASSERT_NE(mux, nullptr) << Join(messages);
    EXPECT_TRUE(mux->IsPrimitive());
    ASSERT_NE(mux->GetItems(), nullptr);
    ASSERT_EQ(mux->GetItems()->Size(), 3u);
    VeriModuleItem *table = mux->GetUdpTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table, mux->GetItems()->GetLast());
    EXPECT_TRUE(static_cast<VeriTable *>(table)->IsCombinational());
    EXPECT_EQ(Rows(table), (std::vector<std::string>{"00?:0", "01?:1", "1?0:0", "1?1:1"}));
    auto *inputs = static_cast<VeriModuleItem *>(mux->GetItems()->At(1));
    EXPECT_EQ(inputs->GetDeclType(), (unsigned)VERI_INPUT);
    ASSERT_NE(inputs->GetIds(), nullptr);
    EXPECT_EQ(inputs->GetIds()->Size(), 3u);
    ASSERT_NE(mux->LocalScope(), nullptr);
    EXPECT_NE(mux->LocalScope()->FindLocal("sel"), nullptr);

    VeriModule *dff = Unit("dff");
    ASSERT_NE(dff, nullptr) << Join(messages);
    // Output, reg, input, initial and the table.
    ASSERT_EQ(dff->GetItems()->Size(), 5u);
    auto *reg = static_cast<VeriModuleItem *>(dff->GetItems()->At(1));
    ASSERT_NE(reg->GetIds(), nullptr);
    ASSERT_EQ(reg->GetIds()->Size(), 1u);
    // The reg declaration names the output's identifier.
    auto *output = static_cast<VeriModuleItem *>(dff->GetItems()->At(0));
    EXPECT_EQ(reg->GetIds()->At(0), output->GetIds()->At(0));
    auto *initial = static_cast<VeriModuleItem *>(dff->GetItems()->At(3));
    EXPECT_EQ(initial->GetClassId(), (unsigned)ID_VeriInitialConstruct);
    VeriModuleItem *dff_table = dff->GetUdpTable();
    EXPECT_FALSE(static_cast<VeriTable *>(dff_table)->IsCombinational());
    // (01) is 'B' (A + 5 * from + to over 0, 1, x, ?, b), (1?) is 'I'.
    EXPECT_EQ(Rows(dff_table), (std::vector<std::string>{"B0:?:0", "B1:?:1", "I?:?:-", "?*:?:-"}));
}

TEST_F(ParseProcedural, PrimitiveTableMessages)
{
    struct Case {
        const char *rows;
        const char *message;
        unsigned errors;
    };
    const Case cases[] = {
        {"0 1 : -;", "illegal output symbol '-' for combinational UDP", 1},
        {"- 1 : 0;", "illegal input symbol '-' for UDP", 1},
        {"0 1 : ? : ?;", "illegal next state symbol '?' for sequential UDP", 1},
        {"0 1 : - : 0;", "illegal current state symbol '-' for sequential UDP", 1},
        {"(01) (10) : ? : 0;", "syntax error near '(10)'", 1},
        {"r f : ? : 0;", "syntax error near 'f'", 1},
        {"0 1 : ? : -;", "", 0},
    };
    for (const Case &c : cases) {
        ResetReader();
        auto messages = Analyse(std::string("primitive p(q, a, b); output q; input a, b;\ntable ") + c.rows +
                                    " endtable\nendprimitive\n",
                                VERILOG_2K);
        if (*c.message) {
            EXPECT_EQ(Count(messages, c.message), 1u) << c.rows << "\n" << Join(messages);
        }
        EXPECT_EQ(Errors(messages), c.errors) << c.rows << "\n" << Join(messages);
    }
    ResetReader();
    auto messages = Analyse("primitive p(q, a); output q; input a; endprimitive\n", VERILOG_2K);
    EXPECT_EQ(Count(messages, "UDP primitive 'p' does not have a table"), 1u) << Join(messages);
}

TEST_F(ParseProcedural, DamagedPrimitivesRecover)
{
    const char *texts[] = {
        "primitive p(q, a); output q; input a; table 0 : 1 endtable endprimitive\nmodule n; endmodule\n",
        "primitive p(q, a); output q; input a; table 0 : 1;",
        "primitive p(q, a); output q input a; table 0 : 1; endtable endprimitive\n",
        "primitive p(q, a); output reg q = ; input a; endprimitive\n",
        "primitive p(q, a; endprimitive\n",
    };
    for (const char *text : texts) {
        ResetReader();
        auto messages = Analyse(text, VERILOG_2K);
        EXPECT_GE(Errors(messages), 1u) << text;
    }
}

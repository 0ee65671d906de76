// The two forms of a top-level override text: VHDL character and bit-string literals and
// aggregates turned into Verilog strings, based literals and concatenations; other texts
// kept as given.
#include <string>

#include <gtest/gtest.h>

#include "Strings.h"
#include "hier_tree.h"

namespace {

TEST(OverrideTexts, VerilogAndVhdlForms)
{
    const struct {
        const char *text, *veri, *vhdl;
    } cases[] = {
        {"'a'", "\"a\"", "'a'"},
        {"X\"0F\"", "8'h0F", "X\"0F\""},
        {"x\"ab_c\"", "12'habc", "x\"ab_c\""},
        {"B\"0101\"", "4'b0101", "B\"0101\""},
        {"O\"17\"", "6'o17", "O\"17\""},
        {"D\"12\"", "4'd12", "D\"12\""},
        {"D\"0\"", "1'd0", "D\"0\""},
        {"D\"18446744073709551616\"", "65'd18446744073709551616", "D\"18446744073709551616\""},
        {"SX\"F\"", "4'shF", "SX\"F\""},
        {"UB\"10\"", "2'b10", "UB\"10\""},
        {"(X\"4\", 'b')", "{4'h4,\"b\"}", "(X\"4\",'b')"},
        {"{1'b0, (B\"1\", B\"0\")}", "{1'b0,{1'b1,1'b0}}", "(1'b0,(B\"1\",B\"0\"))"},
        {"{3{2'b01}}", "{3{2'b01}}", "(2'b01,2'b01,2'b01)"},
        // Texts that are none of these stay as they are in both forms.
        {"8'hFF", "8'hFF", "8'hFF"},
        {"\"ab\"", "\"ab\"", "\"ab\""},
        {"W + 1", "W + 1", "W + 1"},
        {"Q\"12\"", "Q\"12\"", "Q\"12\""},
        {"D\"1a\"", "D\"1a\"", "D\"1a\""},
        {"X\"\"", "X\"\"", "X\"\""},
        {"''", "''", "''"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        char *veri = nullptr, *vhdl = nullptr;
        hier_tree::ConvertOverrideValue(c.text, &veri, &vhdl);
        ASSERT_TRUE(veri && vhdl);
        EXPECT_STREQ(veri, c.veri);
        EXPECT_STREQ(vhdl, c.vhdl);
        Strings::free(veri);
        Strings::free(vhdl);
        // Either form alone.
        hier_tree::ConvertOverrideValue(c.text, &veri, nullptr);
        EXPECT_STREQ(veri, c.veri);
        Strings::free(veri);
    }
    char sentinel[] = "x";
    char *veri = sentinel;
    hier_tree::ConvertOverrideValue(nullptr, &veri, nullptr);
    EXPECT_EQ(veri, nullptr);
}

} // namespace

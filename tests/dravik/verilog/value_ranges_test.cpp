// The permissible values of parameters (from and exclude ranges, open ends, inf, single
// excluded values, string lists) checked against elaborated values, and the messages of
// ranges that cannot be used.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Array.h"
#include "VeriAms.h"
#include "VeriConstraint.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModule.h"
#include "VeriScope.h"
#include "VeriValue_Elab.h"
#include "lex_helpers.h"
#include "rtl_helpers.h"
#include "veri_file.h"

namespace {

// Checks which parameter values a from or exclude range lets through, using declarations that go
// through the real analyser. A table of rows is written out as one module with a parameter per
// row. Each parameter is then found by its row name, its initial value is evaluated under its own
// type, and the single range attached to it is asked for a verdict. Messages are collected
// separately for the analysis and for each check, so an error counts against the step that gave
// it.
class ValueRanges : public RtlFixture {
protected:
    void SetUp() override
    {
        RtlFixture::SetUp();
        ResetReader();
    }
    void TearDown() override
    {
        // The reader is reset while the base fixture is still up, the reverse of the order in
        // SetUp.
        ResetReader();
        RtlFixture::TearDown();
    }
};

TEST_F(ValueRanges, ParameterValuesAgainstTheirRanges)
{
    struct Case {
        const char *declaration;  // of parameter p<row>, its value and one range
        unsigned allowed;
        const char *message;  // the message the check gives, or ""
    };
    // The row number becomes the parameter name, and the end of the test asks for p2 and p20 by
    // name, so a row inserted before row 20 would shift them.
    const Case cases[] = {
        {"integer %s = 0 from [0:10]", 1, ""},
        {"integer %s = 10 from [0:10]", 1, ""},
        {"integer %s = 11 from [0:10]", 0, ""},
        {"integer %s = -1 from [0:10]", 0, ""},
        {"integer %s = 0 from (0:10)", 0, ""},
        {"integer %s = 10 from (0:10)", 0, ""},
        {"integer %s = 9 from (0:10)", 1, ""},
        {"integer %s = 5 exclude [0:10]", 0, ""},
        {"integer %s = -1 exclude [0:10]", 1, ""},
        {"integer %s = 11 exclude [0:10)", 1, ""},
        {"integer %s = 10 exclude [0:10)", 1, ""},
        {"integer %s = 1000000 from [3:inf)", 1, ""},
        {"integer %s = 2 from [3:inf)", 0, ""},
        {"integer %s = -5 from (-inf:0]", 1, ""},
        {"integer %s = 7 exclude 7", 0, ""},
        {"integer %s = 8 exclude 7", 1, ""},
        {"real %s = 2.5 from [1.0:2.0]", 0, ""},
        {"real %s = 1.5 from [1.0:2.0]", 1, ""},
        // Reversed bounds: the order error, and nothing refused.
        {"integer %s = 3 from [5:1]", 1,
         "E VERI-2529 first expression of value range specifier must be numerically smaller than the second expression"},
        {"string %s = \"b\" from '{\"a\", \"b\"}", 1, ""},
        {"string %s = \"c\" from '{\"a\", \"b\"}", 0, ""},
        {"string %s = \"a\" exclude '{\"a\"}", 0, ""},
        {"string %s = \"c\" exclude '{\"a\"}", 1, ""},
    };
    std::string text = "module m;\n";
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        char line[160];
        const std::string name = "p" + std::to_string(i);
        // The row itself is the format string: its one %s takes the name, so row 2 gives "integer
        // p2 = 11 from [0:10]". Text past 159 characters would be cut off.
        snprintf(line, sizeof line, cases[i].declaration, name.c_str());
        text += std::string("  parameter ") + line + ";\n";
    }
    text += "endmodule\n";
    {
        MessageCollector analysis;
        ASSERT_TRUE(veri_file::Analyze(WriteTempFile("value_ranges.vams", text).c_str(), VERILOG_AMS, "work", 0));
        // Only messages that start with "C " are accepted, so the reversed bounds of row 18 have
        // to pass analysis without an error; theirs is expected from the check below.
        for (const std::string &m : analysis.Take()) ASSERT_EQ(m.rfind("C ", 0), 0u) << m << "\n" << text;
    }
    VeriModule *unit = veri_file::GetModule("m", 1, "work");
    ASSERT_TRUE(unit && unit->LocalScope());
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        const Case &c = cases[i];
        const std::string name = "p" + std::to_string(i);
        VeriIdDef *id = unit->LocalScope()->FindLocal(name.c_str());
        ASSERT_TRUE(id && id->GetClassId() == ID_VeriParamId) << c.declaration;
        const Array *ranges = static_cast<VeriParamId *>(id)->GetValueRanges();
        ASSERT_TRUE(ranges && ranges->Size() == 1) << c.declaration;
        const VeriAmsRangeConstraint *range = static_cast<const VeriAmsRangeConstraint *>(ranges->At(0));
        // The type is made first because the evaluation takes it; both results belong to this loop
        // and are deleted at its end.
        VeriConstraint *type = id->CreateConstraint(nullptr, nullptr, 0);
        VeriValue *value = id->GetInitialValue()->Evaluate(0, nullptr, nullptr, type);
        ASSERT_TRUE(type && value) << c.declaration;
        MessageCollector messages;
        EXPECT_EQ(range->IsValueAllowed(id, value, type), c.allowed) << c.declaration;
        // Taken before the two calls with null arguments, so anything those report is not
        // compared. An empty message in the row means that the check must stay silent.
        const std::vector<std::string> given = messages.Take();
        EXPECT_EQ(given, *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{}) << c.declaration;
        // Anything missing allows the value.
        EXPECT_EQ(range->IsValueAllowed(nullptr, value, type), 1u);
        EXPECT_EQ(range->IsValueAllowed(id, nullptr, type), 1u);
        delete value;
        delete type;
    }
    // A string parameter's values are a list written as a pattern: a range is not used.
    VeriIdDef *integer = unit->LocalScope()->FindLocal("p2");
    VeriIdDef *text_param = unit->LocalScope()->FindLocal("p20");
    VeriConstraint *string_type = text_param->CreateConstraint(nullptr, nullptr, 0);
    VeriValue *value = text_param->GetInitialValue()->Evaluate(0, nullptr, nullptr, string_type);
    // The range of p2, from [0:10], is asked about the string "c" of p20. The expected warning
    // names p20, the parameter passed in, not the one that declares the range.
    const VeriAmsRangeConstraint *numbers =
        static_cast<const VeriAmsRangeConstraint *>(static_cast<VeriParamId *>(integer)->GetValueRanges()->At(0));
    MessageCollector messages;
    EXPECT_EQ(numbers->IsValueAllowed(text_param, value, string_type), 1u);
    EXPECT_EQ(messages.Take(), std::vector<std::string>{"W VERI-2222 valid/invalid values should be provided in value range "
                                                        "using assignment pattern for string parameter 'p20'"});
    delete value;
    delete string_type;
}

} // namespace

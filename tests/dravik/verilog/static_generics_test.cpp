// The text a `time` generic of a VHDL unit receives from a Verilog value: the value in units
// of the timescale in force, written with the timescale's unit.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Strings.h"
#include "VeriPseudoTreeNode.h"

namespace {

std::string Text(int64_t value, const char *timescale)
{
    char *text = VeriVhdlNode::TimeGenericText(value, timescale);
    const std::string answer = text ? text : "<null>";
    Strings::free(text);
    return answer;
}

TEST(StaticGenerics, TimeValuesInTheTimescale)
{
    struct Row {
        int64_t value;
        const char *timescale;
        const char *text;
    } const rows[] = {
        {5, "10ns/1ns", "50 ns"},
        {5, "1ns/1ps", "5 ns"},
        {5, nullptr, "5 ns"},
        {3, "100 ps / 1 ps", "300 ps"},
        {-2, "10us/1ns", "-20 us"},
        {0, "1ms/1us", "0 ms"},
        {7, "1 s", "7 s"},
        // A product past 64 bits gives no text, never a wrapped value.
        {INT64_C(4611686018427387904), "100ns/1ns", "<null>"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.timescale ? row.timescale : "no timescale");
        EXPECT_EQ(Text(row.value, row.timescale), row.text) << row.value;
    }
}

} // namespace

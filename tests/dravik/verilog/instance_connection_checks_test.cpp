// The analysis check of each instance's connections against the ports of its unit: a
// connection like one already checked (the same identifier to the same formal, or one of the
// same type to an input) reports what the check finds at every connection.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parse_fixture.h"
#include "veri_file.h"

namespace {

class InstanceConnectionChecks : public ParseFixture {
protected:
    InstanceConnectionChecks() : ParseFixture("instance_connections") {}
};

TEST_F(InstanceConnectionChecks, EachFaultyConnectionIsReportedAfterCleanOnes)
{
    const char *kUnits =
        "module io_unit(inout [3:0] p, input [3:0] a);\n"
        "endmodule\n"
        "module s_unit(input string s, input [3:0] a);\n"
        "endmodule\n"
        "module o_unit(output [3:0] y, output string s);\n"
        "endmodule\n"
        "module top;\n"
        "  logic [3:0] v; wire [3:0] w; string t1, t2; int n;\n";
    struct Case {
        const char *name;
        const char *body;  // the top's items
        const char *id;    // the message counted
        unsigned reports;  // one per faulty connection
    } cases[] = {
        // A variable on an inout: the same pair named, again, positional, then named in the
        // other order.
        {"repeated",
         "  io_unit u1(.p(v), .a(w));\n"
         "  io_unit u2(.p(v), .a(w));\n"
         "  io_unit u3(v, w);\n"
         "  io_unit u4(.a(w), .p(v));\n",
         "VERI-1566", 4},
        // Checked clean against the input first: the inout still reports it.
        {"clean first",
         "  io_unit u1(.p(w), .a(v));\n"
         "  io_unit u2(.p(w), .a(v));\n"
         "  io_unit u3(.p(v), .a(v));\n",
         "VERI-1566", 1},
        // A net on the inout is clean each time; the variable after it still reports.
        {"net then variable",
         "  io_unit u1(.p(w), .a(w));\n"
         "  io_unit u2(.p(w), .a(w));\n"
         "  io_unit u3(.p(v), .a(w));\n"
         "  io_unit u4(.p(v), .a(w));\n",
         "VERI-1566", 2},
        // Strings on a string input are clean; packed values after them are not, the same
        // one twice and one of another packed type.
        {"input by type",
         "  s_unit u1(.s(t1), .a(v));\n"
         "  s_unit u2(.s(t2), .a(w));\n"
         "  s_unit u3(.s(v), .a(v));\n"
         "  s_unit u4(.s(v), .a(w));\n"
         "  s_unit u5(.s(n), .a(v));\n"
         "  s_unit u6(.s(t1), .a(v));\n",
         "VERI-1437", 3},
        // A packed input takes the strings' neighbour types but not a string.
        {"string on a packed input",
         "  s_unit u1(.s(t1), .a(v));\n"
         "  s_unit u2(.s(t2), .a(n));\n"
         "  s_unit u3(.s(t1), .a(t2));\n"
         "  s_unit u4(.s(t2), .a(t1));\n",
         "VERI-1438", 2},
        // Outputs: a string output drives strings cleanly, packed names of either kind not.
        {"output by type",
         "  o_unit u1(.y(w), .s(t1));\n"
         "  o_unit u2(.y(v), .s(t2));\n"
         "  o_unit u3(.y(w), .s(v));\n"
         "  o_unit u4(.y(v), .s(v));\n"
         "  o_unit u5(.y(v), .s(n));\n"
         "  o_unit u6(.y(w), .s(t1));\n",
         "VERI-1438", 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ResetReader();
        const std::string text = std::string(kUnits) + c.body + "endmodule\n";
        const std::vector<std::string> messages = Analyse(text, SYSTEM_VERILOG);
        EXPECT_EQ(Count(messages, c.id), c.reports) << Join(messages);
    }
}

} // namespace

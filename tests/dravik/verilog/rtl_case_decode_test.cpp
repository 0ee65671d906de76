// Cases that RTL elaboration decodes through a selection table build no match gates that
// nothing reads: the elaboration of such a unit, post-elaboration passes included, deletes no
// instance.
#include <gtest/gtest.h>

#include <string>

#include "Instance.h"
#include "Map.h"
#include "Message.h"
#include "Netlist.h"
#include "VeriModule.h"
#include "lex_helpers.h"
#include "veri_file.h"

namespace {

// Counts the instances deleted while it lives.
class DeletionCount : public InstanceWatcher {
public:
    void Touched(Instance *, unsigned) override {}
    void Deleted(Instance *) override { _deleted++; }
    unsigned Deleted() const { return _deleted; }

private:
    unsigned _deleted = 0;
};

class RtlCaseDecode : public ::testing::Test {
protected:
    void SetUp() override { ResetReader(); }
    void TearDown() override { ResetReader(); }

    // Elaborates module t around the items; the number of instances deleted on the way, or
    // -1 when elaboration fails.
    static int DeletedWhileElaborating(const std::string &items, unsigned *cells)
    {
        MessageCollector collector;
        const std::string path = WriteTempFile(
            "case_decode.sv", "module t(input clk, input [3:0] s, input [3:0] a, input [3:0] b, output reg [3:0] y);\n  " +
                                  items + "\nendmodule\n");
        if (!veri_file::Analyze(path.c_str(), SYSTEM_VERILOG, "work", 1)) return -1;
        DeletionCount count;
        if (!veri_file::ElaborateTopUnit("t", nullptr, nullptr)) return -1;
        const Netlist *top = VeriModule::LastTopNetlist();
        if (!top) return -1;
        *cells = top->NumOfInsts();
        return (int)count.Deleted();
    }
};

TEST_F(RtlCaseDecode, TableDecodedCasesDeleteNothing)
{
    const char *const cases[] = {
        // Dense two-bit cases, full or with a default, clocked or not.
        "always @* case (s[1:0]) 0: y = a; 1: y = b; 2: y = a ^ b; 3: y = ~a; endcase",
        "always @(posedge clk) case (s[1:0] ^ 2'd1) 0: y <= a + 1; 1: y <= b - 2; 2: y <= a ^ b; default: y <= y + 1; "
        "endcase",
        // Several values per item, three and four select bits.
        "always @* case (s[2:0]) 0, 5: y = a; 1, 2, 6: y = b; 3: y = a & b; default: y = 4'h9; endcase",
        "always @* case (s) 4'd0: y = a; 4'd3: y = b; 4'd7: y = a | b; 4'd8: y = ~b; 4'd12: y = 0; default: y = 1; "
        "endcase",
        // casez don't-cares and a constant bit of the case value.
        "always @* casez (s[2:0]) 3'b1??: y = a; 3'b01?: y = b; 3'b001: y = ~a; default: y = 0; endcase",
        "always @* case ({1'b0, s[1:0]}) 3'd0: y = a; 3'd1: y = b; 3'd2: y = ~b; 3'd3: y = a + b; endcase",
    };
    for (const char *items : cases) {
        SCOPED_TRACE(items);
        ResetReader();
        unsigned cells = 0;
        EXPECT_EQ(DeletedWhileElaborating(items, &cells), 0);
        EXPECT_GT(cells, 0u);
    }
}

} // namespace

// VHDL units found from Verilog through the library list: per listed library the Verilog unit
// first, then the unit of the VHDL library of that name, then the VHDL search order. The VHDL
// reader installs the look-up the Verilog library asks.
#include <string>

#include <gtest/gtest.h>

#include "Message.h"
#include "VeriLibrary.h"
#include "VeriModule.h"
#include "VhdlLibrary.h"
#include "VhdlUnits.h"
#include "veri_file.h"
#include "vhdl_file.h"
#include "vhdl_scan_helpers.h"

namespace {

class VerilogLiblist : public ::testing::Test {
protected:
    void SetUp() override
    {
        vhdl_file::Reset();
        veri_file::Reset();
        ResetMessagePrinterForTest();
    }
    void TearDown() override
    {
        veri_file::SetVhdlUnitLookup(vhdl_file::GetUnitForVerilog);
        veri_file::ClearLiblist();
        vhdl_file::ClearLibrarySearchOrder();
        vhdl_file::Reset();
        veri_file::Reset();
    }
    static void Verilog(const std::string &text, const char *library)
    {
        static unsigned count = 0;
        const std::string path = WriteScanFile("liblist" + std::to_string(count++) + ".v", text);
        ASSERT_TRUE(veri_file::Analyze(path.c_str(), SYSTEM_VERILOG, library));
    }
    static void Vhdl(const std::string &text, const char *library)
    {
        static unsigned count = 0;
        ASSERT_TRUE(AnalyzeText("liblist" + std::to_string(count++) + ".vhd", text, 3, library));
    }
    static std::string Entities(const char *first, const char *second = nullptr)
    {
        std::string text;
        for (const char *name : {first, second})
            if (name) text += std::string("entity ") + name + " is end entity;\n";
        return text;
    }
    // "verilog LIB", "vhdl LIB" or "none", with what the call answered.
    static std::string Found(const char *name, unsigned case_sensitive)
    {
        VeriModule *unit = reinterpret_cast<VeriModule *>(1);
        VhdlPrimaryUnit *vhdl_unit = reinterpret_cast<VhdlPrimaryUnit *>(1);
        const unsigned hit = veri_file::GetUnitFromLiblist(name, case_sensitive, 0, &unit, &vhdl_unit);
        std::string answer;
        if (unit && vhdl_unit) answer = "both";
        else if (unit) answer = std::string("verilog ") + unit->GetLibrary()->GetName();
        else if (vhdl_unit) answer = std::string("vhdl ") + vhdl_unit->GetOwningLibrary()->Name();
        else answer = "none";
        return answer + (hit == (answer != "none") ? "" : " (answered " + std::to_string(hit) + ")");
    }
};

TEST_F(VerilogLiblist, EachLibraryIsAskedForAVerilogUnitThenAVhdlUnit)
{
    // The reader installs its look-up when it makes its first library.
    veri_file::SetVhdlUnitLookup(nullptr);
    vhdl_file::Reset();
    Vhdl(Entities("a", "b"), "rtl");
    Vhdl(Entities("c"), "gates");
    Vhdl(Entities("d"), "far");
    Vhdl(Entities("e"), "unlisted");
    Vhdl(Entities("w"), "mywork");
    Verilog("module a; endmodule\n", "rtl");
    Verilog("module b; endmodule\nmodule c; endmodule\n", "gates");
    Verilog("module v; endmodule\n", "mywork");
    veri_file::SetWorkLibrary(veri_file::GetLibrary("mywork", 0, 1));
    for (const char *library : {"rtl", "gates", "work"}) veri_file::AddToLiblist(library);
    vhdl_file::AddLibraryToSearchOrder("far");

    struct Case {
        const char *name;
        unsigned case_sensitive;
        const char *found;
    } const cases[] = {
        {"a", 1, "verilog rtl"},     // the Verilog unit of a library before its VHDL unit
        {"b", 1, "vhdl rtl"},        // a VHDL unit of an earlier library before a Verilog unit of a later one
        {"c", 1, "verilog gates"},   // the Verilog unit of gates before its VHDL unit
        {"B", 1, "vhdl rtl"},        // a basic VHDL name in any letter case
        {"\\b ", 1, "vhdl rtl"},     // an escaped Verilog name without its escape
        {"v", 1, "verilog mywork"},  // "work": the present work library
        {"w", 1, "vhdl mywork"},     // and the VHDL library named like it
        {"d", 1, "vhdl far"},        // after the list, the VHDL search order
        {"e", 1, "none"},            // a VHDL library neither listed nor searched
        {"nothing", 1, "none"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Found(c.name, c.case_sensitive), c.found);
    }
    // Without the VHDL reader's look-up the Verilog libraries alone answer.
    veri_file::SetVhdlUnitLookup(nullptr);
    EXPECT_EQ(Found("b", 1), "verilog gates");
    EXPECT_EQ(Found("d", 1), "none");
    // A name the liblist misses is not made into a library.
    EXPECT_EQ(veri_file::GetLibrary("far", 0, 1), nullptr);
}

} // namespace

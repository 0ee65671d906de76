// Verilog modules seen from VHDL: the VHDL forms of Verilog names, finding the module a VHDL
// name denotes, and the VHDL entity that stands for a module.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Map.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriLibrary.h"
#include "VeriModule.h"
#include "Array.h"
#include "VhdlDeclaration.h"
#include "VhdlIdDef.h"
#include "VhdlLibrary.h"
#include "VhdlUnits.h"
#include "veri_file.h"
#include "vhdl_file.h"
#include "vhdl_scan_helpers.h"

namespace {

// The part of package vl_types that the expected entities name: vl_logic for a single bit and
// vl_logic_vector for several. A test that expects a converted entity analyses this text into
// library vl first, because the conversion answers null while vl holds no unit.
const char *const kVlTypes = R"(package vl_types is
  type vl_ulogic is ('U', 'X', '0', '1', 'Z', 'W', 'L', 'H', '-');
  type vl_ulogic_vector is array (natural range <>) of vl_ulogic;
  subtype vl_logic is vl_ulogic;
  type vl_logic_vector is array (natural range <>) of vl_logic;
end vl_types;
)";

// Both readers and the message recorder keep their state between calls, so each test begins with
// all three emptied and ends with both readers emptied again.
class VhdlVerilogBinding : public ::testing::Test {
protected:
    void SetUp() override
    {
        vhdl_file::Reset();
        veri_file::Reset();
        ResetMessagePrinterForTest();
    }
    void TearDown() override
    {
        // VerilogNamesInVhdl changes this setting row by row. Putting it to 0 here keeps its last
        // value from reaching the next test, even when a failed assertion ends the test early.
        RuntimeVariables::SetInt("veri_preserve_true_escaped_names", 0);
        vhdl_file::Reset();
        veri_file::Reset();
    }
    // Analyses the text as SystemVerilog into the named library. The ASSERT returns from this
    // helper alone: a failed analysis is recorded as a failure, but the calling test goes on.
    static void Verilog(const std::string &text, const char *library = "work")
    {
        // The counter lives as long as the process, so every call writes a file of its own (m0.v,
        // m1.v and so on) and none overwrites the source of an earlier module.
        static unsigned count = 0;
        const std::string path = WriteScanFile("m" + std::to_string(count++) + ".v", text);
        ASSERT_TRUE(veri_file::Analyze(path.c_str(), SYSTEM_VERILOG, library));
    }
    static std::string Printed(const VhdlTreeNode *node)
    {
        char *text = VhdlTreeNode::PrettyPrintToString(node);
        std::string printed = text ? text : "";
        // The printed text belongs to the caller: it is copied into the string first and then
        // released. A null text gives an empty string.
        Strings::free(text);
        return printed;
    }
};

TEST_F(VhdlVerilogBinding, VerilogNamesInVhdl)
{
    // A lower-case name stays basic, while an upper-case letter or a leading digit needs the
    // extended form, since basic VHDL names ignore case and cannot begin with a digit. Without
    // preserve, an escaped name keeps its backslash and closing blank as characters: the opening
    // delimiter, a doubled backslash, a+b, the blank, the closing delimiter. With preserve both
    // are dropped and only a+b stands between the delimiters.
    const struct {
        const char *name;
        bool preserve;
        const char *vhdl;
    } rows[] = {
        {"vmod", false, "vmod"},
        {"Vmod", false, "\\Vmod\\"},
        {"a_1$", false, "a_1$"},
        {"1st", false, "\\1st\\"},
        {"\\a+b ", false, "\\\\\\a+b \\"},
        {"\\a+b ", true, "\\a+b\\"},
        // An inner backslash is doubled, or it would end the extended identifier.
        {"\\a\\b ", true, "\\a\\\\b\\"},
        {"\\a\\b ", false, "\\\\\\a\\\\b \\"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        RuntimeVariables::SetInt("veri_preserve_true_escaped_names", row.preserve);
        char *converted = vhdl_file::ConvertVerilogIdentifier(row.name);
        EXPECT_STREQ(converted, row.vhdl);
        Strings::free(converted);
    }
    EXPECT_EQ(vhdl_file::ConvertVerilogIdentifier(nullptr), nullptr);
}

TEST_F(VhdlVerilogBinding, FindingTheModuleOfAVhdlName)
{
    // The number of ports tells which m was found: one in work, two in lib1, three in WORK. Ab and
    // AB differ only in case, while Only has no such twin.
    Verilog("module m(input a); endmodule\nmodule Ab(input a); endmodule\nmodule AB(input a); endmodule\n"
            "module Only(input a); endmodule\n");
    Verilog("module m(input a, input b); endmodule\n", "lib1");
    // Verilog library names keep their case, so this makes a second library beside work and does
    // not replace the m with one port.
    Verilog("module m(input a, input b, input c); endmodule\n", "WORK");
    // The entity is never looked up. Analysing it makes lib1 the present VHDL work library, which
    // the look-ups of WORK below depend on.
    ASSERT_TRUE(AnalyzeText("d.vhd", "entity e is end;\n", 3, "lib1"));
    // Answers 0 for a null module, so a failed look-up shows as a wrong count and not as a null
    // dereference.
    auto ports = [](const VeriModule *module) { return module && module->GetPorts() ? module->GetPorts()->Size() : 0u; };
    const Map *table = veri_file::GetLibraryTable();
    // Taken before the look-ups and compared after the failing ones, so a library made by a miss
    // would show as a larger count.
    const unsigned libraries = table->Size();
    // While the VHDL work library is lib1, WORK means lib1 unless kept.
    EXPECT_EQ(ports(vhdl_file::GetVerilogModule("WORK", "m", 0)), 2u);
    // With 1 as the last argument the library name is taken as written, case included: WORK and
    // work lead to different modules.
    EXPECT_EQ(ports(vhdl_file::GetVerilogModule("WORK", "m", 1)), 3u);
    EXPECT_EQ(ports(vhdl_file::GetVerilogModule("work", "m", 1)), 1u);
    EXPECT_EQ(ports(vhdl_file::GetVerilogModule("lib1", "M", 0)), 2u);
    // Names differing only in case are ambiguous for a basic VHDL name; an extended one is exact.
    EXPECT_EQ(vhdl_file::GetVerilogModule("work", "ab", 1), nullptr);
    EXPECT_NE(vhdl_file::GetVerilogModule("work", "\\Ab\\", 1), nullptr);
    EXPECT_EQ(vhdl_file::GetVerilogModule("work", "\\ab\\", 1), nullptr);
    // The case differs here too, but Only is the single candidate, so the basic name is not
    // ambiguous.
    EXPECT_NE(vhdl_file::GetVerilogModule("work", "only", 1), nullptr);
    // Failed look-ups leave the Verilog library table as it was.
    EXPECT_EQ(vhdl_file::GetVerilogModule("nolib", "m", 0), nullptr);
    EXPECT_EQ(vhdl_file::GetVerilogModule("work", "nomodule", 1), nullptr);
    EXPECT_EQ(vhdl_file::GetVerilogModule(nullptr, "m", 0), nullptr);
    EXPECT_EQ(veri_file::GetLibraryTable()->Size(), libraries);
    EXPECT_EQ(veri_file::GetLibrary("nolib", 0, 0), nullptr);
}

TEST_F(VhdlVerilogBinding, WithoutTheVlPackageNothingIsConverted)
{
    Verilog("module vmod(input [3:0] a, output y); endmodule\n");
    // Drops whatever the Verilog analysis reported, so that the single message expected below is
    // the conversion's own.
    ResetMessagePrinterForTest();
    EXPECT_EQ(vhdl_file::GetConvertedVerilogModule("work", "vmod", 0, 0), nullptr);
    ASSERT_EQ(RecordedMessages().size(), 1u) << MessageLines(RecordedMessages());
    EXPECT_EQ(RecordedMessages()[0].id, "VERI-1604");
    EXPECT_EQ(RecordedMessages()[0].type, MESSAGE_WARNING);
    EXPECT_EQ(RecordedMessages()[0].text, "cannot bind module 'vmod'; mixed-language library vl is not compiled yet");
    // After the attempt library vl can be found although it is empty. That the library exists
    // therefore does not show that its package has been compiled.
    VhdlLibrary *vl = vhdl_file::GetLibrary("vl", 0);
    ASSERT_NE(vl, nullptr);
    EXPECT_EQ(vl->NumOfPrimUnits(), 0u);
}

TEST_F(VhdlVerilogBinding, AModuleConvertsOnceIntoAnEntity)
{
    ASSERT_TRUE(AnalyzeText("vl.vhd", kVlTypes, 3, "vl"));
    Verilog("module vmod #(parameter W = 4, parameter [7:0] P = 8'hA5) (input [3:0] a, output y, inout [0:1] b,\n"
            "  input integer n); endmodule\n"
            "module Vmod2(input a); endmodule\n");
    ResetMessagePrinterForTest();
    // The VHDL work library is vl now: WORK is kept to mean the Verilog library work.
    VhdlPrimaryUnit *unit = vhdl_file::GetConvertedVerilogModule("work", "vmod", 1, 0);
    ASSERT_NE(unit, nullptr);
    EXPECT_TRUE(RecordedMessages().empty());
    EXPECT_TRUE(unit->IsConvertedFromVerilog());
    // The entity is stored in the VHDL library that bears the name of the module's Verilog
    // library.
    EXPECT_EQ(vhdl_file::GetLibrary("work", 0)->GetPrimUnit("vmod"), unit);
    // The converted unit is not printed with the user's units: its parts are read one by one.
    auto interfaces = [](const Array *decls) {
        std::vector<std::string> lines;
        for (unsigned i = 0; decls && i < decls->Size(); i++) {
            const VhdlDeclaration *decl = (const VhdlDeclaration *)decls->At(i);
            // Reads the first identifier only, which is enough because every generic and port has
            // a declaration of its own.
            const VhdlIdDef *id = (const VhdlIdDef *)decl->GetIds()->At(0);
            std::string line = std::string(id->Name()) + " :";
            // Generics have no mode in their line. A port with none of the three modes gets a
            // question mark, which matches no expected line.
            if (id->IsPort()) line += id->IsInput() ? " in" : id->IsOutput() ? " out" : id->IsInout() ? " inout" : " ?";
            line += " " + Printed(decl->GetSubtypeIndication());
            if (decl->GetInitialValue()) line += " := " + Printed(decl->GetInitialValue());
            lines.push_back(line);
        }
        return lines;
    };
    EXPECT_STREQ(unit->Name(), "vmod");
    // W and P have upper-case letters, so their generics are extended identifiers. W has no range
    // and a plain number, hence integer; P takes its range, and 8'hA5 is written out as the bits
    // 1010 0101.
    EXPECT_EQ(interfaces(unit->GetGenericClause()),
              (std::vector<std::string>{"\\W\\ : integer := 4", "\\P\\ : vl_logic_vector(7 downto 0) := B\"10100101\""}));
    // The direction of a range is kept: [3:0] becomes 3 downto 0 and [0:1] becomes 0 to 1.
    EXPECT_EQ(interfaces(unit->GetPortClause()),
              (std::vector<std::string>{"a : in vl_logic_vector(3 downto 0)", "y : out vl_logic",
                                        "b : inout vl_logic_vector(0 to 1)", "n : in integer"}));
    std::string context;
    for (unsigned i = 0; i < unit->GetContextClause()->Size(); i++)
        context += Printed((const VhdlTreeNode *)unit->GetContextClause()->At(i));
    for (const char *part : {"library std,work,vl;", "use std.standard.all;", "use vl.vl_types.all;"})
        EXPECT_NE(context.find(part), std::string::npos) << part << "\n" << context;
    // Asked again it is found, not converted again.
    EXPECT_EQ(vhdl_file::GetConvertedVerilogModule("work", "vmod", 1, 0), unit);
    // With 1 as the last argument a unit is only looked for. It finds vmod, already converted, but
    // answers null for vmod2 below until a call with 0 has converted that one.
    EXPECT_EQ(vhdl_file::GetConvertedVerilogModule("work", "vmod", 1, 1), unit);
    EXPECT_EQ(vhdl_file::GetLibrary("work", 0)->NumOfPrimUnits(), 1u);
    // A module named with an upper-case letter becomes an extended identifier.
    EXPECT_EQ(vhdl_file::GetConvertedVerilogModule("work", "vmod2", 1, 1), nullptr);
    VhdlPrimaryUnit *upper = vhdl_file::GetConvertedVerilogModule("work", "vmod2", 1, 0);
    ASSERT_NE(upper, nullptr);
    EXPECT_STREQ(upper->Name(), "\\Vmod2\\");
}

// Each kind of parameter becomes a generic of its VHDL type whose default is the parameter's
// value when that value is constant and has no x or z bits: an instance that overrides nothing
// is complete. A type parameter has no generic.
TEST_F(VhdlVerilogBinding, ParametersBecomeGenericsWithTheirValues)
{
    ASSERT_TRUE(AnalyzeText("vl.vhd", kVlTypes, 3, "vl"));
    // For a parameter without type or range the value decides. An unsized number such as 'hff
    // gives integer 255, a sized one such as 8'ha5 gives its bits, and the 36-bit value, too wide
    // for a 32-bit integer, gives a vector. A declared range fits the value to its width: 300 in 8
    // bits leaves 300 - 256 = 44, or 00101100, and -1 in 4 bits is 1111.
    const struct {
        const char *parameter;  // written in the module's parameter port list
        const char *generic;    // the generic's name, type and default; empty: none
    } rows[] = {
        {"parameter w = 4", "w : integer := 4"},
        {"parameter w = -3", "w : integer := -3"},
        {"parameter w = 'hff", "w : integer := 255"},
        {"parameter w = 2 * 8 + 1", "w : integer := 17"},
        {"parameter w", "w : integer"},
        {"parameter w = 36'h8_0000_0001", "w : vl_logic_vector := B\"100000000000000000000000000000000001\""},
        {"parameter w = 8'ha5", "w : vl_logic_vector := B\"10100101\""},
        {"parameter w = 4'b1x01", "w : vl_logic_vector"},
        {"parameter w = 2.5", "w : real := 2.5"},
        {"parameter w = \"ab\\\"c\"", "w : string := \"ab\"\"c\""},
        {"parameter integer w = 7", "w : integer := 7"},
        {"parameter time w = 3", "w : integer := 3"},
        {"parameter real w = 1", "w : real := 1.0"},
        {"parameter string w = \"x\"", "w : string := \"x\""},
        {"parameter [3:0] w = 5", "w : vl_logic_vector(3 downto 0) := B\"0101\""},
        {"parameter [0:2] w = 3'b110", "w : vl_logic_vector(0 to 2) := B\"110\""},
        {"parameter [3:0] w = -1", "w : vl_logic_vector(3 downto 0) := B\"1111\""},
        {"parameter [3:0] w = 4'bz000", "w : vl_logic_vector(3 downto 0)"},
        {"parameter logic [7:0] w = 300", "w : vl_logic_vector(7 downto 0) := B\"00101100\""},
        {"parameter byte w = 3", "w : vl_logic_vector(7 downto 0) := B\"00000011\""},
        {"parameter int w = 1", "w : vl_logic_vector(31 downto 0) := B\"00000000000000000000000000000001\""},
        {"parameter bit w = 1", "w : vl_logic := '1'"},
        {"parameter logic w = 1'bx", "w : vl_logic"},
        {"parameter type w = logic", ""},
        // A range of bounds that are not literals leaves the vector unconstrained: the default
        // is the value's own bits (an entity instance need not give it).
        {"parameter W = 4, parameter [W-1:0] w = 4'b1010", "w : vl_logic_vector := B\"1010\""},
        {"parameter W = 4, parameter [W-1:0] w = 0", "w : vl_logic_vector := B\"0\""},
        {"parameter W = 4, parameter [W-1:0] w = 'x", "w : vl_logic_vector"},
        {"parameter [2*2-1:0] w = 3'b101", "w : vl_logic_vector := B\"101\""},
    };
    unsigned count = 0;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.parameter);
        // Each row needs a new module name, because a name converted before would be answered with
        // the earlier row's entity.
        const std::string name = "pm" + std::to_string(count++);
        Verilog("module " + name + " #(" + row.parameter + ") (input a); endmodule\n");
        VhdlPrimaryUnit *unit = vhdl_file::GetConvertedVerilogModule("work", name.c_str(), 1, 0);
        ASSERT_NE(unit, nullptr);
        std::string generic;
        const Array *generics = unit->GetGenericClause();
        for (unsigned i = 0; generics && i < generics->Size(); i++) {
            const VhdlDeclaration *decl = (const VhdlDeclaration *)generics->At(i);
            // Each turn overwrites the text, so the last generic is the one compared. In the rows
            // that declare W first, that is w. With no generics the text stays empty, as the type
            // parameter row expects.
            generic = std::string(((const VhdlIdDef *)decl->GetIds()->At(0))->Name()) + " : " +
                      Printed(decl->GetSubtypeIndication());
            if (decl->GetInitialValue()) generic += " := " + Printed(decl->GetInitialValue());
        }
        EXPECT_EQ(generic, row.generic);
        unsigned parameters = 0;
        // Stepping one character past each hit lets strstr find the next. The count is an upper
        // limit only, since a type parameter adds to it but yields no generic.
        for (const char *at = row.parameter; (at = std::strstr(at, "parameter ")); at++) parameters++;
        EXPECT_LE(generics ? generics->Size() : 0u, parameters);
    }
}

// Each port becomes a port of the VHDL type that holds its bits: wide keyword types, several
// packed dimensions, packed structures and typedefs are vectors of their width, not one bit.
TEST_F(VhdlVerilogBinding, PortsTakeTheTypeOfTheirBits)
{
    ASSERT_TRUE(AnalyzeText("vl.vhd", kVlTypes, 3, "vl"));
    // Packed dimensions multiply: [1:0][3:0] is 2 * 4 = 8 bits, so 7 downto 0. The vector is left
    // unconstrained for a bound that uses W, for the packed structure, and for an array whose
    // elements are vectors. An array of single bits keeps its own range, 0 to 3. As ports int and
    // integer both become integer, whereas an int parameter becomes a 32-bit vector.
    const struct {
        const char *port;  // written in the module's port list
        const char *vhdl;
    } rows[] = {
        {"input a", "a : in vl_logic"},
        {"output logic [3:0] a", "a : out vl_logic_vector(3 downto 0)"},
        {"inout wire [0:7] a", "a : inout vl_logic_vector(0 to 7)"},
        {"output reg signed [7:0] a", "a : out vl_logic_vector(7 downto 0)"},
        {"input logic [1:0][3:0] a", "a : in vl_logic_vector(7 downto 0)"},
        {"input logic [W-1:0] a", "a : in vl_logic_vector"},
        {"input byte a", "a : in vl_logic_vector(7 downto 0)"},
        {"output shortint a", "a : out vl_logic_vector(15 downto 0)"},
        {"input longint a", "a : in vl_logic_vector(63 downto 0)"},
        {"input time a", "a : in vl_logic_vector(63 downto 0)"},
        {"input int a", "a : in integer"},
        {"input integer a", "a : in integer"},
        {"input real a", "a : in real"},
        {"input bit a", "a : in vl_logic"},
        {"input st_t a", "a : in vl_logic_vector"},
        {"input nibble_t a", "a : in vl_logic_vector(3 downto 0)"},
        {"input logic a [0:3]", "a : in vl_logic_vector(0 to 3)"},
        {"input logic [3:0] a [0:1]", "a : in vl_logic_vector"},
    };
    // Analysed before the loop because every module below imports tp in its header, which makes
    // st_t and nibble_t visible in the port list.
    Verilog("package tp;\n  typedef struct packed { logic [3:0] x; logic y; } st_t;\n  typedef logic [3:0] nibble_t;\n"
            "endpackage\n");
    unsigned count = 0;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.port);
        const std::string name = "pt" + std::to_string(count++);
        Verilog("module " + name + " import tp::*; #(parameter W = 4) (" + row.port + "); endmodule\n");
        VhdlPrimaryUnit *unit = vhdl_file::GetConvertedVerilogModule("work", name.c_str(), 1, 0);
        ASSERT_NE(unit, nullptr);
        const Array *ports = unit->GetPortClause();
        // Checks for a null clause as well as the count, since the element at 0 is read next.
        ASSERT_TRUE(ports && ports->Size() == 1);
        const VhdlInterfaceDecl *decl = (const VhdlInterfaceDecl *)ports->At(0);
        const VhdlIdDef *id = (const VhdlIdDef *)decl->GetIds()->At(0);
        const std::string mode = id->IsInput() ? "in" : id->IsOutput() ? "out" : id->IsInout() ? "inout" : "?";
        EXPECT_EQ(std::string(id->Name()) + " : " + mode + " " + Printed(decl->GetSubtypeIndication()), row.vhdl);
    }
}

// A VHDL unit of the module's name stays what the name denotes: nothing is converted.
TEST_F(VhdlVerilogBinding, AVhdlUnitOfTheNameStays)
{
    ASSERT_TRUE(AnalyzeText("vl.vhd", kVlTypes, 3, "vl"));
    ASSERT_TRUE(AnalyzeText("e.vhd", "entity vmod is end;\n", 3, "work"));
    Verilog("module vmod(input a); endmodule\n");
    VhdlLibrary *work = vhdl_file::GetLibrary("work", 0);
    // Kept from before the attempt, so that the comparison below shows the library still holds
    // this very entity.
    VhdlPrimaryUnit *entity = work->GetPrimUnit("vmod");
    // Null here means that no module was converted, not that the name is unknown: the entity is
    // still found through its library.
    EXPECT_EQ(vhdl_file::GetConvertedVerilogModule("work", "vmod", 1, 0), nullptr);
    EXPECT_EQ(work->GetPrimUnit("vmod"), entity);
    EXPECT_FALSE(entity->IsConvertedFromVerilog());
    EXPECT_EQ(work->NumOfPrimUnits(), 1u);
}

}  // namespace

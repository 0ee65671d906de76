// Top units: the entry that elaborates one named top and the units it refuses, the list of
// top units with its lookup by name, the reader routine that registers the units nothing
// instantiates, parameter overrides parsed from their texts, and instances of units never
// analysed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Array.h"
#include "Cell.h"
#include "Instance.h"
#include "Library.h"
#include "Netlist.h"
#include "Map.h"
#include "Set.h"
#include "Message.h"
#include "Strings.h"
#include "VeriCopy.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriModule.h"
#include "lex_helpers.h"
#include "tree_dump.h"
#include "veri_file.h"
#include "veri_yacc.h"

namespace {

class TopUnit : public ::testing::Test {
protected:
    void SetUp() override { ResetReader(); }
    void TearDown() override { ResetReader(); }

    void Analyze(const std::string &text, const char *library = "work", unsigned mode = SYSTEM_VERILOG)
    {
        MessageCollector collector;
        veri_file::Analyze(WriteTempFile(std::string("top_unit_") + library + ".sv", text).c_str(), mode, library, 1);
        collector.Take();
    }

    // The messages of elaborating the unit, and its answer.
    std::vector<std::string> Elaborate(const char *name, unsigned *answer, const char *library = nullptr)
    {
        MessageCollector collector;
        *answer = veri_file::ElaborateTopUnit(name, library, nullptr);
        return collector.Take();
    }

    static std::string Names(const Array *units)
    {
        std::string names;
        for (unsigned i = 0; units && i < units->Size(); i++)
            names += std::string(names.empty() ? "" : " ") + ((VeriModule *)units->At(i))->Name();
        return names;
    }
};

// What keeps a unit from being elaborated by itself, each with its messages in order.
TEST_F(TopUnit, ElaborationRefusals)
{
    Analyze("interface bus; logic v; endinterface\n"
            "module generic(interface port); endmodule\n"
            "module named(bus port); endmodule\n"
            "module wrapper(bus b); generic g(b); endmodule\n");
    struct Case {
        const char *name;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"missing", {"C VERI-1486 Module 'missing' in library 'work' is not yet analyzed"}},
        {"bus",
         {"C VERI-2057 Interface unit 'bus' cannot be elaborated by itself",
          "E VERI-2056 no top level module/unit found, elaboration aborted"}},
        {"generic", {"W VERI-1871 module 'generic' having generic interface port(s) (port) cannot be elaborated by itself"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        unsigned answer = 1;
        std::vector<std::string> messages = Elaborate(c.name, &answer);
        EXPECT_EQ(answer, 0u);
        ASSERT_EQ(messages.size(), c.messages.size());
        for (size_t i = 0; i < messages.size(); i++) EXPECT_EQ(messages[i].rfind(c.messages[i], 0), 0u) << messages[i];
    }
    unsigned answer = 1;
    EXPECT_TRUE(Elaborate(nullptr, &answer).empty());
    EXPECT_EQ(answer, 0u);
    // A named interface port does not keep a unit from being a top: the unit is compiled,
    // with a port per member of the interface, so a netlist comes back.
    const std::vector<std::string> named = Elaborate("named", &answer);
    ASSERT_FALSE(named.empty());
    EXPECT_EQ(named[0].rfind("I VERI-1018 compiling module 'named'", 0), 0u) << named[0];
    bool refused = false;
    for (const std::string &message : named) refused = refused || message.rfind("E ", 0) == 0;
    EXPECT_FALSE(refused);
    EXPECT_EQ(answer, 1u);
}

// The announcement of a unit's compilation is a report of its own: a warning of the unit's
// variable-usage analysis that its type drops does not take the announcement with it (as it
// takes its own notes), and one printed comes before it.
TEST_F(TopUnit, CompilationAnnouncementOutlivesADroppedWarning)
{
    const char *design =
        "module two(input logic a, output logic q); logic y; assign y = a; assign y = ~a; assign q = y; endmodule\n"
        "module mixed(input logic clk, a, output logic q); logic y;\n"
        "  buf (y, a); always_ff @(posedge clk) y <= a; assign q = y; endmodule\n";
    struct Case {
        const char *name;
        const char *dropped;                // the id made to be dropped, or null
        std::vector<std::string> messages;  // prefixes, in order
    };
    const Case cases[] = {
        {"two", "VERI-1318", {"I VERI-1018 compiling module 'two'"}},
        {"two", nullptr,
         {"W VERI-1318 variable 'y' might have multiple concurrent drivers", "I VERI-1018 compiling module 'two'"}},
        {"mixed", "VERI-2366", {"I VERI-1018 compiling module 'mixed'"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + (c.dropped ? c.dropped : "-"));
        // A fresh analysis: each unit's variable usage runs at its first elaboration.
        ResetReader();
        Analyze(design);
        if (c.dropped) MessagePrinter::SetTypeOfId(c.dropped, MESSAGE_IGNORE);
        unsigned answer = 0;
        std::vector<std::string> messages = Elaborate(c.name, &answer);
        if (c.dropped) MessagePrinter::ClearTypeOfId(c.dropped);
        std::vector<std::string> kept;
        for (const std::string &message : messages)
            if (message.rfind("I VERI-1018", 0) == 0 || message.rfind("W VERI-1318", 0) == 0) kept.push_back(message);
        ASSERT_EQ(kept.size(), c.messages.size()) << (kept.empty() ? "" : kept[0]);
        for (size_t i = 0; i < kept.size(); i++) EXPECT_EQ(kept[i].rfind(c.messages[i], 0), 0u) << kept[i];
    }
}

// Tops in library order: no interface, package or unit with a generic interface port, and
// nothing that another unit instantiates.
TEST_F(TopUnit, ReaderRegistersTheUnitsNothingInstantiates)
{
    Analyze("interface bus; logic v; endinterface\n"
            "module leaf; endmodule\n"
            "module mid; leaf l(); endmodule\n"
            "module generic(interface port); endmodule\n"
            "module top1; mid m(); endmodule\n"
            "module top2(bus b); leaf l(); endmodule\n");
    veri_file::RegisterTopUnits();
    EXPECT_EQ(Names(veri_yacc::GetTopUnits()), "top1 top2");
    // Registered again: nothing is added twice.
    veri_file::RegisterTopUnits();
    EXPECT_EQ(Names(veri_yacc::GetTopUnits()), "top1 top2");
    // A destroyed unit leaves the list; a reset empties it.
    delete veri_file::GetModule("top1", 1, "work");
    EXPECT_EQ(Names(veri_yacc::GetTopUnits()), "top2");
    veri_file::Reset();
    EXPECT_EQ(veri_yacc::GetTopUnits(), nullptr);
}

// Each unit is in the list once, however often it is added; a removed unit may come back,
// at the end.
TEST_F(TopUnit, AddAndRemoveKeepEachUnitOnce)
{
    Analyze("module x; endmodule\nmodule y; endmodule\n");
    VeriModule *x = veri_file::GetModule("x", 1, "work");
    VeriModule *y = veri_file::GetModule("y", 1, "work");
    ASSERT_TRUE(x && y);
    veri_yacc::AddTopUnit(x);
    veri_yacc::AddTopUnit(y);
    veri_yacc::AddTopUnit(x);
    EXPECT_EQ(Names(veri_yacc::GetTopUnits()), "x y");
    veri_yacc::RemoveTopUnit(x);
    veri_yacc::RemoveTopUnit(x);
    EXPECT_EQ(Names(veri_yacc::GetTopUnits()), "y");
    veri_yacc::AddTopUnit(x);
    veri_yacc::AddTopUnit(y);
    EXPECT_EQ(Names(veri_yacc::GetTopUnits()), "y x");
    veri_yacc::ResetTopUnits();
    veri_yacc::AddTopUnit(y);
    EXPECT_EQ(Names(veri_yacc::GetTopUnits()), "y");
    // A reset takes the list before the units go.
    veri_file::Reset();
    EXPECT_EQ(veri_yacc::GetTopUnits(), nullptr);
}

// Two tops of one name from two libraries: the first registered wins, the warning names
// the second and its library.
TEST_F(TopUnit, FindTopUnitWarnsOfASecondMatch)
{
    Analyze("module top; endmodule\n", "lib_a");
    Analyze("module top; endmodule\nmodule other; endmodule\n", "lib_b");
    VeriModule *a = veri_file::GetModule("top", 1, "lib_a");
    VeriModule *b = veri_file::GetModule("top", 1, "lib_b");
    ASSERT_TRUE(a && b);
    veri_yacc::AddTopUnit(nullptr);
    EXPECT_EQ(veri_yacc::FindTopUnit("top"), nullptr);
    veri_yacc::AddTopUnit(a);
    veri_yacc::AddTopUnit(veri_file::GetModule("other", 1, "lib_b"));
    {
        MessageCollector collector;
        EXPECT_EQ(veri_yacc::FindTopUnit("top"), a);
        EXPECT_TRUE(collector.Take().empty());
    }
    veri_yacc::AddTopUnit(b);
    MessageCollector collector;
    EXPECT_EQ(veri_yacc::FindTopUnit("top"), a);
    EXPECT_EQ(veri_yacc::FindTopUnit(nullptr), nullptr);
    EXPECT_EQ(veri_yacc::FindTopUnit("none"), nullptr);
    std::vector<std::string> messages = collector.Take();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0],
              "W VERI-1409 top-level design unit 'top' was specified more than once; ignoring 'top' of library 'lib_b'");
}

// A registered copy answers for the unit it was copied from by that unit's name (and for
// itself by its own); the unit and its copy registered both are one top, not two.
TEST_F(TopUnit, FindTopUnitTakesACopyForItsOriginal)
{
    Analyze("module top; endmodule\n", "lib_a");
    VeriModule *top = veri_file::GetModule("top", 1, "lib_a");
    ASSERT_NE(top, nullptr);
    VeriMapForCopy map(POINTER_HASH, 2);
    VeriModule *copy = static_cast<VeriModule *>(top->CopyWithName("top_copy", map, 1));
    ASSERT_NE(copy, nullptr);
    struct Case {
        const char *what;
        std::vector<VeriModule *> registered;
        const char *name;
        VeriModule *found;
    } const cases[] = {
        {"the copy alone, by the original's name", {copy}, "top", top},
        {"the copy alone, by its own name", {copy}, "top_copy", copy},
        {"the copy and then the original", {copy, top}, "top", top},
        {"the original and then the copy", {top, copy}, "top", top},
        {"the original alone, by the copy's name", {top}, "top_copy", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        veri_yacc::ResetTopUnits();
        for (VeriModule *unit : c.registered) veri_yacc::AddTopUnit(unit);
        MessageCollector collector;
        EXPECT_EQ(veri_yacc::FindTopUnit(c.name), c.found);
        EXPECT_TRUE(collector.Take().empty());
    }
}

// Override texts become expressions of the unit's parameters: unit/name forms, names of
// other units (skipped silently), values that do not parse, positions beyond the list.
TEST_F(TopUnit, ParameterOverrides)
{
    Analyze("module top #(parameter WIDTH = 4, parameter DEPTH = 2) (); endmodule\n");
    VeriModule *top = veri_file::GetModule("top", 1, "work");
    ASSERT_NE(top, nullptr);
    struct Case {
        const char *what;
        std::vector<std::pair<const char *, const char *>> overrides;
        std::string result;                  // "NAME=DUMP ..." of the answer
        std::vector<std::string> messages;   // prefixes, in order
    };
    const Case cases[] = {
        {"plain and unit/parameter names", {{"top/WIDTH", "8"}, {"DEPTH", "3 + 1"}},
         "WIDTH=(IntVal 8) DEPTH=(BinaryOperator + (IntVal 3) (IntVal 1))", {}},
        {"another unit's parameter", {{"other/WIDTH", "8"}}, "", {}},
        {"unknown parameter", {{"SIZE", "1"}}, "",
         {"W VERI-1928 module 'top' does not have a parameter named 'SIZE' to override"}},
        {"value that does not parse", {{"WIDTH", "8 +"}}, "",
         {"E VERI-1137", "C VERI-", "E VERI-1186 unknown literal value '8 +' of parameter 'WIDTH' is ignored"}},
        {"positions", {{nullptr, "5"}, {nullptr, "6"}, {nullptr, "7"}}, "WIDTH=(IntVal 5) DEPTH=(IntVal 6)",
         {"E VERI-1185 module 'top' does not have 3 parameters"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Map overrides(STRING_HASH);
        for (const auto &[name, text] : c.overrides) overrides.Insert(name, text, 0, 1);
        MessageCollector collector;
        MessagePrinter::ResetErrorCount();
        Map *result = top->SetParameterOverrides(&overrides);
        std::vector<std::string> messages = collector.Take();
        ASSERT_NE(result, nullptr);
        std::string shown;
        MapIterator iter;
        for (iter.First(result); MapItem *item = iter.Item(); iter.Next())
            shown += std::string(shown.empty() ? "" : " ") + (const char *)item->Key() + "=" +
                     DumpTree((const VeriExpression *)item->Value());
        EXPECT_EQ(shown, c.result);
        VeriModule::DeleteParameterOverrides(result);
        ASSERT_EQ(messages.size(), c.messages.size()) << (messages.empty() ? "" : messages[0]);
        for (size_t i = 0; i < messages.size(); i++) EXPECT_EQ(messages[i].rfind(c.messages[i], 0), 0u) << messages[i];
    }
}

}  // namespace

namespace {

// The memory files that elaboration read, once each in the order first read; a file that
// did not open is not among them, and a reset of the reader forgets them.
TEST_F(TopUnit, MemoryFilesReadAreRecorded)
{
    const std::string low = WriteTempFile("top_unit_low.hex", "1 2 3 4\n");
    const std::string high = WriteTempFile("top_unit_high.hex", "@2 a b\n");
    Analyze("module roms(input [1:0] i, output [3:0] a, output [3:0] b, output [3:0] c);\n"
            "  reg [3:0] m1 [0:3]; reg [3:0] m2 [0:3]; reg [3:0] m3 [0:3];\n"
            "  initial begin $readmemh(\"" + high + "\", m1); $readmemh(\"" + low + "\", m2); end\n"
            "  initial $readmemh(\"" + high + "\", m3);\n"
            "  assign a = m1[i]; assign b = m2[i]; assign c = m3[i];\n"
            "endmodule\n"
            "module missing_rom(input [1:0] i, output [3:0] a);\n"
            "  reg [3:0] m [0:3];\n  initial $readmemh(\"top_unit_nosuch.hex\", m);\n  assign a = m[i];\n"
            "endmodule\n");
    EXPECT_EQ(veri_file::GetReadmemFiles(), nullptr);
    unsigned answer = 0;
    Elaborate("roms", &answer);
    EXPECT_EQ(answer, 1u);
    std::vector<std::string> read;
    auto names = [&read]() {
        read.clear();
        SetIterator iter;
        for (iter.First(veri_file::GetReadmemFiles()); SetItem *item = iter.Item(); iter.Next())
            read.push_back((const char *)item->Key());
    };
    names();
    EXPECT_EQ(read, (std::vector<std::string>{high, low}));
    Elaborate("missing_rom", &answer);
    EXPECT_EQ(answer, 0u);
    names();
    EXPECT_EQ(read, (std::vector<std::string>{high, low}));
    ResetReader();
    EXPECT_EQ(veri_file::GetReadmemFiles(), nullptr);
}

} // namespace

namespace {

// Instances of units never analysed, unit by unit: each unit is reported once (with
// connections VERI-1063, without VERI-1207), and its instances share one black-box view
// named after the way they connect, marked as an unknown design, with a four-bit bus per
// named connection.
TEST_F(TopUnit, UnknownUnitsShareOneBlackBoxView)
{
    Analyze("module top(input [3:0] a, output [3:0] y, output [3:0] z);\n"
            "  nosuch u1(.a(a), .y(y));\n  nosuch u2(.a(a), .y(z));\n"
            "  empty e1();\n  empty e2();\n"
            "endmodule\n");
    unsigned answer = 0;
    const std::vector<std::string> messages = Elaborate("top", &answer);
    EXPECT_EQ(answer, 1u);
    auto count = [&messages](const std::string &prefix) {
        size_t n = 0;
        for (const std::string &m : messages) n += m.rfind(prefix, 0) == 0;
        return n;
    };
    EXPECT_EQ(count("W VERI-1063 instantiating unknown module 'nosuch'"), 1u);
    EXPECT_EQ(count("W VERI-1207 instantiating unknown empty module 'empty'"), 1u);
    EXPECT_EQ(count("W VERI-1063"), 1u);
    EXPECT_EQ(count("W VERI-1207"), 1u);
    Netlist *top = VeriModule::LastTopNetlist();
    ASSERT_NE(top, nullptr);
    const Library *library = top->Owner()->Owner();
    const struct {
        const char *unit, *first, *second;
        unsigned ports;
    } rows[] = {{"nosuch", "u1", "u2", 2}, {"empty", "e1", "e2", 0}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.unit);
        const Cell *cell = library->GetCell(row.unit, 1);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->NumOfNetlists(), 1u);
        const Netlist *view = cell->GetNetlist("NamedPorts", 1);
        ASSERT_NE(view, nullptr);
        EXPECT_NE(view->GetAtt(" unknown_design"), nullptr);
        EXPECT_EQ(view->NumOfPortBuses(), row.ports);
        EXPECT_EQ(view->NumOfPorts(), 4 * row.ports);
        const Instance *first = top->GetInst(row.first), *second = top->GetInst(row.second);
        ASSERT_TRUE(first && second);
        EXPECT_EQ(first->View(), view);
        EXPECT_EQ(second->View(), view);
    }
}

} // namespace

// Queries of analysed design units: the time scale a unit sees, its directives, its
// parameters and ports by name, compilation units, renaming and what configurations
// configure.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Array.h"
#include "Cell.h"
#include "Libset.h"
#include "Library.h"
#include "LineFile.h"
#include "Instance.h"
#include "Netlist.h"
#include "Port.h"
#include "VeriCopy.h"
#include "VeriExpression.h"
#include "VeriLibrary.h"
#include "VeriScope.h"
#include "veri_file.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "VeriId.h"
#include "VeriModule.h"
#include "parse_fixture.h"
#include "test_tmpdir.h"

namespace {

// Takes over the text and frees it after copying, so it suits calls such as GetTimeScale that hand
// their caller an allocated string. Null becomes a printable word, because a std::string must not
// be built from a null pointer.
std::string Take(char *text)
{
    std::string s = text ? text : "(null)";
    Strings::free(text);
    return s;
}

// Lets a lookup that found nothing be compared as text: a table row expects "(null)" where no
// identifier should be found.
const char *NameOf(const VeriIdDef *id) { return id ? id->Name() : "(null)"; }

class UnitQueries : public ParseFixture {
protected:
    UnitQueries() : ParseFixture("unit_queries") {}

    // Analyses the text, expects no errors and returns the named unit; other units of the same
    // text are then reached through Unit. The checks are EXPECT because gtest's ASSERT macros need
    // a function returning void, so the result can be null and callers must test it.
    VeriModule *AnalyseOne(const std::string &text, const char *unit)
    {
        const std::vector<std::string> messages = Analyse(text, SYSTEM_VERILOG);
        EXPECT_EQ(Errors(messages), 0u) << text;
        VeriModule *found = Unit(unit);
        EXPECT_NE(found, nullptr) << text;
        return found;
    }
};

} // namespace

TEST_F(UnitQueries, TimeScaleComesFromDeclarationsThenDirectiveThenDefaults)
{
    struct Case {
        const char *what;
        const char *text;
        const char *unit;       // the unit asked; a nested unit is "outer.inner"
        const char *scale;
        char letter;
    };
    // The unit and the precision are settled separately. In the nested case with its own
    // declaration, inner gives the unit 1s and the precision 1ns still comes from outer, which
    // makes 1s/1ns. The letter is the first one of the time unit, so 100ps answers p and 1s
    // answers s.
    const Case cases[] = {
        {"the directive", "`timescale 1ns/10ps\nmodule m; endmodule\n", "m", "1ns/10ps", 'n'},
        {"blanks in the directive", "`timescale 10 us / 1 ps\nmodule m; endmodule\n", "m", "10us/1ps", 'u'},
        {"declarations", "module m; timeunit 100ps; timeprecision 1fs; endmodule\n", "m", "100ps/1fs", 'p'},
        {"a timeunit with its precision", "module m; timeunit 1ms / 1us; endmodule\n", "m", "1ms/1us", 'm'},
        {"the first declaration of a kind wins", "module m; timeunit 1ps; timeunit 1ps; timeprecision 1fs; endmodule\n",
         "m", "1ps/1fs", 'p'},
        {"a declaration over the directive", "`timescale 1us/1ns\nmodule m; timeprecision 1ps; endmodule\n", "m",
         "1us/1ps", 'u'},
        {"neither", "module m; endmodule\n", "m", "1ns/1ns", 'n'},
        {"a nested unit sees the unit around it", "module outer; timeunit 1us/1ns; module inner; endmodule endmodule\n",
         "outer.inner", "1us/1ns", 'u'},
        {"a nested unit's own declaration first",
         "module outer; timeunit 1us/1ns; module inner; timeunit 1s; endmodule endmodule\n", "outer.inner", "1s/1ns", 's'},
        {"the compilation unit", "timeunit 10ns;\nmodule m; endmodule\n", "m", "10ns/1ns", 'n'},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Most cases declare a unit named m, and in Verilog a `timescale stays in force for the
        // text that follows, so each case has to start from a reset reader.
        ResetReader();
        std::string name = c.unit;
        const size_t dot = name.find('.');
        // For "outer.inner" the dot is at index 5: the first five characters name the unit to
        // analyse, and the text from index 6 names the one to look up inside it. The temporary
        // string lives until the call returns, so its c_str stays valid for the call.
        VeriModule *unit = AnalyseOne(c.text, dot == std::string::npos ? c.unit : name.substr(0, dot).c_str());
        // AnalyseOne has already recorded the failure; going on lets the remaining cases run.
        if (!unit) continue;
        if (dot != std::string::npos) {
            // A nested unit is an identifier declared in the unit around it, and its module is
            // reached through that identifier.
            VeriIdDef *inner = unit->FindDeclaredId(name.substr(dot + 1).c_str());
            unit = inner ? inner->GetModule() : nullptr;
            ASSERT_NE(unit, nullptr);
        }
        EXPECT_EQ(Take(unit->GetTimeScale()), c.scale);
        EXPECT_EQ(unit->GetTimeUnitLetter(), c.letter);
    }
}

TEST_F(UnitQueries, TimeScaleDirectiveIsSetReplacedAndRemoved)
{
    VeriModule *unit = AnalyseOne("module m; endmodule\n", "m");
    ASSERT_NE(unit, nullptr);
    // The second argument asks for removal. It matters when the text is null: with 0 the call
    // leaves the directive as it is, with 1 it takes the directive away.
    unit->SetTimeScaleDirective("1ps/1fs", 0);
    EXPECT_EQ(Take(unit->GetTimeScale()), "1ps/1fs");
    unit->SetTimeScaleDirective("1us/1ns", 0);
    EXPECT_EQ(Take(unit->GetTimeScale()), "1us/1ns");
    unit->SetTimeScaleDirective(nullptr, 0);  // without remove nothing changes
    EXPECT_EQ(Take(unit->GetTimeScale()), "1us/1ns");
    // The module declares no time unit of its own, so with the directive gone only the default is
    // left to answer.
    unit->SetTimeScaleDirective(nullptr, 1);
    EXPECT_EQ(Take(unit->GetTimeScale()), "1ns/1ns");
}

TEST_F(UnitQueries, CellDefineAndUnconnectedDriveFollowTheDirectiveInForce)
{
    // Both directives are opened before the first module and closed before the second. The units
    // are asked after the whole text has been read, so each must have kept the state that held at
    // its own declaration.
    Analyse("`celldefine\n`unconnected_drive pull1\nmodule celldefined; endmodule\n`nounconnected_drive\n`endcelldefine\n"
            "module plain; endmodule\n",
            SYSTEM_VERILOG);
    struct Case {
        const char *unit;
        unsigned cell_define, unconnected_drive;
    } const cases[] = {{"celldefined", 1, 1}, {"plain", 0, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.unit);
        VeriModule *unit = Unit(c.unit);
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->IsCellDefine(), c.cell_define);
        EXPECT_EQ(unit->HasUnconnectedDrive(), c.unconnected_drive);
    }
}

TEST_F(UnitQueries, ParametersAndPortsByName)
{
    // N is the only parameter without a default, which makes it the answer of
    // GetParameterWithoutDefault. The wire w_in is there as a name that is declared but is neither
    // a port nor a parameter.
    VeriModule *unit = AnalyseOne("module p #(parameter W = 4, parameter type T = logic, parameter N)\n"
                                  "  (input a, output b);\n  wire w_in;\nendmodule\n"
                                  "module q(input x); endmodule\n",
                                  "p");
    VeriModule *plain = Unit("q");
    ASSERT_NE(unit, nullptr);
    ASSERT_NE(plain, nullptr);
    // The answer is a yes or no and not a count: the unit has three parameters and the result is
    // 1.
    EXPECT_EQ(unit->HasParameters(), 1u);
    EXPECT_EQ(unit->HasTypeParameters(), 1u);
    EXPECT_STREQ(NameOf(unit->GetParameterWithoutDefault()), "N");
    EXPECT_EQ(plain->HasParameters(), 0u);
    EXPECT_EQ(plain->HasTypeParameters(), 0u);
    EXPECT_EQ(plain->GetParameterWithoutDefault(), nullptr);

    // The flag picks the kind, so a is found as a port and not as a parameter, and W the other way
    // round. Letter case is ignored, w finding W, and a name between backslashes finds the plain
    // one: the C++ literal "\\W\\" holds the three characters \W\.
    struct Case {
        const char *name;
        unsigned want_parameter;
        const char *found;
    } const cases[] = {
        {"W", 1, "W"},      {"w", 1, "W"},       {"\\W\\", 1, "W"},   {"T", 1, "T"},     {"a", 1, "(null)"},
        {"a", 0, "a"},      {"B", 0, "b"},       {"\\b\\", 0, "b"},   {"W", 0, "(null)"}, {"w_in", 0, "(null)"},
        {"nothing", 1, "(null)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.want_parameter ? " parameter" : " port"));
        EXPECT_STREQ(NameOf(unit->FindPortOrParameter(c.name, c.want_parameter)), c.found);
    }
    // The lookup of declared names is wider than the one above: it finds the wire w_in, which
    // FindPortOrParameter does not answer, as well as the port b.
    EXPECT_STREQ(NameOf(unit->FindDeclaredId("w_in")), "w_in");
    EXPECT_STREQ(NameOf(unit->FindDeclaredId("b")), "b");
    EXPECT_EQ(unit->FindDeclaredId("nothing"), nullptr);
}

TEST_F(UnitQueries, CompilationUnitParametersAreCollected)
{
    Analyse("parameter P = 1;\nlocalparam L = 2;\nmodule m; endmodule\n", SYSTEM_VERILOG);
    VeriModule *unit = Unit("m");
    VeriModule *compilation_unit = CompilationUnit();
    ASSERT_NE(unit, nullptr);
    ASSERT_NE(compilation_unit, nullptr);
    // A module leads to the compilation unit around it, and the compilation unit answers itself,
    // so a caller can ask without knowing which of the two it holds.
    EXPECT_EQ(unit->FindCompilationUnit(), compilation_unit);
    EXPECT_EQ(compilation_unit->FindCompilationUnit(), compilation_unit);
    // The parameters are queried only after this call, which gathers those declared outside
    // modules into the compilation unit's own list. Of the two declarations P alone enters it, so
    // index 0 answers P and index 1 is past the end and answers null.
    compilation_unit->CollectCompilationUnitParameters();
    ASSERT_EQ(compilation_unit->HasParameters(), 1u);
    EXPECT_STREQ(NameOf(compilation_unit->GetParameterAt(0)), "P");
    // A local parameter is not one of the unit's parameters.
    EXPECT_EQ(compilation_unit->GetParameterAt(1), nullptr);
    // Any other unit keeps its parameters.
    unit->CollectCompilationUnitParameters();
    EXPECT_EQ(unit->HasParameters(), 0u);
}

TEST_F(UnitQueries, RenameRefusesATakenName)
{
    Analyse("module a; endmodule\nmodule b; endmodule\n", SYSTEM_VERILOG);
    VeriModule *a = Unit("a");
    ASSERT_NE(a, nullptr);
    // The refusal must leave no trace, so the library is asked for a again afterwards. The
    // accepted rename is checked from both ends: the new name finds the same object, and the old
    // name finds nothing.
    EXPECT_EQ(a->Rename("b"), 0u);
    EXPECT_EQ(Unit("a"), a);
    EXPECT_EQ(a->Rename("c"), 1u);
    EXPECT_EQ(Unit("c"), a);
    EXPECT_EQ(Unit("a"), nullptr);
    EXPECT_STREQ(a->Name(), "c");
    EXPECT_NE(Unit("b"), nullptr);
}

TEST_F(UnitQueries, ModportFieldSeparatorFollowsTheRuntimeVariable)
{
    // The separator is asked before and after the variable is set. The second answer differs from
    // the first, so the value must not be kept from the first call.
    EXPECT_STREQ(VeriModule::GetModportFieldSeparator(), ".");
    RuntimeVariables::SetString("db_interface_modport_field_separator", "_");
    EXPECT_STREQ(VeriModule::GetModportFieldSeparator(), "_");
    RuntimeVariables::SetString("db_interface_modport_field_separator", "");
    EXPECT_STREQ(VeriModule::GetModportFieldSeparator(), ".");
}

TEST_F(UnitQueries, ConfigurationsAnswerTheUnitsTheyConfigure)
{
    Analyse("module top; endmodule\nmodule leaf; endmodule\nchecker chk; endchecker\n"
            "config cfg; design work.top; default liblist work; instance top.u1 liblist work; endconfig\n"
            "config two; design top leaf; endconfig\n"
            "config nested; design cfg; endconfig\n"
            "config with_chk; design leaf chk; endconfig\n"
            "config missing; design lib9.nothere top; endconfig\n",
            SYSTEM_VERILOG);
    struct Case {
        const char *config;
        const char *top;                   // GetTopUnitId
        std::vector<const char *> units;   // GetConfiguredModules, any order
        const char *checker;               // ConfigurationHasChecker, null for none
    } const cases[] = {
        {"cfg", "top", {"top"}, nullptr},
        {"two", "(null)", {"top", "leaf"}, nullptr},
        {"nested", "top", {"cfg"}, nullptr},
        {"with_chk", "(null)", {"leaf", "chk"}, "chk"},
        {"missing", "(null)", {"top"}, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.config);
        VeriLibrary *work = veri_file::GetLibrary("work");
        ASSERT_NE(work, nullptr);
        VeriModule *config = work->GetConfiguration(c.config, 1, 0);
        ASSERT_NE(config, nullptr);
        EXPECT_STREQ(NameOf(config->GetTopUnitId()), c.top);
        // The set is new and belongs to the caller, who deletes it below.
        Set *units = config->GetConfiguredModules();
        ASSERT_NE(units, nullptr);
        // The size together with the membership test of each name shows that the sets are equal
        // without relying on an order.
        EXPECT_EQ(units->Size(), c.units.size());
        for (const char *name : c.units) {
            VeriModule *unit = work->GetModule(name, 1, 0);
            // A design may name another configuration, which is looked up separately from the
            // modules: cfg in the case nested is found here.
            if (!unit) unit = work->GetConfiguration(name, 1, 0);
            EXPECT_TRUE(unit && units->GetItem(unit)) << name;
        }
        delete units;
        // The answer is a flag, and the name of the checker comes back through the pointer. The
        // name is compared only where a checker is expected.
        const char *checker = nullptr;
        EXPECT_EQ(config->ConfigurationHasChecker(&checker), c.checker ? 1u : 0u);
        if (c.checker) {
            EXPECT_STREQ(checker, c.checker);
        }
    }
    // A unit that is not a configuration configures nothing.
    EXPECT_EQ(Unit("top")->GetConfiguredModules(), nullptr);
    EXPECT_EQ(Unit("top")->GetTopUnitId(), nullptr);
}

TEST_F(UnitQueries, CollectingConfiguredUnitsWarnsOfMissingDesigns)
{
    // The design statement names one cell in an unknown library, one that exists and one without a
    // library. The last is looked for in work, as its message below shows.
    Analyse("module top; endmodule\nconfig missing;\ndesign lib9.nothere\nwork.top\nother;\nendconfig\n", SYSTEM_VERILOG);
    VeriModule *config = veri_file::GetLibrary("work")->GetConfiguration("missing", 1, 0);
    ASSERT_NE(config, nullptr);
    // The units are kept by address, so membership is tested with the module pointer and not with
    // a name.
    Set units(POINTER_HASH);
    // The collector is set up after the analysis, so the total of two messages below covers what
    // the collecting itself reports.
    MessageCollector collector;
    config->CollectConfiguredUnits(&units);
    const std::vector<std::string> messages = collector.Take();
    // A missing cell gives a warning and no entry, so of the three cells named one is in the set.
    EXPECT_EQ(units.Size(), 1u);
    EXPECT_TRUE(units.GetItem(Unit("top")));
    EXPECT_EQ(Count(messages, "Module 'nothere' in library 'lib9' is not yet analyzed"), 1u) << messages.size();
    EXPECT_EQ(Count(messages, "Module 'other' in library 'work' is not yet analyzed"), 1u);
    EXPECT_EQ(messages.size(), 2u);
}

// Two libraries of a library map, a third declared but empty, a unit in work: units are
// found in the declared libraries in their order, never in work, and no library is made.
TEST_F(UnitQueries, DeclaredLibrariesAreSearchedInTheirOrder)
{
    const std::string dir = hdlx2_test::MakeTempDir("declared_libs");
    ASSERT_FALSE(dir.empty());
    ASSERT_EQ(mkdir((dir + "/rtl").c_str(), 0755), 0);
    ASSERT_EQ(mkdir((dir + "/gate").c_str(), 0755), 0);
    // Each of these streams is a temporary that closes its file at the end of its statement, so
    // the text is on disk before Analyze opens it.
    std::ofstream(dir + "/rtl/a.v") << "module a; endmodule\n";
    std::ofstream(dir + "/gate/a.v") << "module a; endmodule\nmodule g; endmodule\n";
    std::ofstream(dir + "/lib.map") << "library rtl \"rtl/*.v\";\nlibrary gate \"gate/*.v\";\n"
                                       "library spare \"spare/*.v\";\n";
    std::ofstream(dir + "/w.v") << "module w; endmodule\n";
    MessageCollector collector;
    veri_file::Analyze((dir + "/lib.map").c_str(), VERILOG_2K, nullptr, 0);
    for (const char *file : {"/rtl/a.v", "/gate/a.v"}) veri_file::Analyze((dir + file).c_str(), VERILOG_2K, nullptr, 0);
    veri_file::Analyze((dir + "/w.v").c_str(), VERILOG_2K, "work", 0);
    EXPECT_EQ(Errors(collector.Take()), 0u);
    // Confirms that gate holds an a as well. Without it, finding the a of rtl below would say
    // nothing about the order of the search.
    ASSERT_NE(veri_file::GetModule("a", 1, "gate"), nullptr);

    struct Case {
        const char *name;
        unsigned case_sensitive;
        const char *library;  // of the unit found, null for none
    } const cases[] = {
        {"a", 1, "rtl"}, {"g", 1, "gate"}, {"G", 1, nullptr}, {"G", 0, "gate"}, {"w", 1, nullptr}, {"nothing", 1, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        VeriModule *unit = veri_file::GetModuleFromDeclaredLibraries(c.name, c.case_sensitive, 0);
        const VeriLibrary *library = unit ? unit->GetLibrary() : nullptr;
        // EXPECT_STREQ accepts null pointers: two nulls are equal and a null differs from any
        // text, so a case that expects no unit needs no branch of its own.
        EXPECT_STREQ(library ? library->GetName() : nullptr, c.library);
    }
    // Asked after the searches, which went past this declared but empty library: looking in it
    // must not have created it.
    EXPECT_EQ(veri_file::GetLibrary("spare"), nullptr);
    // The liblist searches its own order.
    veri_file::AddToLiblist("gate");
    VeriModule *from_liblist = veri_file::GetModuleFromLiblist("a", 1, 0);
    ASSERT_NE(from_liblist, nullptr);
    EXPECT_STREQ(from_liblist->GetLibrary()->GetName(), "gate");
    // The liblist is kept by veri_file from call to call, so it is emptied here lest it steer the
    // lookups of later tests.
    veri_file::ClearLiblist();
    hdlx2_test::RemoveTempDir(dir);
}

// A unit instantiated among statements is looked up as a module instance is: a checker of a
// liblist library serves, a module found there is refused as a sequential instantiation.
TEST_F(UnitQueries, SequentialInstantiationsFindTheirUnitThroughTheLiblist)
{
    MessageCollector collector;
    // Both units go into the library other, and the source that instantiates them is analysed
    // separately. They can be reached only because other is put on the liblist before that
    // analysis.
    veri_file::Analyze(WriteTempFile("unit_queries_lib.sv", "checker chk(input logic a); endchecker\nmodule mod(input a); endmodule\n")
                           .c_str(),
                       SYSTEM_VERILOG, "other", 0);
    EXPECT_EQ(Errors(collector.Take()), 0u);
    veri_file::AddToLiblist("other");
    struct Case {
        const char *unit;
        unsigned refused;
    } const cases[] = {{"chk", 0}, {"mod", 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.unit);
        // The same instantiation is written for both units, inside a clocked always block, so the
        // kind of unit found is all that decides between no message and one.
        const std::string text = std::string("module top(input clk, input logic a);\n  always @(posedge clk) begin\n    ") +
                                 c.unit + " i1(a);\n  end\nendmodule\n";
        const std::vector<std::string> messages = Analyse(text, SYSTEM_VERILOG);
        EXPECT_EQ(Count(messages, "only checker instantiations are allowed in a sequential area"), c.refused)
            << messages.size();
    }
    veri_file::ClearLiblist();
}

namespace {

// A cell of the netlist database whose first netlist has the given ports: "name:dir" for a
// scalar port (dir i, o or b for inout; a trailing '*' gives it a pg_type attribute),
// "name[3:0]:dir" for a port bus.
Netlist *AddNetlistCell(Library *library, const char *cell, const std::vector<std::string> &ports, unsigned user = 1)
{
    Netlist *netlist = library->AddCell(new Cell(cell, 0))
                           ->AddNetlist(new Netlist("rtl", user ? LineFile::Encode("cells.v", 1) : 0));
    // The port is taken by value because a trailing * is cut off before the rest is read. For
    // "vdd:b*" that leaves "vdd:b"; the last letter gives the direction, and dropping two
    // characters gives the name vdd. An entry must not be empty, since its last character is read
    // at once.
    for (std::string port : ports) {
        const unsigned pg = port.back() == '*';
        if (pg) port.pop_back();
        const char d = port.back();
        const unsigned dir = d == 'i' ? DIR_IN : d == 'o' ? DIR_OUT : DIR_INOUT;
        const std::string name = port.substr(0, port.size() - 2);
        const size_t bracket = name.find('[');
        if (bracket == std::string::npos) {
            Port *added = netlist->AddPort(new Port(name.c_str(), dir, 0));
            if (pg) added->AddAtt(new Att("pg_type", "primary_power"));
            continue;
        }
        const std::string base = name.substr(0, bracket);
        // The direction suffix is already gone, so the first colon found is the one inside the
        // brackets. For "a[3:0]" stoi reads "3:0]" and stops at the colon with 3, then reads "0]"
        // and gives 0.
        const int left = std::stoi(name.substr(bracket + 1)), right = std::stoi(name.substr(name.find(':') + 1));
        PortBus *bus = netlist->AddPortBus(new PortBus(base.c_str(), left, left < right, dir, 0));
        // The end is tested after the bit has been added, so both bounds are included and [0:0]
        // makes exactly one bit. For [3:0] the index steps down through 3, 2, 1 and 0; with left
        // below right it would step up.
        for (int i = left;; i += left < right ? 1 : -1) {
            bus->AddPort(netlist->AddPort(new Port((base + "[" + std::to_string(i) + "]").c_str(), dir, 0)));
            if (i == right) break;
        }
    }
    return netlist;
}

// Fills the netlist database directly, without analysing any source for these cells. The cells
// differ in what should make them count as units: nc is an ordinary one, made has no source
// position, inner carries the nested-module attribute, and far sits in a second library. The
// liblist and the database are cleared before the base class tears down, the reverse of the order
// in SetUp.
class NetlistUnits : public UnitQueries {
protected:
    void SetUp() override
    {
        UnitQueries::SetUp();
        Library *work = Libset::Global()->AddLibrary(new Library("work", 0));
        Library *gates = Libset::Global()->AddLibrary(new Library("gates", 0));
        AddNetlistCell(work, "nc", {"a[3:0]:i", "vdd:b*", "y:o", "t:b", "one[0:0]:o"});
        AddNetlistCell(work, "made", {"a:i"}, 0);
        AddNetlistCell(work, "inner", {"a:i"})->AddAtt(new Att(" nested_module", "1"));
        AddNetlistCell(gates, "far", {"d:i", "q:o"});
    }
    void TearDown() override
    {
        veri_file::ClearLiblist();
        Libset::Reset();
        UnitQueries::TearDown();
    }
};

} // namespace

// Units that exist only as netlist cells: which cells count, their ports as an instance sees
// them (a bus once, under its name), in the work library's netlist library and then in those
// of the liblist.
TEST_F(NetlistUnits, CellsAnswerForTheirPorts)
{
    struct Unit {
        const char *name;
        // far does not count yet because its library gates is not on the liblist; the same name is
        // asked again at the end of the test. NC fails because this lookup respects letter case.
        unsigned is_unit;
    } const units[] = {{"nc", 1}, {"made", 0}, {"inner", 0}, {"far", 0}, {"none", 0}, {"NC", 0}};
    for (const Unit &u : units) EXPECT_EQ(veri_file::IsNetlistUnit(u.name), u.is_unit) << u.name;

    struct Info {
        const char *port;
        unsigned found, ignore_case;
        int left, right;
        unsigned dir;
        // The directions are numbers here: the input a answers 1, the outputs 2 and the inout vdd
        // 0. A scalar port and the bus one[0:0] both answer the bounds 0 and 0, so a separate
        // query is needed to tell them apart. A single bit such as a[1] is not a port under that
        // name.
        unsigned single_bit_bus;
    } const infos[] = {
        {"a", 1, 0, 3, 0, 1, 0},   {"y", 1, 0, 0, 0, 2, 0}, {"vdd", 1, 0, 0, 0, 0, 0}, {"one", 1, 0, 0, 0, 2, 1},
        {"Y", 0, 0, 0, 0, 0, 0},   {"Y", 1, 1, 0, 0, 2, 0}, {"a[1]", 0, 0, 0, 0, 0, 0}, {"zz", 0, 0, 0, 0, 0, 0},
    };
    for (const Info &c : infos) {
        SCOPED_TRACE(c.port);
        // The starting values are ones that no case expects, so an output the call failed to set
        // would show up as a mismatch.
        int left = -7, right = -7;
        unsigned dir = 9;
        ASSERT_EQ(veri_file::GetNetlistPortInfo("nc", c.port, &left, &right, &dir, c.ignore_case), c.found);
        EXPECT_EQ(veri_file::IsNetlistSingleBitBus("nc", c.port, c.ignore_case), c.single_bit_bus);
        if (!c.found) continue;
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(right, c.right);
        EXPECT_EQ(dir, c.dir);
    }
    // Indices follow the order in which the ports were added, and a bus takes one place: the four
    // bits of a all stand behind index 0, so vdd is at index 1. Five names are the whole
    // interface, and index 5 answers null.
    const char *const by_index[] = {"a", "vdd", "y", "t", "one"};
    for (unsigned i = 0; i < 5; i++) {
        unsigned dir = 9;
        // The bounds are not wanted here and null is passed for them, which the call has to
        // accept.
        EXPECT_STREQ(veri_file::GetNetlistPortByIndex("nc", i, nullptr, nullptr, &dir), by_index[i]) << i;
    }
    EXPECT_EQ(veri_file::GetNetlistPortByIndex("nc", 5, nullptr, nullptr, nullptr), nullptr);
    Set *names = veri_file::GetNetlistPortNames("nc");
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(names->Size(), 5u);
    // The names are asked for with string literals, so the set must match by text and not by
    // address. The bus is in it under its own name and its bits are not.
    EXPECT_TRUE(names->GetItem("a") && names->GetItem("one") && !names->GetItem("a[0]"));
    delete names;
    EXPECT_EQ(veri_file::GetNetlistPortNames("made"), nullptr);

    // The liblist's netlist libraries come after the work library's.
    EXPECT_EQ(veri_file::GetCellFromLiblist("far", 1), nullptr);
    veri_file::AddToLiblist("gates");
    // The same question was answered with 0 above; the only change in between is the entry in the
    // liblist.
    EXPECT_EQ(veri_file::IsNetlistUnit("far"), 1u);
    const Cell *far = veri_file::GetCellFromLiblist("far", 1);
    ASSERT_NE(far, nullptr);
    EXPECT_STREQ(far->Name(), "far");
    // The second argument is the case sensitivity: NC finds the cell nc with 0 and nothing with 1.
    EXPECT_NE(veri_file::GetCellFromLiblist("NC", 0), nullptr);
    EXPECT_EQ(veri_file::GetCellFromLiblist("NC", 1), nullptr);
}

// Positional connections that leave out the power and ground pins get an open connection
// at each; named connections, complete lists and too many connections get nothing.
TEST_F(NetlistUnits, PowerAndGroundPinsGetOpenConnections)
{
    const std::vector<std::string> messages = Analyse("module top; wire [3:0] a; wire y, t, o; endmodule\n", SYSTEM_VERILOG);
    ASSERT_EQ(Errors(messages), 0u);
    VeriScope *scope = Unit("top")->LocalScope();
    // Builds a reference and resolves it in the scope of top, which is why top declares a wire for
    // each name used in the cases. The caller owns the result.
    auto ref = [&](const char *name) -> VeriExpression * {
        VeriIdRef *r = new VeriIdRef(Strings::dup(name));
        r->Resolve(scope, 0);
        return r;
    };
    struct Case {
        const char *what;
        std::vector<const char *> actuals;  // "" an open connection
        // The ports of nc are a, vdd, y, t and one, and only vdd is marked as a power pin; t is an
        // inout without the mark and counts as a signal. Two connections a and y therefore become
        // a, an open one, y, which is written coc. A list that ends at a never reaches vdd and
        // needs nothing inserted.
        const char *shape;                   // the new list: 'o' open, 'c' a given connection; null: none
    } const cases[] = {
        {"every signal pin", {"a", "y", "t", "o"}, "coccc"},
        {"the first signal pins", {"a", "y"}, "coc"},
        {"only signal pins before the pins", {"a"}, nullptr},
        {"no connection", {}, nullptr},
        {"every pin already", {"a", "", "y", "t", "o"}, nullptr},
        {"more than the signal pins", {"a", "y", "t", "o", "o"}, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Array connections(8);
        for (const char *name : c.actuals) connections.InsertLast(*name ? ref(name) : new VeriPortOpen());
        Array made(4);
        // The result is a new array that mixes the given connections with the opens made for it;
        // the opens are also listed in made. When nothing has to be inserted the result is null
        // and made stays empty.
        Array *with_opens = veri_file::InsertPowerGroundOpens("nc", &connections, &made);
        if (!c.shape) {
            EXPECT_EQ(with_opens, nullptr);
            EXPECT_EQ(made.Size(), 0u);
        } else {
            ASSERT_NE(with_opens, nullptr);
            std::string shape;
            unsigned given = 0;
            for (unsigned i = 0; i < with_opens->Size(); i++) {
                const void *e = with_opens->At(i);
                // nc has one power pin, so the single entry of made is enough to recognise the
                // open connection.
                const unsigned made_here = made.Size() && e == made.At(0);
                shape += made_here ? 'o' : 'c';
                // The given connections keep their order.
                if (!made_here) {
                    EXPECT_EQ(e, connections.At(given++)) << i;
                }
            }
            EXPECT_EQ(shape, c.shape);
            // Together with the order check in the loop this shows that no given connection was
            // lost.
            EXPECT_EQ(given, connections.Size());
            EXPECT_EQ(made.Size(), 1u);
        }
        // The array returned only borrows its elements. The opens are deleted through made and the
        // given connections through connections, so each expression is deleted exactly once, and
        // deleting a null array does nothing.
        for (unsigned i = 0; i < made.Size(); i++) delete static_cast<VeriExpression *>(made.At(i));
        delete with_opens;
        for (unsigned i = 0; i < connections.Size(); i++) delete static_cast<VeriExpression *>(connections.At(i));
    }
    // A named connection: the pins are left to the names.
    Array named(2);
    // A single connection by name is enough to turn the insertion off, although vdd is left
    // unconnected here too.
    named.InsertLast(new VeriPortConnect(Strings::dup("a"), ref("a")));
    Array made(2);
    EXPECT_EQ(veri_file::InsertPowerGroundOpens("nc", &named, &made), nullptr);
    delete static_cast<VeriExpression *>(named.At(0));
}

// The usage pass connects an instance of a netlist unit by the directions of the cell's
// ports: an input's actual is read, an output's written; a connection past the last port is
// refused.
TEST_F(NetlistUnits, InstancesOfNetlistUnitsTakeThePortDirections)
{
    struct Case {
        const char *connections;
        unsigned errors;
    } const cases[] = {
        {".a(x), .y(z)", 0},
        {"x, w, z", 0},
        {"x, w, z, w, z, z", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.connections);
        // Every case declares top again, so the reader starts afresh.
        ResetReader();
        VeriModule *top = AnalyseOne(std::string("module top; logic [3:0] x; logic z; wire w; nc u(") + c.connections +
                                         "); endmodule\n",
                                     "top");
        if (!top) continue;
        MessageCollector collector;
        // The elaboration modes are static members shared by the whole program. They are saved,
        // switched to RTL for the usage pass and put back straight after it, before any check can
        // leave the test.
        const int was_static = VeriNode::_static_elab_mode, was_rtl = VeriNode::_rtl_elab_mode;
        VeriNode::SetRtlElabMode();
        top->AnalyzeVarUsage();
        VeriNode::_static_elab_mode = was_static;
        VeriNode::_rtl_elab_mode = was_rtl;
        const std::vector<std::string> messages = collector.Take();
        EXPECT_EQ(Count(messages, "too many actuals in instantiation"), c.errors);
        const VeriIdDef *x = top->LocalScope()->FindLocal("x");
        const VeriIdDef *z = top->LocalScope()->FindLocal("z");
        ASSERT_TRUE(x && z);
        EXPECT_TRUE(x->IsUsed());
        // x is connected only to an input, so the pass must not mark it as written.
        EXPECT_FALSE(x->IsAssigned());
        EXPECT_TRUE(z->IsAssigned());
        // The error count doubles as the expected flag: with 0 errors z is only written, with 1
        // the extra connection makes it read as well.
        EXPECT_EQ(z->IsUsed(), c.errors);  // the extra connection has no direction: read and written
    }
}

// A sequence formal answers the type it was declared with (a formal without one takes its
// predecessor's), not the one its actual gives it; other identifiers have none.
TEST_F(UnitQueries, SequenceFormalsKeepTheirDeclaredType)
{
    // x comes first and has no type to take over, so it answers none; w follows "untyped u" and
    // answers untyped. The instance passes four actuals and leaves n to its default.
    VeriModule *unit = AnalyseOne("module m(input clk); logic [7:0] v;\n"
                                  "  sequence s(x, int a, untyped u, w, logic [3:0] n = 4'd1); x && a == n; endsequence\n"
                                  "  assert property (@(posedge clk) s(v, v, v, v));\n"
                                  "endmodule\n",
                                  "m");
    ASSERT_NE(unit, nullptr);
    const VeriScope *scope = unit->LocalScope();
    const VeriIdDef *sequence = scope ? scope->FindLocal("s") : nullptr;
    ASSERT_NE(sequence, nullptr);
    struct Case {
        const char *formal;
        const char *type;  // printed; null: none
    } const cases[] = {{"x", nullptr}, {"a", "int"}, {"u", "untyped"}, {"w", "untyped"}, {"n", "logic [3:0]"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.formal);
        VeriIdDef *formal = sequence->LocalScope() ? sequence->LocalScope()->FindLocal(c.formal) : nullptr;
        ASSERT_NE(formal, nullptr);
        ASSERT_TRUE(formal->IsSeqPropertyFormal());
        // The actual is a local object, so the formal may refer to it only within this pass of the
        // loop. The type is asked while the actual is set, which is the point of the test: v is
        // logic [7:0], yet a must still answer int. The actual is then taken off again before any
        // check can leave the pass.
        VeriIdRef actual(Strings::dup("v"));
        formal->SetActualType(&actual);
        const VeriDataType *type = formal->GetFormalDataType();
        formal->SetActualType(nullptr);
        if (!c.type) {
            EXPECT_EQ(type, nullptr);
            continue;
        }
        ASSERT_NE(type, nullptr);
        std::ostringstream printed;
        type->PrettyPrint(printed, 0);
        // Blanks at the end of the printed type are cut off, so that only the type itself is
        // compared.
        std::string text = printed.str();
        while (!text.empty() && text.back() == ' ') text.pop_back();
        EXPECT_EQ(text, c.type);
    }
    // v does have a declared type, but it is not a formal, so the answer is null.
    EXPECT_EQ(scope->FindLocal("v")->GetFormalDataType(), nullptr);
}

namespace {

// The names of the units the library holds, in its order.
std::vector<std::string> UnitNames(const char *library_name)
{
    std::vector<std::string> names;
    // The condition of the loop tests the table before it reads an item, so a library without a
    // table gives an empty list.
    const Map *table = veri_file::GetModuleTable(library_name);
    MapIterator iter;
    for (iter.First(table); table && iter.Item(); iter.Next())
        names.push_back(static_cast<const VeriModule *>(iter.Item()->Value())->Name());
    return names;
}

// Answers null when the outer unit is null, has no scope, or holds no such name. Calls can
// therefore be chained and only the last result needs checking, as is done for mid and inner
// below.
VeriModule *NestedUnit(const VeriModule *outer, const char *name)
{
    VeriScope *scope = outer ? outer->LocalScope() : nullptr;
    const VeriIdDef *id = scope ? scope->FindLocal(name) : nullptr;
    return id ? id->GetModule() : nullptr;
}

} // namespace

// Static elaboration copies a unit for each set of parameter values: the copy answers the
// unit it was made from, a copy of that copy the first original, units read from source none.
TEST_F(UnitQueries, StaticCopiesAnswerTheUnitTheyWereCopiedFrom)
{
    // Two instances of m ask for different values, 4 for u and the default 1 for v, so elaboration
    // has a reason to copy m.
    VeriModule *top = AnalyseOne("module m #(parameter P = 1) (output [P-1:0] y); assign y = '0; endmodule\n"
                                 "module top(output [3:0] y4, output y1); m #(.P(4)) u(y4); m v(y1); endmodule\n",
                                 "top");
    ASSERT_NE(top, nullptr);
    VeriModule *m = Unit("m");
    ASSERT_NE(m, nullptr);
    MessageCollector collector;
    Array tops(1);
    // The text after << is evaluated only when the check fails, so the collector is not emptied on
    // success.
    ASSERT_EQ(top->StaticElaborate(nullptr, &tops), 1u) << Join(collector.Take());
    VeriModule *copy = nullptr;
    // The exact name of a copy is not assumed, only that it begins with "m(". Calling rfind with
    // position 0 tests just the start of the name.
    for (const std::string &name : UnitNames("work"))
        if (name.rfind("m(", 0) == 0) copy = Unit(name.c_str());
    ASSERT_NE(copy, nullptr) << ::testing::PrintToString(UnitNames("work"));
    EXPECT_STREQ(copy->GetCopiedFromName(), "m");
    EXPECT_EQ(copy->GetCopiedFromModule(), m);
    for (const char *original : {"m", "top"}) {
        SCOPED_TRACE(original);
        EXPECT_EQ(Unit(original)->GetCopiedFromName(), nullptr);
        EXPECT_EQ(Unit(original)->GetCopiedFromModule(), nullptr);
    }
    VeriMapForCopy map(POINTER_HASH, 2);
    // This copies the copy. The new unit can be found under its own name, but it must answer m and
    // not the unit it was directly made from.
    VeriModule *second = static_cast<VeriModule *>(copy->CopyWithName("m_again", map, 1));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Unit("m_again"), second);
    EXPECT_STREQ(second->GetCopiedFromName(), "m");
    EXPECT_EQ(second->GetCopiedFromModule(), m);
}

// A nested unit copied beside itself finds its original in the scope above; a nested unit
// inside a copy of its enclosing unit sees only itself there and follows the originals'
// names from the library down.
TEST_F(UnitQueries, NestedCopiesFindTheirOriginalThroughTheEnclosingUnits)
{
    VeriModule *outer = AnalyseOne("module outer; module mid; module inner; endmodule inner i(); endmodule mid d(); endmodule\n",
                                   "outer");
    ASSERT_NE(outer, nullptr);
    VeriModule *mid = NestedUnit(outer, "mid");
    VeriModule *inner = NestedUnit(mid, "inner");
    ASSERT_NE(inner, nullptr);
    MessageCollector collector;
    VeriMapForCopy beside_map(POINTER_HASH, 2);
    // Copying a nested unit puts the copy into the scope that holds the original, so it is found
    // in mid and not in the library.
    VeriModule *beside = static_cast<VeriModule *>(inner->CopyWithName("inner_copy", beside_map, 1));
    ASSERT_NE(beside, nullptr);
    EXPECT_EQ(NestedUnit(mid, "inner_copy"), beside);
    VeriMapForCopy outer_map(POINTER_HASH, 2);
    VeriModule *outer_copy = static_cast<VeriModule *>(outer->CopyWithName("outer_copy", outer_map, 1));
    ASSERT_NE(outer_copy, nullptr);
    // Only the outermost unit gets the new name. Inside the copy the nested units are still called
    // mid and inner, so they are reached by the same names as the originals.
    VeriModule *mid_in_copy = NestedUnit(outer_copy, "mid");
    VeriModule *inner_in_copy = NestedUnit(mid_in_copy, "inner");
    ASSERT_NE(inner_in_copy, nullptr);
    // The unit in the copy must be a separate object; if it were shared with the original, the
    // cases below would prove nothing.
    ASSERT_NE(inner_in_copy, inner);
    EXPECT_EQ(Errors(collector.Take()), 0u);

    // The copies nested in outer_copy have the same names as their originals, so the name alone
    // would not show which unit is meant. The module pointer is therefore compared as well.
    struct Case {
        const char *what;
        const VeriModule *unit;
        const char *copied_from_name;
        const VeriModule *copied_from;
    } const cases[] = {
        {"a nested original", inner, nullptr, nullptr},
        {"a nested copy beside its original", beside, "inner", inner},
        {"a copy of the outermost unit", outer_copy, "outer", outer},
        {"a unit nested in that copy", mid_in_copy, "mid", mid},
        {"a unit nested two levels in that copy", inner_in_copy, "inner", inner},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_STREQ(c.unit->GetCopiedFromName(), c.copied_from_name);
        EXPECT_EQ(c.unit->GetCopiedFromModule(), c.copied_from);
    }
}

// While RTL elaboration runs without a configuration, an instance finds its unit in the
// libraries that library declarations declared before the work library.
TEST_F(UnitQueries, ElaborationFindsUnitsOfDeclaredLibrariesFirst)
{
    const std::string dir = hdlx2_test::MakeTempDir("declared_elab");
    ASSERT_FALSE(dir.empty());
    ASSERT_EQ(mkdir((dir + "/rtl").c_str(), 0755), 0);
    ASSERT_EQ(mkdir((dir + "/gate").c_str(), 0755), 0);
    // The instance connects by position and both units named g have two ports, so either one would
    // fit without an error. Only the name of the output port, y in gate and work_y in work, tells
    // which was taken.
    std::ofstream(dir + "/rtl/top.v") << "module top(input a, output y); g u(a, y); endmodule\n";
    std::ofstream(dir + "/gate/g.v") << "module g(input a, output y); assign y = ~a; endmodule\n";
    std::ofstream(dir + "/w.v") << "module g(input a, output work_y); assign work_y = a; endmodule\n";
    std::ofstream(dir + "/lib.map") << "library rtl \"rtl/*.v\";\nlibrary gate \"gate/*.v\";\n";
    MessageCollector collector;
    veri_file::Analyze((dir + "/w.v").c_str(), VERILOG_2K, "work", 0);
    veri_file::Analyze((dir + "/lib.map").c_str(), VERILOG_2K, nullptr, 0);
    for (const char *file : {"/rtl/top.v", "/gate/g.v"}) veri_file::Analyze((dir + file).c_str(), VERILOG_2K, nullptr, 0);
    // Makes work the current work library before elaborating, so that its g really competes with
    // the one in gate.
    veri_file::SetWorkLibrary(veri_file::GetLibrary("work"));
    EXPECT_EQ(Errors(collector.Take()), 0u);
    VeriModule *top = veri_file::GetModule("top", 1, "rtl");
    ASSERT_NE(top, nullptr);
    // Both candidates have to exist, or the choice between them would not be tested.
    ASSERT_NE(veri_file::GetModule("g", 1, "work"), nullptr);
    ASSERT_NE(veri_file::GetModule("g", 1, "gate"), nullptr);
    EXPECT_EQ(veri_file::ElaborateTopUnit("top", "rtl", nullptr), 1u);
    // The messages are taken once and kept, because two checks print them.
    std::vector<std::string> messages = collector.Take();
    EXPECT_EQ(Errors(messages), 0u) << Join(messages);
    const Netlist *netlist = VeriModule::LastTopNetlist();
    ASSERT_NE(netlist, nullptr) << Join(messages);
    // The view of the instance is the netlist it was bound to, and its ports show which g was
    // elaborated.
    const Instance *instance = netlist->GetInst("u");
    ASSERT_NE(instance, nullptr);
    // The unit of the declared library, not the work library's of the same name.
    EXPECT_NE(instance->View()->GetPort("y"), nullptr);
    EXPECT_EQ(instance->View()->GetPort("work_y"), nullptr);
    hdlx2_test::RemoveTempDir(dir);
}

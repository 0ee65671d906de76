// Queries of analysed design units: the time scale a unit sees, its directives, its
// parameters and ports by name, compilation units, renaming and what configurations
// configure.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "Array.h"
#include "RuntimeVariables.h"
#include "Set.h"
#include "Strings.h"
#include "VeriId.h"
#include "VeriModule.h"
#include "parse_fixture.h"
#include "test_tmpdir.h"

namespace {

std::string Take(char *text)
{
    std::string s = text ? text : "(null)";
    Strings::free(text);
    return s;
}

const char *NameOf(const VeriIdDef *id) { return id ? id->Name() : "(null)"; }

class UnitQueries : public ParseFixture {
protected:
    UnitQueries() : ParseFixture("unit_queries") {}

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
        ResetReader();
        std::string name = c.unit;
        const size_t dot = name.find('.');
        VeriModule *unit = AnalyseOne(c.text, dot == std::string::npos ? c.unit : name.substr(0, dot).c_str());
        if (!unit) continue;
        if (dot != std::string::npos) {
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
    unit->SetTimeScaleDirective("1ps/1fs", 0);
    EXPECT_EQ(Take(unit->GetTimeScale()), "1ps/1fs");
    unit->SetTimeScaleDirective("1us/1ns", 0);
    EXPECT_EQ(Take(unit->GetTimeScale()), "1us/1ns");
    unit->SetTimeScaleDirective(nullptr, 0);  // without remove nothing changes
    EXPECT_EQ(Take(unit->GetTimeScale()), "1us/1ns");
    unit->SetTimeScaleDirective(nullptr, 1);
    EXPECT_EQ(Take(unit->GetTimeScale()), "1ns/1ns");
}

TEST_F(UnitQueries, CellDefineAndUnconnectedDriveFollowTheDirectiveInForce)
{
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
    VeriModule *unit = AnalyseOne("module p #(parameter W = 4, parameter type T = logic, parameter N)\n"
                                  "  (input a, output b);\n  wire w_in;\nendmodule\n"
                                  "module q(input x); endmodule\n",
                                  "p");
    VeriModule *plain = Unit("q");
    ASSERT_NE(unit, nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(unit->HasParameters(), 1u);
    EXPECT_EQ(unit->HasTypeParameters(), 1u);
    EXPECT_STREQ(NameOf(unit->GetParameterWithoutDefault()), "N");
    EXPECT_EQ(plain->HasParameters(), 0u);
    EXPECT_EQ(plain->HasTypeParameters(), 0u);
    EXPECT_EQ(plain->GetParameterWithoutDefault(), nullptr);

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
    EXPECT_EQ(unit->FindCompilationUnit(), compilation_unit);
    EXPECT_EQ(compilation_unit->FindCompilationUnit(), compilation_unit);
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
        Set *units = config->GetConfiguredModules();
        ASSERT_NE(units, nullptr);
        EXPECT_EQ(units->Size(), c.units.size());
        for (const char *name : c.units) {
            VeriModule *unit = work->GetModule(name, 1, 0);
            if (!unit) unit = work->GetConfiguration(name, 1, 0);
            EXPECT_TRUE(unit && units->GetItem(unit)) << name;
        }
        delete units;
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
    Analyse("module top; endmodule\nconfig missing;\ndesign lib9.nothere\nwork.top\nother;\nendconfig\n", SYSTEM_VERILOG);
    VeriModule *config = veri_file::GetLibrary("work")->GetConfiguration("missing", 1, 0);
    ASSERT_NE(config, nullptr);
    Set units(POINTER_HASH);
    MessageCollector collector;
    config->CollectConfiguredUnits(&units);
    const std::vector<std::string> messages = collector.Take();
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
        EXPECT_STREQ(library ? library->GetName() : nullptr, c.library);
    }
    EXPECT_EQ(veri_file::GetLibrary("spare"), nullptr);
    // The liblist searches its own order.
    veri_file::AddToLiblist("gate");
    VeriModule *from_liblist = veri_file::GetModuleFromLiblist("a", 1, 0);
    ASSERT_NE(from_liblist, nullptr);
    EXPECT_STREQ(from_liblist->GetLibrary()->GetName(), "gate");
    veri_file::ClearLiblist();
    hdlx2_test::RemoveTempDir(dir);
}

// A unit instantiated among statements is looked up as a module instance is: a checker of a
// liblist library serves, a module found there is refused as a sequential instantiation.
TEST_F(UnitQueries, SequentialInstantiationsFindTheirUnitThroughTheLiblist)
{
    MessageCollector collector;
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
        const std::string text = std::string("module top(input clk, input logic a);\n  always @(posedge clk) begin\n    ") +
                                 c.unit + " i1(a);\n  end\nendmodule\n";
        const std::vector<std::string> messages = Analyse(text, SYSTEM_VERILOG);
        EXPECT_EQ(Count(messages, "only checker instantiations are allowed in a sequential area"), c.refused)
            << messages.size();
    }
    veri_file::ClearLiblist();
}

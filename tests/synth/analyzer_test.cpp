// The exported analyser through its API: refusal of analyze, re-analysis, registration across
// runs and after the static-data cleanup, the runtime variables it sets, the parameter
// conversions, the macro assignments, the conditional-analysis define file and its tables.
#include "test_tmpdir.h"
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Array.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "basex.h"
#include "fio.h"
#include "hdb.h"
#include "hdlx2_analyzer.h"
#include "hdlx2_analyzer_impl.h"
#include "hdlx2_ipxact_printer.h"
#include "main_env.h"
#include "host_test.h"
#include "msg.h"
#include "veri_file.h"
#include "vhdl_file.h"

namespace {

using new_dravik::HDLX2_ANALYZER;

// Runs each test inside a temporary directory that is both the working directory and the host's
// project directory. The analyser, the message printer and the host keep static state, so it is
// cleared on the way in and on the way out; a test that left units or severities behind would
// change what the next one sees registered or posted.
class AnalyzerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host_test_reset();
        host_test_record_messages(true);
        host_test_capture_debug_log(true);
        // Internal errors arrive as HOST_INTERNAL_ERROR exceptions, which the first test catches
        // to read their text.
        host_test_throw_internal_errors(true);
        HDLX2_ANALYZER::delete_all_hdlx_static_data();
        dir = hdlx2_test::MakeTempDir("analyzer");
        ASSERT_FALSE(dir.empty());
        // The host runs in its project's directory.
        host_test_set_project_dir(dir);
        char cwd[4096];
        ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
        saved_cwd = cwd;
        // Comes after the old directory has been saved, since TearDown needs that to go back.
        ASSERT_TRUE(fio_change_directory(dir));
    }
    void TearDown() override
    {
        HDLX2_ANALYZER::delete_all_hdlx_static_data();
        MessagePrinter::SetConsoleOutput(1);
        MessagePrinter::SetMessageCallback(nullptr);
        host_test_reset();
        // Going back comes before the removal below, so the process does not stand in a directory
        // that is being deleted. An empty saved_cwd means SetUp failed before the change of
        // directory, and there is nothing to go back to.
        if (!saved_cwd.empty()) {
            EXPECT_TRUE(fio_change_directory(saved_cwd));
        }
        hdlx2_test::RemoveTempDir(dir);
    }
    std::string Write(const std::string &name, const std::string &text)
    {
        const std::string path = dir + "/" + name;
        // Binary mode writes the bytes as given, without newline translation; the stream closes at
        // the end of the statement, so the file is complete when the analyser opens it.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    BASEX_SRC_FILE *File(const std::string &path) { return hdb_get_project_namespace()->add_source_file(path, 8, "work"); }
    // The names of the entities registered into the info.
    static std::vector<std::string> Names(BASEX_ANALYZE_INFO &info)
    {
        std::vector<std::string> names;
        for (BASEX_ENTITY *entity : info.get_entities()) names.push_back(entity->get_name());
        return names;
    }
    std::vector<std::string> Errors() const
    {
        std::vector<std::string> texts;
        for (const HOST_POSTED_MESSAGE &m : host_test_posted_messages())
            if (m.type == MSG_POST_TYPE_ERROR) texts.push_back(std::to_string(m.id) + " " + m.text);
        return texts;
    }
    std::string dir;
    // Stays empty until getcwd has succeeded; TearDown takes that as the sign of whether to change
    // back.
    std::string saved_cwd;
};

TEST_F(AnalyzerTest, AnalyzeIsRefusedWithAnInternalError)
{
    HDLX2_ANALYZER analyzer;
    // Two ways of going wrong are told apart: a plain return reaches FAIL, while a different error
    // text or source position fails one of the comparisons in the handler. The null argument is
    // never reached by the analyser, which refuses first.
    try {
        analyzer.analyze(nullptr);
        FAIL() << "analyze returned";
    } catch (const HOST_INTERNAL_ERROR &error) {
        EXPECT_NE(std::string(error.what()).find("Calling HDLX2_ANALYZER::analyze is not supported in the new Dravik, "
                                                 "you must call auto_discover_and_analyze_files"),
                  std::string::npos);
        EXPECT_NE(std::string(error.what()).find("synth/hdlx2/hdlx2_analyzer:138"), std::string::npos) << error.what();
    }
}

TEST_F(AnalyzerTest, RegistrationAcrossRunsAndTheCleanup)
{
    HDB_NAMESPACE *ns = hdb_get_project_namespace();
    Write("inc.vh", "wire w;\n");
    std::vector<BASEX_SRC_FILE *> first{File(Write("a.v", "module a;\n`include \"inc.vh\"\nendmodule\n"))};
    HDLX2_ANALYZER analyzer;
    // A re-analysis registers nothing but records its included file.
    EXPECT_TRUE(analyzer.re_analyze_source_file(first[0], ns));
    EXPECT_EQ(analyzer.get_impl()->analyze_info, nullptr);
    EXPECT_EQ(ns->get_entities().size(), 0u);
    // The namespace is asked for the full path, although the source names the file just as
    // "inc.vh".
    const std::string included = FIO_PATH(dir + "/inc.vh").fullpath();
    ASSERT_NE(ns->find_source_file(included, nullptr), nullptr);
    EXPECT_TRUE(ns->find_source_file(included, nullptr)->get_hdb_file()->has_flag(2));

    BASEX_ANALYZE_INFO one;
    EXPECT_TRUE(analyzer.auto_discover_and_analyze_files(&one, ns, &first, nullptr));
    EXPECT_EQ(Names(one), std::vector<std::string>{"a"});  // re-analysed: a new unit
    // The second list holds b alone, and the second info must do so as well: an info receives the
    // units that are new in its own run, not those an earlier run registered.
    std::vector<BASEX_SRC_FILE *> second{File(Write("b.v", "module b; endmodule\n"))};
    BASEX_ANALYZE_INFO two;
    EXPECT_TRUE(analyzer.auto_discover_and_analyze_files(&two, ns, &second, nullptr));
    EXPECT_EQ(Names(two), std::vector<std::string>{"b"});  // a stays registered
    // The settings' values hold after a run; the cleanup gives back the kernel's defaults.
    EXPECT_EQ(RuntimeVariables::GetInt("veri_minimum_ram_size"), 4u);
    EXPECT_EQ(RuntimeVariables::GetInt("vhdl_minimum_ram_size"), 4u);
    EXPECT_EQ(RuntimeVariables::GetInt("vhdl_alternate_block_index_separator"), 0u);
    EXPECT_EQ(RuntimeVariables::GetInt("veri_create_onehot_fsms"), 0u);
    EXPECT_EQ(RuntimeVariables::GetInt("dravik_produce_verbose_syntax_error_message"), 1u);
    EXPECT_EQ(veri_file::GetImportLinefileCheck(), 0u);
    // The run left 4 as the minimum RAM size and 0 for one-hot machines; after the cleanup the
    // checks below find 32 and 1 again, so a value that differs on the two sides is what proves
    // the reset.
    HDLX2_ANALYZER::delete_all_hdlx_static_data();
    EXPECT_EQ(RuntimeVariables::GetInt("veri_minimum_ram_size"), 32u);
    EXPECT_EQ(RuntimeVariables::GetInt("veri_create_onehot_fsms"), 1u);
    // Neither file has changed since it was analysed, yet both units are expected again: the
    // cleanup also ends the analyser's knowledge of what it had registered.
    std::vector<BASEX_SRC_FILE *> both{first[0], second[0]};
    BASEX_ANALYZE_INFO three;
    EXPECT_TRUE(analyzer.auto_discover_and_analyze_files(&three, ns, &both, nullptr));
    EXPECT_EQ(Names(three), (std::vector<std::string>{"a", "b"}));
}

// An unchanged project registers nothing new; a unit that a changed file replaces is a new unit,
// also when it is made at the address of the deleted one. VHDL registers entities and
// configurations only.
TEST_F(AnalyzerTest, ReplacedUnitsAreRegisteredAgain)
{
    // The texts keep r2 the same in both versions, so a changed file must bring back r alone. The
    // first VHDL text also holds a package and architectures, which are missing from the expected
    // names, and a configuration, which is not.
    struct Row {
        std::string file;
        int type;
        std::string text, changed;  // changed: {} stands for the round
        std::vector<std::string> first;
    } rows[] = {
        {"r.v", 8, "module r; endmodule\nmodule r2; endmodule\n",
         "module r(input a{}); endmodule\nmodule r2; endmodule\n", {"r", "r2"}},
        {"r.vhd", 5,
         "entity r is end entity;\narchitecture a of r is begin end architecture;\npackage p is end package;\n"
         "entity r2 is end entity;\narchitecture a of r2 is begin end architecture;\n"
         "configuration c of r2 is for a end for; end configuration;\n",
         "entity r is port (a{} : in bit); end entity;\npackage p is end package;\nentity r2 is end entity;\n",
         {"r", "r2", "c"}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.file);
        // Starts each language without the units of the row before it.
        HDLX2_ANALYZER::delete_all_hdlx_static_data();
        HDB_NAMESPACE *ns = hdb_get_project_namespace();
        std::vector<BASEX_SRC_FILE *> files{ns->add_source_file(Write(row.file, row.text), row.type, "work")};
        HDLX2_ANALYZER analyzer;
        BASEX_ANALYZE_INFO first, unchanged;
        EXPECT_TRUE(analyzer.auto_discover_and_analyze_files(&first, ns, &files, nullptr));
        EXPECT_EQ(Names(first), row.first);
        EXPECT_TRUE(analyzer.auto_discover_and_analyze_files(&unchanged, ns, &files, nullptr));
        // The same files a second time, untouched, must add nothing; without this check a reader
        // that registers everything on each run would still pass the rounds below.
        EXPECT_EQ(Names(unchanged), std::vector<std::string>{});
        for (int round = 0; round < 3; round++) {
            SCOPED_TRACE(round);
            std::string text = row.changed;
            // Rounds 0, 1 and 2 name the port a0, a1 and a2, so the file differs from its
            // predecessor each time. The changed text must contain "{}": otherwise find gives npos
            // and replace throws.
            text.replace(text.find("{}"), 2, std::to_string(round));
            Write(row.file, text);
            BASEX_ANALYZE_INFO info;
            EXPECT_TRUE(analyzer.auto_discover_and_analyze_files(&info, ns, &files, nullptr));
            EXPECT_EQ(Names(info), (std::vector<std::string>{"r"}));
        }
    }
}

// With the corefunction library on, the VHDL reader asks the host whether a component is a
// primitive: a component of the library's module list is none, so its missing actuals are
// reported; the other component with lpm_type stays a primitive.
TEST_F(AnalyzerTest, ModulesOfTheListAreNoPrimitiveComponents)
{
    ASSERT_EQ(::mkdir((dir + "/lib12").c_str(), 0777), 0);
    Write("lib12/lpm_verilog.txt", "# modules\nlpm_add_sub\n");
    // Both components carry an lpm_type generic and leave an input without default open, so they
    // differ only in whether the list file names them. The inputs are called x and y so that the
    // message tells which component it came from.
    const std::string text =
        "entity top is end;\narchitecture rtl of top is\n  signal s : bit;\n"
        "  component lpm_add_sub generic (lpm_type : string := \"LPM_ADD_SUB\"); port (x : in bit; q : out bit); end component;\n"
        "  component lpm_mult generic (lpm_type : string := \"LPM_MULT\"); port (y : in bit; q : out bit); end component;\n"
        "begin\n  u : lpm_add_sub port map (x => open, q => s);\n  v : lpm_mult port map (y => open, q => s);\nend;\n";
    for (const bool corefunctions : {false, true}) {
        SCOPED_TRACE(corefunctions);
        // The second pass must not find the units or the messages of the first, or the count of
        // open ports would mix the two settings.
        HDLX2_ANALYZER::delete_all_hdlx_static_data();
        host_test_clear_messages();
        host_test_set_library_path(12, dir + "/lib12");
        host_test_set_setting("hdlx2_enable_new_corefunctions", corefunctions ? "on" : "off");
        HOST_DEVICE device;
        device.family = 28;
        host_set_device(device);
        HDB_NAMESPACE *ns = hdb_get_project_namespace();
        std::vector<BASEX_SRC_FILE *> files{ns->add_source_file(Write("top.vhd", text), 5, "work")};
        HDLX2_ANALYZER analyzer;
        BASEX_ANALYZE_INFO info;
        // The result is left unchecked on purpose of this test's question: what counts is which
        // open ports are reported.
        analyzer.auto_discover_and_analyze_files(&info, ns, &files, nullptr);
        // The host posts the kernel's finding as a warning.
        std::vector<std::string> open_ports;
        for (const HOST_POSTED_MESSAGE &m : host_test_posted_messages())
            if (m.text.find("has no actual or default value") != std::string::npos) open_ports.push_back(m.text);
        // With the setting off neither component is reported, although both leave an input open.
        // With it on, exactly one message is expected, and it must name x, the input of the listed
        // lpm_add_sub.
        if (!corefunctions) {
            EXPECT_TRUE(open_ports.empty());
            continue;
        }
        ASSERT_EQ(open_ports.size(), 1u);
        EXPECT_NE(open_ports[0].find("'x'"), std::string::npos) << open_ports[0];
    }
}

TEST_F(AnalyzerTest, ParameterConversions)
{
    // The error text is input as well as output. Where one is already there, the result is false
    // and the earlier text stays, but the value is still converted: "-a*16#F#" becomes "(- (a *
    // 15))", 16#F# being 15 in base 16. On a failed conversion the value keeps its old text.
    struct Row {
        std::string value, error_before;
        bool verilog, result;
        std::string value_after, error_after;
    } rows[] = {
        {"x+", "", true, false, "x+", "failed to translate parameter 'x+' to verilog"},
        {"4'b1010", "", true, true, "4'b1010", ""},
        {"4'b1010", "earlier", true, false, "4'b1010", "earlier"},  // converted all the same
        {"1 + 2", "", false, true, "(1 + 2)", ""},  // the printed text of the expression
        {"-a*16#F#", "earlier", false, false, "(- (a * 15))", "earlier"},
        {"1 +", "", false, false, "1 +", "failed to translate parameter '1 +' to vhdl"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.value);
        // Works on copies, because the converters rewrite both the value and the error in place.
        std::string value = row.value, error = row.error_before;
        const bool result = row.verilog ? HDLX2_ANALYZER::convert_kvn_parameter_to_verilog(value, error)
                                        : HDLX2_ANALYZER::convert_kvn_parameter_to_vhdl(value, error);
        EXPECT_EQ(result, row.result);
        EXPECT_EQ(value, row.value_after);
        EXPECT_EQ(error, row.error_after);
    }
}

TEST_F(AnalyzerTest, MacroAssignments)
{
    // Blanks are treated differently by place: "W = 8" gives the name "W" but the value " 8",
    // while the formals of "F( a , b )" come back as "a,b". The list of ids also fixes how many
    // messages are posted: "F(a,1b)" posts two, "F(1)" one. An empty name before the equals sign
    // is accepted.
    struct Row {
        std::string text;
        bool defined;
        std::string name, value, formals;
        std::vector<int> errors;
    } rows[] = {
        {"W=8", true, "W", "8", "", {}},
        {"W", true, "W", "", "", {}},
        {"W = 8", true, "W", " 8", "", {}},
        {"F(a,b)=a+b", true, "F", "a+b", "a,b", {}},
        {"F( a , b )", true, "F", "", "a,b", {}},
        {"F(a,1b)", false, "", "", "", {13547, 13547}},
        {"F()", false, "", "", "", {13547, 13547}},
        {"F(1)", false, "", "", "", {13547}},
        {"F(a", false, "", "", "", {13547}},
        {"1W=2", false, "", "", "", {13546}},
        {"W X=1", false, "", "", "", {13546}},
        {"=5", true, "", "5", "", {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.text);
        host_test_clear_messages();
        // A fresh definition per row keeps the optional value and formals of one row from showing
        // up in the next.
        new_dravik::MACRO_DEFINITION definition;
        EXPECT_EQ(new_dravik::parse_macro_assignment(row.text, definition), row.defined);
        std::vector<int> ids;
        for (const HOST_POSTED_MESSAGE &m : host_test_posted_messages()) ids.push_back(m.id);
        EXPECT_EQ(ids, row.errors);
        // A refused text is judged by its result and messages alone; what the definition then
        // holds is not part of the check.
        if (!row.defined) continue;
        EXPECT_EQ(definition.name, row.name);
        // A missing value and an empty one look the same in this comparison, as for "W" without an
        // equals sign.
        EXPECT_EQ(definition.value.value_or(""), row.value);
        EXPECT_EQ(definition.formals.value_or(""), row.formals);
    }
    // "1W=2" names the character; "W X=1" the blank.
    host_test_clear_messages();
    new_dravik::MACRO_DEFINITION definition;
    new_dravik::parse_macro_assignment("1W=2", definition);
    ASSERT_EQ(host_test_posted_messages().size(), 1u);
    EXPECT_EQ(host_test_posted_messages()[0].text,
              "Verilog HDL Macro Definition syntax error: invalid character \"1\" in macro name \"1W\"");
}

TEST_F(AnalyzerTest, ConditionalAnalysisDefineFile)
{
    // A semicolon starts a comment only outside quotes, so "a;b" stays whole, and the quotes
    // remain part of the stored value. Bad lines do not end the reading: in the third row A, B and
    // C each post a message and D is still defined. A repeated name posts another id and the later
    // value wins.
    struct Row {
        std::string text;
        std::map<std::string, std::string> defines;
        std::vector<int> messages;
    } rows[] = {
        {"; a comment\n# another\n\nA = \"x\" ; trailing\n", {{"A", "\"x\""}}, {}},
        {"A=\"a;b\"\n", {{"A", "\"a;b\""}}, {}},
        {"A=x\nB=\"x\nC=\"x\"\"\"\nD=\"y\"\n", {{"D", "\"y\""}}, {22489, 22489, 22489}},
        {"1A=\"x\"\n_A=\"x\"\nA-B=\"x\"\nno equals\n", {}, {22489, 22489, 22489, 22489}},
        {"A=\"1\"\nA=\"2\"\n", {{"A", "\"2\""}}, {22492}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.text);
        host_test_clear_messages();
        std::istringstream in(row.text);
        const new_dravik::CondAnalysisDefines defines = new_dravik::parse_cond_analysis_defines(in);
        // Copying into an ordered map makes the comparison independent of the order in which the
        // parser's container yields its entries.
        const std::map<std::string, std::string> got(defines.begin(), defines.end());
        EXPECT_EQ(got, row.defines);
        std::vector<int> ids;
        for (const HOST_POSTED_MESSAGE &m : host_test_posted_messages()) ids.push_back(m.id);
        EXPECT_EQ(ids, row.messages);
    }
}

TEST_F(AnalyzerTest, ConditionalAnalysisIdentifiers)
{
    // The first table holds the predefined identifiers, the second those of the define file, which
    // is empty until one has been assigned and read.
    auto before = hdlx2_get_vhdl_cond_analysis_variables();
    EXPECT_EQ(before[0].size(), 5u);
    EXPECT_EQ(before[0].count("VHDL_VERSION"), 0u);
    EXPECT_TRUE(before[1].empty());
    HDB_NAMESPACE *ns = hdb_get_project_namespace();
    // TOOL_TYPE collides with a predefined identifier. Below, the predefined value still stands
    // and the second table has one entry, so the file's attempt has no effect while MINE gets
    // through.
    ns->find_section(14, "")->create_assignment(VHDL_COND_ANALYSIS_DEFINE_FILE, Write("defs.txt", "MINE=\"1\"\nTOOL_TYPE=\"X\"\n"));
    hdlx2_set_vhdl_cond_analysis_variables(ns);
    auto after = hdlx2_get_vhdl_cond_analysis_variables();
    EXPECT_EQ(after[0]["TOOL_NAME"], "\"KALVANE\"");
    EXPECT_EQ(after[0]["TOOL_TYPE"], "\"SYNTHESIS\"");
    EXPECT_EQ(after[0]["TOOL_VERSION"], "\"1.0\"");
    // The size is checked before the look-up because operator[] would add a missing key and change
    // the count.
    EXPECT_EQ(after[1].size(), 1u);
    EXPECT_EQ(after[1]["MINE"], "\"1\"");

    // The analyser may use conditional analysis once a call chose VHDL-2019.
    HDLX2_ANALYZER analyzer;
    EXPECT_FALSE(analyzer.may_use_vhdl_cond_analysis());
    std::vector<BASEX_SRC_FILE *> files{ns->add_source_file(Write("e.vhd", "entity e is end entity;\n"), 5, "work")};
    // VHDL_2019 comes last, so the three older versions are checked before the call that turns the
    // answer to true.
    for (const char *version : {"VHDL87", "VHDL93", "VHDL_2008", "VHDL_2019"}) {
        files[0]->get_hdb_file()->set_argument(1, version);
        BASEX_ANALYZE_INFO info;
        analyzer.auto_discover_and_analyze_files(&info, ns, &files, nullptr);
        EXPECT_EQ(analyzer.may_use_vhdl_cond_analysis(), std::string(version) == "VHDL_2019") << version;
    }
    // The caller owns the clone. It comes back as the base type, hence the cast, and it does not
    // take over the answer the analyser has just given.
    std::unique_ptr<BASEX_ANALYZER> clone(analyzer.clone(nullptr));
    EXPECT_FALSE(static_cast<HDLX2_ANALYZER *>(clone.get())->may_use_vhdl_cond_analysis());
}

// The port dump's frame: three lines, a file element per existing file (empty for a type it does
// not read), the closing line; nothing to analyse answers true, an output it cannot create false.
TEST_F(AnalyzerTest, PortDumpWritesItsFrameForAnyList)
{
    const std::string text = Write("notes.txt", "not a design\n");
    const std::string missing = dir + "/missing.v";
    // A missing file leaves no element at all, while an existing file of a type that is not read
    // leaves an empty one.
    const struct {
        const char *name;
        std::vector<std::pair<std::string, FIO_FILE_TYPE>> files;
        std::vector<std::string> middle;  // the lines between line 3 and line 14
    } rows[] = {
        {"empty list", {}, {}},
        {"missing file", {{missing, FIO_FILE_TYPE(8)}}, {}},
        {"unread type", {{text, FIO_FILE_TYPE(3)}}, {"\t<file name=\"" + text + "\" >", "\t</file>"}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const std::string out = dir + "/ports.xml";
        EXPECT_TRUE(new_dravik::HDLX2_DUMP_HDL_PORT_INTERFACE::dump_xml(row.files, out));
        std::ifstream in(out);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        // Three opening lines and one closing line make the 4. The check is fatal because the
        // lines are indexed below.
        ASSERT_EQ(lines.size(), 4u + row.middle.size());
        // Version and time vary, so these two lines are compared by their fixed beginnings and,
        // for the first, its end.
        EXPECT_EQ(lines[0].rfind("<kalvane version=\"", 0), 0u) << lines[0];
        EXPECT_EQ(lines[0].substr(lines[0].size() - 3), "\"/>");
        EXPECT_EQ(lines[1].rfind("<generation_time>", 0), 0u) << lines[1];
        EXPECT_EQ(lines[2], "<ip_port_diff_info>");
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 3, lines.end() - 1), row.middle);
        EXPECT_EQ(lines.back(), "</ip_port_diff_info>");
    }
    EXPECT_FALSE(new_dravik::HDLX2_DUMP_HDL_PORT_INTERFACE::dump_xml({}, dir + "/no/such/dir/ports.xml"));
}

// The port dump after an analysis: the analyser's per-id severities survive it (the dump puts
// back only the overrides of its own), the units it removes are registered again when made
// anew, and after the static-data cleanup a second dump loads the standard libraries again.
TEST_F(AnalyzerTest, ThePortDumpLeavesTheAnalyserWhole)
{
    // mkdir makes one level at a time, so the parent directory comes first.
    ASSERT_EQ(::mkdir((dir + "/lib").c_str(), 0777), 0);
    ASSERT_EQ(::mkdir((dir + "/lib/ieee").c_str(), 0777), 0);
    // A minimal package is enough: the test needs std_logic to resolve, which works only when this
    // library has been loaded.
    Write("lib/ieee/std_logic_1164.vhd", "package std_logic_1164 is\n"
                                         "  type std_ulogic is ('U', 'X', '0', '1', 'Z', 'W', 'L', 'H', '-');\n"
                                         "  subtype std_logic is std_ulogic;\nend package;\n");
    const std::string vhdl = Write("e.vhd", "library ieee;\nuse ieee.std_logic_1164.all;\n"
                                            "entity e is port (d : in std_logic); end entity;\n");
    const std::string verilog = Write("a.v", "module a(input x); endmodule\n");
    host_test_set_library_path(2, dir + "/lib");
    HDB_NAMESPACE *ns = hdb_get_project_namespace();
    std::vector<BASEX_SRC_FILE *> files{File(verilog)};
    HDLX2_ANALYZER analyzer;
    BASEX_ANALYZE_INFO first;
    ASSERT_TRUE(analyzer.auto_discover_and_analyze_files(&first, ns, &files, nullptr));
    EXPECT_EQ(Names(first), std::vector<std::string>{"a"});
    // Ids the analyser re-grades: a warning, an error and an ignored one.
    const std::pair<const char *, MessageType> graded[] = {
        {"VERI-1011", MESSAGE_WARNING}, {"VERI-2334", MESSAGE_ERROR}, {"VERI-1380", MESSAGE_IGNORE}};
    // Taken before the dump, so that the same comparison afterwards shows a change the dump made
    // and not a severity that was never set.
    for (const auto &[id, type] : graded) EXPECT_EQ(MessagePrinter::GetTypeOfId(id), type) << id;
    // Returns the text between the first <vhdl_port_type> tag and the next '<', or an empty text
    // without such a tag; 16 is the length of the tag.
    const auto vhdl_type_of = [&](const std::string &xml) {
        std::ifstream in(xml);
        std::stringstream text;
        text << in.rdbuf();
        const size_t at = text.str().find("<vhdl_port_type>");
        return at == std::string::npos ? std::string() : text.str().substr(at + 16, text.str().find('<', at + 16) - at - 16);
    };
    ASSERT_TRUE(new_dravik::HDLX2_DUMP_HDL_PORT_INTERFACE::dump_xml({{verilog, FIO_FILE_TYPE(8)}}, dir + "/v.xml"));
    for (const auto &[id, type] : graded) EXPECT_EQ(MessagePrinter::GetTypeOfId(id), type) << id << " after the dump";
    for (const MessageType type : {MESSAGE_WARNING, MESSAGE_INFO, MESSAGE_COMMENT})
        EXPECT_EQ(MessagePrinter::GetTypeOfType(type), MessageType(0)) << type;
    // The dump removed every Verilog unit: the one analysed again is new.
    BASEX_ANALYZE_INFO again;
    // The file is unchanged, so a would not be registered again had its unit survived the dump.
    ASSERT_TRUE(analyzer.auto_discover_and_analyze_files(&again, ns, &files, nullptr));
    EXPECT_EQ(Names(again), std::vector<std::string>{"a"});
    // Each dump after a cleanup finds the standard library's types.
    for (const char *xml : {"/one.xml", "/two.xml"}) {
        SCOPED_TRACE(xml);
        // Done before both dumps: the second one must load the library anew and not rely on what
        // the first had loaded.
        HDLX2_ANALYZER::delete_all_hdlx_static_data();
        host_test_set_library_path(2, dir + "/lib");
        ASSERT_TRUE(new_dravik::HDLX2_DUMP_HDL_PORT_INTERFACE::dump_xml({{vhdl, FIO_FILE_TYPE(7)}}, dir + xml));
        EXPECT_EQ(vhdl_type_of(dir + xml), "std_logic");
    }
}

// Host directories that are empty are not registered (an include would go to the file-system
// root): a list's blank piece registers nothing, the directories before it are registered.
TEST_F(AnalyzerTest, EmptyHostDirectoriesAreNotRegistered)
{
    ASSERT_EQ(::mkdir((dir + "/inc").c_str(), 0777), 0);
    Write("inc/x.vh", "wire from_include;\n");
    // Splits into the include directory, a blank piece and an empty one after the last semicolon.
    host_test_set_user_library_paths(dir + "/inc; ;");
    HDB_NAMESPACE *ns = hdb_get_project_namespace();
    // x.vh lies in inc and not beside i.v, so the include resolves only if the good directory was
    // registered.
    std::vector<BASEX_SRC_FILE *> files{File(Write("i.v", "module i;\n`include \"x.vh\"\nendmodule\n"))};
    HDLX2_ANALYZER analyzer;
    BASEX_ANALYZE_INFO info;
    EXPECT_TRUE(analyzer.auto_discover_and_analyze_files(&info, ns, &files, nullptr));
    EXPECT_EQ(Names(info), std::vector<std::string>{"i"});
    // The ordering forgets its directories at the end of the call; the reader keeps them.
    for (const Array *dirs : {veri_file::GetIncludeDirs()}) {
        std::vector<std::string> names;
        // The array may be null, and so may an entry; a null entry is listed as "(null)" so that
        // it is not counted as an empty name.
        for (unsigned k = 0; dirs && k < dirs->Size(); k++)
            names.push_back(dirs->At(k) ? static_cast<const char *>(dirs->At(k)) : "(null)");
        EXPECT_EQ(std::count(names.begin(), names.end(), std::string()), 0) << ::testing::PrintToString(names);
        EXPECT_EQ(std::count(names.begin(), names.end(), dir + "/inc"), 1) << ::testing::PrintToString(names);
    }
}

// A copy of an entity record holds no elaborator: deleting both deletes the original's once.
TEST_F(AnalyzerTest, ACopiedEntityOwnsNoElaborator)
{
    // Static because a member function of a local class cannot use an automatic variable of the
    // enclosing function.
    static int deleted = 0;
    struct Counted : BASEX_ELABORATOR {
        ~Counted() override { deleted++; }
    };
    HDB_NAMESPACE *ns = hdb_get_project_namespace();
    std::vector<BASEX_SRC_FILE *> files{File(Write("c.v", "module c; endmodule\n"))};
    HDLX2_ANALYZER analyzer;
    BASEX_ANALYZE_INFO info;
    ASSERT_TRUE(analyzer.auto_discover_and_analyze_files(&info, ns, &files, nullptr));
    ASSERT_EQ(ns->get_entities().size(), 1u);
    HDB_DESIGN_UNIT *original = ns->get_entities()[0];
    ASSERT_NE(original->dynamic_cast_to_HDLX_ENTITY(), nullptr);
    // The entity takes over the object: the test never deletes it, and delete_elaborator below has
    // to run its destructor.
    original->set_elaborator(new Counted);
    // The static counter keeps its value when the test is repeated in one process, so it is set
    // back here.
    deleted = 0;
    std::unique_ptr<HDB_DESIGN_UNIT> copy(original->clone());
    ASSERT_NE(copy->dynamic_cast_to_HDLX_ENTITY(), nullptr);
    EXPECT_EQ(copy->get_elaborator(), nullptr);
    EXPECT_EQ(copy->get_name(), "c");
    // If the copy shared the elaborator, its destruction would raise the counter and leave the
    // source entity with a dangling pointer.
    copy.reset();
    EXPECT_EQ(deleted, 0);
    EXPECT_TRUE(original->delete_elaborator());
    EXPECT_EQ(deleted, 1);
    // The pointer must be cleared along with the deletion, so that a later delete cannot reach the
    // object again.
    EXPECT_EQ(original->get_elaborator(), nullptr);
}

// The driver's tables: every row names a message or variable once where it must.
TEST_F(AnalyzerTest, TablesOfTheDriver)
{
    // Each row of the included table expands to one string made of the table's name and the
    // message id, such as a table name, a colon and "VERI-1011". A new row in that file changes
    // the count below, which has to follow it.
    std::vector<std::string> severities = {
#define HDLX2_SEVERITY(table, setting, default_value, when, id, type) #table ":" id,
#include "hdlx2_message_severities.def"
#undef HDLX2_SEVERITY
    };
    EXPECT_EQ(severities.size(), 11u + 39u);
    // A set drops repeats, so equal sizes mean no id stands twice in one table. The same id in
    // both tables is allowed, because the table's name is part of the string.
    EXPECT_EQ(std::set<std::string>(severities.begin(), severities.end()).size(), severities.size());
    std::vector<std::string> variables = {
#define HDLX2_RUNTIME_STEP(kind, option, section, setting, default_value, variable, value) variable,
#include "hdlx2_runtime_settings.def"
#undef HDLX2_RUNTIME_STEP
    };
    EXPECT_EQ(variables.size(), 27u);
    for (const std::string &name : variables) {
        // Rows with an empty name set no runtime variable and are passed over; for the others a
        // misspelt name shows up as undeclared.
        if (!name.empty()) {
            EXPECT_TRUE(RuntimeVariables::IsDeclared(name.c_str())) << name;
        }
    }
}

}  // namespace

// The VHDL reader judged against GHDL: a corpus of valid VHDL-93 and VHDL-2008 files both accept,
// syntax-error fixtures of one fault each both refuse, GHDL's own library sources analyse into
// their libraries, and the units of a run are listed by -l. The intended divergences are listed
// in a table of their own. Without GHDL the parts that need it are skipped, or run on the
// hdlx2 side alone.
#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <iostream>
#include <sstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "test_text.h"
#include "test_tmpdir.h"
#include "tool_helpers.h"

namespace {

const std::string kCorpus = std::string(HDLX2_TEST_DATA_DIR) + "/vhdl_corpus";

std::string Quote(const std::string &text) { return "'" + text + "'"; }

// The .vhd files of a corpus directory, sorted by name.
std::vector<std::string> CorpusFiles(const std::string &dir)
{
    std::vector<std::string> files;
    if (DIR *d = opendir(dir.c_str())) {
        while (const dirent *entry = readdir(d)) {
            const std::string name = entry->d_name;
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".vhd") == 0) files.push_back(dir + "/" + name);
        }
        closedir(d);
    }
    std::sort(files.begin(), files.end());
    return files;
}

// The message ids of the errors and warnings in a run's output, in order ("VHDL-1261", ...).
std::vector<std::string> ProblemIds(const ToolRun &run)
{
    std::vector<std::string> ids;
    for (const std::string &line : hdlx2_test::SplitLines(run.out + run.err)) {
        if (line.find(": ERROR: ") == std::string::npos && line.find(": WARNING: ") == std::string::npos &&
            line.rfind("ERROR: ", 0) != 0 && line.rfind("WARNING: ", 0) != 0)
            continue;
        const std::string::size_type open = line.rfind("(VHDL-");
        ids.push_back(open == std::string::npos ? line : line.substr(open + 1, line.size() - open - 2));
    }
    return ids;
}

// A run ends with the status and, when a message is given, holds its line; without one it reports
// no problem at all.
void ExpectOutcome(const ToolRun &run, int status, const char *message)
{
    EXPECT_EQ(run.status, status) << run.out << run.err;
    if (*message) {
        EXPECT_NE((run.out + run.err).find(std::string(message) + "\n"), std::string::npos) << run.out << run.err;
    } else {
        EXPECT_TRUE(ProblemIds(run).empty()) << run.out << run.err;
    }
}

class VhdlCorpusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        _dir = hdlx2_test::MakeTempDir("hdlx2_vhdl_corpus");
        ASSERT_FALSE(_dir.empty());
    }
    void TearDown() override { hdlx2_test::RemoveTempDir(_dir); }

    std::string Write(const std::string &name, const std::string &text)
    {
        std::ofstream(_dir + "/" + name, std::ios::binary) << text;
        return _dir + "/" + name;
    }
    ToolRun Run(const std::string &args) { return RunShell("cd " + Quote(_dir) + " && " + Quote(ToolPath()) + " " + args); }
    // The VHDL reader alone, without the host's scan of the files for their order.
    ToolRun RunKernel(const std::string &args) { return Run("--kernel " + args); }
    // ghdl -a in the edition, its library files in a directory of their own.
    ToolRun Ghdl(const std::string &std, const std::string &files, const std::string &workdir)
    {
        return RunShell("cd " + Quote(_dir) + " && mkdir -p " + Quote(workdir) + " && ghdl -a --std=" + std +
                        " --workdir=" + Quote(workdir) + " " + files + " 2>&1");
    }

    // The edition a row is read in, by the VHDL reader alone when the row asks for it.
    template <typename Row> static std::string Options(const Row &row)
    {
        std::string kernel, settings;
        if constexpr (requires { row.kernel; }) kernel = row.kernel ? "--kernel " : "";
        if constexpr (requires { row.settings; }) settings = std::string(" ") + row.settings;
        return kernel + "--vhdl-std " + row.hdlx2_std + settings;
    }
    // Each row's fault (hdlx2 exits 1 with the row's message lines) and its corrected twin
    // (accepted without a problem), GHDL judging both alike when it is installed.
    template <typename Row> void JudgeFaultsAndTwins(const Row *rows, size_t n)
    {
        const bool ghdl = HaveGhdl();
        std::vector<ToolRun> runs(2 * n), judges(2 * n);
        for (size_t i = 0; i < n; i++) {
            Write("fault" + std::to_string(i) + ".vhd", rows[i].faulty);
            Write("twin" + std::to_string(i) + ".vhd", rows[i].corrected);
        }
        RunOnThreads(2 * n, 4, [&](size_t k) {
            const std::string file = (k % 2 ? "twin" : "fault") + std::to_string(k / 2) + ".vhd";
            runs[k] = Run(Options(rows[k / 2]) + " " + file);
            if (ghdl) judges[k] = Ghdl(rows[k / 2].ghdl_std, file, "ghdl_" + std::to_string(k));
        });
        for (size_t i = 0; i < n; i++) {
            SCOPED_TRACE(rows[i].what);
            const ToolRun &fault = runs[2 * i], &twin = runs[2 * i + 1];
            EXPECT_EQ(fault.status, 1) << fault.out << fault.err;
            for (const std::string &line : hdlx2_test::SplitLines(rows[i].message))
                EXPECT_NE((fault.out + fault.err).find(line + "\n"), std::string::npos) << line << "\n" << fault.out << fault.err;
            EXPECT_EQ(twin.status, 0) << twin.out << twin.err;
            EXPECT_TRUE(ProblemIds(twin).empty()) << twin.out << twin.err;
            if (ghdl) {
                EXPECT_NE(judges[2 * i].status, 0) << "ghdl accepts the fault";
                EXPECT_EQ(judges[2 * i + 1].status, 0) << judges[2 * i + 1].out;
            }
        }
    }

    std::string _dir;
};

// Every file of the corpus of an edition, analysed in name order in one run: GHDL accepts them
// and hdlx2 accepts them without a warning or an error.
TEST_F(VhdlCorpusTest, TheValidCorpusPassesBoth)
{
    const struct {
        const char *dir, *ghdl_std, *hdlx2_std;
    } editions[] = {{"93", "93", "93"}, {"08", "08", "2008"}};
    const bool ghdl = HaveGhdl();
    for (const auto &edition : editions) {
        SCOPED_TRACE(edition.dir);
        const std::vector<std::string> files = CorpusFiles(kCorpus + "/" + edition.dir);
        ASSERT_GE(files.size(), 3u);
        std::string list;
        for (const std::string &file : files) list += " " + Quote(file);
        ToolRun run = Run("--vhdl-std " + std::string(edition.hdlx2_std) + list);
        EXPECT_EQ(run.status, 0) << run.out << run.err;
        EXPECT_EQ(ProblemIds(run), std::vector<std::string>()) << run.out << run.err;
        EXPECT_EQ((run.out + run.err).find("syntax error"), std::string::npos);
        if (ghdl) {
            ToolRun judge = Ghdl(edition.ghdl_std, list, std::string("ghdl") + edition.dir);
            EXPECT_EQ(judge.status, 0) << judge.out;
        }
    }
    if (!ghdl) std::cout << "ghdl is not installed: only hdlx2's side of the corpus was checked\n";
}

// Where hdlx2 knowingly parts from GHDL 2.0: constructs GHDL does not take (it refuses them or
// fails inside), literals above 2**31-1, which GHDL takes with a warning and hdlx2 refuses
// before VHDL-2019, and divisors written as the literal 0, which GHDL warns of and hdlx2
// refuses. hdlx2's side is checked; GHDL's answer is shown.
TEST_F(VhdlCorpusTest, IntendedDivergencesAreListed)
{
    const std::string big = Write("big_literal.vhd", "package big is constant c : integer := 3000000000; end;\n");
    const std::string zero = Write("zero_divisor.vhd", "package z is\n  constant c : integer := 1 / 0;\n"
                                                       "  constant d : real := 1.0 / 0.0;\n  constant e : integer := 7 mod 0;\n"
                                                       "  constant g : integer := 7 rem 0;\n"
                                                       "  constant f : integer := 0 / 1 + 0 mod 2;\nend;\n");
    // Sequential selected assignments (which GHDL 2.0 does not take) cover the selector's values
    // with choices of its type.
    const std::string selected = Write("selected.vhd",
        "entity e is end;\narchitecture a of e is\n  signal s : bit;\n  type st is (i0, i1, i2);\n  signal q : st;\n"
        "  signal n : integer;\nbegin\n  process\n    variable x : integer;\n  begin\n"
        "    with q select x := 1 when i0, 0 when i1;\n    with s select n <= force 1 when '1';\n"
        "    with q select x := 1 when i0, 2 when '1', 0 when others;\n    with q select x := 1 when i0, 0 when i1 | i2;\n"
        "    wait;\n  end process;\nend;\n");
    // The objects and generic of the name of an outer one whose initial values name it.
    const std::string outer = Write("outer.vhd",
        "package p is\n  constant c : integer := 5;\n  constant g : integer := 1;\nend;\nuse work.p.all;\n"
        "entity e is\n  generic (g : integer := g);\nend;\nuse work.p.all;\narchitecture a of e is\n"
        "  constant k : integer := 7;\n  signal s : integer;\n  constant c : integer := c;\nbegin\n"
        "  b : block\n    signal s : integer := s;\n  begin\n  end block;\n  process\n"
        "    variable c : integer := c + 1;\n    variable k : integer := k;\n  begin\n    wait;\n  end process;\nend;\n");
    // Declarations of an architecture selected through its entity's name from within it (which
    // GHDL does not do): from VHDL-2008 on they are found, the block's declarations through it.
    auto ThroughEntity = [this](const std::string &name, const std::string &declared) {
        return Write(name, "entity e is end;\narchitecture a of e is\n  signal s : bit;\nbegin\n  b : block\n    signal " +
                               declared + " : bit;\n  begin\n    s <= e.b.zz;\n  end block;\n  s <= e.s;\nend;\n");
    };
    // A variable of a protected type assigned as a whole (GHDL 2.0 takes it; its type defines no
    // assignment).
    const std::string protected_assign = Write("protected_assign.vhd",
        "package p is\n  type pt is protected procedure inc; end protected;\nend;\npackage body p is\n"
        "  type pt is protected body procedure inc is begin end; end protected body;\nend;\nentity e is end;\n"
        "architecture a of e is\nbegin\n  process\n    variable x, y : work.p.pt;\n  begin\n    x := y;\n    x.inc;\n"
        "    wait;\n  end process;\nend;\n");
    // 'driving in concurrent conditional and selected assignments (GHDL 2.0 takes them; the
    // attribute is available only inside a process, a subprogram or a concurrent procedure call).
    const std::string driving = Write("driving.vhd",
        "entity e is port (x : out bit; y, z : out boolean; c : bit); end;\narchitecture a of e is\nbegin\n"
        "  y <= x'driving when c = '1' else false;\n  with c select z <= x'driving when '1', false when others;\nend;\n");
    const std::string through = ThroughEntity("through_entity.vhd", "zz");
    const std::string undeclared = ThroughEntity("through_entity_undeclared.vhd", "q");
    const struct {
        const char *what;
        std::string file;
        const char *ghdl_std, *hdlx2_std;
        int status;
        const char *ids;  // the problem ids hdlx2 gives, blank-separated
    } rows[] = {
        {"a block's signal selected through the entity's name in VHDL-2008", through, "08", "2008", 0, ""},
        {"a name the block does not declare selected through the entity's name in VHDL-2008", undeclared, "08", "2008", 1,
         "VHDL-1353 VHDL-1284"},
        {"a block selected through the entity's name in VHDL-93", through, "93", "93", 1, "VHDL-1353 VHDL-1353 VHDL-1284"},
        {"VHDL-2008 constructs GHDL 2.0 does not take (sequential selected assignments, force modes, "
         "record resolution, generic subprograms and their instances, \"is <>\" defaults)",
         kCorpus + "/hdlx2_only/2008_beyond_ghdl.vhd", "08", "2008", 0, ""},
        {"VHDL-2019: mode views, protected type generics, private variables, sequential blocks, "
         "conditional returns, return identifiers, classified generic types",
         kCorpus + "/hdlx2_only/2019.vhd", "", "2019", 0, ""},
        {"sequential selected assignments leaving values uncovered or choosing values of another type", selected, "08",
         "2008", 1, "VHDL-1037 VHDL-1037 VHDL-1272 VHDL-1284"},
        {"initial values naming an outer object of the name of the object they initialise (its own declaration "
         "is not visible in them)", outer, "08", "2008", 0, ""},
        {"a decimal literal above 2**31-1 in VHDL-2008", big, "08", "2008", 1, "VHDL-1431 VHDL-1284"},
        {"a decimal literal above 2**31-1 in VHDL-93", big, "93", "93", 1, "VHDL-1431 VHDL-1284"},
        {"a decimal literal above 2**31-1 in VHDL-2019", big, "", "2019", 0, ""},
        {"a variable of a protected type assigned", protected_assign, "08", "2008", 1, "VHDL-1764 VHDL-1284"},
        {"'driving in concurrent conditional and selected assignments", driving, "93", "93", 1,
         "VHDL-1023 VHDL-1023 VHDL-1284"},
        {"divisors of the literal 0 (/ of integers and reals, mod, rem), a dividend of 0 passing", zero, "93", "93", 1,
         "VHDL-1020 VHDL-1020 VHDL-1020 VHDL-1020 VHDL-1284"},
    };
    const bool ghdl = HaveGhdl();
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        const std::string &file = row.file;
        ToolRun run = RunKernel("--vhdl-std " + std::string(row.hdlx2_std) + " " + Quote(file));
        EXPECT_EQ(run.status, row.status) << run.out << run.err;
        std::string ids;
        for (const std::string &id : ProblemIds(run)) ids += (ids.empty() ? "" : " ") + id;
        EXPECT_EQ(ids, row.ids);
        if (ghdl && *row.ghdl_std) {
            ToolRun judge = Ghdl(row.ghdl_std, Quote(file), "ghdl_divergence");
            std::cout << "divergence: " << row.what << ": ghdl -a --std=" << row.ghdl_std << " exits " << judge.status
                      << ", hdlx2 exits " << run.status << "\n";
        }
    }
}

// Syntax-error fixtures of one fault each.
const std::string kEntity = "entity e is end;\n";
std::string Architecture(const std::string &statements, const std::string &decls = "")
{
    return kEntity + "architecture a of e is\n" + decls + "begin\n" + statements + "end;\n";
}
std::string Process(const std::string &statements)
{
    return Architecture("  process\n  begin\n" + statements + "    wait;\n  end process;\n",
                        "  signal s, t : bit;\n  signal v : bit_vector(1 downto 0);\n");
}

struct Fixture {
    const char *what;
    const char *ghdl_std, *hdlx2_std;
    std::string text;
    const char *id;  // the error hdlx2 gives first
};

std::vector<Fixture> Fixtures()
{
    return {
        {"a missing ; after a signal declaration", "93", "93", Architecture("", "  signal s : bit\n  signal t : bit;\n"), "VHDL-1261"},
        {"a package without its end", "93", "93", "package p is\n  constant c : integer := 1;\n", "VHDL-1283"},
        {"and mixed with or", "93", "93", "package p is constant c : boolean := true and false or true; end;\n", "VHDL-1261"},
        {"chained nand", "93", "93", "package p is constant c : bit := '1' nand '0' nand '1'; end;\n", "VHDL-1261"},
        {"chained nor", "93", "93", "package p is constant c : bit := '1' nor '0' nor '1'; end;\n", "VHDL-1261"},
        {"process (all) in VHDL-93", "93", "93", Architecture("  process (all) begin wait; end process;\n"), "VHDL-1576"},
        {"a context declaration in VHDL-93", "93", "93", "context c is\n  library ieee;\nend context;\n", "VHDL-1261"},
        {"an entity without is", "93", "93", "entity e end;\n", "VHDL-1261"},
        {"an architecture without begin", "93", "93", kEntity + "architecture a of e is\nend;\n", "VHDL-1261"},
        {"if without then", "93", "93", Process("    if s = '1' s <= '0'; end if;\n"), "VHDL-1261"},
        {"for without loop", "93", "93", Process("    for i in 0 to 1 null; end loop;\n"), "VHDL-1261"},
        {"a missing end if", "93", "93", Process("    if s = '1' then t <= '0';\n"), "VHDL-1261"},
        {"= for a default value", "93", "93", "package p is constant c : integer = 1; end;\n", "VHDL-1261"},
        {"a port without a colon", "93", "93", "entity e is port (a bit); end;\n", "VHDL-1261"},
        {"; after the last port", "93", "93", "entity e is port (a : in bit;); end;\n", "VHDL-1261"},
        {"an unclosed port list", "93", "93", "entity e is port (a : in bit; end;\n", "VHDL-1261"},
        {"a case alternative without when", "93", "93", Process("    case s is others => null; end case;\n"), "VHDL-1261"},
        {"case without is", "93", "93", Process("    case s when others => null; end case;\n"), "VHDL-1261"},
        {"a for-generate without generate", "93", "93", Architecture("  g : for i in 0 to 1 begin end generate;\n"), "VHDL-1261"},
        {"an else-generate in VHDL-93", "93", "93", Architecture("  g : if true generate else generate end generate;\n"), "VHDL-1576"},
        {"a case-generate in VHDL-93", "93", "93", Architecture("  g : case 1 generate when others => end generate;\n"), "VHDL-1576"},
        {"a conditional assignment in a process in VHDL-93", "93", "93", Process("    s <= t when t = '1' else '0';\n"), "VHDL-1576"},
        {"force in VHDL-93", "93", "93", Process("    s <= force '1';\n"), "VHDL-1261"},
        {"a unary and in VHDL-93", "93", "93", Process("    s <= and v;\n"), "VHDL-1576"},
        {"a package generic in VHDL-93", "93", "93", "package p is generic (n : integer); end;\n", "VHDL-1576"},
        {"an external name in VHDL-93", "93", "93", Process("    s <= << signal .e.s : bit >>;\n"), "VHDL-1261"},
        {"a use clause without ;", "93", "93", "library ieee;\nuse ieee.std_logic_1164.all\nentity e is end;\n", "VHDL-1261"},
        {"a library clause without a name", "93", "93", "library ;\nentity e is end;\n", "VHDL-1261"},
        {"a record without end record", "93", "93", "package p is type r is record a : bit; end; end;\n", "VHDL-1261"},
        {"an extra ) in an expression", "93", "93", "package p is constant c : integer := (1 + 2)); end;\n", "VHDL-1261"},
        {"wait until without a condition", "93", "93", Process("    wait until;\n"), "VHDL-1261"},
        {"an assignment without a target", "93", "93", Process("    <= '1';\n"), "VHDL-1261"},
        {"a function without a return type", "93", "93", "package p is function f return; end;\n", "VHDL-1261"},
        {"a procedure with a return type", "93", "93", "package p is procedure q return integer; end;\n", "VHDL-1261"},
        {"a component without end component", "93", "93", Architecture("", "  component c port (a : in bit); end;\n"), "VHDL-1261"},
        {"a port map without parentheses", "93", "93", Architecture("  u : entity work.e port map a => open;\n"), "VHDL-1261"},
        {"end entity closing an architecture", "93", "93", kEntity + "architecture a of e is begin end entity;\n", "VHDL-1261"},
        {"a missing value after :=", "93", "93", "package p is constant c : integer := ; end;\n", "VHDL-1261"},
        {"others without =>", "93", "93", "package p is constant c : bit_vector(1 downto 0) := (others '0'); end;\n", "VHDL-1261"},
        {"a process without begin", "93", "93", Architecture("  process wait; end process;\n"), "VHDL-1261"},
        {"a label without a statement", "93", "93", Architecture("  l : ;\n"), "VHDL-1261"},
        {"and mixed with or in VHDL-2008", "08", "2008", "package p is constant c : boolean := true and false or true; end;\n", "VHDL-1261"},
        {"a missing end process in VHDL-2008", "08", "2008",
         kEntity + "architecture a of e is\nbegin\n  process\n  begin\n    wait;\nend;\n", "VHDL-1261"},
        {"a conditional return in VHDL-2008", "08", "2008",
         "package p is function f (x : integer) return integer; end;\n"
         "package body p is function f (x : integer) return integer is begin return 1 when x = 0 else 2; end; end;\n",
         "VHDL-1845"},
        {"a sequential block in VHDL-2008", "08", "2008", Process("    block begin null; end block;\n"), "VHDL-1845"},
        {"a conditional actual in VHDL-2008", "08", "2008",
         "package p is function f (b : bit) return bit; end;\n" + Process("    s <= work.p.f(t when t = '1' else '0');\n"), "VHDL-1845"},
        {"a conditional default value in VHDL-2008", "08", "2008",
         "package p is constant c : bit := '1' when true else '0'; end;\n", "VHDL-1845"},
        {"a conditional attribute value in VHDL-93", "93", "93",
         "package p is\n  attribute a : integer;\n  constant c : bit := '0';\n"
         "  attribute a of c : constant is 1 when c = '0' else 2;\nend;\n", "VHDL-1845"},
        {"the end of the file inside a process", "08", "2008", kEntity + "architecture a of e is\nbegin\n  process\n  begin\n", "VHDL-1283"},
    };
}

// Each fixture: GHDL refuses it, hdlx2 exits 1 and names the fault first.
TEST_F(VhdlCorpusTest, SyntaxErrorFixturesAreRefusedByBoth)
{
    const std::vector<Fixture> fixtures = Fixtures();
    EXPECT_GE(fixtures.size(), 40u);
    const bool ghdl = HaveGhdl();
    std::vector<ToolRun> runs(fixtures.size()), judges(fixtures.size());
    for (size_t i = 0; i < fixtures.size(); i++) Write("fixture" + std::to_string(i) + ".vhd", fixtures[i].text);
    RunOnThreads(fixtures.size(), 4, [&](size_t i) {
        const std::string file = "fixture" + std::to_string(i) + ".vhd";
        runs[i] = Run("--vhdl-std " + std::string(fixtures[i].hdlx2_std) + " " + file);
        if (ghdl) judges[i] = Ghdl(fixtures[i].ghdl_std, file, "ghdl_fixture" + std::to_string(i));
    });
    for (size_t i = 0; i < fixtures.size(); i++) {
        SCOPED_TRACE(fixtures[i].what);
        EXPECT_EQ(runs[i].status, 1) << runs[i].out << runs[i].err;
        const std::vector<std::string> ids = ProblemIds(runs[i]);
        ASSERT_FALSE(ids.empty()) << runs[i].out << runs[i].err;
        EXPECT_EQ(ids[0], fixtures[i].id) << runs[i].err;
        EXPECT_TRUE(HasLine(runs[i].out, "-- VHDL file 'fixture" + std::to_string(i) +
                                             ".vhd' is ignored due to errors (VHDL-1482)"))
            << runs[i].out;
        if (ghdl) {
            EXPECT_NE(judges[i].status, 0) << "ghdl accepts it";
        }
    }
}

// Declaration and association faults: GHDL refuses each, hdlx2 exits 1 with the message, and the
// corrected twin passes both.
TEST_F(VhdlCorpusTest, DeclarationFaultsAreRefusedByBothAndTheirTwinsPass)
{
    const std::string kSub = "entity sub is port (a, b : in bit; c : out bit); end;\n"
                             "architecture rtl of sub is begin c <= a and b; end;\n";
    auto Instance = [](const std::string &map) {
        return "entity top is end;\narchitecture rtl of top is\n  signal x, y, z, w : bit;\nbegin\n"
               "  u : entity work.sub port map " + map + ";\nend;\n";
    };
    // Calls of subprograms that their names alone denote (g has a defaulted parameter).
    const std::string kPackage = "package p is\n  function f (x, y : integer) return integer;\n"
                                 "  function g (x : integer; y : integer := 0) return integer;\n"
                                 "  procedure q (a : integer; r : out integer);\nend;\n";
    // Two functions h of the parameters x and y, of two profiles.
    const std::string kTwoProfiles = "package p is\n  function h (x : integer; y : bit) return integer;\n"
                                   "  function h (x : bit; y : integer) return integer;\nend;\npackage body p is\n"
                                   "  function h (x : integer; y : bit) return integer is begin return x; end;\n"
                                   "  function h (x : bit; y : integer) return integer is begin return y; end;\nend;\n";
    const std::string kWaits = "package p is procedure w (t : time); end;\n"
                               "package body p is procedure w (t : time) is begin wait for t; end; end;\nuse work.p.all;\n";
    auto Call = [](const std::string &call) {
        return "use work.p.all;\nentity c is end;\narchitecture rtl of c is\nbegin\n  process\n"
               "    variable n : integer;\n  begin\n    n := " + call + ";\n    wait;\n  end process;\nend;\n";
    };
    // An instance inside an entity with ports, whose modes bound what its actuals may do.
    auto PortedInstance = [](const std::string &map) {
        return "entity top is port (i : in bit; o : out bit); end;\narchitecture rtl of top is\n"
               "  signal x, y, z : bit;\nbegin\n  u : entity work.sub port map " + map + ";\nend;\n";
    };
    // Calls whose actuals must be of the class of their parameters.
    auto ClassCall = [](const std::string &call) {
        return "package sp is\n  procedure ds (signal s : out bit);\n  procedure dv (v : out integer);\n"
               "  function inv (b : bit) return bit;\nend;\npackage body sp is\n"
               "  procedure ds (signal s : out bit) is begin s <= '1'; end;\n"
               "  procedure dv (v : out integer) is begin v := 1; end;\n"
               "  function inv (b : bit) return bit is begin return not b; end;\nend;\n"
               "use work.sp.all;\nentity c is end;\narchitecture rtl of c is\n  signal t : bit;\n  signal m : integer;\n"
               "begin\n  process\n    variable b : bit;\n    variable n : integer;\n  begin\n    " + call +
               ";\n    wait;\n  end process;\nend;\n";
    };
    // A configuration of three instances of a component by two component configurations.
    auto Configured = [](const std::string &first, const std::string &second) {
        return "entity leaf is end;\narchitecture a of leaf is begin end;\nentity top is end;\n"
               "architecture a of top is\n  component leaf is end component;\nbegin\n  u1 : leaf;\n  u2 : leaf;\n"
               "  u3 : leaf;\nend;\nconfiguration c of top is\n  for a\n    for " + first +
               " use entity work.leaf(a); end for;\n    for " + second + " use entity work.leaf(a); end for;\n"
               "  end for;\nend;\n";
    };
    // A configuration of an instance whose bound entity's architecture, named as the top's, is
    // configured in turn.
    auto Nested = [](const std::string &label) {
        return "entity leaf is end;\narchitecture a of leaf is begin end;\nentity mid is end;\n"
               "architecture a of mid is\n  component leaf is end component;\nbegin\n  m1 : leaf;\nend;\n"
               "entity top is end;\narchitecture a of top is\n  component mid is end component;\nbegin\n  u : mid;\nend;\n"
               "configuration c of top is\n  for a\n    for u : mid\n      use entity work.mid(a);\n      for a\n"
               "        for " + label + " : leaf use entity work.leaf(a); end for;\n      end for;\n    end for;\n  end for;\nend;\n";
    };
    // Two instances of a component bound by two configuration specifications of the region
    // that declares them: the architecture, or a block of it.
    auto Specified = [](const std::string &first, const std::string &second, bool in_block) {
        const std::string specs = "  for " + first + " use entity work.leaf(a);\n  for " + second +
                                  " use entity work.leaf(a);\n";
        const std::string instances = "  u1 : leaf port map (o1);\n  u2 : leaf port map (o2);\n";
        return "entity leaf is port (o : out bit); end;\narchitecture a of leaf is begin o <= '1'; end;\n"
               "entity top is end;\narchitecture a of top is\n  component leaf is port (o : out bit); end component;\n"
               "  signal o1, o2 : bit;\n" + (in_block ? "begin\n  b : block\n" + specs + "  begin\n" + instances + "  end block;\n"
                                                     : specs + "begin\n" + instances) + "end;\n";
    };
    // A group of two signals.
    auto Group = [](const std::string &constituents) {
        return "package gp is\n  group gt is (signal, signal);\n  signal a, b, c : bit;\n  constant k : bit := '0';\n"
               "  group g : gt " + constituents + ";\nend;\n";
    };
    // Sequential statements in a process (with declarations of its own) of an architecture
    // with a signal s.
    auto InProcess = [](const std::string &statements, const std::string &decls = "") {
        return Architecture("  process\n" + decls + "  begin\n" + statements + "    wait;\n  end process;\n",
                            "  signal s : bit;\n");
    };
    // A package with a function and a procedure, and its body with theirs.
    const std::string kSubprograms = "package p is\n  function f (x : integer) return integer;\n"
                                     "  procedure q (x : inout integer);\nend;\n";
    auto Bodies = [&](const std::string &function, const std::string &procedure) {
        return kSubprograms + "package body p is\n  function f (x : integer) return integer is\n  begin\n" + function +
               "  end;\n  procedure q (x : inout integer) is\n  begin\n" + procedure + "  end;\nend;\n";
    };
    // The package's function with a declaration of its own (the procedure does nothing).
    auto FunctionDeclaring = [&](const std::string &decl) {
        return kSubprograms + "package body p is\n  function f (x : integer) return integer is\n" + decl +
               "  begin\n    return x;\n  end;\n  procedure q (x : inout integer) is\n  begin\n    null;\n  end;\nend;\n";
    };
    auto WithPorts = [](const std::string &statements) {
        return "entity e is generic (g : integer := 1); port (i : in bit; o : out bit); end;\n"
               "architecture a of e is\nbegin\n" + statements + "end;\n";
    };
    // A case statement over s (bit) or n (integer) in a process sensitive to it.
    auto Case = [](const std::string &alternatives, const std::string &selector = "s") {
        return Architecture("  process (" + selector + ")\n  begin\n    case " + selector + " is\n" + alternatives +
                                "    end case;\n  end process;\n",
                            "  signal s : bit;\n  signal n : integer;\n");
    };
    auto Selected = [](const std::string &alternatives) {
        return Architecture("  with v select s <= " + alternatives + ";\n",
                            "  signal s : bit;\n  signal v : bit_vector(1 downto 0);\n");
    };
    const std::string kRecord = "    type rt is record a : integer; end record;\n    variable r : rt;\n";
    const std::string kFiles = "    type ft is file of integer;\n    file f, g : ft;\n";
    // Statements of an architecture with a resolved signal of kind bus and one of kind register.
    auto Guarded = [](const std::string &statements) {
        return "package rp is\n  function wired (v : bit_vector) return bit;\nend;\npackage body rp is\n"
               "  function wired (v : bit_vector) return bit is begin return v(v'low); end;\nend;\nuse work.rp.all;\n" +
               Architecture(statements, "  signal g : boolean;\n  signal d : wired bit bus;\n  signal r : wired bit register;\n");
    };
    const std::string kGuardedTwin = "  b : block (g) begin\n    d <= guarded '1' when g else '0';\n"
                                     "    with g select r <= guarded '1' when true, '0' when false;\n  end block;\n"
                                     "  process begin d <= '0'; r <= null; wait; end process;\n";
    // Two packages declaring a constant k, a type word and the name red (a constant, a literal),
    // a third a function k; then a use clause of each package given.
    auto Homographs = [](const std::string &uses) {
        return "package p1 is\n  constant k : integer := 1;\n  type word is range 0 to 255;\n  constant red : integer := 0;\nend;\n"
               "package p2 is\n  constant k : integer := 2;\n  type word is range 0 to 15;\n  type color is (red, blue);\n"
               "  alias ka is work.p1.k;\nend;\npackage p3 is\n  function k return integer;\nend;\n"
               "package body p3 is\n  function k return integer is begin return 3; end;\nend;\n" + uses;
    };
    // A package of a constant and a type, one of a nested package, and a generic package of a
    // protected type with its instance g.
    const std::string kByPath = "package p is\n  constant c : integer := 1;\n  type color is (red, green);\nend;\n";
    const std::string kNested = "package p is\n  package inner is\n    constant z : integer := 2;\n  end package;\nend;\n";
    const std::string kNestedRecord = "package p is\n  package inner is\n    type rt is record f : integer; end record;\n"
                                      "    constant r : rt := (f => 2);\n  end package;\nend;\n";
    // A generic package of a generic type t and a constant v of it.
    const std::string kGenericPackage = "package gt is\n  generic (type t; v : t);\n  constant c : t := v;\nend;\n";
    // A generic package of an array of its generic type, its instance for bit (used whole), and
    // the head of a package of constants.
    const std::string kArrayPackage = "package ga is\n  generic (type t; n : natural; v : t);\n  type arr is array (0 to n - 1) of t;\n"
                                      "  constant s : arr := (others => v);\n  constant k : t := v;\n"
                                      "  constant w : bit_vector(0 to 2) := \"000\";\nend;\n"
                                      "package ip is new work.ga generic map (t => bit, n => 3, v => '0');\nuse work.ip.all;\n"
                                      "package u is\n";
    const std::string kCounted = "package gp is\n  generic (n : integer := 1);\n  constant c : integer := n;\n"
                                 "  type pt is protected\n    procedure inc;\n  end protected;\nend;\n"
                                 "package body gp is\n  type pt is protected body\n    variable v : integer := n;\n"
                                 "    procedure inc is begin v := v + 1; end;\n  end protected body;\nend;\n"
                                 "package g is new work.gp generic map (n => 2);\n";
    // A package of a protected type of three methods (add is overloaded) whose body declares
    // the given method bodies.
    auto Protected = [](const std::string &bodies) {
        return "package pp is\n  type counter is protected\n    procedure inc;\n    procedure add (v : integer);\n"
               "    procedure add (v : bit_vector);\n    impure function get return natural;\n  end protected;\nend;\n"
               "package body pp is\n  type counter is protected body\n    variable n : natural := 0;\n" + bodies +
               "  end protected body;\nend;\n";
    };
    // A generic package of two overloads of f, an instance of it as a library unit, and an
    // entity taking an interface package of it; statements in a process over variable n.
    const std::string kOverloads = "package gf is\n  generic (k : integer);\n  function f (x, y : integer) return integer;\n"
                                   "  function f (x : bit) return integer;\nend;\npackage body gf is\n"
                                   "  function f (x, y : integer) return integer is begin return x + y + k; end;\n"
                                   "  function f (x : bit) return integer is begin return k; end;\nend;\n"
                                   "package fi is new work.gf generic map (k => 1);\n";
    auto Through = [&](const std::string &statements) {
        return kOverloads + "entity e is generic (package ip is new work.gf generic map (<>)); end;\n"
                            "architecture a of e is\n  package lp is new work.gf generic map (k => 2);\n"
                            "  function g (x : integer) return integer is begin return x; end;\n"
                            "  alias ga is g [integer return integer];\nbegin\n  process\n    variable n : integer;\n"
                            "  begin\n" + statements + "    wait;\n  end process;\nend;\n";
    };
    // Overloads that only their operand types tell apart: p and f by enumeration types sharing
    // a literal (and bit and character sharing '1'), r by a defaulted parameter, h by its result.
    const std::string kAmbiguous = "package ov is\n  type t1 is (aa, bb);\n  type t2 is (aa, cc);\n"
                                   "  procedure p (x : t1);\n  procedure p (x : t2);\n"
                                   "  function f (x : bit) return integer;\n  function f (x : character) return integer;\n"
                                   "  procedure r (x : integer; y : integer := 0);\n  procedure r (x : integer);\n"
                                   "  function h (x : integer) return integer;\n  function h (x : integer) return boolean;\nend;\n";
    auto Overloaded = [&](const std::string &statements) {
        return kAmbiguous + "use work.ov.all;\n" +
               Architecture("  process\n    variable n : integer;\n    variable b : boolean;\n  begin\n" + statements +
                            "    wait;\n  end process;\n");
    };
    const std::string kGetBody = "    impure function get return natural is begin return n; end;\n";
    // An enumeration type, a subtype of it and variables of both kinds.
    const std::string kStates = "    type state_t is (s0, s1, s2);\n    subtype low_t is state_t range s0 to s1;\n"
                                "    variable n : integer;\n    variable e : state_t;\n";
    const std::string kMethodBodies = kGetBody + "    procedure add (v : bit_vector) is begin n := n + v'length; end;\n"
                                                 "    procedure add (v : integer) is begin n := n + v; end;\n"
                                                 "    procedure inc is begin add(1); end;\n";
    // A line type with a write of its own, and the file type whose implicit write takes a file;
    // a package whose write of its own type a synthesis_off region hides from hdlx2.
    const std::string kLines = "package tio is\n  type line is access string;\n  type text is file of string;\n"
                               "  procedure write (l : inout line; value : in integer);\nend;\n"
                               "use work.tio.all;\npackage hid is\n  type word is array (0 to 3) of bit;\n"
                               "  --synopsys synthesis_off\n  procedure write (l : inout line; value : in word);\n"
                               "  --synopsys synthesis_on\nend;\nuse work.hid.all;\n";
    const std::string kLineVariables = "    variable l : line;\n    variable iv : integer_vector(0 to 1) := (1, 2);\n"
                                       "    file f : text;\n    variable w : word;\n";
    const struct {
        const char *what;
        std::string faulty, corrected;
        std::string message;  // lines the output holds, each up to its end
        // The host takes a missing input port for a warning: the kernel's road reports the
        // error.
        bool kernel = false;
        const char *ghdl_std = "08", *hdlx2_std = "2008";
    } rows[] = {
        {"an expression for an output port", kSub + Instance("(a => x, b => y, c => '1')"),
         kSub + Instance("(a => '1', b => y, c => z)"), "actual of formal out port 'c' cannot be an expression (VHDL-1318)"},
        {"an instance of an entity the library lacks",
         "entity top is end;\narchitecture rtl of top is\nbegin\n  u : entity work.nothere;\nend;\n",
         kSub + Instance("(a => x, b => y, c => z)"), "'nothere' is not compiled in library 'work' (VHDL-1240)"},
        {"an architecture of an entity the library lacks",
         kSub + "entity top is end;\narchitecture rtl of top is\n  signal x, y, z : bit;\nbegin\n"
                "  u : entity work.sub(rtl) port map (x, y, z);\n  v : entity work.sud(rtl) port map (x, y, z);\nend;\n",
         kSub + Instance("(x, y, z)"), "'sud' is not compiled in library 'work' (VHDL-1240)"},
        {"entities the library lacks bound by a configuration specification and a configuration",
         "entity leaf is end;\narchitecture a of leaf is begin end;\nentity top is end;\narchitecture a of top is\n"
         "  component leaf is end component;\n  for u1 : leaf use entity work.nothere;\nbegin\n  u1 : leaf;\n  u2 : leaf;\nend;\n"
         "configuration c of top is\n  for a\n    for u2 : leaf use entity work.gone(a); end for;\n  end for;\nend;\n",
         "entity leaf is end;\narchitecture a of leaf is begin end;\nentity top is end;\narchitecture a of top is\n"
         "  component leaf is end component;\n  for u1 : leaf use entity work.leaf;\nbegin\n  u1 : leaf;\n  u2 : leaf;\nend;\n"
         "configuration c of top is\n  for a\n    for u2 : leaf use entity work.leaf(a); end for;\n  end for;\nend;\n",
         "vhd(6): ERROR: 'nothere' is not compiled in library 'work' (VHDL-1240)\n"
         "vhd(13): ERROR: 'gone' is not compiled in library 'work' (VHDL-1240)"},
        {"an input port of the instantiating entity given to an output", kSub + PortedInstance("(a => x, b => y, c => i)"),
         kSub + PortedInstance("(a => i, b => y, c => o)"),
         "formal port 'c' of mode 'out' cannot be associated with actual port 'i' of mode 'in' (VHDL-1336)\n"
         "'i' with mode 'in' cannot be updated (VHDL-1358)"},
        {"an output port of the instantiating entity read before VHDL-2008", kSub + PortedInstance("(a => o, b => y, c => z)"),
         kSub + PortedInstance("(a => i, b => y, c => o)"), "'o' with mode 'out' cannot be read (VHDL-1359)", false, "93", "93"},
        {"a variable for a signal parameter", ClassCall("ds(b)"), ClassCall("ds(t)"),
         "actual b of formal s must be a signal (VHDL-1319)"},
        {"a function call for a signal parameter", ClassCall("ds(inv(t))"), ClassCall("ds(s => t)"),
         "signal formal 's' cannot be associated with type conversion or function call at actual (VHDL-1523)"},
        {"a signal for a variable parameter", ClassCall("dv(m)"), ClassCall("dv(n)"),
         "actual m of formal v must be a variable (VHDL-1319)"},
        // An actual that names no object is shown as written.
        {"expressions for signal and variable parameters", ClassCall("ds(t and '1');\n    dv(n + 1)"),
         ClassCall("ds(t);\n    dv(n)"),
         "vhd(21): ERROR: actual (t and '1') of formal s must be a signal (VHDL-1319)\n"
         "vhd(22): ERROR: actual (n + 1) of formal v must be a variable (VHDL-1319)"},
        {"a constant in a group of signals", Group("(a, k)"), Group("(a, b)"), "group constituent 'k' must be signal (VHDL-1625)"},
        {"three constituents for a template of two", Group("(a, b, c)"), Group("(a, c)"),
         "too many group constituents in group declaration (VHDL-1626)"},
        {"a literal for an out parameter", kPackage + Call("0;\n    q(1, 5)"), kPackage + Call("0;\n    q(1, n)"),
         "actual 5 of formal r must be a variable (VHDL-1319)"},
        {"a signal generic", "entity e is generic (signal g : bit); end;\n",
         "entity e is generic (constant g : bit); end;\n", "'g' should be a constant (VHDL-1356)"},
        {"a signal parameter with a default", "package p is procedure q (signal s : in bit := '0'); end;\n",
         "package p is procedure q (signal s : in bit); end;\n",
         "signal 's' cannot have a default expression (VHDL-1355)"},
        {"an operator symbol naming no operator", "package p is function \"xyz\" (l, r : bit) return bit; end;\n",
         "package p is function \"xor\" (l, r : bit) return bit; end;\n",
         "'\"xyz\"' is not a valid operator symbol (VHDL-1424)"},
        {"a body whose parameter is named apart",
         "package p is function f (x : integer) return integer; end;\n"
         "package body p is function f (y : integer) return integer is begin return y; end; end;\n",
         "package p is function f (x : integer) return integer; end;\n"
         "package body p is function f (x : integer) return integer is begin return x; end; end;\n",
         "subprogram 'f' does not conform with its declaration (VHDL-1413)"},
        {"a positional actual after a named one", kSub + Instance("(a => x, y, c => z)"), kSub + Instance("(a => x, b => y, c => z)"),
         "positional association cannot follow named association (VHDL-1187)"},
        {"a formal named twice", kSub + Instance("(a => x, a => y, c => z)"), kSub + Instance("(a => x, b => y, c => z)"),
         "formal 'a' is already associated (VHDL-1082)"},
        {"four actuals for three ports", kSub + Instance("(x, y, z, w)"), kSub + Instance("(x, y, z)"),
         "'sub' has only 3 ports (VHDL-1348)\n" + std::string(" 'sub' is declared here (VHDL-1259)")},
        {"a parameter named twice in a call", kPackage + Call("f(x => 1, x => 2)"), kPackage + Call("f(x => 1, y => 2)"),
         "formal 'x' is already associated (VHDL-1082)"},
        {"a positional actual after a named one in a call", kPackage + Call("f(x => 1, 2)"), kPackage + Call("f(y => 2, x => 1)"),
         "positional association cannot follow named association (VHDL-1187)"},
        {"three actuals for two parameters", kPackage + Call("f(1, 2, 3)"), kPackage + Call("f(1, 2)"),
         "'f' expects 2 arguments (VHDL-1311)\n" + std::string(" 'f' is declared here (VHDL-1259)")},
        {"three actuals for two parameters through the package's path", kPackage + Call("work.p.f(1, 2, 3)"),
         kPackage + Call("work.p.f(1, 2)"), "'f' expects 2 arguments (VHDL-1311)\n" + std::string(" 'f' is declared here (VHDL-1259)")},
        {"a parameter without actual", kPackage + Call("f(y => 2)"), kPackage + Call("f(1, 2) + g(3)"),
         "formal 'x' has no actual or default value (VHDL-1081)"},
        // Of two overloads the one taking more actuals is named, with the type of the formal the
        // actual names.
        {"overloads named in another order than their parameters", kTwoProfiles + Call("h(y => 1, x => 2)"),
         kTwoProfiles + Call("h(y => '1', x => 2) + h(y => 1, x => '0')"), "type error near '2'; expected type 'bit' (VHDL-1272)"},
        {"a call one positional actual short", kPackage + Call("f(1) + g(3)"), kPackage + Call("f(1, 2) + g(3)"),
         "formal 'y' has no actual or default value (VHDL-1081)"},
        {"an out parameter without actual", kPackage + Call("0;\n    q(1)"), kPackage + Call("0;\n    q(1, n)"),
         "formal 'r' of mode 'out' must have an associated actual (VHDL-1437)"},
        {"a waiting procedure called from a function",
         kWaits + "package b is function f return integer; end;\n"
                  "package body b is function f return integer is begin w(1 ns); return 1; end; end;\n",
         kWaits + "package b is procedure g; end;\npackage body b is procedure g is begin w(1 ns); end; end;\n",
         "wait statement is not allowed inside a function (VHDL-1433)"},
        {"a waiting procedure called from a process with a sensitivity list",
         kWaits + "entity d is end;\narchitecture r of d is signal s : bit; begin process (s) begin w(1 ns); end process; end;\n",
         kWaits + "entity d is end;\narchitecture r of d is signal s : bit; begin process begin w(1 ns); end process; end;\n",
         "process cannot have both a wait statement and a sensitivity list (VHDL-1195)"},
        {"a function of a parameter without default named alone", kPackage + Call("f + 1"), kPackage + Call("f(1, 2) + g(3)"),
         "'f' expects 2 arguments (VHDL-1311)"},
        {"a procedure called without its actual", kPackage + Call("0;\n    q"), kPackage + Call("0;\n    q(r => n, a => 1)"),
         "formal 'a' has no actual or default value (VHDL-1081)"},
        {"an input port without actual", kSub + Instance("(a => x, c => z)"), kSub + Instance("(a => x, b => y, c => z)"),
         "formal port 'b' has no actual or default value (VHDL-1768)", true},
        // Loop control and returns where they cannot stand.
        {"an exit outside a loop", InProcess("    exit;\n"), InProcess("    for k in 0 to 1 loop exit; end loop;\n"),
         "exit statement is not inside a loop (VHDL-1070)"},
        {"a next outside a loop", InProcess("    next when s = '1';\n"),
         InProcess("    while s = '0' loop next when s = '1'; end loop;\n"), "'next' statement is not inside a loop (VHDL-1157)"},
        {"an exit naming a loop that does not enclose it",
         InProcess("    l1 : loop\n      exit l2;\n    end loop;\n    l2 : loop exit; end loop;\n"),
         InProcess("    l1 : loop\n      l2 : loop exit l1; end loop;\n    end loop;\n"),
         "exit statement is not inside loop 'l2' (VHDL-1314)"},
        {"a next in a procedure naming a loop of the process",
         InProcess("    l1 : for k in 0 to 1 loop\n      pr;\n    end loop;\n", "    procedure pr is begin next l1; end;\n"),
         InProcess("    l1 : for k in 0 to 1 loop\n      pr;\n    end loop;\n",
                   "    procedure pr is begin l3 : loop next l3; end loop; end;\n"),
         "'next' statement is not inside a loop (VHDL-1157)"},
        {"a return in a process", InProcess("    return;\n"), InProcess("    pr;\n", "    procedure pr is begin return; end;\n"),
         "return statement cannot exist outside of a subprogram (VHDL-1209)"},
        {"a return without a value in a function", Bodies("    if x > 0 then return; end if;\n    return 1;\n", "    return;\n"),
         Bodies("    if x > 0 then return x; end if;\n    return 1;\n", "    return;\n"),
         "return statement of a function requires an expression (VHDL-1207)"},
        {"a return with a value in a procedure", Bodies("    return x;\n", "    x := 1;\n    return 1;\n"),
         Bodies("    return x;\n", "    x := 1;\n    return;\n"),
         "return statement of a procedure should not have an expression (VHDL-1208)"},
        // An interface list names none of its own objects (from VHDL-2008 on a generic clause may).
        {"a generic in the default of the next generic in VHDL-93",
         "entity e is\n  generic (n : integer := 4; m : integer := n * 2);\nend;\n",
         "entity e is\n  generic (n : integer := 4);\n  port (p : in bit_vector(n - 1 downto 0) := (others => '0'));\nend;\n",
         "'n' cannot be used within its own interface list (VHDL-1316)", false, "93", "93"},
        // A generic's own default sees what is outside the generic: a package constant of its
        // name (any case); a generic before it is of its own list.
        {"a generic named like a used constant, in the default of the next generic in VHDL-93",
         "package p is\n  constant W : integer := 4;\nend;\nuse work.p.all;\n"
         "entity e is\n  generic (w : integer := 2; m : integer := w);\nend;\n",
         "package p is\n  constant W : integer := 4;\nend;\nuse work.p.all;\n"
         "entity e is\n  generic (w : integer := W; m : integer := work.p.W);\nend;\n",
         "'w' cannot be used within its own interface list (VHDL-1316)", false, "93", "93"},
        {"a port in the subtype of the next port",
         "entity e is\n  generic (n : integer := 4; m : integer := n * 2);\n"
         "  port (a : in bit_vector(m downto 0); b : in bit_vector(a'range));\nend;\n",
         "entity e is\n  generic (n : integer := 4; m : integer := n * 2);\n"
         "  port (a : in bit_vector(m downto 0); b : in bit_vector(m downto 0));\nend;\n",
         "'a' cannot be used within its own interface list (VHDL-1316)"},
        // The element names of a record constraint (of a record, or of the records of an
        // array) name elements, not the ports of those names; its ranges are values.
        {"a port in a range of a record constraint whose elements are named like ports",
         "package p is\n  type rec_t is record a, b : bit_vector; end record;\nend;\nuse work.p.all;\n"
         "entity e is\n  port (a, b : in bit_vector(7 downto 0); r : in rec_t(a(b'range), b(7 downto 0)));\nend;\n",
         "package p is\n  type rec_t is record a, b : bit_vector; end record;\n"
         "  type rec_arr is array (natural range <>) of rec_t;\nend;\nuse work.p.all;\n"
         "entity e is\n  port (a, b : in bit_vector(7 downto 0); r : in rec_t(a(3 downto 0), b(7 downto 0));\n"
         "        v : in rec_arr(0 to 1)(a(0 to 1), b(1 to 2)); w : in work.p.rec_t(b(1 to 2), a(0 to 1)));\nend;\n",
         "'b' cannot be used within its own interface list (VHDL-1316)"},
        {"a port in a range of a record constraint of a record's element",
         "package p is\n  type inner_t is record v : bit_vector; end record;\n"
         "  type outer_t is record i : inner_t; w : bit_vector; end record;\nend;\nuse work.p.all;\n"
         "entity e is\n  port (v, w : in bit_vector(3 downto 0); o : in outer_t(i(v(w'range)), w(1 downto 0)));\nend;\n",
         "package p is\n  type inner_t is record v : bit_vector; end record;\n"
         "  type outer_t is record i : inner_t; w : bit_vector; end record;\nend;\nuse work.p.all;\n"
         "entity e is\n  port (v, w : in bit_vector(3 downto 0); o : in outer_t(i(v(3 downto 0)), w(1 downto 0)));\nend;\n",
         "'w' cannot be used within its own interface list (VHDL-1316)"},
        {"a parameter in the default of the next parameter",
         "package p is\n  procedure q (x : integer; y : integer := x);\nend;\n",
         "package p is\n  constant x : integer := 1;\n  type rt is record x : integer; end record;\n"
         "  procedure q (r : rt := (x => 1); y : integer := x);\nend;\n",
         "'x' cannot be used within its own interface list (VHDL-1316)", false, "93", "93"},
        // Targets of assignments.
        {"a variable assignment to a constant", InProcess("    c := 2;\n", "    constant c : integer := 1;\n"),
         InProcess("    c := 2;\n", "    variable c : integer := 1;\n"), "cannot assign to constant 'c' (VHDL-1027)"},
        {"a variable assignment to a signal", InProcess("    s := '1';\n"), InProcess("    s <= '1';\n"),
         "use <= to assign to signal 's' (VHDL-1288)"},
        {"a signal assignment to a variable", InProcess("    v <= 1;\n", "    variable v : integer;\n"),
         InProcess("    v := 1;\n", "    variable v : integer;\n"), "use := to assign to variable 'v' (VHDL-1289)"},
        {"assignments to a file", InProcess("    f := g;\n    f <= g;\n", kFiles), InProcess("    file_close(f);\n", kFiles),
         "'f' is not a variable (VHDL-1352)\n'f' is not a signal (VHDL-1236)"},
        {"a signal assignment to an element of a record variable", InProcess("    r.a <= 1;\n", kRecord),
         InProcess("    r.a := 1;\n", kRecord), "use := to assign to variable 'r' (VHDL-1289)"},
        {"an assignment to an input port", WithPorts("  i <= '1';\n"), WithPorts("  o <= i;\n"),
         "'i' with mode 'in' cannot be updated (VHDL-1358)"},
        {"an assignment to a constant parameter", kSubprograms.substr(0, kSubprograms.find("procedure")) +
                                                      "  procedure q (x : in integer);\nend;\npackage body p is\n"
                                                      "  function f (x : integer) return integer is begin return x; end;\n"
                                                      "  procedure q (x : in integer) is begin x := 1; end;\nend;\n",
         Bodies("    return x;\n", "    x := 1;\n"), "cannot assign to constant 'x' (VHDL-1027)"},
        {"an assignment to a generic", WithPorts("  process begin g := 2; wait; end process;\n"),
         WithPorts("  process variable h : integer; begin h := g; wait; end process;\n"),
         "cannot assign to constant 'g' (VHDL-1027)"},
        {"an assignment to a generate parameter",
         Architecture("  gen : for k in 0 to 3 generate\n    k <= 1;\n  end generate;\n", "  signal v : bit_vector(0 to 3);\n"),
         Architecture("  gen : for k in 0 to 3 generate\n    v(k) <= '1';\n  end generate;\n", "  signal v : bit_vector(0 to 3);\n"),
         "cannot assign to constant 'k' (VHDL-1027)"},
        {"an assignment to a loop parameter", InProcess("    for k in 0 to 3 loop k := 1; end loop;\n", "    variable t : integer;\n"),
         InProcess("    for k in 0 to 3 loop t := k; end loop;\n", "    variable t : integer;\n"),
         "cannot assign to constant 'k' (VHDL-1027)"},
        {"an assignment to an enumeration literal", InProcess("    true := false;\n"),
         InProcess("    b := false;\n", "    variable b : boolean;\n"), "cannot assign to non-object 'true' (VHDL-1028)"},
        {"a variable assignment to a type", InProcess("    string := \"ab\";\n", "    variable v : string(1 to 2);\n"),
         InProcess("    v := \"ab\";\n", "    variable v : string(1 to 2);\n"), "cannot assign to non-object 'string' (VHDL-1028)",
         false, "93", "93"},
        {"a concurrent assignment to a subtype", Architecture("  time <= t when s = '1' else 0 ns;\n", "  signal s : bit;\n  signal t : time;\n"),
         Architecture("  t <= 1 ns when s = '1' else 0 ns;\n", "  signal s : bit;\n  signal t : time;\n"),
         "cannot assign to non-object 'time' (VHDL-1028)", false, "93", "93"},
        // Signals, variables and ports are told from the other names by their class; a component,
        // a label and a function are named as non-objects all the same.
        {"signal assignments to a component, a label and a function",
         "entity e is port (o : out bit); end;\narchitecture a of e is\n  component c is end component;\n"
         "  function fn return bit is begin return '1'; end;\n  signal s : bit;\nbegin\n  c <= '1';\n"
         "  lbl : process begin wait; end process;\n  lbl <= '1';\n  fn <= '1';\nend;\n",
         "entity e is port (o : out bit); end;\narchitecture a of e is\n  component c is end component;\n"
         "  function fn return bit is begin return '1'; end;\n  signal s : bit;\nbegin\n  s <= '1';\n"
         "  lbl : process begin wait; end process;\n  o <= fn;\nend;\n",
         "vhd(7): ERROR: cannot assign to non-object 'c' (VHDL-1028)\n"
         "vhd(9): ERROR: cannot assign to non-object 'lbl' (VHDL-1028)\n"
         "vhd(10): ERROR: cannot assign to non-object 'fn' (VHDL-1028)"},
        // An attribute is a value: neither it nor a part of it is a target; attributes in the
        // source or the index of a target are.
        {"attributes as targets of signal and variable assignments",
         Architecture("  s'event <= true;\n  process\n    variable x : bit_vector(0 to 3);\n  begin\n"
                      "    x'length := 3;\n    s'last_value <= '0';\n    wait;\n  end process;\n", "  signal s : bit;\n"),
         Architecture("  t <= s'delayed(1 ns);\n  q(q'high) <= '1';\n  al <= '0';\n  process\n"
                      "    variable x : bit_vector(0 to 3);\n    variable n : integer;\n  begin\n"
                      "    n := x'length;\n    x(x'low) := '1';\n    wait;\n  end process;\n",
                      "  signal s, t, u : bit;\n  signal q : bit_vector(0 to 3);\n  alias al : bit is u;\n"),
         "vhd(5): ERROR: attribute event is illegal in assignment (VHDL-1321)\n"
         "vhd(9): ERROR: attribute length is illegal in assignment (VHDL-1321)\n"
         "vhd(10): ERROR: attribute last_value is illegal in assignment (VHDL-1321)", false, "93", "93"},
        // The types 'element and 'subtype denote are no values; a type mark of them is.
        {"an element type and an object's subtype as values",
         Architecture("  s <= arr'element;\n  t <= v'subtype;\n", "  type arr is array (0 to 3) of bit;\n  signal s, t : bit;\n  signal v : arr;\n"),
         Architecture("  s <= arr'element'('1');\n  w <= v;\n",
                      "  type arr is array (0 to 3) of bit;\n  signal s, t : bit;\n  signal v : arr;\n  signal w : v'subtype;\n"),
         "vhd(7): ERROR: attribute element is illegal in an expression (VHDL-1320)\n"
         "vhd(8): ERROR: attribute subtype is illegal in an expression (VHDL-1320)"},
        // Choices of case statements and selected assignments.
        {"'others' before the last alternative", Case("      when others => null;\n      when '0' => null;\n"),
         Case("      when '0' => null;\n      when others => null;\n"), "'others' choice should be last in alternatives (VHDL-1171)"},
        {"'others' beside another choice", Case("      when '0' | others => null;\n"),
         Case("      when '0' => null;\n      when others => null;\n"),
         "'others' should be the only choice in the alternative (VHDL-1176)"},
        {"a character choice given twice", Case("      when '0' => null;\n      when '1' | '0' => null;\n"),
         Case("      when '0' => null;\n      when '1' => null;\n"), "choice ''0'' is already covered (VHDL-1045)"},
        {"an integer choice given twice, once in base 16",
         Case("      when 1 | 2 => null;\n      when 16#2# => null;\n      when others => null;\n", "n"),
         Case("      when 1 | 2 => null;\n      when 16#3# => null;\n      when others => null;\n", "n"),
         "choice '2' is already covered (VHDL-1045)"},
        {"a string choice given twice in a selected assignment",
         Selected("'0' when \"00\", '1' when \"01\" | \"00\", '0' when others"),
         Selected("'0' when \"00\", '1' when \"01\" | \"10\", '0' when others"),
         "choice '\"00\"' is already covered (VHDL-1045)"},
        {"a signal as a choice of a case statement", Case("      when n => null;\n      when others => null;\n", "n"),
         Case("      when 1 => null;\n      when others => null;\n", "n"), "case choice must be a locally static expression (VHDL-1438)",
         false, "93", "93"},
        {"a signal as a choice of a selected assignment", Selected("'0' when v, '1' when others"),
         Selected("'0' when \"01\", '1' when others"), "case choice must be a locally static expression (VHDL-1438)"},
        {"a signal as a choice of a case-generate",
         Architecture("  g1 : case 2 generate\n    when n => b : block begin end block;\n    when others => end generate;\n",
                      "  signal n : integer;\n  constant k : integer := 1;\n"),
         Architecture("  g1 : case 2 generate\n    when k => b : block begin end block;\n    when others => end generate;\n",
                      "  signal n : integer;\n  constant k : integer := 1;\n"),
         "case choice must be a locally static expression (VHDL-1438)"},
        {"a variable as a choice", InProcess("    case s is\n      when b => null;\n      when others => null;\n    end case;\n",
                                             "    variable b : bit;\n    constant c : bit := '1';\n"),
         InProcess("    case s is\n      when c => null;\n      when others => null;\n    end case;\n",
                   "    variable b : bit;\n    constant c : bit := '1';\n"),
         "case choice must be a locally static expression (VHDL-1438)"},
        // 'others' stands alone and last in an aggregate.
        {"'others' before a named choice and beside one in aggregates",
         Architecture("  a <= (others => '0', 1 => '1');\n  b <= (3 | others => '1');\n",
                      "  signal a, b : bit_vector(3 downto 0);\n"),
         Architecture("  a <= (1 => '1', others => '0');\n  b <= ('1', '0', others => '1');\n",
                      "  signal a, b : bit_vector(3 downto 0);\n"),
         "vhd(5): ERROR: 'others' clause must be the last, single choice in an aggregate (VHDL-1173)\n"
         "vhd(6): ERROR: 'others' clause must be the last, single choice in an aggregate (VHDL-1173)", false, "93", "93"},
        {"'others' before an element of a record aggregate",
         InProcess("    r := (others => 0, a => 1);\n", "    type rt is record a, b : integer; end record;\n    variable r : rt;\n"),
         InProcess("    r := (a => 1, others => 0);\n", "    type rt is record a, b : integer; end record;\n    variable r : rt;\n"),
         "'others' clause must be the last, single choice in an aggregate (VHDL-1173)"},
        // What a package body must complete, and the library a use clause names.
        {"a package body without the body of a subprogram",
         kSubprograms + "package body p is\n  function f (x : integer) return integer is begin return x; end;\nend;\n",
         Bodies("    return x;\n", "    null;\n"), "subprogram 'q' does not have a body (VHDL-1255)"},
        {"a deferred constant the body does not give", "package p is constant c : integer; end;\npackage body p is end;\n",
         "package p is constant c : integer; end;\npackage body p is constant c : integer := 3; end;\n",
         "deferred constant 'c' needs an initial value (VHDL-1305)"},
        {"a deferred constant given with another type", "package p is constant c : integer; end;\npackage body p is constant c : bit := '0'; end;\n",
         "package p is constant c : integer; end;\npackage body p is constant c : integer := 0; end;\n",
         "types do not conform for deferred constant 'c' (VHDL-1476)", false, "93", "93"},
        {"a deferred constant given with another subtype of its type",
         "package p is constant c : integer; end;\npackage body p is constant c : natural := 1; end;\n",
         "package p is\n  subtype word is bit_vector(1 downto 0);\n  constant c : natural;\n  constant w : word;\n"
         "  constant v : bit_vector(1 downto 0);\nend;\npackage body p is\n  constant c : natural := 1;\n"
         "  constant w : work.p.word := \"01\";\n  constant v : bit_vector(1 downto 0) := \"10\";\nend;\n",
         "types do not conform for deferred constant 'c' (VHDL-1476)", false, "93", "93"},
        {"a constant of a package declared again in its body",
         "package p is constant c : integer := 1; end;\npackage body p is constant c : integer := 2; end;\n",
         "package p is constant c : integer := 1; constant d : integer; end;\npackage body p is constant d : integer := 2; end;\n",
         "'c' is already declared in this region (VHDL-1223)", false, "93", "93"},
        {"a use clause of an undeclared library", "use nolib.p.all;\n" + kEntity,
         "library ieee;\nuse ieee.std_logic_1164.all;\n" + kEntity, "'nolib' is not declared (VHDL-1241)"},
        // Signals and variables have index ranges of their own.
        {"a signal and variables of unconstrained array types",
         Architecture("  process\n    variable w : string;\n    variable x : bit_vector := \"01\";\n  begin\n    wait;\n  end process;\n",
                      "  signal s : bit_vector;\n"),
         Architecture("  process\n    variable w : string(1 to 2);\n    variable x : bit_vector(0 to 1) := \"01\";\n  begin\n"
                      "    wait;\n  end process;\n", "  signal s : bit_vector(3 downto 0);\n  constant k : bit_vector := \"01\";\n"),
         "vhd(3): ERROR: signal cannot be unconstrained (VHDL-1221)\nvhd(6): ERROR: variable cannot be unconstrained (VHDL-1292)\n"
         "vhd(7): ERROR: variable cannot be unconstrained (VHDL-1292)"},
        // Shared and unshared variables.
        {"a variable of an architecture that is not shared", Architecture("", "  variable v : integer;\n"),
         Architecture("", "  shared variable v : integer;\n"), "variable outside a subprogram or process must be 'shared' (VHDL-1294)",
         false, "93", "93"},
        {"a variable of a package that is not shared", "package p is variable v : integer; end;\n",
         "package p is signal v : integer; end;\n", "variable outside a subprogram or process must be 'shared' (VHDL-1294)"},
        {"a shared variable of a process", InProcess("", "    shared variable v : integer;\n"),
         InProcess("", "    variable v : integer;\n"), "variable inside a subprogram or process cannot be 'shared' (VHDL-1293)"},
        // What a region may hold.
        {"a signal declared in a function", FunctionDeclaring("    signal t : bit;\n"), FunctionDeclaring("    variable t : bit;\n"),
         "signal declaration is not allowed in a subprogram (VHDL-1306)"},
        {"a subprogram body in a package declaration", "package p is\n  function f return integer is begin return 1; end;\nend;\n",
         "package p is\n  function f return integer;\nend;\npackage body p is\n  function f return integer is begin return 1; end;\nend;\n",
         "subprogram body is not allowed in a package declaration (VHDL-1659)"},
        {"a signal assignment among the statements of an entity",
         "entity e is port (i : in bit; o : out bit);\nbegin\n  o <= '1';\nend;\n",
         "entity e is port (i : in bit; o : out bit);\n  procedure drive (signal t : out bit) is begin t <= '1'; end;\nbegin\n"
         "  assert i = '0' or i = '1';\nend;\n",
         "signal assignments are not allowed in an entity declaration (VHDL-1527)"},
        // Type marks and attribute specifications name what is declared, of their class.
        {"an undeclared type mark", Architecture("", "  signal s : nosuch_t;\n"), Architecture("", "  signal s : bit;\n"),
         "'nosuch_t' is not declared (VHDL-1241)"},
        {"an undeclared type of a port", "entity e is port (a : in nosuch_t); end;\n", "entity e is port (a : in bit); end;\n",
         "'nosuch_t' is not declared (VHDL-1241)"},
        {"a type mark naming a signal", Architecture("", "  signal s : bit;\n  signal t : s;\n"),
         Architecture("", "  signal s : bit;\n  signal t : bit;\n"), "'s' is not a type (VHDL-1238)"},
        {"a constrained type mark naming a constant",
         "package p is\n  constant n : integer := 3;\n  subtype t is n(1 downto 0);\nend;\n",
         "package p is\n  constant n : integer := 3;\n  subtype t is bit_vector(n downto 0);\nend;\n", "'n' is not a type (VHDL-1238)"},
        {"a type mark naming an earlier element of its record",
         "package p is\n  subtype word is integer range 0 to 255;\n  type t is record\n    word : integer;\n    x : word;\n  end record;\nend;\n",
         "package p is\n  subtype word is integer range 0 to 255;\n  type t is record\n    x : word;\n    word : integer;\n  end record;\n"
         "  constant c : word := 3;\nend;\n",
         "'word' is not a type (VHDL-1238)", false, "93", "93"},
        {"an index constraint on a scalar type", Architecture("", "  signal s : bit(3 downto 0);\n"),
         Architecture("", "  signal s : bit_vector(3 downto 0);\n  signal n : integer range 3 downto 0;\n"),
         "index constraint cannot be applied to non-array type 'bit' (VHDL-1119)", false, "93", "93"},
        // The prefix of an attribute of named entities is declared by the end of its unit (a
        // label may follow the statement that names it; one inside a generate is not seen).
        {"the name of an attribute of named entities declared nowhere",
         Architecture("  p : process\n  begin\n    report later'simple_name & nowhere'path_name;\n    wait;\n  end process;\n"
                      "  later : assert true;\n"),
         Architecture("  p : process\n  begin\n    report later'simple_name & p'path_name & loop1'simple_name;\n"
                      "    loop1 : for i in 0 to 1 loop null; end loop;\n    wait;\n  end process;\n  later : assert true;\n"),
         "'nowhere' is not declared (VHDL-1241)", false, "93", "93"},
        {"the name of an attribute of a label inside a generate",
         Architecture("  assert inner'simple_name = \"inner\";\n  g : for i in 0 to 1 generate\n    inner : assert true;\n"
                      "  end generate;\n"),
         Architecture("  assert g'simple_name = \"g\";\n  g : for i in 0 to 1 generate\n    inner : assert inner'simple_name = \"inner\";\n"
                      "  end generate;\n"),
         "'inner' is not declared (VHDL-1241)", false, "93", "93"},
        // The alternative labels of an if or case generate are declared in the statement's own
        // region: two alternatives clash, an outer name of the spelling is only hidden.
        {"two alternatives of an if or a case generate of one label",
         Architecture("  g : if z : false generate\n  elsif z : true generate\n  end generate;\n"
                      "  c : case 1 generate\n    when w : 1 =>\n    when w : others =>\n  end generate;\n"),
         Architecture("  g : if false generate\n  elsif g : true generate\n  else z : generate\n    signal z : bit;\n"
                      "  begin\n  end z;\n  end generate;\n"
                      "  c : case 1 generate\n    when z : 1 =>\n    when w : others =>\n  end generate;\n  w : y <= z;\n",
                      "  signal y, z : bit;\n"),
         "vhd(5): ERROR: 'z' is already declared in this region (VHDL-1223)\n"
         "vhd(9): ERROR: 'w' is already declared in this region (VHDL-1223)"},
        // Elements, indices and array attributes are taken of what the prefix gives, however
        // long the name; a design unit named through its library is no value.
        {"names taken of a prefix of no record or array type",
         Architecture("  process\n    variable n : integer;\n    variable b : bit;\n  begin\n    n := s.f.f.f;\n"
                      "    b := v(0)(0);\n    n := v'high'high;\n    n := work.e;\n    wait;\n  end process;\n",
                      "  type r2 is record f : integer; end record;\n  type r1 is record f : r2; end record;\n"
                      "  type ra is access r1;\n  type arr is array (0 to 3) of bit_vector(1 downto 0);\n"
                      "  signal s : r1;\n  signal v : bit_vector(3 downto 0);\n  signal m : arr;\n"),
         Architecture("  process\n    variable n : integer;\n    variable b : bit;\n    variable p : ra;\n  begin\n"
                      "    n := s.f.f;\n    p := new r1;\n    n := p.f.f + p.all.f.f;\n    b := m(1)(0);\n"
                      "    n := v'high + m(0)'high + natural'base'low;\n    wait;\n  end process;\n",
                      "  type r2 is record f : integer; end record;\n  type r1 is record f : r2; end record;\n"
                      "  type ra is access r1;\n  type arr is array (0 to 3) of bit_vector(1 downto 0);\n"
                      "  signal s : r1;\n  signal v : bit_vector(3 downto 0);\n  signal m : arr;\n"),
         "vhd(15): ERROR: record name prefix type 'integer' is not a record type (VHDL-1204)\n"
         "vhd(16): ERROR: indexed name prefix type 'bit' is not an array type (VHDL-1122)\n"
         "vhd(17): ERROR: prefix of attribute high should denote an array type (VHDL-1427)\n"
         "vhd(18): ERROR: 'e' is illegal in an expression (VHDL-1312)", false, "93", "93"},
        {"an undeclared attribute", Architecture("", "  signal s : bit;\n  attribute keep of s : signal is true;\n"),
         Architecture("", "  signal s : bit;\n  attribute keep : boolean;\n  attribute keep of s : signal is true;\n"),
         "'keep' is not declared (VHDL-1241)"},
        {"an attribute specification of a constant",
         Architecture("", "  signal s : bit;\n  constant keep : boolean := true;\n  attribute keep of s : signal is true;\n"),
         Architecture("", "  signal s : bit;\n  attribute keep : boolean;\n  attribute keep of s : signal is true;\n"),
         "'keep' is not an attribute (VHDL-1230)"},
        {"an attribute specification of the wrong class",
         Architecture("", "  signal s : bit;\n  attribute keep : boolean;\n  attribute keep of s : variable is true;\n"),
         Architecture("", "  signal s : bit;\n  attribute keep : boolean;\n  attribute keep of s : signal is true;\n"),
         "'s' is not a variable (VHDL-1235)"},
        // Simple names standing for values are declared; formals, element names, selector
        // suffixes and attribute designators are not looked up as values.
        {"an undeclared name in a signal assignment", InProcess("    s <= nosuch;\n"), InProcess("    s <= not s;\n"),
         "'nosuch' is not declared (VHDL-1241)"},
        {"an undeclared name in a condition", InProcess("    if nosuch = '1' then s <= '0'; end if;\n"),
         InProcess("    if s'event and s = '1' then s <= '0'; end if;\n"), "'nosuch' is not declared (VHDL-1241)"},
        {"an undeclared index of a concurrent assignment",
         Architecture("  s <= v(idx);\n", "  signal s : bit;\n  signal v : bit_vector(0 to 3);\n"),
         Architecture("  s <= v(v'low);\n", "  signal s : bit;\n  signal v : bit_vector(0 to 3);\n"),
         "'idx' is not declared (VHDL-1241)"},
        {"an undeclared name in the value of a record constant",
         "package p is\n  type rt is record a, b : integer; end record;\n  constant c : rt := (a => 1, b => width);\nend;\n",
         "package p is\n  type rt is record a, b : integer; end record;\n  constant c : rt := (a => 1, b => integer'high);\nend;\n",
         "'width' is not declared (VHDL-1241)"},
        {"an undeclared actual of a port", kSub + Instance("(a => x, b => nosuch, c => z)"),
         kSub + Instance("(a => x, b => y and w, c => z)"), "'nosuch' is not declared (VHDL-1241)"},
        {"an undeclared name in a sensitivity list", Architecture("  process (clk) begin end process;\n", "  signal s : bit;\n"),
         Architecture("  process (s) begin end process;\n", "  signal s : bit;\n"), "'clk' is not declared (VHDL-1241)"},
        {"an undeclared named actual of a call", kPackage + Call("f(x => 1, y => m)"), kPackage + Call("f(y => 2, x => 1)"),
         "'m' is not declared (VHDL-1241)"},
        {"an undeclared name in a return value", Bodies("    return x + offset;\n", "    null;\n"),
         Bodies("    return x + integer'(1);\n", "    null;\n"), "'offset' is not declared (VHDL-1241)"},
        {"an undeclared component", Architecture("  u : nosuch_comp port map (a => open);\n"),
         Architecture("  u : c port map (a => open);\n", "  component c is port (a : in bit := '0'); end component;\n"),
         "'nosuch_comp' is not declared (VHDL-1241)"},
        {"an undeclared component named with its keyword", Architecture("  u : component nosuch_comp;\n"),
         Architecture("  u : component c;\n", "  component c is end component;\n"), "'nosuch_comp' is not declared (VHDL-1241)"},
        // Literals given whole to an object or a result of a known type.
        {"an integer literal for a bit signal", InProcess("    s <= 1;\n"), InProcess("    s <= '1' after 1 ns;\n"),
         "type error near '1'; expected type 'bit' (VHDL-1272)"},
        {"a character literal for an integer constant", "package p is constant c : integer := 'a'; end;\n",
         "package p is constant c : integer := character'pos('a'); end;\n", "type error near ''a''; expected type 'integer' (VHDL-1272)"},
        {"a string literal for an integer variable", InProcess("    n := \"12\";\n", "    variable n : integer;\n"),
         InProcess("    n := 12;\n", "    variable n : integer;\n"), "type error near '\"12\"'; expected type 'integer' (VHDL-1272)"},
        {"a real literal for a subtype of integer", "package p is constant c : natural := 1.5; end;\n",
         "package p is constant c : natural := 1; constant r : real := 1.5; end;\n",
         "type error near '1.5'; expected type 'natural' (VHDL-1272)"},
        {"an integer literal for a time", "package p is constant t : time := 0; end;\n", "package p is constant t : time := 0 ns; end;\n",
         "type error near '0'; expected type 'time' (VHDL-1272)"},
        {"a physical literal for an integer", "package p is constant n : integer := 10 ns; end;\n",
         "package p is constant n : integer := 10 ns / 1 ns; end;\n", "type error near 'ns'; expected type 'integer' (VHDL-1272)"},
        {"a character the enumeration lacks", Architecture("", "  signal s : bit := 'x';\n"), Architecture("", "  signal s : bit := '1';\n"),
         "type error near ''x''; expected type 'bit' (VHDL-1272)"},
        {"an enumeration literal of another type only",
         Architecture("  l <= green;\n", "  type color is (red, green);\n  type light is (red, amber);\n  signal l : light;\n"),
         Architecture("  l <= red;\n", "  type color is (red, green);\n  type light is (red, amber);\n  signal l : light;\n"),
         "type error near 'green'; expected type 'light' (VHDL-1272)"},
        {"a string of characters the element type lacks", "package p is constant c : bit_vector(1 to 3) := \"abc\"; end;\n",
         "package p is constant c : string(1 to 3) := \"abc\"; end;\n",
         "type error near '\"abc\"'; expected type 'bit_vector' (VHDL-1272)"},
        {"a literal result of the wrong type", Bodies("    return 'x';\n", "    null;\n"), Bodies("    return 120;\n", "    null;\n"),
         "type error near ''x''; expected type 'integer' (VHDL-1272)"},
        // Literal parameters of the attributes of scalar types: 'value a string, 'pos and 'succ
        // a value of the prefix's base type.
        {"literal parameters of another type for 'value, 'pos and 'succ",
         "package p is\n  type t is range 0 to 9;\n  constant a : integer := integer'value(1);\n"
         "  constant b : integer := integer'pos(true);\n  constant c : t := t'succ(1.0);\nend;\n",
         "package p is\n  type t is range 0 to 9;\n  constant a : integer := integer'value(\"1\");\n"
         "  constant b : integer := integer'pos(3) + natural'pos(-1);\n  constant c : t := t'succ(1);\n"
         "  constant d : time := time'pred(1 ns);\n  constant e : real := real'value(\"1.0\");\nend;\n",
         "vhd(3): ERROR: type error near '1'; expected type 'string' (VHDL-1272)\n"
         "vhd(4): ERROR: type error near 'true'; expected type 'integer' (VHDL-1272)\n"
         "vhd(5): ERROR: type error near '1'; expected type 't' (VHDL-1272)", false, "93", "93"},
        // Operations given to those attributes and to 'image are of the prefix's base type too.
        {"operations of another type for 'pos, 'succ and 'image of scalar types",
         "package p is\n  type u is range 0 to 9;\n  constant n : integer := 2;\n  constant x : u := 3;\n"
         "  constant c1 : integer := integer'pos(n = 2);\n  constant c2 : string := integer'image(n = 2);\n"
         "  constant c3 : u := u'succ(x > 1);\n  constant c4 : string := time'image(n + 1);\n"
         "  constant c5 : integer := natural'pos(integer'(n) = 1);\nend;\n",
         "package p is\n  type u is range 0 to 9;\n  type t is (r, g, b);\n  constant n : integer := 2;\n  constant x : u := 3;\n"
         "  constant c1 : integer := integer'pos(n + 2) + u'pos(x + 1) + u'pos(3 + 1) + natural'pos(abs n);\n"
         "  constant c2 : string := integer'image(n + 1) & u'image(2 * 3) & natural'image(n mod 2);\n"
         "  constant c3 : string := time'image(2 ns + 1 ns) & real'image(2.0 ** 2) & boolean'image(n = 2);\n"
         "  constant c4 : u := u'succ(u'(2));\n  constant c5 : integer := integer'pos(integer'(n)) + t'pos(t'succ(r));\n"
         "  constant c6 : time := time'succ(1 ns * 2);\nend;\n",
         "vhd(5): ERROR: 0 definitions of operator \"=\" match here (VHDL-1052)\n"
         "vhd(6): ERROR: 0 definitions of operator \"=\" match here (VHDL-1052)\n"
         "vhd(7): ERROR: 0 definitions of operator \">\" match here (VHDL-1052)\n"
         "vhd(8): ERROR: 0 definitions of operator \"+\" match here (VHDL-1052)\n"
         "vhd(9): ERROR: 0 definitions of operator \"=\" match here (VHDL-1052)", false, "93", "93"},
        // The attributes that map a value want one, of a value's prefix too; 'value a string.
        {"value attributes of a value without parameter and an enumeration literal given to 'value",
         "entity e is end;\n"
         "architecture a of e is\n"
         "  type t is (x, y);\n"
         "  signal s : integer;\n"
         "  constant c1 : string := x'image;\n"
         "  constant c2 : t := t'value(x);\n"
         "  constant c3 : integer := s'succ;\n"
         "begin end;\n",
         "entity e is end;\n"
         "architecture a of e is\n"
         "  type t is (x, y);\n"
         "  signal s : integer;\n"
         "  constant c1 : string := t'image(x) & integer'image(s);\n"
         "  constant c2 : t := t'value(\"x\");\n"
         "  constant c3 : integer := integer'succ(3) + t'pos(x);\n"
         "begin end;\n",
         "vhd(5): ERROR: attribute image expects an argument (VHDL-1022)\n"
         "vhd(6): ERROR: type error near 'x'; expected type 'string' (VHDL-1272)\n"
         "vhd(7): ERROR: attribute succ expects an argument (VHDL-1022)"},
        // The dimension an array attribute names is an integer.
        {"dimensions of other types for the attributes of an array",
         "entity e is end;\narchitecture a of e is\n  signal s : bit_vector(3 downto 0);\n"
         "  constant c1 : integer := s'left(true);\n  constant c2 : integer := s'length(1.0);\n"
         "  constant c3 : integer := s'low(1 = 1);\n  constant c4 : integer := s'high('1');\nbegin end;\n",
         "entity e is end;\narchitecture a of e is\n  type m is array (0 to 1, 0 to 2) of bit;\n"
         "  signal s : bit_vector(3 downto 0);\n"
         "  constant c1 : integer := s'left(1) + s'high(2 - 1) + m'length(1 + 1) + m'right(2);\n"
         "  constant c2 : boolean := s'ascending(1);\nbegin end;\n",
         "vhd(4): ERROR: type error near 'true'; expected type 'integer' (VHDL-1272)\n"
         "vhd(5): ERROR: type error near '1'; expected type 'integer' (VHDL-1272)\n"
         "vhd(6): ERROR: 0 definitions of operator \"=\" match here (VHDL-1052)\n"
         "vhd(7): ERROR: type error near ''1''; expected type 'integer' (VHDL-1272)"},
        // A unit of the work library is analysed before a use clause names it; other libraries
        // may hold units from outside the files given.
        {"use clauses naming units the work library does not hold",
         "use work.nosuch.all;\nuse work.gone;\nuse work.gone.k;\nentity e is end;\n",
         "package nosuch is end;\npackage gone is constant k : integer := 1; end;\nlibrary ieee;\n"
         "use ieee.std_logic_1164.all;\nuse work.nosuch.all;\nuse work.gone;\nuse work.gone.k;\nentity e is end;\n",
         "vhd(1): ERROR: 'nosuch' is not compiled in library 'work' (VHDL-1240)\n"
         "vhd(2): ERROR: 'gone' is not compiled in library 'work' (VHDL-1240)\n"
         "vhd(3): ERROR: 'gone' is not compiled in library 'work' (VHDL-1240)"},
        {"a string one element too long for a constant", "package p is constant c : bit_vector(1 downto 0) := \"101\"; end;\n",
         "package p is constant c : bit_vector(2 downto 0) := \"101\"; end;\n", "expression has 3 elements; expected 2 (VHDL-1077)"},
        {"a string one element short for a signal", Architecture("  v <= \"101\";\n", "  signal v : bit_vector(0 to 3);\n"),
         Architecture("  v <= \"1010\";\n", "  signal v : bit_vector(0 to 3);\n"), "expression has 3 elements; expected 4 (VHDL-1077)"},
        {"a non-empty string for a null range", "package p is constant c : string(1 to 0) := \"a\"; end;\n",
         "package p is constant c : string(1 to 0) := \"\"; end;\n", "expression has 1 elements; expected 0 (VHDL-1077)"},
        {"bit-string literals of other lengths",
         Architecture("  a <= x\"F\";\n  b <= o\"377\";\n  c <= b\"1_0\";\n", "  signal a, b, c : bit_vector(7 downto 0);\n"),
         Architecture("  a <= 8x\"F\";\n  b <= x\"F0\";\n  c <= b\"1111_0000\";\n", "  signal a, b, c : bit_vector(7 downto 0);\n"),
         "vhd(5): ERROR: expression has 4 elements; expected 8 (VHDL-1077)\n"
         "vhd(6): ERROR: expression has 9 elements; expected 8 (VHDL-1077)\n"
         "vhd(7): ERROR: expression has 2 elements; expected 8 (VHDL-1077)"},
        {"values of other lengths for objects of named subtypes and constrained array types",
         Architecture("  w <= \"10101\";\n  x <= \"000\";\n",
                      "  subtype word is bit_vector(3 downto 0);\n  subtype same is word;\n  type quad is array (0 to 3) of bit;\n"
                      "  signal w : same := \"000\";\n  signal x : quad;\n  constant c : quad := ('1', '0');\n"),
         Architecture("  w <= \"1010\";\n  x <= \"0000\";\n",
                      "  subtype word is bit_vector(3 downto 0);\n  subtype same is word;\n  type quad is array (0 to 3) of bit;\n"
                      "  signal w : same := \"0000\";\n  signal x : quad;\n  constant c : quad := ('1', '0', '1', '0');\n"),
         "vhd(6): ERROR: expression has 3 elements; expected 4 (VHDL-1077)\n"
         "vhd(8): ERROR: expression has 2 elements; expected 4 (VHDL-1077)\n"
         "vhd(10): ERROR: expression has 5 elements; expected 4 (VHDL-1077)\n"
         "vhd(11): ERROR: expression has 3 elements; expected 4 (VHDL-1077)", false, "93", "93"},
        // The elements of record objects take values of their own subtypes.
        {"an integer for a bit element of a record signal",
         Architecture("  s.a <= 3;\n", "  type rec is record a : bit; b : bit_vector(3 downto 0); end record;\n  signal s : rec;\n"),
         Architecture("  s.a <= '1';\n", "  type rec is record a : bit; b : bit_vector(3 downto 0); end record;\n  signal s : rec;\n"),
         "type error near '3'; expected type 'bit' (VHDL-1272)", false, "93", "93"},
        {"a string one element short for an element of an element of a record variable",
         Architecture("  process\n    variable o : outer;\n  begin\n    o.r.b := \"101\";\n    wait;\n  end process;\n",
                      "  type rec is record a : bit; b : bit_vector(3 downto 0); end record;\n"
                      "  type outer is record r : rec; k : boolean; end record;\n"),
         Architecture("  process\n    variable o : outer;\n  begin\n    o.r.b := \"1010\";\n    wait;\n  end process;\n",
                      "  type rec is record a : bit; b : bit_vector(3 downto 0); end record;\n"
                      "  type outer is record r : rec; k : boolean; end record;\n"),
         "expression has 3 elements; expected 4 (VHDL-1077)"},
        // Case statements without 'others' cover every value of their selector's subtype.
        {"a case over a bit missing a literal", Case("      when '0' => null;\n"),
         Case("      when '1' => null;\n      when '0' => null;\n"),
         "case statement does not cover all choices; 'others' clause is needed (VHDL-1037)"},
        {"a case over an integer of single values", Case("      when 0 => null;\n      when 1 | 2 => null;\n", "n"),
         Case("      when 0 => null;\n      when 1 | 2 => null;\n      when others => null;\n", "n"),
         "case statement does not cover all choices; 'others' clause is needed (VHDL-1037)"},
        {"a case over a ranged integer with a value left out",
         Architecture("  process (r) begin\n    case r is when 0 to 1 => null; when 3 => null; end case;\n  end process;\n",
                      "  signal r : integer range 0 to 3;\n"),
         Architecture("  process (r) begin\n    case r is when 0 to 1 => null; when 3 downto 2 => null; end case;\n  end process;\n",
                      "  signal r : integer range 0 to 3;\n"),
         "case statement does not cover all choices; 'others' clause is needed (VHDL-1037)"},
        {"a case over an enumerated parameter missing a literal",
         "package p is\n  type state is (s0, s1, s2);\n  function nx (x : state) return state;\nend;\npackage body p is\n"
         "  function nx (x : state) return state is\n  begin\n    case x is\n      when s0 => return s1;\n"
         "      when s1 => return s2;\n    end case;\n  end;\nend;\n",
         "package p is\n  type state is (s0, s1, s2);\n  function nx (x : state) return state;\nend;\npackage body p is\n"
         "  function nx (x : state) return state is\n  begin\n    case x is\n      when s0 => return s1;\n"
         "      when s1 => return s2;\n      when s2 => return s0;\n    end case;\n  end;\nend;\n",
         "case statement does not cover all choices; 'others' clause is needed (VHDL-1037)"},
        {"a case over an enumerated element of a record missing a literal",
         Architecture("  process (r) begin\n    case r.m is when s0 => null; when s1 => null; end case;\n  end process;\n",
                      "  type st is (s0, s1, s2);\n  type rec is record m : st; n : integer range 0 to 3; end record;\n"
                      "  signal r : rec;\n"),
         Architecture("  process (r) begin\n    case r.m is when s0 => null; when s1 | s2 => null; end case;\n  end process;\n",
                      "  type st is (s0, s1, s2);\n  type rec is record m : st; n : integer range 0 to 3; end record;\n"
                      "  signal r : rec;\n"),
         "case statement does not cover all choices; 'others' clause is needed (VHDL-1037)", false, "93", "93"},
        {"a case over a ranged integer element of a record variable with a value left out",
         Architecture("  process\n    variable v : rec;\n  begin\n    case v.n is when 0 to 2 => null; end case;\n    wait;\n"
                      "  end process;\n", "  type rec is record b : bit; n : integer range 0 to 3; end record;\n"),
         Architecture("  process\n    variable v : rec;\n  begin\n    case v.n is when 0 to 2 => null; when 3 => null; end case;\n"
                      "    wait;\n  end process;\n", "  type rec is record b : bit; n : integer range 0 to 3; end record;\n"),
         "case statement does not cover all choices; 'others' clause is needed (VHDL-1037)"},
        {"a case choice that is a literal of another enumeration type",
         Architecture("  process (s) begin\n    case s is when s0 => null; when go => null; when others => null; end case;\n"
                      "  end process;\n", "  type st is (s0, s1, s2);\n  type cmd is (stop, go);\n  signal s : st;\n"),
         Architecture("  process (s) begin\n    case s is when s0 => null; when low => null; when others => null; end case;\n"
                      "  end process;\n", "  type st is (s0, s1, s2);\n  type cmd is (stop, go);\n  subtype low is st range s1 to s1;\n"
                      "  signal s : st;\n"),
         "type error near 'go'; expected type 'st' (VHDL-1272)", false, "93", "93"},
        {"a library as a case choice",
         Architecture("  process (s) begin\n    case s is when s0 => null; when work => null; end case;\n  end process;\n",
                      "  type st is (s0, s1);\n  type cmd is (s1, go);\n  signal s : st;\n"),
         Architecture("  process (s) begin\n    case s is when s0 => null; when s1 => null; end case;\n  end process;\n",
                      "  type st is (s0, s1);\n  type cmd is (s1, go);\n  signal s : st;\n"),
         "'work' is illegal in an expression (VHDL-1312)", false, "93", "93"},
        // A pure function reads no signal or variable declared outside it.
        {"a pure function reading a signal of its package",
         "package p is\n  signal g : bit;\n  function f return bit;\nend;\npackage body p is\n"
         "  function f return bit is begin return g; end;\nend;\n",
         "package p is\n  signal g : bit;\n  impure function f return bit;\nend;\npackage body p is\n"
         "  impure function f return bit is begin return g; end;\nend;\n",
         "cannot access 'g' from inside pure function 'f'. (VHDL-1415)"},
        {"a pure function reading a file of its package",
         "package p is\n  type ft is file of integer;\n  file g : ft;\n  function f return boolean;\nend;\npackage body p is\n"
         "  function f return boolean is begin return endfile(g); end;\nend;\n",
         "package p is\n  type ft is file of integer;\n  file g : ft;\n  impure function f return boolean;\nend;\n"
         "package body p is\n  impure function f return boolean is begin return endfile(g); end;\nend;\n",
         "cannot access 'g' from inside pure function 'f'. (VHDL-1415)"},
        {"a pure function reading a port",
         "entity e is port (i : in bit; o : out bit); end;\narchitecture a of e is\n"
         "  function rd return bit is begin return i; end;\nbegin\n  o <= rd;\nend;\n",
         "entity e is port (i : in bit; o : out bit); end;\narchitecture a of e is\n"
         "  impure function rd return bit is begin return i; end;\nbegin\n  o <= rd;\nend;\n",
         "cannot access 'i' from inside pure function 'rd'. (VHDL-1415)"},
        {"a pure function taking an attribute of a port and of a signal",
         "entity e is port (i : in bit; o : out boolean); end;\narchitecture a of e is\n  signal s : bit;\n"
         "  function rd (signal x : bit) return boolean is begin return x'event and i'stable; end;\n"
         "  pure function ed return boolean is begin return s'last_value = '0'; end;\nbegin\n  o <= rd(i) and ed;\nend;\n",
         "entity e is port (i : in bit; o : out boolean); end;\narchitecture a of e is\n  signal s : bit;\n"
         "  impure function rd (signal x : bit) return boolean is begin return x'event and i'stable; end;\n"
         "  function ed (signal x : bit) return boolean is begin return x'last_value = '0'; end;\nbegin\n  o <= rd(i) and ed(s);\nend;\n",
         "cannot access 'i' from inside pure function 'rd'. (VHDL-1415)\n"
         "cannot access 's' from inside pure function 'ed'. (VHDL-1415)"},
        {"a pure function of a process updating its variable",
         InProcess("    n := f;\n", "    variable n : integer;\n    function f return integer is begin n := 1; return 0; end;\n"),
         InProcess("    n := f;\n", "    variable n : integer;\n    function f return integer is variable m : integer; begin m := 1; return m; end;\n"),
         "cannot access 'n' from inside pure function 'f'. (VHDL-1415)"},
        {"a pure method of a protected type reading its variable",
         "package p is\n  type pt is protected\n    function get return integer;\n  end protected;\nend;\npackage body p is\n"
         "  type pt is protected body\n    variable v : integer := 0;\n    function get return integer is begin return v; end;\n"
         "  end protected body;\nend;\n",
         "package p is\n  type pt is protected\n    impure function get return integer;\n  end protected;\nend;\npackage body p is\n"
         "  type pt is protected body\n    variable v : integer := 0;\n    impure function get return integer is begin return v; end;\n"
         "  end protected body;\nend;\n",
         "cannot access 'v' from inside pure function 'get'. (VHDL-1415)"},
        {"a pure function calling an impure one",
         "package p is\n  impure function g return integer;\n  function f (x : integer) return integer;\nend;\n"
         "package body p is\n  impure function g return integer is begin return 1; end;\n"
         "  function f (x : integer) return integer is begin return x + g; end;\nend;\n",
         "package p is\n  impure function g return integer;\n  impure function f (x : integer) return integer;\nend;\n"
         "package body p is\n  impure function g return integer is begin return 1; end;\n"
         "  impure function f (x : integer) return integer is begin return x + g; end;\nend;\n",
         "cannot call impure function 'g' from within pure function 'f' (VHDL-1539)"},
        {"a pure function calling an impure one with actuals, or a pure overload",
         "package p is\n  impure function g (x : integer) return integer;\n  function f return integer;\nend;\n"
         "package body p is\n  impure function g (x : integer) return integer is begin return x; end;\n"
         "  function f return integer is begin return g(2); end;\nend;\n",
         "package p is\n  impure function g return integer;\n  function g (x : integer) return integer;\n"
         "  function f return integer;\nend;\npackage body p is\n  impure function g return integer is begin return 1; end;\n"
         "  function g (x : integer) return integer is begin return x; end;\n"
         "  function f return integer is begin return g(2); end;\nend;\n",
         "cannot call impure function 'g' from within pure function 'f' (VHDL-1539)"},
        // A function's parameters are constants or signals of mode in.
        {"function parameters of modes out and inout",
         "package p is\n  function f (x : out integer) return integer;\n  function g (signal s : inout bit) return bit;\nend;\n",
         "package p is\n  function f (x : in integer) return integer;\n  function g (signal s : bit) return bit;\nend;\n",
         "mode 'out' is not allowed for function parameters (VHDL-1307)\n"
         "mode 'inout' is not allowed for function parameters (VHDL-1307)"},
        {"a variable parameter of a function",
         "package p is\n  function f (variable x : integer) return integer;\nend;\n",
         "package p is\n  procedure f (variable x : integer);\nend;\n",
         "object kind 'variable' is not allowed for function parameters (VHDL-1309)"},
        // Elements of unconstrained array types only from VHDL-2008.
        {"an array of an unconstrained element type in VHDL-93",
         "package p is\n  type m is array (natural range <>) of bit_vector;\nend;\n",
         "package p is\n  subtype w is bit_vector(7 downto 0);\n  type m is array (natural range <>) of w;\n"
         "  type n is array (0 to 1) of bit_vector(3 downto 0);\nend;\n",
         "array element type cannot be unconstrained (VHDL-1016)", false, "93", "93"},
        {"a record element of an unconstrained type in VHDL-93",
         "package p is\n  type r is record\n    a : integer;\n    b : string;\n  end record;\nend;\n",
         "package p is\n  type r is record\n    a : integer;\n    b : string(1 to 4);\n  end record;\nend;\n",
         "record element cannot be unconstrained (VHDL-1202)", false, "93", "93"},
        // A write to a line of a value of a type of STANDARD takes only the declared overloads; one of
        // another type is left alone, as hidden overloads may take it.
        {"a write of an integer vector to a line",
         kLines + "use work.tio.all;\n" + InProcess("    write(l, iv);\n", kLineVariables),
         kLines + "use work.tio.all;\n" + InProcess("    write(l, iv(0));\n    write(f, \"ab\");\n    write(l, w);\n", kLineVariables),
         "type error near 'iv'; expected type 'integer' (VHDL-1272)"},
        // Objects hold the types their classes may.
        {"a signal of an access type", "package p is\n  type ip is access integer;\n  signal s : ip;\nend;\n",
         "package p is\n  type ip is access integer;\n  signal s : integer;\nend;\n",
         "signal declaration cannot be of a file type, access type or protected type (VHDL-1349)"},
        {"a signal of a file type", "package p is\n  type tf is file of integer;\n  signal s : tf;\nend;\n",
         "package p is\n  type tf is file of integer;\n  file s : tf;\nend;\n",
         "signal declaration cannot be of a file type, access type or protected type (VHDL-1349)"},
        {"a constant of an access type", "package p is\n  type ip is access integer;\n  constant c : ip := null;\nend;\n",
         "package p is\n  type ip is access integer;\n  constant c : integer := 0;\nend;\n",
         "constant declaration cannot be of a file type, access type or protected type (VHDL-1329)"},
        {"a variable of a file type", InProcess("", "    type tf is file of integer;\n    variable f : tf;\n"),
         InProcess("", "    type tf is file of integer;\n    file f : tf;\n"), "variable declaration cannot be of a file type (VHDL-1360)"},
        {"a shared variable of an integer in VHDL-2008", Architecture("", "  shared variable v : integer;\n"),
         Architecture("", "  type pt is protected\n    procedure set (x : integer);\n  end protected;\n"
                          "  type pt is protected body\n    variable v : integer;\n"
                          "    procedure set (x : integer) is begin v := x; end;\n  end protected body;\n"
                          "  shared variable v : pt;\n"),
         "shared variables must be of a protected type (VHDL-1681)"},
        // Names of ranges, conditions and alias targets.
        {"an undeclared bound of a loop", InProcess("    for i in 0 to last loop null; end loop;\n"),
         InProcess("    for i in 0 to last loop null; end loop;\n", "    constant last : integer := 3;\n"),
         "'last' is not declared (VHDL-1241)"},
        {"an undeclared condition of a while loop and of an exit",
         InProcess("    while more loop exit when done; end loop;\n", "    variable more : boolean;\n"),
         InProcess("    while more loop exit when not more; end loop;\n", "    variable more : boolean;\n"),
         "'done' is not declared (VHDL-1241)"},
        {"an undeclared bound of an index constraint", Architecture("", "  signal v : bit_vector(width - 1 downto 0);\n"),
         Architecture("", "  constant width : natural := 4;\n  signal v : bit_vector(width - 1 downto 0);\n"),
         "'width' is not declared (VHDL-1241)"},
        {"an undeclared bound of a for-generate", Architecture("  g : for i in 0 to n generate end generate;\n"),
         Architecture("  g : for i in 0 to n generate end generate;\n", "  constant n : natural := 2;\n"),
         "'n' is not declared (VHDL-1241)"},
        {"an undeclared condition of an if-generate", Architecture("  g : if enabled generate end generate;\n"),
         Architecture("  g : if enabled generate end generate;\n", "  constant enabled : boolean := true;\n"),
         "'enabled' is not declared (VHDL-1241)"},
        {"an undeclared alias target", "package p is\n  signal s : bit;\n  alias a : bit is t;\nend;\n",
         "package p is\n  signal s : bit;\n  alias a : bit is s;\nend;\n", "'t' is not declared (VHDL-1241)"},
        // An object is not visible in its own declaration: its initial value names another.
        {"a constant, a signal and a variable naming themselves in their initial values",
         Architecture("  process\n    variable v : integer := v;\n  begin\n    wait;\n  end process;\n",
                      "  constant c : integer := c;\n  signal s : integer := s + 1;\n  constant a, b : integer := b;\n"),
         Architecture("  process\n    variable v : integer := c;\n  begin\n    wait;\n  end process;\n",
                      "  constant c : integer := 1;\n  signal s : integer := c + 1;\n  constant a, b : integer := c;\n"),
         "vhd(3): ERROR: 'c' is not declared (VHDL-1241)\nvhd(4): ERROR: 's' is not declared (VHDL-1241)\n"
         "vhd(5): ERROR: 'b' is not declared (VHDL-1241)\nvhd(8): ERROR: 'v' is not declared (VHDL-1241)", false, "93", "93"},
        {"a generic naming itself in its default in VHDL-2008", "entity e is\n  generic (g : integer := g);\nend;\n",
         "entity e is\n  generic (f : integer := 1; g : integer := f);\nend;\n", "'g' is not declared (VHDL-1241)"},
        {"a positional aggregate one element too long",
         "package p is constant c : bit_vector(1 downto 0) := ('1', '0', '1'); end;\n",
         "package p is constant c : bit_vector(2 downto 0) := ('1', '0', '1'); end;\n",
         "expression has 3 elements; expected 2 (VHDL-1077)"},
        // Elements of records, chosen in aggregates and selected from objects.
        {"an aggregate choosing an element the record lacks",
         "package p is\n  type r is record a, b : bit; end record;\n  constant c : r := (a => '0', x => '1');\nend;\n",
         "package p is\n  type r is record a, b : bit; end record;\n  constant c : r := (a => '0', b => '1');\nend;\n",
         "choice is not a record element of 'r' (VHDL-1366)"},
        {"an aggregate choosing an element twice",
         "package p is\n  type r is record a, b : bit; end record;\n  constant c : r := (a => '0', a => '1', b => '1');\nend;\n",
         "package p is\n  type r is record a, b : bit; end record;\n  constant c : r := (a | b => '1');\nend;\n",
         "choice 'a' is already covered (VHDL-1045)"},
        {"a selected element the record lacks", InProcess("    s <= rv.x;\n", "    type rt is record a : bit; end record;\n    variable rv : rt;\n"),
         InProcess("    s <= rv.a;\n", "    type rt is record a : bit; end record;\n    variable rv : rt;\n"),
         "'x' is not declared in 'rv' (VHDL-1353)"},
        // Attributes of arrays taken of scalar objects, and prefixes of attributes not declared.
        {"the high bound of a bit signal", Case("    when '0' => s <= s'high;\n    when others => null;\n"),
         Case("    when '0' => s <= bit'high;\n    when others => null;\n"),
         "prefix of attribute high is not a type mark (VHDL-1519)"},
        {"the length of an integer signal before VHDL-2008",
         Architecture("  assert n'length = 1;\n", "  signal n : integer range 0 to 7;\n"),
         Architecture("  assert n < 7 and v'length = 8 and v'high = 7 and v'ascending;\n",
                      "  signal n : integer range 0 to 7;\n  signal v : bit_vector(0 to 7);\n"),
         "prefix of attribute length should denote an array type (VHDL-1427)", false, "93", "93"},
        {"the image of a type not declared", InProcess("    report intger'image(5);\n"), InProcess("    report integer'image(5);\n"),
         "'intger' is not declared (VHDL-1241)"},
        {"the length of an element of a record not declared",
         InProcess("    assert rx.a'length = 2;\n", "    type rt is record a : bit_vector(1 downto 0); end record;\n    variable rv : rt;\n"),
         InProcess("    assert rv.a'length = 2;\n", "    type rt is record a : bit_vector(1 downto 0); end record;\n    variable rv : rt;\n"),
         "'rx' is not declared (VHDL-1241)"},
        // Choices of case statements and selected assignments, element types and result types
        // naming nothing declared.
        {"a case choice not declared", Case("    when '0' => null;\n    when one => null;\n"),
         Case("    when '0' => null;\n    when '1' => null;\n"), "'one' is not declared (VHDL-1241)"},
        {"a choice of a selected assignment not declared", Selected("'0' when \"00\", '1' when zero_one | \"11\", '0' when others"),
         Selected("'0' when \"00\", '1' when \"01\" | \"11\", '0' when others"), "'zero_one' is not declared (VHDL-1241)"},
        {"an array of an element type not declared", "package p is\n  type ra is array (0 to 3) of bt;\nend;\n",
         "package p is\n  type ra is array (0 to 3) of bit;\nend;\n", "'bt' is not declared (VHDL-1241)"},
        {"a function of a result type not declared", "package p is\n  function f (x : integer) return intger;\nend;\n",
         "package p is\n  function f (x : integer) return integer;\nend;\n", "'intger' is not declared (VHDL-1241)"},
        // Ranges whose literal bound is of no type of the other bound.
        {"a loop from an integer to a character", InProcess("    for i in 0 to '1' loop\n      s <= '0';\n    end loop;\n"),
         InProcess("    for i in 0 to 1 loop\n      s <= '0';\n    end loop;\n    for c in bit range '0' to '1' loop\n"
                   "      s <= c;\n    end loop;\n"),
         "types for range bounds are not compatible (VHDL-1280)"},
        {"an index constraint from an integer to a real", Architecture("", "  signal v : bit_vector(7 downto 0.0);\n"),
         Architecture("", "  signal v : bit_vector(7 downto 0);\n  signal t : time range 1 ns to 2 ns;\n"),
         "types for range bounds are not compatible (VHDL-1280)", false, "93", "93"},
        {"a generic's default naming nothing declared", "entity e is generic (g : integer := gg); end;\n",
         "entity e is generic (gg : integer := 1; g : integer := gg); end;\n", "'gg' is not declared (VHDL-1241)"},
        {"the range of an object not declared as an index constraint",
         Architecture("", "  signal v : bit_vector(3 downto 0);\n  signal w : bit_vector(vv'range);\n"),
         Architecture("", "  signal v : bit_vector(3 downto 0);\n  signal w : bit_vector(v'range);\n"),
         "'vv' is not declared (VHDL-1241)", false, "93", "93"},
        {"an access type to a type not declared", "package p is\n  type ip is access intger;\nend;\n",
         "package p is\n  type ip is access integer;\nend;\n", "'intger' is not declared (VHDL-1241)"},
        // A selector is discrete or a one-dimensional array of characters.
        {"case and selected assignments over a real, a record and an array of integers",
         Architecture("  process (r, x, v)\n  begin\n    case r is when others => null; end case;\n"
                      "    case x is when others => null; end case;\n    case v is when others => null; end case;\n"
                      "  end process;\n  with r select o <= '1' when others;\n",
                      "  type rec is record a : bit; end record;\n  type iv is array (0 to 1) of integer;\n"
                      "  signal r : real;\n  signal x : rec;\n  signal v : iv;\n  signal o : bit;\n"),
         Architecture("  process (s, b, n)\n  begin\n    case s is when \"ab\" => null; when others => null; end case;\n"
                      "    case b is when \"00\" => null; when others => null; end case;\n"
                      "    case n is when 0 => null; when others => null; end case;\n"
                      "  end process;\n  with n select o <= '1' when others;\n",
                      "  signal s : string(1 to 2);\n  signal b : bit_vector(1 downto 0);\n  signal n : integer;\n"
                      "  signal o : bit;\n"),
         "vhd(12): ERROR: case expression type 'real' is not a discrete or 1-dimensional character array type (VHDL-1036)\n"
         "vhd(13): ERROR: case expression type 'rec' is not a discrete or 1-dimensional character array type (VHDL-1036)\n"
         "vhd(14): ERROR: case expression type 'iv' is not a character array type (VHDL-1035)\n"
         "vhd(16): ERROR: case expression type 'real' is not a discrete or 1-dimensional character array type (VHDL-1036)"},
        // Literal choices of another type than the selector's.
        {"a character choice of an integer case", Case("    when 0 | '1' => null;\n    when others => null;\n", "n"),
         Case("    when 0 | 1 => null;\n    when 2 to 4 => null;\n    when others => null;\n", "n"),
         "type error near ''1''; expected type 'integer' (VHDL-1272)"},
        {"an integer range choice ending in a character", Case("    when 0 to '1' => null;\n    when others => null;\n", "n"),
         Case("    when 0 to 1 => null;\n    when others => null;\n", "n"),
         "types for range bounds are not compatible (VHDL-1280)", false, "93", "93"},
        {"a character choice selecting from a bit array", Selected("'0' when '0', '1' when others"),
         Selected("'0' when \"00\", '1' when others"), "type error near ''0''; expected type 'bit_vector' (VHDL-1272)"},
        // Units of physical types, guards, attribute specifications, protected-type methods, unit
        // names and component configurations.
        {"a physical literal of a unit not declared", Architecture("", "  constant d : time := 3 nss;\n"),
         Architecture("", "  constant d : time := 3 ns;\n"), "'nss' is not declared (VHDL-1241)", false, "93", "93"},
        {"a guard of type bit before VHDL-2008",
         Architecture("  b : block (s) begin\n    t <= guarded s;\n  end block;\n", "  signal s, t : bit;\n"),
         Architecture("  b : block (s = '1') begin\n    t <= guarded s;\n  end block;\n", "  signal s, t : bit;\n"),
         "type error near 's'; expected type 'boolean' (VHDL-1272)", false, "93", "93"},
        {"an attribute specification of a signal outside its region",
         Architecture("  p : process\n    attribute keep of s : signal is true;\n  begin\n    wait;\n  end process;\n",
                      "  signal s : bit;\n  attribute keep : boolean;\n"),
         Architecture("  p : process\n    variable v : bit;\n    attribute keep of v : variable is true;\n  begin\n"
                      "    wait;\n  end process;\n",
                      "  signal s : bit;\n  attribute keep : boolean;\n  attribute keep of s : signal is true;\n"),
         "'s' is not declared in 'p' (VHDL-1353)", false, "93", "93"},
        {"an attribute specification of a port in the architecture",
         "entity e is port (a : in bit); end;\narchitecture r of e is\n  attribute width : integer;\n"
         "  attribute width of a : signal is 8;\nbegin\nend;\n",
         "entity e is port (a : in bit);\n  attribute width : integer;\n  attribute width of a : signal is 8;\nend;\n"
         "architecture r of e is\nbegin\nend;\n",
         "'a' is not declared in 'r' (VHDL-1353)"},
        {"a method its protected type does not declare",
         "package pp is\n  type cnt is protected\n    procedure inc;\n  end protected;\nend;\n"
         "package body pp is\n  type cnt is protected body\n    variable n : natural := 0;\n"
         "    procedure inc is begin n := n + 1; end procedure;\n  end protected body;\nend;\n"
         "use work.pp.all;\n" + Architecture("  process\n  begin\n    c.n;\n    wait;\n  end process;\n",
                                             "  shared variable c : cnt;\n"),
         "package pp is\n  type cnt is protected\n    procedure inc;\n  end protected;\nend;\n"
         "package body pp is\n  type cnt is protected body\n    variable n : natural := 0;\n"
         "    procedure inc is begin n := n + 1; end procedure;\n  end protected body;\nend;\n"
         "use work.pp.all;\n" + Architecture("  process\n  begin\n    c.inc;\n    wait;\n  end process;\n",
                                             "  shared variable c : cnt;\n"),
         "'n' is not declared in 'c' (VHDL-1353)"},
        // A label, a subprogram, an entity or an architecture names the region it encloses.
        {"expanded names through enclosing constructs that do not declare the suffix",
         "entity e is generic (n : integer := 1); end;\n"
         "architecture a of e is\n"
         "  function f (x : integer) return integer is\n"
         "  begin\n"
         "    return f.y;\n"
         "  end;\n"
         "  constant d : integer := e.m;\n"
         "begin\n"
         "  p : process\n"
         "    variable v : integer;\n"
         "  begin\n"
         "    l1 : for j in 0 to 3 loop\n"
         "      v := l1.k;\n"
         "      v := p.w;\n"
         "    end loop;\n"
         "    wait;\n"
         "  end process;\n"
         "  b : block begin\n"
         "    assert b.z = 1;\n"
         "  end block;\n"
         "end;\n",
         "entity e is generic (n : integer := 1); port (i : in bit); end;\n"
         "architecture a of e is\n"
         "  constant k : integer := 2;\n"
         "  signal s : bit;\n"
         "  function f (x : integer) return integer is\n"
         "    variable t : integer := f.x;\n"
         "  begin\n"
         "    return f.x + f.t;\n"
         "  end;\n"
         "  function f (x : bit) return bit is begin return f.x; end;\n"
         "  procedure q (x : integer; y : out integer) is begin y := q.x; end;\n"
         "begin\n"
         "  p : process\n"
         "    variable v : integer;\n"
         "    type r is record a : integer; end record;\n"
         "    variable rv : r;\n"
         "  begin\n"
         "    l1 : for j in 0 to 3 loop\n"
         "      l2 : for m in 0 to 3 loop\n"
         "        v := l1.j + l2.m + p.v + p.rv.a + a.k + e.n;\n"
         "      end loop;\n"
         "    end loop;\n"
         "    s <= e.i;\n"
         "    wait;\n"
         "  end process;\n"
         "  b : block\n"
         "    constant c : integer := 3;\n"
         "  begin\n"
         "    s <= a.s;\n"
         "    g : for gi in 0 to b.c generate\n"
         "      constant d : integer := b.c;\n"
         "    begin\n"
         "    end generate;\n"
         "  end block;\n"
         "end;\n",
         "vhd(5): ERROR: 'y' is not declared in 'f' (VHDL-1353)\n"
         "vhd(7): ERROR: 'm' is not declared in 'e' (VHDL-1353)\n"
         "vhd(13): ERROR: 'k' is not declared in 'l1' (VHDL-1353)\n"
         "vhd(14): ERROR: 'w' is not declared in 'p' (VHDL-1353)\n"
         "vhd(19): ERROR: 'z' is not declared in 'b' (VHDL-1353)"},
        {"a package named by its simple name after a use clause of its declarations",
         "package g is\n  constant c : natural := 3;\nend;\nuse work.g.all;\n" +
             Architecture("", "  constant k : natural := g.c;\n"),
         "package g is\n  constant c : natural := 3;\nend;\nuse work.g.all;\n" +
             Architecture("", "  constant k : natural := work.g.c + c;\n"),
         "'g' is not declared (VHDL-1241)", false, "93", "93"},
        // A use clause of a unit makes its name visible, and only it: the names after it are judged.
        {"names after a use clause of a package unit",
         "package g is\n  constant c : natural := 3;\nend;\nuse work.g;\n" +
             Architecture("", "  constant k : natural := g.cc;\n  constant j : natural := c;\n"),
         "package g is\n  constant c : natural := 3;\nend;\nuse work.g;\n" +
             Architecture("", "  constant k : natural := g.c;\n  constant j : natural := work.g.c;\n"),
         "vhd(7): ERROR: 'cc' is not declared in 'g' (VHDL-1353)\nvhd(8): ERROR: 'c' is not declared (VHDL-1241)", false, "93",
         "93"},
        {"a named aggregate leaving elements of its constrained target",
         Architecture("", "  signal v : bit_vector(3 downto 0) := (3 => '1', 2 => '0');\n"),
         Architecture("", "  signal v : bit_vector(3 downto 0) := (3 | 2 => '1', 1 downto 0 => '0');\n"),
         "some element(s) in aggregate are missing (VHDL-1246)", false, "93", "93"},
        {"a named aggregate choosing past its constrained target",
         Architecture("", "  constant k : bit_vector(0 to 3) := (0 to 3 => '0', 4 => '1');\n"),
         Architecture("", "  constant k : bit_vector(0 to 4) := (0 to 3 => '0', 4 => '1');\n"),
         "choice 4 is out of range 0 to 3 for the index subtype (VHDL-1048)"},
        {"every instance configured after one of them", Configured("u1 : leaf", "all : leaf"), Configured("u1 : leaf", "others : leaf"),
         "'u1' already has a binding (VHDL-1212)", false, "93", "93"},
        {"an instance configured after the others", Configured("others : leaf", "u1 : leaf"), Configured("u2, u3 : leaf", "u1 : leaf"),
         "'u1' already has a binding (VHDL-1212)", false, "93", "93"},
        {"every instance bound by a specification after one of them", Specified("u1 : leaf", "all : leaf", false),
         Specified("u1 : leaf", "others : leaf", false), "'u1' already has a binding (VHDL-1212)", false, "93", "93"},
        {"an instance bound by a specification after all of them, in a block", Specified("all : leaf", "u1 : leaf", true),
         Specified("u2 : leaf", "u1 : leaf", true), "'u1' already has a binding (VHDL-1212)", false, "93", "93"},
        {"an instance bound by two specifications", Specified("u1 : leaf", "u1 : leaf", false),
         Specified("u1 : leaf", "u2 : leaf", false), "'u1' already has a binding (VHDL-1212)", false, "93", "93"},
        {"a choice of a matching case written twice",
         "library ieee;\nuse ieee.std_logic_1164.all;\n" +
             Architecture("  process (all) begin\n    case? s is\n      when \"1-\" => null;\n      when \"1-\" => null;\n"
                          "      when others => null;\n    end case?;\n  end process;\n",
                          "  signal s : std_logic_vector(1 downto 0);\n"),
         "library ieee;\nuse ieee.std_logic_1164.all;\n" +
             Architecture("  process (all) begin\n    case? s is\n      when \"1-\" => null;\n      when \"01\" => null;\n"
                          "      when others => null;\n    end case?;\n  end process;\n",
                          "  signal s : std_logic_vector(1 downto 0);\n"),
         "vhd(10): ERROR: choice '\"1-\"' is already covered (VHDL-1045)"},
        {"files of pointers, of files and of two-dimensional arrays",
         "package p is\n  type a is access integer;\n  type f is file of a;\n  type m2 is array (0 to 1, 0 to 1) of bit;\n"
         "  type g is file of m2;\n  type h is file of f;\nend;\n",
         "package p is\n  type r is record a : integer; b : bit_vector(0 to 1); end record;\n  type f is file of r;\n"
         "  type g is file of string;\n  subtype s is integer range 0 to 3;\n  type h is file of s;\nend;\n",
         "vhd(3): ERROR: designated type of a file type cannot be another file type, access type, protected type, or "
         "formal generic type (VHDL-1465)\n"
         "vhd(5): ERROR: designated type of a file type cannot be a multidimensional array type (VHDL-1466)\n"
         "vhd(6): ERROR: designated type of a file type cannot be another file type, access type, protected type, or "
         "formal generic type (VHDL-1465)", false, "93", "93"},
        {"a pointer to a file", "package p is\n  type f is file of integer;\n  type a is access f;\nend;\n",
         "package p is\n  type f is file of integer;\n  type a is access integer;\nend;\n",
         "designated type of an access type cannot be a file type (VHDL-1456)", false, "93", "93"},
        {"a package's subprogram declared again in its body",
         "package p is\n  function f (x : integer) return integer;\nend;\npackage body p is\n"
         "  function f (x : integer) return integer;\n  function f (x : integer) return integer is begin return x; end;\nend;\n",
         "package p is\n  function f (x : integer) return integer;\nend;\npackage body p is\n"
         "  function f (x : integer) return integer is begin return x; end;\nend;\n",
         "a homograph of 'f' is already declared in this region (VHDL-1005)", false, "93", "93"},
        // Instances are configured by the name of their component.
        {"instances configured by an entity name and an undeclared name", Configured("u1 : top", "u2, u3 : nosuch"),
         Configured("u1 : leaf", "u2, u3 : leaf"),
         "vhd(13): ERROR: 'top' is not a component (VHDL-1225)\nvhd(14): ERROR: 'nosuch' is not declared (VHDL-1241)", false,
         "93", "93"},
        {"a configuration of a label its architecture lacks", Configured("u1 : leaf", "u4 : leaf"),
         Configured("u1 : leaf", "u2, u3 : leaf"), "'u4' is not declared (VHDL-1241)", false, "93", "93"},
        {"a configuration of a label the architecture of a bound entity lacks", Nested("m2"), Nested("m1"),
         "'m2' is not declared (VHDL-1241)", false, "93", "93"},
        {"an instance bound by a specification of an entity name", Specified("u1 : top", "u2 : leaf", true),
         Specified("u1 : leaf", "u2 : leaf", true), "'top' is not a component (VHDL-1225)", false, "93", "93"},
        // Names selected through a package or a package instance by path, and names that two use
        // clauses bring (neither is visible unless both overload).
        {"a constant its package does not declare, by path", kByPath + Architecture("", "  signal s : integer := work.p.cc;\n"),
         kByPath + Architecture("", "  signal s : integer := work.p.c;\n"),
         "'cc' is not declared in 'p' (VHDL-1353)", false, "93", "93"},
        {"a type and a literal its package does not declare, by path",
         kByPath + Architecture("", "  signal s : work.p.colour := work.p.red;\n"),
         kByPath + Architecture("", "  signal s : work.p.color := work.p.green;\n"),
         "'colour' is not declared in 'p' (VHDL-1353)", false, "93", "93"},
        {"a constant a nested package does not declare", kNested + Architecture("", "  signal s : integer := work.p.inner.c;\n"),
         kNested + Architecture("", "  signal s : integer := work.p.inner.z;\n"), "'c' is not declared in 'inner' (VHDL-1353)"},
        {"a record constant a nested package does not declare, its element selected",
         kNestedRecord + Architecture("", "  signal s : integer := work.p.inner.rr.f;\n"),
         kNestedRecord + Architecture("", "  signal s : integer := work.p.inner.r.f;\n"), "'rr' is not declared in 'inner' (VHDL-1353)"},
        {"a use clause of a name its package does not declare", kByPath + "use work.p.cc;\n" + kEntity,
         kByPath + "use work.p.c;\n" + kEntity, "'cc' is not declared in 'p' (VHDL-1353)", false, "93", "93"},
        {"an element of a package instance named by path", kCounted + Architecture("", "  signal s : integer := work.g.cc;\n"),
         kCounted + Architecture("", "  signal s : integer := work.g.c;\n"), "'cc' is not declared in 'g' (VHDL-1353)"},
        {"a method of a protected type seen through a package instance",
         kCounted + Architecture("  process begin sv.incr; wait; end process;\n", "  shared variable sv : work.g.pt;\n"),
         kCounted + Architecture("  process begin sv.inc; wait; end process;\n", "  shared variable sv : work.g.pt;\n"),
         "'incr' is not declared in 'sv' (VHDL-1353)"},
        // What names by path do not see: a generic of a package instance, any declaration of an
        // uninstantiated package from outside it, the declarations of a package body through
        // the package's name.
        {"a generic of a package instance named by path", kCounted + Architecture("", "  signal s : integer := work.g.n;\n"),
         kCounted + Architecture("", "  signal s : integer := work.g.c;\n"), "'n' is not declared in 'g' (VHDL-1353)"},
        {"a constant of an uninstantiated package named by path", kCounted + Architecture("", "  signal s : integer := work.gp.c;\n"),
         kCounted + Architecture("", "  signal s : integer := work.g.c;\n"), "'c' is not declared in 'gp' (VHDL-1353)"},
        {"a constant of a package body named by path in that body",
         "package p is\n  function f return integer;\nend;\npackage body p is\n  constant hidden : integer := 2;\n"
         "  function f return integer is begin return work.p.hidden; end;\nend;\n",
         "package p is\n  function f return integer;\n  constant shown : integer := 2;\nend;\npackage body p is\n"
         "  constant hidden : integer := work.p.shown;\n  function f return integer is begin return hidden + p.shown; end;\nend;\n",
         "'hidden' is not declared in 'p' (VHDL-1353)", false, "93", "93"},
        // Two instances of one generic package declare two homographs of each name.
        {"a constant two instances of one package bring",
         kCounted + "package h is new work.gp generic map (n => 3);\nuse work.g.all;\nuse work.h.all;\n" +
             Architecture("", "  signal s : integer := c;\n"),
         kCounted + "package h is new work.gp generic map (n => 3);\nuse work.g.all;\nuse work.g.c;\n" +
             Architecture("", "  signal s : integer := c + work.h.c;\n"),
         "multiple conflicting declarations of 'c' possibly from multiple 'use' clauses (VHDL-1391)"},
        {"a constant two use clauses bring", Homographs("use work.p1.all;\nuse work.p2.all;\n" + Architecture("", "  signal s : integer := k;\n")),
         Homographs("use work.p1.all;\nuse work.p2.all;\n" + Architecture("", "  signal s : integer := work.p1.k + work.p2.k;\n")),
         "multiple conflicting declarations of 'k' possibly from multiple 'use' clauses (VHDL-1391)", false, "93", "93"},
        {"a type of a use clause of the entity and one of the architecture",
         Homographs("use work.p1.all;\nentity e is end;\nuse work.p2.all;\narchitecture a of e is\n  signal w : word;\nbegin\nend;\n"),
         Homographs("use work.p1.all;\nentity e is end;\nuse work.p2.all;\narchitecture a of e is\n  signal w : work.p2.word;\n"
                    "  constant k : integer := 7;\n  signal s : integer := k;\nbegin\nend;\n"),
         "multiple conflicting declarations of 'word' possibly from multiple 'use' clauses (VHDL-1391)", false, "93", "93"},
        {"a constant of one use clause and a function of another",
         Homographs("use work.p1.all;\nuse work.p3.all;\n" + Architecture("", "  signal s : integer := k;\n")),
         Homographs("use work.p1.k;\nuse work.p2.ka;\nuse work.p3.all;\n" + Architecture("", "  signal s : integer := ka + work.p3.k;\n")),
         "multiple conflicting declarations of 'k' possibly from multiple 'use' clauses (VHDL-1391)", false, "93", "93"},
        {"a constant of one use clause and a literal of another, in a process",
         Homographs("use work.p1.all;\n" + Architecture("  process\n    use work.p2.all;\n    variable v : integer;\n  begin\n"
                                                         "    v := red;\n    wait;\n  end process;\n")),
         Homographs("use work.p1.all;\n" + Architecture("  process\n    use work.p2.all;\n    variable v : integer;\n"
                                                         "    variable c : color := blue;\n  begin\n    v := work.p1.red;\n    wait;\n"
                                                         "  end process;\n")),
         "multiple conflicting declarations of 'red' possibly from multiple 'use' clauses (VHDL-1391)", false, "93", "93"},
        // Types given as values, and the index subtypes and resolution functions of type
        // definitions.
        {"a type as an operand", Architecture("", "  signal n : integer := integer + 1;\n"),
         Architecture("", "  signal n : integer := integer'high - 1;\n"), "'integer' is illegal in an expression (VHDL-1312)",
         false, "93", "93"},
        {"a type and an entity as initial values", Architecture("", "  constant c : integer := e;\n  signal n : integer := integer;\n"),
         Architecture("", "  constant c : integer := integer'high;\n  signal n : integer := c;\n"),
         "'e' is illegal in an expression (VHDL-1312)\n'integer' is illegal in an expression (VHDL-1312)", false, "93", "93"},
        {"a subtype as the bound of an index range", "package p is\n  type t is array (natural to 3) of bit;\nend;\n",
         "package p is\n  type t is array (natural range 0 to 3) of bit;\nend;\n",
         "'natural' is illegal in an expression (VHDL-1312)", false, "93", "93"},
        {"an index subtype not declared", "package p is\n  type t is array (nat range <>) of bit;\nend;\n",
         "package p is\n  type t is array (natural range <>) of bit;\nend;\n", "'nat' is not declared (VHDL-1241)", false,
         "93", "93"},
        {"a resolution function not declared", "package p is\n  subtype rb is wired bit;\nend;\n",
         "package p is\n  function wired (v : bit_vector) return bit;\n  subtype rb is wired bit;\nend;\n",
         "'wired' is not declared (VHDL-1241)", false, "93", "93"},
        // A record constraint constrains elements of the record, each once.
        {"record constraints of no element, of one element twice and of a range",
         "package p is\n  type r is record a : bit_vector; b : bit_vector; end record;\n  subtype r1 is r(c(1 downto 0));\n"
         "  signal s : r(a(1 downto 0), a(0 to 1));\n  constant k : r(3) := (a => \"0\", b => \"1\");\nend;\n",
         "package p is\n  type r is record a : bit_vector; b : bit_vector; end record;\n  subtype r1 is r(a(1 downto 0));\n"
         "  signal s : r(b(1 downto 0), A(0 to 1));\n  constant k : r1(b(0 to 0)) := (a => \"01\", b => \"1\");\nend;\n",
         "vhd(3): ERROR: 'c' is not a record element (VHDL-1351)\n"
         "vhd(4): ERROR: record element 'a' is already constrained (VHDL-1629)\n"
         "vhd(5): ERROR: bad record element constraint (VHDL-1685)"},
        {"an element resolution function not declared",
         "package p is\n  subtype rv is (wired) bit_vector;\n  signal s : (wired) bit_vector(3 downto 0);\nend;\n",
         "package p is\n  function wired (v : bit_vector) return bit;\n  subtype rv is (wired) bit_vector;\n"
         "  signal s : (wired) bit_vector(3 downto 0);\nend;\n",
         "vhd(2): ERROR: 'wired' is not declared (VHDL-1241)\nvhd(3): ERROR: 'wired' is not declared (VHDL-1241)"},
        {"a type as a delayed value", InProcess("    s <= bit after 1 ns;\n"), InProcess("    s <= '1' after 1 ns;\n"),
         "'bit' is illegal in an expression (VHDL-1312)", false, "93", "93"},
        {"a component as an operand", Architecture("  s <= c and s;\n", "  signal s : bit;\n  component c is end component;\n"),
         Architecture("  u : c;\n  s <= not s;\n", "  signal s : bit;\n  component c is end component;\n"),
         "'c' is illegal in an expression (VHDL-1312)", false, "93", "93"},
        {"a package as a returned value",
         "package p is\n  constant c : integer := 1;\n  function f return integer;\nend;\n"
         "package body p is\n  function f return integer is begin return p; end;\nend;\n",
         "package p is\n  constant c : integer := 1;\n  function f return integer;\nend;\n"
         "package body p is\n  function f return integer is begin return c; end;\nend;\n",
         "'p' is illegal in an expression (VHDL-1312)", false, "93", "93"},
        {"a process label as a signal's value",
         Architecture("  pr : process\n  begin\n    s <= pr;\n    wait;\n  end process;\n", "  signal s : bit;\n"),
         Architecture("  pr : process\n  begin\n    s <= not s;\n    wait;\n  end process pr;\n", "  signal s : bit;\n"),
         "'pr' is illegal in an expression (VHDL-1312)", false, "93", "93"},
        {"a type as the condition of an if", InProcess("    if bit then\n      s <= '1';\n    end if;\n"),
         InProcess("    if s = '1' then\n      s <= '0';\n    end if;\n"), "'bit' is illegal in an expression (VHDL-1312)", false,
         "93", "93"},
        {"a process label as the condition of its assertion",
         Architecture("  pr : process\n  begin\n    assert pr report \"x\";\n    wait;\n  end process;\n"),
         Architecture("  pr : process\n  begin\n    assert pr'path_name /= \"\" report \"x\";\n    wait;\n  end process;\n"),
         "'pr' is illegal in an expression (VHDL-1312)", false, "93", "93"},
        {"an integer as the condition of an exit",
         InProcess("    for i in 0 to 3 loop\n      exit when n;\n    end loop;\n", "    variable n : integer;\n"),
         InProcess("    for i in 0 to 3 loop\n      exit when n = i;\n    end loop;\n", "    variable n : integer;\n"),
         "0 definitions of operator \"??\" match here (VHDL-1052)"},
        // A label hides a type or an object of its name from the whole region it is declared in.
        {"an attribute of a type its loop label hides",
         Architecture("  process\n  begin\n    t : for i in 0 to 1 loop\n      report t'image(x0);\n    end loop;\n    wait;\n"
                      "  end process;\n", "  type t is (x0, x1);\n"),
         Architecture("  process\n  begin\n    l : for i in 0 to 1 loop\n      report t'image(x0);\n    end loop;\n    wait;\n"
                      "  end process;\n", "  type t is (x0, x1);\n"),
         "prefix of 'image' should denote a scalar type (VHDL-1377)", false, "93", "93"},
        {"an attribute of a type its if label hides",
         Architecture("  process\n  begin\n    t : if true then\n      q <= t'succ(x0);\n    end if;\n    wait;\n"
                      "  end process;\n", "  type t is (x0, x1);\n  signal q : t;\n"),
         Architecture("  process\n  begin\n    l : if true then\n      q <= t'succ(x0);\n    end if;\n    wait;\n"
                      "  end process;\n", "  type t is (x0, x1);\n  signal q : t;\n"),
         "prefix of attribute succ should be a discrete or physical type or subtype (VHDL-1190)"},
        {"an attribute of a constant a process label hides",
         "package p is constant c : bit_vector(3 downto 0) := \"0000\"; end;\nuse work.p.all;\n" +
             Architecture("  c : process\n  begin\n    n <= c'length;\n    wait;\n  end process;\n", "  signal n : integer;\n"),
         "package p is constant c : bit_vector(3 downto 0) := \"0000\"; end;\nuse work.p.all;\n" +
             Architecture("  pr : process\n  begin\n    n <= c'length;\n    wait;\n  end process;\n", "  signal n : integer;\n"),
         "prefix of `Length attribute should be an array, array type, or subtype (VHDL-1191)"},
        {"a library as a variable's value", InProcess("    n := work;\n", "    variable n : integer;\n"),
         InProcess("    n := 1;\n", "    variable n : integer;\n"), "'work' is illegal in an expression (VHDL-1312)", false, "93", "93"},
        {"an alias of a constrained type", "package p is\n  alias bv8 is bit_vector(7 downto 0);\nend;\n",
         "package p is\n  subtype bv8 is bit_vector(7 downto 0);\n  constant c : bv8 := (others => '0');\n"
         "  alias lo : bit_vector(3 downto 0) is c(3 downto 0);\n  alias int is integer;\nend;\n",
         "target of alias declaration is not a legal object (VHDL-1396)", false, "93", "93"},
        {"an alias of a literal and of a function without their signatures",
         "package p is\n  type color is (red, green);\n  function f (x : integer) return integer;\n  alias first : color is red;\n"
         "  alias g is f;\nend;\n",
         "package p is\n  type color is (red, green);\n  function f (x : integer) return integer;\n"
         "  alias first is red [return color];\n  alias g is f [integer return integer];\n  constant k : color := red;\n"
         "  alias kk : color is k;\nend;\n",
         "signature is required if the non-object alias name denotes a subprogram or enumeration literal (VHDL-1398)", false,
         "93", "93"},
        {"a subtype indication on an alias of a type and of a function",
         "package p is\n  function f (x : integer) return integer;\n  alias i2 : integer is integer;\n"
         "  alias g : integer is f [integer return integer];\nend;\n",
         "package p is\n  function f (x : integer) return integer;\n  alias i2 is integer;\n"
         "  alias g is f [integer return integer];\n  constant k : integer := 1;\n  alias kk : natural is k;\nend;\n",
         "vhd(3): ERROR: subtype indication may not appear in a non-object alias declaration (VHDL-1397)\n"
         "vhd(4): ERROR: subtype indication may not appear in a non-object alias declaration (VHDL-1397)",
         false, "93", "93"},
        {"aliases of an object, an element and a slice of other base types",
         "package p is\n  signal s : bit_vector(7 downto 0);\n  constant k : integer := 1;\n  alias a : integer is s;\n"
         "  alias b : integer is s(3);\n  alias c : bit is k;\n  alias d : string is s(3 downto 0);\nend;\n",
         "package p is\n  signal s : bit_vector(7 downto 0);\n  constant k : integer := 1;\n  alias a : bit_vector is s;\n"
         "  alias b : bit is s(3);\n  alias c : natural is k;\n  alias d : bit_vector(3 downto 0) is s(3 downto 0);\nend;\n",
         "vhd(4): ERROR: base type of object alias declaration must be the same as that of the subtype indication's type mark (VHDL-1394)\n"
         "vhd(5): ERROR: base type of object alias declaration must be the same as that of the subtype indication's type mark (VHDL-1394)\n"
         "vhd(6): ERROR: base type of object alias declaration must be the same as that of the subtype indication's type mark (VHDL-1394)\n"
         "vhd(7): ERROR: base type of object alias declaration must be the same as that of the subtype indication's type mark (VHDL-1394)",
         false, "93", "93"},
        // Concurrent assignments to guarded signals, and guarded ones outside guarded blocks.
        {"an unguarded concurrent assignment to a bus signal", Guarded("  d <= '1' when g else '0';\n"), Guarded(kGuardedTwin),
         "signal assignment must be guarded because the target is guarded (VHDL-1772)", false, "93", "93"},
        {"a guarded selected assignment in a block without a guard",
         Guarded("  b : block begin\n    with g select r <= guarded '1' when true, '0' when false;\n  end block;\n"),
         Guarded(kGuardedTwin), "guarded signal assignment is not in a guarded block (VHDL-1300)", false, "93", "93"},
        {"a constrained array of arrays of a type not declared",
         "package p is\n  type va is array (natural range <>) of bit_vector;\n  signal w : vaa(0 to 1)(3 downto 0);\nend;\n",
         "package p is\n  type va is array (natural range <>) of bit_vector;\n  signal w : va(0 to 1)(3 downto 0);\nend;\n",
         "'vaa' is not declared (VHDL-1241)"},
        {"an actual of the generic map of a package instance not declared",
         "package gp is generic (n : integer := 1); constant c : integer := n; end;\npackage g is new work.gp generic map (n => nn);\n",
         "package gp is generic (n : integer := 1); constant c : integer := n; end;\npackage g is new work.gp generic map (n => 3);\n",
         "'nn' is not declared (VHDL-1241)"},
        // The generic maps of package instances name the package's generics, and a value of a
        // generic type is of the type the map gives (an entity's map alike).
        // An object of a package instance is of the type the instance gives its generic type, or
        // of its own declared type.
        {"values of a package instance's objects where other types are wanted",
         kArrayPackage + "  constant c1 : integer := work.ip.s(0);\n  constant c2 : integer := k;\n"
                         "  constant c3 : bit_vector(0 to 2) := work.ip.s;\n  constant c4 : integer := s(1);\n"
                         "  constant c5 : integer := work.ip.w;\nend;\n",
         kArrayPackage + "  constant c1 : bit := work.ip.s(0);\n  constant c2 : bit := k;\n  constant c3 : work.ip.arr := work.ip.s;\n"
                         "  constant c4 : bit := s(1) and w(2);\n  constant c5 : bit_vector(0 to 2) := work.ip.w;\nend;\n",
         "vhd(11): ERROR: type error near 's'; expected type 'integer' (VHDL-1272)\n"
         "vhd(12): ERROR: type error near 'k'; expected type 'integer' (VHDL-1272)\n"
         "vhd(13): ERROR: type error near 's'; expected type 'bit_vector' (VHDL-1272)\n"
         "vhd(14): ERROR: type error near 's'; expected type 'integer' (VHDL-1272)\n"
         "vhd(15): ERROR: type error near 'w'; expected type 'integer' (VHDL-1272)"},
        // Only an uninstantiated package, found, is instantiated.
        {"an instance of a package not analysed", kGenericPackage + "package g is new work.gtt generic map (t => integer, v => 3);\n",
         kGenericPackage + "package g is new work.gt generic map (t => integer, v => 3);\n",
         "vhd(5): ERROR: Unit 'gtt' is not yet analyzed (VHDL-1485)"},
        {"an instance of a package without generics",
         "package p2 is\n  constant d : integer := 1;\nend;\npackage g is new work.p2;\n",
         "package p2 is\n  generic (d : integer := 1);\nend;\npackage g is new work.p2;\n",
         "vhd(4): ERROR: 'p2' is not an uninstantiated package (VHDL-1571)"},
        {"an instance of an instance",
         kGenericPackage + "package g is new work.gt generic map (t => integer, v => 3);\npackage h is new work.g;\n",
         kGenericPackage + "package g is new work.gt generic map (t => integer, v => 3);\n"
                           "package h is new work.gt generic map (t => bit, v => '1');\n",
         "vhd(6): ERROR: 'g' is not an uninstantiated package (VHDL-1571)"},
        // The package an interface package names is an uninstantiated package, found.
        {"an interface package of a package not analysed",
         kGenericPackage + "entity e is generic (package ip is new work.gtt generic map (<>)); end;\n",
         kGenericPackage + "entity e is generic (package ip is new work.gt generic map (<>)); end;\n",
         "vhd(5): ERROR: Unit 'gtt' is not yet analyzed (VHDL-1485)"},
        {"an interface package of a package without generics",
         "package p2 is\n  constant d : integer := 1;\nend;\nentity e is generic (package ip is new work.p2 generic map (<>)); end;\n",
         "package p2 is\n  generic (d : integer := 1);\nend;\nentity e is generic (package ip is new work.p2 generic map (<>)); end;\n",
         "vhd(4): ERROR: 'p2' is not an uninstantiated package (VHDL-1571)"},
        {"a formal the generic clause of a package instance lacks", kGenericPackage + "package g is new work.gt generic map (t => integer, m => 3);\n",
         kGenericPackage + "package g is new work.gt generic map (t => integer, v => 3);\n", "formal m is not declared (VHDL-1084)"},
        {"a declaration of the package named as a formal of its instance", kGenericPackage + "package g is new work.gt generic map (t => bit, c => '1');\n",
         kGenericPackage + "package g is new work.gt generic map (t => bit, v => '1');\n", "formal 'c' is not a generic (VHDL-1083)"},
        {"a real for a generic of the type given to the instance", kGenericPackage + "package g is new work.gt generic map (t => integer, v => 0.5);\n",
         kGenericPackage + "package g is new work.gt generic map (t => real, v => 0.5);\n",
         "type error near '0.5'; expected type 'integer' (VHDL-1272)"},
        {"an integer for a generic of the type given by position", kGenericPackage + "package g is new work.gt generic map (bit, 1);\n",
         kGenericPackage + "package g is new work.gt generic map (natural, 1);\n", "type error near '1'; expected type 'bit' (VHDL-1272)"},
        {"a string for a generic of the type given to an entity's instance",
         "entity ge is generic (type t; v : t); port (o : out t); end;\narchitecture a of ge is begin o <= v; end;\n" +
             Architecture("  u : entity work.ge generic map (t => integer, v => \"10\") port map (o => s);\n", "  signal s : integer;\n"),
         "entity ge is generic (type t; v : t); port (o : out t); end;\narchitecture a of ge is begin o <= v; end;\n" +
             Architecture("  u : entity work.ge generic map (t => bit_vector(1 downto 0), v => \"10\") port map (o => open);\n"),
         "type error near '\"10\"'; expected type 'integer' (VHDL-1272)"},
        // Elements of the records an array object holds, of its own types and of a package
        // instance's.
        {"an element the records of an array lack",
         Architecture("  s <= r(0).b;\n", "  type rt is record a : bit; end record;\n  type ra is array (0 to 1) of rt;\n  signal r : ra;\n"
                                         "  signal s : bit;\n"),
         Architecture("  s <= r(0).a;\n  r(1).a <= s;\n", "  type rt is record a : bit; end record;\n  type ra is array (0 to 1) of rt;\n"
                                                        "  signal r : ra;\n  signal s : bit;\n"),
         "'b' is not declared in 'r' (VHDL-1353)", false, "93", "93"},
        {"an element the records of an array of a package instance lack",
         "package gp is\n  generic (n : integer := 1);\n  type rt is record a : bit; end record;\n"
         "  type ra is array (natural range <>) of rt;\nend;\npackage g is new work.gp generic map (n => 2);\nuse work.g.all;\n" +
             Architecture("  s <= r(1).b;\n", "  signal r : ra(0 to 1);\n  signal s : bit;\n"),
         "package gp is\n  generic (n : integer := 1);\n  type rt is record a : bit; end record;\n"
         "  type ra is array (natural range <>) of rt;\nend;\npackage g is new work.gp generic map (n => 2);\nuse work.g.all;\n" +
             Architecture("  s <= r(1).a;\n", "  signal r : ra(0 to 1);\n  signal s : bit;\n"),
         "'b' is not declared in 'r' (VHDL-1353)"},
        // The methods of a protected type and their bodies in the protected body.
        {"a method of a protected type without its body", Protected(kMethodBodies.substr(kGetBody.size())),
         Protected(kMethodBodies), "subprogram 'get' does not have a body (VHDL-1255)"},
        {"a method body whose parameter is named apart from its declaration",
         Protected("    procedure add (w : integer) is begin n := n + w; end;\n" + kMethodBodies),
         Protected(kMethodBodies), "subprogram 'add' does not conform with its declaration (VHDL-1413)"},
        {"a method given two bodies", Protected(kMethodBodies + kGetBody), Protected(kMethodBodies),
         "a homograph of 'get' is already declared in this region (VHDL-1005)"},
        {"an actual for a method without parameters",
         Protected(kMethodBodies) + "use work.pp.all;\n" + Architecture("  process begin v.inc(1); wait; end process;\n", "  shared variable v : counter;\n"),
         Protected(kMethodBodies) + "use work.pp.all;\n" + Architecture("  process begin v.inc; wait; end process;\n", "  shared variable v : counter;\n"),
         "'inc' expects 0 arguments (VHDL-1311)\n" + std::string(" 'inc' is declared here (VHDL-1259)")},
        {"an overloaded method given actuals neither overload takes",
         Protected(kMethodBodies) + "use work.pp.all;\n" + Architecture("  process begin v.add(1, 2); wait; end process;\n", "  shared variable v : counter;\n"),
         Protected(kMethodBodies) + "use work.pp.all;\n" + Architecture("  process begin v.add(1); v.add(\"01\"); wait; end process;\n", "  shared variable v : counter;\n"),
         "could not find a match for subprogram 'add' (VHDL-1773)"},
        {"an actual for a method function of a scalar result, and the function called as a procedure",
         Protected(kMethodBodies) + "use work.pp.all;\n" +
             Architecture("  process\n    variable k : natural;\n  begin\n    k := v.get(1);\n    v.get;\n    wait;\n  end process;\n",
                          "  shared variable v : counter;\n"),
         Protected(kMethodBodies) + "use work.pp.all;\n" +
             Architecture("  process\n    variable k : natural;\n  begin\n    k := v.get;\n    k := v.get + 1;\n    wait;\n  end process;\n",
                          "  shared variable v : counter;\n"),
         "'get' expects 0 arguments (VHDL-1311)\n'get' is not a subprogram (VHDL-1237)"},
        // Calls through package instances, interface packages and aliases of subprograms.
        {"three actuals through an instance that is a library unit", Through("    n := work.fi.f(1, 2, 3);\n"),
         Through("    n := work.fi.f(1, 2) + work.fi.f('1') + work.fi.f(x => '0');\n"),
         "could not find a match for subprogram 'f' (VHDL-1773)"},
        {"an actual for no parameter through a local instance", Through("    n := lp.f(z => '1');\n"),
         Through("    n := lp.f(x => '1') + lp.f(y => 2, x => 1);\n"), "could not find a match for subprogram 'f' (VHDL-1773)"},
        {"three actuals through an interface package", Through("    n := ip.f(1, 2, 3);\n"), Through("    n := ip.f(1, 2);\n"),
         "could not find a match for subprogram 'f' (VHDL-1773)"},
        {"two actuals through an alias of a function of one", Through("    n := ga(1, 2);\n"), Through("    n := ga(1) + ga(x => 2);\n"),
         "'g' expects 1 arguments (VHDL-1311)\n" + std::string(" 'g' is declared here (VHDL-1259)")},
        {"a boolean through an alias of a function of an integer", Through("    n := ga(true);\n"), Through("    n := ga(n);\n"),
         "type error near 'true'; expected type 'integer' (VHDL-1272)"},
        // Calls that two overloads take alike, where no context tells them apart.
        {"a literal of two enumeration types", Overloaded("    p(aa);\n"), Overloaded("    p(bb);\n    p(cc);\n    p(t1'(aa));\n"),
         "'p' has 2 possible matching identifiers (VHDL-1146)\n" + std::string(" first match for 'p' found here (VHDL-1412)")},
        {"a character literal of bit and of character for functions of one result",
         Overloaded("    n := f('1') + 1;\n"), Overloaded("    n := f(bit'('1')) + f('a');\n    b := h(1);\n    n := h(1);\n"),
         "'f' has 2 possible matching identifiers (VHDL-1146)"},
        {"a defaulted parameter left out", Overloaded("    r(x => 1);\n"), Overloaded("    r(1, 2);\n    r(1, y => 2);\n"),
         "'r' has 2 possible matching identifiers (VHDL-1146)"},
        {"an attribute named as a value",
         Architecture("  process\n    variable n : integer;\n  begin\n    n := tag;\n    wait;\n  end process;\n",
                      "  attribute tag : integer;\n  constant k : integer := 1;\n"),
         Architecture("  process\n    variable n : integer;\n  begin\n    n := k;\n    wait;\n  end process;\n",
                      "  attribute tag : integer;\n  constant k : integer := 1;\n"),
         "'tag' is illegal in an expression (VHDL-1312)", false, "93", "93"},
        // An array of constrained elements is indexed by its first constraint, not its elements'.
        {"a named aggregate and a slice against an array of constrained elements",
         Architecture("  taps(1 to 2) <= taps(1 downto 0);\n",
                      "  type bva is array (natural range <>) of bit_vector;\n"
                      "  signal taps : bva(0 to 2)(7 downto 0) := (0 => x\"00\", 1 => x\"01\", 3 => x\"02\");\n"),
         Architecture("  taps(1 to 2) <= taps(0 to 1);\n",
                      "  type bva is array (natural range <>) of bit_vector;\n"
                      "  signal taps : bva(0 to 2)(7 downto 0) := (0 => x\"00\", 1 => x\"01\", 2 => x\"02\");\n"),
         "choice 3 is out of range 0 to 2 for the index subtype (VHDL-1048)\n"
         "slice direction differs from its index subtype range (VHDL-1243)"},
        // Bit-string literals before VHDL-2008 have no length, no sign and no decimal base.
        {"a bit-string literal with a length before VHDL-2008", "package p is constant c : bit_vector := 12X\"F\"; end;\n",
         "package p is constant c : bit_vector := X\"00F\"; end;\n",
         "this construct is only supported in VHDL 1076-2008 (VHDL-1576)", false, "93", "93"},
        {"a signed bit-string literal before VHDL-2008", "package p is constant c : bit_vector := SX\"F\"; end;\n",
         "package p is constant c : bit_vector := x%F%; end;\n",
         "this construct is only supported in VHDL 1076-2008 (VHDL-1576)", false, "93", "93"},
        {"a decimal bit-string literal before VHDL-2008", "package p is constant c : bit_vector := D\"15\"; end;\n",
         "package p is constant c : bit_vector := B\"1111\"; end;\n",
         "this construct is only supported in VHDL 1076-2008 (VHDL-1576)", false, "93", "93"},
        // The subtype and element attributes came with VHDL-2008 (an attribute declared as element
        // is the user's).
        {"the subtype and element attributes before VHDL-2008",
         "package p is\n  type m is array (0 to 1) of bit_vector(1 downto 0);\n  constant k : m := (\"00\", \"11\");\n"
         "  constant a : k'subtype := k;\n  constant b : k'element := \"01\";\nend;\n",
         "package p is\n  type m is array (0 to 1) of bit_vector(1 downto 0);\n  constant k : m := (\"00\", \"11\");\n"
         "  attribute element : integer;\n  attribute element of k : constant is 2;\n  constant b : integer := k'element;\nend;\n",
         "vhd(4): ERROR: this construct is only supported in VHDL 1076-2008 (VHDL-1576)\n"
         "vhd(5): ERROR: this construct is only supported in VHDL 1076-2008 (VHDL-1576)", false, "93", "93"},
        // A length shorter than the digits drops only zeros (signed: copies of the sign).
        {"sized bit-string literals too short for their values",
         "package p is\n  constant a : bit_vector := 4x\"1f\";\n  constant b : bit_vector := 2SX\"7\";\n"
         "  constant c : bit_vector := 3D\"9\";\n  constant d : bit_vector := 8D\"256\";\nend;\n",
         "package p is\n  constant a : bit_vector := 4x\"0f\";\n  constant b : bit_vector := 4SX\"F8\";\n"
         "  constant c : bit_vector := 3D\"5\";\n  constant d : bit_vector := 8D\"255\";\n"
         "  constant e : bit_vector := 6SB\"10\";\n  constant f : bit_vector := 12UX\"F\";\nend;\n",
         "vhd(2): ERROR: cannot truncate illegal sized bit string literal 4X\"1F\" (VHDL-1565)\n"
         "vhd(3): ERROR: cannot truncate illegal sized bit string literal 2SX\"7\" (VHDL-1565)\n"
         "vhd(4): ERROR: cannot truncate illegal sized bit string literal 3D\"9\" (VHDL-1565)\n"
         "vhd(5): ERROR: cannot truncate illegal sized bit string literal 8D\"256\" (VHDL-1565)", false, "08", "2008"},
        // Attributes of design units, given in the declarations of the units or elsewhere.
        {"an attribute of an entity given in its architecture before VHDL-2008",
         "entity e is\nend;\narchitecture a of e is\n  attribute tag : integer;\n  attribute tag of e : entity is 1;\nbegin\nend;\n",
         "entity e is\n  attribute tag : integer;\n  attribute tag of e : entity is 1;\nend;\narchitecture a of e is\n"
         "  attribute tag of a : architecture is 2;\nbegin\nend;\n",
         "attribute specification for design unit 'e' is outside the declaration of the design unit (VHDL-1530)", false, "93",
         "93"},
        {"an attribute of a package given in its body before VHDL-2008",
         "package p is\n  attribute tag : integer;\nend;\npackage body p is\n  attribute tag of p : package is 1;\nend;\n",
         "package p is\n  attribute tag : integer;\n  attribute tag of p : package is 1;\nend;\npackage body p is\nend;\n",
         "attribute specification for design unit 'p' is outside the declaration of the design unit (VHDL-1530)", false, "93",
         "93"},
        {"an attribute of an entity given in another entity",
         "entity o is\nend;\nentity e is\n  attribute tag : integer;\n  attribute tag of o : entity is 1;\nend;\n",
         "entity o is\nend;\nentity e is\n  attribute tag : integer;\n  attribute tag of E : entity is 1;\nend;\n",
         "attribute specification for design unit 'o' is outside the declaration of the design unit (VHDL-1530)"},
        // A generic package is used through an instance.
        {"a use clause of a generic package",
         "package gp is\n  generic (n : integer := 1);\n  constant c : integer := n;\nend;\nuse work.gp.all;\n"
         "entity ue is\n  generic (g : integer := c);\nend;\n",
         "package gp is\n  generic (n : integer := 1);\n  constant c : integer := n;\nend;\n"
         "package g2 is new work.gp generic map (n => 2);\nuse work.g2.all;\nentity ue is\n  generic (g : integer := c);\nend;\n",
         "uninstantiated package cannot be specified in use clause (VHDL-1614)"},
        // A context declaration names no library work.
        {"a context declaration naming library work",
         "package tp is\n  constant k : integer := 1;\nend;\ncontext c is\n  library ieee;\n  library work;\n"
         "  use work.tp.all;\nend context;\n",
         "package tp is\n  constant k : integer := 1;\nend;\ncontext c is\n  library ieee;\nend context;\n"
         "context work.c;\nuse work.tp.all;\nentity ce is\n  generic (g : integer := k);\nend;\n",
         "illegal use of library logical name 'work' inside a context declaration (VHDL-1566)"},
        {"a context declaration referring to a context of library work",
         "context c0 is\n  library ieee;\nend context;\ncontext c is\n  context work.c0;\nend context;\n",
         "context c0 is\n  library ieee;\nend context;\ncontext c is\n  library ieee;\nend context;\n"
         "context work.c0, work.c;\nentity ce is\nend;\n",
         "illegal use of library logical name 'work' inside a context declaration (VHDL-1566)"},
        // Before VHDL-2008 the object a case statement selects on has a locally static subtype.
        {"a case on a port whose width is a generic, before VHDL-2008",
         "entity w is\n  generic (n : natural := 2);\n  port (q : in bit_vector(n - 1 downto 0); o : out bit);\nend;\n"
         "architecture a of w is\nbegin\n  process (q)\n  begin\n    case q is\n      when \"00\" => o <= '0';\n"
         "      when others => o <= '1';\n    end case;\n  end process;\nend;\n",
         "entity w is\n  generic (n : natural := 2);\n  port (q : in bit_vector(1 downto 0); o : out bit);\nend;\n"
         "architecture a of w is\nbegin\n  process (q)\n  begin\n    case q is\n      when \"00\" => o <= '0';\n"
         "      when others => o <= '1';\n    end case;\n  end process;\nend;\n",
         "array type case expression must be of a locally static subtype (VHDL-1544)", true, "93", "93"},
        {"a case on an unconstrained port, before VHDL-2008",
         "entity w is\n  port (q : in bit_vector; o : out bit);\nend;\narchitecture a of w is\nbegin\n  process (q)\n"
         "  begin\n    case q is\n      when \"00\" => o <= '0';\n      when others => o <= '1';\n    end case;\n"
         "  end process;\nend;\n",
         "entity w is\n  port (q : in bit_vector; o : out bit);\nend;\narchitecture a of w is\n"
         "  signal s : bit_vector(1 downto 0);\nbegin\n  s <= q(q'left to q'left + 1);\n  process (s)\n"
         "  begin\n    case s is\n      when \"00\" => o <= '0';\n      when others => o <= '1';\n    end case;\n"
         "  end process;\nend;\n",
         "array type case expression must be of a locally static subtype (VHDL-1544)", true, "93", "93"},
        // The bounds of an integer type are locally static: not generics, signals or parameters.
        {"a generic as the bound of an integer type",
         WithPorts("") + "package tp is\n  generic (n : natural := 3);\n  type count is range 0 to n;\nend;\n",
         WithPorts("") + "package tp is\n  generic (n : natural := 3);\n  constant k : natural := 3;\n"
                         "  type count is range -k to k * 2 + 1;\n  subtype upto is integer range 0 to n;\nend;\n",
         "range constraint in scalar type definition must be locally static (VHDL-1441)"},
        {"a signal as the bound of an integer type",
         Architecture("", "  signal s : integer;\n  type count is range 0 to s;\n"),
         Architecture("", "  signal s : bit_vector(0 to 7);\n  type count is range 0 to s'length - 1;\n"),
         "range constraint in scalar type definition must be locally static (VHDL-1441)", false, "93", "93"},
        {"a parameter as the bound of an integer type",
         FunctionDeclaring("    type count is range 0 to x;\n"), FunctionDeclaring("    subtype count is integer range 0 to x;\n"),
         "range constraint in scalar type definition must be locally static (VHDL-1441)", false, "93", "93"},
        {"an attribute given twice to one signal",
         Architecture("", "  signal s, t : bit;\n  attribute keep : boolean;\n  attribute mark : boolean;\n  attribute keep of s, t : signal is true;\n"
                          "  attribute mark of t : signal is false;\n  attribute keep of t : signal is false;\n"),
         Architecture("", "  signal s, t : bit;\n  attribute keep : boolean;\n  attribute mark : boolean;\n  attribute keep of s, t : signal is true;\n"
                          "  attribute mark of t : signal is false;\n"),
         "attribute 'keep' has already been set on 't' (VHDL-1374)", false, "93", "93"},
        {"an attribute of a configuration given in another one",
         "package ap is\n  attribute tag : integer;\nend;\nentity e is\nend;\narchitecture a of e is\nbegin\nend;\n"
         "use work.ap.all;\nconfiguration c of e is\n  attribute tag of d : configuration is 1;\n  for a\n  end for;\nend;\n",
         "package ap is\n  attribute tag : integer;\nend;\nentity e is\nend;\narchitecture a of e is\nbegin\nend;\n"
         "use work.ap.all;\nconfiguration c of e is\n  attribute tag of c : configuration is 1;\n  for a\n  end for;\nend;\n",
         "attribute specification for design unit 'd' is outside the declaration of the design unit (VHDL-1530)", false, "93",
         "93"},
        // Guarded signals: a scalar of no resolution, a composite of unresolved scalars, a port.
        {"guarded signals of unresolved subtypes", Architecture("", "  signal d : bit bus;\n  signal r : bit_vector(0 to 1) register;\n"),
         Guarded(""),
         "vhd(3): ERROR: guarded signal declaration of a scalar type should have a resolution function (VHDL-1338)\n"
         "vhd(4): ERROR: guarded signal declaration of a scalar type should have a resolution function (VHDL-1338)"},
        {"a guarded port of a record with an unresolved element",
         "package rp is\n  function wired (v : bit_vector) return bit;\n  subtype wbit is wired bit;\n"
         "  type pair is record a : wbit; b : bit; end record;\nend;\nuse work.rp.all;\n"
         "entity e is port (p : inout pair bus); end;\n",
         "package rp is\n  function wired (v : bit_vector) return bit;\n  subtype wbit is wired bit;\n"
         "  type pair is record a : wbit; b : wbit; end record;\nend;\nuse work.rp.all;\n"
         "entity e is port (p : inout pair bus); end;\n",
         "guarded signal declaration of a scalar type should have a resolution function (VHDL-1338)"},
        // A port other than an input takes its index range from its actual: open leaves none.
        {"an unconstrained output port left open",
         "entity sub is port (o : out bit_vector; q : inout bit_vector := \"01\"); end;\narchitecture a of sub is begin end;\n"
         "entity top is end;\narchitecture a of top is\n  signal v : bit_vector(1 downto 0);\nbegin\n"
         "  u1 : entity work.sub port map (o => open, q => v);\n  u2 : entity work.sub port map (o => v);\nend;\n",
         "entity sub is port (o : out bit_vector; q : inout bit_vector := \"01\"); end;\narchitecture a of sub is begin end;\n"
         "entity top is end;\narchitecture a of top is\n  signal v : bit_vector(1 downto 0);\nbegin\n"
         "  u1 : entity work.sub port map (o => v, q => v);\n  u2 : entity work.sub port map (o => v, q => v);\nend;\n",
         "vhd(7): ERROR: formal 'o' remains unconstrained (VHDL-1745)\n"
         "vhd(8): ERROR: formal 'q' remains unconstrained (VHDL-1745)", false, "93", "93"},
        {"strings as the bounds of loop ranges",
         Process("    for i in 0 to \"abc\" loop end loop;\n    for i in x\"3\" downto 0 loop end loop;\n"),
         Process("    for i in 0 to 2 loop end loop;\n    for i in 3 downto 0 loop end loop;\n"),
         "vhd(8): ERROR: types for range bounds are not compatible (VHDL-1280)\n"
         "vhd(9): ERROR: types for range bounds are not compatible (VHDL-1280)", false, "93", "93"},
        {"the range and the length of a scalar type",
         Architecture("  process begin\n    for i in t'range loop end loop;\n    report integer'image(t'length);\n    wait;\n"
                      "  end process;\n", "  type t is range 0 to 3;\n"),
         Architecture("  process begin\n    for i in t'low to t'high loop end loop;\n    report integer'image(t'pos(t'high) + 1);\n"
                      "    wait;\n  end process;\n", "  type t is range 0 to 3;\n"),
         "prefix of attribute range should denote an array type (VHDL-1427)\n"
         "prefix of attribute length should denote an array type (VHDL-1427)"},
        {"a file declared with the mode of VHDL-87",
         "package fp is\n  type tf is file of integer;\n  file f : tf is in \"data.bin\";\nend;\n",
         "package fp is\n  type tf is file of integer;\n  file f : tf open read_mode is \"data.bin\";\nend;\n",
         "syntax error near 'in' (VHDL-1261)", false, "93", "93"},
        // An aggregate with others takes its index range from its context: "&" gives none.
        {"an aggregate with others as an operand of a concatenation",
         Architecture("  b <= (others => '0') & a;\n  c <= a & (3 => '1', others => '0');\n",
                      "  signal a : bit_vector(3 downto 0);\n  signal b, c : bit_vector(7 downto 0);\n"),
         Architecture("  b <= (7 downto 4 => '0') & a;\n  c <= a & (3 => '1', 2 downto 0 => '0');\n",
                      "  signal a : bit_vector(3 downto 0);\n  signal b, c : bit_vector(7 downto 0);\n"),
         "vhd(6): ERROR: illegal aggregate choice 'others' for an unconstrained target (VHDL-1174)\n"
         "vhd(7): ERROR: illegal aggregate choice 'others' for an unconstrained target (VHDL-1174)"},
        // The position attributes of an enumeration type take a value of it, 'val an integer.
        {"position attributes given values of other types",
         InProcess("    e := low_t'pred(n);\n    n := state_t'pos(s);\n    e := state_t'val(e);\n"
                   "    e := state_t'succ(n);\n", kStates),
         InProcess("    e := low_t'pred(e);\n    n := state_t'pos(s1) + bit'pos(s);\n    e := state_t'val(n);\n"
                   "    e := state_t'succ(state_t'val(n + 1));\n", kStates),
         "type error near 'n'; expected type 'low_t' (VHDL-1272)\n"
         "type error near 's'; expected type 'state_t' (VHDL-1272)\n"
         "type error near 'e'; expected type 'integer' (VHDL-1272)\n"
         "type error near 'n'; expected type 'state_t' (VHDL-1272)"},
        {"a literal given to 'val and values of other types to 'image",
         InProcess("    e := state_t'val(s1);\n    report integer'image(e);\n    report integer'image('a');\n", kStates),
         InProcess("    e := state_t'val(1);\n    report integer'image(n) & state_t'image(e) & natural'image(n);\n"
                   "    report character'image('a') & state_t'image(s1);\n", kStates),
         "type error near 's1'; expected type 'integer' (VHDL-1272)\n"
         "type error near 'e'; expected type 'integer' (VHDL-1272)\n"
         "type error near ''a''; expected type 'integer' (VHDL-1272)"},
        // An alias subtype of literal bounds counts the elements of the object or slice named
        // (the subtype of the object named by its subtype name, or left to the object's).
        {"alias subtypes of other lengths than the slice or object named",
         Architecture("", "  subtype w is bit_vector(7 downto 0);\n  signal s : bit_vector(3 downto 0);\n  signal t : w;\n"
                          "  alias x : bit_vector(1 downto 0) is s(3 downto 0);\n  alias y : bit_vector(0 to 7) is s;\n"
                          "  alias z : bit_vector(3 downto 0) is t;\n"),
         Architecture("", "  subtype w is bit_vector(7 downto 0);\n  signal s : bit_vector(3 downto 0);\n  signal t : w;\n"
                          "  alias x : bit_vector(1 downto 0) is s(3 downto 2);\n  alias y : bit_vector(0 to 3) is s;\n"
                          "  alias z : bit_vector(7 downto 0) is t;\n  alias u : bit_vector is t(1 downto 0);\n"),
         "vhd(6): ERROR: alias target name does not have the same number of elements as the alias subtype (VHDL-1006)\n"
         "vhd(7): ERROR: alias target name does not have the same number of elements as the alias subtype (VHDL-1006)\n"
         "vhd(8): ERROR: alias target name does not have the same number of elements as the alias subtype (VHDL-1006)"},
        // A secondary unit is a multiple of a unit declared before it, never of itself.
        {"a physical unit defined in terms of itself",
         "package pu is\n  type len is range 0 to 1000 units um; mm = 10 mm; end units;\nend;\n",
         "package pu is\n  type len is range 0 to 1000 units um; mm = 1000 um; ms = 10 mm; end units;\nend;\n",
         "vhd(2): ERROR: 'mm' is not declared (VHDL-1241)"},
        // A unit declared in the package hides STANDARD's of that name; the others stay visible.
        {"a physical literal of a unit that hides TIME's",
         "package pt is\n  type tick is range 0 to 1000000 units ps; ns = 1000 ps; end units;\n"
         "  constant d : time := 5 ns;\nend;\n",
         "package pt is\n  type tick is range 0 to 1000000 units ps; ns = 1000 ps; end units;\n"
         "  constant d : tick := 5 ns;\n  constant e : delay_length := 5 fs;\nend;\n",
         "vhd(3): ERROR: type error near 'ns'; expected type 'time' (VHDL-1272)"},
        // An unlabelled process completes its subprogram declarations as a labelled one does.
        {"an unlabelled process declaring a procedure without body",
         Architecture("  process\n    procedure q;\n  begin\n    wait;\n  end process;\n"),
         Architecture("  process\n    procedure q;\n    procedure q is begin null; end;\n  begin\n    q;\n    wait;\n"
                      "  end process;\n"),
         "vhd(5): ERROR: subprogram 'q' does not have a body (VHDL-1255)"},
    };
    JudgeFaultsAndTwins(rows, sizeof rows / sizeof rows[0]);
}

// Choices, aggregates, attributes, type definitions, parameter modes, protected bodies,
// configuration and disconnection specifications and null waveforms that the language refuses: GHDL refuses each, hdlx2 exits 1
// with the message, and the corrected twin passes both.
TEST_F(VhdlCorpusTest, ChoiceAggregateTypeAndBindingFaultsAreRefusedByBothAndTheirTwinsPass)
{
    // A case statement over n (integer) in a process sensitive to it.
    auto Case = [](const std::string &alternatives) {
        return Architecture("  process (n)\n  begin\n    case n is\n" + alternatives + "      when others => null;\n"
                            "    end case;\n  end process;\n",
                            "  signal n : integer;\n");
    };
    auto CaseGenerate = [](const std::string &alternatives) {
        return "entity cg is generic (k : integer := 1); end;\narchitecture a of cg is\n  signal s : bit;\nbegin\n"
               "  g : case k generate\n" + alternatives + "    when others => s <= '0';\n  end generate;\nend;\n";
    };
    // Attributes of a one-dimensional and a two-dimensional array, in a process.
    auto Dimensions = [](const std::string &statements) {
        return Architecture("  process\n    variable n : integer;\n  begin\n" + statements + "    wait;\n  end process;\n",
                            "  type matrix is array (0 to 1, 0 to 2) of bit;\n  signal v : bit_vector(3 downto 0);\n"
                            "  signal m : matrix;\n");
    };
    // A package of a protected type whose body holds the given declarations.
    auto Protected = [](const std::string &body) {
        return "package pp is\n  type counter is protected\n    procedure inc;\n  end protected;\n  constant k : integer;\nend;\n"
               "package body pp is\n  constant k : integer := 1;\n" + body + "end;\n";
    };
    const std::string kCounterBody = "  type counter is protected body\n    variable n : natural := 0;\n"
                                     "    procedure inc is begin n := n + 1; end;\n  end protected body;\n";
    // Two components, instances of each and configuration specifications of the architecture.
    auto Specified = [](const std::string &specs) {
        return "entity leaf is end;\narchitecture a of leaf is begin end;\nentity top is end;\narchitecture a of top is\n"
               "  component leaf is end component;\n  component other is end component;\n  signal s : bit;\n" + specs +
               "begin\n  u1 : leaf;\n  u2 : other;\n  u3 : component leaf;\nend;\n";
    };
    // An architecture of one instance of leaf, with a declaration of a component leaf, and
    // optionally a configuration of it configuring that instance.
    auto Direct = [](const std::string &specs, const std::string &instance, bool configured = false) {
        return "entity leaf is end;\narchitecture a of leaf is begin end;\nentity top is end;\narchitecture a of top is\n"
               "  component leaf is end component;\n" + specs + "begin\n" + instance + "end;\n" +
               (configured ? "configuration c of top is\n  for a\n    for u : leaf\n    end for;\n  end for;\nend;\n" : "");
    };
    // A signal of a resolved subtype of kind bus, and one unresolved, driven by a process.
    auto Driven = [](const std::string &statements, const std::string &decls = "") {
        return "package rp is\n  function wired (v : bit_vector) return bit;\nend;\npackage body rp is\n"
               "  function wired (v : bit_vector) return bit is begin return v(v'low); end;\nend;\nuse work.rp.all;\n" +
               Architecture(statements, "  signal d : wired bit bus;\n  signal s : bit;\n" + decls);
    };
    const struct {
        const char *what;
        std::string faulty, corrected;
        std::string message;  // lines the output holds, each up to its end
        const char *ghdl_std = "93", *hdlx2_std = "93";
    } rows[] = {
        {"integer choices covered twice by ranges",
         Case("      when 0 to 5 => null;\n      when 3 to 7 => null;\n      when 9 downto 8 => null;\n      when 8 => null;\n"),
         Case("      when 0 to 2 | 8 to 9 => null;\n      when 3 to 7 => null;\n      when 10 | 11 => null;\n"),
         "vhd(9): ERROR: choice '3 to 7' is already covered (VHDL-1045)\n"
         "vhd(11): ERROR: choice '8' is already covered (VHDL-1045)"},
        {"a choice of a case generate given twice", CaseGenerate("    when 1 => s <= '1';\n    when 2 | 1 => s <= '1';\n"),
         CaseGenerate("    when 1 => s <= '1';\n    when 2 | 3 => s <= '1';\n"),
         "vhd(7): ERROR: choice '1' is already covered (VHDL-1045)", "08", "2008"},
        {"a positional element after a named one in an aggregate",
         "package p is\n  type t is array (0 to 2) of integer;\n  constant c : t := (0 => 1, 2, 3);\nend;\n",
         "package p is\n  type t is array (0 to 2) of integer;\n  constant c : t := (0 => 1, 1 => 2, 2 => 3);\n"
         "  constant d : t := (1, 2, others => 3);\nend;\n",
         "vhd(3): ERROR: positional association cannot follow named association (VHDL-1187)"},
        {"a dimension an array does not have",
         Dimensions("    for i in v'range(2) loop end loop;\n    n := m'length(3);\n    n := v'left(0);\n"),
         Dimensions("    for i in v'range(1) loop end loop;\n    n := m'length(2);\n    n := m'left(1);\n"),
         "vhd(10): ERROR: attribute 'range' contains an incorrect dimension reference (VHDL-1144)\n"
         "vhd(11): ERROR: attribute 'length' contains an incorrect dimension reference (VHDL-1144)\n"
         "vhd(12): ERROR: attribute 'left' contains an incorrect dimension reference (VHDL-1144)"},
        {"a file and a signal of a record with an access element",
         "package p is\n  type ip is access integer;\n  type r is record a : ip; end record;\n  type ra is array (0 to 1) of r;\n"
         "  type f is file of ra;\n  signal s : r;\nend;\n",
         "package p is\n  type ip is access integer;\n  type r is record a : integer; end record;\n  type ra is array (0 to 1) of r;\n"
         "  type f is file of ra;\n  type rp is record a : ip; end record;\nend;\n",
         "vhd(5): ERROR: designated type of a file type cannot be another file type, access type, protected type, or formal "
         "generic type (VHDL-1465)\nvhd(6): ERROR: signal declaration cannot be of a file type, access type or protected "
         "type (VHDL-1349)"},
        {"files as the elements of an array and a record",
         "package p is\n  type f is file of integer;\n  type fa is array (0 to 1) of f;\n  type r is record a : f; end record;\nend;\n",
         "package p is\n  type f is file of integer;\n  type fa is array (0 to 1) of integer;\n  type r is record a : fa; end record;\nend;\n",
         "vhd(3): ERROR: elements of file type are not allowed in composite types (VHDL-1421)\n"
         "vhd(4): ERROR: elements of file type are not allowed in composite types (VHDL-1421)"},
        {"a protected type as the element of an array",
         Protected(kCounterBody) + "use work.pp.all;\npackage u is\n  type ca is array (0 to 1) of counter;\nend;\n",
         Protected(kCounterBody) + "use work.pp.all;\npackage u is\n  type ca is array (0 to 1) of integer;\nend;\n",
         "vhd(16): ERROR: elements of a protected type are not allowed in composite types (VHDL-1717)", "08", "2008"},
        {"a protected type whose package body lacks its body", Protected(""), Protected(kCounterBody),
         "vhd(9): ERROR: missing full type definition for 'counter' (VHDL-1432)", "08", "2008"},
        {"configuration specifications of no instance, of a signal and of an instance of another component",
         Specified("  for v : leaf use entity work.leaf;\n  for s : leaf use open;\n  for u2 : leaf use entity work.leaf;\n"),
         Specified("  for u1 : leaf use entity work.leaf;\n  for u3 : leaf use open;\n  for all : other use open;\n"),
         "vhd(8): ERROR: 'v' is not declared (VHDL-1241)\nvhd(9): ERROR: 's' is not a label (VHDL-1226)\n"
         "vhd(10): ERROR: 'u2' does not instantiate component 'leaf' (VHDL-1218)"},
        // An entity instance named as if it were an instance of a component of the same name.
        {"a configuration specification of a direct entity instance",
         Direct("  for u : leaf use entity work.leaf;\n", "  u : entity work.leaf;\n"),
         Direct("  for u : leaf use entity work.leaf;\n", "  u : leaf;\n"),
         "vhd(6): ERROR: 'u' does not instantiate component 'leaf' (VHDL-1218)"},
        {"a component configuration of a direct entity instance",
         Direct("", "  u : entity work.leaf;\n", true), Direct("", "  u : leaf;\n", true),
         "vhd(11): ERROR: 'u' does not instantiate component 'leaf' (VHDL-1218)"},
        {"a configuration specification in a block of an instance outside it",
         Architecture("  b : block\n    for u : leaf use open;\n  begin\n  end block;\n  u : leaf;\n",
                      "  component leaf is end component;\n"),
         Architecture("  b : block\n    for u : leaf use open;\n  begin\n    u : leaf;\n  end block;\n",
                      "  component leaf is end component;\n"),
         "vhd(6): ERROR: 'u' is not declared (VHDL-1241)"},
        {"attributes of scalar types taken of other kinds, of objects and without their parameters",
         Dimensions("    report bit_vector'image(v);\n    n := real'val(1);\n    n := matrix'succ(m);\n"
                    "    n := n'pos(1);\n    n := integer'pos;\n    n := integer'left(1);\n"),
         Dimensions("    report integer'image(n);\n    n := integer'val(1);\n    n := bit'pos(bit'succ('0'));\n"
                    "    n := integer'pos(n);\n    n := integer'left;\n    n := v'left(1);\n"),
         "vhd(10): ERROR: prefix of 'image' should denote a scalar type (VHDL-1377)\n"
         "vhd(11): ERROR: prefix of 'val' should denote a discrete type, physical type, or subtype (VHDL-1547)\n"
         "vhd(12): ERROR: prefix of attribute succ should be a discrete or physical type or subtype (VHDL-1190)\n"
         "vhd(13): ERROR: prefix of attribute pos is not a type mark (VHDL-1519)\n"
         "vhd(14): ERROR: attribute pos expects an argument (VHDL-1022)\n"
         "vhd(15): ERROR: attribute left does not take a parameter when prefix is not an array type (VHDL-1478)"},
        {"an attribute of VHDL-2008 before it",
         Dimensions("    assert v'element = '0';\n"), Dimensions("    assert v(0) = '0';\n"),
         "vhd(10): ERROR: 'element' is not an attribute (VHDL-1230)"},
        {"an integer type of a real bound", "package p is\n  type t is range 1.0 to 2;\nend;\n",
         "package p is\n  type t is range 1.0 to 2.0;\n  type u is range 1 to 2;\nend;\n",
         "vhd(2): ERROR: types for range bounds are not compatible (VHDL-1280)"},
        {"an index range of an integer and a character", "package p is\n  type t is array (0 to 'a') of bit;\nend;\n",
         "package p is\n  type t is array (0 to 3) of bit;\n  type u is array ('a' to 'c') of bit;\nend;\n",
         "vhd(2): ERROR: types for range bounds are not compatible (VHDL-1280)"},
        {"procedure parameters of modes buffer and linkage",
         "package p is\n  procedure q (signal x : buffer bit;\n    y : linkage bit);\nend;\n",
         "package p is\n  procedure q (signal x : inout bit;\n    y : out bit);\nend;\n",
         "vhd(2): ERROR: mode 'buffer' is not allowed for subprogram parameters (VHDL-1308)\n"
         "vhd(3): ERROR: mode 'linkage' is not allowed for subprogram parameters (VHDL-1308)"},
        {"disconnections of an unguarded signal, after a signal's time, and of all beside a name",
         Driven("", "  signal t : time;\n  disconnect s : bit after 1 ns;\n  disconnect d : bit after t;\n"
                    "  disconnect all, d : bit after 1 ns;\n"),
         Driven("", "  constant t : time := 2 ns;\n  disconnect d : bit after t;\n  disconnect all : bit after 1 ns;\n"),
         "vhd(13): ERROR: 's' is not a guarded signal (VHDL-1730)\n"
         "vhd(14): ERROR: time expression in disconnect specification must be static (VHDL-1729)\n"
         "vhd(15): ERROR: 'others' or 'all' should be the only signal name in the list (VHDL-1728)"},
        {"a disconnection of a signal of another type than its type mark", Driven("", "  disconnect d : integer after 1 ns;\n"),
         Driven("", "  disconnect d : bit after 1 ns;\n"), "vhd(12): ERROR: type error near 'd'; expected type 'integer' (VHDL-1272)"},
        // A block's maps are associated with its generics and ports.
        {"block maps of values of other types and of more actuals than ports",
         Architecture("  b1 : block\n    generic (g : integer);\n    generic map (g => '1');\n  begin\n  end block;\n"
                      "  b2 : block\n    port (p : in bit);\n    port map (p => 5);\n  begin\n  end block;\n"
                      "  b3 : block\n    port (p : in bit);\n    port map (s, s);\n  begin\n  end block;\n",
                      "  signal s : bit;\n"),
         Architecture("  b1 : block\n    generic (g : integer);\n    generic map (g => 1);\n  begin\n  end block;\n"
                      "  b2 : block\n    port (p : in bit);\n    port map (p => s);\n  begin\n  end block;\n"
                      "  b3 : block\n    port (p : in bit);\n    port map (s);\n  begin\n  end block;\n",
                      "  signal s : bit;\n"),
         "vhd(7): ERROR: type error near ''1''; expected type 'integer' (VHDL-1272)\n"
         "vhd(12): ERROR: type error near '5'; expected type 'bit' (VHDL-1272)\n"
         "vhd(15): ERROR: 'b3' has only 1 ports (VHDL-1348)"},
        {"a pulse rejection limit of no time", Architecture("  s <= reject 1 inertial '1' after 2 ns;\n", "  signal s : bit;\n"),
         Architecture("  s <= reject 1 ns inertial '1' after 2 ns;\n", "  signal s : bit;\n"),
         "vhd(5): ERROR: type error near '1'; expected type 'time' (VHDL-1272)"},
        // 'val takes an integer, the time parameter of signal attributes a time.
        {"literals of other types for the parameters of 'val, 'stable, 'quiet and 'delayed",
         Driven("  process\n  begin\n    wait until s'stable(1);\n    wait until s'quiet(2.0);\n    n := st'val(1.5);\n"
                "    wait until s'delayed('1') = '1';\n  end process;\n",
                "  type st is (s0, s1);\n  shared variable n : st;\n"),
         Driven("  process\n  begin\n    wait until s'stable(1 ns) and s'quiet(2 ns) and s'stable;\n    n := st'val(1);\n"
                "    wait until s'delayed(5 ns) = '1';\n  end process;\n",
                "  type st is (s0, s1);\n  shared variable n : st;\n"),
         "vhd(17): ERROR: type error near '1'; expected type 'time' (VHDL-1272)\n"
         "vhd(18): ERROR: type error near '2'; expected type 'time' (VHDL-1272)\n"
         "vhd(19): ERROR: type error near '1.5'; expected type 'integer' (VHDL-1272)\n"
         "vhd(20): ERROR: type error near ''1''; expected type 'time' (VHDL-1272)"},
        // A resolution function takes one constant array of the resolved type's values and gives one.
        {"resolution functions of other profiles, and a name of no function",
         "package rf is\n  function one (v : bit) return bit;\n  function two (v : bit_vector; w : bit) return bit;\n"
         "  function sig (signal v : bit_vector) return bit;\n  constant k : integer := 1;\n  subtype a is one bit;\n"
         "  subtype b is two bit;\n  subtype c is sig bit;\n  subtype d is k bit;\n  subtype e is one integer;\nend;\n",
         "package rf is\n  type iv is array (natural range <>) of integer;\n  function one (v : bit_vector) return bit;\n"
         "  function two (v : bit_vector) return bit;\n  function two (v : iv) return integer;\n  subtype a is one bit;\n"
         "  subtype b is two bit;\n  subtype c is two natural;\n  signal s : two integer;\nend;\n",
         "vhd(6): ERROR: 'one' is not a valid resolution function for type 'bit' (VHDL-1239)\n"
         "vhd(7): ERROR: 'two' is not a (resolution) function (VHDL-1234)\n"
         "vhd(8): ERROR: formal 'v' for resolution function 'sig' is not a constant (VHDL-1761)\n"
         "vhd(9): ERROR: 'k' is not a (resolution) function (VHDL-1234)\n"
         "vhd(10): ERROR: 'one' is not a valid resolution function for type 'integer' (VHDL-1239)"},
        {"secondary physical units of another type's units",
         "package pu is\n  type len is range 0 to 1000 units um; mm = 10 ns; end units;\n"
         "  type area is range 0 to 1000 units pm; nm = 1000 um; end units;\nend;\n",
         "package pu is\n  type len is range 0 to 1000 units um; mm = 10 um; end units;\n"
         "  type area is range 0 to 1000 units pm; nm = 1000 pm; end units;\nend;\n",
         "vhd(2): ERROR: type error near 'ns'; expected type 'len' (VHDL-1272)\n"
         "vhd(3): ERROR: type error near 'um'; expected type 'area' (VHDL-1272)"},
        // The signature of an alias is the profile of a subprogram or literal of the name.
        {"alias signatures no subprogram of the name has",
         "package sg is\n  function f (x : integer) return integer;\n  procedure p (x : integer);\n"
         "  alias g1 is f [integer return bit];\n  alias g2 is f [bit return integer];\n"
         "  alias g3 is p [integer return integer];\n  alias g4 is f [integer];\nend;\n",
         "package sg is\n  function f (x : integer) return integer;\n  procedure p (x : integer);\n"
         "  alias g1 is f [integer return integer];\n  alias g2 is f [natural return integer];\n"
         "  alias g3 is p [integer];\n  alias g4 is \"and\" [bit, bit return bit];\n  type st is (s0, s1);\n"
         "  alias g5 is s1 [return st];\nend;\n",
         "vhd(4): ERROR: 'f' has 0 possible matching identifiers (VHDL-1146)\n"
         "vhd(5): ERROR: 'f' has 0 possible matching identifiers (VHDL-1146)\n"
         "vhd(6): ERROR: 'p' has 0 possible matching identifiers (VHDL-1146)\n"
         "vhd(7): ERROR: 'f' has 0 possible matching identifiers (VHDL-1146)"},
        {"loops and a generate over real ranges",
         Architecture("  g : for j in 0.0 to 1.0 generate end generate;\n  process\n  begin\n    for j in r to 2.0 loop end loop;\n"
                      "    for j in real range 0.0 to 1.0 loop end loop;\n    wait;\n  end process;\n", "  signal r : real;\n"),
         Architecture("  g : for j in 0 to 1 generate end generate;\n  process\n  begin\n    for j in 0 to 2 loop end loop;\n"
                      "    for j in integer range 0 to 1 loop end loop;\n    wait;\n  end process;\n", "  signal r : real;\n"),
         "vhd(5): ERROR: type error near discrete range ; type 'universal_real' is not a discrete type (VHDL-1271)\n"
         "vhd(8): ERROR: type error near discrete range ; type 'real' is not a discrete type (VHDL-1271)\n"
         "vhd(9): ERROR: type error near discrete range ; type 'real' is not a discrete type (VHDL-1271)"},
        {"a wait on a constant and a variable",
         Architecture("  process\n    variable w : bit;\n  begin\n    wait on s, k;\n    wait on w;\n  end process;\n",
                      "  signal s : bit;\n  constant k : bit := '0';\n"),
         Architecture("  process\n    variable w : bit;\n  begin\n    wait on s;\n    w := k;\n  end process;\n",
                      "  signal s : bit;\n  constant k : bit := '0';\n"),
         "vhd(9): ERROR: sensitivity list can only have static signal names (VHDL-1445)\n"
         "vhd(10): ERROR: sensitivity list can only have static signal names (VHDL-1445)"},
        {"a null waveform for an unresolved signal", Driven("  process begin s <= null; wait; end process;\n"),
         Driven("  process begin d <= null; s <= '0'; wait; end process;\n"),
         "cannot assign a null waveform to a non-guarded signal (VHDL-1461)"},
        // Index types are discrete, the indices all constrained or all not; a file object is of
        // a file type; a secondary unit counts in a unit declared.
        {"array, file and physical type declarations of what they cannot hold",
         "package p is\n  type a1 is array (real range 0.0 to 1.0) of bit;\n  type a2 is array (0.0 to 1.0) of bit;\n"
         "  type a3 is array (natural range <>, 0 to 1) of bit;\n  type a4 is array (0 to 1, natural range <>) of bit;\n"
         "  file f : integer;\n  type t is range 0 to 1000 units u; v = 10 w; end units;\nend;\n",
         "package p is\n  type a1 is array (integer range 0 to 1) of bit;\n  type a2 is array (0 to 1) of bit;\n"
         "  type a3 is array (natural range <>, natural range <>) of bit;\n  type a4 is array (0 to 1, 0 to 3) of bit;\n"
         "  type ft is file of integer;\n  file f : ft;\n  type t is range 0 to 1000 units u; v = 10 u; w = 10 v; end units;\nend;\n",
         "vhd(2): ERROR: 'real' in index constraint is not a discrete type (VHDL-1127)\n"
         "vhd(3): ERROR: 'universal_real' in index constraint is not a discrete type (VHDL-1127)\n"
         "vhd(4): ERROR: illegal constrained element in unconstrained array declaration (VHDL-1096)\n"
         "vhd(5): ERROR: illegal unconstrained element in constrained array declaration (VHDL-1112)\n"
         "vhd(6): ERROR: 'file' declaration must have a subtype indication that is a file type (VHDL-1760)\n"
         "vhd(7): ERROR: 'w' is not declared (VHDL-1241)"},
        // others in a record aggregate stands for some element; an attribute's value is of its type.
        {"a record aggregate whose others stands for no element, and an attribute value of another type",
         "package p is\n  type r is record a, b : integer; end record;\n  constant c : r := (a => 1, b => 2, others => 3);\n"
         "  signal s : bit;\n  attribute w : integer;\n  attribute w of s : signal is '1';\nend;\n",
         "package p is\n  type r is record a, b : integer; end record;\n  constant c : r := (a => 1, others => 3);\n"
         "  signal s : bit;\n  attribute w : integer;\n  attribute w of s : signal is 1;\nend;\n",
         "vhd(3): ERROR: choice 'others' in a record aggregate should represent at least one element (VHDL-1328)\n"
         "vhd(6): ERROR: type error near ''1''; expected type 'integer' (VHDL-1272)"},
        // A scalar object has no bounds of its own: they are its type mark's; a record has none.
        {"bounds taken of scalar and record objects",
         Architecture("  process\n    variable n : integer;\n  begin\n    n := k'left;\n    n := n'high;\n"
                      "    assert r'low = 0;\n    wait;\n  end process;\n",
                      "  constant k : integer := 1;\n  type rec is record a : integer; end record;\n  signal r : rec;\n"),
         Architecture("  process\n    variable n : integer;\n  begin\n    n := integer'left;\n    n := integer'high;\n"
                      "    assert r.a = k;\n    wait;\n  end process;\n",
                      "  constant k : integer := 1;\n  type rec is record a : integer; end record;\n  signal r : rec;\n"),
         "vhd(10): ERROR: prefix of attribute left is not a type mark (VHDL-1519)\n"
         "vhd(11): ERROR: prefix of attribute high is not a type mark (VHDL-1519)\n"
         "vhd(12): ERROR: prefix of attribute low should denote an array type (VHDL-1427)"},
        // An array aggregate is positional or named throughout; others may close either.
        {"array aggregates of positional and named elements",
         Architecture("  s <= ('1', 1 => '0', others => '0');\n",
                      "  type arr is array (0 to 3) of integer;\n  type mat is array (0 to 1) of bit_vector(0 to 1);\n"
                      "  constant c : arr := (1, 1 => 2, others => 0);\n  constant d : mat := (('0', 1 => '1'), others => \"00\");\n"
                      "  signal s : bit_vector(0 to 3);\n"),
         Architecture("  s <= ('1', '0', others => '0');\n",
                      "  type arr is array (0 to 3) of integer;\n  type mat is array (0 to 1) of bit_vector(0 to 1);\n"
                      "  type rec is record a, b : integer; end record;\n"
                      "  constant c : arr := (0 => 1, 1 => 2, others => 0);\n  constant d : mat := (('0', '1'), others => \"00\");\n"
                      "  constant r : rec := (1, b => 2);\n  signal s : bit_vector(0 to 3);\n"),
         "vhd(5): ERROR: array aggregate elements cannot be of mixed named and positional associations (VHDL-1633)\n"
         "vhd(6): ERROR: array aggregate elements cannot be of mixed named and positional associations (VHDL-1633)\n"
         "vhd(9): ERROR: array aggregate elements cannot be of mixed named and positional associations (VHDL-1633)"},
        // A region completes what it declares: the subprograms of an architecture (and of its
        // entity, the architecture judging) and of a labelled process have bodies, an incomplete
        // type its full declaration.
        {"subprograms without bodies and an incomplete type never completed",
         "entity e is\n  function g (x : integer) return integer;\nend;\narchitecture a of e is\n"
         "  function f (x : integer) return integer;\n  type cell;\n  type ptr is access cell;\nbegin\n"
         "  p : process\n    procedure q (x : integer);\n  begin\n    wait;\n  end process;\nend;\n",
         "entity e is\n  function g (x : integer) return integer;\n  function g (x : integer) return integer is begin return x; end;\n"
         "end;\narchitecture a of e is\n"
         "  function f (x : integer) return integer is begin return x; end;\n  type cell;\n  type ptr is access cell;\n"
         "  type cell is record v : integer; next_cell : ptr; end record;\nbegin\n"
         "  p : process\n    procedure q (x : integer);\n    procedure q (x : integer) is begin null; end;\n  begin\n"
         "    wait;\n  end process;\nend;\n",
         "vhd(5): ERROR: subprogram 'f' does not have a body (VHDL-1255)\n"
         "vhd(6): ERROR: missing full type definition for 'cell' (VHDL-1432)\n"
         "vhd(10): ERROR: subprogram 'q' does not have a body (VHDL-1255)\n"
         "vhd(2): ERROR: subprogram 'g' does not have a body (VHDL-1255)"},
        // Until its full declaration an incomplete type is only the designated type of access types.
        {"an object of an incomplete type",
         "package p is\n  type cell;\n  constant c : cell;\n  type cell is record v : integer; end record;\nend;\n",
         "package p is\n  type cell;\n  type ptr is access cell;\n  type cell is record v : integer; end record;\n"
         "  constant c : cell := (v => 1);\nend;\n",
         "vhd(3): ERROR: illegal use of incomplete type (VHDL-1520)"},
        // A subtype that adds no index constraint leaves its objects unconstrained.
        {"objects of unconstrained subtypes of an array type",
         Architecture("  process\n    variable x : rword;\n  begin\n    wait;\n  end process;\n",
                      "  function pick (v : bit_vector) return bit is begin return v(v'low); end;\n  subtype word is bit_vector;\n"
                      "  subtype rword is (pick) word;\n  signal w : word;\n  constant c : word := (others => '0');\n"),
         Architecture("  process\n    variable x : rword(1 downto 0);\n  begin\n    wait;\n  end process;\n",
                      "  function pick (v : bit_vector) return bit is begin return v(v'low); end;\n  subtype word is bit_vector;\n"
                      "  subtype rword is (pick) word;\n  signal w : word(3 downto 0);\n  constant c : word := \"00\";\n"),
         "vhd(6): ERROR: signal cannot be unconstrained (VHDL-1221)\n"
         "vhd(7): ERROR: illegal aggregate choice 'others' for an unconstrained target (VHDL-1174)\n"
         "vhd(10): ERROR: variable cannot be unconstrained (VHDL-1292)", "08", "2008"},
        // An index constraint on the type mark after the resolution function constrains.
        {"objects of a resolved subtype of an array type constrained only in its uses",
         Architecture("  process\n    variable x : rword;\n  begin\n    wait;\n  end process;\n",
                      "  function pick (v : bit_vector) return bit is begin return v(v'low); end;\n"
                      "  subtype rword is (pick) bit_vector;\n  signal w : rword;\n"),
         Architecture("  process\n    variable x : rbyte;\n  begin\n    wait;\n  end process;\n",
                      "  function pick (v : bit_vector) return bit is begin return v(v'low); end;\n"
                      "  subtype rbyte is (pick) bit_vector(7 downto 0);\n  signal w : rbyte;\n"),
         "vhd(5): ERROR: signal cannot be unconstrained (VHDL-1221)\n"
         "vhd(8): ERROR: variable cannot be unconstrained (VHDL-1292)", "08", "2008"},
        {"objects of a record type of an unconstrained element",
         Architecture("  process\n    variable v : r;\n  begin\n    wait;\n  end process;\n",
                      "  type r is record d : bit_vector; n : integer; end record;\n  signal x : r;\n"),
         "package p is\n  type r is record d : bit_vector; n : integer; end record;\n  subtype r8 is r(d(7 downto 0));\n"
         "  signal x : r8;\n  signal y : r(d(3 downto 0));\n  constant c : r := (d => \"01\", n => 1);\nend;\n",
         "vhd(4): ERROR: signal cannot be unconstrained (VHDL-1221)\n"
         "vhd(7): ERROR: variable cannot be unconstrained (VHDL-1292)", "08", "2008"},
        {"objects of an array type of unconstrained elements constraining only the array's index",
         Architecture("  process\n    variable v : mem(0 to 3);\n  begin\n    wait;\n  end process;\n",
                      "  type mem is array (natural range <>) of bit_vector;\n  signal s : mem(0 to 1);\n"),
         Architecture("  process\n    variable v : mem(0 to 3)(1 downto 0);\n  begin\n    wait;\n  end process;\n",
                      "  type mem is array (natural range <>) of bit_vector;\n  subtype bytes is mem(open)(7 downto 0);\n"
                      "  signal s : mem(0 to 1)(3 downto 0);\n  signal t : bytes(0 to 3);\n  constant c : mem(0 to 1) := (\"00\", \"11\");\n"),
         "vhd(4): ERROR: signal cannot be unconstrained (VHDL-1221)\n"
         "vhd(7): ERROR: variable cannot be unconstrained (VHDL-1292)", "08", "2008"},
        // The elements of an aggregate target are locally static names.
        {"aggregate targets indexed by a signal or a variable",
         Architecture("  (s, v(n)) <= v(1 downto 0);\n  process\n    variable x : bit_vector(3 downto 0);\n    variable k : integer;\n"
                      "  begin\n    (x(k), x(1)) := x(1 downto 0);\n    wait;\n  end process;\n",
                      "  signal s : bit;\n  signal v : bit_vector(7 downto 0);\n  signal n : integer;\n"),
         Architecture("  (s, v(1)) <= v(1 downto 0);\n  process\n    variable x : bit_vector(3 downto 0);\n    variable k : integer;\n"
                      "  begin\n    (x(3 downto 2), x(1)) := x(2 downto 0);\n    wait;\n"
                      "  end process;\n",
                      "  signal s : bit;\n  signal v : bit_vector(7 downto 0);\n  signal n : integer;\n"),
         "vhd(7): ERROR: aggregate targets in an assignment must all be locally static names (VHDL-1442)\n"
         "vhd(12): ERROR: aggregate targets in an assignment must all be locally static names (VHDL-1442)", "08", "2008"},
        // Each waveform element after the first has its time: the message names the token
        // after the element that lacks it.
        {"waveform elements after the first without a time",
         Architecture("  w <= '1' when c else '0', '1';\n  with c select w <= '1', '0' when true, '1' when others;\n"
                      "  process begin\n    w <= '1', '0';\n    w <= transport '1', '0' after 1 ns, '1';\n    wait;\n"
                      "  end process;\n", "  signal w : bit;\n  signal c : boolean;\n"),
         Architecture("  w <= '1' when c else '0', '1' after 1 ns;\n  with c select w <= '1', '0' after 2 ns when true, '1' when others;\n"
                      "  process begin\n    w <= '1' after 1 ns, '0' after 2 ns;\n"
                      "    w <= transport '1', '0' after 1 ns, '1' after 2 ns;\n    wait;\n  end process;\n",
                      "  signal w : bit;\n  signal c : boolean;\n"),
         "vhd(6): ERROR: syntax error near ';' (VHDL-1261)\nvhd(7): ERROR: syntax error near 'when' (VHDL-1261)\n"
         "vhd(9): ERROR: syntax error near ';' (VHDL-1261)\nvhd(10): ERROR: syntax error near ';' (VHDL-1261)"},
        // A string or bit-string choice has as many elements as the selector's subtype of
        // literal bounds (a subtype name's among them).
        {"string and bit-string choices of other lengths than the selector",
         Architecture("  process (v)\n  begin\n    case v is when \"00\" => n <= 1; when others => n <= 0; end case;\n"
                      "    case v is when x\"F\" => n <= 1; when others => n <= 0; end case;\n  end process;\n"
                      "  with v select n <= 1 when \"0000\", 0 when others;\n",
                      "  subtype byte is bit_vector(7 downto 0);\n  signal v : byte;\n  signal n : integer;\n"),
         Architecture("  process (v)\n  begin\n    case v is when \"00000000\" => n <= 1; when others => n <= 0; end case;\n"
                      "    case v is when x\"F0\" | b\"0000_0001\" => n <= 1; when others => n <= 0; end case;\n  end process;\n"
                      "  with v select n <= 1 when \"00001111\", 0 when others;\n",
                      "  subtype byte is bit_vector(7 downto 0);\n  signal v : byte;\n  signal n : integer;\n"),
         "vhd(9): ERROR: choice \"00\" should have 8 elements (VHDL-1049)\n"
         "vhd(10): ERROR: choice x\"F\" should have 8 elements (VHDL-1049)\n"
         "vhd(12): ERROR: choice \"0000\" should have 8 elements (VHDL-1049)"},
    };
    JudgeFaultsAndTwins(rows, sizeof rows / sizeof rows[0]);
}

// A pure function reading a file that it declares is warned of (one declared outside it is an
// error, among the declaration faults); its file parameter, like the implicit endfile's, is not.
TEST_F(VhdlCorpusTest, AFileThatAPureFunctionDeclaresIsWarnedOf)
{
    auto Package = [](const std::string &body) {
        return "package p is\n  type ft is file of integer;\n  function f (file ff : ft) return boolean;\nend;\n"
               "package body p is\n  function f (file ff : ft) return boolean is\n" + body + "  end;\nend;\n";
    };
    const struct {
        const char *what;
        std::string file, message;
    } rows[] = {
        {"a file of its own", Package("    file lf : ft;\n  begin\n    return endfile(lf);\n"),
         "WARNING: cannot access 'lf' from inside pure function 'f'. (VHDL-1415)"},
        {"its file parameter", Package("  begin\n    return endfile(ff);\n"), ""},
    };
    for (const auto &row : rows) {
        for (const char *edition : {"93", "2008"}) {
            SCOPED_TRACE(std::string(row.what) + " in " + edition);
            Write("pure.vhd", row.file);
            const ToolRun run = Run(std::string("--vhdl-std ") + edition + " pure.vhd");
            EXPECT_EQ(run.status, 0) << run.out << run.err;
            EXPECT_EQ(ProblemIds(run).size(), row.message.empty() ? 0u : 1u) << run.out << run.err;
            if (!row.message.empty()) {
                EXPECT_NE((run.out + run.err).find(row.message + "\n"), std::string::npos) << run.out << run.err;
            }
        }
    }
}

// Case choices and if-generate conditions that are static, though not in the way the language
// wants, a null waveform of a concurrent assignment (which the host takes for a warning; the
// kernel's road refuses it), and an expanded name through a construct outside it: a warning,
// and the twin none.
TEST_F(VhdlCorpusTest, ChoicesConditionsAndConcurrentNullWaveformsAreWarnedOf)
{
    const std::string kDeferred = "package p is\n  constant k : integer;\n  constant j : integer := 2;\nend;\n"
                                  "package body p is\n  constant k : integer := 1;\nend;\nuse work.p.all;\n";
    auto Case = [](const std::string &choice, const std::string &decls = "") {
        return "entity c is generic (g : integer := 3); end;\narchitecture a of c is\n  signal n : integer;\n"
               "  signal s : bit;\n" + decls + "begin\n  process (n)\n  begin\n    case n is\n      when " + choice +
               " => s <= '1';\n      when others => s <= '0';\n    end case;\n  end process;\nend;\n";
    };
    auto Generate = [](const std::string &conditions) {
        return "entity c is generic (g : integer := 3); end;\narchitecture a of c is\n  signal s : boolean;\n"
               "  constant k : boolean := true;\nbegin\n" + conditions + "end;\n";
    };
    // A guarded block driving a signal of a resolved subtype of kind bus.
    auto Guarded = [](const std::string &value) {
        return "package rp is\n  function wired (v : bit_vector) return bit;\nend;\npackage body rp is\n"
               "  function wired (v : bit_vector) return bit is begin return v(v'low); end;\nend;\nuse work.rp.all;\n" +
               Architecture("  b : block (true) begin\n    d <= guarded " + value + ";\n  end block;\n", "  signal d : wired bit bus;\n");
    };
    const std::string k1438 = "WARNING: case choice must be a locally static expression (VHDL-1438)";
    const std::string k1622 = "WARNING: condition of if-generate statement must be static  (VHDL-1622)";
    const std::string k1472 = "WARNING: cannot use a null waveform in a concurrent signal assignment (VHDL-1472)";
    const struct {
        const char *what;
        std::string file, message;
        const char *hdlx2_std = "93";
    } rows[] = {
        {"a deferred constant", kDeferred + Case("k"), k1438},
        {"a generic", Case("g"), k1438},
        {"a constant of a value", kDeferred + Case("j | 4"), ""},
        {"a range bounded by a constant of a generic's value", Case("0 to d - 1", "  constant d : integer := g * 2;\n"), k1438},
        {"a range bounded by a constant of a value", Case("0 to d - 1", "  constant d : integer := 3 * 2;\n"), ""},
        {"a signal as the condition", Generate("  g1 : if s generate end generate;\n"), k1622},
        {"a signal in the condition of an elsif alternative",
         Generate("  g1 : if k generate\n  elsif s and g > 1 generate\n  end generate;\n"), k1622, "2008"},
        {"constants and generics as the condition", Generate("  g1 : if k and g > 1 generate end generate;\n"), ""},
        {"a signal in the range of a for-generate", Architecture("  g1 : for i in 0 to n generate end generate;\n", "  signal n : integer;\n"),
         "WARNING: range of for-generate statement must be static (VHDL-1623)"},
        {"a generic in the range of a for-generate", Generate("  g1 : for i in 0 to g - 1 generate end generate;\n"), ""},
        {"a signal as the expression of a case-generate",
         Generate("  g1 : case s generate\n    when true => b : block begin end block;\n    when others => end generate;\n"),
         "WARNING: expression of a case-generate statement must be globally static (VHDL-1624)", "2008"},
        {"a generic as a choice of a case-generate",
         Generate("  g1 : case 3 generate\n    when g => b : block begin end block;\n    when others => end generate;\n"),
         k1438, "2008"},
        {"a generic expression with literal choices of a case-generate",
         Generate("  g1 : case g + 1 generate\n    when 1 | 2 => b : block begin end block;\n    when others => end generate;\n"),
         "", "2008"},
        // A block or process label selects its declarations only within it.
        {"a block's signal selected outside the block",
         Architecture("  b : block\n    signal t : bit;\n  begin\n  end block;\n  b.t <= '1';\n"),
         "WARNING: prefix of expanded name does not denote an enclosing construct (VHDL-1526)"},
        {"a process's variable selected in another process",
         Architecture("  p : process\n    variable v : bit;\n  begin\n    wait;\n  end process;\n"
                      "  q : process\n  begin\n    p.v := '1';\n    wait;\n  end process;\n"),
         "WARNING: prefix of expanded name does not denote an enclosing construct (VHDL-1526)"},
        {"declarations selected within their block and process",
         Architecture("  b : block\n    signal t : bit;\n  begin\n    b.t <= '1';\n"
                      "    p : process\n      variable v : bit;\n    begin\n      p.v := b.t;\n      wait;\n    end process;\n"
                      "  end block;\n"),
         ""},
        {"a null waveform of a guarded assignment", Guarded("null"), k1472},
        {"a value of a guarded assignment", Guarded("'1'"), ""},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        Write("static.vhd", row.file);
        const ToolRun run = Run(std::string("--vhdl-std ") + row.hdlx2_std + " static.vhd");
        EXPECT_EQ(run.status, 0) << run.out << run.err;
        const std::vector<std::string> ids = ProblemIds(run);
        EXPECT_EQ(ids.size(), row.message.empty() ? 0u : 1u) << run.out << run.err;
        if (!row.message.empty()) {
            EXPECT_NE((run.out + run.err).find(row.message + "\n"), std::string::npos) << run.out << run.err;
        }
    }
    Write("null.vhd", Guarded("null"));
    const ToolRun kernel = RunKernel("--vhdl-std 93 null.vhd");
    EXPECT_EQ(kernel.status, 1) << kernel.out << kernel.err;
    EXPECT_NE((kernel.out + kernel.err).find("ERROR: cannot use a null waveform in a concurrent signal assignment (VHDL-1472)"),
              std::string::npos) << kernel.out << kernel.err;
}

// Names selected through a block, aliases of whole objects, elements of array elements,
// functions of package instances called without actuals, to_hstring of a scalar, choices that
// are not locally static, objects of other lengths than the ports they are given to, the
// bounds of scalar types and the types of aggregate choices: GHDL refuses each fault, hdlx2
// exits 1 with the message, and the corrected twin passes both.
TEST_F(VhdlCorpusTest, SelectionAliasInstanceAndChoiceFaultsAreRefusedByBothAndTheirTwinsPass)
{
    auto Block = [](const std::string &outside, const std::string &inside) {
        return Architecture("  b : block\n    signal q : bit;\n  begin\n" + inside + "  end block;\n" + outside, "  signal s : bit;\n");
    };
    auto InProcess = [](const std::string &statements, const std::string &variables) {
        return Architecture("  process\n" + variables + "  begin\n" + statements + "    wait;\n  end process;\n");
    };
    const std::string kInstance = "package g is\n  generic (n : integer);\n  function f return integer;\nend;\n"
                                  "package body g is\n  function f return integer is begin return n; end;\nend;\n"
                                  "package i is new work.g generic map (n => 1);\nuse work.i.all;\n";
    const std::string kRecords = "  type r is record a : bit_vector(1 downto 0); b : bit; end record;\n"
                                 "  type ra is array (0 to 1) of r;\n  signal s : ra;\n";
    auto Case = [](const std::string &choice, const std::string &decls) {
        return Architecture("  process (n)\n  begin\n    case n is\n      when " + choice +
                            " => null;\n      when others => null;\n    end case;\n  end process;\n",
                            "  signal n : integer;\n" + decls);
    };
    auto Generic = [](const std::string &decls) {
        return "entity g8 is generic (w : integer := 8); end;\narchitecture a of g8 is\n" + decls + "begin\nend;\n";
    };
    // Two instances of an entity of ports of literal bounds, given signals and slices.
    auto Ports = [](const std::string &s, const std::string &q, const std::string &slice) {
        return "entity sub is port (a : in bit_vector(3 downto 0); b : out bit_vector(1 downto 0)); end;\n"
               "architecture x of sub is begin b <= a(1 downto 0); end;\nentity e is end;\narchitecture a of e is\n"
               "  signal s : bit_vector(" + s + ");\n  signal t : bit_vector(7 downto 0);\n  signal q : bit_vector(" + q +
               ");\nbegin\n  u1 : entity work.sub port map (a => t(3 downto 0), b => q);\n"
               "  u2 : entity work.sub port map (a => t(" + slice + "), b => t(1 downto 0));\n"
               "  u3 : entity work.sub port map (a => s, b => t(7 downto 6));\nend;\n";
    };
    auto Bounds = [](const std::string &c, const std::string &d) {
        return Architecture("", "  subtype st is integer range 0 to 3;\n  type t is range 0 to 7;\n  constant c : " + c +
                                    " := st'high;\n  constant d : " + d + " := t'low;\n");
    };
    const struct {
        const char *what;
        std::string faulty, corrected;
        std::string message;  // lines the output holds, each up to its end
        const char *ghdl_std = "08", *hdlx2_std = "2008";
    } rows[] = {
        {"a name a block does not declare, selected outside it", Block("  s <= b.zz;\n", ""), Block("", "    s <= b.q;\n"),
         "vhd(9): ERROR: 'zz' is not declared in 'b' (VHDL-1353)"},
        {"to_hstring of an integer", InProcess("    report to_hstring(i);\n", "    variable i : integer;\n"),
         InProcess("    report to_hstring(v);\n", "    variable v : bit_vector(7 downto 0);\n"),
         "vhd(7): ERROR: type error near 'i'; expected type 'bit_vector' (VHDL-1272)"},
        {"aliases of a whole signal, of an unconstrained type and of none, as integers",
         Architecture("", "  signal s : bit_vector(3 downto 0);\n  alias y : bit_vector is s;\n  alias z is s;\n"
                          "  signal t : integer := y;\n  signal u : integer := z(1);\n"),
         Architecture("", "  signal s : bit_vector(3 downto 0);\n  alias y : bit_vector is s;\n  alias z is s;\n"
                          "  signal t : bit_vector(3 downto 0) := y;\n  signal u : bit := z(1);\n"),
         "vhd(6): ERROR: type error near 'y'; expected type 'integer' (VHDL-1272)\n"
         "vhd(7): ERROR: type error near 'z'; expected type 'integer' (VHDL-1272)"},
        {"a record element of an array element given a string of another length",
         Architecture("  s(0).a <= \"101\";\n", kRecords), Architecture("  s(0).a <= \"10\";\n", kRecords),
         "vhd(7): ERROR: expression has 3 elements; expected 2 (VHDL-1077)"},
        {"an integer function of a package instance, by a use clause and by an expanded name, as bits",
         kInstance + Architecture("", "  signal s : bit := f;\n  signal t : bit := work.i.f;\n"),
         kInstance + Architecture("", "  signal s : integer := f;\n  signal t : integer := work.i.f;\n"),
         "vhd(12): ERROR: type error near 'f'; expected type 'bit' (VHDL-1272)\n"
         "vhd(13): ERROR: type error near 'f'; expected type 'bit' (VHDL-1272)"},
        {"a case choice reading a signal in an expression", Case("n + 1", ""), Case("k + 1", "  constant k : integer := 2;\n"),
         "vhd(8): ERROR: case choice must be a locally static expression (VHDL-1438)"},
        {"an aggregate choice of a generic's value beside others",
         Generic("  signal v : bit_vector(7 downto 0) := (w - 1 => '1', others => '0');\n"),
         Generic("  signal v : bit_vector(7 downto 0) := (7 => '1', others => '0');\n"),
         "vhd(3): ERROR: non-locally static choice of an array aggregate expression is allowed only when there are no "
         "other choices for the association (VHDL-1439)"},
        {"aggregate choices of a constant computed from a generic",
         Generic("  constant k : integer := w / 2;\n  signal v : bit_vector(7 downto 0) := (k => '1', 0 => '1', others => '0');\n"),
         Generic("  constant k : integer := 8 / 2;\n  signal v : bit_vector(7 downto 0) := (k => '1', 0 => '1', others => '0');\n"),
         "vhd(4): ERROR: non-locally static choice of an array aggregate expression is allowed only when there are no "
         "other choices for the association (VHDL-1439)"},
        {"ports given a signal and slices of other lengths than theirs", Ports("2 downto 0", "2 downto 0", "4 downto 0"),
         Ports("3 downto 0", "1 downto 0", "4 downto 1"),
         "vhd(9): ERROR: expression has 3 elements; expected 2 (VHDL-1077)\n"
         "vhd(10): ERROR: expression has 5 elements; expected 4 (VHDL-1077)\n"
         "vhd(11): ERROR: expression has 3 elements; expected 4 (VHDL-1077)", "93", "93"},
        {"array aggregate choices of another type than the index",
         Architecture("", "  type t is array (0 to 3) of integer;\n  type u is array (bit) of integer;\n"
                          "  constant c : t := ('a' => 1, others => 0);\n  constant d : u := (0 => 1, 1 => 0);\n"),
         Architecture("", "  type t is array (0 to 3) of integer;\n  type u is array (bit) of integer;\n"
                          "  constant c : t := (1 => 1, others => 0);\n  constant d : u := ('0' => 1, '1' => 0);\n"),
         "vhd(5): ERROR: type error near ''a''; expected type 'integer' (VHDL-1272)\n"
         "vhd(6): ERROR: type error near '0'; expected type 'bit' (VHDL-1272)", "93", "93"},
        {"a record aggregate value for two elements not of their type",
         Architecture("", "  type r is record a, b : integer; c : bit; end record;\n  constant k : r := (a | b => '1', c => '0');\n"),
         Architecture("", "  type r is record a, b : integer; c : bit; end record;\n  constant k : r := (a | b => 1, c => '0');\n"),
         "vhd(4): ERROR: type error near ''1''; expected type 'integer' (VHDL-1272)", "93", "93"},
        {"the bounds of an integer subtype and type as a bit and a boolean", Bounds("bit", "boolean"), Bounds("integer", "t"),
         "vhd(5): ERROR: type error near 'high'; expected type 'bit' (VHDL-1272)\n"
         "vhd(6): ERROR: type error near 'low'; expected type 'boolean' (VHDL-1272)", "93", "93"},
    };
    JudgeFaultsAndTwins(rows, sizeof rows / sizeof rows[0]);
}

// Operators, calls and type conversions whose operand or result types no visible declaration
// takes: GHDL refuses each, hdlx2 exits 1 with the message, and the corrected twin passes both.
TEST_F(VhdlCorpusTest, OperatorAndCallTypeFaultsAreRefusedByBothAndTheirTwinsPass)
{
    // A package of types and overloaded subprograms, and a process that uses them.
    const std::string kPackage =
        "package p is\n  type st is (s0, s1, s2); type ct is (red, green); type lt is (red, amber);\n"
        "  type rt is record a : integer; b : bit; end record;\n"
        "  type rt2 is record a : integer; b : bit; end record;\n  type ip is access integer;\n"
        "  function inv (b : bit) return bit;\n  function f (x : integer) return integer;\n"
        "  function f (x : real) return integer;\n  procedure q (a : integer; r : out integer);\nend;\n"
        "package body p is\n  function inv (b : bit) return bit is begin return not b; end;\n"
        "  function f (x : integer) return integer is begin return x; end;\n"
        "  function f (x : real) return integer is begin return 1; end;\n"
        "  procedure q (a : integer; r : out integer) is begin r := a; end;\nend;\n";
    auto Uses = [&](const std::string &statements) {
        return kPackage + "use work.p.all;\nentity e is end;\narchitecture a of e is\n  signal s, t : bit;\n"
               "  signal v, w : bit_vector(1 downto 0);\nbegin\n  process\n    variable n, m : integer;\n"
               "    variable x : real;\n    variable b : bit;\n    variable c : boolean;\n    variable u, z : st;\n"
               "    variable r1, r2 : rt;\n    variable r3 : rt2;\n    variable pt : ip;\n    variable tm, tn : time;\n"
               "  begin\n" + statements + "    wait;\n  end process;\nend;\n";
    };
    // Types of a secondary unit's own: an architecture and a package body.
    auto Local = [](const std::string &condition) {
        return "package lp is function g return boolean; end;\npackage body lp is\n"
               "  function g return boolean is\n    type state is (idle, busy);\n    variable k : state;\n"
               "  begin\n    return k = busy;\n  end;\nend;\nuse work.lp.all;\nentity e is end;\narchitecture a of e is\n"
               "  type pair is record x, y : integer; end record;\n  signal p1, p2 : pair;\nbegin\n"
               "  assert " + condition + ";\nend;\n";
    };
    // Two packages declaring homographs, both used.
    auto TwoUses = [](const std::string &call) {
        return "package p1 is function h (x : integer) return integer; end;\n"
               "package body p1 is function h (x : integer) return integer is begin return x; end; end;\n"
               "package p2 is function h (x : integer) return integer; end;\n"
               "package body p2 is function h (x : integer) return integer is begin return x + 1; end; end;\n"
               "use work.p1.all;\nuse work.p2.all;\nentity e is end;\narchitecture a of e is\nbegin\n"
               "  process\n    variable n : integer;\n  begin\n    n := " + call + ";\n    wait;\n  end process;\nend;\n";
    };
    // Two procedures that a string literal of bits may call.
    auto Printers = [](const std::string &call) {
        return "package pr is\n  procedure show (x : bit_vector);\n  procedure show (x : string);\nend;\n"
               "package body pr is\n  procedure show (x : bit_vector) is begin end;\n"
               "  procedure show (x : string) is begin end;\nend;\nuse work.pr.all;\nentity e is end;\n"
               "architecture a of e is\nbegin\n  process\n  begin\n    " + call + ";\n    wait;\n  end process;\nend;\n";
    };
    // A package of a generic type, instantiated with integer, whose signal is assigned: a library
    // unit used whole, or declared in the architecture and its signal named through it.
    auto Instance = [](const std::string &value, bool local = false) {
        const std::string instance = "package pi is new work.gp generic map (t => integer);\n";
        return "package gp is\n  generic (type t);\n  signal s : t;\nend;\n" + (local ? "" : instance + "use work.pi.all;\n") +
               "entity e is end;\narchitecture a of e is\n" + (local ? "  " + instance : "") + "begin\n  " +
               (local ? "pi.s" : "s") + " <= " + value + ";\nend;\n";
    };
    // A package with a generic function, instantiated with a function of its own.
    auto Converted = [](const std::string &function) {
        return "package gc is\n  generic (type t; function conv (a : t) return integer);\nend;\n"
               "package fns is\n  function iconv (a : integer) return integer;\n  function bconv (a : bit) return integer;\nend;\n"
               "package body fns is\n  function iconv (a : integer) return integer is begin return a; end;\n"
               "  function bconv (a : bit) return integer is begin return bit'pos(a); end;\nend;\n"
               "use work.fns.all;\npackage pc is new work.gc generic map (t => bit, conv => " + function + ");\n";
    };
    const struct {
        const char *what;
        std::string faulty, corrected;
        std::string message;  // lines the output holds, each up to its end
        const char *ghdl_std = "08", *hdlx2_std = "2008";
    } rows[] = {
        // Operators of the predefined and the implicitly declared kinds.
        {"arithmetic on an enumeration", Uses("    u := u + z;\n"), Uses("    u := st'val(st'pos(u) + 1);\n"),
         "0 definitions of operator \"+\" match here (VHDL-1052)"},
        // A qualified expression is of the type its mark names, a subtype of the base type.
        {"qualified expressions of other types than their targets",
         Uses("    s <= st'(s1);\n    n := bit'('1');\n    x := natural'(1);\n"),
         Uses("    u := st'(s1);\n    b := bit'('1');\n    n := natural'(1);\n"),
         "type error near 'st'; expected type 'bit' (VHDL-1272)\n"
         "type error near 'bit'; expected type 'integer' (VHDL-1272)\n"
         "type error near 'natural'; expected type 'real' (VHDL-1272)"},
        {"a product of enumerations, their ordering being declared", Uses("    c := u * z = s0;\n"), Uses("    c := u < z;\n"),
         "0 definitions of operator \"*\" match here (VHDL-1052)"},
        {"ordering of records, their equality being declared", Uses("    c := r1 < r2;\n"), Uses("    c := r1 = r2;\n"),
         "0 definitions of operator \"<\" match here (VHDL-1052)"},
        {"a sum of records", Uses("    r1 := r1 + r2;\n"), Uses("    r1 := r2;\n"), "0 definitions of operator \"+\" match here (VHDL-1052)"},
        {"an integer concatenated to an element of a bit array", Uses("    v <= w(0) & n;\n"), Uses("    v <= w(0) & '1';\n"),
         "0 definitions of operator \"&\" match here (VHDL-1052)"},
        {"an integer concatenated to a string", Uses("    report \"n=\" & n;\n"), Uses("    report \"n=\" & integer'image(n);\n"),
         "0 definitions of operator \"&\" match here (VHDL-1052)"},
        {"an integer and a real added", Uses("    n := n + x;\n"), Uses("    n := n + integer(x);\n"),
         "0 definitions of operator \"+\" match here (VHDL-1052)"},
        {"a bit and a boolean", Uses("    b := b and c;\n"), Uses("    c := (b = '1') and c;\n"),
         "0 definitions of operator \"and\" match here (VHDL-1052)"},
        {"an integer compared with a bit", Uses("    c := n = b;\n"), Uses("    c := n = 1;\n"),
         "0 definitions of operator \"=\" match here (VHDL-1052)"},
        // Literals that several types have, compared: the boolean result cannot tell which.
        {"character and string literals compared with each other",
         Uses("    c := '0' = '1';\n    c := \"01\" < \"10\";\n"),
         Uses("    c := bit'('0') = '1';\n    c := string'(\"01\") < \"10\";\n    c := v = \"01\";\n    report \"a\" & \"b\";\n"),
         "2 definitions of operator \"=\" match here (VHDL-1052)\n2 definitions of operator \"<\" match here (VHDL-1052)"},
        // So are the enumeration literals of one name in two types; one of a single type tells.
        {"a literal of two enumeration types compared with itself", Uses("    c := red = red;\n"),
         Uses("    c := ct'(red) = red;\n    c := red /= green;\n    c := amber > red;\n"),
         "2 definitions of operator \"=\" match here (VHDL-1052)"},
        // A concatenation of such literals is of any of their array types alike.
        {"concatenations of string literals compared with a string literal",
         Uses("    c := \"ab\" & \"cd\" = \"abcd\";\n    c := \"01\" & \"10\" & \"11\" /= \"011011\";\n"),
         Uses("    c := string'(\"ab\" & \"cd\") = \"abcd\";\n    c := v & \"10\" /= \"0110\";\n"
              "    report \"a\" & \"b\" & \"c\";\n"),
         "2 definitions of operator \"=\" match here (VHDL-1052)\n2 definitions of operator \"/=\" match here (VHDL-1052)"},
        {"a boolean added to an integer", Uses("    n := c + 1;\n"), Uses("    n := boolean'pos(c) + 1;\n"),
         "0 definitions of operator \"+\" match here (VHDL-1052)"},
        {"not of an integer", Uses("    n := not n;\n"), Uses("    n := -n;\n"), "0 definitions of operator \"not\" match here (VHDL-1052)"},
        {"abs of a bit", Uses("    b := abs b;\n"), Uses("    n := abs n;\n"), "0 definitions of operator \"abs\" match here (VHDL-1052)"},
        {"an access value added to", Uses("    n := pt + 1;\n"), Uses("    n := pt.all + 1;\n"),
         "0 definitions of operator \"+\" match here (VHDL-1052)"},
        {"a time times a time", Uses("    tm := tm * tn;\n"), Uses("    tm := tm * 2;\n"),
         "0 definitions of operator \"*\" match here (VHDL-1052)"},
        {"a shift by a bit", Uses("    v <= v sll '1';\n"), Uses("    v <= v sll 1;\n"),
         "0 definitions of operator \"sll\" match here (VHDL-1052)"},
        {"a ratio of times given to a time", Uses("    tm := tm / tn;\n"), Uses("    n := tm / tn;\n"),
         "0 definitions of operator \"/\" match here (VHDL-1052)"},
        {"a bit array and its element before VHDL-2008", Uses("    v <= v and '1';\n"), Uses("    v <= v and \"11\";\n"),
         "0 definitions of operator \"and\" match here (VHDL-1052)", "93", "93"},
        {"an integer condition", Uses("    if n then b := '1'; end if;\n"), Uses("    if n /= 0 then b := '1'; end if;\n"),
         "0 definitions of operator \"??\" match here (VHDL-1052)"},
        {"an integer condition before VHDL-2008", Uses("    while n loop exit; end loop;\n"),
         Uses("    while n > 0 loop exit; end loop;\n"), "type error near 'n'; expected type 'boolean' (VHDL-1272)", "93", "93"},
        {"literals as conditions of an if-generate, an assertion and an if before VHDL-2008",
         Architecture("  g : if 1 generate end generate;\n  assert '1' report \"x\";\n  process begin\n    if 2.0 then end if;\n"
                      "    wait;\n  end process;\n"),
         Architecture("  g : if true generate end generate;\n  assert true report \"x\";\n  process begin\n    if 2.0 > 1.0 then end if;\n"
                      "    wait;\n  end process;\n"),
         "vhd(4): ERROR: type error near '1'; expected type 'boolean' (VHDL-1272)\n"
         "vhd(5): ERROR: type error near ''1''; expected type 'boolean' (VHDL-1272)\n"
         "vhd(7): ERROR: type error near '2'; expected type 'boolean' (VHDL-1272)", "93", "93"},
        {"an integer literal as the condition of an if-generate", Architecture("  g : if 1 generate end generate;\n"),
         Architecture("  g : if 1 = 1 generate end generate;\n"), "0 definitions of operator \"??\" match here (VHDL-1052)"},
        {"ordering of records of an architecture", Local("p1 < p2"), Local("p1 = p2 and g"),
         "0 definitions of operator \"<\" match here (VHDL-1052)"},
        // Calls.
        {"a function of another result type", Uses("    n := inv(t);\n"), Uses("    b := inv(t);\n"),
         "type error near 'inv'; expected type 'integer' (VHDL-1272)\n"
         "could not find a match for subprogram 'inv' (VHDL-1773)"},
        {"an overloaded function of another result type for a signal", Uses("    s <= f(1);\n"), Uses("    s <= inv(t);\n"),
         "type error near 'f'; expected type 'bit' (VHDL-1272)"},
        {"an actual no overload takes", Uses("    n := f('1');\n"), Uses("    n := f(1) + f(1.5);\n"),
         "type error near ''1''; expected type 'integer' (VHDL-1272)"},
        {"an actual of the wrong type", Uses("    b := inv(n);\n"), Uses("    b := inv(b);\n"),
         "type error near 'n'; expected type 'bit' (VHDL-1272)"},
        {"a named actual of a formal no overload has", Uses("    n := f(z => 1);\n"), Uses("    n := f(x => 1);\n"),
         "could not find a match for subprogram 'f' (VHDL-1773)"},
        {"a procedure called as a function", Uses("    n := q(1, m);\n"), Uses("    q(1, n);\n"),
         "type error near 'q'; expected type 'integer' (VHDL-1272)"},
        {"a function called as a procedure", Uses("    inv(t);\n"), Uses("    b := inv(t);\n"),
         "'inv' is not a subprogram (VHDL-1237)\n" + std::string(" 'inv' is declared here (VHDL-1259)")},
        {"homographs of two use clauses", TwoUses("h(1)"), TwoUses("work.p1.h(1)"),
         "multiple conflicting declarations of 'h' possibly from multiple 'use' clauses (VHDL-1391)\n"
         " 'h' is declared here (VHDL-1259)\n found another match here (VHDL-1370)"},
        {"a string literal of bits for overloads of a bit array and a string", Printers("show(\"0101\")"),
         Printers("show(bit_vector'(\"0101\"));\n    show(string'(\"0101\"))"), "'show' has 2 possible matching identifiers (VHDL-1146)"},
        {"a variable given to the edge functions of bit and boolean", Uses("    if rising_edge(b) then n := 1; end if;\n"),
         Uses("    if rising_edge(s) or falling_edge(t) then n := 1; end if;\n"),
         "actual b of formal s must be a signal (VHDL-1319)"},
        {"a variable named as the signal formal of the edge functions", Uses("    if rising_edge(s => b) then n := 1; end if;\n"),
         Uses("    if rising_edge(s => s) or falling_edge(s => t) then n := 1; end if;\n"),
         "actual b of formal s must be a signal (VHDL-1319)"},
        {"to_string before VHDL-2008", Uses("    report to_string(n);\n"), Uses("    report integer'image(n);\n"),
         "'to_string' is not declared (VHDL-1241)", "93", "93"},
        // The operations of a file type take its file objects and values of its designated type.
        {"file operations given values of other types or too many actuals",
         Architecture("  process\n    file fi : ft;\n    variable n, m : integer;\n    variable b : bit;\n    variable c : boolean;\n"
                      "  begin\n    read(fi, b);\n    write(fi, '1');\n    file_open(fi, 5);\n    read(fi, n, m);\n"
                      "    c := endfile(fi, fi);\n    wait;\n  end process;\n", "  type ft is file of integer;\n"),
         Architecture("  process\n    file fi : ft;\n    variable n, m : integer;\n    variable b : bit;\n    variable c : boolean;\n"
                      "  begin\n    file_open(fi, \"a.bin\", read_mode);\n    read(fi, n);\n    write(fi, n + 1);\n"
                      "    c := endfile(fi);\n    file_close(fi);\n    wait;\n  end process;\n", "  type ft is file of integer;\n"),
         "vhd(11): ERROR: type error near 'b'; expected type 'integer' (VHDL-1272)\n"
         "vhd(12): ERROR: type error near ''1''; expected type 'integer' (VHDL-1272)\n"
         "vhd(13): ERROR: type error near '5'; expected type 'string' (VHDL-1272)\n"
         "vhd(14): ERROR: 'read' expects 2 arguments (VHDL-1311)\n"
         "vhd(15): ERROR: 'endfile' expects 1 arguments (VHDL-1311)"},
        {"forced values of another type or length",
         Uses("    s <= force 1;\n    v <= force \"101\";\n"), Uses("    s <= force '1';\n    v <= force \"10\";\n    s <= release;\n"),
         "vhd(34): ERROR: type error near '1'; expected type 'bit' (VHDL-1272)\n"
         "vhd(35): ERROR: expression has 3 elements; expected 2 (VHDL-1077)"},
        // minimum and maximum are declared with every scalar and array type; to_string with every
        // scalar type and array of scalars, none of a record or an access type.
        {"minimum and maximum of values no declaration takes", Uses("    n := minimum(n, b);\n    n := maximum(1, '1');\n"),
         Uses("    n := minimum(n, m) + maximum(1, m);\n    u := maximum(u, z);\n    b := minimum(b, '0');\n"
              "    x := maximum(x, 1.0);\n    tm := minimum(tm, tn);\n"),
         "vhd(34): ERROR: type error near 'b'; expected type 'integer' (VHDL-1272)\n"
         "vhd(35): ERROR: type error near ''1''; expected type 'integer' (VHDL-1272)"},
        {"to_string of a record and of an access value", Uses("    report to_string(r1);\n    report to_string(pt);\n"),
         Uses("    report to_string(n) & to_string(x) & to_string(u) & to_string(tm) & to_string(c);\n"
              "    report to_string(v) & to_string(r1.a) & to_string(pt.all);\n"),
         "vhd(34): ERROR: could not find a match for subprogram 'to_string' (VHDL-1773)\n"
         "vhd(35): ERROR: could not find a match for subprogram 'to_string' (VHDL-1773)"},
        {"a function of another parameter type for a generic function", Converted("iconv"), Converted("bconv"),
         "subprogram 'iconv' does not conform with its declaration (VHDL-1413)"},
        // Elements of package instances.
        {"a character for a signal of a generic type an instance makes integer", Instance("'1'"), Instance("1"),
         "type error near ''1''; expected type 'integer' (VHDL-1272)"},
        {"a character for that signal of a local instance named through it", Instance("'1'", true), Instance("1", true),
         "type error near ''1''; expected type 'integer' (VHDL-1272)"},
        {"an integer for a signal of a package named through it",
         "package p is signal s : bit; end;\nentity e is end;\narchitecture a of e is begin work.p.s <= 1; end;\n",
         "package p is signal s : bit; end;\nentity e is end;\narchitecture a of e is begin work.p.s <= '1'; end;\n",
         "type error near '1'; expected type 'bit' (VHDL-1272)"},
        // Type conversions.
        {"an enumeration converted to an integer", Uses("    n := integer(u);\n"), Uses("    n := st'pos(u);\n"),
         "cannot convert type 'st' to type 'integer' (VHDL-1029)"},
        {"an integer converted to a bit array", Uses("    v <= bit_vector(n);\n"), Uses("    v <= bit_vector(w);\n"),
         "cannot convert type 'integer' to type 'bit_vector' (VHDL-1029)"},
        {"a record converted to another record", Uses("    r3 := rt2(r1);\n"), Uses("    r1 := rt(r1);\n"),
         "cannot convert type 'rt' to type 'rt2' (VHDL-1029)"},
        {"a bit array converted to a string", Uses("    report string(v);\n"), Uses("    v <= bit_vector(w);\n    report string'(\"ab\");\n"),
         "cannot convert type 'bit_vector' to type 'string' (VHDL-1029)"},
        // Objects of another type.
        {"a signal of another type", Uses("    s <= v;\n"), Uses("    s <= v(1);\n"), "type error near 'v'; expected type 'bit' (VHDL-1272)"},
        // Predefined attributes whose result type their name tells.
        {"an image given to an integer", Uses("    n := integer'image(m);\n"), Uses("    report integer'image(m) & s'path_name;\n"),
         "type error near 'image'; expected type 'integer' (VHDL-1272)"},
        {"an event given to a bit", Uses("    b := s'event;\n"), Uses("    c := s'event and s'last_event > 1 ns;\n"),
         "type error near 'event'; expected type 'bit' (VHDL-1272)"},
        // Conditions of conditional assignments.
        {"an integer condition of a conditional variable assignment", Uses("    b := t when n else '0';\n"),
         Uses("    b := t when n > 0 else '0';\n"), "0 definitions of operator \"??\" match here (VHDL-1052)"},
        {"a bit condition of a conditional signal assignment before VHDL-2008",
         Architecture("  s <= t when t else '0';\n", "  signal s, t : bit;\n"),
         Architecture("  s <= t when t = '1' else '0';\n", "  signal s, t : bit;\n"),
         "type error near 't'; expected type 'boolean' (VHDL-1272)", "93", "93"},
    };
    JudgeFaultsAndTwins(rows, sizeof rows / sizeof rows[0]);
}

// Values given to generics, ports and aggregate elements, names closing declarations, and names
// read, indexed, sliced or selected: GHDL refuses each fault, hdlx2 exits 1 with the message,
// and the corrected twin passes both.
TEST_F(VhdlCorpusTest, ValuesNamesAndEndNamesAreJudgedAsGhdlJudgesThem)
{
    const std::string kSub = "entity sub is\n  generic (n : integer := 1; c : character := 'a');\n"
                             "  port (a : in bit; v : in bit_vector(3 downto 0) := \"0000\"; q : out bit);\nend;\n"
                             "architecture rtl of sub is begin q <= a; end;\n";
    // An instance of sub in an architecture with signals of several types.
    auto Instance = [&](const std::string &maps) {
        return kSub + "entity top is end;\narchitecture rtl of top is\n  signal x, y : bit;\n  signal k : integer;\n"
               "  signal w : bit_vector(3 downto 0);\nbegin\n  u : entity work.sub " + maps + ";\nend;\n";
    };
    // A component declared and instantiated (sub's ports), bound by default.
    auto Component = [&](const std::string &maps) {
        return kSub + "entity top is end;\narchitecture rtl of top is\n  component sub\n"
               "    generic (n : integer := 1; c : character := 'a');\n"
               "    port (a : in bit; v : in bit_vector(3 downto 0) := \"0000\"; q : out bit);\n  end component;\n"
               "  signal x, y : bit;\n  signal k : integer;\nbegin\n  u : sub " + maps + ";\nend;\n";
    };
    // Declarations of a package and statements of a process of an entity with an out port.
    auto Pkg = [](const std::string &decls) { return "package p is\n" + decls + "end;\n"; };
    auto Ported = [](const std::string &decls, const std::string &statements) {
        return "entity e is port (a : in bit; y : out bit; z : out bit_vector(3 downto 0)); end;\n"
               "architecture rtl of e is\n" + decls + "begin\n" + statements + "end;\n";
    };
    auto InProcess = [&](const std::string &decls, const std::string &statements) {
        return Ported("", "  process\n" + decls + "  begin\n" + statements + "    wait;\n  end process;\n");
    };
    const std::string kOperated = "  constant a : integer := -7;\n  constant b : integer := 3;\n";
    const std::string kSliced = "  constant n : natural := 2;\n  type rt is record f : bit_vector(3 downto 0); end record;\n"
                                "  signal r : rt;\n  signal s : bit_vector(7 downto 0);\n";
    // An architecture of an entity of a generic after a package of a constant, a deferred one
    // and a subtype bounded by the constant, with a process declaring a constant of its own.
    auto Bounded = [](const std::string &decls, const std::string &process_decls, const std::string &statements) {
        return "package pk is\n  constant w : natural := 4;\n  constant d : natural;\n"
               "  subtype word is bit_vector(w - 1 downto 0);\nend;\npackage body pk is\n  constant d : natural := 3;\nend;\n"
               "entity e is generic (g : natural := 2); end;\nuse work.pk.all;\narchitecture a of e is\n"
               "  constant n : natural := 3;\n" + decls + "begin\n  process\n    constant n : natural := 4;\n" + process_decls +
               "  begin\n" + statements + "    wait;\n  end process;\nend;\n";
    };
    // An architecture of an alias of a signal of an instance, named by an external name.
    auto External = [](const std::string &decls, const std::string &statements) {
        return "entity t is end;\narchitecture a of t is\n  signal s : bit_vector(1 downto 0);\nbegin\nend;\n"
               "entity e is end;\narchitecture a of e is\n" + decls + "begin\n  u : entity work.t;\n  b : block\n"
               "    alias a is <<signal .e.u.s : bit_vector(1 downto 0)>>;\n  begin\n" + statements + "  end block;\nend;\n";
    };
    const std::string kObjects = "    type m_t is array (0 to 1, 0 to 1) of integer;\n    type r_t is record x : integer; end record;\n"
                                 "    type rp_t is access r_t;\n    variable m : m_t;\n    variable r : r_t;\n"
                                 "    variable rp : rp_t;\n    variable n : integer;\n    variable b : bit;\n"
                                 "    variable v : bit_vector(7 downto 0);\n    variable u : bit_vector(0 to 7);\n"
                                 "    variable s : string(1 to 4);\n    variable c2 : bit_vector(1 downto 0);\n";
    const struct {
        const char *what;
        std::string faulty, corrected;
        std::string message;  // lines the output holds, each up to its end
        const char *ghdl_std = "93", *hdlx2_std = "93";
    } rows[] = {
        // Actuals of generics and ports, by name and by position, of entities and components.
        {"an integer signal for a bit port", Instance("port map (a => k, q => y)"), Instance("port map (a => x, q => y)"),
         "type error near 'k'; expected type 'bit' (VHDL-1272)"},
        {"a bit signal for a bit-vector port by position", Instance("port map (x, x, y)"), Instance("port map (x, w, y)"),
         "type error near 'x'; expected type 'bit_vector' (VHDL-1272)"},
        {"a character literal for an integer generic", Instance("generic map (n => '1') port map (x, q => y)"),
         Instance("generic map (n => 1) port map (x, q => y)"), "type error near ''1''; expected type 'integer' (VHDL-1272)"},
        {"an integer for a character generic of a component", Component("generic map (2, 3) port map (x, q => y)"),
         Component("generic map (2, 'b') port map (x, q => y)"), "type error near '3'; expected type 'character' (VHDL-1272)"},
        {"a sum of integers for a bit port of a component", Component("port map (a => k + 1, q => y)"),
         Component("port map (a => x, q => y)"), "0 definitions of operator \"+\" match here (VHDL-1052)", "08", "2008"},
        // A formal of literal bounds takes as many elements as they give.
        {"a string of three bits for a port of four", Instance("port map (a => x, v => \"101\", q => y)"),
         Instance("port map (a => x, v => \"0101\", q => y)"), "expression has 3 elements; expected 4 (VHDL-1077)"},
        {"a string of three bits for a generic of two",
         "entity gs is generic (g : bit_vector(1 downto 0)); end;\narchitecture a of gs is begin end;\n"
         "entity top is end;\narchitecture a of top is begin\n  u : entity work.gs generic map (g => \"101\");\nend;\n",
         "entity gs is generic (g : bit_vector(1 downto 0)); end;\narchitecture a of gs is begin end;\n"
         "entity top is end;\narchitecture a of top is begin\n  u : entity work.gs generic map (g => \"10\");\nend;\n",
         "vhd(5): ERROR: expression has 3 elements; expected 2 (VHDL-1077)"},
        // Elements of arrays and records, and parameters, of subtypes of literal bounds.
        {"strings of other lengths for elements of arrays and records and for a parameter",
         Pkg("  subtype byte is bit_vector(7 downto 0);\n  type mem is array (0 to 1) of byte;\n"
             "  type rec is record f : bit_vector(1 downto 0); end record;\n  constant m : mem := (x\"00\", x\"1\");\n"
             "  constant r : rec := (f => \"111\");\n"
             "  function f (x : bit_vector(1 downto 0); y : bit_vector) return bit;\n  constant k : bit := f(\"101\", \"1\");\n"
             "  signal s : mem;\n") + "package body p is\n"
             "  function f (x : bit_vector(1 downto 0); y : bit_vector) return bit is begin return x(0); end;\n"
             "end;\n",
         Pkg("  subtype byte is bit_vector(7 downto 0);\n  type mem is array (0 to 1) of byte;\n"
             "  type rec is record f : bit_vector(1 downto 0); end record;\n  constant m : mem := (x\"00\", \"00000001\");\n"
             "  constant r : rec := (f => \"11\");\n  constant q : rec := (others => \"00\");\n"
             "  function f (x : bit_vector(1 downto 0); y : bit_vector) return bit;\n  constant k : bit := f(\"10\", \"101\");\n"
             "  signal s : mem;\n") + "package body p is\n"
             "  function f (x : bit_vector(1 downto 0); y : bit_vector) return bit is begin return x(0); end;\n"
             "end;\n",
         "vhd(5): ERROR: expression has 4 elements; expected 8 (VHDL-1077)\n"
         "vhd(6): ERROR: expression has 3 elements; expected 2 (VHDL-1077)\n"
         "vhd(8): ERROR: expression has 3 elements; expected 2 (VHDL-1077)"},
        {"a string of another length for an element of an array signal",
         Ported("  type mem is array (0 to 1) of bit_vector(1 downto 0);\n  signal m : mem;\n", "  m(0) <= \"111\";\n"),
         Ported("  type mem is array (0 to 1) of bit_vector(1 downto 0);\n  signal m : mem;\n",
                "  m(0) <= \"11\";\n  m(1)(0 downto 0) <= \"1\";\n"),
         "vhd(6): ERROR: expression has 3 elements; expected 2 (VHDL-1077)"},
        // Bounds named by locally static constants (and predefined operators on them) count
        // as literal ones; deferred constants, generics and constants of a subtype bounded by
        // a generic do not. An object's bounds are those of the constants where it is declared.
        {"strings of other lengths for objects whose bounds name locally static constants",
         Bounded("  signal s : bit_vector(n - 1 downto 0) := \"10\";\n  constant c : bit_vector(0 to n) := \"101\";\n"
                 "  signal t : word := x\"FF\";\n",
                 "    variable v : bit_vector(2 * n - 1 downto n mod 3) := \"1\";\n", "    s <= \"1010\";\n"),
         Bounded("  signal s : bit_vector(n - 1 downto 0) := \"101\";\n  constant c : bit_vector(0 to n) := \"1010\";\n"
                 "  signal t : word := x\"F\";\n  signal x : bit_vector(d - 1 downto 0) := \"10\";\n"
                 "  signal y : bit_vector(g - 1 downto 0) := \"101\";\n  constant m : integer range 0 to g := 2;\n"
                 "  signal z : bit_vector(m - 1 downto 0) := \"101\";\n",
                 "    variable v : bit_vector(2 * n - 1 downto n mod 3) := \"1111111\";\n", "    s <= \"101\";\n"),
         "vhd(13): ERROR: expression has 2 elements; expected 3 (VHDL-1077)\n"
         "vhd(14): ERROR: expression has 3 elements; expected 4 (VHDL-1077)\n"
         "vhd(15): ERROR: expression has 8 elements; expected 4 (VHDL-1077)\n"
         "vhd(19): ERROR: expression has 1 elements; expected 7 (VHDL-1077)\n"
         "vhd(21): ERROR: expression has 4 elements; expected 3 (VHDL-1077)"},
        // mod takes the sign of its right operand, rem that of its left; abs and ** bind
        // tighter than the multiplying operators, unary minus looser.
        {"strings of other lengths for bounds of mod, rem, **, abs and negation",
         Pkg(kOperated + "  signal s1 : bit_vector(a mod b downto 0) := \"10\";\n"
             "  signal s2 : bit_vector(a rem (-b) + 2 downto 0) := \"1\";\n  signal s3 : bit_vector(2**3 - 1 downto 0) := x\"F\";\n"
             "  signal s4 : bit_vector((-2)**3 + 9 downto 0) := \"1\";\n  signal s5 : bit_vector(abs a / 2 downto 0) := \"101\";\n"
             "  signal s6 : bit_vector(-a / 2 - 1 downto 0) := \"1\";\n"),
         Pkg(kOperated + "  signal s1 : bit_vector(a mod b downto 0) := \"101\";\n"
             "  signal s2 : bit_vector(a rem (-b) + 2 downto 0) := \"10\";\n  signal s3 : bit_vector(2**3 - 1 downto 0) := x\"FF\";\n"
             "  signal s4 : bit_vector((-2)**3 + 9 downto 0) := \"10\";\n  signal s5 : bit_vector(abs a / 2 downto 0) := \"1010\";\n"
             "  signal s6 : bit_vector(-a / 2 - 1 downto 0) := \"101\";\n"),
         "vhd(4): ERROR: expression has 2 elements; expected 3 (VHDL-1077)\n"
         "vhd(5): ERROR: expression has 1 elements; expected 2 (VHDL-1077)\n"
         "vhd(6): ERROR: expression has 4 elements; expected 8 (VHDL-1077)\n"
         "vhd(7): ERROR: expression has 1 elements; expected 2 (VHDL-1077)\n"
         "vhd(8): ERROR: expression has 3 elements; expected 4 (VHDL-1077)\n"
         "vhd(9): ERROR: expression has 1 elements; expected 3 (VHDL-1077)"},
        {"a named aggregate missing an element of a constant's bounds",
         Pkg("  constant w : natural := 4;\n  constant c : bit_vector(0 to w) := (0 to w - 2 => '0');\n"),
         Pkg("  constant w : natural := 4;\n  constant c : bit_vector(0 to w) := (0 to w - 1 => '0', w => '1');\n"),
         "vhd(3): ERROR: some element(s) in aggregate are missing (VHDL-1246)"},
        // The elements others chooses in a record aggregate are of one type, each of the
        // value's length.
        {"others choosing record elements of two types, or of another length than the value",
         Pkg("  type r1 is record f : bit_vector(1 downto 0); g : bit; end record;\n"
             "  type r2 is record n : integer; f, g : bit_vector(1 downto 0); end record;\n"
             "  constant c1 : r1 := (others => \"0\");\n  constant c2 : r2 := (n => 1, others => \"0\");\n"),
         Pkg("  type r1 is record f : bit_vector(1 downto 0); g : bit; end record;\n"
             "  type r2 is record n : integer; f, g : bit_vector(1 downto 0); end record;\n"
             "  constant c1 : r1 := (g => '0', others => \"00\");\n  constant c2 : r2 := (n => 1, others => \"00\");\n"),
         "vhd(4): ERROR: type mismatch between 'others' choices of record association (VHDL-1274)\n"
         "vhd(5): ERROR: expression has 1 elements; expected 2 (VHDL-1077)"},
        // A character or enumeration literal of several types: each type's to_string takes it.
        {"to_string of a literal of several enumeration types",
         Pkg("  type color is (red, green);\n  type light is (red, amber);\n"
             "  constant s : string := to_string('1');\n  constant t : string := to_string(red);\n"),
         Pkg("  type color is (red, green);\n  type light is (red, amber);\n"
             "  constant s : string := to_string(bit'('1')) & to_string('a');\n"
             "  constant t : string := to_string(color'(red)) & to_string(amber);\n"),
         "vhd(4): ERROR: 'to_string' has 2 possible matching identifiers (VHDL-1146)\n"
         "vhd(5): ERROR: 'to_string' has 2 possible matching identifiers (VHDL-1146)\n"
         "vhd(2): INFO: first match for 'to_string' found here (VHDL-1412)\n"
         "vhd(3): INFO: another match for 'to_string' found here (VHDL-1412)",
         "08", "2008"},
        // An alias of an external name is of the subtype the name gives.
        {"an alias of an external name read as a value of another type",
         External("  signal q : integer;\n", "  q <= a;\n"), External("  signal q : bit_vector(1 downto 0);\n", "  q <= a;\n"),
         "vhd(14): ERROR: type error near 'a'; expected type 'integer' (VHDL-1272)", "08", "2008"},
        // A slice of locally static bounds as a target takes as many elements.
        {"strings of other lengths assigned to slices of signals, a record element and a variable",
         Ported(kSliced, "  s(n - 1 downto 0) <= \"100\";\n  z(3 downto 2) <= \"11\" when a = '1' else \"000\";\n"
                         "  r.f(1 downto 0) <= \"0\";\n  process\n    variable v : bit_vector(0 to 7);\n  begin\n"
                         "    v(4 to 7) := x\"AB\";\n    wait;\n  end process;\n"),
         Ported(kSliced, "  s(n - 1 downto 0) <= \"10\";\n  z(3 downto 2) <= \"11\" when a = '1' else \"00\";\n"
                         "  r.f(1 downto 0) <= \"01\";\n  process\n    variable v : bit_vector(0 to 7);\n  begin\n"
                         "    v(4 to 7) := x\"A\";\n    v(1 to 0) := \"\";\n    v(0 to 1) := ('1', '0');\n    wait;\n  end process;\n"),
         "vhd(8): ERROR: expression has 3 elements; expected 2 (VHDL-1077)\n"
         "vhd(9): ERROR: expression has 3 elements; expected 2 (VHDL-1077)\n"
         "vhd(10): ERROR: expression has 1 elements; expected 2 (VHDL-1077)\n"
         "vhd(14): ERROR: expression has 8 elements; expected 4 (VHDL-1077)"},
        // A record element indexed is of its element type; sliced by a range attribute or a
        // subtype name it is of its own type.
        {"a record element's element given to a vector, and its slices by an attribute and a subtype",
         Ported("  type pair_t is record lo, hi : bit_vector(3 downto 0); end record;\n  signal p : pair_t;\n", "  z <= p.hi(0);\n"),
         Ported("  type pair_t is record lo, hi : bit_vector(3 downto 0); end record;\n  type pairs_t is array (0 to 1) of pair_t;\n"
                "  subtype nib_t is natural range 3 downto 0;\n  signal p : pair_t;\n  signal m : pairs_t;\n",
                "  z <= p.hi(p.lo'range);\n  process begin z <= m(1).lo(nib_t); wait; end process;\n"),
         "vhd(6): ERROR: type error near 'hi'; expected type 'bit_vector' (VHDL-1272)"},
        // An alias of a record element, or of a slice of one, counts the element's elements.
        {"alias subtypes of other lengths than a record element and a slice of one",
         Ported("  type rt is record f : bit_vector(2 downto 0); end record;\n  signal r : rt;\n"
                "  alias x : bit_vector(1 downto 0) is r.f;\n  alias w : bit_vector(0 to 1) is r.f(2 downto 0);\n", ""),
         Ported("  type rt is record f : bit_vector(2 downto 0); end record;\n  signal r : rt;\n"
                "  alias x : bit_vector(2 downto 0) is r.f;\n  alias w : bit_vector(0 to 1) is r.f(1 downto 0);\n", ""),
         "vhd(5): ERROR: alias target name does not have the same number of elements as the alias subtype (VHDL-1006)\n"
         "vhd(6): ERROR: alias target name does not have the same number of elements as the alias subtype (VHDL-1006)"},
        // Elements of aggregates.
        {"an integer element of a bit-vector aggregate", Pkg("  constant c : bit_vector(3 downto 0) := (others => 1);\n"),
         Pkg("  constant c : bit_vector(3 downto 0) := (others => '1');\n"), "type error near '1'; expected type 'bit' (VHDL-1272)"},
        {"a real element among bits", Pkg("  constant c : bit_vector(1 downto 0) := ('1', 0.5);\n"),
         Pkg("  constant c : bit_vector(1 downto 0) := ('1', '0');\n"), "type error near '0.5'; expected type 'bit' (VHDL-1272)"},
        {"a string element of a nested aggregate of integers",
         Pkg("  type m is array (0 to 1) of integer_vector(0 to 1);\n  constant c : m := (others => (1, \"x\"));\n"),
         Pkg("  type m is array (0 to 1) of integer_vector(0 to 1);\n  constant c : m := (others => (1, 2));\n"),
         "type error near '\"x\"'; expected type 'integer' (VHDL-1272)", "08", "2008"},
        {"a bit signal as an element of an integer array", InProcess("    variable iv : integer_vector(0 to 1);\n", "    iv := (0 => 1, 1 => a);\n"),
         InProcess("    variable iv : integer_vector(0 to 1);\n", "    iv := (0 => 1, 1 => bit'pos(a));\n"),
         "type error near 'a'; expected type 'integer' (VHDL-1272)", "08", "2008"},
        // Values of conditional and selected assignments.
        {"a character in a conditional variable assignment", InProcess("    variable n : integer;\n", "    n := 1 when a = '1' else 'x';\n"),
         InProcess("    variable n : integer;\n", "    n := 1 when a = '1' else 0;\n"),
         "type error near ''x''; expected type 'integer' (VHDL-1272)", "08", "2008"},
        {"an integer in a selected signal assignment", Ported("", "  with a select y <= '1' when '0', 2 when others;\n"),
         Ported("", "  with a select y <= '1' when '0', '0' when others;\n"), "type error near '2'; expected type 'bit' (VHDL-1272)"},
        // Names after end.
        {"a function closed by another name", Pkg("  function f return integer;\n") + "package body p is\n  function f return integer is begin return 1; end g;\nend;\n",
         Pkg("  function f return integer;\n") + "package body p is\n  function f return integer is begin return 1; end function F;\nend;\n",
         "mismatch on label; expected 'f' (VHDL-1135)"},
        {"an operator closed by another symbol", Pkg("  function \"and\" (a, b : character) return character;\n") +
             "package body p is\n  function \"and\" (a, b : character) return character is begin return a; end \"or\";\nend;\n",
         Pkg("  function \"and\" (a, b : character) return character;\n") +
             "package body p is\n  function \"AND\" (a, b : character) return character is begin return a; end \"and\";\nend;\n",
         "mismatch on label; expected '\"and\"' (VHDL-1135)"},
        {"a procedure closed by another name", Ported("  procedure pr is begin null; end procedure pq;\n", ""),
         Ported("  procedure pr is begin null; end procedure pr;\n", ""), "mismatch on label; expected 'pr' (VHDL-1135)"},
        {"a record closed by another name", Pkg("  type r is record a : integer; end record q;\n"),
         Pkg("  type r is record a : integer; end record R;\n"), "mismatch on label; expected 'r' (VHDL-1135)"},
        {"a physical type closed by another name", Pkg("  type d is range 0 to 9 units um; mm = 10 um; end units e;\n"),
         Pkg("  type d is range 0 to 9 units um; mm = 10 um; end units d;\n"), "mismatch on label; expected 'd' (VHDL-1135)"},
        {"a component closed by another name", Pkg("  component c port (a : in bit); end component d;\n"),
         Pkg("  component c port (a : in bit); end component c;\n"), "mismatch on label; expected 'c' (VHDL-1135)"},
        {"a protected type closed by another name",
         Pkg("  type pt is protected procedure inc; end protected qt;\n") +
             "package body p is\n  type pt is protected body procedure inc is begin null; end; end protected body pt;\nend;\n",
         Pkg("  type pt is protected procedure inc; end protected pt;\n") +
             "package body p is\n  type pt is protected body procedure inc is begin null; end; end protected body pt;\nend;\n",
         "mismatch on label; expected 'pt' (VHDL-1135)", "08", "2008"},
        {"a protected body closed by another name",
         Pkg("  type pt is protected procedure inc; end protected pt;\n") +
             "package body p is\n  type pt is protected body\n    type inner is record a : bit; end record inner;\n"
             "    procedure inc is begin null; end;\n  end protected body qt;\nend;\n",
         Pkg("  type pt is protected procedure inc; end protected pt;\n") +
             "package body p is\n  type pt is protected body\n    type inner is record a : bit; end record inner;\n"
             "    procedure inc is begin null; end;\n  end protected body pt;\nend;\n",
         "mismatch on label; expected 'pt' (VHDL-1135)", "08", "2008"},
        // Out ports and parameters read before VHDL-2008 (their attributes may be read).
        {"an out port read in a concurrent assignment", Ported("", "  y <= a;\n  z(0) <= not y;\n"),
         Ported("", "  y <= a;\n  z <= (others => a);\n  assert z'length = 4;\n"), "'y' with mode 'out' cannot be read (VHDL-1359)"},
        {"an out port read in a condition", InProcess("", "    y <= a;\n    if y = '1' then null; end if;\n"),
         InProcess("", "    y <= a;\n    if a = '1' then z(0) <= '1'; end if;\n"), "'y' with mode 'out' cannot be read (VHDL-1359)"},
        {"an out port in a sensitivity list", Ported("", "  process (y) begin null; end process;\n"),
         Ported("", "  process (a) begin y <= a; end process;\n"), "'y' with mode 'out' cannot be read (VHDL-1359)"},
        {"an out parameter read", Ported("  procedure pr (x : out integer; w : out integer) is begin x := 1; w := x; end;\n", ""),
         Ported("  procedure pr (x : out integer; signal s : out bit) is begin x := 1; s <= '0'; end;\n",
                "  process\n    variable n : integer;\n  begin\n    pr(n, y);\n    wait;\n  end process;\n"),
         "'x' with mode 'out' cannot be read (VHDL-1359)"},
        // Indexed, sliced and selected names.
        {"an integer indexed", InProcess(kObjects, "    b := v(n) and n(0);\n"), InProcess(kObjects, "    b := v(n) and u(n);\n"),
         "indexed name prefix type 'integer' is not an array type (VHDL-1122)"},
        {"a record indexed", InProcess(kObjects, "    n := r(0);\n"), InProcess(kObjects, "    n := r.x + rp.x;\n"),
         "indexed name prefix type 'r_t' is not an array type (VHDL-1122)"},
        {"a two-dimensional array given one index", InProcess(kObjects, "    n := m(1);\n"), InProcess(kObjects, "    n := m(1, 0);\n"),
         "indexed name prefix type 'm_t' expects 2 dimensions (VHDL-1121)"},
        {"a slice against the direction of its object", InProcess(kObjects, "    v(0 to 3) := u(0 to 3);\n"),
         InProcess(kObjects, "    v(3 downto 0) := u(4 to 7);\n"), "slice direction differs from its index subtype range (VHDL-1243)"},
        {"a slice against the direction of a record element",
         Ported("  type rt is record f : bit_vector(3 downto 0); end record;\n  signal r : rt;\n", "  z(1 downto 0) <= r.f(0 to 1);\n"),
         Ported("  type rt is record f : bit_vector(3 downto 0); end record;\n  signal r : rt;\n", "  z(1 downto 0) <= r.f(1 downto 0);\n"),
         "vhd(6): ERROR: slice direction differs from its index subtype range (VHDL-1243)"},
        {"an element selected from an integer", InProcess(kObjects, "    n := n.x;\n"), InProcess(kObjects, "    n := r.x;\n"),
         "record name prefix type 'integer' is not a record type (VHDL-1204)"},
        {"an integer and a record dereferenced", InProcess(kObjects, "    n := n.all;\n    r := r.all;\n"),
         InProcess(kObjects, "    r := rp.all;\n    n := rp.all.x + rp.x;\n"),
         "record name prefix type 'integer' is not a record type (VHDL-1204)\n"
         "suffix of record name cannot be 'all' (VHDL-1258)"},
        {"null for variables of no access type", InProcess(kObjects, "    n := null;\n    v := null;\n    r := null;\n"),
         InProcess(kObjects, "    rp := null;\n    if rp = null then rp := new r_t; end if;\n"),
         "type error near 'null'; expected type 'integer' (VHDL-1272)\n"
         "type error near 'null'; expected type 'bit_vector' (VHDL-1272)\n"
         "type error near 'null'; expected type 'r_t' (VHDL-1272)"},
        {"an index of the wrong type", InProcess(kObjects, "    b := v('1');\n"), InProcess(kObjects, "    b := v(1);\n"),
         "type error near ''1''; expected type 'integer' (VHDL-1272)"},
        // A dimension given as a range of integer bounds is indexed by integers; one of
        // enumeration bounds by its literals.
        {"an index of the wrong type for a dimension given by a range",
         InProcess(kObjects + "    type e_t is (e0, e1);\n    type ea_t is array (e0 to e1) of bit;\n    variable ea : ea_t;\n",
                   "    n := m(0, true);\n"),
         InProcess(kObjects + "    type e_t is (e0, e1);\n    type ea_t is array (e0 to e1) of bit;\n    variable ea : ea_t;\n",
                   "    n := m(n, 1);\n    b := ea(e1);\n"),
         "type error near 'true'; expected type 'integer' (VHDL-1272)"},
        // Values given to elements, slices and aliases of objects.
        {"a character for an element of a two-dimensional array", InProcess(kObjects, "    m(0, 1) := 'a';\n"),
         InProcess(kObjects, "    m(0, 1) := 1;\n"), "type error near ''a''; expected type 'integer' (VHDL-1272)"},
        {"a bit for a slice", InProcess(kObjects, "    v(3 downto 0) := '1';\n"), InProcess(kObjects, "    v(3 downto 0) := \"0001\";\n"),
         "type error near ''1''; expected type 'bit_vector' (VHDL-1272)"},
        {"a character for an element of a record of an array",
         InProcess(kObjects + "    type ra_t is array (0 to 1) of r_t;\n    variable ra : ra_t;\n", "    ra(1).x := '1';\n"),
         InProcess(kObjects + "    type ra_t is array (0 to 1) of r_t;\n    variable ra : ra_t;\n", "    ra(1).x := 1;\n"),
         "type error near ''1''; expected type 'integer' (VHDL-1272)"},
        {"the length of a record", InProcess(kObjects, "    n := r'length;\n"), InProcess(kObjects, "    n := v'length + s'length;\n"),
         "prefix of attribute length should denote an array type (VHDL-1427)"},
        {"a length and a position given to bits", InProcess(kObjects, "    b := v'length;\n    b := bit'pos(b);\n"),
         InProcess(kObjects, "    n := v'length * bit'pos(b);\n"), "type error near 'length'; expected type 'bit' (VHDL-1272)\n"
         "type error near 'pos'; expected type 'bit' (VHDL-1272)"},
        {"an integer for an alias of a bit", InProcess(kObjects + "    alias vb : bit is v(0);\n", "    vb := 1;\n"),
         InProcess(kObjects + "    alias vb : bit is v(0);\n", "    vb := '1';\n"), "type error near '1'; expected type 'bit' (VHDL-1272)"},
        {"a slice of a string joined into a bit vector", InProcess(kObjects, "    v := s(1 to 4) & \"0000\";\n"),
         InProcess(kObjects, "    v := v(3 downto 0) & \"0000\";\n    report s(1 to 2) & \"x\";\n"),
         "0 definitions of operator \"&\" match here (VHDL-1052)"},
        {"an integer qualified as a bit", InProcess(kObjects, "    b := bit'(1);\n"), InProcess(kObjects, "    b := bit'('1');\n"),
         "type error near '1'; expected type 'bit' (VHDL-1272)"},
        // Values of the types of package STANDARD that statements and waveforms take.
        {"an integer waited for", InProcess("", "    wait for 10;\n"), InProcess("", "    wait for 10 ns;\n"),
         "type error near '10'; expected type 'time' (VHDL-1272)"},
        {"an integer delay of a waveform", Ported("", "  y <= a after 5;\n"), Ported("", "  y <= a after 5 ns, '0' after 2 * 5 ns;\n"),
         "type error near '5'; expected type 'time' (VHDL-1272)"},
        {"an integer reported", Ported("", "  assert a = '1' report 3;\n"), Ported("", "  assert a = '1' report \"3\";\n"),
         "type error near '3'; expected type 'string' (VHDL-1272)"},
        {"an integer severity", InProcess("", "    report \"x\" severity 3;\n"), InProcess("", "    report \"x\" severity warning;\n"),
         "type error near '3'; expected type 'severity_level' (VHDL-1272)"},
        // Case statements over arrays of literal bounds cover their values.
        {"a case over a bit vector that misses a value",
         InProcess(kObjects, "    case c2 is when \"00\" => null; when \"01\" | \"10\" => null; end case;\n"),
         InProcess(kObjects, "    case c2 is when \"00\" => null; when \"01\" | \"10\" => null; when \"11\" => null; end case;\n"),
         "case statement does not cover all choices; 'others' clause is needed (VHDL-1037)"},
        // Record aggregates.
        {"a record aggregate that misses an element", Pkg("  type r is record a : integer; b : bit; end record;\n  constant k : r := (a => 1);\n"),
         Pkg("  type r is record a : integer; b : bit; end record;\n  constant k : r := (a => 1, b => '0');\n"),
         "some record elements are missing in this aggregate of 'r' (VHDL-1365)"},
        {"an integer for a bit element of a record", Pkg("  type r is record a : integer; b : bit; end record;\n  constant k : r := (a => 1, b => 2);\n"),
         Pkg("  type r is record a : integer; b : bit; end record;\n  constant k : r := (b => '1', a => 2);\n"),
         "type error near '2'; expected type 'bit' (VHDL-1272)"},
        {"a positional record aggregate in the wrong order", Pkg("  type r is record a : integer; b : bit; end record;\n  constant k : r := ('0', 1);\n"),
         Pkg("  type r is record a : integer; b : bit; end record;\n  constant k : r := (1, '0');\n"),
         "type error near ''0''; expected type 'integer' (VHDL-1272)"},
        {"a positional record aggregate of too many elements",
         Pkg("  type r is record a : integer; b : bit; end record;\n  constant k : r := (1, '0', '1');\n"),
         Pkg("  type r is record a : integer; b : bit; end record;\n  constant k : r := (1, b => '1');\n"),
         "'r' has only 2 record elements (VHDL-1364)"},
        // Declarations and names of a region.
        {"a deferred constant outside a package", Ported("  constant c : integer;\n", ""),
         Pkg("  constant c : integer;\n") + "package body p is\n  constant c : integer := 1;\nend;\n",
         "deferred constant 'c' is only allowed inside a package declaration (VHDL-1434)"},
        {"a constant on a sensitivity list", Ported("  constant c : bit := '0';\n", "  process (c) begin null; end process;\n"),
         Ported("  constant c : bit := '0';\n", "  process (a) begin y <= c; end process;\n"),
         "illegal name on the sensitivity list (VHDL-1106)"},
        {"a function, a type and a literal on a sensitivity list",
         Ported("  function f return bit is begin return '0'; end;\n  type st is (s0, s1);\n",
                "  process (f) begin null; end process;\n  process (st) begin null; end process;\n"
                "  process (s1) begin null; end process;\n"),
         Ported("  function f return bit is begin return '0'; end;\n  type st is (s0, s1);\n",
                "  process (a) begin y <= f; end process;\n"),
         "vhd(6): ERROR: illegal name on the sensitivity list (VHDL-1106)\n"
         "vhd(7): ERROR: illegal name on the sensitivity list (VHDL-1106)\n"
         "vhd(8): ERROR: illegal name on the sensitivity list (VHDL-1106)"},
        {"implicit signals on a sensitivity list and in a wait in VHDL-93",
         Ported("", "  process (a'stable) begin null; end process;\n  process begin wait on a'transaction; end process;\n"),
         Ported("", "  process (a) begin null; end process;\n  process begin wait on a; end process;\n"),
         "vhd(4): ERROR: sensitivity list can only have static signal names (VHDL-1445)\n"
         "vhd(5): ERROR: sensitivity list can only have static signal names (VHDL-1445)"},
        {"objects as the ranges of loops", InProcess(kObjects, "    for i in n loop end loop;\n    for i in v loop end loop;\n"),
         InProcess(kObjects, "    for i in 0 to n loop end loop;\n    for i in v'range loop end loop;\n"),
         "vhd(18): ERROR: n is not a range (VHDL-1350)\nvhd(19): ERROR: v is not a range (VHDL-1350)"},
        // Selected signal assignments cover the values of their selector.
        {"a selected assignment that misses a literal",
         Ported("  type st is (s0, s1, s2);\n  signal sv : st;\n", "  with sv select y <= '0' when s0, '1' when s1;\n"),
         Ported("  type st is (s0, s1, s2);\n  signal sv : st;\n", "  with sv select y <= '0' when s0, '1' when s1 | s2;\n"),
         "selected signal assignment statement does not cover all choices; 'others' clause is needed (VHDL-1037)"},
        {"a selected assignment over an integer without others",
         Ported("  signal k : integer;\n", "  with k select y <= '0' when 0, '1' when 1;\n"),
         Ported("  signal k : integer;\n", "  with k select y <= '0' when 0, '1' when others;\n"),
         "selected signal assignment statement does not cover all choices; 'others' clause is needed (VHDL-1037)"},
        {"an attribute of signals taken of a variable", InProcess(kObjects, "    if b'event then null; end if;\n"),
         InProcess(kObjects, "    if a'event and b = '1' then null; end if;\n"), "attribute 'event' requires a static signal prefix (VHDL-1446)"},
        {"an attribute nothing declares", Ported("  signal s : bit;\n  constant c : integer := s'width;\n", ""),
         Ported("  signal s : bit;\n  attribute width : integer;\n  attribute width of s : signal is 1;\n"
                "  constant c : integer := s'width + z'length;\n", ""),
         "'width' is not declared (VHDL-1241)"},
        // Range constraints are of the type they constrain.
        {"real bounds constraining an integer subtype", Pkg("  subtype s is integer range 0.0 to 1.0;\n"),
         Pkg("  subtype s is integer range 0 to 1;\n  subtype r is real range 0.0 to 1.0;\n"),
         "type error near '0'; expected type 'integer' (VHDL-1272)"},
        {"enumeration literals constraining an integer subtype", Pkg("  type st is (a, b, c);\n  subtype s is integer range a to b;\n"),
         Pkg("  type st is (a, b, c);\n  subtype s is st range a to b;\n  subtype n is natural range 0 to st'pos(c);\n"),
         "type error near 'a'; expected type 'integer' (VHDL-1272)"},
        // Aggregates and allocators given to objects.
        {"others choosing the elements of an unconstrained constant",
         Pkg("  constant c : bit_vector := (1 => '1', others => '0');\n"),
         Pkg("  constant c : bit_vector := (0 => '1', 1 => '0');\n  constant d : bit_vector(3 downto 0) := (1 => '1', others => '0');\n"),
         "illegal aggregate choice 'others' for an unconstrained target (VHDL-1174)"},
        {"others given to unconstrained formals of instances",
         "entity leaf is\n  generic (v : bit_vector);\n  port (a : in bit_vector; y : out bit);\nend;\n"
         "architecture rtl of leaf is\nbegin\n  y <= a(a'left) and v(v'left);\nend;\n"
         "entity top is\n  port (y, z : out bit);\nend;\narchitecture rtl of top is\n"
         "  component leaf is\n    generic (v : bit_vector);\n    port (a : in bit_vector; y : out bit);\n  end component;\n"
         "  signal s : bit_vector(3 downto 0);\nbegin\n"
         "  u : entity work.leaf generic map (v => (others => '1')) port map (a => s, y => y);\n"
         "  w : leaf generic map (v => (0 => '1', others => '0')) port map (a => s, y => z);\nend;\n",
         "package sp is\n  subtype word is bit_vector(3 downto 0);\nend;\nuse work.sp.all;\n"
         "entity leaf is\n  generic (v : bit_vector(1 downto 0); w : word);\n  port (a : in word; y : out bit);\nend;\n"
         "architecture rtl of leaf is\nbegin\n  y <= a(a'left) and v(v'left) and w(0);\nend;\n"
         "use work.sp.all;\nentity top is\n  port (y, z : out bit);\nend;\narchitecture rtl of top is\n"
         "  component leaf is\n    generic (v : bit_vector(1 downto 0); w : word);\n    port (a : in word; y : out bit);\n  end component;\n"
         "  signal s : word;\nbegin\n"
         "  u : entity work.leaf generic map (v => (others => '1'), w => (others => '0')) port map (a => s, y => y);\n"
         "  w : leaf generic map (v => (0 => '1', others => '0'), w => \"0101\") port map (a => s, y => z);\nend;\n",
         "vhd(19): ERROR: illegal aggregate choice 'others' for an unconstrained target (VHDL-1174)\n"
         "vhd(20): ERROR: illegal aggregate choice 'others' for an unconstrained target (VHDL-1174)"},
        {"an allocator of another designated type", InProcess("    type ip is access integer;\n    variable x : ip;\n", "    x := new bit'('1');\n"),
         InProcess("    type ip is access integer;\n    variable x : ip;\n", "    x := new integer'(1);\n    x := new natural;\n"),
         "type error near 'new'; expected type 'ip' (VHDL-1272)"},
        {"an allocator of a constrained array of another type",
         InProcess("    type bp is access bit_vector;\n    variable x : bp;\n", "    x := new string(1 to 4);\n"),
         InProcess("    type bp is access bit_vector;\n    variable x : bp;\n", "    x := new bit_vector(1 to 4);\n"),
         "type error near 'new'; expected type 'bp' (VHDL-1272)"},
        // A configuration names an architecture of its entity.
        {"a configuration of an architecture the entity lacks",
         Ported("", "") + "configuration c of e is\n  for behaviour\n  end for;\nend;\n",
         Ported("", "") + "configuration c of e is\n  for rtl\n  end for;\nend;\n",
         "cannot find architecture 'behaviour' in entity 'e' (VHDL-1015)"},
        // Objects of a generic type have its equality alone.
        {"a sum of objects of a generic type",
         "entity ge is generic (type t); port (a, b : in t; c : out t; same : out boolean); end;\n"
         "architecture rtl of ge is begin c <= a + b; same <= a = b; end;\n",
         "entity ge is generic (type t); port (a, b : in t; c : out t; same : out boolean); end;\n"
         "architecture rtl of ge is\n  signal s : t;\nbegin\n  s <= a;\n  c <= s;\n  same <= a = b or a /= s;\nend;\n",
         "0 definitions of operator \"+\" match here (VHDL-1052)", "08", "2008"},
        {"an object of a generic type given to a bit", Pkg("  generic (type t);\n  function f (x : t) return bit;\n") +
             "package body p is\n  function f (x : t) return bit is begin return x; end;\nend;\n",
         Pkg("  generic (type t);\n  function f (x, y : t) return bit;\n") +
             "package body p is\n  function f (x, y : t) return bit is begin if x = y then return '1'; end if; return '0'; end;\nend;\n",
         "type error near 'x'; expected type 'bit' (VHDL-1272)", "08", "2008"},
        {"literals and an integer given to a generic function of a generic type",
         "entity ge is generic (type t; function conv (x : t) return bit); port (a : in t; o, p, q : out bit); end;\n"
         "architecture rtl of ge is\n  signal n : integer;\nbegin\n  o <= conv(5);\n  p <= conv(x => '1');\n  q <= conv(n);\nend;\n",
         "entity ge is generic (type t; function conv (x : t) return bit); port (a : in t; o, p, q : out bit); end;\n"
         "architecture rtl of ge is\n  signal n : t;\nbegin\n  o <= conv(a);\n  p <= conv(x => n);\n  q <= conv(n);\nend;\n",
         "vhd(5): ERROR: type error near '5'; expected type 't' (VHDL-1272)\n"
         "vhd(6): ERROR: type error near ''1''; expected type 't' (VHDL-1272)\n"
         "vhd(7): ERROR: type error near 'n'; expected type 't' (VHDL-1272)", "08", "2008"},
        // Loop parameters are of the type of their range.
        {"a parameter of an integer range given to a bit", InProcess(kObjects, "    for i in 0 to 3 loop b := i; end loop;\n"),
         InProcess(kObjects, "    for i in 0 to 3 loop n := i; b := v(i + 1); end loop;\n"),
         "type error near 'i'; expected type 'bit' (VHDL-1272)"},
        {"a parameter of an enumeration type given to an integer",
         InProcess("    type st is (s0, s1);\n    variable t : st;\n    variable n : integer;\n", "    for k in st loop n := k; end loop;\n"),
         InProcess("    type st is (s0, s1);\n    variable t : st;\n    variable n : integer;\n",
                   "    for k in st loop t := k; n := st'pos(k); end loop;\n"),
         "type error near 'k'; expected type 'integer' (VHDL-1272)"},
        {"a parameter of an array's range given to a bit", InProcess(kObjects, "    for i in v'range loop b := i; end loop;\n"),
         InProcess(kObjects, "    for i in s'reverse_range loop s(i) := character'val(i + 47); end loop;\n"),
         "type error near 'i'; expected type 'bit' (VHDL-1272)"},
        {"a parameter of enumeration bounds added to", InProcess("    type st is (s0, s1, s2);\n    variable n : integer;\n",
                   "    for k in s0 to s1 loop n := k + 1; end loop;\n"),
         InProcess("    type st is (s0, s1, s2);\n    variable n : integer;\n", "    for k in s0 to s1 loop n := st'pos(k) + 1; end loop;\n"),
         "0 definitions of operator \"+\" match here (VHDL-1052)"},
        {"a generate parameter given to a bit port", Ported("", "  g : for i in 0 to 3 generate y <= i; end generate;\n"),
         Ported("", "  g : for i in z'range generate z(i) <= a; end generate;\n"), "type error near 'i'; expected type 'bit' (VHDL-1272)"},
        // 'val takes a value of any integer type: an operation, a call or a qualified
        // expression of no integer type is refused.
        {"operations of other than integer types given to 'val",
         InProcess("    type st is (s0, s1);\n    type small is range 0 to 1;\n    variable e : st;\n    variable r : real;\n",
                   "    e := st'val(r = 1.0);\n    e := st'val(r * 2.0);\n    e := st'val(real'(1.0));\n"),
         InProcess("    type st is (s0, s1);\n    type small is range 0 to 1;\n    variable e : st;\n    variable r : real;\n",
                   "    e := st'val(st'pos(e) + 1);\n    e := st'val(small'(1) * 1);\n    e := st'val(integer(r));\n"),
         "vhd(10): ERROR: index type of attribute val should be integer (VHDL-1024)\n"
         "vhd(11): ERROR: index type of attribute val should be integer (VHDL-1024)\n"
         "vhd(12): ERROR: index type of attribute val should be integer (VHDL-1024)"},
        // A base type is no value; 'last_value of a scalar signal is no array to index.
        {"a base type as a value and an index of the last value of a bit",
         InProcess("    variable n : integer;\n", "    n := integer'base;\n    n := 1 + natural'base;\n    y <= a'last_value(1);\n"),
         InProcess("    variable n : integer;\n", "    n := natural'base'high;\n    n := 1 + integer'base'low;\n    y <= a'last_value;\n"),
         "vhd(7): ERROR: attribute base is illegal in an expression (VHDL-1320)\n"
         "vhd(8): ERROR: attribute base is illegal in an expression (VHDL-1320)\n"
         "vhd(9): ERROR: indexed name prefix type 'bit' is not an array type (VHDL-1122)"},
    };
    JudgeFaultsAndTwins(rows, sizeof rows / sizeof rows[0]);
}

// Aggregates of arrays of two and more dimensions and values of the record elements of a package
// instance's type that the language refuses: GHDL refuses each, hdlx2 exits 1 with the message,
// and the corrected twin passes both.
TEST_F(VhdlCorpusTest, MultiDimensionalAggregateAndInstanceRecordFaultsAreRefusedByBothAndTheirTwinsPass)
{
    const std::string kTypes = "package p is\n  type m2 is array (0 to 1, 0 to 2) of bit;\n"
                               "  type um is array (natural range <>, natural range <>) of integer;\n"
                               "  type m3 is array (1 to 2, 0 to 1, 3 downto 0) of boolean;\n"
                               "  type mat2x3 is array (0 to 1, 0 to 2) of bit_vector(1 downto 0);\n"
                               "  type rec is record a : integer; b : bit; end record;\n"
                               "  type rm is array (0 to 1, 0 to 1) of rec;\n  subtype sm is um(0 to 1, 0 to 0);\n";
    auto Constants = [&](const std::string &decls) { return kTypes + decls + "end;\n"; };
    // Assignments in an architecture and its process to objects of the package's types.
    auto Assigned = [&](const std::string &statements) {
        return kTypes + "end;\nuse work.p.all;\nentity e is end;\narchitecture a of e is\n  signal s : m2;\n"
               "  signal u : um(0 to 1, 0 to 1);\nbegin\n" + statements + "end;\n";
    };
    // A generic package of a record type, an instance of it, and an architecture whose signals
    // are of the instance's types (named by an expanded name and through a use clause).
    auto Instance = [](const std::string &statements) {
        return "package gp is\n  generic (n : integer; type elem_t);\n  type state_t is (idle, busy);\n"
               "  type rec_t is record\n    f : bit_vector(n - 1 downto 0);\n    s : state_t;\n    e : elem_t;\n"
               "    k : integer;\n    b : boolean;\n  end record;\n  subtype sub_t is rec_t;\n"
               "  type arr_t is array (0 to 1) of rec_t;\n  constant zero : rec_t;\n"
               "  function make (k : integer) return rec_t;\nend;\npackage body gp is\n"
               "  constant zero : rec_t := (f => (others => '0'), s => idle, e => zero.e, k => 0, b => false);\n"
               "  function make (k : integer) return rec_t is\n    variable r : rec_t;\n  begin\n    r.k := k;\n"
               "    return r;\n  end;\nend;\npackage p is new work.gp generic map (n => 4, elem_t => boolean);\n"
               "use work.p.all;\nentity e is end;\narchitecture a of e is\n  signal r, q : work.p.rec_t;\n"
               "  signal w : sub_t;\n  signal ar : arr_t;\n  signal st : state_t;\n  signal i : integer;\n"
               "  signal b : boolean;\nbegin\n" + statements + "end;\n";
    };
    const struct {
        const char *what;
        std::string faulty, corrected;
        std::string message;  // lines the output holds, each up to its end
        const char *ghdl_std = "93", *hdlx2_std = "93";
    } rows[] = {
        {"rows, strings and elements of the wrong lengths in aggregates of two and three dimensions",
         Constants("  constant c1 : m2 := (('1', '0', '1'), ('1', '0'));\n  constant c2 : m2 := (\"101\", \"10\");\n"
                   "  constant c3 : m2 := (\"101\", \"010\", \"111\");\n"
                   "  constant c4 : um(0 to 2, 1 to 2) := ((1, 2), (3, 4), (5, 6, 7));\n"
                   "  constant c5 : m3 := (others => ((true, false, true, false), (true, true)));\n"
                   "  constant c6 : mat2x3 := ((\"10\", \"01\", \"11\"), (\"1\", \"0\", \"1\"));\n"
                   "  constant c7 : sm := ((0 => 1), (0 => 2), (0 => 3));\n"
                   "  constant c8 : m2 := (others => (others => 1));\n"),
         Constants("  constant c1 : m2 := (('1', '0', '1'), ('1', '0', '0'));\n  constant c2 : m2 := (\"101\", \"100\");\n"
                   "  constant c3 : m2 := (0 => \"101\", 1 => ('0', '1', '0'));\n"
                   "  constant c4 : um(0 to 2, 1 to 2) := ((1, 2), (3, 4), (5, 6));\n"
                   "  constant c5 : m3 := (others => ((true, false, true, false), (others => true)));\n"
                   "  constant c6 : mat2x3 := ((\"10\", \"01\", \"11\"), (\"10\", \"00\", \"01\"));\n"
                   "  constant c7 : sm := ((0 => 1), (0 => 2));\n  constant c8 : m2 := (others => (others => '1'));\n"
                   "  constant c9 : um := ((1, 2, 3), (4, 5, 6));\n"
                   "  constant c10 : rm := (((1, '0'), (a => 2, b => '1')), (others => (0, '0')));\n"
                   "  constant c11 : m2 := (0 => (0 => '1', others => '0'), 1 => (2 downto 1 => '1', 0 => '0'));\n"),
         "vhd(9): ERROR: expression has 2 elements; expected 3 (VHDL-1077)\n"
         "vhd(10): ERROR: expression has 2 elements; expected 3 (VHDL-1077)\n"
         "vhd(11): ERROR: expression has 3 elements; expected 2 (VHDL-1077)\n"
         "vhd(12): ERROR: expression has 3 elements; expected 2 (VHDL-1077)\n"
         "vhd(13): ERROR: expression has 2 elements; expected 4 (VHDL-1077)\n"
         "vhd(14): ERROR: expression has 1 elements; expected 2 (VHDL-1077)\n"
         "vhd(15): ERROR: expression has 3 elements; expected 2 (VHDL-1077)\n"
         "vhd(16): ERROR: type error near '1'; expected type 'bit' (VHDL-1272)"},
        {"a character literal and objects given as rows of two dimensions",
         Constants("  constant r : bit_vector(0 to 2) := \"010\";\n  constant c1 : m2 := (others => '0');\n"
                   "  constant c2 : m2 := (r, r);\n"),
         Constants("  constant r : bit_vector(0 to 2) := \"010\";\n  constant c1 : m2 := (others => (others => '0'));\n"
                   "  constant c2 : m2 := ((r(0), r(1), r(2)), \"010\");\n"),
         "vhd(10): ERROR: type error near ''0''; expected type 'm2' (VHDL-1272)\n"
         "vhd(11): ERROR: type error near 'r'; expected type 'm2' (VHDL-1272)"},
        {"rows of the wrong lengths assigned to a signal and a variable of two dimensions",
         Assigned("  s <= (\"111\", \"00\");\n  u <= ((1, 2), (3, 4), (5, 6));\n"
                  "  process\n    variable v : m2;\n  begin\n    v := (others => \"1100\");\n    wait;\n  end process;\n"),
         Assigned("  s <= (\"111\", \"000\");\n  u <= ((1, 2), (3, 4));\n"
                  "  process\n    variable v : m2;\n  begin\n    v := (others => \"110\");\n    wait;\n  end process;\n"),
         "vhd(16): ERROR: expression has 2 elements; expected 3 (VHDL-1077)\n"
         "vhd(17): ERROR: expression has 3 elements; expected 2 (VHDL-1077)\n"
         "vhd(21): ERROR: expression has 4 elements; expected 3 (VHDL-1077)"},
        {"record elements of a package instance's type given and read as values of other types",
         Instance("  r.k <= true;\n  r.b <= 3;\n  r.f <= 5;\n  i <= w.b;\n"
                  "  q <= (f => \"0000\", s => idle, e => false, k => true, b => false);\n"),
         Instance("  r.k <= 3;\n  r.b <= true;\n  r.f <= \"0101\";\n  r.s <= busy;\n  r.e <= true;\n  q <= r;\n"
                  "  w <= make(2);\n  st <= r.s;\n  i <= r.k + w.k;\n  b <= r.e;\n  ar(0) <= work.p.zero;\n"
                  "  ar(1).k <= 1;\n  q <= (f => \"0000\", s => idle, e => false, k => 1, b => false);\n  b <= r = q;\n"),
         "vhd(36): ERROR: type error near 'true'; expected type 'integer' (VHDL-1272)\n"
         "vhd(37): ERROR: type error near '3'; expected type 'boolean' (VHDL-1272)\n"
         "vhd(38): ERROR: type error near '5'; expected type 'bit_vector' (VHDL-1272)\n"
         "vhd(39): ERROR: type error near 'b'; expected type 'integer' (VHDL-1272)\n"
         "vhd(40): ERROR: type error near 'true'; expected type 'integer' (VHDL-1272)", "08", "2008"},
    };
    JudgeFaultsAndTwins(rows, sizeof rows / sizeof rows[0]);
}

// Overloads that a call's actuals cannot tell apart, also when aliases with signatures make them
// visible (an alias of one of several overloads denotes the one of its profile); elements of an
// aggregate of an array of arrays, which from VHDL-2008 may be slices of it; rows of two
// dimensions given as calls or operators; and before VHDL-2008 case expressions of array types
// whose subtypes are not locally static. Each fault and its twin are judged by GHDL too.
TEST_F(VhdlCorpusTest, AmbiguousCallsElementsOfArraysOfArraysAndCaseSubtypesAreJudged)
{
    // Overloads of g, two aliases h of them and one h declared beside their use.
    auto Overloads = [](const std::string &statements) {
        return "package p is\n  type ulv is array (natural range <>) of bit;\n"
               "  function g (b : bit_vector) return bit_vector;\n  function g (b : ulv) return bit_vector;\n"
               "  alias h is g [bit_vector return bit_vector];\n  alias h is g [ulv return bit_vector];\nend;\n"
               "package body p is\n  function g (b : bit_vector) return bit_vector is begin return b; end;\n"
               "  function g (b : ulv) return bit_vector is begin return \"0\"; end;\nend;\n"
               "use work.p.all;\nentity e is end;\narchitecture a of e is\n"
               "  function h (s : string) return bit_vector is begin return \"0\"; end;\n"
               "  function conv (s : string) return integer is begin return 1; end;\n"
               "  function conv (s : string) return boolean is begin return true; end;\n"
               "  function \"and\" (l, r : bit_vector) return bit_vector is begin return l; end;\n"
               "  signal x : bit_vector(0 downto 0);\n  signal i : integer;\n  signal t : boolean;\nbegin\n" +
               statements + "end;\n";
    };
    // Objects of arrays of bit vectors, and of two dimensions.
    auto Arrays = [](const std::string &statements) {
        return "entity e is end;\narchitecture a of e is\n  type arr_t is array (natural range <>) of bit_vector(1 downto 0);\n"
               "  type row_t is array (0 to 1) of bit_vector(1 downto 0);\n  type m_t is array (0 to 1, 0 to 1) of bit;\n"
               "  constant c2 : m_t := (\"01\", \"10\");\n  constant p : arr_t(0 to 1) := (\"00\", \"11\");\n  function f (k : integer) return bit_vector is begin return \"01\"; end;\n"
               "  signal s : arr_t(0 to 3);\n  signal r : row_t;\n  signal m : m_t;\nbegin\n" + statements + "end;\n";
    };
    // A case statement on an expression of an array type, declared as given.
    auto Case = [](const std::string &decls, const std::string &expression) {
        return "entity e is\n  generic (n : natural := 3);\n  port (s : in bit_vector(7 downto 0); q : out bit);\nend;\n"
               "architecture a of e is\n  subtype t2 is bit_vector(1 downto 0);\n"
               "  type arr is array (0 to 7) of bit_vector(1 downto 0);\n  signal m : arr;\n" + decls +
               "begin\n  process (s, m)\n    variable k : integer := 1;\n  begin\n    case " + expression +
               " is\n      when \"00\" => q <= '0';\n      when others => q <= '1';\n    end case;\n  end process;\nend;\n";
    };
    // Statements of a process.
    auto Process = [](const std::string &statements) {
        return "entity e is end;\narchitecture a of e is\n  subtype s2 is string(1 to 2);\n"
               "  signal bv : bit_vector(1 downto 0);\nbegin\n  process\n    variable v : integer;\n  begin\n" + statements +
               "    wait;\n  end process;\nend;\n";
    };
    // An alias of one of two overloads of a package's function, named by an expanded name.
    auto Expanded = [](const std::string &signature, const std::string &statements) {
        return "package p is\n  function g (b : bit) return bit;\n  function g (b : boolean) return bit;\nend;\n"
               "package body p is\n  function g (b : bit) return bit is begin return b; end;\n"
               "  function g (b : boolean) return bit is begin return '0'; end;\nend;\nentity e is end;\n"
               "architecture a of e is\n  alias h is work.p.g [" + signature + "];\n  signal s : bit;\nbegin\n" + statements +
               "end;\n";
    };
    // A generic function, the generics of an instance of its package and of an entity.
    auto GenericFunction = [](const std::string &package_map, const std::string &entity_map) {
        return "package q is\n  function f1 return integer;\nend;\npackage body q is\n"
               "  function f1 return integer is begin return 1; end;\nend;\npackage gp is\n"
               "  generic (n : integer; function f return integer);\nend;\nuse work.q.all;\n"
               "package pi is new work.gp generic map (" + package_map + ");\n"
               "entity l is generic (function f return integer); end;\narchitecture a of l is begin end;\n"
               "use work.q.all;\nentity t is end;\narchitecture a of t is\nbegin\n  u : entity work.l" + entity_map + ";\nend;\n";
    };
    const std::string kCase = "ERROR: array type case expression must be of a locally static subtype (VHDL-1544)";
    const struct {
        const char *what;
        std::string faulty, corrected;
        std::string message;
        const char *ghdl_std = "93", *hdlx2_std = "93";
        bool kernel = false;  // the host road takes the case subtype rule as a warning
    } rows[] = {
        {"a string that the aliased overloads and the one beside them all take",
         Overloads("  x <= h(\"1\");\n"),
         Overloads("  x <= h(string'(\"1\"));\n  x <= h(ulv'(\"1\")) and h(bit_vector'(\"1\"));\n"
                   "  i <= conv(\"ab\");\n  t <= conv(\"ab\");\n"),
         "vhd(23): ERROR: 'h' has 3 possible matching identifiers (VHDL-1146)\n"
         "vhd(3): INFO: first match for 'g' found here (VHDL-1412)"},
        {"an actual that no overload of an aliased name takes", Overloads("  x <= h(5);\n"),
         Overloads("  x <= h(bit_vector'(\"1\"));\n"), "vhd(23): ERROR: type error near '5'; expected type 'bit_vector' (VHDL-1272)",
         "08", "2008"},
        {"a call through an alias, by an expanded name, of one overload", Expanded("bit return bit", "  s <= h(true);\n"),
         Expanded("boolean return bit", "  s <= h(true);\n"),
         "vhd(14): ERROR: type error near 'true'; expected type 'bit' (VHDL-1272)", "08", "2008"},
        {"an alias, by an expanded name, of a profile no overload has", Expanded("integer return bit", ""),
         Expanded("bit return bit", "  s <= h('1');\n"), "vhd(11): ERROR: 'g' has 0 possible matching identifiers (VHDL-1146)",
         "08", "2008"},
        {"a generic function of a package instance given no actual", GenericFunction("n => 1", " generic map (f => f1)"),
         GenericFunction("n => 1, f => f1", " generic map (f => f1)"),
         "vhd(11): ERROR: formal generic 'f' has no actual or default value (VHDL-1769)", "08", "2008"},
        {"a generic function of an entity instance given no actual", GenericFunction("n => 1, f => f1", ""),
         GenericFunction("n => 1, f => f1", " generic map (f => f1)"),
         "vhd(18): ERROR: formal generic 'f' has no actual or default value (VHDL-1769)", "08", "2008"},
        {"elements of positional literals of another length than the element subtype's",
         Arrays("  r <= (('0', '1', '1'), ('1', '0'));\n  s <= (others => ('1', '0', '0'));\n"),
         Arrays("  r <= (('0', '1'), ('1', '0'));\n  s <= (others => ('1', '0'));\n"),
         "vhd(13): ERROR: expression has 3 elements; expected 2 (VHDL-1077)\n"
         "vhd(14): ERROR: expression has 3 elements; expected 2 (VHDL-1077)"},
        {"an element and a slice of an array of arrays, of the wrong length and type",
         Arrays("  s <= (p, ('1', '0', '1'), \"01\");\n  s <= (p, (\"01\", 3));\n  s <= (p, ('1', 2), \"01\");\n"),
         Arrays("  s <= (p, ('1', '0'), \"01\");\n  s <= (\"00\", (others => '1'), p);\n  r <= (('0', '1'), \"10\");\n"),
         "vhd(13): ERROR: expression has 3 elements; expected 2 (VHDL-1077)\n"
         "vhd(14): ERROR: type error near '3'; expected type 'bit_vector' (VHDL-1272)\n"
         "vhd(15): ERROR: type error near '2'; expected type 'bit' (VHDL-1272)",
         "08", "2008"},
        {"rows of two dimensions given as an operator and a call",
         Arrays("  m <= (c2(0, 0) & \"1\", \"10\");\n  m <= (f(1), \"10\");\n"),
         Arrays("  m <= ((c2(0, 0), '1'), \"10\");\n  m <= (\"01\", (f(1)(0), '0'));\n"),
         "vhd(13): ERROR: 0 definitions of operator \"&\" match here (VHDL-1052)\n"
         "vhd(14): ERROR: type error near 'f'; expected type 'm_t' (VHDL-1272)"},
        {"an alias of a slice by a generic range as a case expression",
         Case("  alias y : bit_vector(n - 2 downto 0) is s(n - 2 downto 0);\n", "y"),
         Case("  alias y : bit_vector(1 downto 0) is s(3 downto 2);\n", "y"), "vhd(17): " + kCase, "93", "93", true},
        {"an alias without a subtype of such a slice",
         Case("  alias y is s(n - 2 downto 0);\n", "y"), Case("  alias y is m(5);\n", "y"), "vhd(17): " + kCase, "93", "93", true},
        {"a slice by a range of a generic", Case("", "s(n - 2 downto 0)"), Case("", "s(1 downto 0)"), "vhd(16): " + kCase, "93", "93", true},
        {"a slice by a range of a variable", Case("", "s(k downto k - 1)"), Case("", "m(3)"), "vhd(16): " + kCase, "93", "93", true},
        {"a conversion to an unconstrained type", Case("", "bit_vector(s(1 downto 0))"), Case("", "t2(s(1 downto 0))"),
         "vhd(16): " + kCase, "93", "93", true},
        {"a signal of a subtype bounded by a generic", Case("  subtype tn is bit_vector(n - 2 downto 0);\n  signal w : tn;\n", "w"),
         Case("  subtype tn is bit_vector(1 downto 0);\n  subtype tm is tn;\n  signal w : tm;\n", "w"), "vhd(18): " + kCase, "93", "93", true},
        {"an index chosen twice in an aggregate", Process("    bv <= (0 => '1', 0 => '0', 1 => '0');\n"),
         Process("    bv <= (0 => '1', 1 => '0');\n"), "vhd(9): ERROR: aggregate already has a choice in this range (VHDL-1004)"},
        {"the position of a real", Process("    v := real'pos(1.0);\n"), Process("    v := integer'pos(1) + time'pos(1 ns);\n"),
         "vhd(9): ERROR: prefix of 'pos' should denote a discrete type, physical type, or subtype (VHDL-1547)"},
        {"a literal among the elements of an aggregate target", Process("    (bv(1), '1') <= bit_vector'(\"01\");\n"),
         Process("    (bv(1), bv(0)) <= bit_vector'(\"01\");\n"),
         "vhd(9): ERROR: aggregate targets in an assignment must all be locally static names (VHDL-1442)"},
        {"a value of another type given to 'image", Process("    report integer'image(true);\n"),
         Process("    report integer'image(v) & bit'image('1') & time'image(2 ns);\n"),
         "vhd(9): ERROR: type error near 'true'; expected type 'integer' (VHDL-1272)"},
        {"others in an aggregate qualified by an unconstrained type", Process("    report string'(others => 'a');\n"),
         Process("    report s2'(others => 'a') & string'(\"ab\");\n"),
         "vhd(9): ERROR: illegal aggregate choice 'others' for an unconstrained target (VHDL-1174)", "08", "2008"},
    };
    JudgeFaultsAndTwins(rows, sizeof rows / sizeof rows[0]);
}

// Operations declared with file and access types given objects of other types, index
// constraints of arrays constrained already, ranges where values stand, delays of 'delayed read
// from signals, and context references of what is no context declaration.
TEST_F(VhdlCorpusTest, OperationsConstraintsRangesDelaysAndContextsOfTheWrongKindAreRefused)
{
    // A process beside a file type, an access type and their objects (or without them).
    auto Files = [](const std::string &statements, bool types = true) {
        return "entity e is end;\narchitecture a of e is\n" +
               std::string(types ? "  type ft is file of integer;\n  type ptr is access integer;\n  file f : ft;\n" : "") +
               "begin\n  process\n    variable v : integer;\n    variable p : " + (types ? "ptr" : "integer") +
               ";\n    variable b : boolean;\n  begin\n" + statements + "    wait;\n  end process;\nend;\n";
    };
    auto Package = [](const std::string &decls) { return "package p is\n" + decls + "end;\n"; };
    // Concurrent statements beside signals of arrays and times.
    auto Signals = [](const std::string &statements) {
        return "entity e is end;\narchitecture a of e is\n  signal v : bit_vector(3 downto 0);\n"
               "  signal w : bit_vector(v'reverse_range);\n  signal i : integer;\n  signal b : boolean;\n  signal s : bit;\n"
               "  signal d : time := 1 ns;\n  constant c : time := 1 ns;\nbegin\n" + statements + "end;\n";
    };
    const std::string kContext = "context c is\n  library ieee;\nend context;\n";
    const std::string kConstrained = "already imposes an index constraint (VHDL-1214)";
    const std::string kNoContext = "in the context reference does not denote a context declaration (VHDL-1567)";
    const struct {
        const char *what;
        std::string faulty, corrected;
        std::string message;
        const char *ghdl_std = "93", *hdlx2_std = "93";
    } rows[] = {
        {"endfile, file_close and deallocate of an integer",
         Files("    b := endfile(v);\n    file_close(v);\n    deallocate(v);\n"),
         Files("    b := endfile(f);\n    file_close(f);\n    deallocate(p);\n"),
         "vhd(12): ERROR: type error near 'v'; expected type 'ft' (VHDL-1272)\n"
         "vhd(13): ERROR: type error near 'v'; expected type 'ft' (VHDL-1272)\n"
         "vhd(14): ERROR: type error near 'v'; expected type 'ptr' (VHDL-1272)", "08", "2008"},
        {"endfile and deallocate where no file or access type is declared",
         Files("    b := endfile(v);\n    deallocate(v);\n", false), Files("    b := v = 1;\n", false),
         "vhd(9): ERROR: 'endfile' is not declared (VHDL-1241)\nvhd(10): ERROR: 'deallocate' is not declared (VHDL-1241)"},
        {"an index constraint of a constrained subtype",
         Package("  subtype word is bit_vector(7 downto 0);\n  subtype s is word(3 downto 0);\n"),
         Package("  subtype word is bit_vector;\n  subtype s is word(3 downto 0);\n  subtype t is s;\n"),
         "vhd(3): ERROR: 'word' " + kConstrained},
        {"an index constraint of a constrained array type for a signal",
         Package("  type arr is array (0 to 3) of bit;\n  signal x : arr(0 to 1);\n"),
         Package("  type arr is array (natural range <>) of bit;\n  signal x : arr(0 to 1);\n"), "vhd(3): ERROR: 'arr' " + kConstrained},
        {"the index of a constrained subtype constrained again with its elements",
         Package("  type mem is array (natural range <>) of bit_vector;\n  subtype m1 is mem(0 to 3);\n"
                 "  subtype m2 is m1(0 to 1)(7 downto 0);\n"),
         Package("  type mem is array (natural range <>) of bit_vector;\n  subtype m1 is mem(0 to 3);\n"
                 "  subtype m2 is m1(open)(7 downto 0);\n  subtype m3 is mem(open)(7 downto 0);\n  subtype m4 is m3(0 to 3);\n"),
         "vhd(4): ERROR: 'm1' " + kConstrained, "08", "2008"},
        {"'range and 'reverse_range as values", Signals("  i <= v'range;\n  b <= v'reverse_range = 3;\n"),
         Signals("  g : for k in v'reverse_range generate\n  end generate;\n  w <= v(v'range);\n  b <= (v'range => '1') = w;\n"),
         "vhd(11): ERROR: illegal range in expression (VHDL-1108)\nvhd(12): ERROR: illegal range in expression (VHDL-1108)"},
        {"a delay of 'delayed read from a signal", Signals("  b <= s'delayed(d) = s;\n"),
         Signals("  b <= s'delayed(c) = s and s'delayed(2 * c) = s'delayed;\n"),
         "vhd(11): ERROR: parameter in attribute `delayed() must be a globally static expression (VHDL-1440)"},
        {"a context reference of a unit the library lacks", "context work.nothere;\nentity e is end;\n",
         kContext + "context work.c;\nentity e is end;\n", "vhd(1): ERROR: suffix 'nothere' " + kNoContext, "08", "2008"},
        {"a context reference of a package", kContext + "package p is end;\ncontext work.c, work.p;\nentity e is end;\n",
         kContext + "package p is end;\ncontext work.c;\nuse work.p.all;\nentity e is end;\n", "vhd(5): ERROR: suffix 'p' " + kNoContext,
         "08", "2008"},
    };
    JudgeFaultsAndTwins(rows, sizeof rows / sizeof rows[0]);
}

// Names of the wrong kind: a procedure call of what is no procedure, an attribute of a signal
// given to a function, a qualifier or an allocator that names an object, a component
// instantiation of an entity and a type given to a port.
TEST_F(VhdlCorpusTest, NamesOfTheWrongKindAreRefusedByBothAndTheirTwinsPass)
{
    auto Design = [](const std::string &decls, const std::string &statements) {
        return "entity e is port (pi : in bit; po : out bit); end;\narchitecture a of e is\n  signal s : bit;\n"
               "  signal v : bit_vector(3 downto 0);\n  constant k : integer := 1;\n"
               "  function fn (x : bit) return bit is begin return x; end;\n  procedure pr (x : bit) is begin end;\n"
               "  component c port (x : in bit); end component;\n  type pt is access integer;\n" + decls + "begin\n" +
               statements + "end;\n";
    };
    auto Process = [&](const std::string &statements) {
        return Design("", "  process\n    variable p : pt;\n    variable x : bit_vector(3 downto 0);\n  begin\n" + statements +
                              "    wait;\n  end process;\n");
    };
    const struct {
        const char *what;
        std::string faulty, corrected;
        std::string message;
        const char *ghdl_std = "93", *hdlx2_std = "93";
    } rows[] = {
        {"a constant, a signal and the entity called as procedures", Process("    k;\n    s;\n    e;\n"),
         Process("    pr(s);\n    pr('1');\n"),
         "vhd(15): ERROR: 'k' is not a subprogram (VHDL-1237)\nvhd(5): INFO: 'k' is declared here (VHDL-1259)\n"
         "vhd(16): ERROR: 's' is not a subprogram (VHDL-1237)\nvhd(17): ERROR: 'e' is not a subprogram (VHDL-1237)",
         "08", "2008"},
        {"a signal as a concurrent procedure call", Design("", "  u : s;\n"), Design("", "  u : pr(s);\n"),
         "vhd(11): ERROR: 's' is not a subprogram (VHDL-1237)"},
        {"an attribute of a signal given to a function",
         Design("  attribute foo : integer;\n  attribute foo of fn : signal is 1;\n", ""),
         Design("  attribute foo : integer;\n  attribute foo of fn : function is 1;\n  attribute foo of s : signal is 2;\n", ""),
         "vhd(11): ERROR: 'fn' is not a signal (VHDL-1235)"},
        {"an object as a qualifier and after new", Process("    x := v'(\"0011\");\n    p := new k;\n"),
         Process("    x := bit_vector'(\"0011\");\n    p := new integer;\n"),
         "vhd(15): ERROR: 'v' is not a type (VHDL-1238)\nvhd(16): ERROR: 'k' is not a type (VHDL-1238)"},
        {"an entity instantiated as a component", Design("", "  u : e port map (pi => s, po => open);\n"),
         Design("", "  u : entity work.e port map (pi => s, po => open);\n  w : c port map (x => s);\n"),
         "vhd(11): ERROR: 'e' is not a component (VHDL-1225)"},
        {"a type given to a port", Design("", "  u : c port map (x => bit);\n"), Design("", "  u : c port map (x => s);\n"),
         "vhd(11): ERROR: 'bit' is illegal in an expression (VHDL-1312)", "08", "2008"},
    };
    JudgeFaultsAndTwins(rows, sizeof rows / sizeof rows[0]);
}

// Constraints given twice, a range, a type or a function that needs actuals given as a value, a
// function call as a target, an aggregate whose type only its elements would tell, and
// attribute specifications of labels and functions the region does not declare.
TEST_F(VhdlCorpusTest, ConstraintsActualsTargetsAndSpecificationsOfTheWrongKindAreRefused)
{
    auto Package = [](const std::string &decls) { return "package p is\n" + decls + "end;\n"; };
    // Concurrent statements beside a function, a procedure and signals of arrays and records.
    auto Design = [](const std::string &decls, const std::string &statements) {
        return "entity e is end;\narchitecture a of e is\n  type q_t is record value : integer; sat : bit; end record;\n"
               "  type q_array_t is array (natural range <>) of q_t;\n  signal taps : q_array_t(0 to 2);\n"
               "  signal r : q_array_t(0 to 3);\n  signal v : bit_vector(3 downto 0);\n  signal i : integer;\n  signal b : bit;\n"
               "  function fn (x : integer) return integer is begin return x; end;\n"
               "  function f0 return integer is begin return 1; end;\n  procedure pr (x : integer) is begin end;\n" +
               decls + "begin\n" + statements + "end;\n";
    };
    auto Process = [&](const std::string &statements) {
        return Design("", "  process\n    variable t : bit_vector(3 downto 0);\n  begin\n" + statements + "    wait;\n  end process;\n");
    };
    const std::string kConstrained = "already imposes an index constraint (VHDL-1214)";
    const struct {
        const char *what;
        std::string faulty, corrected;
        std::string message;
        const char *ghdl_std = "93", *hdlx2_std = "93";
    } rows[] = {
        {"an aggregate beside an array of its type and of its elements' type",
         Design("", "  r <= (value => i, sat => '0') & taps;\n"),
         Design("", "  r <= q_t'(value => i, sat => '0') & taps;\n  r <= taps & q_t'(value => i, sat => '1');\n"),
         "vhd(14): ERROR: 2 definitions of operator \"&\" match here (VHDL-1052)"},
        {"elements constrained by a subtype, by the element subtype and for an object",
         Package("  type mem is array (natural range <>) of bit_vector;\n  subtype m3 is mem(open)(7 downto 0);\n"
                 "  subtype m4 is m3(0 to 3)(3 downto 0);\n"
                 "  type mem2 is array (natural range <>) of bit_vector(7 downto 0);\n  subtype m5 is mem2(0 to 1)(3 downto 0);\n"
                 "  signal s : m3(0 to 3)(3 downto 0);\n"),
         Package("  type mem is array (natural range <>) of bit_vector;\n  subtype m3 is mem(open)(7 downto 0);\n"
                 "  subtype m4 is m3(0 to 3);\n  type mem2 is array (natural range <>) of mem;\n"
                 "  subtype m5 is mem2(0 to 1)(open)(7 downto 0);\n  subtype word is bit_vector;\n"
                 "  type mem3 is array (natural range <>) of word;\n  signal s : m3(0 to 3);\n"
                 "  signal t : mem(0 to 3)(7 downto 0);\n  signal u : m5(open)(0 to 3);\n  signal w : mem3(0 to 1)(3 downto 0);\n"),
         "vhd(4): ERROR: 'm3' " + kConstrained + "\nvhd(6): ERROR: 'mem2' " + kConstrained + "\nvhd(7): ERROR: 'm3' " + kConstrained,
         "08", "2008"},
        {"a record element constrained again through a subtype",
         Package("  type r is record a : bit_vector; b : bit_vector; end record;\n  subtype r8 is r(a(7 downto 0));\n"
                 "  subtype r4 is r8(a(3 downto 0));\n"),
         Package("  type r is record a : bit_vector; b : bit_vector; end record;\n  subtype r8 is r(a(7 downto 0));\n"
                 "  subtype r9 is r8(b(1 downto 0));\n  signal z : r9;\n"),
         "vhd(4): ERROR: record element 'a' is already constrained (VHDL-1629)", "08", "2008"},
        {"a range as a call's actual", Design("", "  i <= fn(v'range);\n  i <= fn(v'reverse_range);\n"),
         Design("", "  i <= fn(v'length);\n  v <= v(v'range);\n  b <= v(v'low);\n"),
         "vhd(14): ERROR: illegal range in expression (VHDL-1108)\nvhd(15): ERROR: illegal range in expression (VHDL-1108)"},
        {"a function that needs actuals named alone as an actual and an index, and a type as an actual",
         Process("    pr(fn);\n    b <= v(fn);\n    i <= fn(bit);\n"),
         Process("    pr(fn(1));\n    pr(f0);\n    b <= v(f0);\n    i <= fn(bit'pos('1'));\n    t := bit_vector(v);\n"),
         "vhd(17): ERROR: 'fn' expects 1 arguments (VHDL-1311)\nvhd(18): ERROR: 'fn' expects 1 arguments (VHDL-1311)\n"
         "vhd(19): ERROR: 'bit' is illegal in an expression (VHDL-1312)"},
        {"function calls as targets", Design("", "  fn(1) <= 2;\n  process begin\n    fn(i) := 1;\n    wait;\n  end process;\n"),
         Design("", "  v(f0) <= '1';\n  process\n    variable w : bit_vector(0 to 1);\n  begin\n    w(fn(0)) := '1';\n"
                    "    wait;\n  end process;\n"),
         "vhd(14): ERROR: illegal target for assignment (VHDL-1111)\nvhd(16): ERROR: illegal target for assignment (VHDL-1111)"},
        {"attributes of a label and a function the region does not declare",
         Design("  attribute at : integer;\n  attribute at of nolabel : label is 1;\n  attribute at of nofn : function is 2;\n", ""),
         Design("  attribute at : integer;\n  attribute at of lab : label is 1;\n  attribute at of fn : function is 2;\n",
                "  lab : process begin wait; end process;\n"),
         "vhd(14): ERROR: 'nolabel' is not declared (VHDL-1241)\nvhd(15): ERROR: 'nofn' is not declared (VHDL-1241)"},
    };
    JudgeFaultsAndTwins(rows, sizeof rows / sizeof rows[0]);
}

// Allocators of unconstrained arrays, aggregates with others beside array operands, linkage
// ports read or updated, conversions of two operands, file-typed variable parameters, constants
// of processes without a value, and case expressions of concatenations and aggregates as case
// choices before VHDL-2008.
TEST_F(VhdlCorpusTest, AllocatorsOperandsPortsConversionsAndParametersOfTheWrongKindAreRefused)
{
    auto Design = [](const std::string &decls, const std::string &statements) {
        return "entity e is end;\narchitecture a of e is\n  type word is array (0 to 3) of bit;\n  signal w : word;\n"
               "  signal v, u : bit_vector(3 downto 0);\n  signal b : boolean;\n  signal i : integer;\n  signal r : real;\n" +
               decls + "begin\n" + statements + "end;\n";
    };
    auto Process = [&](const std::string &decls, const std::string &statements) {
        return Design("", "  process (v)\n" + decls + "  begin\n" + statements + "  end process;\n");
    };
    auto Linkage = [](const std::string &statements) {
        return "entity l is port (a : linkage bit); end;\narchitecture r of l is begin end;\n"
               "entity e is port (k : linkage bit; o : out bit); end;\narchitecture a of e is\nbegin\n" + statements + "end;\n";
    };
    const std::string kLinkage = "cannot read or update 'linkage' object 'k' (VHDL-1326)";
    const std::string kOthers = "illegal aggregate choice 'others' for an unconstrained target (VHDL-1174)";
    const struct {
        const char *what;
        std::string faulty, corrected;
        std::string message;
        const char *ghdl_std = "93", *hdlx2_std = "93";
        bool kernel = false;  // the host road takes the case subtype rule as a warning
    } rows[] = {
        {"an allocator of an unconstrained array type",
         Process("    type pt is access bit_vector;\n    variable p : pt;\n", "    p := new bit_vector;\n"),
         Process("    type pt is access bit_vector;\n    subtype nib is bit_vector(3 downto 0);\n    variable p : pt;\n",
                 "    p := new bit_vector'(\"01\");\n    p := new nib;\n"),
         "vhd(14): ERROR: allocator subtype indication cannot be an unconstrained array (VHDL-1452)"},
        {"others beside array operands of relational operators",
         Design("", "  b <= v = (others => '0');\n  b <= (others => '1') /= w;\n"),
         Design("", "  b <= w = word'(others => '0');\n  b <= v = (v'range => '0');\n  b <= (3 downto 0 => '1') /= v;\n"),
         "vhd(10): ERROR: " + kOthers + "\nvhd(11): ERROR: " + kOthers},
        {"a linkage port read and updated", Linkage("  o <= k;\n  k <= '1';\n"),
         Linkage("  u : entity work.l port map (a => k);\n  o <= '1';\n"), "vhd(6): ERROR: " + kLinkage + "\nvhd(7): ERROR: " + kLinkage},
        {"a conversion of two operands", Design("", "  r <= real(i, i);\n  i <= integer(r, 1);\n"),
         Design("", "  r <= real(i);\n  i <= integer(r);\n"),
         "vhd(10): ERROR: type conversion of 'real' expects one single argument (VHDL-1154)\n"
         "vhd(11): ERROR: type conversion of 'integer' expects one single argument (VHDL-1154)"},
        {"a variable parameter of a file type",
         Design("  type ft is file of integer;\n  procedure pf (variable f : ft) is begin end;\n", ""),
         Design("  type ft is file of integer;\n  type pt is access integer;\n  procedure pf (file f : ft; variable p : pt) is begin end;\n", ""),
         "vhd(10): ERROR: formal variable 'f' cannot be of a file type or access type (VHDL-1337)", "08", "2008"},
        {"constants of a process and a subprogram without a value",
         Design("  procedure pc is\n    constant c : integer;\n  begin end;\n",
                "  process\n    constant d : bit_vector;\n  begin\n    wait;\n  end process;\n"),
         Design("  procedure pc is\n    constant c : integer := 1;\n  begin end;\n",
                "  process\n    constant d : bit_vector := \"01\";\n  begin\n    wait;\n  end process;\n"),
         "vhd(10): ERROR: deferred constant 'c' is only allowed inside a package declaration (VHDL-1434)\n"
         "vhd(14): ERROR: deferred constant 'd' is only allowed inside a package declaration (VHDL-1434)"},
        {"a case expression that concatenates arrays",
         Process("", "    case v & u is when \"00000000\" => null; when others => null; end case;\n"),
         Process("", "    case v is when \"0000\" => null; when others => null; end case;\n"),
         "vhd(12): ERROR: array type case expression must be of a locally static subtype (VHDL-1544)", "93", "93", true},
        {"aggregates as case choices before VHDL-2008",
         Process("", "    case v is when ('0', '1', '1', '0') => null; when (others => '1') => null; when others => null; end case;\n"),
         Process("", "    case v is when (\"0110\") => null; when \"1111\" => null; when others => null; end case;\n"),
         "vhd(12): ERROR: case choice must be a locally static expression (VHDL-1438)"},
    };
    JudgeFaultsAndTwins(rows, sizeof rows / sizeof rows[0]);
}

// Subprogram bodies whose formals are written otherwise than their declaration's, physical types
// of real positions, file open information of the wrong types, attributes of access types,
// aliases of labels, units as type marks, functions returning files, use clauses selecting from
// an entity, unaffected in a process before VHDL-2008, <> in a subtype indication, impure
// resolution functions and disconnection delays that are no times.
TEST_F(VhdlCorpusTest, BodiesUnitsFilesAliasesAndSpecificationsOfTheWrongKindAreRefused)
{
    auto Package = [](const std::string &decls) { return "package p is\n" + decls + "end;\n"; };
    // A package of subprogram declarations and the body that completes them.
    auto Bodies = [](const std::string &decls, const std::string &bodies) {
        return "package p is\n  constant k : integer := 1;\n" + decls + "end;\npackage body p is\n" + bodies + "end;\n";
    };
    auto Design = [](const std::string &decls, const std::string &statements) {
        return "entity e is end;\narchitecture a of e is\n  signal s : bit_vector(1 downto 0);\n  signal c : boolean;\n" + decls +
               "begin\n" + statements + "end;\n";
    };
    const std::string kResolved = "package r is\n  function res (a : bit_vector) return bit;\n  subtype rbit is res bit;\n"
                                  "  constant d : time := 2 ns;\nend;\nuse work.r.all;\n";
    const std::string kConform = "subprogram '%' does not conform with its declaration (VHDL-1413)";
    auto Conform = [&](const char *name) {
        std::string text = kConform;
        return text.replace(text.find('%'), 1, name);
    };
    const struct {
        const char *what;
        std::string faulty, corrected;
        std::string message;
        const char *ghdl_std = "93", *hdlx2_std = "93";
    } rows[] = {
        {"bodies whose formals omit or add a class, a mode or a default",
         Bodies("  procedure f (x : integer);\n  function g (x : bit) return bit;\n  procedure h (x : integer := 1);\n",
                "  procedure f (constant x : in integer) is begin end;\n"
                "  function g (signal x : bit) return bit is begin return x; end;\n"
                "  procedure h (x : integer) is begin end;\n"),
         Bodies("  procedure f (x : integer);\n  function g (signal x : bit) return bit;\n"
                "  procedure h (x : integer := K; y : out integer);\n",
                "  procedure f (x : integer) is begin end;\n"
                "  function g (signal x : bit) return bit is begin return x; end;\n"
                "  procedure h (x : integer := work.p.k; y : out integer) is begin y := x; end;\n"),
         "vhd(8): ERROR: " + Conform("f") + "\nvhd(9): ERROR: " + Conform("g") + "\nvhd(10): ERROR: " + Conform("h")},
        {"a physical type of a real range and a unit of a real multiple",
         Package("  type d is range 0.0 to 1.0e6 units x; end units;\n  type t is range 0 to 1000 units u; v = 1.5 u; end units;\n"),
         Package("  type d is range 0 to 1E9 units x; y = 1000 x; z = 1E3 y; end units;\n  constant c : d := 1.5 y;\n"
                 "  signal s : d := 3 x;\n"),
         "vhd(2): ERROR: physical range should denote an integer type (VHDL-1183)\n"
         "vhd(3): ERROR: expected a constant integer literal (VHDL-1072)"},
        {"a file opened with an integer kind and a number for its name",
         Package("  type ft is file of integer;\n  file f : ft open 3 is \"x\";\n  file g : ft open read_mode is 5;\n"),
         Package("  type ft is file of integer;\n  constant n : string := \"x.bin\";\n  constant k : file_open_kind := write_mode;\n"
                 "  file f : ft open k is n;\n  file g : ft open read_mode is \"y\" & \".bin\";\n"),
         "vhd(3): ERROR: type error near '3'; expected type 'file_open_kind' (VHDL-1272)\n"
         "vhd(4): ERROR: type error near '5'; expected type 'string' (VHDL-1272)"},
        {"an attribute of an access type",
         Package("  type ptr is access integer;\n  attribute at : ptr;\n"),
         Package("  type ptr is access integer;\n  attribute at : integer;\n  type rec is record a : integer; end record;\n"
                 "  attribute ct : rec;\n"),
         "vhd(3): ERROR: attribute may not be of a file type, access type, or protected type (VHDL-1468)"},
        {"an alias of a label",
         Design("", "  l : process begin wait; end process;\n  b : block\n    alias x is l;\n  begin end block;\n"),
         Design("", "  l : process begin wait; end process;\n  b : block\n    alias x is s;\n    alias y : bit is s(0);\n"
                    "  begin end block;\n"),
         "vhd(8): ERROR: target of alias declaration is not a legal object (VHDL-1396)"},
        {"a physical unit as a type mark",
         Package("  type d is range 0 to 100 units x; end units;\n  signal s : x;\n"),
         Package("  type d is range 0 to 100 units x; end units;\n  signal s : d := 3 x;\n"),
         "vhd(3): ERROR: 'x' is not a type (VHDL-1238)"},
        {"functions returning a file, a protected object and, when pure, an access value",
         Package("  type ft is file of integer;\n  type pt is access integer;\n"
                 "  type pr is protected procedure inc; end protected;\n  function f return ft;\n  function g return pr;\n"
                 "  function h return pt;\n") +
             "package body p is\n  type pr is protected body procedure inc is begin end; end protected body;\nend;\n",
         Package("  type ft is file of integer;\n  type pt is access integer;\n  impure function h return pt;\n"
                 "  function g (x : integer) return integer;\n  procedure q (file x : ft);\n"),
         "vhd(5): ERROR: return type of a function cannot be of a file type or protected type (VHDL-1722)\n"
         "vhd(6): ERROR: return type of a function cannot be of a file type or protected type (VHDL-1722)\n"
         "vhd(7): ERROR: return type of a pure function cannot be of access type (VHDL-1721)",
         "08", "2008"},
        {"use clauses selecting from an entity and from a constant",
         "entity q is end;\npackage p is constant c : integer := 1; end;\nuse work.q.all;\nuse work.p.c.all;\nentity e is end;\n",
         "entity q is end;\npackage p is constant c : integer := 1; end;\nuse work.p.c, work.q;\nentity e is end;\n",
         "vhd(3): ERROR: prefix of 'all' in the use clause must be library or package identifier (VHDL-1467)\n"
         "vhd(4): ERROR: prefix of 'all' in the use clause must be library or package identifier (VHDL-1467)"},
        {"unaffected in a process and a procedure before VHDL-2008",
         Design("  procedure q (signal x : out bit) is begin x <= unaffected; end;\n",
                "  process begin s(0) <= unaffected; wait; end process;\n"),
         Design("", "  s(0) <= '1' when c else unaffected;\n  process begin s(1) <= '0'; wait; end process;\n"),
         "vhd(5): ERROR: 'unaffected' is not allowed in a sequential signal assignment statement (VHDL-1662)\n"
         "vhd(7): ERROR: 'unaffected' is not allowed in a sequential signal assignment statement (VHDL-1662)"},
        {"<> in the index constraint of a subtype and a signal",
         Package("  subtype t is bit_vector(natural range <>);\n  signal s : bit_vector(natural range <>);\n"),
         Package("  type t is array (natural range <>) of bit;\n  subtype s is t(natural range 0 to 3);\n  subtype u is t(0 to 1);\n") +
             "entity e is port (x : in bit_vector); end;\n",
         "vhd(2): ERROR: illegal use of <> in subtype indication (VHDL-1115)\n"
         "vhd(3): ERROR: illegal use of <> in subtype indication (VHDL-1115)"},
        {"an impure resolution function",
         Package("  impure function res (a : bit_vector) return bit;\n  subtype rbit is res bit;\n"),
         Package("  function res (a : bit_vector) return bit;\n  subtype rbit is res bit;\n"),
         "vhd(3): ERROR: resolution function 'res' cannot be an impure function (VHDL-1733)"},
        {"a disconnection after a number",
         kResolved + Design("  signal g : rbit bus;\n  disconnect g : rbit after 1;\n", ""),
         kResolved + Design("  signal g, h : rbit bus;\n  disconnect g : rbit after 1 ns;\n  disconnect h : rbit after d;\n", ""),
         "vhd(12): ERROR: type error near '1'; expected type 'time' (VHDL-1272)"},
    };
    JudgeFaultsAndTwins(rows, sizeof rows / sizeof rows[0]);
}

// The attributes VHDL-2008 added of prefixes of the wrong kind, generic types given values,
// binding indications naming formals their entity lacks, the implicit guard signal driven,
// aggregates forced and released, protected types as ports and as parameters of other modes
// than inout, and blocks, generates and instances in the statement part of an entity.
TEST_F(VhdlCorpusTest, AttributesBindingsGuardsForcesAndEntityStatementsOfTheWrongKindAreRefused)
{
    auto Design = [](const std::string &decls, const std::string &statements) {
        return "entity e is end;\narchitecture a of e is\n  signal s, t : bit;\n  signal v : bit_vector(3 downto 0);\n" + decls +
               "begin\n" + statements + "end;\n";
    };
    const std::string kLeaf = "entity l is generic (n : integer := 1); port (x : in bit; y : out bit); end;\n"
                              "architecture r of l is begin y <= x; end;\n";
    const std::string kGeneric = "entity c is generic (type t); end;\narchitecture a of c is begin end;\n";
    const std::string kProtected = "package p is\n  type pt is protected procedure inc; end protected;\n";
    const std::string kProtectedBody =
        "end;\npackage body p is\n  type pt is protected body procedure inc is begin end; end protected body;\n";
    auto Bound = [&](const std::string &binding) {
        return kLeaf + "entity e is end;\narchitecture a of e is\n  component l port (i : in bit; o : out bit); end component;\n"
                       "  signal s, t : bit;\n  for u : l use entity work.l " + binding + ";\nbegin\n  u : l port map (s, t);\nend;\n";
    };
    const std::string kEntityStatement = "are not allowed inside an entity declaration statement (VHDL-1449)";
    const struct {
        const char *what;
        std::string faulty, corrected;
        std::string message;
        const char *ghdl_std = "08", *hdlx2_std = "2008";
    } rows[] = {
        {"'element of an integer and 'subtype of a type", Design("  signal i : integer;\n  signal w : i'element;\n"
                                                               "  signal z : integer'subtype;\n", ""),
         Design("  signal w : v'subtype;\n  signal z : v'element;\n  type mem is array (0 to 1) of bit_vector(7 downto 0);\n"
                "  signal m : mem'element;\n", ""),
         "vhd(6): ERROR: prefix of attribute element should denote an array type (VHDL-1427)\n"
         "vhd(7): ERROR: prefix of attribute 'subtype' should denote an object or object alias (VHDL-1630)"},
        {"a generic type given a literal and a signal",
         kGeneric + Design("", "  u : entity work.c generic map (t => 5);\n  w : entity work.c generic map (t => s);\n"),
         kGeneric + Design("  subtype word is bit_vector(1 downto 0);\n",
                           "  u : entity work.c generic map (t => integer);\n  w : entity work.c generic map (t => word);\n"
                           "  z : entity work.c generic map (t => bit_vector(3 downto 0));\n"),
         "vhd(8): ERROR: expression '5' cannot be associated with formal interface type 't' (VHDL-1759)\n"
         "vhd(9): ERROR: signal 's' cannot be associated with formal interface type 't' (VHDL-1759)"},
        {"binding indications of formals the entity lacks", Bound("generic map (m => 2)\n    port map (x => i, z => o)"),
         Bound("generic map (n => 2)\n    port map (x => i, y => o)"),
         "vhd(7): ERROR: formal m is not declared (VHDL-1084)\nvhd(8): ERROR: formal z is not declared (VHDL-1084)", "93", "93"},
        {"the implicit guard signal driven",
         Design("", "  b : block (s = '1') begin\n    guard <= true;\n    process begin guard <= false; wait; end process;\n"
                    "  end block;\n"),
         Design("  signal g : boolean;\n", "  b : block (s = '1') begin\n    g <= guard;\n  end block;\n"),
         "vhd(7): ERROR: cannot drive implicit signal guard (VHDL-1459)\n"
         "vhd(8): ERROR: cannot drive implicit signal guard (VHDL-1459)", "93", "93"},
        {"an aggregate forced and released",
         Design("", "  process begin\n    (s, t) <= force \"10\";\n    wait for 1 ns;\n    (s, t) <= release;\n    wait;\n"
                    "  end process;\n"),
         Design("", "  process begin\n    s <= force '1';\n    wait for 1 ns;\n    s <= release;\n    wait;\n  end process;\n"),
         "vhd(7): ERROR: aggregate is not allowed as the target of signal force (VHDL-1668)\n"
         "vhd(9): ERROR: aggregate is not allowed as the target of signal release (VHDL-1668)"},
        {"a protected type as parameters of mode in",
         kProtected + "  procedure q (constant x : pt);\n  procedure r (variable x : in pt);\n" + kProtectedBody +
             "  procedure q (constant x : pt) is begin end;\n  procedure r (variable x : in pt) is begin end;\nend;\n",
         kProtected + "  procedure q (variable x : inout pt);\n" + kProtectedBody +
             "  procedure q (variable x : inout pt) is begin x.inc; end;\nend;\n",
         "vhd(3): ERROR: parameter 'x' of protected type must be of mode inout (VHDL-1758)\n"
         "vhd(4): ERROR: parameter 'x' of protected type must be of mode inout (VHDL-1758)"},
        {"a protected type as a port",
         kProtected + kProtectedBody + "end;\nuse work.p.all;\nentity e is port (x : in pt); end;\n",
         kProtected + kProtectedBody + "end;\nuse work.p.all;\nentity e is port (x : in bit); end;\n"
             "architecture a of e is\n  shared variable v : pt;\nbegin\nend;\n",
         "vhd(8): ERROR: signal declaration cannot be of a file type, access type or protected type (VHDL-1349)"},
        {"an instance, a block and a generate in an entity",
         kLeaf + "entity e is\nbegin\n  u : entity work.l port map (x => '1', y => open);\n  b : block begin end block;\n"
                 "  g : for i in 0 to 1 generate end generate;\nend;\n",
         kLeaf + "entity e is\n  port (a : in bit);\nbegin\n  assert a = '1' report \"low\";\n"
                 "  p : process (a) begin report \"changed\"; end process;\nend;\n",
         "vhd(5): ERROR: component instantiations " + kEntityStatement + "\nvhd(6): ERROR: block statements " + kEntityStatement +
             "\nvhd(7): ERROR: generate statements " + kEntityStatement,
         "93", "93"},
    };
    JudgeFaultsAndTwins(rows, sizeof rows / sizeof rows[0]);
}

// Aggregate choices outside the index range beside others, deferred constants read before
// their full declaration, attributes of named entities taken of elements, slices and calls,
// 'driving outside processes, extended identifiers written in another case, bit-string digits
// that their base refuses, sensitivity lists indexed by signals and variables, generic packages
// given plain packages, expanded names of objects and packages as type marks, procedures outside
// processes driving signals not their own, range choices of another type and elements that the
// record an access value designates lacks, objects as prefixes of the attributes that map a
// value before VHDL-2019, and methods of protected types passing access and file values.
TEST_F(VhdlCorpusTest, ChoicesDeferredConstantsNamedEntitiesAndTypeMarksOfTheWrongKindAreRefused)
{
    auto Design = [](const std::string &decls, const std::string &statements) {
        return "entity e is generic (n : integer := 0); port (x : out bit); end;\narchitecture a of e is\n"
               "  signal s : bit;\n  signal v : bit_vector(1 downto 0);\n" + decls + "begin\n" + statements + "end;\n";
    };
    const std::string kDeferred = "package p is\n  constant c : integer;\n";
    const std::string kPackage = "package q is\n  constant k : integer := 1;\n  type t is range 0 to 3;\nend;\n";
    const std::string kGeneric = "package g is generic (m : integer); end;\n"
                                 "package h is generic (package pp is new work.g generic map (<>)); end;\n";
    auto NamedEntity = [](const char *attribute) {
        return std::string("prefix of attribute ") + attribute + " should be a named entity (VHDL-1767)";
    };
    const struct {
        const char *what;
        std::string faulty, corrected;
        std::string message;
        const char *ghdl_std = "93", *hdlx2_std = "93";
    } rows[] = {
        {"a choice outside the index range beside others in an initial value",
         Design("  signal w : bit_vector(1 downto 0) := (3 => '1', others => '0');\n", ""),
         Design("  signal w : bit_vector(1 downto 0) := (1 => '1', others => '0');\n"
                "  constant k : bit_vector(3 downto 0) := (3 | 0 => '1', others => '0');\n", ""),
         "vhd(5): ERROR: choice 3 is out of range 1 downto 0 for the index subtype (VHDL-1048)"},
        {"a deferred constant read in its package and in the body before its full declaration",
         kDeferred + "end;\npackage body p is\n  function f return integer is begin return c; end;\n"
                     "  constant c : integer := 1;\nend;\npackage r is\n  constant d : integer;\n"
                     "  subtype t is bit_vector(d downto 0);\nend;\n",
         kDeferred + "  procedure r (x : integer := c);\nend;\npackage body p is\n  constant c : integer := 1;\n"
                     "  function f return integer is begin return c; end;\n  procedure r (x : integer := c) is begin end;\nend;\n"
                     "use work.p.all;\nentity e is end;\narchitecture a of e is\n  constant d : integer := c;\nbegin\nend;\n",
         "vhd(5): ERROR: illegal use of deferred constant 'c' (VHDL-1522)\n"
         "vhd(10): ERROR: illegal use of deferred constant 'd' (VHDL-1522)"},
        {"attributes of named entities of an element, a slice, a call and a record element",
         Design("  type r is record f : bit; end record;\n  signal q : r;\n"
                "  function id (y : integer) return integer is begin return y; end;\n"
                "  constant c1 : string := v(0)'path_name;\n  constant c2 : string := v(1 downto 0)'simple_name;\n"
                "  constant c3 : string := id(1)'instance_name;\n  constant c4 : string := q.f'path_name;\n", ""),
         Design("  type r is record f : bit; end record;\n  signal q : r;\n"
                "  constant c1 : string := v'path_name & q'simple_name & e'instance_name & work.e'path_name;\n", ""),
         "vhd(8): ERROR: " + NamedEntity("path_name") + "\nvhd(9): ERROR: " + NamedEntity("simple_name") +
             "\nvhd(10): ERROR: " + NamedEntity("instance_name") + "\nvhd(11): ERROR: " + NamedEntity("path_name")},
        {"'driving in a declaration, a concurrent assignment and a concurrent assertion",
         Design("  constant c : boolean := x'driving;\n  signal d : boolean;\n", "  d <= x'driving;\n  assert x'driving;\n"),
         Design("  signal d : boolean;\n  procedure r (b : boolean) is begin end;\n",
                "  process begin x <= '1'; d <= x'driving; wait; end process;\n  r(x'driving);\n"),
         "vhd(5): ERROR: expression contains illegal attribute driving (VHDL-1023)\n"
         "vhd(8): ERROR: expression contains illegal attribute driving (VHDL-1023)\n"
         "vhd(9): ERROR: expression contains illegal attribute driving (VHDL-1023)"},
        {"extended identifiers undeclared or written in another case",
         Design("  signal \\A\\ : bit;\n", "  s <= \\a\\;\n  s <= \\B\\;\n"),
         Design("  signal \\A\\, \\a\\, \\s\\ : bit;\n", "  s <= \\a\\ and \\A\\;\n  \\s\\ <= s;\n"),
         "vhd(7): ERROR: '\\a\\' is not declared (VHDL-1241)\nvhd(8): ERROR: '\\B\\' is not declared (VHDL-1241)"},
        {"bit-string digits outside the base before VHDL-2008",
         "package p is\n  constant b : bit_vector := B\"102\";\n  constant o : bit_vector := O\"78\";\n"
         "  constant h : bit_vector := X\"FG\";\nend;\n",
         "package p is\n  constant b : bit_vector := B\"1_01\";\n  constant o : bit_vector := o\"17\";\n"
         "  constant h : bit_vector := x\"a_F\";\nend;\n",
         "vhd(2): ERROR: digit '2' is larger than the base of B\"102\" (VHDL-1053)\n"
         "vhd(3): ERROR: digit '8' is larger than the base of O\"78\" (VHDL-1053)\n"
         "vhd(4): ERROR: digit 'G' is larger than the base of X\"FG\" (VHDL-1053)"},
        {"binary digits above 1 and decimal digits of other characters in VHDL-2008",
         "package p is\n  constant b : bit_vector := UB\"12\";\n  constant d : bit_vector := 4D\"1Z\";\nend;\n",
         "package p is\n  constant b : bit_vector := 3UB\"1\";\n  constant d : bit_vector := 4D\"12\";\n"
         "  constant s : string := 2B\"HL\";\nend;\n",
         "vhd(2): ERROR: digit '2' is larger than the base of UB\"12\" (VHDL-1053)\n"
         "vhd(3): ERROR: digit 'Z' is larger than the base of 4D\"1Z\" (VHDL-1053)",
         "08", "2008"},
        {"VHDL-2008 bit strings of characters the element type lacks",
         "package p is\n  type ul is ('U', '0', '1', 'Z');\n  type ulv is array (natural range <>) of ul;\n"
         "  constant b : bit_vector := X\"F-\";\n  constant d : bit_vector := B\"1Z\";\n  constant u : ulv := 4X\"-\";\nend;\n",
         "package p is\n  type ul is ('U', '0', '1', 'Z', '-');\n  type ulv is array (natural range <>) of ul;\n"
         "  constant b : bit_vector := X\"F\";\n  constant d : ulv := B\"1Z\";\n  constant u : ulv := 8X\"-a\";\nend;\n",
         "vhd(4): ERROR: type error near 'X\"F-\"'; expected type 'bit_vector' (VHDL-1272)\n"
         "vhd(5): ERROR: type error near 'B\"1Z\"'; expected type 'bit_vector' (VHDL-1272)\n"
         "vhd(6): ERROR: type error near '4X\"-\"'; expected type 'ulv' (VHDL-1272)",
         "08", "2008"},
        {"sensitivity lists indexed by a signal, a variable and a loop parameter",
         Design("  signal i : integer := 0;\n",
                "  process (v(i)) begin end process;\n  process\n    variable k : integer := 0;\n  begin\n"
                "    wait on v(k);\n    for j in 0 to 1 loop wait on v(1 downto j); end loop;\n  end process;\n"),
         Design("  constant k : integer := 1;\n",
                "  process (v(n), v(k downto 0)) begin end process;\n"
                "  g : for j in 0 to 1 generate\n    process begin wait on v(j); end process;\n  end generate;\n"),
         "vhd(7): ERROR: sensitivity list can only have static signal names (VHDL-1445)\n"
         "vhd(11): ERROR: sensitivity list can only have static signal names (VHDL-1445)\n"
         "vhd(12): ERROR: sensitivity list can only have static signal names (VHDL-1445)"},
        {"a generic package given a package that is no instance",
         kGeneric + kPackage + "package i is new work.h generic map (pp => work.q);\n",
         kGeneric + "package gi is new work.g generic map (m => 1);\npackage i is new work.h generic map (pp => work.gi);\n",
         "vhd(7): ERROR: formal generic package 'pp' does not match with actual (VHDL-1612)", "08", "2008"},
        {"expanded names of a package and a constant as type marks, an entity and a signal as alias subtypes",
         kPackage + Design("  signal y : work.q;\n  signal z : work.q.k;\n  alias m : e is work.q.k;\n  alias o : s is s;\n",
                           ""),
         kPackage + Design("  signal y : work.q.t;\n  alias m : integer is work.q.k;\n  alias o : bit is s;\n", ""),
         "vhd(9): ERROR: 'q' is not a type (VHDL-1238)\nvhd(10): ERROR: 'k' is not a type (VHDL-1238)\n"
         "vhd(11): ERROR: 'e' is not a type (VHDL-1238)\nvhd(12): ERROR: 's' is not a type (VHDL-1238)"},
        {"procedures outside processes driving signals that are not their parameters",
         Design("  procedure q is\n    procedure r is begin s <= '0'; end;\n  begin v(0) <= '1'; r; end;\n", ""),
         Design("  procedure q (signal y : out bit_vector) is\n    procedure r is begin y(0) <= '0'; end;\n"
                "  begin y(1) <= '1'; r; end;\n",
                "  process\n    procedure t is begin s <= '1'; end;\n  begin\n    q(v);\n    t;\n    wait;\n  end process;\n"),
         "vhd(6): ERROR: cannot assign signal 's' from within a subprogram (VHDL-1538)\n"
         "vhd(7): ERROR: cannot assign signal 'v' from within a subprogram (VHDL-1538)"},
        {"a procedure of a package driving a signal of the package",
         "package p is\n  signal z : bit;\n  procedure w;\nend;\npackage body p is\n  procedure w is begin z <= '1'; end;\nend;\n",
         "package p is\n  signal z : bit;\n  procedure w (signal y : out bit);\nend;\npackage body p is\n"
         "  procedure w (signal y : out bit) is begin y <= '1'; end;\nend;\n",
         "vhd(6): ERROR: cannot assign signal 'z' from within a subprogram (VHDL-1538)"},
        {"range choices of literals of another type than the selector's",
         Design("  type t is (l0, l1, l2);\n  signal i : integer range 0 to 3;\n  signal k : t;\n",
                "  process (i, k) begin\n    case i is when '0' to '1' => null; when others => null; end case;\n"
                "    case k is when 0 to 1 => null; when others => null; end case;\n  end process;\n"),
         Design("  type t is (l0, l1, l2);\n  signal i : integer range 0 to 3;\n  signal k : t;\n  signal c : character;\n",
                "  process (i, k, c) begin\n    case i is when 0 to 1 => null; when others => null; end case;\n"
                "    case k is when l0 to l1 => null; when others => null; end case;\n"
                "    case c is when 'a' to 'z' => null; when others => null; end case;\n  end process;\n"),
         "vhd(10): ERROR: type error near ''0''; expected type 'integer' (VHDL-1272)\n"
         "vhd(11): ERROR: type error near '0'; expected type 't' (VHDL-1272)"},
        {"an element the designated record lacks named through an access value",
         Design("", "  process\n    type r is record f : integer; end record;\n    type rp is access r;\n    variable p : rp;\n"
                    "  begin\n    p.g := 1;\n    wait;\n  end process;\n"),
         Design("", "  process\n    type r;\n    type rp is access r;\n    type r is record f : integer; n : rp; end record;\n"
                    "    variable p : rp;\n  begin\n    p := new r;\n    p.f := 1;\n    p.all.f := 2;\n    p.n := null;\n"
                    "    wait;\n  end process;\n"),
         "vhd(11): ERROR: 'g' is not declared in 'p' (VHDL-1353)"},
        {"objects as prefixes of 'image, 'value and 'succ before VHDL-2019",
         Design("  type t is (l0, l1);\n  signal k : t;\n  constant c : integer := 1;\n",
                "  process begin\n    report k'image(k) & c'image(c);\n    k <= k'succ(k);\n"
                "    assert n = n'value(\"0\");\n    wait;\n  end process;\n"),
         Design("  type t is (l0, l1);\n  signal k : t;\n  constant c : integer := 1;\n",
                "  process begin\n    report t'image(k) & integer'image(c) & t'image(l0);\n    k <= t'succ(k);\n"
                "    assert n = integer'value(\"0\") and t'pos(k) = c;\n    wait;\n  end process;\n"),
         "vhd(10): ERROR: prefix of attribute image is not a type mark (VHDL-1519)\n"
         "vhd(11): ERROR: prefix of attribute succ is not a type mark (VHDL-1519)\n"
         "vhd(12): ERROR: prefix of attribute value is not a type mark (VHDL-1519)"},
        {"protected type methods passing access and file values",
         "package p is\n  type ip is access integer;\n  type ft is file of integer;\n  type rec is record l : ip; end record;\n"
         "  type pt is protected\n    impure function get return ip;\n    procedure rd (file f : ft);\n"
         "    impure function r return rec;\n    procedure put (variable x : inout rec);\n  end protected;\nend;\n",
         "package p is\n  type ip is access integer;\n  type pt is protected\n    impure function cnt return integer;\n"
         "    procedure inc (x : inout integer; s : string);\n  end protected;\nend;\npackage body p is\n"
         "  type pt is protected body\n    variable n : integer := 0;\n    impure function cnt return integer is\n"
         "      impure function inner return ip is begin return null; end;\n"
         "      procedure q (variable y : inout ip) is begin end;\n    begin return n; end;\n"
         "    procedure inc (x : inout integer; s : string) is begin n := n + x; end;\n  end protected body;\n"
         "  impure function outside return ip is begin return null; end;\nend;\n",
         "vhd(6): ERROR: protected type method cannot return a file or access type (VHDL-1543)\n"
         "vhd(7): ERROR: protected type method argument cannot be file or access type (VHDL-1542)\n"
         "vhd(8): ERROR: protected type method cannot return a file or access type (VHDL-1543)\n"
         "vhd(9): ERROR: protected type method argument cannot be file or access type (VHDL-1542)",
         "08", "2008"},
    };
    JudgeFaultsAndTwins(rows, sizeof rows / sizeof rows[0]);
}

// Before VHDL-2008 the actual of a port is a static name or a globally static expression, and
// the actual of a signal parameter a static signal name in every edition: an index, a slice
// bound or an expression that reads a signal, a variable or a loop parameter is warned of, an
// error under the strict setting (the rows). Constants, tables of constants and generate
// parameters are static. A conversion converts a static name; a call of more arguments is an
// expression. From VHDL-2008 on a port's actual may be any expression, but an actual that
// gives an unconstrained formal its index range is a static name or a conversion of one.
TEST_F(VhdlCorpusTest, NonStaticActualsAreWarnedOf)
{
    const std::string kDecls = "  signal s : bit_vector(3 downto 0);\n  signal i : integer range 0 to 3;\n  signal t : bit;\n"
                               "  constant c : integer := 1;\n  type ia is array (0 to 3) of integer;\n"
                               "  constant tab : ia := (0, 1, 2, 3);\n";
    auto Top = [&](const std::string &statements) {
        return "entity leaf is port (a : in bit; y : out bit); end;\narchitecture rtl of leaf is begin y <= a; end;\n"
               "entity wide is port (a : in bit_vector; y : out bit); end;\n"
               "architecture rtl of wide is begin y <= a(a'left); end;\n"
               "entity top is port (p : in bit_vector(3 downto 0); q : out bit); end;\narchitecture rtl of top is\n" +
               kDecls + "  procedure drive (signal x : out bit) is begin x <= '1'; end;\n"
               "  function conv (x : bit) return bit is begin return x; end;\n"
               "  function pick (x : bit; k : integer) return bit is begin return x; end;\nbegin\n" + statements + "end;\n";
    };
    auto Mapped = [&](const std::string &actual) { return Top("  u : entity work.leaf port map (a => " + actual + ", y => q);\n"); };
    auto Wide = [&](const std::string &actual) { return Top("  u : entity work.wide port map (a => " + actual + ", y => q);\n"); };
    auto Driven = [&](const std::string &statements) {
        return Top("  process\n    variable v : integer range 0 to 3 := 0;\n  begin\n" + statements + "    wait;\n  end process;\n");
    };
    const std::string kWarning = "actual for formal port 'a' is neither a static name nor a globally static expression (VHDL-1443)";
    const std::string kParameter = "actual for formal port 'x' is neither a static name nor a globally static expression (VHDL-1443)";
    const struct {
        const char *what;
        std::string faulty, corrected;
        std::string message;
        const char *ghdl_std = "93", *hdlx2_std = "93", *settings = "--setting hdlx2_strict_vhdl_ver=on";
    } rows[] = {
        {"a signal indexed by a signal", Mapped("s(i)"), Mapped("s(c)"), kWarning},
        {"a port indexed by a signal, against a generate parameter", Mapped("p(i)"),
         Top("  g : for k in 0 to 3 generate\n    u : entity work.leaf port map (a => p(k), y => open);\n  end generate;\n"),
         kWarning},
        {"a table of constants indexed by a signal in the index", Mapped("s(tab(i))"), Mapped("s(tab(c) + 1)"), kWarning},
        {"an expression of signals", Mapped("t and s(0)"), Mapped("'1'"), kWarning},
        {"a signal parameter indexed by a variable", Driven("    drive(s(v));\n"), Driven("    drive(s(c));\n"), kParameter},
        {"a signal parameter indexed by a loop parameter", Driven("    for k in 0 to 3 loop drive(s(k)); end loop;\n"),
         Driven("    for k in 0 to 3 loop v := k; end loop;\n    drive(s(0));\n"), kParameter},
        {"a conversion of a signal indexed by a signal", Mapped("conv(s(i))"), Mapped("conv(s(c))"), kWarning},
        {"a conversion of an expression of signals", Mapped("conv(not t)"), Mapped("conv(t)"), kWarning},
        {"a call of two arguments that reads a signal", Mapped("pick(t, c)"), Mapped("pick('1', c)"), kWarning},
        {"an unconstrained formal given a slice with a signal bound, VHDL-2008", Wide("s(i + 1 downto i)"),
         Wide("s(c + 1 downto c)"), kWarning, "08", "2008"},
        {"an unconstrained formal given a type conversion of such a slice, VHDL-2008", Wide("bit_vector(s(i downto 0))"),
         Wide("s(tab(2) downto 0)"), kWarning, "08", "2008"},
    };
    JudgeFaultsAndTwins(rows, sizeof rows / sizeof rows[0]);
    // Without the strict setting a warning; from VHDL-2008 on a port's actual needs none.
    const struct {
        std::string file, hdlx2_std, problems;
    } plain[] = {{Mapped("s(i)"), "93", "VHDL-1443"},
                 {Mapped("s(i)"), "2008", ""},
                 {Mapped("not t"), "2008", ""},
                 {Wide("not s(1 downto 0)"), "2008", ""},
                 {Mapped("conv(s(i))"), "2008", ""},
                 {Wide("s(i + 1 downto i)"), "2008", "VHDL-1443"},
                 {Driven("    drive(s(v));\n"), "2008", "VHDL-1443"}};
    for (const auto &row : plain) {
        SCOPED_TRACE(row.hdlx2_std + " " + row.file);
        Write("plain.vhd", row.file);
        const ToolRun run = Run("--vhdl-std " + row.hdlx2_std + " plain.vhd");
        EXPECT_EQ(run.status, 0) << run.out << run.err;
        std::string ids;
        for (const std::string &id : ProblemIds(run)) ids += (ids.empty() ? "" : " ") + id;
        EXPECT_EQ(ids, row.problems) << run.out << run.err;
        if (!row.problems.empty()) {
            EXPECT_NE((run.out + run.err).find("WARNING: actual for formal port"), std::string::npos) << run.err;
        }
    }
}

// Generic types and subprograms of an entity are formals of its generic map (GHDL 2.0 does not
// read generic subprograms, so hdlx2 alone is judged): named or positional, they pass, while
// a name the generic clause lacks is refused.
TEST_F(VhdlCorpusTest, GenericTypesAndSubprogramsAreFormalsOfTheGenericMap)
{
    auto Design = [](const std::string &map) {
        return "entity cmp is\n  generic (type t; function eq (a, b : t) return boolean is <>; n : natural := 1);\n"
               "  port (a, b : in t; same : out boolean);\nend;\narchitecture rtl of cmp is begin same <= eq(a, b); end;\n"
               "entity top is end;\narchitecture rtl of top is\n  signal x, y : bit_vector(3 downto 0);\n  signal s : boolean;\n"
               "  constant c : integer := 1;\nbegin\n  u : entity work.cmp generic map " + map + " port map (x, y, s);\nend;\n";
    };
    const std::string kPackage =
        "package fn is\n  constant k : integer := 1;\n  function h (a : integer) return integer;\n"
        "  function same (a : integer) return boolean;\n  function same (a, b : bit_vector) return boolean;\nend;\n"
        "package body fn is\n  function h (a : integer) return integer is begin return a; end;\n"
        "  function same (a : integer) return boolean is begin return a = 0; end;\n"
        "  function same (a, b : bit_vector) return boolean is begin return a = b; end;\nend;\n";
    const struct {
        const char *what;
        std::string text;
        int status;
        const char *message;  // a line the output holds, or ""
    } rows[] = {
        {"named, the subprogram as an operator symbol", Design("(t => bit_vector(3 downto 0), eq => \"=\", n => 2)"), 0, ""},
        {"named, the subprogram left to its box default", Design("(t => bit_vector(3 downto 0))"), 0, ""},
        {"positional", Design("(bit_vector(3 downto 0), \"=\", 4)"), 0, ""},
        {"a formal the generic clause lacks", Design("(t => bit_vector(3 downto 0), equal => \"=\")"), 1,
         "formal equal is not declared (VHDL-1084)"},
        {"a value of the wrong type for its constant generic", Design("(t => bit_vector(3 downto 0), n => '1')"), 1,
         "type error near ''1''; expected type 'natural' (VHDL-1272)"},
        {"another operator of the profile", Design("(t => bit_vector(3 downto 0), eq => \"<\")"), 0, ""},
        // The ports of the generic type take values of the type the generic map gives it.
        {"ports of a generic type made integer given bit vectors", Design("(t => integer)"), 1,
         "type error near 'x'; expected type 'integer' (VHDL-1272)"},
        {"the same, the type given by position", Design("(integer, n => 2)"), 1,
         "type error near 'x'; expected type 'integer' (VHDL-1272)"},
        {"a literal for the subprogram", Design("(t => bit_vector(3 downto 0), eq => 3)"), 1,
         "subprogram name should be specified as actual for formal generic subprogram 'eq' (VHDL-1577)"},
        {"a constant for the subprogram", Design("(t => bit_vector(3 downto 0), eq => c)"), 1,
         "subprogram name should be specified as actual for formal generic subprogram 'eq' (VHDL-1577)"},
        {"an operator of one operand", Design("(t => bit_vector(3 downto 0), eq => \"not\")"), 1,
         "subprogram 'not' does not conform with its declaration (VHDL-1413)"},
        {"an operator of the type's result", Design("(t => bit_vector(3 downto 0), eq => \"and\")"), 1,
         "subprogram 'and' does not conform with its declaration (VHDL-1413)"},
        // A package's subprograms named by an expanded name: some overload of the profile.
        {"a package's function of another profile", kPackage + Design("(t => bit_vector(3 downto 0), eq => work.fn.h)"), 1,
         "subprogram 'h' does not conform with its declaration (VHDL-1413)"},
        {"a package's constant for the subprogram", kPackage + Design("(t => bit_vector(3 downto 0), eq => work.fn.k)"), 1,
         "subprogram name should be specified as actual for formal generic subprogram 'eq' (VHDL-1577)"},
        {"a package's overloads, one of the profile", kPackage + Design("(t => bit_vector(3 downto 0), eq => work.fn.same)"),
         0, ""},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        Write("generic.vhd", row.text);
        ExpectOutcome(Run("--vhdl-std 2008 generic.vhd"), row.status, row.message);
    }
}

// An instance of a generic subprogram has the formals of the subprogram instantiated (GHDL 2.0
// does not read generic subprograms, so hdlx2 alone is judged): calls of procedure and function
// instances pass, alone or among overloads, while a call that no overload of ordinary
// subprograms takes is still refused, and so is an actual or a result of another type than the
// generic map gives the instance. Only a generic subprogram of the instance's kind is
// instantiated, named alone or through its package.
TEST_F(VhdlCorpusTest, InstancesOfGenericSubprogramsTakeTheFormalsOfTheInstantiated)
{
    auto Design = [](const std::string &decls, const std::string &calls) {
        return "entity top is end;\narchitecture rtl of top is\n"
               "  procedure exchange generic (type t) parameter (a, b : inout t) is\n    variable tmp : t;\n"
               "  begin\n    tmp := a;\n    a := b;\n    b := tmp;\n  end procedure;\n"
               "  function pick generic (type t) parameter (c : boolean; x, y : t) return t is\n"
               "  begin\n    if c then\n      return x;\n    end if;\n    return y;\n  end function;\n" + decls +
               "begin\n  process\n    variable v, w : bit_vector(3 downto 0);\n    variable p, q : bit;\n"
               "    variable n : integer;\n  begin\n" + calls + "    wait;\n  end process;\nend;\n";
    };
    const std::string kSwapBits = "  procedure swap (a, b : inout bit) is\n  begin\n    a := b;\n  end procedure;\n";
    // A package of an ordinary function f and a generic one g, and a package instantiating one.
    auto Packaged = [](const std::string &instance) {
        return "package gq is\n  function f (x : integer) return integer;\n"
               "  function g generic (type t) parameter (x : t) return t;\nend;\npackage body gq is\n"
               "  function f (x : integer) return integer is begin return x; end;\n"
               "  function g generic (type t) parameter (x : t) return t is begin return x; end;\nend;\n"
               "package user is\n  function h is new " + instance + ";\nend;\n";
    };
    const char *const kNotGeneric = "source of subprogram instantiation is not an uninstantiated subprogram (VHDL-1666)";
    const struct {
        const char *what;
        std::string text;
        int status;
        const char *message;  // a line the output holds, or ""
    } rows[] = {
        {"a procedure instance, positional and named",
         Design("  procedure swap is new exchange generic map (t => bit_vector);\n", "    swap(v, w);\n    swap(a => w, b => v);\n"),
         0, ""},
        {"a procedure instance among overloads",
         Design("  procedure swap is new exchange generic map (t => bit_vector);\n" + kSwapBits, "    swap(v, w);\n    swap(p, q);\n"),
         0, ""},
        {"two function instances as overloads",
         Design("  function choose is new pick generic map (t => bit);\n  function choose is new pick generic map (t => integer);\n",
                "    n := choose(true, 1, 2);\n    p := choose(false, '0', q);\n"),
         0, ""},
        // The formals take values of the types the generic map gives (a subtype by position).
        {"instances called with values of their generic map's types",
         Design("  procedure swap is new exchange generic map (t => bit_vector);\n"
                "  function choose is new pick generic map (natural);\n",
                "    swap(v, w);\n    n := choose(c => true, x => 1, y => n);\n    n := choose(false, y => 3, x => n);\n"),
         0, ""},
        {"a function instance given a value of another type",
         Design("  function choose is new pick generic map (natural);\n", "    n := choose(true, 1, v);\n"), 1,
         "type error near 'v'; expected type 'integer' (VHDL-1272)"},
        {"a function instance given a literal of another type",
         Design("  function choose is new pick generic map (t => integer);\n", "    n := choose(true, '1', 2);\n"), 1,
         "type error near ''1''; expected type 'integer' (VHDL-1272)"},
        {"a procedure instance given objects of another type",
         Design("  procedure swap is new exchange generic map (t => bit_vector);\n", "    swap(p, q);\n"), 1,
         "type error near 'p'; expected type 'bit_vector' (VHDL-1272)"},
        {"a function instance's result where another type is wanted",
         Design("  function choose is new pick generic map (t => integer);\n", "    p := choose(true, 1, 2);\n"), 1,
         "type error near 'choose'; expected type 'bit' (VHDL-1272)"},
        {"a call no ordinary overload takes",
         Design(kSwapBits + "  procedure swap (a, b : inout integer) is\n  begin\n    a := b;\n  end procedure;\n",
                "    swap(v, w);\n"),
         1, "type error near 'v'; expected type 'bit' (VHDL-1272)"},
        {"an ordinary procedure instantiated", Design(kSwapBits + "  procedure other is new swap;\n", ""), 1, kNotGeneric},
        {"a function instantiated as a procedure", Design("  procedure choose is new pick generic map (t => bit);\n", ""), 1,
         "subprogram kind mismatch in subprogram instantiation (VHDL-1573)"},
        {"a procedure instantiated as a function", Design("  function swap is new exchange generic map (t => bit);\n", ""), 1,
         "subprogram kind mismatch in subprogram instantiation (VHDL-1573)"},
        {"an ordinary function of a package instantiated", Packaged("work.gq.f"), 1, kNotGeneric},
        {"a generic function of a package instantiated", Packaged("work.gq.g generic map (t => integer)"), 0, ""},
        {"a package's generic function instantiated and called with another type",
         Packaged("work.gq.g generic map (t => integer)") + "use work.user.all;\npackage calls is\n"
                                                              "  constant k : integer := h(3);\n  constant b : integer := h('1');\nend;\n",
         1, "type error near ''1''; expected type 'integer' (VHDL-1272)"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        Write("instances.vhd", row.text);
        ExpectOutcome(Run("--vhdl-std 2008 instances.vhd"), row.status, row.message);
    }
}

// The host's package STANDARD of the edition is there in a plain run on either road: two
// bodies whose parameters are of one base type (a subtype of STANDARD and its type) are
// homographs, and a name of STANDARD that the edition lacks is not declared. A file
// given into library std stands instead of it.
TEST_F(VhdlCorpusTest, ThePackageStandardOfTheEditionIsBuiltIn)
{
    auto Bodies = [](const std::string &first, const std::string &second) {
        return "entity e is end;\narchitecture a of e is\n"
               "  function f (x : " + first + ") return integer is begin return 1; end;\n"
               "  function f (x : " + second + ") return integer is begin return 2; end;\nbegin\nend;\n";
    };
    // The homograph, then the architecture it is in.
    const char *const kRefused = "VHDL-1005 VHDL-1284";
    const struct {
        const char *what, *hdlx2_std, *ghdl_std;  // no GHDL judge without ghdl_std
        std::string text;
        const char *ids;
    } rows[] = {
        {"TIME and DELAY_LENGTH in VHDL-93", "93", "93", Bodies("time", "delay_length"), kRefused},
        {"TIME and INTEGER in VHDL-93", "93", "93", Bodies("time", "integer"), ""},
        {"INTEGER and POSITIVE in VHDL-87", "87", "87", Bodies("integer", "positive"), kRefused},
        {"CHARACTER and STRING in VHDL-87", "87", "87", Bodies("character", "string"), ""},
        {"INTEGER_VECTOR twice in VHDL-2008", "2008", "08", Bodies("integer_vector", "integer_vector"), kRefused},
        {"INTEGER_VECTOR and REAL_VECTOR in VHDL-2008", "2008", "08", Bodies("integer_vector", "real_vector"), ""},
        {"FILE_ORIGIN_KIND twice in VHDL-2019", "2019", "", Bodies("file_origin_kind", "file_origin_kind"), kRefused},
        {"FILE_ORIGIN_KIND twice in VHDL-2008, which lacks it", "2008", "08", Bodies("file_origin_kind", "file_origin_kind"),
         "VHDL-1241 VHDL-1241 VHDL-1284"},
        {"the range records of INTEGER and TIME in VHDL-2019", "2019", "",
         Bodies("integer_range_record", "time_range_record") +
             "package p is\n  constant whole : integer_range_record := (0, 7, ascending);\nend;\n",
         ""},
        {"INTEGER_RANGE_RECORD twice in VHDL-2019", "2019", "", Bodies("integer_range_record", "integer_range_record"),
         kRefused},
        {"INTEGER_RANGE_RECORD in VHDL-2008, which lacks it", "2008", "08", Bodies("integer_range_record", "integer"),
         "VHDL-1241 VHDL-1284"},
    };
    const size_t n = sizeof rows / sizeof rows[0];
    const bool ghdl = HaveGhdl();
    std::vector<ToolRun> runs(2 * n), judges(n);
    for (size_t i = 0; i < n; i++) Write("row" + std::to_string(i) + ".vhd", rows[i].text);
    RunOnThreads(2 * n, 4, [&](size_t k) {
        const size_t i = k / 2;
        const std::string file = "row" + std::to_string(i) + ".vhd";
        runs[k] = Run(std::string(k % 2 ? "--kernel " : "") + "-l --vhdl-std " + rows[i].hdlx2_std + " " + file);
        if (ghdl && k % 2 == 0 && *rows[i].ghdl_std) judges[i] = Ghdl(rows[i].ghdl_std, file, "ghdl_std" + std::to_string(i));
    });
    for (size_t k = 0; k < 2 * n; k++) {
        const auto &row = rows[k / 2];
        SCOPED_TRACE(std::string(row.what) + (k % 2 ? " (kernel)" : " (host)"));
        std::string ids;
        for (const std::string &id : ProblemIds(runs[k])) ids += (ids.empty() ? "" : " ") + id;
        EXPECT_EQ(ids, row.ids) << runs[k].out << runs[k].err;
        EXPECT_EQ(runs[k].status, *row.ids ? 1 : 0);
        EXPECT_TRUE(HasLine(WithoutNodeCounts(runs[k].out), "unit package standard library='std' ports=0")) << runs[k].out;
        if (k % 2 == 0 && ghdl && *row.ghdl_std) {
            EXPECT_EQ(judges[k / 2].status != 0, *row.ids != 0) << judges[k / 2].out;
        }
    }
    // A package STANDARD of the user's own, given into library std: the one listed, and its
    // (missing) types leave the two bodies apart.
    Write("standard.vhd", "package standard is\nend;\n");
    for (const char *road : {"", "--kernel "}) {
        SCOPED_TRACE(*road ? "kernel" : "host");
        ToolRun run = Run(std::string(road) + "-l --vhdl-std 93 -w std standard.vhd -w work row0.vhd");
        EXPECT_EQ(run.status, 0) << run.out << run.err;
        EXPECT_TRUE(ProblemIds(run).empty()) << run.out << run.err;
        size_t listed = 0;
        for (const std::string &line : hdlx2_test::SplitLines(run.out)) listed += line.rfind("unit package standard ", 0) == 0;
        EXPECT_EQ(listed, 1u) << run.out;
    }
}

// Each edition's std and ieee sources analysed into their libraries: nothing but the attribute
// declarations and specifications of the textio bodies before VHDL-2008 (a construct of
// VHDL-2008 in a package body), which then refuse those bodies.
TEST_F(VhdlCorpusTest, GhdlLibrarySourcesAnalyse)
{
    const std::string src = GhdlSourceDir();
    if (src.empty()) GTEST_SKIP() << "the package ghdl-common (GHDL's library sources) is not installed";
    const std::vector<std::string> ieee2008 = {
        "std_logic_1164", "std_logic_1164-body", "numeric_std", "numeric_std-body", "numeric_bit",
        "numeric_bit-body", "numeric_std_unsigned", "numeric_std_unsigned-body", "numeric_bit_unsigned",
        "numeric_bit_unsigned-body", "math_real", "math_real-body", "math_complex", "math_complex-body",
        "std_logic_textio", "fixed_float_types", "fixed_generic_pkg", "fixed_generic_pkg-body", "fixed_pkg",
        "float_generic_pkg", "float_generic_pkg-body", "float_pkg", "ieee_std_context", "ieee_bit_context"};
    const std::vector<std::string> ieee_old = {"std_logic_1164", "std_logic_1164-body", "numeric_std",
                                               "numeric_std-body", "numeric_bit", "numeric_bit-body"};
    auto files = [&](const std::string &dir, const std::vector<std::string> &names) {
        std::string list;
        for (const std::string &name : names) list += " " + Quote(src + "/" + dir + "/" + name + ".vhdl");
        return list;
    };
    const std::string std_files = " -w std" + files("std/v08", {"standard", "textio", "textio-body"}) +
                                  files("std", {"env", "env-body"});
    const struct {
        const char *edition;
        std::string args;
        int status;
        std::vector<std::string> problems;  // "LINE ID" of each error or warning
    } rows[] = {
        {"2008", std_files + " -w ieee" + files("ieee2008", ieee2008), 0, {}},
        {"93",
         " -w std" + files("std/v93", {"standard", "textio", "textio-body"}) + " -w ieee" +
             files("ieee/v93", ieee_old) + files("ieee", {"math_real", "math_real-body", "math_complex", "math_complex-body"}),
         1,
         {"342 VHDL-1576", "393 VHDL-1576", "822 VHDL-1576", "1556 VHDL-1284"}},
        {"87", " -w std" + files("std/v87", {"standard", "textio", "textio-body"}) + " -w ieee" + files("ieee/v87", ieee_old),
         1,
         {"19 VHDL-1576", "342 VHDL-1576", "393 VHDL-1576", "822 VHDL-1576", "1556 VHDL-1284"}},
    };
    // On both roads: the host's scan for the order passes the standard package's decimal
    // literals beyond 32 bits as the reader does.
    for (const auto &row : rows) for (const bool kernel : {true, false}) {
        SCOPED_TRACE(std::string(row.edition) + (kernel ? " --kernel" : " host"));
        const std::string args = "-l --vhdl-std " + std::string(row.edition) + row.args;
        ToolRun run = kernel ? RunKernel(args) : Run(args);
        EXPECT_EQ(run.status, row.status) << run.err;
        std::vector<std::string> problems;
        for (const std::string &line : hdlx2_test::SplitLines(run.err)) {
            if (line.find("ERROR: ") == std::string::npos && line.find("WARNING: ") == std::string::npos) continue;
            // PATH(LINE): ERROR: text (ID), from a textio body only
            EXPECT_NE(line.find("textio-body.vhdl("), std::string::npos) << line;
            const std::string::size_type open = line.find("("), close = line.find(")");
            problems.push_back(line.substr(open + 1, close - open - 1) + " " +
                               line.substr(line.rfind("(VHDL-") + 1, 9));
        }
        EXPECT_EQ(problems, row.problems) << run.err;
        // The packages are filed into their libraries.
        EXPECT_TRUE(HasLine(WithoutNodeCounts(run.out), "unit package standard library='std' ports=0")) << run.out;
        EXPECT_TRUE(HasLine(WithoutNodeCounts(run.out), "unit package std_logic_1164 library='ieee' ports=0")) << run.out;
        EXPECT_TRUE(HasLine(WithoutNodeCounts(run.out), "unit package_body numeric_std library='ieee' ports=0")) << run.out;
    }
}

// The valid corpus of each edition again, after GHDL's sources of library ieee of that edition:
// with std_logic_1164 and numeric_std known, the names and literals of the designs that use them
// are judged too, and still none is refused.
TEST_F(VhdlCorpusTest, TheValidCorpusPassesWithTheIeeeLibrary)
{
    const std::string src = GhdlSourceDir();
    if (src.empty()) GTEST_SKIP() << "the package ghdl-common (GHDL's library sources) is not installed";
    const struct {
        const char *dir, *hdlx2_std, *ieee;
    } editions[] = {{"93", "93", "ieee/v93"}, {"08", "2008", "ieee2008"}};
    for (const auto &edition : editions) {
        SCOPED_TRACE(edition.dir);
        std::string args = std::string("--vhdl-std ") + edition.hdlx2_std + " -w ieee";
        for (const char *name : {"std_logic_1164", "std_logic_1164-body", "numeric_std", "numeric_std-body"})
            args += " " + Quote(src + "/" + edition.ieee + "/" + name + ".vhdl");
        args += " -w work";
        for (const std::string &file : CorpusFiles(kCorpus + "/" + edition.dir)) args += " " + Quote(file);
        ToolRun run = Run(args);
        EXPECT_EQ(run.status, 0) << run.out << run.err;
        EXPECT_EQ(ProblemIds(run), std::vector<std::string>()) << run.out << run.err;
    }
    // The checks are live on that road: faults in the use of std_logic_1164 are refused (GHDL
    // refuses each too).
    auto Edge = [](const std::string &call) {
        return "library ieee;\nuse ieee.std_logic_1164.all;\n"
               "entity w is port (clk : in std_logic_vector(1 downto 0); q : out std_logic); end;\n"
               "architecture rtl of w is\nbegin\n  process (clk)\n  begin\n    if " + call +
               " then\n      q <= '1';\n    end if;\n  end process;\nend;\n";
    };
    // A generic package of std_ulogic generics (with a constant of a default) and an instance of
    // it in a unit of the context given.
    auto Instantiated = [](const std::string &context, const std::string &map) {
        return "library ieee;\nuse ieee.std_logic_1164.all;\npackage gp is\n"
               "  generic (init : std_ulogic; v : std_ulogic_vector(1 downto 0));\nend;\n"
               "library ieee;\nuse ieee.std_logic_1164.all;\npackage dflt is constant init_default : std_ulogic := '0'; end;\n" +
               context + "package p is new work.gp generic map (" + map + ");\n";
    };
    auto ToSlv = [](const std::string &value) {
        return "library ieee;\nuse ieee.std_logic_1164.all;\nentity w is port (b : in bit_vector(0 downto 0); "
               "y : out std_logic_vector(0 downto 0)); end;\narchitecture rtl of w is\n"
               "  function to_slv (s : string) return std_logic_vector is begin return \"0\"; end;\nbegin\n  y <= " +
               value + ";\nend;\n";
    };
    const struct {
        const char *what, *hdlx2_std, *ghdl_std, *ieee;
        std::string text;
        const char *message;  // the line hdlx2 gives; "" for a text both accept
    } rows[] = {
        {"a literal of the wrong type for a std_ulogic", "2008", "08", "ieee2008",
         "library ieee;\nuse ieee.std_logic_1164.all;\npackage w is constant c : std_ulogic := 5; end;\n",
         "type error near '5'; expected type 'std_ulogic' (VHDL-1272)"},
        {"the rising edge of a vector in VHDL-2008", "2008", "08", "ieee2008", Edge("rising_edge(clk)"),
         "type error near 'clk'; expected type 'boolean' (VHDL-1272)"},
        {"the falling edge of a vector in VHDL-93", "93", "93", "ieee/v93", Edge("falling_edge(clk)"),
         "type error near 'clk'; expected type 'std_ulogic' (VHDL-1272)"},
        {"the edges of a vector's elements", "93", "93", "ieee/v93", Edge("rising_edge(clk(0)) or falling_edge(clk(1))"), ""},
        // A literal is of a type whose declaration of it is visible: a unit without the context
        // clause that shows std_ulogic's literals cannot give them.
        {"a std_ulogic literal in the generic map of a package instance without the context", "2008", "08", "ieee2008",
         Instantiated("", "init => '1', v => \"01\""), "type error near ''1''; expected type 'std_ulogic' (VHDL-1272)"},
        {"a std_ulogic_vector string there", "2008", "08", "ieee2008", Instantiated("", "init => work.dflt.init_default, v => \"01\""),
         "type error near '\"01\"'; expected type 'std_ulogic_vector' (VHDL-1272)"},
        {"the literals with the context", "2008", "08", "ieee2008",
         Instantiated("library ieee;\nuse ieee.std_logic_1164.all;\n", "init => 'Z', v => \"01\""), ""},
        // std_logic_1164's to_slv aliases denote the to_stdlogicvector of their signatures: with a
        // to_slv of one's own, a string is taken by all three.
        {"a string given to to_slv beside one of one's own", "2008", "08", "ieee2008", ToSlv("to_slv(\"1\")"),
         "'to_slv' has 3 possible matching identifiers (VHDL-1146)"},
        {"to_slv of a bit vector, and of a qualified string", "2008", "08", "ieee2008",
         ToSlv("to_slv(b) and to_slv(string'(\"1\"))"), ""},
        {"a std_ulogic literal in the generic map of an entity instance without the context", "93", "93", "ieee/v93",
         "library ieee;\nuse ieee.std_logic_1164.all;\nentity leaf is generic (init : std_ulogic); end;\n"
         "architecture a of leaf is begin end;\nentity top is end;\narchitecture a of top is\nbegin\n"
         "  u : entity work.leaf generic map (init => 'Z');\nend;\n",
         "type error near ''Z''; expected type 'std_ulogic' (VHDL-1272)"},
    };
    const bool ghdl = HaveGhdl();
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        SCOPED_TRACE(rows[i].what);
        const std::string file = "wrong" + std::to_string(i) + ".vhd";
        Write(file, rows[i].text);
        const std::string ieee = Quote(src + "/" + rows[i].ieee + "/std_logic_1164.vhdl");
        ToolRun run = Run("--vhdl-std " + std::string(rows[i].hdlx2_std) + " -w ieee " + ieee + " -w work " + file);
        EXPECT_EQ(run.status, *rows[i].message ? 1 : 0) << run.out << run.err;
        if (*rows[i].message) {
            EXPECT_NE(run.err.find(std::string(rows[i].message) + "\n"), std::string::npos) << run.err;
        } else {
            EXPECT_TRUE(ProblemIds(run).empty()) << run.out << run.err;
        }
        if (ghdl) {
            EXPECT_EQ(Ghdl(rows[i].ghdl_std, file, "ghdl_ieee" + std::to_string(i)).status != 0, *rows[i].message != 0);
        }
    }
}

// Names seen through package instances are judged as the names of packages are: designs on the
// IEEE instances fixed_pkg and float_pkg and on generic packages of their own (instances as
// library units, in packages, architectures and processes, and interface packages) pass, and
// each mutant of them naming what the instance does not declare is refused. GHDL, with its own
// IEEE library, judges every file alike.
TEST_F(VhdlCorpusTest, NamesThroughPackageInstancesAreJudged)
{
    const std::string src = GhdlSourceDir();
    if (src.empty()) GTEST_SKIP() << "the package ghdl-common (GHDL's library sources) is not installed";
    std::string ieee = "--vhdl-std 2008 -w ieee";
    for (const char *name : {"std_logic_1164", "std_logic_1164-body", "numeric_std", "numeric_std-body", "math_real",
                             "math_real-body", "fixed_float_types", "fixed_generic_pkg", "fixed_generic_pkg-body",
                             "fixed_pkg", "float_generic_pkg", "float_generic_pkg-body", "float_pkg"})
        ieee += " " + Quote(src + "/ieee2008/" + name + ".vhdl");
    ieee += " -w work ";
    const std::string kFixed = kCorpus + "/ieee08/fixed_users.vhd", kFloat = kCorpus + "/ieee08/float_users.vhd",
                      kUsers = kCorpus + "/08/14_generic_package_users.vhd", kFpu = kCorpus + "/ieee08/fpu_users.vhd";
    const struct {
        const char *what;
        const std::string &file;
        const char *from, *to;  // the mutation, the first occurrence replaced; "" for the file as written
        const char *message;    // the line hdlx2 gives; "" for a file both accept
    } rows[] = {
        {"fixed-point users", kFixed, "", "", ""},
        {"a floating-point user", kFloat, "", "", ""},
        {"users of generic packages of their own", kUsers, "", "", ""},
        {"a floating-point datapath", kFpu, "", "", ""},
        {"a rounding style of the instance's types not made visible", kFpu, "use ieee.fixed_float_types.all;\nuse work", "use work",
         "'round_zero' is not declared (VHDL-1241)"},
        {"a constant computed by a function math_real lacks", kFpu, "log10(2.0", "log12(2.0", "'log12' is not declared (VHDL-1241)"},
        {"a function the fixed-point instance lacks", kFixed, "to_sfixed(0.125, 3", "to_sfixd(0.125, 3",
         "'to_sfixd' is not declared (VHDL-1241)"},
        {"a type the fixed-point instance lacks", kFixed, "is sfixed(3", "is sfixd(3", "'sfixd' is not declared (VHDL-1241)"},
        {"the generic package's own use clause is not seen through its instance", kFixed,
         "use ieee.fixed_float_types.all;\n", "", "'fixed_round' is not declared (VHDL-1241)"},
        {"a function the floating-point instance lacks", kFloat, "zerofp(8, 23)", "zero_fp(8, 23)",
         "'zero_fp' is not declared (VHDL-1241)"},
        {"a literal the instance's enumeration lacks", kUsers, "/= full", "/= fulll", "'fulll' is not declared (VHDL-1241)"},
        {"a procedure the instance lacks", kUsers, "clear(mem);", "clearr(mem);", "'clearr' is not declared (VHDL-1241)"},
        {"one name used of an instance: its other names are not visible", kUsers, "use work.int_sorter.all;",
         "use work.int_sorter.sort;", "'vec_t' is not declared (VHDL-1241)"},
        {"a function of an instance declared in a package", kUsers, "min_of(v) = 1", "minof(v) = 1",
         "'minof' is not declared (VHDL-1241)"},
        {"a constant of an interface package used whole", kUsers, "parity(REQ_IDLE.data)", "parity(REQ_IDLE2.data)",
         "'req_idle2' is not declared (VHDL-1241)"},
        {"a type of an instance declared in a process", kUsers, "variable r : local_regs.req_t", "variable r : req_tt",
         "'req_tt' is not declared (VHDL-1241)"},
        {"a unit of an instance's physical type", kUsers, "2 burst + 3 tick", "2 bursts + 3 tick",
         "'bursts' is not declared (VHDL-1241)"},
        {"a constant of an interface package by selection", kUsers, "parity(REQ_IDLE.data)", "parity(regs.REQ_IDLE.data)",
         ""},
        {"a generic of an interface package by selection", kUsers, "parity(REQ_IDLE.data)", "parity(regs.RESET_VAL)",
         "'reset_val' is not declared in 'regs' (VHDL-1353)"},
        {"a name the package of an interface package lacks", kUsers, "parity(REQ_IDLE.data)", "parity(regs.REQ_IDLE2.data)",
         "'req_idle2' is not declared in 'regs' (VHDL-1353)"},
        {"the instance's own name is not made visible by its use clause", kUsers, "xor work.regs8.REQ_IDLE",
         "xor regs8.REQ_IDLE", "'regs8' is not declared (VHDL-1241)"},
    };
    const size_t n = sizeof rows / sizeof rows[0];
    std::vector<std::string> files(n);
    for (size_t i = 0; i < n; i++) {
        std::string text = hdlx2_test::ReadFile(rows[i].file);
        if (*rows[i].from) {
            const std::string::size_type at = text.find(rows[i].from);
            ASSERT_NE(at, std::string::npos) << rows[i].what;
            text.replace(at, strlen(rows[i].from), rows[i].to);
        }
        files[i] = "instance_user" + std::to_string(i) + ".vhd";
        Write(files[i], text);
    }
    const bool ghdl = HaveGhdl();
    std::vector<ToolRun> runs(n), judges(n);
    RunOnThreads(n, 4, [&](size_t i) {
        runs[i] = Run(ieee + files[i]);
        if (ghdl) judges[i] = Ghdl("08", files[i], "ghdl_instance" + std::to_string(i));
    });
    for (size_t i = 0; i < n; i++) {
        SCOPED_TRACE(rows[i].what);
        const bool fault = *rows[i].message != 0;
        EXPECT_EQ(runs[i].status, fault ? 1 : 0) << runs[i].out << runs[i].err;
        if (fault) {
            EXPECT_NE(runs[i].err.find(std::string(rows[i].message) + "\n"), std::string::npos) << runs[i].err;
        } else {
            EXPECT_TRUE(ProblemIds(runs[i]).empty()) << runs[i].out << runs[i].err;
        }
        if (ghdl) {
            EXPECT_EQ(judges[i].status != 0, fault) << judges[i].out;
        }
    }
}

// Entity, architecture, package and body: the four infos in order and four -l lines; -w applies
// to the files after it.
TEST_F(VhdlCorpusTest, UnitsAreListedWithTheirLibraries)
{
    Write("a.vhd", "entity e is port (x : in bit; y : out bit); end;\n"
                   "architecture rtl of e is begin y <= x; end;\n"
                   "package p is constant c : integer := 1; end;\n"
                   "package body p is end;\n");
    Write("b.vhd", "package q is end;\n"
                   "entity top is end;\n"
                   "architecture s of top is begin u : entity l1.e port map (x => '0', y => open); end;\n");
    // The host's road takes the kernel's "analyzing" infos for debug-only messages: the kernel's
    // road shows them.
    ToolRun run = RunKernel("-l a.vhd");
    EXPECT_EQ(run.status, 0) << run.err;
    std::vector<std::string> infos, units;
    for (const std::string &line : hdlx2_test::SplitLines(WithoutNodeCounts(run.out))) {
        if (line.find(": INFO: ") != std::string::npos) infos.push_back(line.substr(line.rfind("(VHDL-")));
        if (line.rfind("unit ", 0) == 0 || line.rfind("top ", 0) == 0) units.push_back(line);
    }
    EXPECT_EQ(infos, (std::vector<std::string>{"(VHDL-1012)", "(VHDL-1010)", "(VHDL-1014)", "(VHDL-1013)"}));
    // The host's package STANDARD comes first, in library std.
    EXPECT_EQ(units, (std::vector<std::string>{"unit package standard library='std' ports=0",
                                               "unit entity e library='work' ports=2",
                                               "unit architecture e(rtl) library='work' ports=0",
                                               "unit package p library='work' ports=0",
                                               "unit package_body p library='work' ports=0", "top e library='work'"}));

    run = Run("-l -w l1 a.vhd -w l2 b.vhd");
    EXPECT_EQ(run.status, 0) << run.err;
    units.clear();
    for (const std::string &line : hdlx2_test::SplitLines(WithoutNodeCounts(run.out)))
        if (line.rfind("unit ", 0) == 0 || line.rfind("top ", 0) == 0) units.push_back(line);
    EXPECT_EQ(units, (std::vector<std::string>{"unit package standard library='std' ports=0",
                                               "unit entity e library='l1' ports=2",
                                               "unit architecture e(rtl) library='l1' ports=0",
                                               "unit package p library='l1' ports=0",
                                               "unit package_body p library='l1' ports=0",
                                               "unit package q library='l2' ports=0",
                                               "unit entity top library='l2' ports=0",
                                               "unit architecture top(s) library='l2' ports=0",
                                               "top top library='l2'"}));
}

// A project of Verilog and VHDL files given in shuffled orders with --sort analyses in one run
// and -l lists the units of both languages.
TEST_F(VhdlCorpusTest, AShuffledMixedProjectSortsAndLists)
{
    Write("pkg.vhd", "package consts is constant width : natural := 4; end;\n");
    Write("leaf.vhd", "use work.consts.all;\n"
                      "entity leaf is port (a : in bit_vector(width - 1 downto 0); y : out bit); end;\n"
                      "architecture rtl of leaf is begin y <= a(0); end;\n");
    Write("top.vhd", "entity vtop is port (a : in bit_vector(3 downto 0); y : out bit); end;\n"
                     "architecture rtl of vtop is begin u : entity work.leaf port map (a, y); end;\n");
    Write("m.v", "module m(input a, output y); assign y = a; endmodule\n");
    Write("t.v", "module t(input a, output y); m u(.a(a), .y(y)); endmodule\n");
    const std::vector<std::string> orders = {"top.vhd t.v leaf.vhd m.v pkg.vhd", "m.v pkg.vhd top.vhd t.v leaf.vhd",
                                             "leaf.vhd top.vhd pkg.vhd t.v m.v", "t.v m.v top.vhd leaf.vhd pkg.vhd"};
    for (const std::string &order : orders) {
        SCOPED_TRACE(order);
        ToolRun run = Run("-l --sort " + order);
        EXPECT_EQ(run.status, 0) << run.out << run.err;
        EXPECT_EQ(ProblemIds(run), std::vector<std::string>()) << run.err;
        for (const char *line : {"unit module t library='work' ports=2", "unit module m library='work' ports=2",
                                 "top t library='work'", "unit package consts library='work' ports=0",
                                 "unit entity leaf library='work' ports=2",
                                 "unit architecture leaf(rtl) library='work' ports=0",
                                 "unit entity vtop library='work' ports=2", "top vtop library='work'"}) {
            bool found = false;
            for (const std::string &have : hdlx2_test::SplitLines(run.out)) found = found || have.rfind(line, 0) == 0;
            EXPECT_TRUE(found) << line << "\n" << run.out;
        }
    }
}

} // namespace

namespace {

// The node count of a unit's -l line ("unit KIND NAME ... nodes=N"); -1 when it is missing.
long NodeCount(const std::string &out, const std::string &kind_and_name)
{
    for (const std::string &line : hdlx2_test::SplitLines(out)) {
        if (line.rfind("unit " + kind_and_name + " ", 0) != 0) continue;
        const std::string::size_type nodes = line.rfind(" nodes=");
        return nodes == std::string::npos ? -1 : std::stol(line.substr(nodes + 7));
    }
    return -1;
}

}  // namespace

// Every VHDL unit line counts the nodes of a walk of the unit, the same on every run; one more
// signal declaration raises the architecture's count, and the entity's, by a fixed amount.
TEST_F(VhdlCorpusTest, UnitLinesCountTheNodesOfTheirWalk)
{
    std::vector<long> arch, entity, package;
    for (int signals = 0; signals < 4; signals++) {
        std::string decls;
        for (int i = 0; i < signals; i++) decls += "  signal s" + std::to_string(i) + " : bit;\n";
        Write("e.vhd", "entity e is port (x : in bit; y : out bit); end;\n"
                       "architecture rtl of e is\n" + decls + "begin\n  y <= x;\nend;\n"
                       "package p is constant c : integer := 1; end;\npackage body p is end;\n");
        const ToolRun run = Run("-l e.vhd"), again = Run("-l e.vhd");
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, again.out);
        for (const std::string &line : hdlx2_test::SplitLines(run.out)) {
            if (line.rfind("unit ", 0) == 0 && line.find("library='work'") != std::string::npos) {
                EXPECT_GT(NodeCount(line, line.substr(5, line.find(" library=") - 5)), 0) << line;
            }
        }
        arch.push_back(NodeCount(run.out, "architecture e(rtl)"));
        entity.push_back(NodeCount(run.out, "entity e"));
        package.push_back(NodeCount(run.out, "package p"));
    }
    const long step = arch[1] - arch[0];
    EXPECT_GT(step, 0);
    for (size_t i = 1; i < arch.size(); i++) {
        EXPECT_EQ(arch[i] - arch[i - 1], step) << i;
        EXPECT_EQ(entity[i] - entity[i - 1], step) << i;
    }
    // The entity's walk includes its architecture; the package's count does not move.
    EXPECT_GT(entity[0], arch[0]);
    EXPECT_EQ(std::set<long>(package.begin(), package.end()).size(), 1u);
}

// A Verilog instance of a VHDL entity and a VHDL component or entity instance of a Verilog
// module take the instantiated unit out of the tops (names compared ignoring case).
TEST_F(VhdlCorpusTest, TopsCountInstancesAcrossTheLanguages)
{
    const std::string sub = "entity sub is port (a : in bit; y : out bit); end;\n"
                            "architecture rtl of sub is begin y <= a; end;\n";
    const std::string vtop = "entity vtop is port (a : in bit; y : out bit); end;\narchitecture rtl of vtop is\n";
    const struct {
        const char *what;
        std::string verilog, vhdl;
        std::vector<std::string> tops;
    } rows[] = {
        {"Verilog instantiates a VHDL entity, VHDL a Verilog module through a component",
         "module top(input a, output y); SUB u(.a(a), .y(y)); endmodule\n"
         "module Leaf(input a, output y); assign y = a; endmodule\n",
         sub + vtop + "  component leaf is port (a : in bit; y : out bit); end component;\nbegin\n  u : leaf port map (a, y);\nend;\n",
         {"top top library='work'", "top vtop library='work'"}},
        {"an entity instance of a Verilog module",
         "module leaf(input a, output y); assign y = a; endmodule\n",
         sub + vtop + "begin\n  u : entity work.leaf port map (a, y);\nend;\n",
         {"top sub library='work'", "top vtop library='work'"}},
        {"extended identifiers name units by what they spell",
         "module top(input a, output y); Sub u(.a(a), .y(y)); endmodule\n"
         "module Leaf(input a, output y); assign y = a; endmodule\n",
         "entity \\Sub\\ is port (a : in bit; y : out bit); end;\narchitecture rtl of \\Sub\\ is begin y <= a; end;\n"
         "entity \\Mid\\ is port (a : in bit; y : out bit); end;\narchitecture rtl of \\Mid\\ is begin y <= a; end;\n" +
             vtop + "begin\n  u : entity work.\\Leaf\\ port map (a, y);\n  v : entity work.\\Mid\\ port map (a, y);\nend;\n",
         {"top top library='work'", "top vtop library='work'"}},
        {"nothing instantiated across",
         "module top(input a, output y); assign y = a; endmodule\nmodule leaf(input a, output y); assign y = a; endmodule\n",
         sub + vtop + "begin\n  y <= a;\nend;\n",
         {"top top library='work'", "top leaf library='work'", "top sub library='work'", "top vtop library='work'"}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        Write("m.v", row.verilog);
        Write("d.vhd", row.vhdl);
        const ToolRun run = Run("-l m.v d.vhd");
        std::vector<std::string> tops;
        for (const std::string &line : hdlx2_test::SplitLines(run.out))
            if (line.rfind("top ", 0) == 0) tops.push_back(line);
        EXPECT_EQ(tops, row.tops) << run.out << run.err;
    }
}

// An entity instance of a Verilog module binds to the VHDL entity converted from it, with the
// types of the built-in package vl.vl_types; without that package the module is not bound.
TEST_F(VhdlCorpusTest, VerilogModulesBindAsEntities)
{
    // The parameters of vtyped all have values: an instance that overrides none is complete. The
    // width of q comes from a parameter: left open, it is still of a width.
    Write("vmod.v", "module vmod #(parameter W = 4) (input [3:0] a, output y, output [W-1:0] q);\n"
                    "  assign y = a[0]; assign q = a[W-1:0];\nendmodule\n");
    Write("vtyped.sv", "module vtyped #(parameter integer N = 3, parameter [1:0] M = 2'b10, parameter real R = 0.5,\n"
                    "  parameter string S = \"s\", parameter bit B = 1, parameter type T = logic) (input a);\n"
                    "endmodule\n");
    Write("top.vhd", "entity top is end;\narchitecture rtl of top is\n"
                     "  signal s : bit_vector(3 downto 0); signal t : bit;\nbegin\n"
                     "  u : entity work.vmod port map (a => s, y => t, q => open);\n"
                     "  v : entity work.vmod generic map (w => 2) port map (a => s, y => t);\n"
                     "  w : entity work.vtyped port map (a => t);\nend;\n");
    Write("empty.vhd", "package other is end;\n");
    const struct {
        const char *what, *args;
        int status;
        std::vector<std::string> lines;  // required, node counts cut off
        const char *problem;             // a message id in the output, or null for none
    } rows[] = {
        {"with the built-in package", "-l vmod.v vtyped.sv top.vhd", 0,
         {"unit entity vmod library='work' ports=3", "unit entity vtyped library='work' ports=1",
          "unit package vl_types library='vl' ports=0",
          "top top library='work'"},
         nullptr},
        {"a library vl of the user's without it", "-l -w work vmod.v vtyped.sv -w vl empty.vhd -w work top.vhd", 0,
         {"unit package other library='vl' ports=0", "top top library='work'"}, "VERI-1604"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        const ToolRun run = Run(row.args);
        EXPECT_EQ(run.status, row.status) << run.out << run.err;
        const std::string listing = WithoutNodeCounts(run.out);
        for (const std::string &line : row.lines) EXPECT_TRUE(HasLine(listing, line)) << line << "\n" << run.out;
        // The module is instantiated, so no top.
        EXPECT_FALSE(HasLine(listing, "top vmod library='work'")) << run.out;
        const std::string all = run.out + run.err;
        if (row.problem) {
            EXPECT_NE(all.find(row.problem), std::string::npos) << all;
        } else {
            EXPECT_EQ(all.find("ERROR"), std::string::npos) << all;
            EXPECT_EQ(all.find("WARNING"), std::string::npos) << all;
        }
    }
}

// A generic of a Verilog module's entity takes values of many VHDL types, but a string or a
// character literal given to one of type integer or real is refused; the bits of a vector
// parameter and the text of a string one are the module's own.
TEST_F(VhdlCorpusTest, LiteralsGivenToTheParametersOfAVerilogModuleAreOfTheirTypes)
{
    Write("vtyped.sv", "module vtyped #(parameter W = 4, parameter integer N = 3, parameter [1:0] M = 2'b10,\n"
                       "  parameter real R = 0.5, parameter string S = \"s\", parameter bit B = 1) (input a);\nendmodule\n");
    const struct {
        const char *map;
        const char *message;  // the error hdlx2 gives; "" when accepted
    } rows[] = {
        {"W => \"abc\"", "type error near '\"abc\"'; expected type 'integer' (VHDL-1272)"},
        {"N => 'a'", "type error near ''a''; expected type 'integer' (VHDL-1272)"},
        {"R => x\"1f\"", "type error near 'x\"1f\"'; expected type 'real' (VHDL-1272)"},
        {"N => \"12\"", "type error near '\"12\"'; expected type 'integer' (VHDL-1272)"},
        {"W => 8, N => 2, R => 1.5, S => \"abc\"", ""},
        {"M => \"01\", B => '1', S => ('x', 'y')", ""},
        {"M => ('1', '0'), B => '0', W => 16#f#", ""},
    };
    for (size_t i = 0; i < sizeof rows / sizeof rows[0]; i++) {
        SCOPED_TRACE(rows[i].map);
        const std::string file = "top" + std::to_string(i) + ".vhd";
        Write(file, "entity top is end;\narchitecture a of top is\n  signal t : bit;\nbegin\n"
                    "  u : entity work.vtyped generic map (" + std::string(rows[i].map) + ") port map (a => t);\nend;\n");
        ExpectOutcome(Run("vtyped.sv " + file), *rows[i].message ? 1 : 0, rows[i].message);
    }
}

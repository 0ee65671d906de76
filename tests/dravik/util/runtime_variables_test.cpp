/*
 * Checks a program-wide store of named integer and string settings against the declaration list it
 * is built from. The list, RuntimeVariables.def, is included three times under different macros to
 * give tables of integers, strings and aliases; these are checked by themselves and then drive the
 * tests of defaults and resets. The fixture resets the store and the message recorder before each
 * of its tests, since both outlive a single test. The remaining tests cover aliases, names held in
 * temporary buffers, reports for undeclared names, reads kept by RuntimeInt, and the log of names
 * read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "Array.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "message_recorder.h"

namespace {

// The value is the default as listed, which an alias may override while the store is being filled.
struct IntVar {
    const char *name;
    unsigned value;
};
// Setting the source also sets the target. The reverse holds only if the list has a second pair
// for it.
struct Alias {
    const char *source, *target;
};

// The declaration list, read as data.
const IntVar kInts[] = {
#define RTV_INT(name, value) {#name, value},
#define RTV_STRING(name)
#define RTV_ALIAS(source, target)
#include "RuntimeVariables.def"
#undef RTV_INT
#undef RTV_STRING
#undef RTV_ALIAS
};
// The list uses all three macros, so the two that are not wanted here must still be defined, as
// nothing. The #undef lines let the next inclusion define them anew.
const char *const kStrings[] = {
#define RTV_INT(name, value)
#define RTV_STRING(name) #name,
#define RTV_ALIAS(source, target)
#include "RuntimeVariables.def"
#undef RTV_INT
#undef RTV_STRING
#undef RTV_ALIAS
};
// Both names are turned into text, so a pair can be checked against the integer table even if one
// of them is misspelled in the list.
const Alias kAliases[] = {
#define RTV_INT(name, value)
#define RTV_STRING(name)
#define RTV_ALIAS(source, target) {#source, #target},
#include "RuntimeVariables.def"
#undef RTV_INT
#undef RTV_STRING
#undef RTV_ALIAS
};

// The same text as name, in a buffer of its own.
std::string Fresh(const char *name) { return std::string(name, name + std::char_traits<char>::length(name)); }

class RuntimeVariablesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RuntimeVariables::Reset();
        ResetMessagePrinterForTest();
    }
    // Leaves defaults, no callback and a zero error count, so that tests outside this fixture do
    // not inherit changed settings or feed the recorder.
    void TearDown() override
    {
        RuntimeVariables::Reset();
        MessagePrinter::SetMessageCallback(nullptr);
        MessagePrinter::ResetErrorCount();
    }
    // Counts only the reports of undeclared names, so a test can check them without depending on
    // other recorded messages.
    static size_t Sys1001Count()
    {
        size_t n = 0;
        for (const RecordedMessage &m : RecordedMessages()) n += (m.id == "SYS-1001");
        return n;
    }
};

TEST(RuntimeVariablesList, CountsAndUniqueNames)
{
    // The three sizes are fixed by hand: adding or removing a declaration needs a change here, and
    // so does a default that turns zero or non-zero for the count of 86.
    EXPECT_EQ(std::size(kInts), 304u);
    EXPECT_EQ(std::size(kStrings), 4u);
    EXPECT_EQ(std::size(kAliases), 13u);
    std::set<std::string> names;
    size_t non_zero = 0;
    for (const IntVar &v : kInts) {
        // insert gives false in second for a name already seen. Integers and strings share the
        // set, so a name may not be declared as both.
        EXPECT_TRUE(names.insert(v.name).second) << v.name;
        non_zero += v.value != 0;
    }
    for (const char *s : kStrings) EXPECT_TRUE(names.insert(s).second) << s;
    EXPECT_EQ(non_zero, 86u);
    // Aliases tie integer variables of the list, each pair once.
    std::set<std::string> ints;
    for (const IntVar &v : kInts) ints.insert(v.name);
    std::set<std::pair<std::string, std::string>> pairs;
    for (const Alias &a : kAliases) {
        EXPECT_TRUE(ints.count(a.source)) << a.source;
        EXPECT_TRUE(ints.count(a.target)) << a.target;
        // The pair is compared as a whole: db_preserve_x may be a source twice, once for the
        // Verilog and once for the VHDL variable.
        EXPECT_TRUE(pairs.insert({a.source, a.target}).second) << a.source;
    }
}

TEST_F(RuntimeVariablesTest, FreshStoreHoldsTheDefaults)
{
    // These values are written out by hand, so a default changed in the list by mistake shows up
    // here. The loop over kInts cannot notice that, because it takes its expected values from the
    // list itself.
    struct Row {
        const char *name;
        unsigned value;
    } golden[] = {
        {"veri_loop_limit", 5000},
        {"vhdl_loop_limit", 10000},
        {"db_infer_set_reset_registers", 1}, // declared 0, raised by its Verilog alias first
        {"vhdl_variable_slice_max_iteration_size", 8388608},
        {"veri_max_array_size", 23},
        {"veri_max_stack_depth", 900},
        {"veri_print_max_comma_list_count", 15},
        {"vhdl_print_max_comma_list_count", 10},
        {"db_max_multiplier_size", 10},
        {"max_hier_tree_depth_for_recursion", 100},
        {"veri_netlist_improve_include_dir_processing_runtime_for_network_file_system", 1},
        {"dravik_uppercase_first_message_character", 0},
        {"db_preserve_x", 0},
        {"hier_tree_hier_path_model", 0},
    };
    for (const Row &row : golden) EXPECT_EQ(RuntimeVariables::GetInt(row.name), row.value) << row.name;

    // Every variable of the list is declared with its default; only the alias target above
    // differs from its listed default.
    for (const IntVar &v : kInts) {
        // Needed beside the value check: GetInt gives 0 for an undeclared name as well, which
        // would pass for every variable with a zero default.
        EXPECT_EQ(RuntimeVariables::IsDeclared(v.name), 1u) << v.name;
        unsigned expected = std::string(v.name) == "db_infer_set_reset_registers" ? 1 : v.value;
        EXPECT_EQ(RuntimeVariables::GetInt(v.name), expected) << v.name;
    }
    for (const char *s : kStrings) {
        EXPECT_EQ(RuntimeVariables::IsDeclared(s), 1u) << s;
        // String variables are declared without a value, so null here means unset; the check above
        // tells that apart from undeclared.
        EXPECT_EQ(RuntimeVariables::GetString(s), nullptr) << s;
    }
    // Reading an undeclared name records a message, so an empty list confirms that every read
    // found its variable.
    EXPECT_TRUE(RecordedMessages().empty());
}

TEST_F(RuntimeVariablesTest, AliasesFollowOneLevel)
{
    // A null set means only reading, to look at another variable after the step before. The steps
    // share one store and build on each other, so their order matters.
    struct Step {
        const char *set;
        unsigned value;
        const char *read;
        unsigned expected;
    } steps[] = {
        {"db_preserve_x", 1, "veri_preserve_x", 1},
        {nullptr, 0, "vhdl_preserve_x", 1},
        {"veri_preserve_x", 0, "db_preserve_x", 0},
        {nullptr, 0, "vhdl_preserve_x", 1},          // not two levels
        {"db_preserve_user_nets", 1, "veri_preserve_user_nets", 1},
        {nullptr, 0, "vhdl_preserve_user_nets", 1},
        {"vhdl_preserve_user_nets", 0, "db_preserve_user_nets", 0},
        {nullptr, 0, "veri_preserve_user_nets", 1},
        {"veri_preserve_register_names", 0, "db_preserve_register_names", 0},
        {"db_preserve_register_names", 1, "veri_preserve_register_names", 0}, // no alias of its own
        {nullptr, 0, "vhdl_preserve_register_names", 1},
        {"db_infer_set_reset_registers", 0, "veri_infer_set_reset_registers", 1},
        {"vhdl_infer_set_reset_registers", 0, "db_infer_set_reset_registers", 0},
        {"optimize_register_driven_by_constant", 7, "db_optimize_register_driven_by_constant", 7},
        {"db_optimize_register_driven_by_constant", 2, "optimize_register_driven_by_constant", 7},
    };
    for (const Step &s : steps) {
        if (s.set) {
            EXPECT_EQ(RuntimeVariables::SetInt(s.set, s.value), 1u) << s.set;
        }
        // Example: db_preserve_x set to 1 raises both language variables. Then veri_preserve_x set
        // to 0 clears db_preserve_x, but that second write does not trigger the aliases of
        // db_preserve_x, so vhdl_preserve_x stays 1.
        EXPECT_EQ(RuntimeVariables::GetInt(s.read), s.expected)
            << "after setting " << (s.set ? s.set : "(nothing)") << ", reading " << s.read;
    }
    EXPECT_TRUE(RecordedMessages().empty());
}

TEST_F(RuntimeVariablesTest, NamesBuiltAtRunTimeReachTheSameVariables)
{
    // Write through a buffer, read through the literal, and the other way round.
    std::string loop = Fresh("veri_loop_limit");
    // The buffer has another address than the literal in the list, so the variable must be found
    // by its text. Comparing pointers alone would fail here.
    EXPECT_EQ(RuntimeVariables::GetInt(loop.c_str()), 5000u);
    EXPECT_EQ(RuntimeVariables::SetInt(loop.c_str(), 77), 1u);
    EXPECT_EQ(RuntimeVariables::GetInt("veri_loop_limit"), 77u);
    EXPECT_EQ(RuntimeVariables::SetInt("veri_loop_limit", 78), 1u);
    EXPECT_EQ(RuntimeVariables::GetInt(loop.c_str()), 78u);
    // The temporary string lives until the end of the full expression, long enough for the call.
    // This is a third address for the same name.
    EXPECT_EQ(RuntimeVariables::GetInt(Fresh("veri_loop_limit").c_str()), 78u);

    // Aliases reached through buffers, read through literals and buffers alike.
    EXPECT_EQ(RuntimeVariables::SetInt(Fresh("db_preserve_x").c_str(), 1), 1u);
    EXPECT_EQ(RuntimeVariables::GetInt("veri_preserve_x"), 1u);
    EXPECT_EQ(RuntimeVariables::GetInt(Fresh("vhdl_preserve_x").c_str()), 1u);
    EXPECT_EQ(RuntimeVariables::SetInt("veri_preserve_x", 0), 1u);
    EXPECT_EQ(RuntimeVariables::GetInt(Fresh("db_preserve_x").c_str()), 0u);
    EXPECT_EQ(RuntimeVariables::GetInt("db_preserve_x"), 0u);
    EXPECT_EQ(RuntimeVariables::SetInt(Fresh("db_preserve_x").c_str(), 3), 1u);
    EXPECT_EQ(RuntimeVariables::GetInt("veri_preserve_x"), 3u);
    EXPECT_EQ(RuntimeVariables::GetInt("db_preserve_x"), 3u);

    // String variables are found through a buffer in the same way; the null value below is their
    // unset state, not a failed lookup.
    EXPECT_EQ(RuntimeVariables::IsDeclared(Fresh("db_array_naming_style").c_str()), 1u);
    EXPECT_EQ(RuntimeVariables::GetString(Fresh("db_array_naming_style").c_str()), nullptr);
    EXPECT_TRUE(RecordedMessages().empty());
}

TEST_F(RuntimeVariablesTest, UndeclaredNamesReportOnceAndDeclareNothing)
{
    struct Row {
        const char *what;
        // Lambdas without captures convert to this plain function pointer. Each squeezes its
        // result into an unsigned, where 0 stands for no value, a refused write or a null string.
        unsigned (*call)(const char *);
        const char *name;
    } rows[] = {
        {"GetInt", [](const char *n) { return RuntimeVariables::GetInt(n); }, "no_such_variable"},
        {"SetInt", [](const char *n) { return RuntimeVariables::SetInt(n, 5); }, "no_such_variable"},
        {"GetString", [](const char *n) { return (unsigned)(RuntimeVariables::GetString(n) != nullptr); },
         "no_such_variable"},
        {"GetInt of a string variable", [](const char *n) { return RuntimeVariables::GetInt(n); },
         "db_record_naming_style"},
        {"SetInt of a string variable", [](const char *n) { return RuntimeVariables::SetInt(n, 1); },
         "db_record_naming_style"},
        {"GetString of an integer variable",
         [](const char *n) { return (unsigned)(RuntimeVariables::GetString(n) != nullptr); }, "veri_loop_limit"},
    };
    for (const Row &row : rows) {
        // Cleared for each row so that the single message found below belongs to this call. The
        // same name reports again on every failing call.
        RecordedMessages().clear();
        EXPECT_EQ(row.call(row.name), 0u) << row.what;
        ASSERT_EQ(RecordedMessages().size(), 1u) << row.what;
        const RecordedMessage &m = RecordedMessages()[0];
        EXPECT_EQ(m.type, MESSAGE_PROGRAM_ERROR) << row.what;
        EXPECT_EQ(m.id, "SYS-1001") << row.what;
        EXPECT_EQ(m.location, 0u) << row.what;
        // A name of the wrong kind gets the same text as an unknown one: reading the string
        // variable db_record_naming_style as an integer counts as not declared.
        EXPECT_EQ(m.text, std::string("runtime variable '") + std::string(row.name) + "' is not declared") << row.what;
    }
    RecordedMessages().clear();
    // IsDeclared is the way to ask without a report: it accepts null and unknown names, and it
    // answers 1 for both kinds of variable.
    EXPECT_EQ(RuntimeVariables::IsDeclared("no_such_variable"), 0u);
    EXPECT_EQ(RuntimeVariables::IsDeclared(nullptr), 0u);
    EXPECT_EQ(RuntimeVariables::IsDeclared("db_record_naming_style"), 1u);
    EXPECT_EQ(RuntimeVariables::IsDeclared("veri_loop_limit"), 1u);
    EXPECT_TRUE(RecordedMessages().empty());
    // Nothing was declared or changed by the failed calls.
    EXPECT_EQ(RuntimeVariables::GetInt("veri_loop_limit"), 5000u);
    // Had the failed SetInt declared the name, this would read 5 and add no report.
    EXPECT_EQ(RuntimeVariables::GetInt("no_such_variable"), 0u);
    EXPECT_EQ(Sys1001Count(), 1u);
}

TEST_F(RuntimeVariablesTest, DeclaringAtRunTime)
{
    // A zero default keeps the current value, a non-zero one replaces it and sets the aliases.
    RuntimeVariables::SetInt("veri_loop_limit", 42);
    // The value stays 42 instead of going to 0, so a second declaration without a default does not
    // undo an earlier write.
    RuntimeVariables::DeclareInt("veri_loop_limit", 0);
    EXPECT_EQ(RuntimeVariables::GetInt("veri_loop_limit"), 42u);
    RuntimeVariables::DeclareInt("db_preserve_x", 1);
    EXPECT_EQ(RuntimeVariables::GetInt("db_preserve_x"), 1u);
    EXPECT_EQ(RuntimeVariables::GetInt("veri_preserve_x"), 1u);
    EXPECT_EQ(RuntimeVariables::GetInt("vhdl_preserve_x"), 1u);

    // A new name handed over in a short-lived buffer stays readable after the buffer is gone.
    {
        std::string name = Fresh("veri_create_escaped_sig");
        EXPECT_EQ(RuntimeVariables::IsDeclared(name.c_str()), 0u);
        RuntimeVariables::DeclareInt(name.c_str(), 1);
        // Overwrites the characters before the buffer goes away. The name stays readable only if
        // the store holds its own copy of the text.
        name.assign("xxxxxxxxxxxxxxxxxxxxxxx");
    }
    EXPECT_EQ(RuntimeVariables::IsDeclared("veri_create_escaped_sig"), 1u);
    EXPECT_EQ(RuntimeVariables::GetInt("veri_create_escaped_sig"), 1u);
    EXPECT_EQ(RuntimeVariables::SetInt("veri_create_escaped_sig", 0), 1u);
    EXPECT_EQ(RuntimeVariables::GetInt("veri_create_escaped_sig"), 0u);
    EXPECT_TRUE(RecordedMessages().empty());

    RuntimeVariables::Reset();
    // A reset goes back to the declared list, so names added at run time disappear and are not
    // merely set to a default.
    EXPECT_EQ(RuntimeVariables::IsDeclared("veri_create_escaped_sig"), 0u);
}

TEST_F(RuntimeVariablesTest, ResetRestoresEveryDefault)
{
    // Adding 1000 moves every variable off its default, for example 5000 to 6000, so a variable
    // that the reset missed would show.
    for (const IntVar &v : kInts) RuntimeVariables::SetInt(v.name, v.value + 1000);
    EXPECT_EQ(RuntimeVariables::GetInt("veri_loop_limit"), 6000u);
    RuntimeVariables::Reset();
    for (const IntVar &v : kInts) {
        // The one exception again: an alias raises this variable while the defaults are put in, so
        // the reset must repeat that effect too.
        unsigned expected = std::string(v.name) == "db_infer_set_reset_registers" ? 1 : v.value;
        EXPECT_EQ(RuntimeVariables::GetInt(v.name), expected) << v.name;
    }
    EXPECT_TRUE(RecordedMessages().empty());
}

TEST_F(RuntimeVariablesTest, KeptReadsFollowEveryWrite)
{
    // Each kept read sees the value after every way a variable changes: set itself, set
    // through an alias, declared again with a value, the store reset.
    RuntimeInt loop("veri_loop_limit");
    // This one is the target of an alias, so its kept value must also notice writes made under the
    // name db_preserve_x.
    RuntimeInt preserve("veri_preserve_x");
    // Each step changes the store and lists what both kept reads must then give. Steps add up: the
    // 12 from the second row still holds in the third.
    struct Step {
        const char *what;
        void (*change)();
        unsigned loop, preserve;
    } steps[] = {
        {"nothing yet", [] {}, 5000, 0},
        {"set", [] { RuntimeVariables::SetInt("veri_loop_limit", 12); }, 12, 0},
        {"set through an alias", [] { RuntimeVariables::SetInt("db_preserve_x", 1); }, 12, 1},
        {"set to the same value", [] { RuntimeVariables::SetInt("veri_loop_limit", 12); }, 12, 1},
        {"declared again", [] { RuntimeVariables::DeclareInt("veri_loop_limit", 9); }, 9, 1},
        {"reset", [] { RuntimeVariables::Reset(); }, 5000, 0},
        {"set after the reset", [] { RuntimeVariables::SetInt("veri_preserve_x", 4); }, 5000, 4},
    };
    for (const Step &step : steps) {
        step.change();
        EXPECT_EQ(loop.Get(), step.loop) << step.what;
        EXPECT_EQ(preserve.Get(), step.preserve) << step.what;
        // Nothing changes between the two reads, so the second one covers the case where the kept
        // value is used as it is.
        EXPECT_EQ(loop.Get(), step.loop) << step.what << ", read twice";
    }
    EXPECT_TRUE(RecordedMessages().empty());
}

// A read log names what was read while it was open, each name once in the order first read,
// however it was read: by its declaring literal, by a text built at run time, as a string
// variable, or kept by a RuntimeInt that had read it before the log opened. Writes, undeclared
// names and reads outside the log are not in it.
TEST_F(RuntimeVariablesTest, ReadLogNamesWhatWasRead)
{
    RuntimeInt kept("veri_preserve_x");
    // Reads once before the log opens, so that the later read can come from the kept value. The
    // log must note that one as well.
    EXPECT_EQ(kept.Get(), 0u);
    RuntimeVariables::GetInt("veri_loop_limit");
    // Without an open log there is nothing to hand out, and null says so.
    EXPECT_EQ(RuntimeVariables::CloseReadLog(), nullptr);
    RuntimeVariables::OpenReadLog();
    RuntimeVariables::SetInt("veri_break_loops", 0);
    const std::string built = Fresh("veri_loop_limit");
    // Found by text, yet the log shows the declared name, and the later read by literal adds no
    // second entry.
    EXPECT_EQ(RuntimeVariables::GetInt(built.c_str()), 5000u);
    EXPECT_EQ(kept.Get(), 0u);
    RuntimeVariables::GetString("db_record_naming_style");
    RuntimeVariables::GetInt("veri_loop_limit");
    RuntimeVariables::GetInt("no_such_variable_at_all");
    Array *names = RuntimeVariables::CloseReadLog();
    ASSERT_NE(names, nullptr);
    std::vector<std::string> read;
    for (unsigned i = 0; i < names->Size(); i++) read.push_back(static_cast<const char *>(names->At(i)));
    // The array belongs to the caller. Its names were copied into strings first, so the checks
    // below do not touch it.
    delete names;
    // The report of the undeclared name reads the message settings after these.
    ASSERT_GE(read.size(), 3u);
    // Only the first three are compared. The order is that of the first reads: built name, kept
    // read, string variable.
    EXPECT_EQ(std::vector<std::string>(read.begin(), read.begin() + 3),
              (std::vector<std::string>{"veri_loop_limit", "veri_preserve_x", "db_record_naming_style"}));
    EXPECT_EQ(std::count(read.begin(), read.end(), "no_such_variable_at_all"), 0);
    EXPECT_EQ(std::count(read.begin(), read.end(), "veri_break_loops"), 0);
    EXPECT_EQ(Sys1001Count(), 1u);
    // Closed: nothing more is noted, and a reset drops an open log.
    RuntimeVariables::GetInt("veri_loop_limit");
    EXPECT_EQ(RuntimeVariables::CloseReadLog(), nullptr);
    RuntimeVariables::OpenReadLog();
    RuntimeVariables::GetInt("veri_loop_limit");
    RuntimeVariables::Reset();
    RuntimeVariables::GetInt("veri_loop_limit");
    // The reset closed the log, so neither the read before it nor the one after it is handed out.
    EXPECT_EQ(RuntimeVariables::CloseReadLog(), nullptr);
}

} // namespace

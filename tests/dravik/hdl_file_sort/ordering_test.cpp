// Registration, resolution of uses to declaring files, and the dependency order.

#include <gtest/gtest.h>

#include "Array.h"
#include "dravik/util/message_recorder.h"
#include "file_sort_helpers.h"

namespace {

class OrderingTest : public FileSortTest {};

TEST_F(OrderingTest, ModesFromExtensions)
{
    struct Case {
        const char *path;
        unsigned mode;  // 0: refused
    };
    // Extensions are compared with their case, so ".V" is refused although ".v" is known. Only a
    // dot in the last path component counts: "a.b/top" has no extension, and "dir.v/top.sv" goes
    // by ".sv".
    const Case cases[] = {{"top.v", 2},      {"top.sv", 6},      {"top.vhd", 9}, {"top.vhdl", 9},
                          {"top.V", 0},      {"a.b/top", 0},     {"top", 0},     {"dir.v/top.sv", 6}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        hdl_file_sort::ResetAll();
        // Messages() is compared as a whole below, so whatever an earlier case recorded has to go
        // first.
        RecordedMessages().clear();
        MessagePrinter::ClearDuplicateTable();
        ServeFile(c.path, "");
        // Mode 0 asks for the mode to be found from the extension.
        unsigned registered = hdl_file_sort::AddFile(c.path, nullptr, 0, 2);
        EXPECT_EQ(registered, c.mode ? 1u : 0u);
        if (c.mode) {
            EXPECT_EQ(LastFile()->GetMode(), c.mode);
            EXPECT_EQ(Messages(), "");
        } else {
            EXPECT_EQ(Messages(), std::string("SORT-1001 cannot determine type/mode; file '") + c.path + "' is not registered\n");
        }
    }
    // An emptied table keeps only what is set again; a mode set again keeps its place.
    hdl_file_sort::ClearExtensionModes();
    // Setting one extension right after the clearing leaves it alone in the table, which is why
    // ".v" answers 0 next.
    hdl_file_sort::SetModeOfExtension(".sv", 4);
    EXPECT_EQ(hdl_file_sort::GetModeOfExtension(".v"), 0u);
    EXPECT_EQ(hdl_file_sort::GetModeOfExtension(".sv"), 4u);
    // This time nothing is set before the lookup, and ".v" answers its built-in mode 2 again. The
    // defaults thus come back only for a table that is still empty when it is asked.
    hdl_file_sort::ClearExtensionModes();
    EXPECT_EQ(hdl_file_sort::GetModeOfExtension(".v"), 2u);
    hdl_file_sort::SetModeOfExtension(".v", 4);
    EXPECT_EQ(hdl_file_sort::GetModeOfExtension(".v"), 4u);
    EXPECT_EQ(hdl_file_sort::GetModeOfExtension(nullptr), 0u);
}

TEST_F(OrderingTest, RegistrationAndTheModesOfTheReaders)
{
    struct Case {
        unsigned dialect;
        unsigned mode;
    };
    // RegisterFile takes a VHDL dialect where AddFile takes a mode. Dialects 0, 4 and 5 all end up
    // as mode 9, so the dialect cannot always be told back from the record.
    const Case cases[] = {{0, 9}, {1, 8}, {2, 10}, {3, 11}, {4, 9}, {5, 9}, {6, 13}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dialect);
        hdl_file_sort::ResetAll();
        ServeFile("std.vhd", "package standard is end;");
        ASSERT_TRUE(hdl_file_sort::RegisterFile("std.vhd", nullptr, c.dialect));
        EXPECT_EQ(LastFile()->GetMode(), c.mode);
        // The null library given above is recorded as "work".
        EXPECT_STREQ(LastFile()->GetLibrary(), "work");
    }
    struct ModeCase {
        unsigned mode, verilog, vhdl;
    };
    // Modes 1 to 7 are Verilog and read as mode - 1; from 8 on they are VHDL. Each getter answers
    // 7 for a mode of the other language, so mode 6 gives 5 and 7, mode 8 gives 7 and 1. This is
    // no inverse of the dialect table: mode 12 reads as 4, yet dialect 4 registers as mode 9.
    const ModeCase modes[] = {{1, 0, 7}, {6, 5, 7}, {7, 6, 7}, {8, 7, 1}, {9, 7, 0}, {12, 7, 4}, {13, 7, 6}};
    for (const ModeCase &m : modes) {
        HdlFile file("x", "work", m.mode);
        EXPECT_EQ(file.GetVerilogMode(), m.verilog) << m.mode;
        EXPECT_EQ(file.GetVhdlMode(), m.vhdl) << m.mode;
    }
    // A mode outside 1 to 13 registers nothing and reports nothing.
    hdl_file_sort::ResetAll();
    RecordedMessages().clear();
    ServeFile("x.v", "module m; endmodule");
    // 14 is the first value above the range. The text is served and well formed, so the mode alone
    // causes the refusal.
    EXPECT_FALSE(hdl_file_sort::AddFile("x.v", nullptr, 14, 2));
    EXPECT_EQ(hdl_file_sort::NumberOfFiles(), 0u);
    EXPECT_EQ(Messages(), "");
    // A file that cannot be opened.
    EXPECT_FALSE(hdl_file_sort::AddFile("no_such_dir/none.v", nullptr, 0, 2));
    EXPECT_FALSE(hdl_file_sort::AddFile("no_such_dir/none.vhd", nullptr, 0, 2));
    // The extension picks the message, since the language is settled before the file is opened.
    // The order checked below lists only x.v, so the two failed files left no record behind.
    EXPECT_EQ(Messages(), "SORT-1002 cannot open Verilog file 'no_such_dir/none.v'\n"
                          "SORT-1003 cannot open VHDL file 'no_such_dir/none.vhd'\n");
    // The same file twice: two records, both ordered.
    EXPECT_TRUE(hdl_file_sort::AddFile("x.v", nullptr, 0, 2));
    EXPECT_TRUE(hdl_file_sort::AddFile("x.v", nullptr, 0, 2));
    EXPECT_TRUE(hdl_file_sort::Sort());
    EXPECT_EQ(Order(), "x.v x.v");
    HdlFile *out = nullptr;
    // Index 2 is one past the end: the call answers false and leaves the pointer null. Order()
    // relies on this answer to end its loop.
    EXPECT_FALSE(hdl_file_sort::GetSortedFile(2, &out));
    EXPECT_EQ(out, nullptr);
    // Reset forgets the files and keeps the liblist and the command-line macros.
    hdl_file_sort::AddToLiblist("L1");
    hdl_file_sort::DefineCommandLineMacro("KEEP", "1", nullptr);
    hdl_file_sort::Reset();
    // A null result pointer is accepted here, where there is no file to hand out.
    EXPECT_FALSE(hdl_file_sort::GetSortedFile(0, nullptr));
    EXPECT_EQ(hdl_file_sort::Sort(), 0u);
    EXPECT_TRUE(hdl_file_sort::IsCommandLineMacro("KEEP"));
}

struct Source {
    const char *path;
    const char *library;
    const char *text;
};

// Registers the sources (modes from their extensions) and orders them.
std::string Ordered(const std::vector<Source> &sources, unsigned with_discovery = 1)
{
    // Each call starts from nothing, so cases may use the same paths again with other texts.
    hdl_file_sort::ResetAll();
    for (const Source &s : sources) {
        ServeFile(s.path, s.text);
        // The function returns a string, so it can only use EXPECT: the ASSERT macros of
        // GoogleTest return without a value.
        EXPECT_TRUE(hdl_file_sort::AddFile(s.path, s.library, 0, 2)) << s.path;
    }
    EXPECT_TRUE(with_discovery ? hdl_file_sort::ResolveAndSort() : hdl_file_sort::Sort());
    return Order();
}

TEST_F(OrderingTest, FilesComeAfterWhatTheyNeed)
{
    struct Case {
        const char *name;
        std::vector<Source> sources;
        const char *order;
    };
    // Most cases register the user before the file it needs, so a dependency shows as a move to
    // the front, and the lack of one as the registration order kept. In "package_not_module" both
    // m.sv and p.sv declare p, but an import wants a package, so only p.sv moves. In
    // "work_is_own_library" the user lies in L, so its "work" means L: L's p.vhd moves, while
    // w.vhd in the library really named work stays. VHDL names match without regard to case:
    // liba.pkg finds PKG in LibA.
    const Case cases[] = {
        {"package_before_user", {{"a.sv", "work", "module a; import p::*; endmodule"}, {"b.sv", "work", "package p; endpackage"}},
         "b.sv a.sv"},
        {"instances_give_no_edge", {{"top.sv", "work", "module top; sub u1 (); endmodule"}, {"sub.sv", "work", "module sub; endmodule"}},
         "top.sv sub.sv"},
        {"own_unit", {{"a.sv", "work", "package p; endpackage module a; import p::*; endmodule"}}, "a.sv"},
        {"chain", {{"c.sv", "work", "package c; import b::*; endpackage"}, {"b.sv", "work", "package b; import a::*; endpackage"},
                   {"a.sv", "work", "package a; endpackage"}},
         "a.sv b.sv c.sv"},
        {"independent_keep_order", {{"x.sv", "work", "module x; endmodule"}, {"y.sv", "work", "module y; endmodule"}}, "x.sv y.sv"},
        {"class_use", {{"u.sv", "work", "module u; my_t v; endmodule"}, {"t.sv", "work", "typedef int my_t;"}}, "t.sv u.sv"},
        {"package_not_module", {{"u.sv", "work", "module u; import p::*; endmodule"}, {"m.sv", "work", "module p; endmodule"},
                                {"p.sv", "work", "package p; endpackage"}},
         "p.sv u.sv m.sv"},
        {"vhdl_entity_architecture", {{"arch.vhd", "work", "architecture rtl of e is begin end;"},
                                      {"ent.vhd", "work", "entity e is end;"}},
         "ent.vhd arch.vhd"},
        {"vhdl_package_case", {{"u.vhd", "LibA", "library liba; use liba.pkg.all; entity u is end;"},
                               {"p.vhd", "LibA", "package PKG is end;"}},
         "p.vhd u.vhd"},
        // A Verilog use of a library is exact: liba is not LibA.
        {"verilog_library_case", {{"u.sv", "LibA", "config c; design liba.top; endconfig"},
                                  {"t.sv", "LibA", "module top; endmodule"}},
         "u.sv t.sv"},
        {"work_is_own_library", {{"u.vhd", "L", "use work.p.all; entity u is end;"}, {"p.vhd", "L", "package p is end;"},
                                 {"w.vhd", "work", "package p is end;"}},
         "p.vhd u.vhd w.vhd"},
        {"library_only", {{"u.vhd", "work", "library y; use y.all; entity u is end;"}, {"p1.vhd", "y", "package p1 is end;"},
                          {"p2.vhd", "y", "package p2 is end;"}},
         "p1.vhd p2.vhd u.vhd"},
        {"own_library_only", {{"u.vhd", "work", "use work.all; entity u is end;"}, {"p1.vhd", "work", "package p1 is end;"}},
         "u.vhd p1.vhd"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // For "chain" the walk starts at c.sv, goes down to b.sv and a.sv, and places each file
        // after what it needs: a, b, c.
        EXPECT_EQ(Ordered(c.sources), c.order);
    }
}

TEST_F(OrderingTest, CyclesAreReportedOnceAndTheOrderIsComplete)
{
    for (int run = 0; run < 3; run++) {
        RecordedMessages().clear();
        // The three runs give the same message text, so the table of duplicates is emptied along
        // with the recorder before each run.
        MessagePrinter::ClearDuplicateTable();
        EXPECT_EQ(Ordered({{"a.sv", "work", "package a; import b::*; endpackage"},
                           {"b.sv", "work", "package b; import a::*; endpackage"}}),
                  "b.sv a.sv");
        // The walk enters a.sv, goes on to b.sv and meets a.sv again while it is still open. That
        // edge is dropped, so b.sv is placed first, and the message names a.sv.
        EXPECT_EQ(Messages(), "SORT-1013 circular dependency found for file 'a.sv' while ordering\n");
        ASSERT_EQ(RecordedMessages().size(), 1u);
        // A cycle is only a warning: Ordered also expects the ordering itself to succeed.
        EXPECT_EQ(RecordedMessages()[0].type, MESSAGE_WARNING);
        EXPECT_EQ(RecordedMessages()[0].location, 0u);
    }
}

TEST_F(OrderingTest, ResolvedFilesAndLiblistCopies)
{
    // u in both L1 and L2: the L1 file, and one copy naming L1.
    hdl_file_sort::ResetAll();
    // The liblist order decides, not the registration order: l2.sv is registered before l1.sv, yet
    // L1 wins because it is listed first. The user's own library M declares no u, so the liblist
    // is needed at all.
    hdl_file_sort::AddToLiblist("L1");
    hdl_file_sort::AddToLiblist("L2");
    hdl_file_sort::AddToLiblist("work");
    ServeFile("user.sv", "module user; import u::*; endmodule");
    ServeFile("l2.sv", "package u; endpackage");
    ServeFile("l1.sv", "package u; endpackage");
    ASSERT_TRUE(hdl_file_sort::AddFile("user.sv", "M", 0, 2));
    ASSERT_TRUE(hdl_file_sort::AddFile("l2.sv", "L2", 0, 2));
    ASSERT_TRUE(hdl_file_sort::AddFile("l1.sv", "L1", 0, 2));
    ASSERT_TRUE(hdl_file_sort::Sort());
    EXPECT_EQ(Order(), "l1.sv user.sv l2.sv");
    HdlFile *user = nullptr;
    ASSERT_TRUE(hdl_file_sort::GetSortedFile(1, &user));
    // The first entry is the use as scanned, in the user's own library; the second is the copy
    // made for the library where u was found. There is none for L2, as the search ends at the
    // first match.
    EXPECT_EQ(Uses(user), "M.u+package+class L1.u+package+class");
    const FileDependency *copy = (const FileDependency *)user->GetDependencies()->At(1);
    ASSERT_NE(copy->GetResolvedFile(), nullptr);
    EXPECT_STREQ(copy->GetResolvedFile()->GetPath(), "l1.sv");
    // Sorting again without a registration changes nothing; a new registration reorders.
    EXPECT_TRUE(hdl_file_sort::ResolveAndSort());
    ServeFile("late.sv", "package late; import u::*; endpackage");
    ASSERT_TRUE(hdl_file_sort::AddFile("late.sv", "L2", 0, 2));
    ASSERT_TRUE(hdl_file_sort::Sort());
    // Both files that declare u are already ahead of late.sv, so it simply stays last.
    EXPECT_EQ(Order(), "l1.sv user.sv l2.sv late.sv");
}

TEST_F(OrderingTest, OrderingTwiceDoesNoWork)
{
    EXPECT_EQ(Ordered({{"b.sv", "work", "module b; import a::*; endmodule"}, {"a.sv", "work", "package a; endpackage"}}),
              "a.sv b.sv");
    EXPECT_EQ(hdl_file_sort::Sort(), 1u);
    EXPECT_EQ(hdl_file_sort::ResolveAndSort(), 1u);
    EXPECT_EQ(Order(), "a.sv b.sv");
    // The resets keep the state of the last ordering: nothing to resolve, nothing to sort.
    hdl_file_sort::Reset();
    // With no files left the two calls differ: ResolveAndSort still answers 1, Sort answers 0.
    EXPECT_EQ(hdl_file_sort::ResolveAndSort(), 1u);
    EXPECT_EQ(hdl_file_sort::Sort(), 0u);
}

// Twenty thousand files, each needing the file registered after it: the walk goes as deep
// as the chain without running out of stack.
TEST_F(OrderingTest, LongChainGivenLastFirst)
{
    const unsigned count = 20000;
    hdl_file_sort::ResetAll();
    // Testing before the decrement lets the unsigned counter run from 19999 down to 0 without
    // wrapping. p19999.sv is registered first and p0.sv last.
    for (unsigned i = count; i-- > 0;) {
        std::string path = std::string("p") + std::to_string(i) + ".sv";
        // For i = 5 this gives "package p5; import p4::*; endpackage"; p0 imports nothing and ends
        // the chain.
        std::string text = std::string("package p") + std::to_string(i) + ";" + (i ? " import p" + std::to_string(i - 1) + "::*;" : "") + " endpackage";
        ServeFile(path, text);
        ASSERT_TRUE(hdl_file_sort::AddFile(path.c_str(), "work", 0, 2));
    }
    ASSERT_TRUE(hdl_file_sort::ResolveAndSort());
    HdlFile *file = nullptr;
    // The chain allows one order only, the full reversal, so position i must hold p<i>.sv. Steps
    // of 997 sample 21 positions from 0 to 19940.
    for (unsigned i = 0; i < count; i += 997) {
        ASSERT_TRUE(hdl_file_sort::GetSortedFile(i, &file));
        EXPECT_EQ(std::string(file->GetPath()), std::string("p") + std::to_string(i) + ".sv");
    }
}

} // namespace

// Tree editing: each call on a small design, the messages it reports and the printed unit
// after it; every edited design analyses again without error, and Icarus and Verilator take
// it where they take its source.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Array.h"
#include "VeriCopy.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriModule.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "lex_helpers.h"
#include "print_helpers.h"
#include "test_tmpdir.h"
#include "veri_file.h"

namespace {

// The printer keeps state between prints, so it is reset first; the text compared then comes from
// this print and not from what an earlier one left behind.
std::string Print(const VeriTreeNode *node)
{
    VeriTreeNode::ResetPrinterState();
    std::ostringstream text;
    node->PrettyPrint(text, 0);
    return text.str();
}

// Puts a newline after each message. An empty list gives "", which the tests compare with to say
// that nothing was reported.
std::string Joined(const std::vector<std::string> &messages)
{
    std::string text;
    for (const std::string &m : messages) text += m + "\n";
    return text;
}

// An edited design and the source it was analysed from; the tool that does not support the
// form the edit made (or "").
struct EditedDesign {
    // The text handed to the first analysis. A tool that refuses it is not asked about the edited
    // text.
    std::string source;
    std::string edited;
    // Compared as a string with the tool's program name in ToolRefusals, so it has to be spelled
    // "iverilog" or "verilator"; "" matches neither and lets both judge the design.
    std::string unsupported_by;
};

// Icarus and Verilator, each run once over all the designs of a test: a design whose
// source the tool accepts must be accepted once edited. Answers the refusals.
std::string ToolRefusals(const std::vector<EditedDesign> &designs)
{
    using print_test::HasTool;
    using print_test::RunTool;
    const std::string dir = hdlx2_test::MakeTempDir("edit_tools");
    // A text and not "", so that the caller's comparison with "" fails when nothing could be run.
    if (dir.empty()) return "no directory for the tools";
    // Files source_<k>.sv (each distinct source once) and edited_<i>.sv; the list file holds
    // "<i> <k>" a line.
    std::vector<std::string> sources;
    // The list and the design files lie side by side in dir; the script names them without a path,
    // so it has to run there.
    std::ofstream list(dir + "/designs");
    for (size_t i = 0; i < designs.size(); i++) {
        // When the source is not found, k equals sources.size(), the very index it gets by the
        // push_back below. Designs with sources A, A, B give k = 0, 0, 1 and the lines "0 0", "1
        // 0", "2 1".
        size_t k = std::find(sources.begin(), sources.end(), designs[i].source) - sources.begin();
        if (k == sources.size()) {
            sources.push_back(designs[i].source);
            std::ofstream(dir + "/source_" + std::to_string(k) + ".sv", std::ios::binary) << designs[i].source;
        }
        std::ofstream(dir + "/edited_" + std::to_string(i) + ".sv", std::ios::binary) << designs[i].edited;
        list << i << " " << k << "\n";
    }
    // Closed before the shell reads it: lines still in the stream's buffer would be missing from
    // the loop, and their designs would pass without a run.
    list.close();
    const struct {
        // Serves both as the name looked up by HasTool and as the one unsupported_by is compared
        // with.
        const char *program;
        // The start of a shell command; the script appends the file name. Neither command is there
        // for its output, just for its exit status and its messages.
        const char *command;
    } tools[] = {
        {"iverilog", "iverilog -g2012 -o /dev/null"},
        {"verilator", "verilator --lint-only --no-timing -Wno-fatal -Wno-lint -Wno-style -Wno-MULTITOP"},
    };
    std::string refusals;
    for (const auto &tool : tools) {
        // A machine without the tool passes this part; the checks by reanalysis do not depend on
        // it.
        if (!HasTool(tool.program)) continue;
        // One run: the indices of the edited designs refused where their source is taken.
        const std::string script = std::string("while read i k; do ") + tool.command + " source_$k.sv >/dev/null 2>&1 || continue; " +
                                   tool.command + " edited_$i.sv >edited_$i.log 2>&1 || echo $i; done < designs";
        // Receives what the script echoes. The tools' own output goes to /dev/null or to
        // edited_<i>.log, so that just indices are left here; other text would make std::stoul
        // throw below.
        std::string log;
        RunTool(dir, script, &log);
        std::istringstream refused(log);
        for (std::string index; refused >> index;) {
            const EditedDesign &design = designs[std::stoul(index)];
            // The design was run all the same; its refusal is dropped here, for this tool alone.
            // The other tool's refusal of the same design still counts.
            if (design.unsupported_by == tool.program) continue;
            std::ifstream tool_log(dir + "/edited_" + index + ".log");
            std::ostringstream why;
            why << tool_log.rdbuf();
            refusals += std::string(tool.program) + " refuses the edited design\n" +
                        design.edited + "\n" + why.str() + "\n";
        }
    }
    // Removed after the loop, since the logs that explain the refusals are read from this
    // directory.
    hdlx2_test::RemoveTempDir(dir);
    return refusals;
}

// Shared steps of the tests: Unit analyses a source and remembers it, the test edits the tree, and
// ReanalysisErrors prints the result, analyses it again and records the pair. The records pile up
// over all the cases of a test and go to the outside tools together in TearDown, which saves a
// shell run per case. ReanalysisErrors needs a preceding Unit call, for the library it prints and
// for the source it records.
class Edit : public testing::Test {
protected:
    // Runs after a failed ASSERT too, so designs recorded before the failure still reach the
    // tools. A test that never calls ReanalysisErrors leaves the list empty and starts no tool.
    void TearDown() override
    {
        ResetReader();
        if (!_edited.empty()) {
            EXPECT_EQ(ToolRefusals(_edited), "");
        }
    }
    // Analyses the source; answers the unit of that name.
    VeriModule *Unit(const std::string &source, unsigned mode, const char *name)
    {
        // The cases reuse names such as "m" in the same library "work", so what the previous case
        // analysed has to go first.
        ResetReader();
        _source = source;
        MessageCollector collector;
        veri_file::Analyze(WriteTempFile("edit.sv", source).c_str(), mode, "work", 1);
        veri_file::EndCompilationUnit();
        const std::string errors = Joined(collector.Take());
        // Messages start with their severity: "E ", "W " or "I ". An error here means that the
        // test's source is wrong, not the edit; the check is not fatal and the unit is still
        // looked up.
        EXPECT_EQ(errors.find("E "), std::string::npos) << errors;
        VeriLibrary *library = veri_file::GetLibrary("work");
        // Null when the library or the unit is missing; the tests assert on it before they use the
        // unit.
        return library ? library->GetModule(name, 1, 1) : nullptr;
    }
    // The edited library printed, analysed again: its errors. The design goes to the
    // outside tools at the end of the test, beside its source (but to the one that does not
    // support what the edit made).
    std::string ReanalysisErrors(unsigned mode, const char *unsupported_by = "")
    {
        std::ostringstream text;
        // Tests call this last in a case: the reader is reset below, and the unit and ids the test
        // held belong to the design that is dropped there.
        VeriTreeNode::ResetPrinterState();
        // The whole library and not just the edited unit, because the edited unit may instantiate
        // others that the second analysis needs too.
        veri_file::GetLibrary("work")->PrettyPrint(text, 0);
        const std::string printed = text.str();
        // Recorded before the second analysis, so the tools see the design even if that analysis
        // reports errors.
        _edited.push_back({_source, printed, unsupported_by});
        ResetReader();
        MessageCollector collector;
        veri_file::Analyze(WriteTempFile("edited.sv", printed).c_str(), mode, "work", 1);
        veri_file::EndCompilationUnit();
        std::string errors;
        for (const std::string &m : collector.Take())
            if (m.compare(0, 2, "E ") == 0) errors += m + "\n";
        // Warnings and notes are left out. The printed text follows the errors, so that a failure
        // shows what was analysed.
        return errors.empty() ? "" : errors + "in\n" + printed;
    }
    // Set by Unit, read by ReanalysisErrors to pair the edited text with where it came from.
    std::string _source;
    std::vector<EditedDesign> _edited;
};

TEST_F(Edit, AddPortToUnits)
{
    struct Case {
        const char *what;
        const char *source;
        unsigned mode;
        const char *name;
        unsigned dir;
        // 0 puts the port after the existing ones, 1 before them. Before them, positional
        // connections of existing instances shift by one, which is what the expected warning is
        // about.
        unsigned prepend;
        // Independent of the message: the generic interface case expects an error message and a
        // port all the same.
        bool added;
        const char *message;                 // expected message id, or ""
        // For the non-ANSI unit the order shows both edits: c at the end of the header's list,
        // then its own declaration after that of y.
        std::vector<std::string> in_order;   // texts of the printed unit, in this order
    } cases[] = {
        {"v2001 non-ANSI", "module m(a, y); input a; output y; assign y = a; endmodule\n", VERILOG_2K, "c",
         VERI_INPUT, 0, true, "", {"module m (a, y, c) ;", "    output y ; ", "    input c ; "}},
        {"sv2017 ANSI", "module m(input a, output y); assign y = a; endmodule\n", SYSTEM_VERILOG, "c", VERI_INPUT, 0,
         true, "", {"\n    input c) ;"}},
        {"sv2017 ANSI, prepended", "module m(input a, output y); assign y = a; endmodule\n", SYSTEM_VERILOG, "c",
         VERI_INPUT, 1, true, "W VERI-2304 adding port 'c' as first port of module 'm'; existing instances may need to be updated",
         {"input c", "input a"}},
        {"an existing port", "module m(input a, output y); assign y = a; endmodule\n", SYSTEM_VERILOG, "y", VERI_INPUT,
         0, false, "E VERI-1116 'y' is already declared", {}},
        {"an instance's name", "module s(input a); endmodule\nmodule m(input a); s inst(.a(a)); endmodule\n",
         SYSTEM_VERILOG, "inst", VERI_INPUT, 0, false, "E VERI-1116 'inst' is already declared", {}},
        {"an implicit net", "module s(input a); endmodule\nmodule m(input a); s inst(.a(n)); endmodule\n",
         SYSTEM_VERILOG, "n", VERI_INPUT, 0, true, "", {"input n"}},
        {"generic interface, non-ANSI", "module m(a); input a; endmodule\n", VERILOG_2K, "bus", VERI_INTERFACE, 0,
         true, "E VERI-2243 cannot add generic interface type port in non-ANSI mode", {}},
    };
    for (const Case &c : cases) {
        VeriModule *unit = Unit(c.source, c.mode, "m");
        ASSERT_NE(unit, nullptr) << c.what;
        MessageCollector collector;
        // The two nulls are the data type and the port expression; here the port gets just a name
        // and a direction.
        VeriIdDef *port = unit->AddPort(c.name, c.dir, nullptr, nullptr, c.prepend);
        const std::string messages = Joined(collector.Take());
        EXPECT_EQ(port != nullptr, c.added) << c.what;
        if (*c.message) {
            EXPECT_NE(messages.find(c.message), std::string::npos) << c.what << ": " << messages;
        }
        else EXPECT_EQ(messages, "") << c.what;
        const std::string text = Print(unit);
        size_t at = 0;
        for (const std::string &piece : c.in_order) {
            const size_t found = text.find(piece, at);
            EXPECT_NE(found, std::string::npos) << c.what << ": '" << piece << "' in\n" << text;
            // After a missing piece the search position stays where it was, so the pieces behind
            // it are still looked for and one failure does not bring on others.
            if (found != std::string::npos) at = found + piece.size();
        }
        // The generic interface port is left out: it comes with an error, so its place and a
        // second analysis are not checked.
        if (c.added && c.dir != VERI_INTERFACE) {
            // The id answered must be the very one in the unit's port list, at the end the case
            // asked for.
            EXPECT_EQ(unit->GetPorts()->At(c.prepend ? 0 : unit->GetPorts()->Size() - 1), port) << c.what;
            // The same mode as the source, so a Verilog 2001 unit has to stay valid as Verilog
            // 2001 after the edit.
            EXPECT_EQ(ReanalysisErrors(c.mode), "") << c.what;
        }
    }
}

TEST_F(Edit, RemovePortOfUnits)
{
    struct Case {
        const char *what;
        // No source uses a in its assignment, so what remains after the removal can be analysed
        // without it.
        const char *source;
        unsigned mode;
        const char *expected;    // text in the printed unit
        // In the ANSI case a shares its declaration with b: "a," must go while b keeps the
        // direction. In the non-ANSI case " a ;" would match either the input or the wire
        // declaration, so both have to be gone.
        const char *absent;      // text no longer in it
    } cases[] = {
        {"ANSI", "module m(input a, b, output y); assign y = b; endmodule\n", SYSTEM_VERILOG, "input b", "a,"},
        {"non-ANSI with two declarations", "module m(a, y); input a; wire a; output y; assign y = 1'b0; endmodule\n",
         VERILOG_2K, "module m (y) ;", " a ;"},
    };
    for (const Case &c : cases) {
        VeriModule *unit = Unit(c.source, c.mode, "m");
        ASSERT_NE(unit, nullptr) << c.what;
        const unsigned ports = unit->GetPorts()->Size();
        EXPECT_EQ(unit->RemovePort("a"), 1u) << c.what;
        EXPECT_EQ(unit->GetPorts()->Size(), ports - 1) << c.what;
        EXPECT_EQ(unit->LocalScope()->FindLocal("a"), nullptr) << c.what;
        const std::string text = Print(unit);
        EXPECT_NE(text.find(c.expected), std::string::npos) << c.what << ":\n" << text;
        EXPECT_EQ(text.find(c.absent), std::string::npos) << c.what << ":\n" << text;
        // A second removal finds no such port and answers 0, leaving the unit as it is for the
        // analysis below.
        EXPECT_EQ(unit->RemovePort("a"), 0u) << c.what;
        EXPECT_EQ(ReanalysisErrors(c.mode), "") << c.what;
    }
}

TEST_F(Edit, AddPortConnect)
{
    // Three formals, so that connecting c on the positional list "i(x)" has to skip one: x stands
    // for a, the place of b stays empty, and w comes third, giving "(x, , w)".
    const char *units = "module s(input a, input b, input c); endmodule\n";
    struct Case {
        const char *what;
        const char *instance;
        const char *formal;
        bool added;
        const char *message;
        // Checked for refused connections too, where it shows the instance as it was before the
        // call.
        const char *expected;
    } cases[] = {
        {"an empty named entry", "s i(.a(x), .b());", "b", true, "", ".b(w)"},
        {"a connected named entry", "s i(.a(x), .b());", "a", false, "E VERI-1265 port 'a' is already connected",
         ".a(x)"},
        {"by name on a positional list", "s i(x);", "c", true, "", "(x, , w)"},
        // No Verilog unit of that name (a VHDL entity, say): no formal gives the position.
        {"by name on a positional list of an unknown unit", "ent i(x);", "c", false, "", "ent i (x) ;"},
    };
    for (const Case &c : cases) {
        const std::string source = std::string(units) + "module m; wire x, w; " + c.instance + " endmodule\n";
        VeriModule *unit = Unit(source, SYSTEM_VERILOG, "m");
        ASSERT_NE(unit, nullptr) << c.what;
        VeriIdDef *inst = unit->LocalScope()->FindLocal("i");
        ASSERT_NE(inst, nullptr) << c.what;
        // A new reference to the wire w, made before the outcome is known; who deletes it depends
        // on the answer of AddPortConnect.
        VeriExpression *actual = new VeriIdRef(unit->LocalScope()->FindLocal("w"));
        MessageCollector collector;
        const unsigned added = inst->AddPortConnect(c.formal, actual, unit->LocalScope());
        const std::string messages = Joined(collector.Take());
        EXPECT_EQ(added != 0, c.added) << c.what;
        // A connected actual belongs to the tree. After a refusal it is still the caller's and
        // would leak.
        if (!added) delete actual;
        if (*c.message) {
            EXPECT_NE(messages.find(c.message), std::string::npos) << c.what << ": " << messages;
        }
        const std::string text = Print(unit);
        EXPECT_NE(text.find(c.expected), std::string::npos) << c.what << ":\n" << text;
        EXPECT_EQ(ReanalysisErrors(SYSTEM_VERILOG), "") << c.what;
    }
}

TEST_F(Edit, ReplaceModuleItemWithListKeepsOrderAndDeletesTheOld)
{
    VeriModule *unit = Unit("module m; wire a; wire b; wire c; endmodule\n", SYSTEM_VERILOG, "m");
    ASSERT_NE(unit, nullptr);
    // The unit's own array, held across the edits: the sizes and slots checked below rely on it
    // being changed in place.
    Array *items = unit->GetItems();
    ASSERT_EQ(items->Size(), 3u);
    // Copies of the first and the last item in place of the second.
    Array list(2);
    for (unsigned i : {0u, 2u}) {
        // A fresh map for each item, so the two copies are made independently of each other.
        VeriMapForCopy map(POINTER_HASH, 2);
        list.InsertLast(static_cast<VeriModuleItem *>(items->At(i))->CopyModuleItem(map));
    }
    EXPECT_EQ(unit->ReplaceModuleItemWithList(static_cast<VeriModuleItem *>(items->At(1)), &list), 1u);
    // Three items and two copies. The replaced item's slot stays and turns null, with the copies
    // behind it: a, null, copy of a, copy of c, c. Code that walks the items has to expect null
    // slots.
    ASSERT_EQ(items->Size(), 5u);
    EXPECT_EQ(items->At(1), nullptr);
    const std::string text = Print(unit);
    EXPECT_NE(text.find("wire a ; \n    wire a ; \n    wire c ; \n    wire c ; "), std::string::npos) << text;
    EXPECT_EQ(text.find("wire b"), std::string::npos) << text;
    // With a null list the item is only deleted.
    VeriModuleItem *last = static_cast<VeriModuleItem *>(items->At(4));
    EXPECT_EQ(unit->ReplaceModuleItemWithList(last, nullptr), 1u);
    // The slot is emptied and not taken out, so the size stays 5 and the indices of other items
    // hold.
    EXPECT_EQ(items->Size(), 5u);
    EXPECT_EQ(items->At(4), nullptr);
    // A null old item: 0.
    EXPECT_EQ(unit->ReplaceModuleItemWithList(nullptr, &list), 0u);
}

// The printed texts are in the print, in this order; a failure names the first one missing.
std::string MissingInOrder(const std::string &text, const std::vector<std::string> &pieces)
{
    size_t at = 0;
    for (const std::string &piece : pieces) {
        const size_t found = text.find(piece, at);
        if (found == std::string::npos) return "'" + piece + "' (in order) in\n" + text;
        // Goes on behind the piece found, so one stretch of text cannot serve for two pieces.
        at = found + piece.size();
    }
    return "";
}

// The one message expected (an id and text), or none.
std::string UnexpectedMessages(const std::string &messages, const char *expected)
{
    // With nothing expected the messages themselves are the answer, so whatever was reported shows
    // up in the failure.
    if (!*expected) return messages;
    // The expected text has to occur somewhere in the messages; further messages beside it are
    // accepted.
    return messages.find(expected) == std::string::npos ? "expected " + std::string(expected) + ", got " + messages : "";
}

// Subprograms the outside tools take, and assertion declarations they do not.
const char *const kSubprograms = "module m(input a, output y);\n"
                                 "function automatic int f(input int p); return p; endfunction\n"
                                 "function [7:0] h; input [7:0] q; h = q; endfunction\n"
                                 "function int n(); return 0; endfunction\n"
                                 "task t(input i); endtask\n"
                                 "assign y = a; endmodule\n";
// Kept apart from the subprograms: ToolRefusals skips a design whose source the tool refuses, so
// in one common source the assertions would also keep the edited subprograms from being judged.
const char *const kAssertions = "module m(input a, output y);\n"
                                "property pr(x); x; endproperty\n"
                                "sequence sq(x); x; endsequence\n"
                                "assign y = a; endmodule\n";

TEST_F(Edit, AddPortToSubprogramsAndAssertions)
{
    struct Case {
        const char *what;
        const char *source;
        const char *item;        // the declaration in m
        const char *name;
        // With 0 no direction is given: function f then takes that of its last port p, and so the
        // case expects VERI_INPUT in dir_after.
        unsigned dir;
        bool port_expr;          // a port expression is offered (and stays the caller's)
        unsigned prepend;
        bool added;
        const char *message;
        std::vector<std::string> in_order;
        unsigned dir_after;      // the port's direction once resolved (0: not checked)
        // Holds for the ref argument as well as for the ports of properties and sequences; the
        // other ports made here have a different class.
        bool formal;             // made as a sequence/property formal
        const char *unsupported_by = "";  // the outside tool without the form made
    } cases[] = {
        {"ANSI function with a port expression, appended: the last port's direction", kSubprograms, "f", "b", 0,
         true, 0, true, "I VERI-2577 function cannot have named port; ignoring port expression",
         {"input int p, ", "b )"}, VERI_INPUT, false},
        {"ref argument, prepended", kSubprograms, "f", "r", VERI_REF, false, 1, true, "", {"ref r, ", "input int p"}, VERI_REF, true,
         "iverilog"},
        {"old-style function: after its port declarations", kSubprograms, "h", "k", VERI_INPUT, false, 0, true, "",
         {"function [7:0] h ;", "input [7:0] q ;", "input k ;", "h = q"}, VERI_INPUT, false},
        {"function without ports", kSubprograms, "n", "k", VERI_INPUT, false, 0, true, "", {"function int n(", "input k"},
         VERI_INPUT, false},
        {"task with a port expression", kSubprograms, "t", "o", VERI_OUTPUT, true, 0, true,
         "I VERI-2577 task cannot have named port; ignoring port expression", {"input i, ", "output o)"}, VERI_OUTPUT,
         false},
        {"name of an argument", kSubprograms, "f", "p", VERI_INPUT, false, 0, false, "E VERI-1116 'p' is already declared", {}, 0,
         false},
        {"property, appended", kAssertions, "pr", "z", 0, false, 0, true, "", {"property pr (", "x, ", "z )"}, 0, true},
        {"sequence, prepended, with a port expression", kAssertions, "sq", "z", 0, true, 1, true,
         "I VERI-2577 sequence cannot have named port; ignoring port expression", {"sequence sq (", "z, ", "x )"}, 0,
         true},
    };
    for (const Case &c : cases) {
        VeriModule *unit = Unit(c.source, SYSTEM_VERILOG, "m");
        ASSERT_NE(unit, nullptr) << c.what;
        // The declaration is reached through its id in the module's scope, not by its place among
        // the module's items.
        VeriModuleItem *item = unit->LocalScope()->FindLocal(c.item)->GetModuleItem();
        ASSERT_NE(item, nullptr) << c.what;
        // A declaration without ports may have no port array at all, which counts as 0.
        const unsigned ports = item->GetPorts() ? item->GetPorts()->Size() : 0;
        VeriExpression *expr = c.port_expr ? new VeriIdRef(unit->LocalScope()->FindLocal("a")) : nullptr;
        MessageCollector collector;
        VeriIdDef *port = item->AddPort(c.name, c.dir, nullptr, expr, c.prepend);
        // Deleted whether or not the port was added, since a subprogram or an assertion ignores
        // the expression and does not keep it. Without an expression this deletes null, which does
        // nothing.
        delete expr;
        EXPECT_EQ(UnexpectedMessages(Joined(collector.Take()), c.message), "") << c.what;
        EXPECT_EQ(port != nullptr, c.added) << c.what;
        EXPECT_EQ(MissingInOrder(Print(item), c.in_order), "") << c.what;
        if (!port) {
            // A refused name must leave the port count as it was, and there is no port for the
            // checks below.
            EXPECT_EQ(item->GetPorts() ? item->GetPorts()->Size() : 0, ports) << c.what;
            continue;
        }
        EXPECT_EQ(item->GetPorts()->At(c.prepend ? 0 : item->GetPorts()->Size() - 1), port) << c.what;
        // The new name belongs to the declaration's own scope, beside its arguments, not to that
        // of the module.
        EXPECT_EQ(item->LocalScope()->FindLocal(c.name), port) << c.what;
        EXPECT_EQ(port->GetClassId() == ID_VeriSeqPropertyFormal, c.formal) << c.what;
        if (c.dir_after) {
            EXPECT_EQ(port->GetDir(), c.dir_after) << c.what;
        }
        EXPECT_EQ(ReanalysisErrors(SYSTEM_VERILOG, c.unsupported_by), "") << c.what;
    }
}

TEST_F(Edit, RemovePortOfSubprogramsAndAssertions)
{
    struct Case {
        const char *what;
        const char *source;    // the item, inside a module
        const char *item;
        const char *name;
        bool removed;
        // Where p and b share "input int p, b", b has to keep the direction and type written once
        // for both, hence "input int b )".
        const char *expected;  // text of the printed item
        // The refused cases lose no text and give "\x01", a character their print does not
        // contain. An empty string would not do: find reports it at position 0 and the check would
        // fail.
        const char *absent;    // text no longer in it
    } cases[] = {
        {"ANSI function, first of two declarations", "function automatic int f(input int p, input bit b); return b; "
         "endfunction", "f", "p", true, "input bit b )", "int p"},
        {"ANSI function, one of two names of a declaration", "function int f(input int p, b); return b; endfunction",
         "f", "p", true, "input int b )", "p, "},
        {"an SV function's only port", "function int f(input int p); return 1; endfunction", "f", "p", true,
         "function int f ;", "("},
        {"old-style task", "task t; input p; input o; endtask", "t", "p", true, "input o ;", "input p"},
        {"property formal", "property pr(x, p); x; endproperty", "pr", "p", true, "x )  ;", "x, "},
        {"a local variable of the function", "function int f(input int p); int v; return v; endfunction", "f", "v",
         false, "int v ;", "\x01"},
        {"an unknown name", "task t(input i); endtask", "t", "nosuch", false, "input i)", "\x01"},
    };
    for (const Case &c : cases) {
        const std::string source = std::string("module m; ") + c.source + " endmodule\n";
        VeriModule *unit = Unit(source, SYSTEM_VERILOG, "m");
        ASSERT_NE(unit, nullptr) << c.what;
        VeriModuleItem *item = unit->LocalScope()->FindLocal(c.item)->GetModuleItem();
        ASSERT_NE(item, nullptr) << c.what;
        const unsigned ports = item->GetPorts() ? item->GetPorts()->Size() : 0;
        // Null for an unknown name, the variable's id for the local v. After a refusal the scope
        // must still give the same answer.
        VeriIdDef *before = item->LocalScope()->FindLocal(c.name);
        EXPECT_EQ(item->RemovePort(c.name) != 0, c.removed) << c.what;
        // The function's only port takes the count from 1 to 0, whether the port array is then
        // empty or null.
        EXPECT_EQ(item->GetPorts() ? item->GetPorts()->Size() : 0, c.removed ? ports - 1 : ports) << c.what;
        EXPECT_EQ(item->LocalScope()->FindLocal(c.name), c.removed ? nullptr : before) << c.what;
        const std::string text = Print(item);
        EXPECT_NE(text.find(c.expected), std::string::npos) << c.what << ":\n" << text;
        EXPECT_EQ(text.find(c.absent), std::string::npos) << c.what << ":\n" << text;
        EXPECT_EQ(ReanalysisErrors(SYSTEM_VERILOG), "") << c.what;
    }
}

TEST_F(Edit, AddPortToModports)
{
    // The interface holds one object of each kind a modport can name: variables, a task, a
    // function and a clocking block. The second variable w is there to be added, as v is already a
    // port of mp.
    const char *source = "interface bus; logic v; logic w;\n"
                         "task tk; endtask function int fn(); return 0; endfunction\n"
                         "clocking cb @(posedge v); input w; endclocking\n"
                         "modport mp(input v); endinterface\n"
                         "module top; bus b(); endmodule\n";
    struct Case {
        const char *what;
        const char *name;
        unsigned dir;
        bool port_expr;          // .name(v)
        bool data_type;          // a data type is offered (refused, stays the caller's)
        unsigned prepend;
        // Tells how the port was made: a variable or clocking block gets a prototype id, an
        // imported or exported subprogram a task or function id, an expression port a named port
        // id. The clocking block case expects its port in spite of the error message.
        unsigned class_id;       // of the new port; 0: refused
        const char *message;
        const char *printed;     // the modport's port list
        const char *unsupported_by = "";  // the outside tool without the form made
    } cases[] = {
        {"a variable", "w", VERI_INPUT, false, false, 0, ID_VeriPrototypeId, "", "(input v, input w); "},
        {"a task with input", "tk", VERI_INPUT, false, false, 0, 0,
         "E VERI-2344 SystemVerilog keyword 'task' used in incorrect context", "(input v); "},
        {"an imported task", "tk", VERI_IMPORT, false, false, 0, ID_VeriTaskId, "", "(input v, import task  tk); ", "verilator"},
        {"an exported function, prepended", "fn", VERI_EXPORT, false, false, 1, ID_VeriFunctionId, "",
         "(export function fn, input v); ", "verilator"},
        {"a clocking block with input", "cb", VERI_INPUT, false, false, 0, ID_VeriPrototypeId,
         "E VERI-1975 modport port 'cb' does not support declared direction input", "(input v, clocking cb ); ", "verilator"},
        {"an expression port", "e", VERI_OUTPUT, true, false, 0, ID_VeriNamedPort, "", "(input v, output .e(v) ); ", "verilator"},
        {"an undeclared name", "nosuch", VERI_INPUT, false, false, 0, 0, "E VERI-1128 'nosuch' is not declared",
         "(input v); "},
        {"a port of the modport", "v", VERI_OUTPUT, false, false, 0, 0, "E VERI-1116 'v' is already declared",
         "(input v); "},
        {"with a data type", "w", VERI_INPUT, false, true, 0, 0, "", "(input v); "},
    };
    for (const Case &c : cases) {
        VeriModule *bus = Unit(source, SYSTEM_VERILOG, "bus");
        ASSERT_NE(bus, nullptr) << c.what;
        VeriModuleItem *modport = bus->LocalScope()->FindLocal("mp")->GetModuleItem();
        ASSERT_NE(modport, nullptr) << c.what;
        // Looked up in the interface before the edit. It is null for the names "e" and "nosuch";
        // the comparison below uses it for prototype ports alone.
        VeriIdDef *found = bus->LocalScope()->FindLocal(c.name);
        VeriExpression *expr = c.port_expr ? new VeriIdRef(bus->LocalScope()->FindLocal("v")) : nullptr;
        VeriDataType *type = c.data_type ? new VeriDataType(VERI_LOGIC) : nullptr;
        MessageCollector collector;
        VeriIdDef *port = modport->AddPort(c.name, c.dir, type, expr, c.prepend);
        // The one case that offers a type is refused, so the type remains the test's to delete.
        delete type;
        // Unlike a function or property, a modport keeps the expression of the port it adds, as in
        // ".e(v)". It is deleted here just when no port was made.
        if (!port) delete expr;
        EXPECT_EQ(UnexpectedMessages(Joined(collector.Take()), c.message), "") << c.what;
        EXPECT_EQ(port ? port->GetClassId() : 0u, c.class_id) << c.what;
        const std::string text = Print(bus);
        EXPECT_NE(text.find(std::string("modport mp ") + c.printed), std::string::npos) << c.what << ":\n" << text;
        if (!port) continue;
        EXPECT_EQ(modport->GetPorts()->At(c.prepend ? 0 : modport->GetPorts()->Size() - 1), port) << c.what;
        // A port standing for an object of the interface reaches it.
        if (c.class_id == ID_VeriPrototypeId) {
            // The id in the modport is a new one, so it must lead back to the interface's own
            // object of that name.
            EXPECT_EQ(port->GetActualId(), found) << c.what;
        }
        EXPECT_EQ(ReanalysisErrors(SYSTEM_VERILOG, c.unsupported_by), "") << c.what;
    }
}

// A bind directive replaced (by its copy) or removed takes its instantiation out of the
// target's bound list; the target and the holder then go without touching freed memory.
TEST_F(Edit, ReplacedBindDirectiveLeavesItsTarget)
{
    const char *source = "module t(input a); endmodule\n"
                         "module chk(input x); endmodule\n"
                         "module top; t u(.a(1'b0)); bind t chk c1(.x(a)); endmodule\n";
    // First the directive is just removed, then it is replaced by its copy; each round starts from
    // a fresh analysis.
    for (bool with_list : {false, true}) {
        VeriModule *top = Unit(source, SYSTEM_VERILOG, "top");
        ASSERT_NE(top, nullptr);
        VeriLibrary *library = veri_file::GetLibrary("work");
        VeriModule *target = library->GetModule("t", 1, 1);
        ASSERT_NE(target, nullptr);
        ASSERT_NE(target->GetBoundInstantiations(), nullptr);
        // Analysing the bind has entered its instantiation with the target; without this entry the
        // check for 0 below would prove nothing.
        ASSERT_EQ(target->GetBoundInstantiations()->Size(), 1u);
        VeriModuleItem *bind = nullptr;
        for (unsigned i = 0; i < top->GetItems()->Size(); i++) {
            VeriModuleItem *item = static_cast<VeriModuleItem *>(top->GetItems()->At(i));
            // Slots of the item array may be null, so the item is tested before it is asked.
            if (item && item->IsBindDirective()) bind = item;
        }
        ASSERT_NE(bind, nullptr);
        // In its place its copy, which shares its target.
        Array list(1);
        VeriMapForCopy map(POINTER_HASH, 2);
        if (with_list) list.InsertLast(bind->CopyModuleItem(map));
        EXPECT_EQ(top->ReplaceModuleItemWithList(bind, with_list ? &list : nullptr), 1u) << with_list;
        // 0 in both rounds: the old instantiation has left the list, and the copy put in its place
        // does not enter itself there.
        EXPECT_EQ(target->GetBoundInstantiations()->Size(), 0u) << with_list;
        // Taken out of the library before it is deleted, so that the library keeps no pointer to a
        // freed unit.
        library->RemoveModule(target);
        delete target;
        // Printed after the target is gone: the copied directive must still print, and without a
        // list no bind may be left in the text.
        EXPECT_EQ(Print(top).find("bind t chk c1") != std::string::npos, with_list) << Print(top);
    }
}

} // namespace

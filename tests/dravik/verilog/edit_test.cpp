// Tree editing: each call on a small design, the messages it reports and the printed unit
// after it; every edited design analyses again without error.
#include <gtest/gtest.h>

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
#include "veri_file.h"

namespace {

std::string Print(const VeriTreeNode *node)
{
    VeriTreeNode::ResetPrinterState();
    std::ostringstream text;
    node->PrettyPrint(text, 0);
    return text.str();
}

std::string Joined(const std::vector<std::string> &messages)
{
    std::string text;
    for (const std::string &m : messages) text += m + "\n";
    return text;
}

class Edit : public testing::Test {
protected:
    void TearDown() override { ResetReader(); }
    // Analyses the source; answers the unit of that name.
    VeriModule *Unit(const std::string &source, unsigned mode, const char *name)
    {
        ResetReader();
        MessageCollector collector;
        veri_file::Analyze(WriteTempFile("edit.sv", source).c_str(), mode, "work", 1);
        veri_file::EndCompilationUnit();
        const std::string errors = Joined(collector.Take());
        EXPECT_EQ(errors.find("E "), std::string::npos) << errors;
        VeriLibrary *library = veri_file::GetLibrary("work");
        return library ? library->GetModule(name, 1, 1) : nullptr;
    }
    // The edited library printed, analysed again: its errors.
    std::string ReanalysisErrors(unsigned mode)
    {
        std::ostringstream text;
        VeriTreeNode::ResetPrinterState();
        veri_file::GetLibrary("work")->PrettyPrint(text, 0);
        const std::string printed = text.str();
        ResetReader();
        MessageCollector collector;
        veri_file::Analyze(WriteTempFile("edited.sv", printed).c_str(), mode, "work", 1);
        veri_file::EndCompilationUnit();
        std::string errors;
        for (const std::string &m : collector.Take())
            if (m.compare(0, 2, "E ") == 0) errors += m + "\n";
        return errors.empty() ? "" : errors + "in\n" + printed;
    }
};

TEST_F(Edit, AddPortToUnits)
{
    struct Case {
        const char *what;
        const char *source;
        unsigned mode;
        const char *name;
        unsigned dir;
        unsigned prepend;
        bool added;
        const char *message;                 // expected message id, or ""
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
            if (found != std::string::npos) at = found + piece.size();
        }
        if (c.added && c.dir != VERI_INTERFACE) {
            EXPECT_EQ(unit->GetPorts()->At(c.prepend ? 0 : unit->GetPorts()->Size() - 1), port) << c.what;
            EXPECT_EQ(ReanalysisErrors(c.mode), "") << c.what;
        }
    }
}

TEST_F(Edit, RemovePortOfUnits)
{
    struct Case {
        const char *what;
        const char *source;
        unsigned mode;
        const char *expected;    // text in the printed unit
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
        EXPECT_EQ(unit->RemovePort("a"), 0u) << c.what;
        EXPECT_EQ(ReanalysisErrors(c.mode), "") << c.what;
    }
}

TEST_F(Edit, AddPortConnect)
{
    const char *units = "module s(input a, input b, input c); endmodule\n";
    struct Case {
        const char *what;
        const char *instance;
        const char *formal;
        bool added;
        const char *message;
        const char *expected;
    } cases[] = {
        {"an empty named entry", "s i(.a(x), .b());", "b", true, "", ".b(w)"},
        {"a connected named entry", "s i(.a(x), .b());", "a", false, "E VERI-1265 port 'a' is already connected",
         ".a(x)"},
        {"by name on a positional list", "s i(x);", "c", true, "", "(x, , w)"},
    };
    for (const Case &c : cases) {
        const std::string source = std::string(units) + "module m; wire x, w; " + c.instance + " endmodule\n";
        VeriModule *unit = Unit(source, SYSTEM_VERILOG, "m");
        ASSERT_NE(unit, nullptr) << c.what;
        VeriIdDef *inst = unit->LocalScope()->FindLocal("i");
        ASSERT_NE(inst, nullptr) << c.what;
        VeriExpression *actual = new VeriIdRef(unit->LocalScope()->FindLocal("w"));
        MessageCollector collector;
        const unsigned added = inst->AddPortConnect(c.formal, actual, unit->LocalScope());
        const std::string messages = Joined(collector.Take());
        EXPECT_EQ(added != 0, c.added) << c.what;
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
    Array *items = unit->GetItems();
    ASSERT_EQ(items->Size(), 3u);
    // Copies of the first and the last item in place of the second.
    Array list(2);
    for (unsigned i : {0u, 2u}) {
        VeriMapForCopy map(POINTER_HASH, 2);
        list.InsertLast(static_cast<VeriModuleItem *>(items->At(i))->CopyModuleItem(map));
    }
    EXPECT_EQ(unit->ReplaceModuleItemWithList(static_cast<VeriModuleItem *>(items->At(1)), &list), 1u);
    ASSERT_EQ(items->Size(), 5u);
    EXPECT_EQ(items->At(1), nullptr);
    const std::string text = Print(unit);
    EXPECT_NE(text.find("wire a ; \n    wire a ; \n    wire c ; \n    wire c ; "), std::string::npos) << text;
    EXPECT_EQ(text.find("wire b"), std::string::npos) << text;
    // With a null list the item is only deleted.
    VeriModuleItem *last = static_cast<VeriModuleItem *>(items->At(4));
    EXPECT_EQ(unit->ReplaceModuleItemWithList(last, nullptr), 1u);
    EXPECT_EQ(items->Size(), 5u);
    EXPECT_EQ(items->At(4), nullptr);
    // A null old item: 0.
    EXPECT_EQ(unit->ReplaceModuleItemWithList(nullptr, &list), 0u);
}

} // namespace

// The library side of the assignment and call checks: the modport subprogram reference
// check and the comparison of extern method bodies with their prototypes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Array.h"
#include "Message.h"
#include "Set.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModportSubProgVisitor.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriTypeInfo.h"
#include "parse_fixture.h"

namespace {

// ---- Modport subprogram references ----

const char *kInterface =
    "package mp_pkg; int pk_x; endpackage\n"
    "interface mp_ifc;\n"
    "  logic a, b, hidden;\n"
    "  parameter int W = 4;\n"
    "  localparam int H = W + 1;\n"
    "  const logic CX = hidden;\n"
    "  function automatic logic own(logic x); logic t; t = x; return t; endfunction\n"
    "  function automatic logic reads_a(); return a; endfunction\n"
    "  function automatic logic reads_hidden(); return hidden; endfunction\n"
    "  function automatic logic reads_arg(logic x); return hidden & x; endfunction\n"
    "  function automatic logic calls_hidden(); return reads_hidden(); endfunction\n"
    "  function automatic logic calls_arg(); return reads_arg(a); endfunction\n"
    "  function automatic int uses_param(); return H; endfunction\n"
    "  function automatic logic uses_const(); return CX; endfunction\n"
    "  function automatic int uses_package(); return mp_pkg::pk_x; endfunction\n"
    "  modport listed(input a, import own, reads_a, reads_hidden, reads_arg, calls_hidden, calls_arg, uses_param,\n"
    "                 uses_const, uses_package);\n"
    "  modport empty_mp();\n"
    "endinterface\n";

// Google Test builds a new fixture object for each test, so every test analyses kInterface again
// and starts with its own unit_.
class ModportReferences : public ParseFixture {
protected:
    ModportReferences() : ParseFixture("modport_refs") {}

    // The base setup runs first because the analysis uses the fixture. Both checks are fatal: when
    // one fails in SetUp, Google Test skips the test body, so the tests can use unit_ without
    // testing it for null.
    void SetUp() override
    {
        ParseFixture::SetUp();
        const std::vector<std::string> messages = Analyse(kInterface, SYSTEM_VERILOG);
        ASSERT_EQ(Errors(messages), 0u) << Join(messages);
        unit_ = Unit("mp_ifc");
        ASSERT_NE(unit_, nullptr);
    }

    // Searches the interface items, and in each item the list of modport declarations, for a
    // declaration whose identifier has this name. When nothing matches it records a non-fatal
    // failure and returns null, so the caller goes on with a null modport.
    const VeriModuleItem *Modport(const char *name) const
    {
        const Array *items = unit_->GetItems();
        for (unsigned i = 0; items && i < items->Size(); i++) {
            const VeriModuleItem *item = static_cast<const VeriModuleItem *>(items->At(i));
            // An item without modport declarations leaves decls null, and the loop below then ends
            // before its first step.
            const Array *decls = item ? item->GetModportDecls() : nullptr;
            for (unsigned d = 0; decls && d < decls->Size(); d++) {
                const VeriModuleItem *decl = static_cast<const VeriModuleItem *>(decls->At(d));
                if (decl && decl->GetId() && std::string(decl->GetId()->Name()) == name) return decl;
            }
        }
        ADD_FAILURE() << "no modport " << name;
        return nullptr;
    }

    // Looks the name up in the interface's own scope and returns the declaration item behind the
    // identifier. The check is an EXPECT because the fatal ASSERT macros can't be used in a
    // function that returns a value; the null is handled in the return instead.
    VeriModuleItem *Subprogram(const char *name) const
    {
        VeriIdDef *id = unit_->LocalScope()->FindLocal(name);
        EXPECT_NE(id, nullptr) << name;
        return id ? id->GetModuleItem() : nullptr;
    }

    VeriModule *unit_ = nullptr;
};

TEST_F(ModportReferences, EachSubprogramNamesTheItemItUsesOutsideTheModport)
{
    // One check: the modport whose list counts as visible, the subprogram to walk, and the answer
    // and identifier expected from CheckSubprogram.
    struct Case {
        const char *modport;
        const char *subprogram;
        unsigned found;
        const char *offending; // the identifier reported, "" when none
    };
    const Case cases[] = {
        {"listed", "own", 0, ""},                         // its own argument and local
        {"listed", "reads_a", 0, ""},                     // a listed port
        {"listed", "reads_hidden", 1, "hidden"},          // an unlisted variable
        {"listed", "calls_hidden", 1, "reads_hidden"},    // the called function is named
        {"listed", "calls_arg", 1, "hidden"},             // a callee that needs arguments is walked at its call
        {"listed", "uses_param", 0, ""},                  // a parameter of constants and parameters
        {"listed", "uses_const", 1, "CX"},                // a constant whose value reads a hidden variable
        {"listed", "uses_package", 1, "pk_x"},            // a package item through '::'
        {"empty_mp", "reads_a", 1, "a"},                  // nothing is listed: every item is outside
        {"empty_mp", "own", 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.modport) + " " + c.subprogram);
        // A new visitor for each row, because a visitor remembers the items it has walked and its
        // first finding. With a shared one, the rows after reads_hidden would answer from that
        // finding and not from their own body.
        ModportSubProgVisitor visit(Modport(c.modport));
        VeriIdDef *offending = nullptr;
        EXPECT_EQ(visit.CheckSubprogram(Subprogram(c.subprogram), &offending), c.found);
        // A null identifier becomes the table's text for no report. Building a std::string makes
        // this a comparison of contents, not of pointers.
        EXPECT_EQ(std::string(offending ? offending->Name() : ""), c.offending);
    }
}

// The order of the calls is the test: a clean item, an item with a finding, the same item again,
// then a new one, all on one visitor.
TEST_F(ModportReferences, EachItemIsWalkedOnceAndAFindingAnswersEveryNewItem)
{
    ModportSubProgVisitor visit(Modport("listed"));
    VeriIdDef *offending = nullptr;
    EXPECT_EQ(visit.CheckSubprogram(Subprogram("own"), &offending), 0u);
    EXPECT_EQ(visit.CheckSubprogram(Subprogram("reads_hidden"), &offending), 1u);
    // The same item again answers 0, also after a finding.
    EXPECT_EQ(visit.CheckSubprogram(Subprogram("reads_hidden"), &offending), 0u);
    // A new item answers 1 at once and names the earlier finding.
    offending = nullptr;
    // With a visitor of its own, reads_a answers 0 against this modport, as the table above shows.
    // The 1 here can therefore come only from the finding that reads_hidden left behind.
    EXPECT_EQ(visit.CheckSubprogram(Subprogram("reads_a"), &offending), 1u);
    ASSERT_NE(offending, nullptr);
    EXPECT_STREQ(offending->Name(), "hidden");
    // A null item answers 0 even now, when a new item would answer 1.
    EXPECT_EQ(visit.CheckSubprogram(nullptr, &offending), 0u);
}

TEST_F(ModportReferences, AModportListingNothingHasNoVisibleSet)
{
    // A modport that lists nothing gives a null pointer rather than an empty set, so users of the
    // result have to test it before a lookup.
    Set *none = ModportSubProgVisitor::CollectModportIds(Modport("empty_mp"));
    EXPECT_EQ(none, nullptr);
    Set *listed = ModportSubProgVisitor::CollectModportIds(Modport("listed"));
    ASSERT_NE(listed, nullptr);
    // Both lookups use identifiers declared side by side in the interface scope; the modport list
    // alone makes the difference between them.
    EXPECT_TRUE(listed->Get(unit_->LocalScope()->FindLocal("a")));
    EXPECT_FALSE(listed->Get(unit_->LocalScope()->FindLocal("hidden")));
    // The returned set belongs to the caller.
    delete listed;
}

// ---- Extern method bodies against their prototypes ----

class PrototypeMatch : public ParseFixture {
protected:
    PrototypeMatch() : ParseFixture("proto_match") {}
};

TEST_F(PrototypeMatch, TheBodyFormalsAreComparedWithThePrototype)
{
    // A null message marks a pair that has to be accepted without errors.
    struct Case {
        const char *prototype, *body, *message;
    };
    const Case cases[] = {
        {"function int f(int a, logic [3:0] b)", "function int C::f(int a, logic [3:0] b); return a + b; endfunction",
         nullptr},
        {"function int f(int a, int b)", "function int C::f(int a, int c); return a + c; endfunction",
         "formal name of extern method 'f' does not match prototype"},
        {"function void f(int a)", "function void C::f(int a, int b); endfunction",
         "formal count of extern method 'f' does not match prototype"},
        {"function void f(int a, int b)", "function void C::f(int x); endfunction",
         "formal count of extern method 'f' does not match prototype"},
        {"task t(input int a, output byte b)", "task C::t(input int a, output int b); b = a; endtask",
         "formal type of extern method 't' does not match prototype"},
        {"task t(input int a)", "task C::t(output int a); a = 0; endtask",
         "formal port direction output does not match prototype direction input for port 'a'"},
        {"function void f(bit [7:0] a)", "function void C::f(byte unsigned a); endfunction", nullptr},
        {"task t(ref int q[$])", "task C::t(ref int q[$]); endtask", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.body);
        // Every text declares a class C, so the reader is reset before each analysis to keep the
        // rounds apart.
        ResetReader();
        // For the direction case this gives class C with "extern task t(input int a);", followed
        // after endclass by the body "task C::t(output int a); a = 0; endtask".
        const std::string text =
            std::string("class C;\n  extern ") + c.prototype + ";\nendclass\n" + c.body + "\n";
        const std::vector<std::string> messages = Analyse(text, SYSTEM_VERILOG);
        // Accepted pairs leave the loop here, before the null message could reach Count.
        if (!c.message) {
            EXPECT_EQ(Errors(messages), 0u) << Join(messages);
            continue;
        }
        // The two counts work together: one error in total, and one message with the expected
        // text, so no second error can hide beside it.
        EXPECT_EQ(Errors(messages), 1u) << Join(messages);
        EXPECT_EQ(Count(messages, c.message), 1u) << Join(messages);
    }
}

TEST_F(PrototypeMatch, TheCountDifferenceIsTheOnlyFinding)
{
    // With the counts apart, names and types at the same positions are not compared.
    const std::vector<std::string> messages =
        Analyse("class C;\n  extern function void f(int a, int b);\nendclass\n"
                "function void C::f(byte x, byte y, byte z); endfunction\n",
                SYSTEM_VERILOG);
    // The body has three byte formals x, y and z against the int formals a and b. Comparing the
    // first two positions as well would add name or type errors and raise this count above 1.
    EXPECT_EQ(Errors(messages), 1u) << Join(messages);
    EXPECT_EQ(Count(messages, "VERI-1529"), 1u) << Join(messages);
}

} // namespace

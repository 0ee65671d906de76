// Checks of classes (member access from nested classes too), constraints, covergroups,
// clocking blocks and modports as analysis reports them, and what they leave on the tree:
// the base links of classes that name each other, the modport entries taken out, the marks
// of clocking signals and class members.
#include <gtest/gtest.h>

#include <string>

#include "Array.h"
#include "Message.h"
#include "Strings.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "parse_fixture.h"

namespace {

// Each test analyses one text through the inherited Analyse, then reads either the returned
// messages or, through Declared, the tree that is left. The ids a test has demoted are kept in the
// fixture because the message type is set by static calls on MessagePrinter, not on an object that
// ends with the test.
class ClassChecks : public ParseFixture {
protected:
    ClassChecks() : ParseFixture("class_checks") {}
    void TearDown() override
    {
        // Without this a demoted id would stay a warning for the tests that run later in the same
        // process. It comes before the base class TearDown, while the list of ids is still at
        // hand.
        for (const char *id : demoted_) MessagePrinter::ClearTypeOfId(id);
        ParseFixture::TearDown();
    }

    // The error of the id becomes a warning, so that its unit is kept for inspection.
    void Demote(const char *id)
    {
        // Call this before Analyse, as the type has to be in force when the message is given.
        MessagePrinter::SetTypeOfId(id, MESSAGE_WARNING);
        // Only the pointer is stored and it is read again in TearDown, so the id must outlive the
        // test body. String literals, as used in this file, do.
        demoted_.push_back(id);
    }

    // Looks a name up in the unit's own scope only, so a member of a class or modport needs a
    // second lookup through ScopeOfDeclaredItem. The answer is null when the unit, its scope or
    // the name is not there, which is why callers assert on it before use.
    static VeriIdDef *Declared(const char *unit, const char *name)
    {
        VeriModule *module = Unit(unit);
        VeriScope *scope = module ? module->LocalScope() : nullptr;
        return scope ? scope->FindLocal(name) : nullptr;
    }

private:
    std::vector<const char *> demoted_;
};

// One row of the rule table. Rows with a count of 0 matter as much as the others: they pair with a
// text that breaks the rule and show that the legal neighbour is not reported, such as a cross of
// two items next to a cross of one.
struct Case {
    const char *name;
    const char *text;  // a whole file
    const char *id;    // the message id looked for
    unsigned count;    // how often it is given
};

// Each text is analysed as SystemVerilog 2017.
const Case kCases[] = {
    {"extends an interface class", "package p; interface class i; endclass class c extends i; endclass endpackage",
     "VERI-2033", 1},
    {"an interface class extends one", "package p; interface class i; endclass interface class j extends i; endclass endpackage",
     "VERI-2034", 0},
    {"implements a plain class", "package p; class b; endclass class c implements b; endclass endpackage", "VERI-2034", 1},
    {"implements through typedefs", "package p; interface class i #(type T = int); endclass typedef i #(byte) ib_t; "
                                    "typedef ib_t again_t; class c implements ib_t, again_t; endclass endpackage",
     "VERI-2034", 0},
    {"implements a typedef of a plain class", "package p; class b; endclass typedef b b_t; class c implements b_t; endclass "
                                              "endpackage",
     "VERI-2034", 1},
    // A nested class has the access of the methods of the classes around it.
    {"nested class reads a local of its outer class", "package p; class o; local int s; class i; "
                                                    "function int f(o h); return h.s; endfunction endclass endclass endpackage",
     "VERI-1640", 0},
    {"doubly nested class reads a protected member", "package p; class o; protected int s; class i; class j; "
                                                     "function int f(o h); return h.s; endfunction endclass endclass endclass "
                                                     "endpackage",
     "VERI-1640", 0},
    {"nested class of a derived class reads a base local", "package p; class b; local int s; endclass class d extends b; "
                                                           "class i; function int f(d h); return h.s; endfunction endclass "
                                                           "endclass endpackage",
     "VERI-1640", 1},
    {"nested class reads a local of an unrelated class", "package p; class x; local int s; endclass class o; class i; "
                                                         "function int f(x h); return h.s; endfunction endclass endclass "
                                                         "endpackage",
     "VERI-1640", 1},
    {"implements a typedef of an integer", "module m; typedef int n_t; class d implements n_t; endclass endmodule", "VERI-2034", 1},
    {"pure constraint, class not virtual", "package p; class c; pure constraint k; endclass endpackage", "VERI-2313", 1},
    {"pure constraint, virtual class", "package p; virtual class c; pure constraint k; endclass endpackage", "VERI-2313", 0},
    {"ring through a forward typedef", "module m; typedef class b; class a extends b; endclass class b extends a; endclass endmodule",
     "VERI-2410", 1},
    {"forward typedef without a ring", "module m; typedef class b; class a extends b; endclass class b; endclass endmodule",
     "VERI-2410", 0},
    {"ring of three", "module m; typedef class b; typedef class c; class a extends b; endclass class b extends c; endclass "
                      "class c extends a; endclass endmodule",
     "VERI-2410", 1},
    {"a cross of one item", "module m(input clk); int a; covergroup g @(posedge clk); x: cross a; endgroup endmodule",
     "VERI-2417", 1},
    {"a cross of two", "module m(input clk); int a, b; covergroup g @(posedge clk); x: cross a, b; endgroup endmodule",
     "VERI-2417", 0},
    {"a sample formal in a bin", "module m; int a; covergroup g with function sample(int s); coverpoint a { bins b = {[0:s]}; } "
                                 "endgroup endmodule",
     "VERI-2446", 1},
    {"a sample formal as coverpoint and guard", "module m; covergroup g with function sample(int s, int t); coverpoint s iff (t); "
                                                "endgroup endmodule",
     "VERI-2446", 0},
    {"option and type_option of one member", "module m(input clk); int a; covergroup g @(posedge clk); coverpoint a { "
                                             "option.weight = 1; type_option.weight = 2; } endgroup endmodule",
     "VERI-2445", 0},
    {"a parameter in a modport import", "interface i; parameter P = 1; logic a; modport m(import P, input a); endinterface",
     "VERI-2256", 1},
    {"a function imported", "interface i; logic a; function void f(); endfunction modport m(import f, input a); endinterface",
     "VERI-2256", 0},
    {"an export of a task the interface lacks", "interface i; modport m(export task t()); endinterface", "VERI-1116", 0},
    {"named clocking block", "module m(input clk, a); clocking cb @(posedge clk); input a; endclocking endmodule", "VERI-2596", 0},
    {"override of a non-virtual method", "package p; class b; function void f(int x); endfunction endclass class d extends b; "
                                         "function void f(int x, int y); endfunction endclass endpackage",
     "VERI-1595", 0},
    {"override further down a virtual chain", "package p; class b; virtual function void f(int x); endfunction endclass "
                                              "class c extends b; function void f(int x); endfunction endclass "
                                              "class d extends c; function void f(int x, int y); endfunction endclass endpackage",
     "VERI-1595", 1},
};

TEST_F(ClassChecks, EachRuleReportsWhereItApplies)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        const std::vector<std::string> messages = Analyse(c.text, 5);
        // Only the id of the row is counted. Other messages do not fail the row, so a 0 says no
        // more than that this one rule kept quiet; the whole list is printed on a mismatch to show
        // what was given instead.
        EXPECT_EQ(Count(messages, c.id), c.count) << Join(messages);
        // The rows use the same unit names p, m and i again and again, so the reader is reset
        // before the next text is analysed.
        ResetReader();
    }
}

// Checks the tree behind the ring message. The typedef lets a extend b before b is declared, and
// the later declaration of b then extends a, so both links are written in the source but only one
// may be kept.
TEST_F(ClassChecks, RefusedExtendsLeavesNoRingOfBaseScopes)
{
    Demote("VERI-2410");
    Analyse("module m; typedef class b; class a extends b; int x; endclass class b extends a; int y; endclass endmodule", 5);
    VeriIdDef *a = Declared("m", "a");
    VeriIdDef *b = Declared("m", "b");
    ASSERT_TRUE(a && b);
    VeriScope *a_scope = a->ScopeOfDeclaredItem();
    VeriScope *b_scope = b->ScopeOfDeclaredItem();
    ASSERT_TRUE(a_scope && b_scope);
    // The extends written first stands; the one closing the ring is refused.
    EXPECT_EQ(a_scope->GetBaseClassScope(), b_scope);
    // The null base ends the chain a, b. Were this link set as well, a lookup that climbs from
    // base to base would go round between the two scopes without end.
    EXPECT_EQ(b_scope->GetBaseClassScope(), nullptr);
}

// Three modports cover three outcomes: m mixes a refused entry with a good one, n holds nothing
// but a refused entry, and k names a modport in the middle of a list of signals.
TEST_F(ClassChecks, EntryThatCannotBeListedLeavesTheModport)
{
    Demote("VERI-2256");
    Analyse("interface i; parameter P = 1; logic a, b; modport m(import P, input a), n(import P); "
            "modport k(input a, b, m); endinterface",
            5);
    VeriIdDef *m = Declared("i", "m");
    ASSERT_TRUE(m && m->GetModuleItem());
    const VeriModuleItem *decl = m->GetModuleItem();
    // GetPorts lists the identifiers the modport ended up with, while GetModportPortDecls, used
    // further down, lists the written items. The refused entry has to go from both, so each is
    // checked.
    const Array *ports = decl->GetPorts();
    ASSERT_TRUE(ports);
    ASSERT_EQ(ports->Size(), 1u);
    // Array holds untyped pointers, so the cast relies on the port list holding VeriIdDef objects.
    // The size was asserted just before, which makes index 0 valid.
    EXPECT_STREQ(static_cast<VeriIdDef *>(ports->At(0))->Name(), "a");
    // Neither the modport's scope nor its items keep the name.
    EXPECT_EQ(m->ScopeOfDeclaredItem()->FindLocal("P"), nullptr);
    const Array *items = static_cast<const VeriModportDecl *>(decl)->GetModportPortDecls();
    ASSERT_TRUE(items);
    // The import item is gone and the item for input a is left, hence 1 where two were written.
    EXPECT_EQ(items->Size(), 1u);
    // A modport whose only entry went keeps no item.
    VeriIdDef *n = Declared("i", "n");
    ASSERT_TRUE(n && n->GetModuleItem());
    // The list is expected to be present and empty, not missing: a modport that lost its last
    // entry still answers GetPorts.
    EXPECT_EQ(n->GetModuleItem()->GetPorts()->Size(), 0u);
    // A port naming another modport goes the same way.
    VeriIdDef *k = Declared("i", "k");
    ASSERT_TRUE(k && k->GetModuleItem());
    // The three names a, b and m share a single input item. Dropping m must not take its
    // neighbours along, so a and b remain and the count is 2.
    EXPECT_EQ(k->GetModuleItem()->GetPorts()->Size(), 2u);
}

// Inside the clocking block the name w gets an identifier of its own, apart from the w of the
// module. The test looks up both and checks how they relate.
TEST_F(ClassChecks, ClockingSignalsStandForTheObjectsAroundTheBlock)
{
    const std::vector<std::string> messages =
        Analyse("module m(input clk); logic [3:0] w; clocking cb @(posedge clk); input w; endclocking endmodule", 5);
    EXPECT_EQ(Errors(messages), 0u) << Join(messages);
    VeriIdDef *cb = Declared("m", "cb");
    VeriIdDef *w = Declared("m", "w");
    ASSERT_TRUE(cb && w && cb->ScopeOfDeclaredItem());
    VeriIdDef *signal = cb->ScopeOfDeclaredItem()->FindLocal("w");
    // If the lookup in the block's scope gave the module's own w, the checks that follow would
    // compare w with itself and prove nothing, so the two must differ.
    ASSERT_TRUE(signal && signal != w);
    EXPECT_TRUE(signal->IsClockingSignal());
    // This compares pointers: both identifiers refer to one data type object, here the one for
    // logic [3:0], and not to two equal copies.
    EXPECT_EQ(signal->GetDataType(), w->GetDataType());
}

TEST_F(ClassChecks, ClassMembersAreExemptFromTheDriverChecks)
{
    Analyse("package p; class c; int x; function void f(); endfunction task t(); endtask endclass endpackage", 5);
    VeriIdDef *c = Declared("p", "c");
    ASSERT_TRUE(c && c->ScopeOfDeclaredItem());
    // A variable, a function and a task are tried because the mark is expected on every one of
    // these kinds of member, not just on data.
    for (const char *member : {"x", "f", "t"}) {
        SCOPED_TRACE(member);
        VeriIdDef *id = c->ScopeOfDeclaredItem()->FindLocal(member);
        ASSERT_TRUE(id);
        EXPECT_TRUE(id->IsSecondaryFlag28());
    }
}

} // namespace

namespace {

// The data declaration of the named typedef among the package's items.
const VeriModuleItem *TypedefIn(const char *package, const char *name)
{
    VeriModule *unit = veri_file::GetModule(package, 1, "work");
    const Array *items = unit ? unit->GetItems() : nullptr;
    // The test of items comes first in the condition, so a package that was not found falls
    // through to the null answer.
    for (unsigned i = 0; items && i < items->Size(); i++) {
        const VeriModuleItem *item = static_cast<const VeriModuleItem *>(items->At(i));
        // Items other than data declarations, such as the classes in the package, give no
        // identifier list here and are passed over.
        const Array *ids = item && item->IsDataDecl() ? item->GetIds() : nullptr;
        // Looking at the first identifier is enough, as a typedef declares a single name.
        const VeriIdDef *id = ids && ids->Size() ? static_cast<const VeriIdDef *>(ids->At(0)) : nullptr;
        if (id && id->Name() && std::string(id->Name()) == name) return item;
    }
    return nullptr;
}

// Gives the specialization name as a std::string. A null item and a null name both become
// "(null)", so that a refusal can be compared like any other answer.
std::string NameOf(const VeriModuleItem *item, const Array *actuals = nullptr)
{
    char *name = item ? item->GetSpecializationName(actuals) : nullptr;
    std::string text = name ? name : "(null)";
    // The name is allocated for the caller, who has to free it; the text was copied into the
    // std::string beforehand.
    Strings::free(name);
    return text;
}

} // namespace

// Checks that a name is built from the defaults with the typedef's actuals laid over them, that
// different actuals cannot share a name, and that making a name leaves the class as it was.
TEST_F(ClassChecks, SpecializationsAreNamedByEveryParameterValue)
{
    // The typedef called unknown gives a value for X, which fifo does not have. As a warning, that
    // report does not count among the errors of the text.
    Demote("VERI-1533");
    const std::vector<std::string> messages = Analyse(
        "package p;\n"
        "  class fifo #(int W = 8, type T = logic); endclass\n"
        "  class s #(string S = \"x\"); endclass\n"
        "  class plain; endclass\n"
        "  typedef fifo #(16) wide;\n"
        "  typedef fifo #(.T(bit [3:0])) nibbles;\n"
        "  typedef fifo #(.X(1)) unknown;\n"
        "  typedef s #(\"a b\") blank;\n"
        "  typedef s #(\"a_b\") underscore;\n"
        "  typedef s #(\"a,W=1\") separators;\n"
        "  typedef int not_a_class;\n"
        "endpackage\n",
        5);
    EXPECT_EQ(Errors(messages), 0u) << Join(messages);
    VeriIdDef *fifo = Declared("p", "fifo");
    ASSERT_TRUE(fifo && fifo->GetModuleItem());
    const VeriModuleItem *cls = fifo->GetModuleItem();
    // No actuals are passed, so both parameters show their defaults in the order of declaration.
    EXPECT_EQ(NameOf(cls), "fifo(W=8,T=logic)");
    // A class without parameters is named by its bare name, with no empty parentheses.
    EXPECT_EQ(NameOf(Declared("p", "plain")->GetModuleItem()), "plain");
    // In wide the positional 16 goes to the first parameter, W; nibbles sets T by name and W stays
    // 8. A blank is written as an underscore, and a backslash in front of the value marks that
    // something was replaced, so "a b" and "a_b" stay apart. Commas and equals signs are escaped,
    // so the text a,W=1 cannot read as a second parameter.
    const struct {
        const char *type_def;
        const char *name;
    } cases[] = {
        {"wide", "fifo(W=16,T=logic)"},
        {"nibbles", "fifo(W=8,T=\\bit_[3:0])"},
        // Distinct actuals give distinct names.
        {"blank", "s(S=\\\"a_b\")"},
        {"underscore", "s(S=\"a_b\")"},
        {"separators", "s(S=\\\"a\\,W\\=1\")"},
        {"not_a_class", "(null)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type_def);
        EXPECT_EQ(NameOf(TypedefIn("p", c.type_def)), c.name);
    }
    {
        // A name that is no parameter is reported when the name is made, and passed over.
        MessageCollector collector;
        // With X passed over nothing is left to override, so the name equals that of the class
        // with its defaults.
        EXPECT_EQ(NameOf(TypedefIn("p", "unknown")), "fifo(W=8,T=logic)");
        const std::vector<std::string> named = collector.Take();
        EXPECT_EQ(Count(named, "VERI-1533"), 1u) << Join(named);
    }
    // A typedef that writes actuals takes no others.
    Array extra(1);
    // The array is empty, yet passing one at all is enough for the refusal, because wide already
    // writes its own #(16).
    EXPECT_EQ(NameOf(TypedefIn("p", "wide"), &extra), "(null)");
    // Naming reads the parameters only.
    const Array *params = cls->GetParameters();
    ASSERT_TRUE(params && params->Size() == 2u);
    const VeriIdDef *w = static_cast<const VeriIdDef *>(params->At(0));
    // The pointer is kept, not the printed text, so that even an equal expression put in its place
    // would be noticed.
    const VeriExpression *default_value = w->GetInitialValue();
    // The result is dropped on purpose: the call is made for what it might do to the parameters,
    // since wide gives W the value 16.
    NameOf(TypedefIn("p", "wide"));
    EXPECT_EQ(w->GetInitialValue(), default_value);
    // A 16 here would mean that the actual of wide had stayed on the class.
    EXPECT_EQ(NameOf(cls), "fifo(W=8,T=logic)");
}

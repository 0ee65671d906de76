// Specify items and UDP tables, configuration rules and use clauses, and randsequence
// productions as the parser builds them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Map.h"
#include "Set.h"
#include "Strings.h"
#include "VeriLibrary.h"
#include "VeriMisc.h"
#include "VeriStatement.h"
#include "VeriTokens.h"
#include "items_helpers.h"
#include "lex_helpers.h"
#include "veri_file.h"
#include "veri_yacc.h"

namespace {

// The tests change global reader state such as the default net type and the libraries, so the
// reader is reset on both sides of each test.
class SpecifyConfigTest : public ItemTest {
protected:
    void SetUp() override
    {
        ItemTest::SetUp();
        ResetReader();
    }
    void TearDown() override
    {
        ResetReader();
        ItemTest::TearDown();
    }
};

using B = ItemBuilder;

// Wraps a terminal the way the parser does for an event argument; edge 0 means that no edge was
// written. Limits and other plain arguments are passed without this wrapper.
VeriExpression *Event(VeriExpression *terminal, unsigned edge = 0)
{
    return new VeriTimingCheckEvent(terminal, edge, nullptr, nullptr);
}

TEST_F(SpecifyConfigTest, TimingChecksDeclareTheirEventNets)
{
    // The first three rows share one source and differ in the state around it: undeclared names
    // become nets, a default net type of none declares nothing and gives no message, and names
    // that already exist are left alone.
    struct Case {
        const char *source;
        unsigned mode;
        unsigned net_type;   // the default net type in force
        std::vector<const char *> declared;   // names declared before the check
        // A function and not a ready array, because the check takes over the nodes and they have
        // to be built under the row's own analysis mode.
        std::function<Array *()> args;
        std::vector<const char *> implicit;   // names the check declares
        std::vector<std::string> messages;
    } cases[] = {
        {"$setup(d, posedge clk, 1);", 3, VERI_WIRE, {},
         [] { return B::Nodes({Event(B::Ref("d")), Event(B::Ref("clk"), VERI_POSEDGE), B::Int(1)}); }, {"d", "clk"}, {}},
        {"$setup(d, posedge clk, 1);", 3, VERI_NONE, {},
         [] { return B::Nodes({Event(B::Ref("d")), Event(B::Ref("clk"), VERI_POSEDGE), B::Int(1)}); }, {}, {}},
        {"$setup(d, posedge clk, 1);", 3, VERI_WIRE, {"d", "clk"},
         [] { return B::Nodes({Event(B::Ref("d")), Event(B::Ref("clk"), VERI_POSEDGE), B::Int(1)}); }, {}, {}},
        {"$hold(1, , 1);", 3, VERI_WIRE, {}, [] { return B::Nodes({B::Int(1), nullptr, B::Int(1)}); }, {}, {}},
        {"$hold(blk.clk, d[0], 1);", 3, VERI_WIRE, {},
         [] {
             // A hierarchical name cannot be declared implicitly, so 'blk.clk' gives the message.
             // For 'd[0]' the net is declared under the base name 'd'.
             return B::Nodes({Event(new VeriSelectedName(B::Ref("blk"), Strings::dup("clk"))),
                              Event(new VeriIndexedId(B::Ref("d"), B::Int(0))), B::Int(1)});
         },
         {"d"}, {"VERI-1696 argument 1 of task 'hold' cannot be implicitly defined"}},
        {"$setuphold(posedge clk, d, 1, 1, n, , , dclk, dd);", 3, VERI_WIRE, {"clk", "d"},
         [] {
             // The delayed signals in the last two places are plain references, yet they are
             // declared like events. The notifier 'n' in the fifth place is not, which the lookup
             // at the end of the loop confirms.
             return B::Nodes({Event(B::Ref("clk"), VERI_POSEDGE), Event(B::Ref("d")), B::Int(1), B::Int(1), B::Ref("n"),
                              nullptr, nullptr, B::Ref("dclk"), B::Ref("dd")});
         },
         {"dclk", "dd"}, {}},
        {"$foo(a);", 3, VERI_WIRE, {"a"}, [] { return B::Nodes({B::Ref("a")}); }, {},
         {"VERI-1866 'foo' is not a predefined system timing check"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.source + std::string(c.net_type == VERI_NONE ? " under none" : ""));
        ResetMessagePrinterForTest();
        VeriNode::SetAnalysisMode(c.mode);
        veri_file::SetDefaultNettype(c.net_type);
        ItemBuilder b;
        // Declared in the unit scope, the same scope that is made present for the check, so that
        // the check can find them.
        for (const char *name : c.declared) b.Var(name);
        // Implicit nets go into the present scope, so it must be set before the check is built. It
        // is cleared right afterwards because the builder, and the scope with it, ends with this
        // pass.
        veri_yacc::SetPresentScope(b.UnitScope());
        const char *name = c.source + 1;
        // The task name is cut from the source text: past the '$', the first five characters of
        // 'setup(d, ...' come before the parenthesis, giving 'setup'.
        std::string task(name, std::string(name).find('('));
        b.Add(new VeriSystemTimingCheck(Strings::dup(task.c_str()), c.args()));
        veri_yacc::SetPresentScope(nullptr);
        EXPECT_EQ(Texts(), c.messages);
        for (const char *implicit : c.implicit) {
            SCOPED_TRACE(implicit);
            VeriIdDef *net = b.UnitScope()->FindLocal(implicit);
            ASSERT_NE(net, nullptr);
            EXPECT_TRUE(net->IsImplicitlyDeclared());
            // The implicit net takes its kind from the default net type in force, while its data
            // type is logic.
            EXPECT_EQ(net->GetNetKind(), c.net_type);
            EXPECT_EQ(net->GetType(), static_cast<unsigned>(VERI_LOGIC));
        }
        // Comparing the total catches nets that nobody expected. For '$setuphold' it is two
        // declared plus two implicit names, so 4; for '$hold(1, , 1)' it is 0, which also requires
        // the scope to have a table when it is empty.
        unsigned expected = static_cast<unsigned>(c.declared.size() + c.implicit.size());
        EXPECT_EQ(b.UnitScope()->GetDeclarations()->Size(), expected);
        EXPECT_EQ(b.UnitScope()->FindLocal("n"), nullptr);   // a notifier is no event
    }
    // The default net type is global and would otherwise carry over from the last row.
    veri_file::SetDefaultNettype(0);
}

TEST_F(SpecifyConfigTest, SpecifyItemsAndTables)
{
    ItemBuilder b;
    VeriSpecifyBlock *block = new VeriSpecifyBlock(
        B::Nodes({new VeriPathDecl(1, nullptr, new VeriPath(B::Nodes({B::Ref("a")}), 0, VERI_LEADTO, B::Nodes({B::Ref("y")})),
                                   B::Nodes({B::Int(1)})),
                  new VeriPulseControl(VERI_PULSESTYLE_ONEVENT, B::Nodes({B::Ref("y")}))}),
        b.NewScope());
    b.Add(block);
    EXPECT_EQ(block->GetSpecifyItems()->Size(), 2u);
    VeriTable *table = new VeriTable(B::Strings({"0 1 : 1", "1 ? : 0"}));
    b.Add(table);
    EXPECT_TRUE(table->IsTable());
    EXPECT_EQ(table->GetUdpTable(), table);
    EXPECT_STREQ(static_cast<const char *>(table->GetTableEntries()->At(0)), "0 1 : 1");
    // Both are false although the table has rows: building it stores the entries as text and does
    // not settle which kind it is.
    EXPECT_FALSE(table->IsCombinational());
    EXPECT_FALSE(table->IsSequential());
}

TEST_F(SpecifyConfigTest, ConfigurationRuleChecks)
{
    // The first three rows separate the two halves of one rule: a library prefix with an empty
    // liblist is accepted, and so is a liblist with an unprefixed cell. The two together give the
    // message.
    struct Case {
        const char *source;
        std::function<VeriTreeNode *()> build;
        std::vector<std::string> messages;
    } cases[] = {
        {"cell lib.c liblist l1;",
         [] { return new VeriCellConfig(new VeriSelectedName(B::Ref("lib"), Strings::dup("c")), B::Strings({"l1"})); },
         {"VERI-1368 configuration cell clause cannot contain a cell library and a liblist"}},
        {"cell lib.c liblist;",
         [] { return new VeriCellConfig(new VeriSelectedName(B::Ref("lib"), Strings::dup("c")), B::Strings({})); }, {}},
        {"cell c liblist l1;", [] { return new VeriCellConfig(B::Ref("c"), B::Strings({"l1"})); }, {}},
        {"use c #(5);", [] { return new VeriUseClause(B::Ref("c"), 0, B::Nodes({B::Int(5)})); },
         {"VERI-1925 only named parameter assignments are allowed in a 'use' clause"}},
        {"use c #(.W(5), );",
         [] {
             // The trailing comma leaves an open connection after the named one. It must not be
             // mistaken for a positional value, which is what the row above reports.
             return new VeriUseClause(B::Ref("c"), 0,
                                      B::Nodes({new VeriPortConnect(Strings::dup("W"), B::Int(5)), new VeriPortOpen}));
         },
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.source);
        ResetMessagePrinterForTest();
        // Nothing is called on the node between building and deleting it, so the messages have to
        // come from construction. They are recorded apart from the node and can be read after it
        // is gone.
        delete c.build();
        EXPECT_EQ(Texts(), c.messages);
    }
    // A null entry is dropped from the assignments, but the array itself stays. An empty '#()'
    // thus remains different from no parameter list, which would give null.
    VeriUseClause empty(B::Ref("c"), 1, B::Nodes({nullptr}));
    ASSERT_NE(empty.GetParamAssigns(), nullptr);
    EXPECT_EQ(empty.GetParamAssigns()->Size(), 0u);
    EXPECT_TRUE(empty.IsConfig());

    VeriDefaultConfig def(B::Strings({"a", "b"}));
    EXPECT_TRUE(def.IsDefaultConfig());
    EXPECT_FALSE(def.IsCellConfig());
    EXPECT_EQ(def.GetLiblist()->Size(), 2u);
}

TEST_F(SpecifyConfigTest, InstancePathsStartWithADesign)
{
    // One list serves all rows. The check merely reads it, so the test keeps ownership and deletes
    // it after the loop.
    Array *designs = B::Nodes({B::Ref("top"), B::Ref("tb")});
    struct Case {
        const char *source;
        std::function<VeriName *()> path;
        std::vector<std::string> messages;
    } cases[] = {
        {"instance top.u1 liblist l;", [] { return new VeriSelectedName(B::Ref("top"), Strings::dup("u1")); }, {}},
        {"instance other.u1 liblist l;",
         [] { return new VeriSelectedName(B::Ref("other"), Strings::dup("u1")); },
         {"VERI-2165 hierarchical path of instance 'u1' should start with one of the specified designs"}},
        {"instance tb liblist l;", [] { return B::Ref("tb"); }, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.source);
        ResetMessagePrinterForTest();
        VeriInstanceConfig rule(c.path(), B::Strings({"l"}));
        // The first component of the path decides: 'top.u1' starts with a listed design,
        // 'other.u1' does not, and 'tb' is itself one. The message names the instance 'u1', not
        // the component that failed to match.
        rule.CheckInstancePath(designs);
        EXPECT_EQ(Texts(), c.messages);
    }
    VeriNode::DeleteNodeArray(designs);
}

// Builds a unit with an identifier and a scope but no ports or items, enough to be stored in a
// library and found by name.
VeriModule *MakeUnit(const char *name)
{
    VeriModuleId *id = new VeriModuleId(Strings::dup(name));
    VeriScope *scope = new VeriScope(static_cast<VeriScope *>(nullptr), id);
    return new VeriModule(id, nullptr, nullptr, nullptr, scope);
}

TEST_F(SpecifyConfigTest, UseClausesFindTheirUnits)
{
    VeriLibrary *current = veri_file::GetLibrary("mylib", 1);
    VeriLibrary *work = veri_file::GetLibrary("work", 1);
    // Two different units share the name 'top', so the pointer that is found tells which library
    // was searched first. The unit 'w' exists in the work library alone and shows the second step
    // of the search.
    VeriModule *in_current = MakeUnit("top");
    VeriModule *in_work = MakeUnit("top");
    VeriModule *only_work = MakeUnit("w");
    ASSERT_EQ(current->AddModule(in_current), 1u);
    ASSERT_EQ(work->AddModule(in_work), 1u);
    ASSERT_EQ(work->AddModule(only_work), 1u);
    struct Case {
        const char *source;
        const char *library;   // null: no prefix
        const char *unit;
        VeriModule *found;
    } cases[] = {
        {"use work.top;", "work", "top", in_current},   // the current library first
        {"use work.w;", "work", "w", only_work},        // then the library named work
        {"use other.top;", "other", "top", in_current}, // another library falls back
        {"use top;", nullptr, "top", in_current},
        {"use nothere;", nullptr, "nothere", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.source);
        VeriName *name = c.library ? static_cast<VeriName *>(new VeriSelectedName(B::Ref(c.library), Strings::dup(c.unit)))
                                   : B::Ref(c.unit);
        VeriUseClause clause(name, 0, nullptr);
        // With or without a library prefix, the name of the clause is the last component.
        EXPECT_STREQ(clause.GetName(), c.unit);
        EXPECT_EQ(clause.GetDesignUnit(current), c.found);
    }

    // The names rules point to, by library.
    VeriCellConfig in_lib(B::Ref("c"), new VeriUseClause(new VeriSelectedName(B::Ref("lib"), Strings::dup("u")), 0, nullptr));
    VeriCellConfig in_work_lib(B::Ref("c"), new VeriUseClause(new VeriSelectedName(B::Ref("work"), Strings::dup("v")), 0, nullptr));
    VeriInstanceConfig in_other(B::Ref("top"), new VeriUseClause(new VeriSelectedName(B::Ref("other"), Strings::dup("x")), 0, nullptr));
    Set names(STRING_HASH);
    // Filtering for 'lib' keeps 'u', whose prefix matches, and also 'v', because the prefix 'work'
    // is accepted for whichever library is asked about. The prefix 'other' matches neither way, so
    // 'x' is left out.
    for (const VeriConfigRule *rule : std::vector<const VeriConfigRule *>{&in_lib, &in_work_lib, &in_other})
        rule->ResolveCell(&names, "lib");
    EXPECT_TRUE(names.Get("u"));
    EXPECT_TRUE(names.Get("v"));
    EXPECT_FALSE(names.Get("x"));
    Set all(STRING_HASH);
    // Without a library name there is no filter, and the 'x' left out above is now collected.
    in_other.ResolveCell(&all, nullptr);
    EXPECT_TRUE(all.Get("x"));
}

TEST_F(SpecifyConfigTest, ProductionsRecordThemselvesInTheirIdentifiers)
{
    VeriNode::SetAnalysisMode(4);
    ItemBuilder b;
    VeriProductionId *id = b.Declare(new VeriProductionId(Strings::dup("p")));
    VeriScope *scope = b.NewScope();
    // The port's variable is declared in the production's own scope, not in the unit scope that
    // holds the production's name.
    VeriVariable *x = b.Var("x", scope);
    VeriProductionItem *rule = new VeriProductionItem(1, nullptr, B::Nodes({B::Ref("q"), B::Ref("r")}));
    rule->SetWeight(B::Int(3));
    rule->SetWeight(B::Int(4));   // the old weight goes
    rule->SetCodeBlock(new VeriCodeBlock(nullptr, nullptr, nullptr));
    // Construction links the identifier to the production and gathers the port identifiers from
    // the declarations, so 'x' is reachable without going through its port declaration.
    VeriProduction *production = new VeriProduction(
        new VeriDataType(VERI_INT), id, B::Nodes({new VeriAnsiPortDecl(0, nullptr, x)}), B::Nodes({rule}), scope);
    EXPECT_EQ(id->GetProduction(), production);
    ASSERT_EQ(production->GetPortIds()->Size(), 1u);
    EXPECT_EQ(production->GetPortIds()->At(0), x);
    EXPECT_EQ(rule->GetWeight()->Integer(), 4);
    EXPECT_TRUE(rule->IsRandJoin());
    VeriRandsequence *randsequence = new VeriRandsequence(B::Ref("p"), B::Nodes({production}), b.NewScope());
    EXPECT_EQ(randsequence->GetProductions()->Size(), 1u);
    // The randsequence owns the production, so this deletes the production, its rule and its data
    // type too. The identifier belongs to the unit scope and survives.
    delete randsequence;
    // Deleting a production leaves its identifier without production or data type.
    EXPECT_EQ(id->GetProduction(), nullptr);
    // The data type was deleted along with the production, so a link kept here would dangle.
    EXPECT_EQ(id->GetDataType(), nullptr);
    EXPECT_EQ(b.UnitScope()->FindLocal("p"), id);
}

} // namespace

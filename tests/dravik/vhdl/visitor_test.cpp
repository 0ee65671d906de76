// The VHDL tree walker: the order of the default visits, the hooks around each class level,
// the traversal of lists, and Accept reaching the visit of the node's own class.
#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <dirent.h>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include <gtest/gtest.h>

#include "Array.h"
#include "Map.h"
#include "Message.h"
#include "Strings.h"
#include "VhdlDeclaration.h"
#include "VhdlExpression.h"
#include "VhdlIdDef.h"
#include "VhdlLibrary.h"
#include "VhdlMisc.h"
#include "VhdlName.h"
#include "VhdlSpecification.h"
#include "VhdlStatement.h"
#include "VhdlUnits.h"
#include "VhdlVisitor.h"
#include "vhdl_file.h"
#include "vhdl_scan_helpers.h"

namespace {

// The class of a node without its "Vhdl" prefix, as the run-time type names it.
std::string ClassOf(const VhdlTreeNode &node)
{
    int status = 0;
    char *name = abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status);
    std::string text = name ? name : "?";
    std::free(name);
    return text.rfind("Vhdl", 0) == 0 ? text.substr(4) : text;
}

// The class, with ":name" for identifiers and simple names.
std::string LabelOf(VhdlTreeNode &node)
{
    std::string label = ClassOf(node);
    const char *name = nullptr;
    if (VhdlIdDef *id = node.AsIdDef()) name = id->Name();
    else if (VhdlDesignator *designator = dynamic_cast<VhdlDesignator *>(&node)) name = designator->Name();
    if (name) label += std::string(":") + name;
    return label;
}

// Records a walk. In chain mode only the root is walked: every visit of its chain, the hooks
// "(" and ")", "-" for a null child, "[ ... ]" for a list ("[]" when it visits nothing); its
// children are named, not entered. In flat mode every node reached is named once, by the first
// visit its Accept calls, and walked in full.
class Recorder : public VhdlVisitor {
public:
    explicit Recorder(bool flat) : _flat(flat) {}
    std::vector<std::string> log;
    // Flat mode: nodes whose Accept reached another visit than that of their class.
    std::vector<std::string> mismatches;
    VhdlTreeNode *root = nullptr;

#define VHDL_VISIT_NODE(C, B)                          \
    void Visit##C(Vhdl##C &node) override              \
    {                                                  \
        Enter(#C, node);                               \
        VhdlVisitor::Visit##C(node);                   \
    }
#define VHDL_VISIT_LEAF(C, B) VHDL_VISIT_NODE(C, B)
#define VHDL_VISIT_ROOT(C) VHDL_VISIT_NODE(C, -)
#include "VhdlVisitorClasses.def"
#undef VHDL_VISIT_NODE
#undef VHDL_VISIT_LEAF
#undef VHDL_VISIT_ROOT

    void PreVisitChildren(VhdlTreeNode &node) override
    {
        if (!_flat && &node == root) log.push_back("(");
    }
    void PostVisitChildren(VhdlTreeNode &node) override
    {
        if (!_flat && &node == root) log.push_back(")");
    }
    void TraverseNode(VhdlTreeNode *node) override
    {
        if (_flat) {
            if (!node) return;
            _pending = node;
            VhdlVisitor::TraverseNode(node);
            return;
        }
        if (!node) log.push_back("-");
        else if (node == root) VhdlVisitor::TraverseNode(node);
        else log.push_back(LabelOf(*node));
    }
    void TraverseArray(const Array *array) override
    {
        if (_flat) return VhdlVisitor::TraverseArray(array);
        log.push_back("[");
        VhdlVisitor::TraverseArray(array);
        if (log.back() == "[") log.back() = "[]";
        else log.push_back("]");
    }

    std::string Text() const
    {
        std::string text;
        for (const std::string &entry : log) text += (text.empty() ? "" : " ") + entry;
        return text;
    }

private:
    void Enter(const char *visit, VhdlTreeNode &node)
    {
        if (!_flat) {
            if (&node == root) log.push_back(visit);
            return;
        }
        if (_pending != &node) return;
        _pending = nullptr;
        log.push_back(LabelOf(node));
        if (ClassOf(node) != visit) mismatches.push_back(ClassOf(node) + " reached Visit" + visit);
    }

    bool _flat;
    VhdlTreeNode *_pending = nullptr;
};

// The first node of a class that a full walk from the node reaches.
template <class T> class Finder : public VhdlVisitor {
public:
    T *found = nullptr;
    void TraverseNode(VhdlTreeNode *node) override
    {
        if (found || !node) return;
        if (T *hit = dynamic_cast<T *>(node)) {
            found = hit;
            return;
        }
        VhdlVisitor::TraverseNode(node);
    }
};

template <class T> T *FirstIn(VhdlTreeNode *root)
{
    Finder<T> finder;
    finder.TraverseNode(root);
    return finder.found;
}

class VhdlVisitorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        vhdl_file::Reset();
        ResetMessagePrinterForTest();
    }
    void TearDown() override { vhdl_file::Reset(); }

    static VhdlPrimaryUnit *Unit(const char *name)
    {
        VhdlLibrary *work = vhdl_file::GetLibrary("work", 1);
        return work ? work->GetPrimUnit(name) : nullptr;
    }
};

// Every unit of every library, primary units only (their walks include the secondary units).
std::vector<VhdlPrimaryUnit *> AllPrimaryUnits()
{
    std::vector<VhdlPrimaryUnit *> units;
    MapIterator libraries;
    for (libraries.First(vhdl_file::GetLibraryTable()); MapItem *entry = libraries.Item(); libraries.Next()) {
        const VhdlLibrary *library = (const VhdlLibrary *)entry->Value();
        for (unsigned i = 0; library && i < library->NumOfPrimUnits(); i++)
            if (VhdlPrimaryUnit *unit = library->GetPrimUnitAt(i)) units.push_back(unit);
    }
    return units;
}

const char *const kDesign = R"(entity sub is port (a : in bit; b : out bit); end;
architecture rtl of sub is begin b <= a; end;
library ieee;
use ieee.std_logic_1164.all;
entity e is
  generic (w : integer := 4);
  port (x : in bit; y : out bit);
  type arr is array (natural range <>) of bit;
begin
  assert w > 0;
end;
architecture one of e is
  signal s, c, d : boolean;
  component comp is generic (g : integer); port (p : in bit; q : out bit); end component;
begin
  u : entity work.sub port map (a => inertial x, b => y);
  process begin
    if c then null; end if;
    l : null;
    wait;
  end process;
  g1 : if c generate
  elsif d generate
  else generate
  end generate;
end;
architecture two of e is begin end;
)";

TEST_F(VhdlVisitorTest, EachClassLevelWalksItsOwnChildrenBetweenTheHooks)
{
    ASSERT_TRUE(AnalyzeText("design.vhd", kDesign));
    VhdlPrimaryUnit *e = Unit("e");
    ASSERT_NE(e, nullptr);
    VhdlSecondaryUnit *one = e->GetSecondaryUnit("one");
    ASSERT_NE(one, nullptr);
    auto first_null = [&](bool labelled) -> VhdlTreeNode * {
        Array *stmts = FirstIn<VhdlProcessStatement>(one)->GetStatementPart();
        for (unsigned i = 0; i < stmts->Size(); i++) {
            VhdlStatement *stmt = (VhdlStatement *)stmts->At(i);
            if (dynamic_cast<VhdlNullStatement *>(stmt) && (stmt->GetLabel() != nullptr) == labelled) return stmt;
        }
        return nullptr;
    };
    const struct {
        const char *what;
        std::function<VhdlTreeNode *()> root;
        const char *trace;
    } rows[] = {
        // The statement level first (a null label still between its hooks), then the if level
        // with its empty elsif and else lists.
        {"if without elsif or else", [&] { return FirstIn<VhdlIfStatement>(one); },
         "IfStatement Statement TreeNode ( - ) ( IdRef:c [ NullStatement ] [] [] )"},
        {"null statement: only the statement level", [&] { return first_null(true); },
         "NullStatement Statement TreeNode ( LabelId:l )"},
        {"a statement without a label", [&] { return FirstIn<VhdlWaitStatement>(one); },
         "WaitStatement Statement TreeNode ( - ) ( [] - - )"},
        // The inertial element gives way to its expression.
        {"inertial actual", [&] { return FirstIn<VhdlAssocElement>(FirstIn<VhdlComponentInstantiationStatement>(one)); },
         "AssocElement Expression DiscreteRange TreeNode ( IdRef:a IdRef:x )"},
        {"component identifier: ports before generics", [&] { return FirstIn<VhdlComponentDecl>(one)->GetId(); },
         "ComponentId IdDef TreeNode ( [ InterfaceId:p InterfaceId:q ] [ InterfaceId:g ] )"},
        {"box: a discrete range, not an expression", [&] { return FirstIn<VhdlBox>(e); }, "Box DiscreteRange TreeNode"},
        {"elsif alternative: walked as an if scheme",
         [&] { return FirstIn<VhdlElsifElseScheme>(FirstIn<VhdlIfElsifGenerateStatement>(one)); },
         "ElsifElseScheme IfScheme IterScheme TreeNode ( IdRef:d - - )"},
        {"if-generate: the first alternative at the generate level",
         [&] { return FirstIn<VhdlIfElsifGenerateStatement>(one); },
         "IfElsifGenerateStatement GenerateStatement Statement TreeNode ( LabelId:g1 ) ( IfScheme [] [] ) ( [ "
         "GenerateStatement ] GenerateStatement )"},
        {"literal", [&] { return FirstIn<VhdlInteger>(e); }, "Integer Literal Expression DiscreteRange TreeNode"},
        {"operator", [&] { return FirstIn<VhdlOperator>(e); },
         "Operator Expression DiscreteRange TreeNode ( IdRef:w Integer - )"},
        {"design unit level, then the secondary units, then the entity's own", [&] { return e; },
         "EntityDecl PrimaryUnit DesignUnit Declaration TreeNode ( EntityId:e [ LibraryClause LibraryClause UseClause UseClause ] ) ( "
         "ArchitectureBody ArchitectureBody ) ( [ InterfaceDecl ] [ InterfaceDecl InterfaceDecl ] [ FullTypeDecl ] [ "
         "AssertionStatement ] )"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        Recorder recorder(false);
        recorder.root = row.root();
        ASSERT_NE(recorder.root, nullptr);
        recorder.root->Accept(recorder);
        EXPECT_EQ(recorder.Text(), row.trace);
    }
}

// Records every node a walk reaches (each visit chain ends in VisitTreeNode once) and the hooks
// around each one's children. With the default operations an operator chain is walked in a
// loop; overriding VisitOperator makes the walk recursive.
class OrderRecorder : public VhdlVisitor {
public:
    std::vector<const VhdlTreeNode *> log;
    void VisitTreeNode(VhdlTreeNode &node) override { log.push_back(&node); }
    void PreVisitChildren(VhdlTreeNode & /*node*/) override { log.push_back(nullptr); }
    void PostVisitChildren(VhdlTreeNode &node) override { log.push_back(&node); }
};

class RecursiveOrderRecorder : public OrderRecorder {
public:
    void VisitOperator(VhdlOperator &node) override { VhdlVisitor::VisitOperator(node); }
};

// An operator chain is walked in a loop in the order of the recursive walk, whatever its mix of
// operators and of operands that are themselves operators; a chain of 100,000 terms is walked
// on a 256 KB stack.
TEST_F(VhdlVisitorTest, OperatorChainsWalkInLoopsInTheRecursiveOrder)
{
    std::string chain = "a";
    for (int i = 0; i < 100000; ++i) chain += " and a";
    ASSERT_TRUE(AnalyzeText("chain.vhd", "entity c is port (a, b : in bit; i : in integer; y, z : out bit; n : out integer); end;\n"
                                         "architecture r of c is begin\n"
                                         "  y <= a and (b or a) and not b and (a and b);\n"
                                         "  n <= i + 2 * i - (i - 1) + abs i;\n"
                                         "  z <= " + chain + ";\n"
                                         "end;\n"));
    VhdlPrimaryUnit *unit = Unit("c");
    ASSERT_NE(unit, nullptr);
    VhdlSecondaryUnit *arch = unit->GetSecondaryUnit("r");
    ASSERT_NE(arch, nullptr);
    Array *stmts = arch->GetStmtPart();
    ASSERT_EQ(stmts->Size(), 3u);
    OrderRecorder plain;
    EXPECT_TRUE(plain.WalksOperatorChainsByDefault());
    for (unsigned i = 0; i < 2; i++) {
        SCOPED_TRACE(i);
        OrderRecorder looped;
        RecursiveOrderRecorder recursive;
        EXPECT_FALSE(recursive.WalksOperatorChainsByDefault());
        looped.TraverseNode((VhdlTreeNode *)stmts->At(i));
        recursive.TraverseNode((VhdlTreeNode *)stmts->At(i));
        EXPECT_GT(looped.log.size(), 20u);
        EXPECT_EQ(looped.log, recursive.log);
    }
    size_t nodes = 0;
    OnStackOf(256u << 10, [&] {
        OrderRecorder looped;
        looped.TraverseNode((VhdlTreeNode *)stmts->At(2));
        nodes = looped.log.size();
    });
    EXPECT_GT(nodes, 300000u);
}

// An entity is walked with every architecture in full before its own generics, ports,
// declarations and statements; each node's Accept reaches the visit of its own class.
TEST_F(VhdlVisitorTest, AnEntityWalkReachesItsArchitecturesFirst)
{
    ASSERT_TRUE(AnalyzeText("design.vhd", kDesign));
    Recorder recorder(true);
    recorder.TraverseNode(Unit("e"));
    EXPECT_TRUE(recorder.mismatches.empty()) << recorder.mismatches[0];
    std::string flat;
    for (const std::string &entry : recorder.log) flat += entry + " ";
    const std::string::size_type one = flat.find("ArchitectureBody "), two = flat.rfind("ArchitectureBody ");
    const std::string::size_type generic = flat.find("InterfaceId:w");
    ASSERT_NE(one, std::string::npos) << flat;
    EXPECT_LT(one, two);
    EXPECT_LT(flat.find("ArchitectureId:two"), generic) << flat;
    EXPECT_LT(flat.find("LabelId:g1"), generic) << flat;
    EXPECT_LT(flat.find("LibraryId:ieee"), flat.find("ArchitectureId:one")) << flat;
    EXPECT_LT(generic, flat.find("InterfaceId:x")) << flat;
    EXPECT_LT(flat.find("InterfaceId:y"), flat.find("FullTypeDecl")) << flat;
    EXPECT_LT(flat.find("FullTypeDecl"), flat.find("AssertionStatement")) << flat;
}

// A visit that appends to the list being walked has the new element walked in the same pass;
// null elements are skipped.
TEST_F(VhdlVisitorTest, ListsAreReadAgainBeforeEachElement)
{
    class Appender : public VhdlVisitor {
    public:
        Array *list = nullptr;
        unsigned nulls = 0;
        void VisitNullStatement(VhdlNullStatement &node) override
        {
            if (nulls++ == 0) list->InsertLast(new VhdlNullStatement());
            VhdlVisitor::VisitNullStatement(node);
        }
    };
    Array *list = new Array(4);
    list->InsertLast(nullptr);
    list->InsertLast(new VhdlNullStatement());
    list->InsertLast(nullptr);
    Appender appender;
    appender.list = list;
    appender.TraverseArray(list);
    EXPECT_EQ(appender.nulls, 2u);
    EXPECT_EQ(list->Size(), 4u);
    appender.TraverseArray(nullptr);
    appender.TraverseMap(nullptr);
    appender.TraverseMemberMap(nullptr);
    appender.TraverseNode(nullptr);
    EXPECT_EQ(appender.nulls, 2u);
    VhdlTreeNode::DeleteNodes(list);
}

// Files of the valid corpus, and GHDL's VHDL-2008 library sources when installed.
std::vector<std::string> CorpusFiles()
{
    std::vector<std::string> files;
    for (const char *dir : {"/tests/tools/data/vhdl_corpus/08", "/tests/tools/data/vhdl_corpus/93"}) {
        const std::string path = std::string(HDLX2_SOURCE_DIR) + dir;
        if (DIR *d = opendir(path.c_str())) {
            std::vector<std::string> names;
            while (dirent *entry = readdir(d))
                if (std::string(entry->d_name).find(".vhd") != std::string::npos) names.push_back(entry->d_name);
            closedir(d);
            std::sort(names.begin(), names.end());
            for (const std::string &name : names) files.push_back(path + "/" + name);
        }
    }
    return files;
}

std::string GhdlIeee2008()
{
    for (const char *dir : {"/usr/lib/ghdl/src/ieee2008", "/usr/local/lib/ghdl/src/ieee2008"})
        if (DIR *d = opendir(dir)) {
            closedir(d);
            return dir;
        }
    return "";
}

// A visitor that overrides nothing changes nothing and reports nothing; a recording one sees
// every node's own visit, statements and expressions reach VisitStatement and VisitExpression
// (but for a box).
TEST_F(VhdlVisitorTest, CorpusWalksReachTheVisitOfEachClass)
{
    std::vector<std::string> files = CorpusFiles();
    ASSERT_FALSE(files.empty());
    const std::string ieee = GhdlIeee2008();
    if (!ieee.empty()) {
        for (const char *name : {"std_logic_1164", "std_logic_1164-body", "numeric_std", "numeric_std-body",
                                 "math_real", "math_real-body", "fixed_float_types", "fixed_generic_pkg",
                                 "fixed_generic_pkg-body", "float_generic_pkg", "float_generic_pkg-body"}) {
            ASSERT_TRUE(vhdl_file::Analyze((ieee + "/" + name + ".vhdl").c_str(), "ieee", 3)) << name;
        }
    }
    for (const std::string &file : files) vhdl_file::Analyze(file.c_str(), "work", 3);
    const std::vector<VhdlPrimaryUnit *> units = AllPrimaryUnits();
    ASSERT_GT(units.size(), 20u);

    class Checker : public Recorder {
    public:
        Checker() : Recorder(true) {}
        std::vector<std::string> wrong;
        std::set<std::string> classes;
        void VisitStatement(VhdlStatement &node) override
        {
            statements++;
            VhdlVisitor::VisitStatement(node);
        }
        void VisitExpression(VhdlExpression &node) override
        {
            expressions++;
            if (dynamic_cast<VhdlBox *>(&node)) wrong.push_back("a box reached VisitExpression");
            VhdlVisitor::VisitExpression(node);
        }
        void TraverseNode(VhdlTreeNode *node) override
        {
            if (node) {
                classes.insert(ClassOf(*node));
                want_statements += dynamic_cast<VhdlStatement *>(node) != nullptr;
                want_expressions += dynamic_cast<VhdlExpression *>(node) && !dynamic_cast<VhdlBox *>(node);
            }
            Recorder::TraverseNode(node);
        }
        unsigned long statements = 0, expressions = 0, want_statements = 0, want_expressions = 0;
    };
    for (VhdlPrimaryUnit *unit : units) {
        SCOPED_TRACE(unit->Name());
        char *before = VhdlTreeNode::PrettyPrintToString(unit);
        ResetMessagePrinterForTest();
        VhdlVisitor plain;
        unit->Accept(plain);
        EXPECT_TRUE(RecordedMessages().empty());
        char *after = VhdlTreeNode::PrettyPrintToString(unit);
        EXPECT_STREQ(before, after);
        Strings::free(before);
        Strings::free(after);

        Checker checker;
        checker.TraverseNode(unit);
        EXPECT_TRUE(checker.mismatches.empty()) << checker.mismatches[0];
        EXPECT_TRUE(checker.wrong.empty()) << checker.wrong[0];
        EXPECT_EQ(checker.statements, checker.want_statements);
        EXPECT_EQ(checker.expressions, checker.want_expressions);
    }
    Checker all;
    for (VhdlPrimaryUnit *unit : units) all.TraverseNode(unit);
    // The corpus builds most of the tree classes.
    EXPECT_GT(all.classes.size(), ieee.empty() ? 90u : 110u);
}

}  // namespace

// References through the hierarchy tree as a library: the reference shape of two instances
// (which side needs a copy of its own) and the refolding of a group of equal signatures into
// copy numbers, on nodes of small analysed units.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "Array.h"
#include "Map.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "HierId.h"
#include "HierTreeNode.h"
#include "HierTreeRefs.h"
#include "Message.h"
#include "Net.h"
#include "RuntimeVariables.h"
#include "VeriMisc.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriValue_Elab.h"
#include "VeriWrite.h"
#include "hier_tree.h"
#include "lex_helpers.h"
#include "veri_file.h"

namespace {

const char *kDesign = R"(
module leaf; reg x; endmodule
module other; reg x; endmodule
module probe; wire y = u.x; endmodule
module top; endmodule
)";

class HierTreeRefsShape : public ::testing::Test {
public:
    void SetUp() override
    {
        ResetReader();
        MessageCollector collector;
        veri_file::Analyze(WriteTempFile("refs.sv", kDesign).c_str(), SYSTEM_VERILOG, "work", 1);
        for (const std::string &m : collector.Take()) ASSERT_NE(m.rfind("E ", 0), 0u) << m;
        root_ = Make("top");
    }
    void TearDown() override
    {
        HierTreeNode::DeleteTree(root_);
        for (HierTreeNode *node : loose_) HierTreeNode::DeleteTree(node);
        hier_tree::Delete();
        ResetReader();
    }

    // The row builders of the tables reach these helpers through the fixture.
    static VeriInstanceHierTreeNode *Make(const char *unit)
    {
        return new VeriInstanceHierTreeNode(veri_file::GetModule(unit, 1, "work"), nullptr, nullptr, nullptr, 0);
    }
    // An instance of unit under parent (the root when null).
    VeriInstanceHierTreeNode *Child(const char *unit, const char *name, HierTreeNode *parent = nullptr)
    {
        VeriInstanceHierTreeNode *node = Make(unit);
        (parent ? parent : root_)->AddChild(name, node);
        return node;
    }
    // A parentless node the test deletes.
    VeriInstanceHierTreeNode *Loose(const char *unit)
    {
        VeriInstanceHierTreeNode *node = Make(unit);
        loose_.push_back(node);
        return node;
    }
    // A resolved reference of from ending at target (unresolved when target is null).
    static void Ref(HierTreeNode *from, HierTreeNode *target, unsigned flags = 0)
    {
        HierId *id = new HierId(nullptr, from);
        if (target) {
            id->AddPathNode(from);
            id->AddPathNode(target);
            id->SetResolvedAtNode();
        }
        if (flags) id->SetFlag(flags);
        from->AddVeriHierId(id);
    }

    HierTreeNode *root_ = nullptr;
    std::vector<HierTreeNode *> loose_;
};

// The comparison of two nodes: its answer and both out-flags, per arrangement.
TEST_F(HierTreeRefsShape, CompareTwoNodes)
{
    struct Row {
        const char *what;
        std::function<void(HierTreeRefsShape *, HierTreeNode **, HierTreeNode **)> build;
        unsigned same;
        int out_a, out_b;
    };
    const Row rows[] = {
        {"no references", [](HierTreeRefsShape *t, HierTreeNode **a, HierTreeNode **b) {
             *a = t->Child("probe", "p1");
             *b = t->Child("probe", "p2");
         }, 1, 0, 0},
        {"only one side has references", [](HierTreeRefsShape *t, HierTreeNode **a, HierTreeNode **b) {
             *a = t->Child("probe", "p1");
             *b = t->Child("probe", "p2");
             Ref(*a, t->Child("leaf", "u"));
         }, 0, 0, 0},
        {"different units", [](HierTreeRefsShape *t, HierTreeNode **a, HierTreeNode **b) {
             *a = t->Child("probe", "p1");
             *b = t->Child("leaf", "p2");
         }, 0, 0, 0},
        {"the same sibling", [](HierTreeRefsShape *t, HierTreeNode **a, HierTreeNode **b) {
             HierTreeNode *u = t->Child("leaf", "u");
             *a = t->Child("probe", "p1");
             *b = t->Child("probe", "p2");
             Ref(*a, u);
             Ref(*b, u);
         }, 1, 0, 0},
        {"two instances of one unit, no index or number", [](HierTreeRefsShape *t, HierTreeNode **a, HierTreeNode **b) {
             HierTreeNode *ma = t->Child("top", "mid_a"), *mb = t->Child("top", "mid_b");
             *a = t->Child("probe", "p", ma);
             *b = t->Child("probe", "p", mb);
             Ref(*a, t->Child("leaf", "u", ma));
             Ref(*b, t->Child("leaf", "u", mb));
         }, 0, 1, 1},
        {"instances of two different units", [](HierTreeRefsShape *t, HierTreeNode **a, HierTreeNode **b) {
             HierTreeNode *ma = t->Child("top", "mid_a"), *mb = t->Child("top", "mid_b");
             *a = t->Child("probe", "p", ma);
             *b = t->Child("probe", "p", mb);
             Ref(*a, t->Child("leaf", "u", ma));
             Ref(*b, t->Child("other", "u", mb));
         }, 0, 0, 0},
        {"indices 2 and -1", [](HierTreeRefsShape *t, HierTreeNode **a, HierTreeNode **b) {
             VeriInstanceHierTreeNode *pa = t->Child("probe", "p1");
             pa->SetUnitInstanceIndex(2);
             *a = pa;
             *b = t->Child("probe", "p2");
         }, 0, 1, 0},
        {"target indices -1 and 2", [](HierTreeRefsShape *t, HierTreeNode **a, HierTreeNode **b) {
             *a = t->Child("probe", "p1");
             *b = t->Child("probe", "p2");
             Ref(*a, t->Child("leaf", "u1"));
             VeriInstanceHierTreeNode *u2 = t->Child("leaf", "u2");
             u2->SetUnitInstanceIndex(2);
             Ref(*b, u2);
         }, 0, 0, 1},
        {"target numbers 3 and none", [](HierTreeRefsShape *t, HierTreeNode **a, HierTreeNode **b) {
             *a = t->Child("probe", "p1");
             *b = t->Child("probe", "p2");
             HierTreeNode *u1 = t->Child("leaf", "u1");
             u1->SetInstanceNumber(3);
             Ref(*a, u1);
             Ref(*b, t->Child("leaf", "u2"));
         }, 1, 0, 0},
        {"target numbers 3 and 4", [](HierTreeRefsShape *t, HierTreeNode **a, HierTreeNode **b) {
             *a = t->Child("probe", "p1");
             *b = t->Child("probe", "p2");
             HierTreeNode *u1 = t->Child("leaf", "u1"), *u2 = t->Child("leaf", "u2");
             u1->SetInstanceNumber(3);
             u2->SetInstanceNumber(4);
             Ref(*a, u1);
             Ref(*b, u2);
         }, 0, 1, 1},
        {"references into their own scopes", [](HierTreeRefsShape *t, HierTreeNode **a, HierTreeNode **b) {
             *a = t->Child("probe", "p1");
             *b = t->Child("probe", "p2");
             HierTreeNode *ga = new HierTreeNode, *gb = new HierTreeNode;
             (*a)->AddChild("g", ga);
             (*b)->AddChild("g", gb);
             Ref(*a, ga);
             Ref(*b, gb);
         }, 1, 0, 0},
        {"two tops", [](HierTreeRefsShape *t, HierTreeNode **a, HierTreeNode **b) {
             *a = t->Child("probe", "p1");
             *b = t->Child("probe", "p2");
             HierTreeNode *t1 = t->Loose("leaf"), *t2 = t->Loose("leaf");
             t1->SetTopNode();
             t2->SetTopNode();
             Ref(*a, t1);
             Ref(*b, t2);
         }, 1, 0, 0},
        {"one unresolved", [](HierTreeRefsShape *t, HierTreeNode **a, HierTreeNode **b) {
             *a = t->Child("probe", "p1");
             *b = t->Child("probe", "p2");
             Ref(*a, t->Child("leaf", "u"));
             Ref(*b, nullptr);
         }, 0, 0, 1},
        {"both unresolved", [](HierTreeRefsShape *t, HierTreeNode **a, HierTreeNode **b) {
             *a = t->Child("probe", "p1");
             *b = t->Child("probe", "p2");
             Ref(*a, nullptr);
             Ref(*b, nullptr);
         }, 1, 0, 0},
        {"fewer references on b", [](HierTreeRefsShape *t, HierTreeNode **a, HierTreeNode **b) {
             HierTreeNode *u = t->Child("leaf", "u");
             *a = t->Child("probe", "p1");
             *b = t->Child("probe", "p2");
             Ref(*a, u);
             Ref(*b, u);
             Ref(*a, t->Child("leaf", "v"));
         }, 0, 0, 1},
        {"overrides of two instances of one unit", [](HierTreeRefsShape *t, HierTreeNode **a, HierTreeNode **b) {
             HierTreeNode *ma = t->Child("top", "mid_a"), *mb = t->Child("top", "mid_b");
             *a = t->Child("probe", "p", ma);
             *b = t->Child("probe", "p", mb);
             Ref(*a, t->Child("leaf", "u", ma), HierId::kDefparam);
             Ref(*b, t->Child("leaf", "u", mb), HierId::kDefparam);
         }, 1, 0, 0},
        {"local children on both sides", [](HierTreeRefsShape *t, HierTreeNode **a, HierTreeNode **b) {
             *a = t->Child("probe", "p1");
             *b = t->Child("probe", "p2");
             Ref(*a, t->Child("leaf", "c", *a), HierId::kLocalChild);
             Ref(*b, t->Child("leaf", "c", *b), HierId::kLocalChild);
         }, 1, 0, 0},
    };
    for (const Row &row : rows) {
        HierTreeNode *a = nullptr, *b = nullptr;
        row.build(this, &a, &b);
        int out_a = 0, out_b = 0;
        EXPECT_EQ(hier_tree::CompareSubtreeShape(a, b, &out_a, &out_b), row.same) << row.what;
        EXPECT_EQ(out_a, row.out_a) << row.what;
        EXPECT_EQ(out_b, row.out_b) << row.what;
    }
    int out = 0;
    EXPECT_EQ(hier_tree::CompareSubtreeShape(nullptr, nullptr, &out, &out), 1u);
    EXPECT_EQ(hier_tree::CompareSubtreeShape(root_, nullptr, nullptr, nullptr), 0u);
    EXPECT_EQ(out, 0);
}

// Equal target numbers mark the first node; the mark is the node's, not the other's.
TEST_F(HierTreeRefsShape, SameNumberedTargetsMarkTheFirst)
{
    HierTreeNode *a = Child("probe", "p1"), *b = Child("probe", "p2");
    HierTreeNode *u1 = Child("leaf", "u1"), *u2 = Child("leaf", "u2");
    u1->SetInstanceNumber(3);
    u2->SetInstanceNumber(3);
    Ref(a, u1);
    Ref(b, u2);
    EXPECT_EQ(hier_tree::CompareSubtreeShape(a, b, nullptr, nullptr), 1u);
    EXPECT_TRUE(a->SharesNumberedTarget());
    EXPECT_FALSE(b->SharesNumberedTarget());
}

// A group of probes, each in a mid of its own whose u is an instance of the unit the pattern
// gives (or one u all read): the u groups are numbered first, then the probes. Probes share a
// number exactly when their targets agree in unit and number; a group of one shape costs one
// comparison per member, so 4n members cost 4x n. Targets left unnumbered keep every probe
// apart (no silent sharing).
TEST_F(HierTreeRefsShape, RefoldingIsLinear)
{
    struct Row {
        const char *what;
        std::vector<const char *> units;  // cycled over the group: the unit of each probe's u
        unsigned one_sibling;             // all probes read one u
        unsigned number_targets;          // the u groups are numbered before the probes
        unsigned shapes;                  // 0: one per probe
    };
    const Row rows[] = {
        {"one sibling for all", {"leaf"}, 1, 1, 1},
        {"one unit at separate places", {"leaf"}, 0, 1, 1},
        {"two units alternating", {"leaf", "other"}, 0, 1, 2},
        {"unnumbered targets", {"leaf"}, 0, 0, 0},
    };
    for (const Row &row : rows) {
        unsigned long long counts[2] = {0, 0};
        for (unsigned round = 0; round < 2; round++) {
            const unsigned n = round ? 64 : 16;
            Array group(n), leaves(n), others(n);
            HierTreeNode *shared = Child("leaf", "g");
            std::vector<HierTreeNode *> probes;
            for (unsigned i = 0; i < n; i++) {
                HierTreeNode *mid = Child("top", ("m" + std::to_string(round) + "_" + std::to_string(i)).c_str());
                HierTreeNode *p = Child("probe", "p", mid);
                const char *unit = row.units[i % row.units.size()];
                HierTreeNode *u = row.one_sibling ? shared : Child(unit, "u", mid);
                (std::string(unit) == "leaf" ? leaves : others).InsertLast(u);
                Ref(p, u);
                group.InsertLast(p);
                probes.push_back(p);
            }
            if (row.number_targets) {
                EXPECT_EQ(hier_tree::AssignCopyNumbers(&leaves), 1u) << row.what;
                EXPECT_LE(hier_tree::AssignCopyNumbers(&others), 1u) << row.what;
            }
            hier_tree::ClearShapeComparisons();
            const unsigned shapes = hier_tree::AssignCopyNumbers(&group);
            counts[round] = hier_tree::ShapeComparisons();
            EXPECT_EQ(shapes, row.shapes ? row.shapes : n) << row.what;
            for (unsigned i = 0; i < n; i++) {
                EXPECT_NE(probes[i]->GetInstanceNumber(), 0u) << row.what;
                // Members of one pattern position share exactly when the shapes are few.
                const unsigned first = i % (row.shapes ? row.shapes : n);
                EXPECT_EQ(probes[i]->GetInstanceNumber(), probes[first]->GetInstanceNumber()) << row.what << " " << i;
                if (first != i) continue;
                for (unsigned k = 0; k < i; k++) EXPECT_NE(probes[k]->GetInstanceNumber(), probes[i]->GetInstanceNumber()) << row.what;
            }
            if (row.shapes) {
                EXPECT_LE(counts[round], (unsigned long long)row.shapes * n) << row.what;
            }
        }
        if (row.shapes) {
            EXPECT_LE(counts[1] * 10, counts[0] * 44) << row.what;
        }
    }
}

// An instance index of its own for each side the comparison says needs one: probes that read
// u in two mids (one unit, unnumbered) get two distinct indices; probes reading one sibling
// keep none.
TEST_F(HierTreeRefsShape, OwnIndexForEachSideApart)
{
    HierTreeNode *ma = Child("top", "mid_a"), *mb = Child("top", "mid_b");
    VeriInstanceHierTreeNode *pa = Child("probe", "p", ma), *pb = Child("probe", "p", mb);
    Ref(pa, Child("leaf", "u", ma));
    Ref(pb, Child("leaf", "u", mb));
    HierTreeNode *shared = Child("leaf", "s");
    VeriInstanceHierTreeNode *q1 = Child("probe", "q1"), *q2 = Child("probe", "q2");
    Ref(q1, shared);
    Ref(q2, shared);
    Array apart(2), together(2);
    apart.InsertLast(pa);
    apart.InsertLast(pb);
    together.InsertLast(q1);
    together.InsertLast(q2);
    EXPECT_EQ(hier_tree::AssignCopyNumbers(&apart), 2u);
    EXPECT_NE(pa->GetUnitInstanceIndex(), -1);
    EXPECT_NE(pb->GetUnitInstanceIndex(), -1);
    EXPECT_NE(pa->GetUnitInstanceIndex(), pb->GetUnitInstanceIndex());
    EXPECT_EQ(hier_tree::AssignCopyNumbers(&together), 1u);
    EXPECT_EQ(q1->GetUnitInstanceIndex(), -1);
    EXPECT_EQ(q2->GetUnitInstanceIndex(), -1);
}

// References walked through a tree made of analysed units: what each designates, how many
// elements trail it, whether it stays in the referring copy, and the path identifiers.
const char *kTreeDesign = R"(
module leaf #(parameter W = 1); reg [3:0] x; endmodule
module probe; wire [3:0] y = u.x; endmodule
module mid; leaf u(); probe p(); endmodule
module tp #(parameter type T = logic) (); endmodule
module sink (input [3:0] a); endmodule
module top; wire [3:0] g; mid m1(); mid m2(); tp t(); sink s(.a(g)); leaf ua[1:0] (); leaf #(.W(2)) w();
  for (genvar i = 0; i < 2; i++) begin : gl leaf k(); end
endmodule
)";

class HierTreeRefsOfTree : public ::testing::Test {
public:
    void SetUp() override
    {
        ResetReader();
        MessageCollector collector;
        veri_file::Analyze(WriteTempFile("tree.sv", kTreeDesign).c_str(), SYSTEM_VERILOG, "work", 1);
        Array tops(1);
        tops.InsertLast(veri_file::GetModule("top", 1, "work"));
        Map *tree = hier_tree::Create(&tops, nullptr, nullptr);
        for (const std::string &m : collector.Take()) ASSERT_NE(m.rfind("E ", 0), 0u) << m;
        ASSERT_NE(tree, nullptr);
        top_ = static_cast<HierTreeNode *>(tree->GetValue("top"));
        ASSERT_NE(top_, nullptr);
    }
    void TearDown() override
    {
        hier_tree::Delete();
        for (VeriExpression *name : names_) delete name;
        ResetReader();
    }
    // A reference of the text written in the node (its name is the fixture's).
    HierId *Ref(const char *text, HierTreeNode *node)
    {
        VeriExpression *name = veri_file::AnalyzeExpr(text, SYSTEM_VERILOG, 0);
        EXPECT_NE(name, nullptr) << text;
        names_.push_back(name);
        return new HierId(name, node);
    }
    HierTreeNode *Node(const char *path)
    {
        HierTreeNode *at = top_;
        std::string rest = path;
        while (at && !rest.empty()) {
            const size_t dot = rest.find('.');
            at = at->FindChild(rest.substr(0, dot).c_str());
            rest = dot == std::string::npos ? "" : rest.substr(dot + 1);
        }
        return at;
    }

    HierTreeNode *top_ = nullptr;
    std::vector<VeriExpression *> names_;
};

TEST_F(HierTreeRefsOfTree, ResolveThroughTheTree)
{
    struct Row {
        const char *text;
        const char *from;      // "" for the top
        const char *target;    // null: nothing designated
        unsigned trailing, local;
        const char *ids;       // the path identifiers, joined by dots
    };
    const Row rows[] = {
        {"m1.u.x", "", "x", 0, 0, "m1.u.x"},
        {"m1.u.x.f", "", "x", 1, 0, "m1.u.x"},
        {"u.x", "m1.p", "x", 0, 0, "u.x"},
        {"top.g", "m1.p", "g", 0, 0, "top.g"},
        {"$root.top.g", "m1.p", "g", 0, 0, "top.g"},
        {"top.g", "", "g", 0, 1, "top.g"},
        {"m2.u", "", "u", 0, 0, "m2.u"},
        {"t.T", "", "T", 0, 0, "t.T"},
        {"ua[1].x", "", "x", 0, 0, "ua.x"},
        {"gl[0].k.x", "", "x", 0, 0, "gl.k.x"},
        {"ua[5].x", "", nullptr, 0, 0, ""},
        {"nope.x", "m1.p", nullptr, 0, 0, ""},
        {"m1.nope", "", nullptr, 0, 0, ""},
    };
    for (const Row &row : rows) {
        HierTreeNode *from = Node(row.from);
        ASSERT_NE(from, nullptr) << row.from;
        HierId *ref = Ref(row.text, from);
        unsigned local = 9, trailing = 9;
        MessageCollector collector;
        const VeriIdDef *id = hier_tree::ResolveVeriHierId(ref, from, &local, &trailing);
        EXPECT_TRUE(collector.Take().empty()) << row.text;
        if (!row.target) {
            EXPECT_EQ(id, nullptr) << row.text;
            EXPECT_FALSE(ref->IsResolved()) << row.text;
            EXPECT_EQ(ref->CreatePathIds(), nullptr) << row.text;
            delete ref;
            continue;
        }
        ASSERT_NE(id, nullptr) << row.text;
        EXPECT_STREQ(id->Name(), row.target) << row.text;
        EXPECT_EQ(trailing, row.trailing) << row.text;
        EXPECT_EQ(local, row.local) << row.text;
        Array *ids = ref->CreatePathIds();
        ASSERT_NE(ids, nullptr) << row.text;
        std::string joined;
        for (unsigned i = 0; i < ids->Size(); i++) {
            const VeriIdDef *part = static_cast<const VeriIdDef *>(ids->At(i));
            joined += (i ? "." : "") + std::string(part && part->Name() ? part->Name() : "?");
        }
        delete ids;
        EXPECT_EQ(joined, row.ids) << row.text;
        // Resolved once, the reference answers the same without a node.
        EXPECT_EQ(hier_tree::ResolveVeriHierId(ref, nullptr, nullptr, nullptr), id) << row.text;
        delete ref;
    }
}

// The target's record, the identifier standing for it in the referring copy and the name
// bound to that identifier.
TEST_F(HierTreeRefsOfTree, RegisterBindAndStandIn)
{
    HierId *ref = Ref("m1.u.x.f", top_);
    {
        // No copy records the target yet.
        MessageCollector collector;
        EXPECT_EQ(hier_tree::CreateExternalReferenceId(top_, ref), nullptr);
        const std::vector<std::string> messages = collector.Take();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], "E VERI-1172 external reference 'm1.u.x.f' remains unresolved");
    }
    EXPECT_EQ(hier_tree::RegisterHierRefTarget(top_, ref), 1u);
    const VeriIdDef *x = hier_tree::ResolveVeriHierId(ref, top_, nullptr, nullptr);
    SynthesisInfo *record = hier_tree::GetSynthesisInfo(Node("m1.u"));
    ASSERT_NE(record, nullptr);
    ASSERT_NE(record->FindIdInfo(x), nullptr);
    record->FindIdInfo(x)->SetUsageFlag(3);
    VeriIdDef *stand_in = hier_tree::CreateExternalReferenceId(top_, ref);
    ASSERT_NE(stand_in, nullptr);
    EXPECT_STREQ(stand_in->Name(), "m1.u.x");
    EXPECT_NE(stand_in, x);
    EXPECT_EQ(stand_in->GetVarUsageFlags(0), 8u);
    // The name without its member element refers to the stand-in.
    VeriExpression *bound = hier_tree::BindHierRefName(ref, stand_in, top_);
    ASSERT_NE(bound, nullptr);
    EXPECT_EQ(bound, ref->GetVeriName()->GetPrefix());
    EXPECT_EQ(bound->GetId(), stand_in);
    bound->SetReferencedVariable(nullptr);
    delete stand_in;

    // Local, unresolved and null references register nothing and stand for nothing.
    HierId *local = Ref("top.g", top_), *nowhere = Ref("m1.nope", top_);
    MessageCollector collector;
    for (HierId *other : {local, nowhere, static_cast<HierId *>(nullptr)}) {
        EXPECT_EQ(hier_tree::RegisterHierRefTarget(top_, other), 0u);
        EXPECT_EQ(hier_tree::CreateExternalReferenceId(top_, other), nullptr);
    }
    EXPECT_EQ(hier_tree::BindHierRefName(nowhere, nullptr, top_), nullptr);
    EXPECT_TRUE(collector.Take().empty());
    delete ref;
    delete local;
    delete nowhere;
}

// A reference given as a port actual whose path passes a type parameter is refused; others
// are not.
TEST_F(HierTreeRefsOfTree, TypeParameterInPortActual)
{
    const VeriInstanceHierTreeNode *sink = Node("s") ? Node("s")->AsVeriInstance() : nullptr;
    ASSERT_NE(sink, nullptr);
    struct Row {
        const char *text;
        unsigned ok;
    };
    const Row rows[] = {{"t.T", 0}, {"m1.u.x", 1}};
    for (const Row &row : rows) {
        HierId *ref = Ref(row.text, top_);
        ASSERT_NE(hier_tree::ResolveVeriHierId(ref, top_, nullptr, nullptr), nullptr) << row.text;
        top_->AddVeriHierId(ref);
        Array actuals(1);
        actuals.InsertLast(const_cast<VeriExpression *>(ref->GetVeriName()));
        MessageCollector collector;
        EXPECT_EQ(HierTreeRefs::CheckHierRefPortActuals(top_, &actuals, sink->GetInstanceId()), row.ok) << row.text;
        const std::vector<std::string> messages = collector.Take();
        if (row.ok) {
            EXPECT_TRUE(messages.empty()) << row.text;
        } else {
            ASSERT_EQ(messages.size(), 1u) << row.text;
            EXPECT_EQ(messages[0], "E VERI-1048 illegal port expression");
        }
    }
}

// An override named by a path below a node: a dotted name becomes a reference of the node
// that reaches the parameter and holds its own copy of the value; each one added raises the
// rebuild requests. Other texts add nothing; a text in error is reported.
TEST_F(HierTreeRefsOfTree, OverrideByPath)
{
    VeriExpression *value = veri_file::AnalyzeExpr("3", SYSTEM_VERILOG, 0);
    ASSERT_NE(value, nullptr);
    names_.push_back(value);
    hier_tree::ClearRebuildRequests();
    struct Row {
        const char *path;
        unsigned added;
        const char *target;
        unsigned requests;
        unsigned errors;
    };
    const Row rows[] = {
        {"m1.u.W", 1, "W", 1, 0},
        {"W", 0, nullptr, 1, 0},
        {"m2.u.W", 1, "W", 2, 0},
        {"m1..W", 0, nullptr, 2, 1},
    };
    for (const Row &row : rows) {
        const unsigned before = top_->GetHierIds() ? top_->GetHierIds()->Size() : 0;
        MessageCollector collector;
        EXPECT_EQ(hier_tree::AddDefparamFromText(top_, value, row.path), row.added) << row.path;
        unsigned errors = 0;
        for (const std::string &m : collector.Take()) errors += m.rfind("E ", 0) == 0;
        EXPECT_EQ(errors, row.errors) << row.path;
        EXPECT_EQ(hier_tree::RebuildRequests(), row.requests) << row.path;
        const unsigned after = top_->GetHierIds() ? top_->GetHierIds()->Size() : 0;
        ASSERT_EQ(after, before + row.added) << row.path;
        if (!row.added) continue;
        HierId *ref = static_cast<HierId *>(top_->GetHierIds()->At(after - 1));
        EXPECT_TRUE(ref->IsDefparamId()) << row.path;
        ASSERT_NE(ref->GetDefparamValue(), nullptr) << row.path;
        EXPECT_NE(ref->GetDefparamValue(), value) << row.path;
        const VeriIdDef *param = hier_tree::ResolveVeriHierId(ref, top_, nullptr, nullptr);
        ASSERT_NE(param, nullptr) << row.path;
        EXPECT_STREQ(param->Name(), row.target) << row.path;
        EXPECT_TRUE(param->IsParam()) << row.path;
    }
    EXPECT_EQ(hier_tree::AddDefparamFromText(nullptr, value, "m1.u.W"), 0u);
    EXPECT_EQ(hier_tree::AddDefparamFromText(top_, nullptr, "m1.u.W"), 0u);
    hier_tree::ClearRebuildRequests();
}

// Maps keyed by references: two are one key when they reach the same last node and designate
// the same identifier, whatever their text or members.
TEST_F(HierTreeRefsOfTree, ReferencesAsKeys)
{
    struct Row {
        const char *a, *a_from, *b, *b_from;
        unsigned equal;
    };
    const Row rows[] = {
        {"m1.u.x", "", "u.x", "m1.p", 1},
        {"m1.u.x", "", "m1.u.x.f", "", 1},
        // m1 and m2 share one node: their u is one node too.
        {"m1.u.x", "", "m2.u.x", "", 1},
        {"u.x", "m1.p", "u.x", "m2.p", 1},
        {"m1.u.x", "", "m1.u.W", "", 0},
        {"m1.u.x", "", "m1.p.y", "", 0},
        {"m1.u.x", "", "w.x", "", 0},
    };
    for (const Row &row : rows) {
        const std::string what = std::string(row.a) + " / " + row.b;
        HierId *a = Ref(row.a, Node(row.a_from)), *b = Ref(row.b, Node(row.b_from));
        ASSERT_NE(hier_tree::ResolveVeriHierId(a, Node(row.a_from), nullptr, nullptr), nullptr) << what;
        ASSERT_NE(hier_tree::ResolveVeriHierId(b, Node(row.b_from), nullptr, nullptr), nullptr) << what;
        EXPECT_EQ(hier_tree::HashHierId(a, b), row.equal) << what;
        EXPECT_EQ(hier_tree::HashHierId(b, a), row.equal) << what;
        EXPECT_EQ(hier_tree::HashHierId(a, a), 1u) << what;
        if (row.equal) {
            EXPECT_EQ(hier_tree::HashHierId(a, nullptr), hier_tree::HashHierId(b, nullptr)) << what;
        }
        Map keys(hier_tree::HashHierId);
        keys.Insert(a, a);
        EXPECT_EQ(keys.GetValue(b), row.equal ? a : nullptr) << what;
        delete a;
        delete b;
    }
    EXPECT_EQ(hier_tree::HashHierId(nullptr, nullptr), 0u);
}

// The record holding a reference's target: the copy of the last instance reached, for a
// target with a value and no members after it.
TEST_F(HierTreeRefsOfTree, TargetRecord)
{
    SynthesisInfo *referring = hier_tree::CreateSynthesisInfo(top_);
    ASSERT_NE(referring, nullptr);
    struct Row {
        const char *text;
        const char *holder;  // null: no record
    };
    const Row rows[] = {
        {"m1.u.x", "m1.u"}, {"m1.p.y", "m1.p"}, {"m1.u.W", "m1.u"}, {"m1.u.x.f", nullptr}, {"m1.nope", nullptr},
    };
    for (const Row &row : rows) {
        HierId *ref = Ref(row.text, top_);
        MessageCollector collector;
        const SynthesisInfo *found = referring->GetHierRefTargetInfo(ref, top_);
        EXPECT_TRUE(collector.Take().empty()) << row.text;
        EXPECT_EQ(found, row.holder ? hier_tree::GetSynthesisInfo(Node(row.holder)) : nullptr) << row.text;
        if (row.holder) {
            EXPECT_NE(found, nullptr) << row.text;
        }
        delete ref;
    }
    EXPECT_EQ(referring->GetHierRefTargetInfo(nullptr, top_), nullptr);
}

// A reference bound in a record gives its stand-in a value of its own and keeps the one it
// had; binding it (or an equal reference) again is refused and leaves the value kept first,
// which the reset gives back.
TEST_F(HierTreeRefsOfTree, BindOnceAndReset)
{
    HierId *ref = Ref("m1.u.x", top_), *twin = Ref("u.x", Node("m1.p")), *other = Ref("m1.p.y", top_);
    ASSERT_EQ(hier_tree::RegisterHierRefTarget(top_, ref), 1u);
    ASSERT_NE(hier_tree::ResolveVeriHierId(twin, Node("m1.p"), nullptr, nullptr), nullptr);
    VeriIdDef *dummy = hier_tree::CreateExternalReferenceId(top_, ref);
    ASSERT_NE(dummy, nullptr);
    SynthesisInfo *record = hier_tree::CreateSynthesisInfo(top_);
    ASSERT_NE(record, nullptr);
    VeriValue *first = new VeriNonConstVal(new Array(1));
    dummy->AssignValue(first);

    EXPECT_EQ(record->RegisterHierRef(ref, dummy, 0), 1u);
    VeriValue *bound = dummy->GetElaboratedValue();
    ASSERT_NE(bound, nullptr);
    EXPECT_NE(bound, first);
    EXPECT_TRUE(bound->IsNonConst());
    struct Row {
        const char *what;
        HierId *ref;
        unsigned keep;
        unsigned entered;
    };
    const Row rows[] = {
        {"the same reference", ref, 0, 0},
        {"an equal reference", twin, 0, 0},
        {"the same, kept", ref, 1, 0},
        {"no reference", nullptr, 0, 0},
        {"another reference, kept", other, 1, 1},
    };
    unsigned count = 1;
    for (const Row &row : rows) {
        EXPECT_EQ(record->RegisterHierRef(row.ref, dummy, row.keep), row.entered) << row.what;
        count += row.entered;
        EXPECT_EQ(record->NumHierRefs(), count) << row.what;
        EXPECT_EQ(dummy->GetElaboratedValue(), bound) << row.what;
    }
    hier_tree::ResetHierRefs(top_, nullptr);
    EXPECT_EQ(dummy->GetElaboratedValue(), first);
    EXPECT_EQ(record->NumHierRefs(), 0u);

    // Without a net value there is nothing to bind.
    delete dummy->TakeElaboratedValue();
    EXPECT_EQ(record->RegisterHierRef(ref, dummy, 0), 0u);
    EXPECT_EQ(record->NumHierRefs(), 0u);
    // A binding left at the end of the run is freed with its record.
    dummy->AssignValue(new VeriNonConstVal(new Array(1)));
    EXPECT_EQ(record->RegisterHierRef(ref, dummy, 0), 1u);
    delete dummy->TakeElaboratedValue();
    delete dummy;
    delete ref;
    delete twin;
    delete other;
}

// The reset takes the tree's stand-ins off the names bound to them and resolves the names
// again where they were written: every part refers to what it did before the binding, none
// to the stand-in (which goes away with the referring copy).
TEST_F(HierTreeRefsOfTree, ResetUnbindsStandIns)
{
    VeriModule *probe = veri_file::GetModule("probe", 1, "work");
    VeriModule *top = veri_file::GetModule("top", 1, "work");
    ASSERT_NE(probe, nullptr);
    ASSERT_NE(top, nullptr);
    VeriIdDef *y = probe->LocalScope()->FindLocal("y");
    ASSERT_NE(y, nullptr);
    VeriExpression *written = y->GetInitialValue();
    ASSERT_NE(written, nullptr);
    struct Row {
        const char *what;
        const char *text;  // null: the name written in probe (u.x)
        const char *from;  // "" for the top
        unsigned resolved_part;  // a part resolved before the binding, resolved again after
    };
    const Row rows[] = {
        {"a name of the unit's own text", nullptr, "m1.p", 0},
        {"down two levels", "m1.u.x", "", 1},
        {"a member after the target", "m1.u.x.f", "", 1},
        {"a parameter", "m1.u.W", "", 1},
    };
    for (const Row &row : rows) {
        HierTreeNode *node = *row.from ? Node(row.from) : top_;
        ASSERT_NE(node, nullptr) << row.what;
        VeriExpression *name = written;
        if (row.text) {
            name = veri_file::AnalyzeExpr(row.text, SYSTEM_VERILOG, 0);
            ASSERT_NE(name, nullptr) << row.what;
            names_.push_back(name);
            name->Resolve(top->LocalScope(), 23);
        }
        std::vector<VeriIdDef *> before;
        for (VeriExpression *part = name; part; part = part->GetPrefix()) before.push_back(part->GetId());
        unsigned resolved = 0;
        for (VeriIdDef *id : before) resolved |= id != nullptr;
        EXPECT_EQ(resolved, row.resolved_part) << row.what;
        HierId *ref = new HierId(name, node);
        if (row.text) ref->SetResolveScope(top->LocalScope());
        node->AddVeriHierId(ref);
        ASSERT_EQ(hier_tree::RegisterHierRefTarget(node, ref), 1u) << row.what;
        VeriIdDef *stand_in = hier_tree::CreateExternalReferenceId(node, ref);
        ASSERT_NE(stand_in, nullptr) << row.what;
        EXPECT_TRUE(stand_in->IsHierTreeProcessed()) << row.what;
        VeriExpression *bound = hier_tree::BindHierRefName(ref, stand_in, node);
        ASSERT_NE(bound, nullptr) << row.what;
        EXPECT_EQ(bound->GetId(), stand_in) << row.what;

        hier_tree::ResetHierRefs(node, nullptr);
        std::vector<VeriIdDef *> after;
        for (VeriExpression *part = name; part; part = part->GetPrefix()) after.push_back(part->GetId());
        EXPECT_EQ(after, before) << row.what;
        delete stand_in;
    }
}

// The binding of a copy's references for its elaboration: a reference whose target has nets
// reads them through a stand-in the holding copy keeps (made once), entered once in the
// referring record; a member after the target, a target without nets or one nothing
// resolves is left to the name's own elaboration, and so is every reference while nets of
// other netlists are not allowed. The reset gives every part of the name back what it
// referred to.
TEST_F(HierTreeRefsOfTree, ResolveBindsAndResetRestores)
{
    VeriModule *top = veri_file::GetModule("top", 1, "work"), *probe = veri_file::GetModule("probe", 1, "work");
    VeriModule *leaf = veri_file::GetModule("leaf", 1, "work");
    ASSERT_TRUE(top && probe && leaf);
    VeriIdDef *x = leaf->LocalScope()->FindLocal("x"), *g = top->LocalScope()->FindLocal("g");
    ASSERT_TRUE(x && g);
    Net *x_nets[2] = {new Net("x0", 0), new Net("x1", 0)}, *g_net = new Net("g0", 0);
    Array *xa = new Array(2), *ga = new Array(1);
    xa->InsertLast(x_nets[0]);
    xa->InsertLast(x_nets[1]);
    ga->InsertLast(g_net);
    x->AssignValue(new VeriNonConstVal(xa));
    g->AssignValue(new VeriNonConstVal(ga));
    struct Row {
        const char *text;
        const char *from;  // "" for the top
        VeriModule *scope_unit;
        unsigned external;  // db_allow_external_nets
        const Net *first;   // the first net the stand-in reads; null: nothing bound
    };
    const Row rows[] = {
        {"m1.u.x", "", top, 1, x_nets[0]},
        {"top.g", "m1.p", probe, 1, g_net},
        {"m1.u.x.f", "", top, 1, nullptr},
        {"s.a", "", top, 1, nullptr},
        {"m1.nope", "", top, 1, nullptr},
        {"m1.u.x", "", top, 0, nullptr},
    };
    for (const Row &row : rows) {
        const std::string what = std::string(row.text) + (row.external ? "" : " closed");
        HierTreeNode *node = *row.from ? Node(row.from) : top_;
        ASSERT_NE(node, nullptr) << what;
        VeriExpression *name = veri_file::AnalyzeExpr(row.text, SYSTEM_VERILOG, 0);
        ASSERT_NE(name, nullptr) << what;
        names_.push_back(name);
        MessageCollector collector;
        name->Resolve(row.scope_unit->LocalScope(), 23);
        std::vector<VeriIdDef *> before;
        for (VeriExpression *part = name; part; part = part->GetPrefix()) before.push_back(part->GetId());
        HierId *ref = new HierId(name, node);
        ref->SetResolveScope(row.scope_unit->LocalScope());
        node->AddVeriHierId(ref);
        hier_tree::ResolveVeriHierId(ref, node, nullptr, nullptr);
        hier_tree::RegisterHierRefTarget(node, ref);
        SynthesisInfo *record = hier_tree::GetSynthesisInfo(node);
        if (!record) record = hier_tree::CreateSynthesisInfo(node);
        RuntimeVariables::SetInt("db_allow_external_nets", row.external);
        VeriIdDef *first_stand_in = nullptr;
        for (int round = 0; round < 2; round++) {
            const std::string at = what + " round " + std::to_string(round);
            EXPECT_EQ(hier_tree::ResolveHierRefs(node, nullptr, nullptr), row.first ? 1u : 0u) << at;
            EXPECT_TRUE(record->GetFlags() & SynthesisInfo::kReferencesBound) << at;
            EXPECT_EQ(record->NumHierRefs(), row.first ? 1u : 0u) << at;
            // Bound once: a second call enters nothing more.
            EXPECT_EQ(hier_tree::ResolveHierRefs(node, nullptr, nullptr), 0u) << at;
            EXPECT_EQ(record->NumHierRefs(), row.first ? 1u : 0u) << at;
            VeriIdDef *stand_in = nullptr;
            for (VeriExpression *part = name; part; part = part->GetPrefix())
                if (part->GetId() && part->GetId()->IsHierTreeProcessed()) stand_in = part->GetId();
            if (row.first) {
                ASSERT_NE(stand_in, nullptr) << at;
                EXPECT_EQ(ref->GetVeriName()->GetId(), stand_in) << at;
                const VeriValue *value = stand_in->GetElaboratedValue();
                ASSERT_TRUE(value && value->IsNonConst()) << at;
                const Array *nets = static_cast<const VeriNonConstVal *>(value)->GetNets();
                ASSERT_TRUE(nets && nets->Size()) << at;
                EXPECT_EQ(nets->At(0), row.first) << at;
                if (round) {
                    EXPECT_EQ(stand_in, first_stand_in) << at;
                }
                first_stand_in = stand_in;
            } else {
                EXPECT_EQ(stand_in, nullptr) << at;
            }
            hier_tree::ResetHierRefs(node, nullptr);
            EXPECT_EQ(record->NumHierRefs(), 0u) << at;
            std::vector<VeriIdDef *> after;
            for (VeriExpression *part = name; part; part = part->GetPrefix()) after.push_back(part->GetId());
            EXPECT_EQ(after, before) << at;
        }
        RuntimeVariables::SetInt("db_allow_external_nets", 1);
        collector.Take();
        // The reference goes with the node (the name stays the fixture's); the next rows
        // bind theirs alone.
        ref->SetFlag(HierId::kIgnored);
    }
    // Nothing is bound after errors.
    {
        MessageCollector collector;
        HierId *ref = new HierId(names_[0], top_);
        top_->AddVeriHierId(ref);
        MessagePrinter::Emit(MESSAGE_ERROR, nullptr, 0, "an error");
        EXPECT_EQ(hier_tree::ResolveHierRefs(top_, nullptr, nullptr), 0u);
        MessagePrinter::ResetErrorCount();
        collector.Take();
    }
    delete x->TakeElaboratedValue();
    delete g->TakeElaboratedValue();
    for (Net *net : {x_nets[0], x_nets[1], g_net}) delete net;
}

// Path nodes replaced by their images; the others stay.
TEST_F(HierTreeRefsOfTree, RedirectPathNodes)
{
    HierId *ref = Ref("m1.u.x", top_);
    ASSERT_NE(hier_tree::ResolveVeriHierId(ref, top_, nullptr, nullptr), nullptr);
    const unsigned size = ref->GetPathSize();
    ASSERT_GE(size, 2u);
    ASSERT_EQ(ref->GetLastPathNode(), Node("m1.u"));
    ref->RedirectPathNodes(nullptr);
    EXPECT_EQ(ref->GetLastPathNode(), Node("m1.u"));
    Map images(POINTER_HASH);
    images.Insert(Node("m1.u"), Node("m2.u"));
    images.Insert(Node("m2"), Node("m1"));
    std::vector<HierTreeNode *> before;
    for (unsigned i = 0; i < size; i++) before.push_back(ref->GetPathNode(i));
    ref->RedirectPathNodes(&images);
    ASSERT_EQ(ref->GetPathSize(), size);
    for (unsigned i = 0; i + 1 < size; i++) EXPECT_EQ(ref->GetPathNode(i), before[i]) << i;
    EXPECT_EQ(ref->GetLastPathNode(), Node("m2.u"));
    delete ref;
}

// The parts of a node's own references bound to the identifiers of their paths, and put back;
// member elements after the designated identifier and references into a black box are left.
TEST_F(HierTreeRefsOfTree, BindOwnNamesAndRestore)
{
    struct Row {
        const char *text;
        unsigned black_box;
        const char *bound;  // the identifier of each part from the name up, "-" for none
    };
    const Row rows[] = {
        {"m1.u.x", 0, "x u m1"},
        {"m1.u.x.f", 0, "- x u m1"},
        {"m1.u.x", 1, "- - -"},
    };
    for (const Row &row : rows) {
        HierId *ref = Ref(row.text, top_);
        ASSERT_NE(hier_tree::ResolveVeriHierId(ref, top_, nullptr, nullptr), nullptr) << row.text;
        if (row.black_box) ref->SetFlag(HierId::kIgnored);
        HierTreeNode *holder = new VeriInstanceHierTreeNode(veri_file::GetModule("top", 1, "work"), nullptr, nullptr, nullptr, 0);
        holder->AddVeriHierId(ref);
        auto parts = [&]() {
            std::string text;
            for (const VeriExpression *part = ref->GetVeriName(); part; part = part->GetPrefix())
                text += std::string(text.empty() ? "" : " ") + (part->GetId() ? part->GetId()->Name() : "-");
            return text;
        };
        const std::string unbound = parts();
        Map names(POINTER_HASH);
        holder->BindOwnHierRefNames(&names);
        EXPECT_EQ(parts(), row.bound) << row.text;
        EXPECT_EQ(names.Size(), row.black_box ? 0u : 1u) << row.text;
        hier_tree::RestoreHierRefNameIds(&names);
        EXPECT_EQ(parts(), unbound) << row.text;
        EXPECT_EQ(names.Size(), 0u) << row.text;
        // Binding twice saves once: the second call starts from an empty map.
        holder->BindOwnHierRefNames(&names);
        holder->BindOwnHierRefNames(&names);
        EXPECT_EQ(names.Size(), row.black_box ? 0u : 1u) << row.text;
        hier_tree::FreeHierRefNameMap(&names);
        EXPECT_EQ(names.Size(), 0u) << row.text;
        HierTreeNode::DeleteTree(holder);
    }
}

// The names of a node and of the children that elaborate with it are bound to their paths
// with the suffix of each part (the identifier of the element before it); an instance child
// elaborates apart and keeps its names. Restoring the identifiers alone leaves the suffixes
// bound; restoring the names gives both back.
TEST_F(HierTreeRefsOfTree, BindNamesBelowAndRestoreSuffixes)
{
    VeriModule *unit = veri_file::GetModule("top", 1, "work");
    HierTreeNode *holder = new VeriInstanceHierTreeNode(unit, nullptr, nullptr, nullptr, 0);
    HierTreeNode *scope = new HierTreeNode;  // a generated scope of the holder's unit
    HierTreeNode *inst = new VeriInstanceHierTreeNode(unit, nullptr, nullptr, nullptr, 0);
    holder->AddChild("g", scope);
    holder->AddChild("i", inst);
    HierId *own = Ref("m1.u.x", top_), *below = Ref("m2.u.x", top_), *apart = Ref("m1.p.y", top_);
    for (HierId *ref : {own, below, apart}) ASSERT_NE(hier_tree::ResolveVeriHierId(ref, top_, nullptr, nullptr), nullptr);
    holder->AddVeriHierId(own);
    scope->AddVeriHierId(below);
    inst->AddVeriHierId(apart);
    // Each part from the name up: its identifier, "/" and its suffix when it has one.
    auto parts = [](const HierId *ref) {
        std::string text;
        for (const VeriExpression *part = ref->GetVeriName(); part; part = part->GetPrefix()) {
            text += std::string(text.empty() ? "" : " ") + (part->GetId() ? part->GetId()->Name() : "-");
            if (part->GetSuffixId()) text += std::string("/") + part->GetSuffixId()->Name();
        }
        return text;
    };
    struct Row {
        const char *restore;
        void (*undo)(Map *);
        const char *after;  // of the holder's own name
    };
    const Row rows[] = {
        {"names", hier_tree::RestoreHierRefNames, "- - -"},
        {"identifiers alone", hier_tree::RestoreHierRefNameIds, "-/u -/m1 -"},
    };
    for (const Row &row : rows) {
        Map names(POINTER_HASH);
        holder->BindHierRefNames(&names);
        EXPECT_EQ(names.Size(), 2u) << row.restore;
        EXPECT_EQ(parts(own), "x/u u/m1 m1") << row.restore;
        EXPECT_EQ(parts(below), "x/u u/m2 m2") << row.restore;
        EXPECT_EQ(parts(apart), "- - -") << row.restore;
        row.undo(&names);
        EXPECT_EQ(names.Size(), 0u) << row.restore;
        EXPECT_EQ(parts(own), row.after) << row.restore;
        // What the identifiers alone left is taken back for the next row.
        Map again(POINTER_HASH);
        holder->BindHierRefNames(&again);
        hier_tree::RestoreHierRefNames(&again);
        EXPECT_EQ(parts(own), "- - -") << row.restore;
        EXPECT_EQ(parts(below), "- - -") << row.restore;
    }
    HierTreeNode::DeleteTree(holder);
}

// Variable usage once per copy: three instances of one signature are one copy, two
// signatures two; a register read only through one instance's name, and a net written only
// through another's, are used or assigned in that copy alone, and the identifiers' own marks
// are back after each copy's are put in.
const char *kUsageDesign = R"(
module a; reg [3:0] q; endmodule
module c #(parameter K = 1) (input clk, input [3:0] d);
  reg [3:0] r;
  wire [3:0] v;
  always @(posedge clk) r <= d + K;
endmodule
module top (input clk, input [3:0] d, output [3:0] y);
  a a1(); a a2(); a a3();
  c #(1) c1(.clk(clk), .d(d));
  c #(2) c2(.clk(clk), .d(d));
  c #(2) c3(.clk(clk), .d(d));
  assign y = c1.r;
  assign c2.v = d;
endmodule
)";

TEST(HierTreeVarUsage, OncePerCopyWithTheUsesOfReferences)
{
    ResetReader();
    {
        MessageCollector collector;
        veri_file::Analyze(WriteTempFile("usage.sv", kUsageDesign).c_str(), SYSTEM_VERILOG, "work", 1);
        VeriModule *unit = veri_file::GetModule("top", 1, "work");
        ASSERT_NE(unit, nullptr);
        Array tops(1);
        tops.InsertLast(unit);
        Map *tree = hier_tree::Create(&tops, nullptr, nullptr);
        for (const std::string &m : collector.Take()) ASSERT_NE(m.rfind("E ", 0), 0u) << m;
        ASSERT_NE(tree, nullptr);
        HierTreeNode *top = static_cast<HierTreeNode *>(tree->GetValue("top"));
        ASSERT_NE(top, nullptr);
        // The two names of the top as written (the written one is known by its place).
        const VeriExpression *read = nullptr, *write = nullptr;
        const Array *items = unit->GetItems();
        for (unsigned i = 0; items && i < items->Size(); i++) {
            const VeriModuleItem *item = static_cast<const VeriModuleItem *>(items->At(i));
            const Array *assigns = item && item->GetClassId() == ID_VeriContinuousAssign ? item->GetNetAssigns() : nullptr;
            const VeriNetRegAssign *assign = assigns ? static_cast<const VeriNetRegAssign *>(assigns->At(0)) : nullptr;
            if (!assign) continue;
            if (assign->GetRValue() && assign->GetRValue()->IsHierarchicalName()) read = assign->GetRValue();
            if (assign->GetLValue() && assign->GetLValue()->IsHierarchicalName()) write = assign->GetLValue();
        }
        ASSERT_NE(read, nullptr);
        ASSERT_NE(write, nullptr);
        for (const VeriExpression *name : {read, write}) {
            HierId *ref = new HierId(name, top);
            ASSERT_NE(hier_tree::ResolveVeriHierId(ref, top, nullptr, nullptr), nullptr);
            top->AddVeriHierId(ref);
        }
        HierTreeNode *c1 = top->FindChild("c1"), *c2 = top->FindChild("c2"), *c3 = top->FindChild("c3");
        ASSERT_TRUE(c1 && c2 && c3);
        ASSERT_EQ(c2, c3);
        const VeriModule *c = c1->AsVeriInstance()->GetUnit();
        const VeriIdDef *r = c->LocalScope()->FindLocal("r"), *v = c->LocalScope()->FindLocal("v");
        ASSERT_TRUE(r && v);

        hier_tree::ClearVarUsageRuns();
        // top, a, and c twice.
        EXPECT_EQ(hier_tree::RunVarUsage(tree), 4u);
        EXPECT_EQ(hier_tree::RunVarUsage(tree), 0u);
        EXPECT_EQ(hier_tree::VarUsageRuns(), 4u);
        for (const std::string &m : collector.Take()) EXPECT_NE(m.rfind("E ", 0), 0u) << m;
        EXPECT_EQ(hier_tree::GetSynthesisInfo(top->FindChild("a1")), hier_tree::GetSynthesisInfo(top->FindChild("a3")));

        struct Row {
            const char *copy;
            const VeriIdDef *id;
            unsigned used, assigned;
        };
        const Row rows[] = {
            {"c1", r, 1, 1}, {"c2", r, 0, 1}, {"c1", v, 0, 0}, {"c2", v, 0, 1},
        };
        const unsigned own_used = r->IsUsed(), own_assigned = v->IsAssigned();
        EXPECT_EQ(own_used, 0u);
        for (const Row &row : rows) {
            const std::string what = std::string(row.copy) + "." + row.id->Name();
            HierTreeNode *node = top->FindChild(row.copy);
            const IdInfo *record = hier_tree::GetSynthesisInfo(node)->FindIdInfo(row.id);
            ASSERT_NE(record, nullptr) << what;
            EXPECT_EQ(record->IsUsageFlag(0), row.used) << what;
            EXPECT_EQ(record->IsUsageFlag(1), row.assigned) << what;
            // The copy's marks are the identifiers' while it is in force.
            Map saved(POINTER_HASH);
            hier_tree::ApplyVarUsageFlags(node, &saved);
            EXPECT_EQ(row.id->IsUsed(), row.used) << what;
            EXPECT_EQ(row.id->IsAssigned(), row.assigned) << what;
            hier_tree::RestoreVarUsageFlags(&saved, node);
            EXPECT_EQ(r->IsUsed(), own_used) << what;
            EXPECT_EQ(v->IsAssigned(), own_assigned) << what;
            EXPECT_EQ(hier_tree::GetSynthesisInfo(node)->FindIdInfo(row.id)->GetUsageFlags(), record->GetUsageFlags()) << what;
        }
        hier_tree::Delete();
    }
    ResetReader();
}

// The messages, one a line.
std::string Joined(const std::vector<std::string> &messages)
{
    std::string text;
    for (const std::string &m : messages) text += "\n" + m;
    return text;
}

// Elaboration through the tree analyses variable usage once per copy before any node
// elaborates: the usage warnings of every unit come before the first announcement, and each
// run of elaboration records each copy once (top, a, and c twice).
TEST(HierTreeVarUsage, ElaborationRecordsEachCopyBeforeAnyNodeElaborates)
{
    const std::string late_read = R"(
module p (input a, output reg y); reg t; always @* begin y = t; t = a; end endmodule
module q (input a, output reg y); reg s; always @* begin y = s; s = ~a; end endmodule
module top2 (input a, output y, z); p u(.a(a), .y(y)); q w(.a(a), .y(z)); endmodule
)";
    struct Case {
        const char *top;
        std::string design;
        unsigned copies;
        std::vector<std::string> messages;  // prefixes of the usage warnings and the first announcement, in order
    };
    const Case cases[] = {
        {"top", kUsageDesign, 4, {"I VERI-1018 compiling module 'top'"}},
        {"top2", late_read, 3,
         {"W VERI-2336 variable 't' is used before it is assigned", "W VERI-2336 variable 's' is used before it is assigned",
          "I VERI-1018 compiling module 'top2'"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.top);
        ResetReader();
        {
            MessageCollector collector;
            veri_file::Analyze(WriteTempFile("usage_elab.sv", c.design).c_str(), SYSTEM_VERILOG, "work", 1);
            VeriModule *unit = veri_file::GetModule(c.top, 1, "work");
            ASSERT_NE(unit, nullptr);
            Array tops(1);
            tops.InsertLast(unit);
            collector.Take();
            hier_tree::ClearVarUsageRuns();
            for (unsigned run = 1; run <= 2; run++) {
                Array *netlists = hier_tree::Elaborate(&tops, nullptr, nullptr, nullptr);
                ASSERT_NE(netlists, nullptr);
                delete netlists;
                EXPECT_EQ(hier_tree::VarUsageRuns(), run * c.copies);
                EXPECT_EQ(hier_tree::GetPhase(), 0);
                std::vector<std::string> kept;
                bool announced = false;
                for (const std::string &m : collector.Take()) {
                    EXPECT_NE(m.rfind("E ", 0), 0u) << m;
                    const bool first_announcement = run == 1 && m.rfind("I VERI-1018", 0) == 0 && !announced;
                    announced |= first_announcement;
                    if (first_announcement || m.rfind("W VERI-2336", 0) == 0) kept.push_back(m);
                }
                // The analysis of each unit runs once: the second run repeats no warning.
                const std::vector<std::string> expected = run == 1 ? c.messages : std::vector<std::string>();
                ASSERT_EQ(kept.size(), expected.size()) << run << Joined(kept);
                for (size_t i = 0; i < kept.size(); i++) EXPECT_EQ(kept[i].rfind(expected[i], 0), 0u) << run << kept[i];
            }
        }
        ResetReader();
    }
}

// Designs with references across instances elaborated through the tree 20 times in one
// process, with nets of other netlists allowed and not: every round writes the netlist of the
// first and leaves no tree, stack or record behind (LSan checks that nothing leaks).
TEST(HierTreeRefsRepeated, ReferenceDesignsWriteTheSameNetlistEachRound)
{
    const char *const units = R"(
module leaf (input clk, input [3:0] d); reg [3:0] x; always @(posedge clk) x <= d; endmodule
module mid (input clk, input [3:0] d); leaf u2(.clk(clk), .d(d)); endmodule
module src (input clk, input [3:0] d); reg [3:0] r; always @(posedge clk) r <= d ^ 4'h5; endmodule
module sib (output [3:0] y); assign y = a.r + 4'd1; endmodule
module drv (input clk, output [3:0] q); wire [3:0] w; reg [3:0] r; always @(posedge clk) r <= w; assign q = r; endmodule
module ua (input clk, input [3:0] d); reg [3:0] x; always @(posedge clk) x <= d; endmodule
module ub (input clk, input [3:0] d); reg [3:0] x; always @(posedge clk) x <= ~d; endmodule
module probe (output [3:0] o); assign o = u.x; endmodule
module mid_a (input clk, input [3:0] d, output [3:0] o); ua u(.clk(clk), .d(d)); probe p(.o(o)); endmodule
module mid_b (input clk, input [3:0] d, output [3:0] o); ub u(.clk(clk), .d(d)); probe p(.o(o)); endmodule
module upnet (output [3:0] y); assign y = top.g; endmodule
)";
    struct Design {
        const char *name;
        const char *body;  // of top (input clk, input [3:0] d, output [7:0] y)
        const char *written;  // a part of the netlist text
    };
    const Design designs[] = {
        {"two_levels_down", "  mid u1(.clk(clk), .d(d));\n  assign y = {4'd0, u1.u2.x};\n", "module mid"},
        {"upward_sibling", "  src a(.clk(clk), .d(d));\n  sib b(.y(y[3:0]));\n  assign y[7:4] = a.r;\n", "module sib"},
        {"reference_drives_net", "  drv a(.clk(clk), .q(y[3:0]));\n  assign a.w = d + 4'd3;\n  assign y[7:4] = 4'd0;\n",
         "module drv"},
        {"probes_of_two_units", "  mid_a ma(.clk(clk), .d(d), .o(y[3:0]));\n  mid_b mb(.clk(clk), .d(d), .o(y[7:4]));\n",
         "module probe_1"},
        {"net_of_the_top", "  wire [3:0] g = d ^ 4'h9;\n  upnet n(.y(y[3:0]));\n  assign y[7:4] = g;\n", "module upnet"},
    };
    for (const Design &d : designs) {
        for (const int external : {1, 0}) {
            SCOPED_TRACE(std::string(d.name) + (external ? " external nets" : " closed"));
            ResetReader();
            RuntimeVariables::SetInt("db_allow_external_nets", external);
            {
                MessageCollector collector;
                const std::string source =
                    std::string(units) + "module top (input clk, input [3:0] d, output [7:0] y);\n" + d.body + "endmodule\n";
                veri_file::Analyze(WriteTempFile("repeated_refs.sv", source).c_str(), SYSTEM_VERILOG, "work", 1);
                for (const std::string &m : collector.Take()) ASSERT_NE(m.rfind("E ", 0), 0u) << m;
                Array tops(1);
                tops.InsertLast(veri_file::GetModule("top", 1, "work"));
                std::string first;
                for (int round = 0; round < 20; round++) {
                    Array *netlists = hier_tree::Elaborate(&tops, nullptr, nullptr, nullptr);
                    for (const std::string &m : collector.Take()) EXPECT_NE(m.rfind("E ", 0), 0u) << round << " " << m;
                    ASSERT_TRUE(netlists && netlists->Size() == 1) << round;
                    std::ostringstream text;
                    VeriWrite writer;
                    EXPECT_EQ(writer.WriteNetlist(text, static_cast<Netlist *>(netlists->At(0))), 1u);
                    delete netlists;
                    if (round == 0) first = text.str();
                    EXPECT_EQ(text.str(), first) << round;
                    EXPECT_EQ(hier_tree::NodeStackDepth(), 0u);
                    EXPECT_EQ(hier_tree::GetCurrentSynthesisInfo(), nullptr);
                    EXPECT_EQ(hier_tree::NumSynthesisInfos(), 0u);
                    EXPECT_EQ(hier_tree::GetPhase(), 0);
                    EXPECT_EQ(hier_tree::GetTopNodes(), nullptr);
                }
                EXPECT_NE(first.find(d.written), std::string::npos) << first;
            }
            RuntimeVariables::SetInt("db_allow_external_nets", 1);
            ResetReader();
        }
    }
}

} // namespace

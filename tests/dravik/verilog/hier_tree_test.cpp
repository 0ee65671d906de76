// The hierarchy tree as a library: its message table, hand-built trees (attaching, copying
// and sharing nodes, their use counts and deletion, black-box placeholders), trees built from
// analysed units (folding, the units they protect from re-analysis, the state left after a
// run) and repeated build-elaborate-delete rounds.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Array.h"
#include "HierTreeNode.h"
#include "VeriHierTreeNode.h"
#include "Map.h"
#include "Message.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriWrite.h"
#include "VeriId.h"
#include "VeriModule.h"
#include "hier_tree.h"
#include "lex_helpers.h"
#include "veri_file.h"

namespace {

class HierTree : public ::testing::Test {
protected:
    void SetUp() override { ResetReader(); }
    void TearDown() override
    {
        hier_tree::Delete();
        ResetReader();
    }

    std::vector<std::string> Analyze(const std::string &text, const char *name = "hier_tree.sv")
    {
        MessageCollector collector;
        veri_file::Analyze(WriteTempFile(name, text).c_str(), SYSTEM_VERILOG, "work", 1);
        return collector.Take();
    }

    static VeriModule *Unit(const char *name) { return veri_file::GetModule(name, 1, "work"); }

    static bool Has(const std::vector<std::string> &messages, const std::string &part)
    {
        for (const std::string &m : messages)
            if (m.find(part) != std::string::npos) return true;
        return false;
    }
};

// Every format of the table answers its id, also from another buffer; a text one character
// off, and null, answer none.
TEST_F(HierTree, MessageTable)
{
    struct Row {
        const char *id;
        const char *format;
    };
    const Row rows[] = {
        {"HIER-1001", "saving hierarchy tree into '%s'"},
        {"HIER-1002", "save of hierarchy tree failed"},
        {"HIER-1003", "'%s' does not contain a known hierarchy tree format"},
        {"HIER-1004", "'%s' was created with a later hier_version_number; forward compatibility is not supported"},
        {"HIER-1005", "incorrect hier_version_number %s"},
        {"HIER-1006", "registering dependencies error: %s '%s' could not be found during restore"},
        {"HIER-1007", "hierarchy tree needs to be re-saved because '%s.%s.%s' has changed"},
        {"HIER-1008", "hierarchy tree needs to be re-saved because '%s.%s' has changed"},
        {"HIER-1009", "restore of hierarchy tree failed"},
        {"HIER-1011", "cannot create a hierarchy tree node from a SaveRestore object that is currently in save mode"},
        {"HIER-1012", "restoring hierarchy tree from '%s'"},
        {"HIER-1013", "could not find top-level module/unit; aborting hierarchy tree creation"},
        {"HIER-1014", "could not find path for '%s'; uniquify is aborted"},
    };
    EXPECT_EQ(hier_tree::MessageTableSize(), sizeof(rows) / sizeof(rows[0]));
    for (const Row &row : rows) {
        std::string copy = row.format;
        const char *id = hier_tree::GetMessageId(copy.c_str());
        ASSERT_NE(id, nullptr) << row.format;
        EXPECT_STREQ(id, row.id);
        std::string off = copy;
        off[off.size() / 2] = off[off.size() / 2] == 'x' ? 'y' : 'x';
        EXPECT_EQ(hier_tree::GetMessageId(off.c_str()), nullptr) << off;
        EXPECT_EQ(hier_tree::GetMessageId((copy + " ").c_str()), nullptr) << copy;
    }
    EXPECT_EQ(hier_tree::GetMessageId(nullptr), nullptr);
    // A format not in the table is still printed, without an id.
    MessageCollector collector;
    HierTreeNode node;
    node.Warning("could not find top-level module/unit; aborting hierarchy tree creation!");
    node.Error("could not find top-level module/unit; aborting hierarchy tree creation");
    const std::vector<std::string> messages = collector.Take();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].find("HIER-"), std::string::npos) << messages[0];
    EXPECT_NE(messages[1].find("HIER-1013"), std::string::npos) << messages[1];
}

// Attaching: a child that already has a parent is copied for the new one; a child attached
// again under another name moves (one entry); a shared child counts each user and goes with
// its last; counts never wrap below zero.
TEST_F(HierTree, HandBuiltTrees)
{
    HierTreeNode *a = new HierTreeNode, *b = new HierTreeNode;
    HierTreeNode *leaf = new BBHierTreeNode("leaf");
    HierTreeNode *stored = a->AddChild("x", leaf);
    EXPECT_EQ(stored, leaf);
    EXPECT_EQ(leaf->GetParent(), a);
    // Attached again to a under another name: still one entry.
    a->AddChild("y", leaf);
    EXPECT_EQ(a->CountChildOccurrences(leaf), 1u);
    EXPECT_EQ(a->FindChild("x"), nullptr);
    EXPECT_EQ(a->FindChild("y"), leaf);
    // Attached to b: b gets a copy of its own.
    HierTreeNode *copy = b->AddChild("y", leaf);
    ASSERT_NE(copy, leaf);
    EXPECT_EQ(copy->GetParent(), b);
    EXPECT_EQ(leaf->GetParent(), a);
    EXPECT_EQ(copy->GetClassId(), leaf->GetClassId());
    EXPECT_STREQ(copy->Name(), "leaf");
    EXPECT_TRUE(copy->IsBlackBox());
    EXPECT_TRUE(a->IsInSubtree(leaf));
    EXPECT_FALSE(b->IsInSubtree(leaf));

    // Sharing: the first user's entry becomes a use; two more entries of another node.
    HierTreeNode *shared = new UnresolvedHierNode("u");
    a->AddChild("s", shared);
    b->AddSharedChild("s1", shared);
    b->AddSharedChild("s2", shared);
    EXPECT_EQ(shared->GetParent(), nullptr);
    EXPECT_EQ(hier_tree::GetRefCount(shared), 3u);
    EXPECT_EQ(b->CountChildOccurrences(shared), 2u);
    EXPECT_TRUE(b->IsInSubtree(shared));
    // AddRefTree and ReleaseTree count a shared node once, not again through its parent.
    hier_tree::AddRefTree(b);
    EXPECT_EQ(hier_tree::GetRefCount(shared), 4u);
    hier_tree::ReleaseTree(b);
    EXPECT_EQ(hier_tree::GetRefCount(shared), 3u);
    EXPECT_EQ(hier_tree::GetRefCount(b), 0u);
    EXPECT_EQ(hier_tree::Release(b), 0u);  // never counted: stays 0
    delete b;                              // two uses go
    EXPECT_EQ(hier_tree::GetRefCount(shared), 1u);
    delete a;  // the last use: the shared node goes too (the sanitizer sees a leak or a double free)
    EXPECT_EQ(hier_tree::GetRefCount(shared), 0u);

    // A black-box placeholder keeps its flag through a copy.
    BBHierTreeNode box("bb");
    EXPECT_EQ(box.GetBlackBoxFlag(), 0u);
    box.SetBlackBoxFlag();
    std::unique_ptr<HierTreeNode> box_copy(box.Copy());
    EXPECT_EQ(static_cast<BBHierTreeNode *>(box_copy.get())->GetBlackBoxFlag(), 1u);
    EXPECT_EQ(box.GetClassId(), 0xC000000Eu);
    EXPECT_EQ(box.Elaborate(1), nullptr);
    EXPECT_EQ(UnresolvedHierNode("x").GetClassId(), 0xC000000Du);
}

// Deleting a very deep tree walks a list: no stack overflow on a 1 MB thread.
TEST_F(HierTree, DeepTreeDeletion)
{
    OnStackOf(1u << 20, [] {
        HierTreeNode *root = new HierTreeNode;
        HierTreeNode *at = root;
        for (int i = 0; i < 200000; i++) at = at->AddChild("c", new BBHierTreeNode("c"));
        delete root;
    });
}

const char *const kDesign = "module m #(parameter W = 4) (input [W-1:0] a, output [W-1:0] y);\n  assign y = ~a;\nendmodule\n"
                            "module mid (input [7:0] a, output [7:0] y);\n  m #(8) u(.a(a), .y(y));\nendmodule\n"
                            "module top (input [7:0] a, output [7:0] y, output [7:0] z, output [3:0] w);\n"
                            "  mid x1(.a(a), .y(y));\n  mid x2(.a(y), .y(z));\n  m u(.a(a[3:0]), .y(w));\nendmodule\n";

// A tree from analysed units: equal signatures share one node; the units are protected from
// re-analysis while it lives; elaboration answers the top's netlist and leaves the tree.
TEST_F(HierTree, TreeOfUnits)
{
    Analyze(kDesign);
    Array tops(1);
    tops.InsertLast(Unit("top"));
    MessageCollector collector;
    Map *tree = hier_tree::Create(&tops, nullptr, nullptr);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(hier_tree::GetPhase(), 0);
    HierTreeNode *top = static_cast<HierTreeNode *>(tree->GetValue("top"));
    ASSERT_NE(top, nullptr);
    HierTreeNode *x1 = top->FindChild("x1"), *x2 = top->FindChild("x2");
    ASSERT_NE(x1, nullptr);
    EXPECT_EQ(x1, x2);
    EXPECT_EQ(x1->GetParent(), nullptr);
    EXPECT_EQ(hier_tree::GetRefCount(x1), 2u);
    const VeriInstanceHierTreeNode *leaf = x1->FindChild("u") ? x1->FindChild("u")->AsVeriInstance() : nullptr;
    ASSERT_NE(leaf, nullptr);
    EXPECT_STREQ(leaf->GetSignature(), "m(W=8)");
    EXPECT_STREQ(top->FindChild("u")->AsVeriInstance()->GetSignature(), "m");
    EXPECT_TRUE(hier_tree::IsProtectedUnit(Unit("m")));

    // Re-analysing a unit of the live tree is refused.
    const std::vector<std::string> refused =
        Analyze("module m #(parameter W = 4) (input [W-1:0] a, output [W-1:0] y);\n  assign y = a;\nendmodule\n", "again.sv");
    EXPECT_TRUE(Has(refused, "hierarchy tree already exists for module 'm'; cannot overwrite")) << refused.size();

    // An existing tree is elaborated and kept.
    Array *netlists = hier_tree::Elaborate(&tops, nullptr, nullptr, nullptr);
    ASSERT_NE(netlists, nullptr);
    EXPECT_EQ(netlists->Size(), 1u);
    delete netlists;
    EXPECT_EQ(hier_tree::GetTopNodes(), tree);
    EXPECT_EQ(hier_tree::NumSynthesisInfos(), 0u);
    hier_tree::Delete();
    EXPECT_EQ(hier_tree::GetTopNodes(), nullptr);
    EXPECT_FALSE(hier_tree::IsProtectedUnit(Unit("m")));
    // No tops at all: a warning without a location, no tree.
    EXPECT_EQ(hier_tree::Create(nullptr, nullptr, nullptr), nullptr);
    const std::vector<std::string> messages = collector.Take();
    EXPECT_TRUE(Has(messages, "could not find top-level module/unit; aborting hierarchy tree creation"));
    // Once the tree is gone the unit can be analysed again.
    const std::vector<std::string> again =
        Analyze("module m #(parameter W = 4) (input [W-1:0] a, output [W-1:0] y);\n  assign y = a;\nendmodule\n", "again2.sv");
    EXPECT_FALSE(Has(again, "hierarchy tree already exists"));
}

// Instances of one unit share a node exactly when their values give one signature, whatever
// the order they come in: plain integers alike (by position or by name, or none at all) share
// one, a value, a name, an order or a count apart do not, nor do instances of another unit;
// a value the unit reads otherwise than it is written (a wrapped integer, a negation) still
// folds by the value it gives.
TEST_F(HierTree, SharedNodesFollowTheValues)
{
    const char *const units =
        "module m #(parameter W = 4) (input [W-1:0] a, output [W-1:0] y);\n  assign y = ~a;\nendmodule\n"
        "module m2 #(parameter W = 4) (input [W-1:0] a, output [W-1:0] y);\n  assign y = a;\nendmodule\n"
        "module n #(parameter A = 1, parameter B = 2) (input [A+B-1:0] a, output [A+B-1:0] y);\n  assign y = a;\nendmodule\n";
    struct Row {
        const char *first;  // the instance a
        const char *second; // the instance b
        bool shared;
        const char *a_signature, *b_signature;
    };
    const Row rows[] = {
        {"m #(8) a();", "m #(8) b();", true, "m(W=8)", "m(W=8)"},
        {"m #(8) a();", "m #(9) b();", false, "m(W=8)", "m(W=9)"},
        {"m #(.W(8)) a();", "m #(8) b();", true, "m(W=8)", "m(W=8)"},
        {"m a();", "m b();", true, "m", "m"},
        {"m #(4) a();", "m b();", true, "m", "m"},
        {"m #(8) a();", "m2 #(8) b();", false, "m(W=8)", "m2(W=8)"},
        {"n #(.A(1), .B(2)) a();", "n #(.B(1), .A(2)) b();", false, "n", "n(A=2,B=1)"},
        {"n #(3, 1) a();", "n #(1, 3) b();", false, "n(A=3,B=1)", "n(B=3)"},
        {"n #(3) a();", "n #(3, 1) b();", false, "n(A=3)", "n(A=3,B=1)"},
        {"m #(-1) a();", "m #(4294967295) b();", true, "m(W=-1)", "m(W=-1)"},
        {"m #(4294967295) a();", "m #(4294967295) b();", true, "m(W=-1)", "m(W=-1)"},
    };
    for (const Row &row : rows) {
        const std::string design = std::string(units) + "module top;\n  " + row.first + "\n  " + row.second + "\nendmodule\n";
        Analyze(design);
        Array tops(1);
        tops.InsertLast(Unit("top"));
        MessageCollector collector;
        Map *tree = hier_tree::Create(&tops, nullptr, nullptr);
        ASSERT_NE(tree, nullptr) << design;
        HierTreeNode *top = static_cast<HierTreeNode *>(tree->GetValue("top"));
        ASSERT_NE(top, nullptr) << design;
        HierTreeNode *a = top->FindChild("a"), *b = top->FindChild("b");
        ASSERT_TRUE(a && b && a->AsVeriInstance() && b->AsVeriInstance()) << design;
        EXPECT_EQ(a == b, row.shared) << design;
        EXPECT_STREQ(a->AsVeriInstance()->GetSignature(), row.a_signature) << design;
        EXPECT_STREQ(b->AsVeriInstance()->GetSignature(), row.b_signature) << design;
        hier_tree::Delete();
        collector.Take();
        ResetReader();
    }
}

// The usage marks of one elaborated copy: without a copy every operation marks and answers
// the identifier's own state; with one, the copy's record alone (nothing without a record),
// RAM candidacy only while its extraction is on and decided once per copy; a parameter keeps
// its used and assigned marks; an identifier's own word goes out and back whole.
TEST_F(HierTree, PerCopyUsageMarks)
{
    using Set = void (VeriIdDef::*)(SynthesisInfo *);
    using OwnSet = void (VeriIdDef::*)();
    using Query = unsigned (VeriIdDef::*)(const SynthesisInfo *) const;
    using OwnQuery = unsigned (VeriIdDef::*)() const;
    struct Row {
        const char *name;
        Set set;
        OwnSet own_set;
        Query query;
        OwnQuery own_query;
        unsigned word;  // the marks the setter leaves in a copy
    };
    const Row rows[] = {
        {"used", &VeriIdDef::SetUsedInInstance, &VeriIdDef::SetUsed, &VeriIdDef::IsUsedInInstance, &VeriIdDef::IsUsed, 0x1},
        {"used both", &VeriIdDef::SetUsedBothInInstance, &VeriIdDef::SetUsedBoth, &VeriIdDef::IsUsedSecondBitInInstance,
         &VeriIdDef::IsUsedSecondBit, 0x9},
        {"assigned both", &VeriIdDef::SetAssignedBothInInstance, &VeriIdDef::SetAssignedBoth,
         &VeriIdDef::IsAssignedSecondBitInInstance, &VeriIdDef::IsAssignedSecondBit, 0x6},
        {"bit 18", &VeriIdDef::SetAssignedBit18InInstance, &VeriIdDef::SetAssignedBit18, &VeriIdDef::IsAssignedBit18InInstance,
         &VeriIdDef::IsAssignedBit18, 0x4002},
        {"bit 19", &VeriIdDef::SetAssignedBit19InInstance, &VeriIdDef::SetAssignedBit19, &VeriIdDef::IsAssignedBit19InInstance,
         &VeriIdDef::IsAssignedBit19, 0x8002},
        {"bit 21", &VeriIdDef::SetUsageBit21InInstance, &VeriIdDef::SetUsageBit21, &VeriIdDef::IsUsageBit21InInstance,
         &VeriIdDef::IsUsageBit21, 0x20},
        {"analog event", &VeriIdDef::SetAssignedInAnalogEventInInstance, &VeriIdDef::SetAssignedInAnalogEvent,
         &VeriIdDef::IsAssignedInAnalogEventInInstance, &VeriIdDef::IsAssignedInAnalogEvent, 0x2000},
        {"used in digital", &VeriIdDef::SetUsedInDigitalInInstance, &VeriIdDef::SetUsedInDigital,
         &VeriIdDef::IsUsedInDigitalInInstance, &VeriIdDef::IsUsedInDigital, 0x1000},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        std::unique_ptr<VeriIdDef> by_copy(new VeriVariable(Strings::dup("a"))), own(new VeriVariable(Strings::dup("b")));
        // Without a copy: the own marks, exactly as the own operation leaves them.
        (by_copy.get()->*r.set)(nullptr);
        (own.get()->*r.own_set)();
        EXPECT_NE(own->GetVarUsageFlags(0), 0u);
        EXPECT_EQ(by_copy->GetVarUsageFlags(0), own->GetVarUsageFlags(0));
        EXPECT_EQ((by_copy.get()->*r.query)(nullptr), 1u);
        EXPECT_EQ((by_copy.get()->*r.query)(nullptr), (own.get()->*r.own_query)());
        // With a copy: its record alone; another copy and the identifier see nothing.
        std::unique_ptr<VeriIdDef> id(new VeriVariable(Strings::dup("c")));
        SynthesisInfo first(nullptr, "first"), second(nullptr, "second"), bare(nullptr, "bare");
        ASSERT_NE(first.CreateIdInfo(id.get()), nullptr);
        ASSERT_NE(second.CreateIdInfo(id.get()), nullptr);
        EXPECT_EQ(first.CreateIdInfo(id.get()), first.FindIdInfo(id.get()));
        (id.get()->*r.set)(&first);
        (id.get()->*r.set)(&bare);
        EXPECT_EQ(first.FindIdInfo(id.get())->GetUsageFlags(), r.word);
        EXPECT_EQ((id.get()->*r.query)(&first), 1u);
        EXPECT_EQ((id.get()->*r.query)(&second), 0u);
        EXPECT_EQ((id.get()->*r.query)(&bare), 0u);
        EXPECT_EQ(bare.FindIdInfo(id.get()), nullptr);
        EXPECT_EQ(id->GetVarUsageFlags(0), 0u);
    }
    // Bit 18 marks the identifier assigned in that copy.
    {
        std::unique_ptr<VeriIdDef> id(new VeriVariable(Strings::dup("d")));
        SynthesisInfo copy(nullptr, "copy");
        copy.CreateIdInfo(id.get());
        id->SetAssignedBit18InInstance(&copy);
        EXPECT_EQ(id->IsAssignedInInstance(&copy), 1u);
        EXPECT_EQ(id->IsAssigned(), 0u);
        id->ClearUsageBit21InInstance(&copy);
        EXPECT_EQ(copy.FindIdInfo(id.get())->GetUsageFlags(), 0x4002u);
    }
    // RAM candidacy per copy.
    struct Ram {
        const char *name;
        int extract;
        bool clear_first;
        unsigned candidate;
        unsigned decided;
    };
    const Ram rams[] = {
        {"extraction on", 1, false, 1, 1},
        {"extraction off", 0, false, 0, 0},
        {"decided against first", 1, true, 0, 1},
        {"off, cleared first", 0, true, 0, 0},
    };
    const unsigned was = RuntimeVariables::GetInt("veri_extract_dualport_rams");
    for (const Ram &r : rams) {
        SCOPED_TRACE(r.name);
        RuntimeVariables::SetInt("veri_extract_dualport_rams", (unsigned)r.extract);
        std::unique_ptr<VeriIdDef> id(new VeriVariable(Strings::dup("mem")));
        SynthesisInfo one(nullptr, "one"), other(nullptr, "other");
        one.CreateIdInfo(id.get());
        other.CreateIdInfo(id.get());
        if (r.clear_first) id->ClearDualPortRamCandidateInInstance(&one);
        id->SetDualPortRamCandidateInInstance(&one);
        EXPECT_EQ(id->IsDualPortRamCandidateInInstance(&one), r.candidate);
        EXPECT_EQ(one.FindIdInfo(id.get())->IsUsageFlag(8), r.decided);
        EXPECT_EQ(id->IsDualPortRamCandidateInInstance(&other), 0u);
        EXPECT_EQ(id->IsDualPortRamCandidate(), 0u);
        // The other copy decides for itself.
        id->SetDualPortRamCandidateInInstance(&other);
        EXPECT_EQ(id->IsDualPortRamCandidateInInstance(&other), (unsigned)r.extract);
    }
    RuntimeVariables::SetInt("veri_extract_dualport_rams", was);
    // A parameter's word holds its used and assigned marks alone, whatever it is given.
    {
        std::unique_ptr<VeriIdDef> param(new VeriParamId(Strings::dup("P")));
        param->SetUsed();
        EXPECT_EQ(param->GetVarUsageFlags(0), 1u);
        EXPECT_EQ(param->GetVarUsageFlags(1), 1u);
        param->SetVarUsageFlags(0x1ffff);
        EXPECT_EQ(param->GetVarUsageFlags(0), 3u);
        EXPECT_EQ(param->IsAssigned(), 1u);
        param->SetVarUsageFlags(0x2);
        EXPECT_EQ(param->IsUsed(), 0u);
        EXPECT_EQ(param->IsAssigned(), 1u);
    }
    // A variable's word: every mark out and back, the identifier's other flags untouched, a
    // fresh copy's record empty.
    {
        std::unique_ptr<VeriVariable> id(new VeriVariable(Strings::dup("e")));
        id->SetImplicitlyDeclared();
        id->SetUsageBit20();
        id->ClearDualPortRamCandidate();
        EXPECT_EQ(id->GetVarUsageFlags(0), 0x110u);
        EXPECT_EQ(id->GetVarUsageFlags(1), 0u);
        id->SetVarUsageFlags(0x1ffff);
        EXPECT_EQ(id->GetVarUsageFlags(0), 0xffffu);
        EXPECT_EQ(id->IsUsedOutsideModportInInstance(nullptr), 0u);
        id->SetVarUsageFlags(0);
        EXPECT_EQ(id->GetVarUsageFlags(0), 0u);
        EXPECT_EQ(id->IsImplicitlyDeclared(), 1u);
        EXPECT_EQ(id->IsRamCandidateVetoed(), 0u);
        // Each mark alone goes out and back as itself, touching no other.
        for (unsigned index = 0; index < 16; index++) {
            SCOPED_TRACE(index);
            id->SetVarUsageFlags(1u << index);
            EXPECT_EQ(id->GetVarUsageFlags(0), 1u << index);
            id->SetVarUsageFlags(0xffffu & ~(1u << index));
            EXPECT_EQ(id->GetVarUsageFlags(0), 0xffffu & ~(1u << index));
            EXPECT_EQ(id->IsImplicitlyDeclared(), 1u);
        }
        id->SetVarUsageFlags(0);
        SynthesisInfo copy(nullptr, "copy");
        id->SetUsed();
        EXPECT_EQ(copy.CreateIdInfo(id.get())->GetUsageFlags(), 0u);
        id->SetUsedOutsideModportInInstance(&copy);
        EXPECT_EQ(id->IsUsedOutsideModportInInstance(&copy), 1u);
    }
}

// A copy's records made in room reserved for them and beyond it: one record per identifier,
// each with marks of its own, all freed with the copy (the sanitizer checks).
TEST_F(HierTree, ReservedRecords)
{
    struct Case {
        const char *name;
        unsigned reserved;
        unsigned later;  // a second reservation once half the records are made
    };
    const Case cases[] = {
        {"none reserved", 0, 0}, {"fewer than made", 2, 0}, {"as many as made", 5, 0},
        {"more than made", 9, 0}, {"reserved twice", 2, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::unique_ptr<VeriIdDef>> ids;
        for (unsigned i = 0; i < 5; i++) ids.emplace_back(new VeriVariable(Strings::dup(("v" + std::to_string(i)).c_str())));
        SynthesisInfo copy(nullptr, "copy");
        copy.ReserveIdInfos(c.reserved);
        std::vector<IdInfo *> made;
        for (unsigned i = 0; i < ids.size(); i++) {
            if (i == 2) copy.ReserveIdInfos(c.later);
            IdInfo *record = copy.CreateIdInfo(ids[i].get());
            ASSERT_NE(record, nullptr);
            EXPECT_EQ(copy.CreateIdInfo(ids[i].get()), record);
            record->SetUsageFlags(1u << i);
            made.push_back(record);
        }
        ASSERT_NE(copy.GetIdInfos(), nullptr);
        EXPECT_EQ(copy.GetIdInfos()->Size(), ids.size());
        for (unsigned i = 0; i < ids.size(); i++) {
            EXPECT_EQ(copy.FindIdInfo(ids[i].get()), made[i]);
            EXPECT_EQ(made[i]->GetUsageFlags(), 1u << i);
            EXPECT_EQ(made[i]->HasDataTypeValue(), 1u);
        }
    }
}

// Fifty rounds of building, elaborating and deleting a tree in one process: each answers a
// netlist and leaves no tree, no record and no protected unit behind (the sanitizer checks
// what is freed).
TEST_F(HierTree, RepeatedRounds)
{
    Analyze(kDesign);
    Array tops(1);
    tops.InsertLast(Unit("top"));
    MessageCollector collector;
    for (int round = 0; round < 50; round++) {
        Array *netlists = hier_tree::Elaborate(&tops, nullptr, nullptr, nullptr);
        ASSERT_NE(netlists, nullptr) << round;
        EXPECT_EQ(netlists->Size(), 1u);
        delete netlists;
        EXPECT_EQ(hier_tree::GetTopNodes(), nullptr);
        EXPECT_EQ(hier_tree::GetPhase(), 0);
        EXPECT_EQ(hier_tree::NumSynthesisInfos(), 0u);
        EXPECT_EQ(hier_tree::NodeStackDepth(), 0u);
        EXPECT_EQ(hier_tree::GetCurrentSynthesisInfo(), nullptr);
        EXPECT_FALSE(hier_tree::IsProtectedUnit(Unit("m")));
    }
    collector.Take();
}

// Elaboration through the tree leaves nothing behind: after each run the node and record
// stacks are empty, no copy's record is current and the phase is idle, and a second run in
// the same process writes the same netlist (instance arrays, a black box, type parameters).
TEST_F(HierTree, SecondRunWritesTheSameNetlist)
{
    Analyze("module m #(parameter type T = logic [3:0]) (input T a, output T y);\n  assign y = ~a;\nendmodule\n"
            "module leaf #(parameter K = 1) (input [1:0] a, output [1:0] y);\n  assign y = a ^ K;\nendmodule\n"
            "module top (input [7:0] a, output [7:0] y, output [7:0] z, output [3:0] w, output [3:0] v);\n"
            "  leaf #(3) arr [3:0] (.a(a), .y(y));\n  m #(.T(logic [7:0])) u (.a(a), .y(z));\n  m k (.a(a[3:0]), .y(w));\n"
            "  nosuch #(.W(4)) b (.a(a[3:0]), .y(v));\nendmodule\n");
    Array tops(1);
    tops.InsertLast(Unit("top"));
    MessageCollector collector;
    std::string texts[2];
    for (int run = 0; run < 2; run++) {
        Array *netlists = hier_tree::Elaborate(&tops, nullptr, nullptr, nullptr);
        ASSERT_NE(netlists, nullptr) << run;
        ASSERT_EQ(netlists->Size(), 1u);
        std::ostringstream text;
        VeriWrite writer;
        EXPECT_EQ(writer.WriteNetlist(text, static_cast<Netlist *>(netlists->At(0))), 1u);
        delete netlists;
        texts[run] = text.str();
        EXPECT_EQ(hier_tree::NodeStackDepth(), 0u);
        EXPECT_EQ(hier_tree::GetCurrentSynthesisInfo(), nullptr);
        EXPECT_EQ(hier_tree::GetPhase(), 0);
        EXPECT_EQ(hier_tree::GetTopNodes(), nullptr);
    }
    EXPECT_NE(texts[0].find("arr[0]"), std::string::npos) << texts[0];
    EXPECT_NE(texts[0].find("nosuch"), std::string::npos) << texts[0];
    EXPECT_EQ(texts[0], texts[1]);
    collector.Take();
}

// A top whose parameter has no default is refused unless an override sets it under a key the
// top takes: its name (in any case), the top's name and a dot or a slash before it, the
// library's and the top's, and "$root." before those for a SystemVerilog unit only (an AMS
// unit may omit the default too).
TEST_F(HierTree, TopParameterWithoutDefaultSetByOverrides)
{
    struct Row {
        const char *key;
        unsigned mode;
        bool stands;
    };
    const Row rows[] = {
        {"N", SYSTEM_VERILOG, true},
        {"n", SYSTEM_VERILOG, true},
        {"p.N", SYSTEM_VERILOG, true},
        {"p/N", SYSTEM_VERILOG, true},
        {"work.p.N", SYSTEM_VERILOG, true},
        {"$root.p.N", SYSTEM_VERILOG, true},
        {"$root.p.N", VERILOG_AMS, false},
        {"work.p.n", VERILOG_AMS, true},
        {"q.N", SYSTEM_VERILOG, false},
        {"p.M", SYSTEM_VERILOG, false},
        {"q/N", SYSTEM_VERILOG, false},
        {"u.p.N", SYSTEM_VERILOG, false},
    };
    for (const Row &row : rows) {
        const std::string what = std::string(row.key) + (row.mode == SYSTEM_VERILOG ? " sv" : " ams");
        ResetReader();
        MessageCollector collector;
        veri_file::Analyze(WriteTempFile("no_default.v", "module p #(parameter N) (output [3:0] y);\n  assign y = N;\nendmodule\n")
                               .c_str(),
                           row.mode, "work", 1);
        Array tops(1);
        tops.InsertLast(Unit("p"));
        Map overrides(STRING_HASH);
        overrides.Insert(row.key, "5");
        hier_tree::SetTreeOnly(1);
        Map *tree = hier_tree::Create(&tops, nullptr, &overrides);
        hier_tree::SetTreeOnly(0);
        const std::vector<std::string> messages = collector.Take();
        std::string shown;
        for (const std::string &m : messages) shown += "\n" + m;
        EXPECT_EQ(tree != nullptr, row.stands) << what << shown;
        EXPECT_EQ(Has(messages, "VERI-2492"), !row.stands) << what << shown;
        hier_tree::Delete();
    }
}

// Interface, class and configuration designs elaborated 20 times in one process on each road
// write the same netlist every time and leave no tree state (LSan checks that nothing leaks):
// parameterised interfaces through generic modport ports, an instance array bound element by
// element, an interface holding a process, class specialisations read by value, a
// configuration rebinding one instance.
TEST_F(HierTree, InterfaceDesignsRepeated)
{
    struct Design {
        const char *name;
        const char *top;
        const char *source;
        const char *written;  // a part of the netlist text
    };
    const Design designs[] = {
        {"generic_modport_port", "top",
         "interface bus_if #(parameter int W = 8) (input logic clk);\n  logic req;\n  logic [W-1:0] data;\n  logic gnt;\n"
         "  modport dst (input req, data, clk, output gnt);\nendinterface\n"
         "module sink (interface.dst p, output logic [7:0] y);\n  assign p.gnt = p.req & p.data[0];\n"
         "  assign y = p.data ^ 8'h5a;\nendmodule\n"
         "module top (input logic clk, input logic r, input logic [7:0] d, output logic g, output logic [7:0] y);\n"
         "  bus_if b (.clk(clk));\n  assign b.req = r;\n  assign b.data = d;\n  assign g = b.gnt;\n  sink u (.p(b), .y(y));\n"
         "endmodule\n",
         "sink"},
        {"instance_array_by_element", "top",
         "interface dif (input logic [7:0] d);\n  logic [7:0] q;\n  assign q = d + 8'd1;\nendinterface\n"
         "module top (input logic [31:0] x, output logic [31:0] y);\n  dif a [3:0] (.d(x));\n"
         "  assign y = {a[3].q, a[2].q, a[1].q, a[0].q};\nendmodule\n",
         "module top"},
        {"interface_with_a_process", "top",
         "interface cnt_if (input logic clk);\n  logic [3:0] c;\n  always_ff @(posedge clk) c <= c + 4'd1;\nendinterface\n"
         "module rd (cnt_if p, output logic [3:0] y);\n  assign y = p.c;\nendmodule\n"
         "module top (input logic clk, output logic [3:0] y);\n  cnt_if i (.clk(clk));\n  rd u (.p(i), .y(y));\nendmodule\n",
         "rd"},
        {"class_specialisations", "top",
         "class C #(parameter int W = 4);\n  localparam int L = W * 2;\nendclass\n"
         "module top (output logic [7:0] y, output logic [7:0] z);\n  assign y = C#(8)::L;\n  assign z = C#(.W(3))::L;\n"
         "endmodule\n",
         "module top"},
        {"configuration", "cfg",
         "module m #(parameter W = 4) (input [3:0] a, output [3:0] y);\n  assign y = a + W;\nendmodule\n"
         "module m2 (input [3:0] a, output [3:0] y);\n  assign y = a ^ 4'd4;\nendmodule\n"
         "module top (input [3:0] a, output [3:0] y1, output [3:0] y2);\n  m u1 (.a(a), .y(y1));\n  m u2 (.a(a), .y(y2));\n"
         "endmodule\nconfig cfg;\n  design work.top;\n  instance top.u1 use work.m2;\nendconfig\n",
         "m2"},
    };
    for (const Design &d : designs) {
        for (const int tree : {1, 0}) {
            ResetReader();
            // Classes are reported for synthesis (VERI-9009); lowered here as the tool tests lower it.
            MessagePrinter::SetTypeOfId("VERI-9009", MESSAGE_WARNING);
            RuntimeVariables::SetInt("hierarchy_tree_based_elaboration", tree);
            Analyze(d.source, "repeated.sv");
            std::string first;
            for (int round = 0; round < 20; round++) {
                MessageCollector collector;
                Netlist *netlist = nullptr;
                Array *netlists = nullptr;
                if (tree) {
                    Array tops(1);
                    tops.InsertLast(Unit(d.top));
                    netlists = hier_tree::Elaborate(&tops, nullptr, nullptr, nullptr);
                    if (netlists && netlists->Size() == 1) netlist = static_cast<Netlist *>(netlists->At(0));
                } else if (veri_file::ElaborateTopUnit(d.top, "work", nullptr)) {
                    netlist = VeriModule::LastTopNetlist();
                }
                const std::vector<std::string> messages = collector.Take();
                ASSERT_NE(netlist, nullptr) << d.name << " tree " << tree << " round " << round << "\n"
                                            << (messages.empty() ? "" : messages.back());
                std::ostringstream text;
                VeriWrite writer;
                EXPECT_EQ(writer.WriteNetlist(text, netlist), 1u);
                delete netlists;
                if (round == 0) first = text.str();
                EXPECT_EQ(text.str(), first) << d.name << " tree " << tree << " round " << round;
                EXPECT_EQ(hier_tree::NodeStackDepth(), 0u);
                EXPECT_EQ(hier_tree::GetCurrentSynthesisInfo(), nullptr);
                EXPECT_EQ(hier_tree::GetPhase(), 0);
                EXPECT_EQ(hier_tree::GetTopNodes(), nullptr);
            }
            EXPECT_NE(first.find(d.written), std::string::npos) << d.name << " tree " << tree << "\n" << first;
            RuntimeVariables::SetInt("hierarchy_tree_based_elaboration", 0);
            MessagePrinter::ClearTypeOfId("VERI-9009");
        }
    }
}

// The tree alone (array, unknown, package and implicit nodes): built, shown and deleted in
// rounds, a refused construction among them; after each Delete no node, path or unit record
// is left. A copy of an array node for another parent owns copies of its elements.
TEST_F(HierTree, TreeAloneRounds)
{
    Analyze("package pk;\n  localparam int P = 2;\nendpackage\n"
            "module m #(parameter W = 1) (input a);\nendmodule\n"
            "module big (input a);\n  m u [0:1000000000] (.a(a));\nendmodule\n"
            "module top (input a);\n  import pk::*;\n  m #(P) arr [2:0] (.a(a));\n  nosuch n(.a(a));\n"
            "  module inner;\n    m k(.a(1'b0));\n  endmodule\nendmodule\n");
    Array tops(1), refused(1);
    tops.InsertLast(Unit("top"));
    refused.InsertLast(Unit("big"));
    MessageCollector collector;
    hier_tree::SetTreeOnly(1);
    for (int round = 0; round < 20; round++) {
        const bool refuse = round % 5 == 4;
        Map *tree = hier_tree::Create(refuse ? &refused : &tops, nullptr, nullptr);
        EXPECT_EQ(tree == nullptr, refuse) << round;
        if (tree) {
            std::vector<std::string> lines;
            hier_tree::CreateNodeLines([](const char *line, void *data) { static_cast<std::vector<std::string> *>(data)->push_back(line); },
                                       &lines);
            EXPECT_EQ(lines.size(), 9u) << round;
            EXPECT_EQ(lines.size() > 2 ? lines[2] : "", "node top.arr[2] instance m m(W=2) params: W=2") << round;
            HierTreeNode *top = static_cast<HierTreeNode *>(tree->GetValue("top"));
            HierTreeNode *arr = top ? top->FindChild("arr") : nullptr;
            ASSERT_NE(arr, nullptr);
            EXPECT_TRUE(arr->IsArrayInstanceNode());
            EXPECT_EQ(arr->GetChildren()->Size(), 3u);
            EXPECT_EQ(static_cast<VeriForGenOrArrayInstNode *>(arr)->GetOutermostArrayInstNode(), top);
            EXPECT_TRUE(top->FindChild("n") && top->FindChild("n")->IsUnresolved());
            EXPECT_TRUE(tree->GetValue("pk") && static_cast<HierTreeNode *>(tree->GetValue("pk"))->IsPackageNode());
            std::unique_ptr<HierTreeNode> holder(new HierTreeNode);
            HierTreeNode *copy = holder->AddChild("again", arr);
            EXPECT_NE(copy, arr);
            EXPECT_EQ(copy->GetChildren()->Size(), 3u);
            EXPECT_TRUE(hier_tree::HasExplicitUnitNode(Unit("m")));
            EXPECT_FALSE(hier_tree::HasExplicitUnitNode(Unit("big")));
            holder.reset();
        }
        hier_tree::Delete();
        EXPECT_EQ(hier_tree::GetTopNodes(), nullptr);
        EXPECT_EQ(hier_tree::GetPhase(), 0);
        EXPECT_EQ(hier_tree::NodeStackDepth(), 0u);
        EXPECT_EQ(hier_tree::CurrentConstructionNode(), nullptr);
        EXPECT_FALSE(hier_tree::HasExplicitUnitNode(Unit("m")));
        EXPECT_FALSE(hier_tree::IsProtectedUnit(Unit("m")));
    }
    hier_tree::SetTreeOnly(0);
    const std::vector<std::string> messages = collector.Take();
    EXPECT_TRUE(Has(messages, "illegal range [0:1000000000] in array instance 'u'"));
}

// Rounds with defparams, a path from the top's name written below it (a second pass) and
// dotted overrides, one in three refused: each tree shows the values, and Delete leaves no
// override table behind.
TEST_F(HierTree, DefparamRoundsLeaveNoTable)
{
    Analyze("module leaf #(parameter W = 1) (input a);\nendmodule\n"
            "module side (input a);\n  leaf n(.a(a));\n  defparam top.u2.W = 6;\nendmodule\n"
            "module top (input a);\n  leaf u1(.a(a));\n  leaf u2(.a(a));\n  side s(.a(a));\n  defparam u1.W = 3;\nendmodule\n"
            "module bad (input a);\n  leaf u(.a(a));\n  defparam u.NOPE = 1;\nendmodule\n");
    Array tops(1), refused(1);
    tops.InsertLast(Unit("top"));
    refused.InsertLast(Unit("bad"));
    Map overrides(STRING_HASH);
    overrides.Insert("s.n.W", "4");
    MessageCollector collector;
    hier_tree::SetTreeOnly(1);
    for (int round = 0; round < 20; round++) {
        const bool refuse = round % 3 == 2;
        Map *tree = hier_tree::Create(refuse ? &refused : &tops, nullptr, &overrides);
        EXPECT_EQ(tree == nullptr, refuse) << round;
        if (tree) {
            std::vector<std::string> lines;
            hier_tree::CreateNodeLines([](const char *line, void *data) { static_cast<std::vector<std::string> *>(data)->push_back(line); },
                                       &lines);
            const std::vector<std::string> expected = {
                "node top top top top",
                "node top.u1 instance leaf leaf(W=3) params: W=3",
                "node top.u2 instance leaf leaf(W=6) params: W=6",
                // A copy of its own for the override below it, alone in its signature: no number.
                "node top.s instance side side",
                "node top.s.n instance leaf leaf(W=4) params: W=4",
            };
            EXPECT_EQ(lines, expected) << round;
        }
        EXPECT_EQ(hier_tree::DefparamTableCount() > 0, !refuse) << round;
        hier_tree::Delete();
        EXPECT_EQ(hier_tree::DefparamTableCount(), 0u) << round;
        EXPECT_EQ(hier_tree::GetTopNodes(), nullptr);
    }
    hier_tree::SetTreeOnly(0);
    const std::vector<std::string> messages = collector.Take();
    EXPECT_TRUE(Has(messages, "'NOPE' is not declared under prefix 'u'"));
}

} // namespace

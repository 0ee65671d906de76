// Parse-tree roots: node locations, attributes and comments in the global maps, take-over
// construction and the base signatures.
#include <gtest/gtest.h>

#include "Array.h"
#include "Map.h"
#include "Strings.h"
#include "VeriConstVal.h"
#include "VeriExpression.h"
#include "VeriMisc.h"
#include "VeriTreeNode.h"
#include "tree_test_support.h"
#include "veri_yacc.h"

namespace {

// Builds nodes on the stack or heap, attaches attributes and comments to them and reads the result
// back through the node's getters. The attached arrays are kept in maps shared by all nodes, so
// the tests also watch when those maps appear and vanish, and who frees an array after it was
// taken, moved or cleared. Some tests expect the maps to be empty at their start.
class TreeNodeTest : public TreeBaseTest {};

// An attribute instance written in the source (it has a location).
class LocatedInstance : public VeriAttributeInstance {
public:
    LocatedInstance(const char *name, int value, LineFileWord linefile)
        : VeriAttributeInstance(name, new VeriIntVal(value))
    {
        // The base constructor is given no location, so it is set afterwards.
        _linefile = linefile;
    }
};

// One instance (with or without location) holding name = value.
VeriAttributeInstance *Instance(const char *name, int value, LineFileWord linefile)
{
    // Location 0 means none and gives a plain instance, the kind that the merge test calls a
    // kernel attribute.
    return linefile ? new LocatedInstance(name, value, linefile) : new VeriAttributeInstance(name, new VeriIntVal(value));
}

// The array and its instance pass to AddAttributeInstances, so callers do not free them.
Array *One(VeriAttributeInstance *instance)
{
    Array *a = new Array(1);
    a->InsertLast(instance);
    return a;
}

unsigned LiveInstances(const VeriTreeNode &node)
{
    unsigned n = 0;
    const Array *a = node.GetAttributes();
    // Slots can be null after a merge or a removal, so the array's size alone would count too
    // many.
    for (unsigned i = 0; a && i < a->Size(); i++) n += a->At(i) ? 1 : 0;
    return n;
}

// Adds up the specs of that name over all instances. This shows duplicates that GetAttribute
// hides, since it answers with a single value.
unsigned SpecsNamed(const VeriTreeNode &node, const char *name)
{
    unsigned n = 0;
    const Array *a = node.GetAttributes();
    for (unsigned i = 0; a && i < a->Size(); i++) {
        const VeriAttributeInstance *instance = static_cast<VeriAttributeInstance *>(a->At(i));
        // Null slots and instances without a spec map hold nothing to count.
        if (!instance || !instance->GetSpecs()) continue;
        MapIterator iter;
        for (iter.First(instance->GetSpecs()); MapItem *item = iter.Item(); iter.Next())
            n += Strings::equal(static_cast<const char *>(item->Key()), name) ? 1 : 0;
    }
    return n;
}

TEST_F(TreeNodeTest, LocationFromConstructorAndMacroExpansion)
{
    LineFileWord at12 = LineFile::Encode("top.v", 12);
    VeriTreeNode plain(at12);
    EXPECT_EQ(plain.Linefile(), at12);
    EXPECT_EQ(plain.GetLinefile(), at12);

    // Inside a macro expansion a node keeps only the file of its location.
    veri_yacc::SetInMacroExpansion(1);
    VeriTreeNode in_macro(at12);
    // The flag is global, so it is lowered before another node is made. The node above keeps the
    // location it got at construction.
    veri_yacc::SetInMacroExpansion(0);
    EXPECT_EQ(in_macro.Linefile(), LineFile::FileOnly(at12));
    EXPECT_EQ(LineFile::LineNumber(in_macro.Linefile()), 0u);
    EXPECT_TRUE(in_macro.IsProtected());   // a file-only location counts as protected
    EXPECT_FALSE(plain.IsProtected());

    // Without a scanner there is no current location.
    VeriTreeNode none;
    EXPECT_EQ(none.Linefile(), 0u);
}

TEST_F(TreeNodeTest, AddAttributeWithoutValueAttachesOne)
{
    VeriTreeNode node(LineFile::Encode("a.v", 1));
    node.AddAttribute("keep", nullptr);
    VeriExpression *value = node.GetAttribute("keep");
    ASSERT_NE(value, nullptr);
    EXPECT_TRUE(value->IsIntVal());
    // An attribute given without a value gets the integer 1.
    EXPECT_EQ(value->Integer(), 1);
    EXPECT_EQ(node.GetAttribute("other"), nullptr);

    // A null name attaches nothing (and frees the value).
    node.AddAttribute(nullptr, new VeriIntVal(7));
    EXPECT_EQ(LiveInstances(node), 1u);
}

TEST_F(TreeNodeTest, AddAttributeIntoExistingAndOverwrite)
{
    VeriTreeNode node(LineFile::Encode("a.v", 1));
    node.AddAttribute("a", new VeriIntVal(1));
    node.AddAttribute("b", new VeriIntVal(2), 1);   // into the newest instance
    EXPECT_EQ(LiveInstances(node), 1u);
    // With the last argument set, the value of a goes from 1 to 3 where it stands: still one
    // instance and one spec of that name, and b keeps its 2.
    node.AddAttribute("a", new VeriIntVal(3), 0, 1);   // overwrite the spec in place
    EXPECT_EQ(LiveInstances(node), 1u);
    EXPECT_EQ(SpecsNamed(node, "a"), 1u);
    EXPECT_EQ(node.GetAttribute("a")->Integer(), 3);
    EXPECT_EQ(node.GetAttribute("b")->Integer(), 2);
}

TEST_F(TreeNodeTest, AttachingInstancesMergesOrAccumulates)
{
    LineFileWord src = LineFile::Encode("a.v", 5);
    struct Case {
        const char *what;
        LineFileWord older_location;
        LineFileWord newer_location;
        int replace;
        // Size and live count differ in the first case: the newer instance takes the place of the
        // older one, whose slot stays behind as null, giving 2 slots with 1 live. Code that walks
        // the array must therefore expect null entries.
        unsigned slots;          // entries of the node's array, null slots included
        unsigned live;           // non-null instances
        unsigned specs_a;        // specs named "a"
        int value;               // GetAttribute("a")
    } cases[] = {
        {"kernel attribute updates an older kernel attribute", 0, 0, 0, 2, 1, 1, 2},
        {"kernel attribute beside a source attribute", src, 0, 0, 2, 2, 2, 2},
        {"source attributes accumulate", 0, src, 0, 2, 2, 2, 2},
        {"replace removes every older spec", src, 0, 1, 1, 1, 1, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        VeriTreeNode node(src);
        // The older value is 1 and the newer 2 in every case, so an expected 2 means that the
        // newest one wins, even where both specs are kept.
        node.AddAttributeInstances(One(Instance("a", 1, c.older_location)), 0);
        node.AddAttributeInstances(One(Instance("a", 2, c.newer_location)), c.replace);
        // Asserted because the next line reads through the pointer.
        ASSERT_NE(node.GetAttributes(), nullptr);
        EXPECT_EQ(node.GetAttributes()->Size(), c.slots);
        EXPECT_EQ(LiveInstances(node), c.live);
        EXPECT_EQ(SpecsNamed(node, "a"), c.specs_a);
        ASSERT_NE(node.GetAttribute("a"), nullptr);
        EXPECT_EQ(node.GetAttribute("a")->Integer(), c.value);
    }
}

TEST_F(TreeNodeTest, RemoveAttributeCountsInstances)
{
    VeriTreeNode node(LineFile::Encode("a.v", 1));
    EXPECT_EQ(node.RemoveAttribute("a"), 0u);   // no attributes at all
    node.AddAttributeInstances(One(Instance("a", 1, LineFile::Encode("a.v", 1))), 0);
    node.AddAttributeInstances(One(Instance("a", 2, LineFile::Encode("a.v", 2))), 0);
    // Puts b beside the second a, so that removing a later empties one instance but not the other.
    node.AddAttribute("b", new VeriIntVal(3), 1);   // joins the newest instance
    EXPECT_EQ(node.RemoveAttribute("zz"), 0u);
    EXPECT_EQ(LiveInstances(node), 2u);
    // The result counts instances that held the name, here two, and not instances that were
    // deleted, which is one.
    EXPECT_EQ(node.RemoveAttribute("a"), 2u);
    // The instance that held only "a" is gone; the one that also held "b" stays.
    EXPECT_EQ(LiveInstances(node), 1u);
    EXPECT_EQ(node.GetAttribute("a"), nullptr);
    EXPECT_EQ(node.GetAttribute("b")->Integer(), 3);
}

TEST_F(TreeNodeTest, AttributeMapLivesWhileSomeNodeHasAttributes)
{
    // Holds only if no earlier test left a node with attributes behind.
    EXPECT_EQ(VeriTreeNode::GetAttributeMap(), nullptr);
    VeriTreeNode *first = new VeriTreeNode(LineFile::Encode("a.v", 1));
    VeriTreeNode *second = new VeriTreeNode(LineFile::Encode("a.v", 2));
    first->AddAttribute("a", nullptr);
    second->AddAttribute("a", nullptr);
    EXPECT_NE(VeriTreeNode::GetAttributeMap(), nullptr);
    // The second node still has an attribute, so the map must outlive the first; it goes with the
    // last entry.
    delete first;
    EXPECT_NE(VeriTreeNode::GetAttributeMap(), nullptr);
    delete second;
    EXPECT_EQ(VeriTreeNode::GetAttributeMap(), nullptr);

    VeriTreeNode third(LineFile::Encode("a.v", 3));
    third.AddAttribute("a", nullptr);
    EXPECT_NE(VeriTreeNode::GetAttributeMap(), nullptr);
    // Taking the attributes also removes the node's entry, which was the last, so the map
    // disappears although the node lives on.
    Array *taken = third.TakeAttributes();
    EXPECT_EQ(VeriTreeNode::GetAttributeMap(), nullptr);
    EXPECT_EQ(third.GetAttributes(), nullptr);
    // The array taken belongs to the caller, who frees it together with its instances.
    VeriNode::DeleteNodeArray(taken);
}

TEST_F(TreeNodeTest, ClearingTheMapsLeavesNodesSafe)
{
    VeriTreeNode *node = new VeriTreeNode(LineFile::Encode("a.v", 1));
    node->AddAttribute("a", nullptr);
    Array *comments = new Array(1);
    comments->InsertLast(new VeriCommentNode(LineFile::Encode("a.v", 1)));
    node->AddComments(comments, 0);
    // Both maps are cleared while the node is still alive, so that its getters and its destructor
    // run against maps that no longer know it.
    VeriTreeNode::ClearAttributeMap();
    VeriTreeNode::ClearCommentMap();
    EXPECT_EQ(node->GetAttributes(), nullptr);
    EXPECT_EQ(node->GetComments(), nullptr);
    delete node;   // nothing left to free twice
}

TEST_F(TreeNodeTest, InternalAttributesStayOutOfSignatures)
{
    VeriTreeNode bare(LineFile::Encode("a.v", 1));
    VeriTreeNode internal(LineFile::Encode("a.v", 1));
    VeriTreeNode visible(LineFile::Encode("a.v", 1));
    // This name begins with a blank and "keep" does not. Location and value are the same on both
    // nodes, so the name alone decides whether the attribute changes the signature.
    internal.AddAttribute(" orig_id_name", new VeriIntVal(4));
    visible.AddAttribute("keep", new VeriIntVal(4));
    EXPECT_EQ(bare.CalculateSignature(), 0xC000000Bu);
    EXPECT_EQ(internal.CalculateSignature(), bare.CalculateSignature());
    EXPECT_EQ(internal.CalculateElabSignature(), bare.CalculateElabSignature());
    EXPECT_NE(visible.CalculateSignature(), bare.CalculateSignature());
}

TEST_F(TreeNodeTest, CommentsInOrderAndTakeOverConstruction)
{
    VeriTreeNode *from = new VeriTreeNode(LineFile::Encode("a.v", 7));
    // Each comment is made on the heap because the array that receives it, and then the node, take
    // it over.
    auto comment = [](const char *text) {
        VeriCommentNode *c = new VeriCommentNode(LineFile::Encode("a.v", 7));
        c->AppendCommentString(text);
        return c;
    };
    Array *back = new Array(1);
    back->InsertLast(comment("// second\n"));
    from->AddComments(back, 0);
    Array *front = new Array(1);
    front->InsertLast(comment("// first\n"));
    // The second argument 1 puts the new comments before those already there, so the order in the
    // end is first, second, although they were added the other way round.
    from->AddComments(front, 1);
    from->AddAttribute("a", new VeriIntVal(9));

    // This constructor moves the comments and attributes over instead of copying them, which
    // leaves the old node with neither.
    VeriTreeNode rebuilt(from, 1);
    EXPECT_EQ(rebuilt.Linefile(), from->Linefile());
    EXPECT_EQ(from->GetComments(), nullptr);
    EXPECT_EQ(from->GetAttributes(), nullptr);
    // Deleted before the checks below, so they would read freed memory if the new node still
    // shared anything with the old one.
    delete from;

    const Array *comments = rebuilt.GetComments();
    ASSERT_NE(comments, nullptr);
    ASSERT_EQ(comments->Size(), 2u);
    EXPECT_STREQ(static_cast<VeriCommentNode *>(comments->At(0))->GetCommentString(), "// first\n");
    EXPECT_STREQ(static_cast<VeriCommentNode *>(comments->At(1))->GetCommentString(), "// second\n");
    ASSERT_NE(rebuilt.GetAttribute("a"), nullptr);
    EXPECT_EQ(rebuilt.GetAttribute("a")->Integer(), 9);
}

TEST_F(TreeNodeTest, CommentTextTests)
{
    struct Case {
        // Up to two pieces and a closing null, at which the loop below stops.
        const char *pieces[3];
        unsigned block;
        // A line comment is complete once its newline has arrived, a block comment once its
        // closing mark has. Text with no comment opening is not complete, but a node without any
        // text is.
        unsigned complete;
    } cases[] = {
        {{nullptr}, 0, 1},
        {{"// a", nullptr}, 0, 0},
        {{"// a", "\n", nullptr}, 0, 1},
        {{"/* a ", nullptr}, 1, 0},
        {{"/* a ", "*/", nullptr}, 1, 1},
        {{"a", nullptr}, 0, 0},
    };
    for (const Case &c : cases) {
        VeriCommentNode node(LineFile::Encode("a.v", 1));
        std::string joined;
        for (const char *p : c.pieces) {
            if (!p) break;
            // Appending piece by piece shows that completeness is judged on the joined text: "//
            // a" alone gives 0 and the newline after it turns that into 1.
            node.AppendCommentString(p);
            joined += p;
        }
        // Appending null leaves the text as it was, so the expectations are the same as without
        // it.
        node.AppendCommentString(nullptr);
        SCOPED_TRACE(joined);
        EXPECT_EQ(node.IsBlockComment(), c.block);
        EXPECT_EQ(node.IsComplete(), c.complete);
        if (c.pieces[0]) {
            EXPECT_STREQ(node.GetCommentString(), joined.c_str());
        } else {
            // A node that never received text returns null, not an empty string.
            EXPECT_EQ(node.GetCommentString(), nullptr);
        }
    }
}

TEST_F(TreeNodeTest, SmallSharedHelpers)
{
    VeriTreeNode node(LineFile::Encode("a.v", 42));
    EXPECT_EQ(VeriTreeNode::GetLineNumber(&node), 42u);
    EXPECT_EQ(VeriTreeNode::GetLineNumber(nullptr), 0u);
    node.AddAttribute("no_ram", nullptr);
    // Joins the instance made by the line above, so the lookups below must find both names within
    // one instance.
    node.AddAttribute("keep", nullptr, 1);
    EXPECT_TRUE(VeriTreeNode::AttributesContain("no_ram", node.GetAttributes()));
    EXPECT_TRUE(VeriTreeNode::AttributesContain("keep", node.GetAttributes()));
    EXPECT_FALSE(VeriTreeNode::AttributesContain("force_ram", node.GetAttributes()));
    EXPECT_FALSE(VeriTreeNode::AttributesContain("no_ram", nullptr));
    EXPECT_FALSE(VeriTreeNode::AttributesContain(nullptr, node.GetAttributes()));
    node.AddAttributeInstances(nullptr, 1);   // nothing to attach
    node.AddComments(nullptr, 0);
    EXPECT_EQ(node.GetComments(), nullptr);

    Array *nodes = new Array(3);
    nodes->InsertLast(new VeriIntVal(1));
    // A null between two nodes must neither stop the deletion nor break it, and the nodes may be
    // of different classes.
    nodes->InsertLast(nullptr);
    nodes->InsertLast(new VeriCommentNode(0));
    VeriNode::DeleteNodeArray(nodes);
    VeriNode::DeleteNodeArray(nullptr);
}

TEST_F(TreeNodeTest, CompilerDirectivesKeepTheirValues)
{
    // The last argument 1 marks the value as a token, which IsToken reports below.
    VeriCompilerDirectiveUnsigned nettype("default_nettype", 395, 1);
    VeriCompilerDirectiveDouble scale("default_decay_time", 2.5);
    VeriCompilerDirectiveString discipline("default_discipline", "electrical");
    VeriCompilerDirectiveExpr expr("default_transition", new VeriIntVal(3));
    VeriCompilerDirective plain("celldefine");
    struct Case {
        // The cases go through the base pointer, so the class id has to come from the object's own
        // kind.
        const VeriCompilerDirective *d;
        unsigned class_id;
        const char *name;
    } cases[] = {
        {&nettype, 0xC00000E4u, "default_nettype"},
        {&scale, 0xC00000E5u, "default_decay_time"},
        {&discipline, 0xC00000E6u, "default_discipline"},
        {&expr, 0xC00000E7u, "default_transition"},
        {&plain, 0xC00000E3u, "celldefine"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.d->GetClassId(), c.class_id);
        EXPECT_STREQ(c.d->GetName(), c.name);
    }
    EXPECT_EQ(nettype.GetUnsignedValue(), 395u);
    EXPECT_TRUE(nettype.IsToken());
    EXPECT_EQ(scale.GetDoubleValue(), 2.5);
    EXPECT_STREQ(discipline.GetStringValue(), "electrical");
    EXPECT_EQ(expr.GetExprValue()->Integer(), 3);
    // Kinds answer only for their own value; an expression handed to another kind is freed.
    EXPECT_EQ(plain.GetStringValue(), nullptr);
    EXPECT_EQ(plain.GetUnsignedValue(), 0u);
    plain.SetExprValue(new VeriIntVal(1));
    EXPECT_EQ(plain.GetExprValue(), nullptr);
    discipline.SetStringValue(nullptr);   // the value is never null
    EXPECT_STREQ(discipline.GetStringValue(), "electrical");
    expr.SetExprValue(new VeriIntVal(4));
    EXPECT_EQ(expr.GetExprValue()->Integer(), 4);
    VeriExpression *old_value = expr.GetExprValue();
    // Still owned by the test after the first call below, which finds no such child and returns 0,
    // so it can be handed over in the second.
    VeriIntVal *replacement = new VeriIntVal(5);
    EXPECT_EQ(expr.ReplaceChildTreeNode(replacement, replacement, 0), 0u);   // not a child
    // With the last argument 1 the call also disposes of the old value, which nothing here
    // deletes; the pointer must not be used afterwards.
    EXPECT_EQ(expr.ReplaceChildTreeNode(old_value, replacement, 1), 1u);
    EXPECT_EQ(expr.GetExprValue()->Integer(), 5);
}

} // namespace

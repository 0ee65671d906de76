// Identifier classes: what the constructors check and store, and the links the
// destructors cut.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Array.h"
#include "Message.h"
#include "Strings.h"
#include "VeriConstVal.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriMisc.h"
#include "VeriModule.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "VeriValue_Elab.h"
#include "tree_test_support.h"
#include "veri_file.h"

namespace {

// Builds identifier nodes by hand, without parsing source, and checks three things: the messages
// their constructors record, the values they store, and the pointers left behind when one end of a
// link is deleted. Identifiers, scopes and module items point at each other, so the destructor
// tests delete one side and then ask the surviving side, which must answer null. Several tests
// compare little or nothing and depend on AddressSanitizer to notice a leak or a double free. The
// analysis mode is static state on VeriNode, so where a result depends on it the test sets it just
// before the step concerned.
class IdTest : public TreeBaseTest {};

// ---- Instance identifiers ----

// One port connection of a test row: "a" ordered name, ".a" named, "*" .*, "" open,
// "-" a null (skipped) position.
VeriExpression *Connection(const std::string &c)
{
    if (c == "-") return nullptr;
    // Tested before the character lookup below: an empty string stands for an open position, which
    // is a node of its own and not the null that "-" gives.
    if (c.empty()) return new VeriPortOpen();
    if (c == "*") return new VeriDotStar();
    // The dot is cut off, so ".a" gives the formal name "a". The actual is a reference to x
    // whatever the row's source text says, since that text serves just as the trace label.
    if (c[0] == '.') return new VeriPortConnect(Strings::dup(c.c_str() + 1), new VeriIdRef(Strings::dup("x")));
    return new VeriIdRef(Strings::dup(c.c_str()));
}

TEST_F(IdTest, InstanceConnectionLists)
{
    struct Case {
        const char *source;
        std::vector<std::string> connections;
        // Size of the list after construction, which can be less than what was passed. A null is
        // dropped, and so is an open position standing alone, so {""} gives 0; between others it
        // counts, so {"a", "", "b"} gives 3.
        unsigned kept;
        std::vector<std::string> ids;   // messages in order
    } cases[] = {
        {"m u();", {"-"}, 0, {}},
        {"m u( );", {""}, 0, {}},
        {"m u(a, , b);", {"a", "", "b"}, 3, {}},
        {"m u(.a(x), y);", {".a", "y"}, 2, {"VERI-1162"}},
        {"m u(y, , .a(x));", {"y", "", ".a"}, 3, {"VERI-1162", "VERI-2523"}},
        {"m u(.a(x), , .b(y));", {".a", "", ".b"}, 3, {"VERI-2523"}},
        {"m u(.*, .*);", {"*", "*"}, 2, {"VERI-1565"}},
        {"m u(.*, .*, .a(x));", {"*", "*", ".a"}, 3, {"VERI-1565", "VERI-1565"}},
        {"m u(.*, a);", {"*", "a"}, 2, {"VERI-1162"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.source);
        RecordedMessages().clear();
        // All rows run in one test and repeat ids such as VERI-1162, so both the recorded messages
        // and the printer's table of duplicates are emptied before each row.
        MessagePrinter::ClearDuplicateTable();
        Array *connections = new Array(2);
        for (const std::string &s : c.connections) connections->InsertLast(Connection(s));
        VeriInstId inst(Strings::dup("u"), nullptr, connections);
        EXPECT_EQ(inst.GetPortConnects()->Size(), c.kept);
        // Compares whole vectors, so number and order count: {"y", "", ".a"} must give VERI-1162
        // and then VERI-2523, and an empty list demands silence.
        EXPECT_EQ(Ids(), c.ids);
    }
}

TEST_F(IdTest, InstanceArrayRanges)
{
    struct Case {
        const char *source;
        // A function instead of a ready node, so a range is allocated when its row is reached. If
        // the ASSERT below ends the test early, no ranges of later rows are left over.
        VeriRange *(*make)();
        std::string message;   // empty: none
    } cases[] = {
        {"m u[3:0]();", [] { return new VeriRange(new VeriIntVal(3), new VeriIntVal(0)); }, ""},
        {"m u[$:0]();", [] { return new VeriRange(new VeriDollar(), new VeriIntVal(0)); },
         "illegal range [$:0] in array instance 'u'"},
        {"m u[*]();", [] { return new VeriRange(nullptr, nullptr, VERI_MUL); }, "illegal range [*] in array instance 'u'"},
        {"m u[int]();", [] { return new VeriRange(new VeriDataType(VERI_INT), nullptr); },
         // The range is quoted as the printer writes it: a data type ends with a blank.
         "illegal range [int ] in array instance 'u'"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.source);
        RecordedMessages().clear();
        VeriRange *range = c.make();
        VeriInstId inst(Strings::dup("u"), range, nullptr);
        // Stands ahead of the branch on the message, so it covers illegal ranges too: [$:0] is
        // reported, yet the constructor keeps the range and marks it unpacked. Reading range here
        // relies on it not having been deleted.
        EXPECT_TRUE(range->IsUnpackedDimension());
        if (c.message.empty()) {
            EXPECT_TRUE(RecordedMessages().empty());
            continue;
        }
        // Must be an ASSERT, because the next lines index element 0.
        ASSERT_EQ(RecordedMessages().size(), 1u);
        EXPECT_EQ(RecordedMessages()[0].type, MESSAGE_ERROR);
        EXPECT_EQ(RecordedMessages()[0].id, "VERI-2494");
        EXPECT_EQ(RecordedMessages()[0].text, c.message);
    }
}

TEST_F(IdTest, InstanceArrayChainIsCheckedPerDimension)
{
    VeriRange *chain = new VeriRange(new VeriIntVal(1), new VeriIntVal(0));
    chain->Append(new VeriRange(new VeriIntVal(2), new VeriDollar()));
    VeriInstId inst(Strings::dup("w"), chain, nullptr);
    // The first dimension [1:0] is legal and adds no message. The single error quotes just the
    // offending [2:$], not the whole chain.
    ASSERT_EQ(RecordedMessages().size(), 1u);
    EXPECT_EQ(RecordedMessages()[0].text, "illegal range [2:$] in array instance 'w'");
    // The mark reaches the second link of the chain as well, even though that link was the one
    // reported.
    EXPECT_TRUE(chain->GetNext()->IsUnpackedDimension());
}

// ---- Constructors that derive what they store ----

TEST_F(IdTest, FunctionKindDependsOnTheMode)
{
    VeriFunctionId verilog(Strings::dup("display"));
    EXPECT_EQ(verilog.GetFunctionType(), 0u);
    // The same name is tried on both sides of this switch: "display" gives 0 before it and its
    // system function id after it.
    VeriNode::SetAnalysisMode(5);
    VeriFunctionId sv(Strings::dup("display"));
    VeriFunctionId plain(Strings::dup("my_function"));
    EXPECT_EQ(sv.GetFunctionType(), VeriNode::GetSystemFunctionId("display"));
    // Keeps the comparison above from passing with 0 on both sides.
    EXPECT_NE(sv.GetFunctionType(), 0u);
    EXPECT_EQ(plain.GetFunctionType(), 0u);
}

TEST_F(IdTest, NamesFromTokensAndNodes)
{
    VeriOperatorId plus(VERI_PLUS);
    EXPECT_STREQ(plus.Name(), "+");
    EXPECT_EQ(plus.GetOperatorToken(), static_cast<int>(VERI_PLUS));

    VeriPrototypeId from_node(static_cast<VeriExpression *>(new VeriIdRef(Strings::dup("sig"))));
    EXPECT_STREQ(from_node.Name(), "sig");
    // The cast chooses the constructor that takes an expression, as a bare nullptr has no type to
    // choose by. Without a node the name is null, not an empty string.
    VeriPrototypeId without_node(static_cast<VeriExpression *>(nullptr));
    EXPECT_EQ(without_node.Name(), nullptr);

    VeriVariable v(Strings::dup("mem"), new VeriRange(new VeriIntVal(0), new VeriIntVal(7)));
    ASSERT_NE(v.GetDimensions(), nullptr);
    EXPECT_TRUE(v.GetDimensions()->IsUnpackedDimension());
}

// The kinds that hold unpacked dimensions answer the chain given last as their dimension
// list, marked unpacked (the earlier chain is deleted); another kind refuses a chain.
TEST_F(IdTest, DimensionListsOfTheKindsThatHoldOne)
{
    struct Case {
        const char *what;
        // The identifiers are built before the mode is set below, so for the parameter it is the
        // mode at the SetDimensions calls that has to allow the chain.
        VeriIdDef *id;
        bool holds;
    } const cases[] = {
        {"variable", new VeriVariable(Strings::dup("v")), true},
        {"instance", new VeriInstId(Strings::dup("u"), nullptr, nullptr), true},
        {"parameter", new VeriParamId(Strings::dup("p")), true},
        {"block", new VeriBlockId(Strings::dup("b")), false},
    };
    // Parameters take unpacked dimensions from SystemVerilog on.
    VeriNode::SetAnalysisMode(SYSTEM_VERILOG);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.id->GetDimensionList(), nullptr);
        // The count is cumulative, so each row compares with its own starting value.
        const unsigned errors = MessagePrinter::ErrorCount();
        c.id->SetDimensions(new VeriRange(new VeriIntVal(0), new VeriIntVal(3)));
        VeriRange *last = new VeriRange(new VeriIntVal(7), new VeriIntVal(0));
        c.id->SetDimensions(last);
        // A null chain is ignored: it neither clears the stored dimensions nor counts as a
        // refusal. The block therefore ends with 2 errors from three calls, and the other kinds
        // still hold last.
        c.id->SetDimensions(nullptr);
        if (c.holds) {
            EXPECT_EQ(c.id->GetDimensionList(), last);
            EXPECT_TRUE(last->IsUnpackedDimension());
            // One dimension, not two: the second chain replaced the first instead of being
            // appended to it.
            EXPECT_EQ(c.id->DimensionCount(), 1u);
            EXPECT_EQ(MessagePrinter::ErrorCount(), errors);
        } else {
            EXPECT_EQ(c.id->GetDimensionList(), nullptr);
            EXPECT_EQ(MessagePrinter::ErrorCount(), errors + 2);
        }
        delete c.id;
    }
}

TEST_F(IdTest, SetNameCopiesTheText)
{
    VeriBlockId block(Strings::dup("blk"));
    char text[] = "renamed";
    // The argument is a local array, so keeping its address would leave the identifier pointing
    // into this stack frame. The returned pointer is the identifier's own copy, the same one
    // Name() gives, and is not freed here.
    const char *stored = block.SetName(text);
    EXPECT_STREQ(stored, "renamed");
    EXPECT_NE(stored, text);
    EXPECT_EQ(block.Name(), stored);
}

// ---- Links cut by destructors ----

TEST_F(IdTest, DeletingAModuleIdLeavesItsUnitWithoutOne)
{
    VeriModuleId *id = new VeriModuleId(Strings::dup("top"));
    // Passing the identifier as owner links both ways: the scope answers it as Owner() and the
    // identifier answers the scope. The module built next adds its own pair of links.
    VeriScope *scope = new VeriScope(nullptr, id);
    VeriModule *module = new VeriModule(id, nullptr, nullptr, nullptr, scope);
    EXPECT_EQ(id->GetModule(), module);
    EXPECT_EQ(id->ScopeOfDeclaredItem(), scope);
    EXPECT_EQ(scope->Owner(), id);
    EXPECT_STREQ(module->Name(), "top");

    // The identifier goes first here, although the module would otherwise delete it, so both the
    // module and the scope have to drop their pointers.
    delete id;
    EXPECT_EQ(module->GetId(), nullptr);
    EXPECT_EQ(module->Name(), nullptr);
    EXPECT_EQ(scope->Owner(), nullptr);
    delete module;   // deletes the scope; nothing points at the freed identifier
}

TEST_F(IdTest, UnitRecordsTheModeOfItsConstruction)
{
    for (unsigned mode : {0u, 1u, 5u, 6u}) {
        SCOPED_TRACE(mode);
        VeriNode::SetAnalysisMode(mode);
        VeriModule unit(new VeriModuleId(Strings::dup("m")), nullptr, nullptr, nullptr, nullptr);
        // Changes the mode before asking, so a unit that answered the current mode would say 1.
        // The rows 0, 5 and 6 can tell the difference; row 1 cannot.
        VeriNode::SetAnalysisMode(1);
        EXPECT_EQ(unit.GetAnalysisMode(), mode);
        EXPECT_FALSE(unit.IsCompilationUnit());
    }
}

TEST_F(IdTest, DeletingAUnitDeletesScopeAndIdentifier)
{
    VeriModuleId *id = new VeriModuleId(Strings::dup("top"));
    VeriScope *scope = new VeriScope(nullptr, id);
    // Gives the scope something to delete. The identifier, the scope and this variable are all
    // separate allocations, and the module is the one object the test deletes.
    scope->Declare(new VeriVariable(Strings::dup("w")));
    VeriModule *module = new VeriModule(id, nullptr, nullptr, nullptr, scope);
    delete module;   // AddressSanitizer reports any leak or double free
}

TEST_F(IdTest, RegionIdentifiersReleaseScopeAndItem)
{
    struct Case {
        const char *what;
        // Each lambda casts to the base pointer so that its return type matches this one signature
        // and it converts to a plain function pointer.
        VeriIdDef *(*make)();
    } cases[] = {
        {"task", [] { return static_cast<VeriIdDef *>(new VeriTaskId(Strings::dup("t"))); }},
        {"function", [] { return static_cast<VeriIdDef *>(new VeriFunctionId(Strings::dup("f"))); }},
        {"block", [] { return static_cast<VeriIdDef *>(new VeriBlockId(Strings::dup("b"))); }},
        {"type", [] { return static_cast<VeriIdDef *>(new VeriTypeId(Strings::dup("c"))); }},
        {"clocking", [] { return static_cast<VeriIdDef *>(new VeriClockingId(Strings::dup("cb"))); }},
        {"coverpoint", [] { return static_cast<VeriIdDef *>(new VeriCoverageSpecId(Strings::dup("cp"))); }},
        {"let", [] { return static_cast<VeriIdDef *>(new VeriLetId(Strings::dup("l"))); }},
        {"modport", [] { return static_cast<VeriIdDef *>(new VeriModportId(Strings::dup("mp"))); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        VeriIdDef *id = c.make();
        // The scope and the item live on the stack and outlast the identifier, so its destructor
        // may clear their pointers to it but must not delete them.
        VeriScope scope(nullptr, id);
        TestItem item(id, &scope);
        id->SetModuleItem(&item);
        EXPECT_EQ(id->ScopeOfDeclaredItem(), &scope);
        EXPECT_EQ(id->GetModuleItem(), &item);
        delete id;
        EXPECT_EQ(scope.Owner(), nullptr);
        EXPECT_EQ(item.GetId(), nullptr);
    }
}

TEST_F(IdTest, ScopeGoesBeforeItsOwner)
{
    VeriBlockId *block = new VeriBlockId(Strings::dup("b"));
    VeriScope *scope = new VeriScope(nullptr, block);
    // The reverse of the order above: the scope dies while its owner lives, and must clear the
    // owner's pointer or the later delete of the block would follow a dangling one.
    delete scope;
    EXPECT_EQ(block->ScopeOfDeclaredItem(), nullptr);
    delete block;
}

TEST_F(IdTest, LabelOwnsTheScopeItOpens)
{
    // Deleting the label deletes its scope (with what is declared there).
    VeriLabelId *label = new VeriLabelId(Strings::dup("L"));
    VeriScope *scope = new VeriScope(nullptr, label);
    // Hands the scope over, on top of the owner link made by its constructor. The block in the
    // previous test has just that link, and there the test deletes the scope itself.
    label->SetLocalScope(scope);
    scope->Declare(new VeriVariable(Strings::dup("v")));
    delete label;

    // Deleting a scope owned by a label leaves the label, without its scope.
    VeriLabelId other(Strings::dup("M"));
    VeriScope *own = new VeriScope(nullptr, &other);
    other.SetLocalScope(own);
    delete own;
    EXPECT_EQ(other.ScopeOfDeclaredItem(), nullptr);
    EXPECT_EQ(other.LocalScope(), nullptr);   // the label must not delete it again
}

TEST_F(IdTest, ExternForkjoinTaskReleasesItsImplementations)
{
    VeriExternForkjoinTaskId *task = new VeriExternForkjoinTaskId(Strings::dup("t"));
    VeriScope impl_scope(nullptr, nullptr);
    // The owner is set after construction here, and the task's destructor has to undo this link
    // like one made by the constructor.
    impl_scope.SetOwner(task);
    TestItem implementation(task, &impl_scope);
    task->AddTaskImplementation(&implementation);
    // A null implementation is skipped, so the list still has size 1.
    task->AddTaskImplementation(nullptr);
    ASSERT_NE(task->GetTaskImplementations(), nullptr);
    EXPECT_EQ(task->GetTaskImplementations()->Size(), 1u);
    delete task;
    EXPECT_EQ(implementation.GetId(), nullptr);
    EXPECT_EQ(impl_scope.Owner(), nullptr);
}

TEST_F(IdTest, ProductionAndItsIdentifierForgetEachOther)
{
    VeriProductionId *id = new VeriProductionId(Strings::dup("p"));
    VeriProduction *production = new VeriProduction(id);
    EXPECT_EQ(id->GetProduction(), production);
    delete id;
    EXPECT_EQ(production->GetId(), nullptr);
    delete production;

    VeriProductionId other(Strings::dup("q"));
    // The identifier is a local variable, so the production may clear its link to it but must not
    // delete it.
    delete new VeriProduction(&other);
    EXPECT_EQ(other.GetProduction(), nullptr);
}

// An enum type that lists its literal identifiers.
class TestEnum : public VeriDataType {
public:
    // The 2 is room, not content: the list starts empty and reaches Size() 2 after two inserts.
    TestEnum() : VeriDataType(VERI_ENUM), _ids(2) {}
    unsigned IsEnum() const override { return 1; }
    // The method is const but hands out a list that can be changed, because a dying literal has to
    // clear its own entry in it.
    Array *GetIds() const override { return const_cast<Array *>(&_ids); }
    Array _ids;
};

TEST_F(IdTest, EnumLiteralLeavesItsEnum)
{
    TestEnum e;
    VeriParamId *red = new VeriParamId(Strings::dup("RED"));
    VeriParamId *green = new VeriParamId(Strings::dup("GREEN"));
    // The data type is the one link from a literal to its enum, and so the way its destructor
    // reaches the list.
    red->SetDataType(&e);
    green->SetDataType(&e);
    e._ids.InsertLast(red);
    e._ids.InsertLast(green);
    delete red;
    // The entry is set to null, not removed, so the other literals keep their positions: green
    // stays at index 1 after red is gone.
    ASSERT_EQ(e._ids.Size(), 2u);
    EXPECT_EQ(e._ids.At(0), nullptr);
    EXPECT_EQ(e._ids.At(1), green);
    delete green;
    EXPECT_EQ(e._ids.At(1), nullptr);
}

TEST_F(IdTest, BorrowedElaborationValuesAreNotDeleted)
{
    VeriIntValue shared(0);
    VeriVariable *borrower = new VeriVariable(Strings::dup("b"));
    // This flag separates the two halves of the test. With it the variable leaves the value alone,
    // which is needed as shared is a local object; without it, as for owner below, the value is
    // deleted with the variable.
    borrower->SetSecondaryFlag22();
    borrower->SetScopeValueField(&shared);
    delete borrower;   // a double free of 'shared' would be reported

    VeriVariable *owner = new VeriVariable(Strings::dup("o"));
    owner->SetScopeValueField(new VeriIntValue(1));
    delete owner;      // a leak would be reported
}

TEST_F(IdTest, TypeOrValueNodesAreReplaced)
{
    // Nothing is compared in this test; a node freed twice or not at all shows under
    // AddressSanitizer.
    VeriCovgOptionId option(Strings::dup("weight"));
    option.SetDataTypeOrValue(new VeriIntVal(1));
    option.SetDataTypeOrValue(new VeriIntVal(2));   // the first is deleted
    VeriPatternId pattern(Strings::dup("p"), new VeriDataType(VERI_INT));
    // The node replaced here is the data type given to the constructor, not one from an earlier
    // call.
    pattern.SetDataTypeOrValue(new VeriIntVal(3));
    VeriVariable plain(Strings::dup("v"));
    plain.SetDataTypeOrValue(new VeriIntVal(4));     // not taken: deleted at once
}

} // namespace

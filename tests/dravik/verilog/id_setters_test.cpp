// Setters that check what they are given: a variable's second data type (completing a
// port, refused elsewhere), the kinds a data type gives, and the completion of a
// forward-declared type.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Strings.h"
#include "VeriConstVal.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriTokens.h"
#include "tree_test_support.h"

namespace {

class IdSettersTest : public TreeBaseTest {
protected:
    // The identifiers are locals of the test body and are gone by now, so no identifier still
    // refers to a type when it is deleted.
    void TearDown() override
    {
        for (VeriDataType *t : _types) delete t;
        TreeBaseTest::TearDown();
    }
    // A data type owned by the test (identifiers only refer to theirs).
    VeriDataType *Type(unsigned token, int msb = -1)
    {
        VeriRange *range = msb < 0 ? nullptr : new VeriRange(new VeriIntVal(msb), new VeriIntVal(0));
        _types.push_back(new VeriDataType(token, 0, range));
        return _types.back();
    }
    static std::vector<std::string> Texts()
    {
        std::vector<std::string> texts;
        for (const RecordedMessage &m : RecordedMessages()) texts.push_back(m.id + " " + m.text);
        return texts;
    }
    std::vector<VeriDataType *> _types;
};

// A port whose first type has no token can be completed: the second type replaces the first even
// when their ranges disagree, which is merely reported. Once the first type has a token, the
// second is refused and the first stays.
TEST_F(IdSettersTest, SecondDataTypeCompletesAPortOrIsRefused)
{
    struct Case {
        const char *name;
        unsigned mode;
        unsigned port;
        unsigned first_token;
        int first_msb;
        unsigned second_token;
        int second_msb;
        // Decides whether a refusal is heard. Logic followed by int keeps the first type either
        // way, silently with 0 and with VERI-1116 and VERI-1967 with 1.
        unsigned bit25;
        unsigned second_kept;
        std::vector<std::string> messages;
    } cases[] = {
        {"port range then wire", 1, 1, 0, 3, VERI_WIRE, -1, 0, 1, {"VERI-1204 'a' was previously declared with a range"}},
        {"port range then ranged wire", 1, 1, 0, 3, VERI_WIRE, 3, 0, 1, {}},
        {"bare port then ranged wire", 1, 1, 0, -1, VERI_WIRE, 3, 0, 1,
         {"VERI-1203 'a' was previously declared without a range"}},
        {"logic then int", 5, 0, VERI_LOGIC, -1, VERI_INT, -1, 0, 0, {}},
        {"logic then int, exempt", 5, 0, VERI_LOGIC, -1, VERI_INT, -1, 1, 0,
         {"VERI-1116 'a' is already declared", "VERI-1967 previous declaration of 'a' is from here"}},
        {"typed port then wire", 1, 1, VERI_REG, -1, VERI_WIRE, -1, 0, 0, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ResetMessagePrinterForTest();
        VeriNode::SetAnalysisMode(c.mode);
        VeriVariable a(Strings::dup("a"));
        // The direction is what makes the variable a port, so it must be in place before the
        // second type arrives.
        if (c.port) a.SetDir(VERI_INPUT);
        if (c.bit25) a.SetVariableBit25();
        VeriDataType *first = Type(c.first_token, c.first_msb);
        VeriDataType *second = Type(c.second_token, c.second_msb);
        a.SetDataType(first);
        // This second call is the one under test. For range [3:0] followed by a plain wire it
        // reports VERI-1204 and still keeps the wire.
        a.SetDataType(second);
        // Compares pointers, because the identifier refers to the type object itself and two types
        // could otherwise look alike.
        EXPECT_EQ(a.GetDataType(), c.second_kept ? second : first);
        EXPECT_EQ(Texts(), c.messages);
        // The guard must be down again on the refusing paths as well, or later walks over this
        // identifier would take it for a cycle.
        EXPECT_FALSE(a.HasRecursionGuard());
    }
}

// One data type token yields two kinds. In mode 5 a wire becomes type VERI_LOGIC with net kind
// VERI_WIRE, and an int keeps its type with net kind VERI_VAR; in mode 1 both kinds equal the
// token. Ports get net kind 0 in either mode.
TEST_F(IdSettersTest, KindsGivenByTheDataType)
{
    struct Case {
        const char *name;
        unsigned mode;
        unsigned port;
        unsigned token;
        unsigned kind, net_kind;
    } cases[] = {
        {"v2001 wire", 1, 0, VERI_WIRE, VERI_WIRE, VERI_WIRE},
        {"v2001 reg", 1, 0, VERI_REG, VERI_REG, VERI_REG},
        {"sv wire", 5, 0, VERI_WIRE, VERI_LOGIC, VERI_WIRE},
        {"sv int", 5, 0, VERI_INT, VERI_INT, VERI_VAR},
        {"sv input wire", 5, 1, VERI_WIRE, VERI_LOGIC, 0},
        {"sv input logic", 5, 1, VERI_LOGIC, VERI_LOGIC, 0},
        {"v2001 input wire", 1, 1, VERI_WIRE, VERI_WIRE, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        VeriNode::SetAnalysisMode(c.mode);
        VeriVariable a(Strings::dup("a"));
        // Set before the data type, since SetDataType derives the net kind at once and leaves it 0
        // for a port.
        if (c.port) a.SetDir(VERI_INPUT);
        a.SetDataType(Type(c.token));
        EXPECT_EQ(a.GetType(), c.kind);
        EXPECT_EQ(a.GetNetKind(), c.net_kind);
    }
}

// The kind given with the forward declaration is compared with the completing type. Struct against
// union is reported, struct against struct is not, and a forward declaration without a kind
// accepts an int.
TEST_F(IdSettersTest, ForwardTypedefCompletedWithAnotherKind)
{
    VeriNode::SetAnalysisMode(5);
    VeriTypeId t(Strings::dup("t"));
    t.SetForwardTypedef();
    // Records the forward kind, so it has to precede SetDataType, which makes the comparison.
    t.SetType(VERI_STRUCT);
    t.SetDataType(Type(VERI_UNION));
    EXPECT_EQ(Texts(), std::vector<std::string>{"VERI-1392 't' was forward declared as struct type not as union"});

    // Removes the union message, so that the final check for no messages covers the two
    // identifiers below.
    ResetMessagePrinterForTest();
    VeriTypeId u(Strings::dup("u"));
    u.SetForwardTypedef();
    u.SetType(VERI_STRUCT);
    u.SetDataType(Type(VERI_STRUCT));
    VeriTypeId plain(Strings::dup("p"));   // typedef without a kind
    plain.SetForwardTypedef();
    plain.SetDataType(Type(VERI_INT));
    EXPECT_TRUE(RecordedMessages().empty());
}

} // namespace

// The two counters of a type identifier wrap within their own bits and leave the other
// counter and the type flags as they were.
TEST(TypeIdCounters, WrapWithinTheirBitsAndLeaveTheFlags)
{
    VeriTypeId id(Strings::dup("t"));
    // Two flags are raised before counting starts, so that a carry or borrow leaking out of a
    // counter would show up as a changed flag.
    id.SetForwardTypedef();
    id.SetTypeIdFlag2();
    struct Step {
        const char *what;
        void (*apply)(VeriTypeId &);
        // Values expected after the step, which builds on the ones before it. Counter a wraps at
        // 16384: 5 + 16383 = 16388 leaves 4. Counter b wraps at 8192: four decrements from 3 give
        // 8191, and adding 2 then gives 1.
        unsigned a, b;
    } const steps[] = {
        {"a plus 5", [](VeriTypeId &t) { t.AddTypeIdCountA(5); }, 5, 0},
        {"b plus 3", [](VeriTypeId &t) { t.AddTypeIdCountB(3); }, 5, 3},
        {"a past 14 bits", [](VeriTypeId &t) { t.AddTypeIdCountA(16383); }, 4, 3},
        {"a down one", [](VeriTypeId &t) { t.DecrementTypeIdCountA(); }, 3, 3},
        {"b down to 0 and past it", [](VeriTypeId &t) { for (int i = 0; i < 4; i++) t.DecrementTypeIdCountB(); }, 3, 8191},
        {"b past 13 bits", [](VeriTypeId &t) { t.AddTypeIdCountB(2); }, 3, 1},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.what);
        s.apply(id);
        EXPECT_EQ(id.GetTypeIdCountA(), s.a);
        EXPECT_EQ(id.GetTypeIdCountB(), s.b);
        EXPECT_EQ(id.IsForwardTypedef(), 1u);
        EXPECT_EQ(id.IsTypeIdFlag2(), 1u);
        // This flag was not set above and must stay 0, which catches a stray bit being set as well
        // as one being lost.
        EXPECT_EQ(id.IsVar(), 0u);
    }
}

TEST(TypeIdCounters, DeclaringUnitNamesAreCopiesAndBothAreNeeded)
{
    VeriTypeId id(Strings::dup("t"));
    EXPECT_EQ(id.HasTypeDeclUnit(), 0u);
    std::string library = "lib1";
    const char *kept = id.SetTypeDeclLibrary(library.c_str());
    // Changing the source string afterwards shows that both the returned pointer and the stored
    // name are independent of the caller's buffer.
    library = "changed";
    EXPECT_STREQ(kept, "lib1");
    EXPECT_STREQ(id.GetTypeDeclLibrary(), "lib1");
    // A library name alone does not make a declaring unit; the answer turns to 1 once the unit
    // name is set too.
    EXPECT_EQ(id.HasTypeDeclUnit(), 0u);
    id.SetTypeDeclUnit("pkg");
    EXPECT_STREQ(id.GetTypeDeclUnit(), "pkg");
    EXPECT_EQ(id.HasTypeDeclUnit(), 1u);
    // Null removes the unit name. The library name is still stored, yet the pair is incomplete
    // again and the answer falls back to 0.
    id.SetTypeDeclUnit(nullptr);
    EXPECT_EQ(id.GetTypeDeclUnit(), nullptr);
    EXPECT_EQ(id.HasTypeDeclUnit(), 0u);
    // Other identifiers keep no declaring unit and no counters.
    VeriVariable var(Strings::dup("v"));
    // On a variable the setter stores nothing and returns null, so callers cannot count on getting
    // a copy back. Adding to the counter is likewise accepted without effect.
    EXPECT_EQ(var.SetTypeDeclLibrary("lib1"), nullptr);
    EXPECT_EQ(var.GetTypeDeclLibrary(), nullptr);
    var.AddTypeIdCountA(3);
    EXPECT_EQ(var.GetTypeIdCountA(), 0u);
}

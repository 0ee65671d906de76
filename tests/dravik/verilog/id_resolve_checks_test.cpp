// Declaration checks of identifiers that the grammar never hands over but the tree may hold
// (built and edited trees): UDP ports and registers by type, declarations a UDP refuses,
// and the unpacked dimensions a parameter is given.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Strings.h"
#include "VeriConstVal.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriScope.h"
#include "VeriTokens.h"
#include "tree_test_support.h"
#include "veri_file.h"

namespace {

char *Name(const char *text) { return Strings::dup(text); }

class IdResolveChecks : public TreeBaseTest {};

// The direction selects the rule: a nonzero one makes q a port, checked with VERI-1448, and 0
// makes it a register, checked with VERI-1447. One declaration can break two rules, as the integer
// input does, and the messages are compared in the order reported.
TEST_F(IdResolveChecks, UdpPortsAndRegistersAreBuiltInRegsOrNets)
{
    struct Case {
        unsigned dir;
        unsigned type;   // data type token, 0: none
        // Nonzero gives q the dimension, which turns an otherwise accepted VERI_REG register into
        // a refused memory.
        unsigned dims;   // an unpacked [0:3]
        std::vector<std::string> messages;
    } cases[] = {
        {VERI_OUTPUT, VERI_REG, 0, {}},
        {VERI_OUTPUT, VERI_INTEGER, 0, {"VERI-1448 illegal data type for UDP port 'q'"}},
        {VERI_INPUT, VERI_WIRE, 0, {}},
        {VERI_INPUT, VERI_INTEGER, 0,
         {"VERI-1325 non-net port 'q' cannot be of mode input", "VERI-1448 illegal data type for UDP port 'q'"}},
        {0, VERI_REG, 0, {}},
        {0, VERI_INTEGER, 0, {"VERI-1447 illegal data type for UDP register 'q'"}},
        // A memory is no built-in reg either.
        {0, VERI_REG, 1,
         {"VERI-1449 memory cannot be declared within UDP 'u'", "VERI-1447 illegal data type for UDP register 'q'"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.dir) + " " + std::to_string(c.type));
        // The UDP identifier owns the scope, and that is how Resolve knows that q is declared
        // within a UDP and which name to report.
        VeriUdpId udp(Name("u"));
        VeriScope scope(nullptr, &udp);
        VeriRange *dims = c.dims ? new VeriRange(new VeriIntVal(0), new VeriIntVal(3), 0) : nullptr;
        VeriVariable *q = new VeriVariable(Name("q"), dims);
        ASSERT_TRUE(scope.Declare(q));
        VeriDataType type(c.type);
        q->SetDir(c.dir);
        q->SetDataType(&type);
        // Named in the port list.
        q->SetUsed();
        // Both marks are set by hand, since no port list is resolved in this test.
        q->SetAssigned();
        // Drops anything reported while q was declared and set up, so that the comparison covers
        // Resolve alone.
        RecordedMessages().clear();
        q->Resolve(&scope, 0);
        EXPECT_EQ(Texts(), c.messages);
        // The data type is a local that ends before the scope and the UDP do, so q must not keep
        // pointing at it.
        q->ResetDataType();
    }
}

// Both declarations enter the scope without complaint; the refusal comes from Resolve. The
// expected texts therefore follow the order of the two Resolve calls, not that of the
// declarations.
TEST_F(IdResolveChecks, UdpsRefuseParametersAndGenvars)
{
    VeriUdpId udp(Name("u"));
    VeriScope scope(nullptr, &udp);
    VeriParamId *p = new VeriParamId(Name("p"));
    VeriGenVarId *g = new VeriGenVarId(Name("g"));
    ASSERT_TRUE(scope.Declare(p));
    ASSERT_TRUE(scope.Declare(g));
    p->Resolve(&scope, 0);
    g->Resolve(&scope, 0);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"VERI-1449 parameter/localparam cannot be declared within UDP 'u'",
                                                 "VERI-1449 genver cannot be declared within UDP 'u'"}));
}

// The check runs inside SetDimensions, with no call to Resolve. A [0:3] range passes in
// SystemVerilog and gives VERI-2096 in Verilog 2001, while the $, * and string-indexed forms give
// VERI-2097.
TEST_F(IdResolveChecks, ParameterDimensionsMustHaveAFixedSize)
{
    struct Case {
        unsigned mode;
        // A function and not a ready range, so that each parameter receives a dimension of its
        // own.
        VeriRange *(*make)();
        std::vector<std::string> messages;
    } cases[] = {
        {SYSTEM_VERILOG, [] { return new VeriRange(new VeriIntVal(0), new VeriIntVal(3), 0); }, {}},
        {SYSTEM_VERILOG, [] { return new VeriRange(new VeriDollar(), nullptr, 0); },
         {"VERI-2097 variable dimension is not allowed for parameters"}},
        {SYSTEM_VERILOG, [] { return new VeriRange(nullptr, nullptr, VERI_MUL); },
         {"VERI-2097 variable dimension is not allowed for parameters"}},
        {SYSTEM_VERILOG, [] { return new VeriRange(nullptr, new VeriDataType(VERI_STRING), VERI_NONE); },
         {"VERI-2097 variable dimension is not allowed for parameters"}},
        {SYSTEM_VERILOG, [] { return new VeriRange(nullptr, nullptr, VERI_NONE); }, {}},
        {VERILOG_2K, [] { return new VeriRange(new VeriIntVal(0), new VeriIntVal(3), 0); },
         {"VERI-2096 parameter with unpacked dimension is only allowed in SystemVerilog"}},
    };
    for (Case &c : cases) {
        // Has to come before SetDimensions, which reads the mode when it decides whether unpacked
        // dimensions are allowed at all.
        VeriNode::SetAnalysisMode(c.mode);
        RecordedMessages().clear();
        VeriParamId p(Name("p"));
        p.SetDimensions(c.make());
        EXPECT_EQ(Texts(), c.messages);
    }
}

// A port counts as connected when its expression is a reference to an identifier of the port's own
// name. Port b refers to b and answers 0; port a refers to x, c has no expression and d holds a
// literal, so these answer 1.
TEST_F(IdResolveChecks, NamedPortsAreUnconnectedUnlessTheyNameTheirOwnObject)
{
    VeriVariable x(Name("x"));
    VeriVariable b(Name("b"));
    struct Case {
        const char *name;
        VeriExpression *expr;
        unsigned unconnected;
        unsigned is_signed;   // by the type of the port expression: an integer literal is signed
    } cases[] = {
        {"a", new VeriIdRef(&x), 1, 0},
        {"b", new VeriIdRef(&b), 0, 0},
        {"c", nullptr, 1, 0},
        {"d", new VeriIntVal(1), 1, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        VeriNamedPort port(Name(c.name), c.expr);
        EXPECT_EQ(port.IsNamedPort(), 1u);
        EXPECT_EQ(port.IsUnconnectedNamedPort(), c.unconnected);
        EXPECT_EQ(port.IsSigned(), c.is_signed);
    }
    // An ordinary variable answers 0 to both questions, so a 0 for unconnected does not by itself
    // mean a connected named port.
    EXPECT_EQ(x.IsNamedPort(), 0u);
    EXPECT_EQ(x.IsUnconnectedNamedPort(), 0u);
}

} // namespace

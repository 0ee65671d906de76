// Every concrete class of the module items, statements, small nodes and Verilog-AMS
// classes: its class identifier (the saved-file format), its keyword and always kind, and
// construction with all its children and with none, then deletion (the sanitizers check
// that nothing leaks and nothing is freed twice).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Map.h"
#include "Strings.h"
#include "VeriAms.h"
#include "VeriMisc.h"
#include "VeriStatement.h"
#include "VeriTokens.h"
#include "items_helpers.h"

namespace {

class ItemClassesTest : public ItemTest {};

using B = ItemBuilder;
using Factory = std::function<VeriTreeNode *(ItemBuilder &)>;

struct ClassCase {
    const char *name;
    unsigned id;        // as the saved files write it
    unsigned keyword;   // GetKeyword of a module item
    unsigned always;    // GetAlwaysKind
    Factory full, empty;
};

VeriExpression *E(const char *name = "e") { return B::Ref(name); }
VeriStatement *S() { return new VeriNullStatement; }
VeriDataType *T(unsigned token = VERI_LOGIC) { return new VeriDataType(token); }
VeriDelayOrEventControl *Control() { return new VeriDelayOrEventControl(B::Int(1), nullptr, nullptr); }

template <class Id> Id *Named(ItemBuilder &b, const char *name, VeriScope *scope = nullptr)
{
    return b.Declare(new Id(Strings::dup(name)), scope);
}

VeriAnsiPortDecl *Formal(ItemBuilder &b, VeriScope *scope, const char *name, unsigned dir = VERI_INPUT)
{
    return new VeriAnsiPortDecl(dir, T(), b.Var(name, scope));
}

VeriFunctionDecl *Function(ItemBuilder &b, const char *name)
{
    VeriFunctionId *id = Named<VeriFunctionId>(b, name);
    VeriScope *scope = b.NewScope(nullptr, id);
    return new VeriFunctionDecl(VERI_AUTOMATIC, T(), id, B::Nodes({Formal(b, scope, "a")}),
                                B::Nodes({new VeriDataDecl(VERI_REG, T(), b.Var("v", scope))}), B::Nodes({S()}), scope);
}

VeriTaskDecl *Task(ItemBuilder &b, const char *name)
{
    VeriTaskId *id = Named<VeriTaskId>(b, name);
    VeriScope *scope = b.NewScope(nullptr, id);
    return new VeriTaskDecl(VERI_AUTOMATIC, id, B::Nodes({Formal(b, scope, "a")}),
                            B::Nodes({new VeriDataDecl(VERI_REG, T(), b.Var("v", scope))}), B::Nodes({S()}), scope);
}

VeriInstId *Inst(ItemBuilder &b, const char *name)
{
    return b.Declare(new VeriInstId(Strings::dup(name), new VeriRange(B::Int(1), B::Int(0)), B::Nodes({E()})));
}

VeriName *Dotted(const char *prefix, const char *suffix)
{
    return new VeriSelectedName(B::Ref(prefix), Strings::dup(suffix));
}

std::vector<ClassCase> Cases()
{
    return {
        // ---- Declarations ----
        {"VeriDataDecl", 0xC0000054, 0, 0,
         [](ItemBuilder &b) { return new VeriDataDecl(VERI_REG, T(), B::Nodes({b.Var("x"), b.Var("y")})); },
         [](ItemBuilder &) { return new VeriDataDecl(0, nullptr, static_cast<Array *>(nullptr)); }},
        {"VeriNetDecl", 0xC0000003, 0, 0,
         [](ItemBuilder &b) {
             return new VeriNetDecl(VERI_WIRE, new VeriStrength(VERI_STRONG0, VERI_WEAK1), new VeriRange(B::Int(3), B::Int(0)),
                                    B::Nodes({B::Int(1)}), B::Nodes({b.Var("n")}), VERI_SIGNED);
         },
         [](ItemBuilder &) { return new VeriNetDecl(nullptr, nullptr, nullptr, nullptr); }},
        {"VeriClockingSigDecl", 0xC0000093, 0, 0,
         [](ItemBuilder &b) {
             return new VeriClockingSigDecl(new VeriClockingDirection(VERI_INPUT, VERI_POSEDGE, Control()),
                                            new VeriClockingDirection(VERI_OUTPUT, 0, Control()), B::Nodes({b.Var("s")}));
         },
         [](ItemBuilder &) { return new VeriClockingSigDecl(nullptr, nullptr, nullptr); }},
        {"VeriFunctionDecl", 0xC0000012, VERI_FUNCTION, 0, [](ItemBuilder &b) { return Function(b, "f"); },
         [](ItemBuilder &) {
             return new VeriFunctionDecl(0, 0, nullptr, static_cast<VeriName *>(nullptr), nullptr, nullptr, nullptr, nullptr);
         }},
        {"VeriDPIFunctionDecl", 0xC00000D9, VERI_FUNCTION, 0,
         [](ItemBuilder &b) { return new VeriDPIFunctionDecl(VERI_IMPORT, "DPI-C", VERI_PURE, "c_f", Function(b, "f")); },
         [](ItemBuilder &) {
             return new VeriDPIFunctionDecl(VERI_EXPORT, nullptr, 0, nullptr, static_cast<VeriName *>(nullptr), nullptr);
         }},
        {"VeriTaskDecl", 0xC0000007, VERI_TASK, 0, [](ItemBuilder &b) { return Task(b, "t"); },
         [](ItemBuilder &) {
             return new VeriTaskDecl(0, static_cast<VeriName *>(nullptr), nullptr, nullptr, nullptr, nullptr);
         }},
        {"VeriDPITaskDecl", 0xC00000DA, VERI_TASK, 0,
         [](ItemBuilder &b) { return new VeriDPITaskDecl(VERI_IMPORT, "DPI-C", VERI_CONTEXT, "c_t", Task(b, "t")); },
         [](ItemBuilder &) {
             return new VeriDPITaskDecl(VERI_EXPORT, nullptr, 0, nullptr, static_cast<VeriName *>(nullptr), nullptr);
         }},
        {"VeriLetDecl", 0xC00000B2, 0, 0,
         [](ItemBuilder &b) {
             VeriLetId *id = Named<VeriLetId>(b, "l");
             VeriScope *scope = b.NewScope(nullptr, id);
             return new VeriLetDecl(id, B::Nodes({new VeriAnsiPortDecl(0, nullptr, b.Var("a", scope))}), E(), scope);
         },
         [](ItemBuilder &) { return new VeriLetDecl(nullptr, nullptr, nullptr, nullptr); }},
        {"VeriPropertyDecl", 0xC0000065, VERI_PROPERTY, 0,
         [](ItemBuilder &b) {
             VeriScope *scope = b.NewScope();
             return new VeriPropertyDecl(b.Var("p"), B::Nodes({new VeriAnsiPortDecl(0, nullptr, b.Var("a", scope))}),
                                         B::Nodes({new VeriDataDecl(VERI_REG, T(), b.Var("v", scope))}), E(), scope);
         },
         [](ItemBuilder &) { return new VeriPropertyDecl(nullptr, nullptr, nullptr, nullptr, nullptr); }},
        {"VeriSequenceDecl", 0xC0000066, VERI_SEQUENCE, 0,
         [](ItemBuilder &b) {
             VeriScope *scope = b.NewScope();
             return new VeriSequenceDecl(b.Var("s"), B::Nodes({new VeriAnsiPortDecl(0, nullptr, b.Var("a", scope))}),
                                         B::Nodes({new VeriDataDecl(VERI_REG, T(), b.Var("v", scope))}), E(), scope);
         },
         [](ItemBuilder &) { return new VeriSequenceDecl(nullptr, nullptr, nullptr, nullptr, nullptr); }},
        {"VeriImportDecl", 0xC00000A9, 0, 0,
         [](ItemBuilder &) { return new VeriImportDecl(B::Nodes({new VeriScopeName(B::Ref("p"), nullptr, nullptr)})); },
         [](ItemBuilder &) { return new VeriImportDecl(nullptr); }},
        {"VeriExportDecl", 0xC00000B8, 0, 0,
         [](ItemBuilder &) { return new VeriExportDecl(B::Nodes({new VeriScopeName(B::Ref("p"), Strings::dup("x"), nullptr)})); },
         [](ItemBuilder &) { return new VeriExportDecl(nullptr); }},
        {"VeriDefParam", 0xC000001B, 0, 0,
         [](ItemBuilder &) { return new VeriDefParam(B::Nodes({new VeriDefParamAssign(Dotted("u", "p"), B::Int(1))})); },
         [](ItemBuilder &) { return new VeriDefParam(nullptr); }},
        {"VeriTimeUnit", 0xC000008B, 0, 0,
         [](ItemBuilder &) {
             return new VeriTimeUnit(VERI_TIMEUNIT, new VeriTimeLiteral(Strings::dup("1ns")),
                                     new VeriTimeLiteral(Strings::dup("1ps")));
         },
         [](ItemBuilder &) { return new VeriTimeUnit(VERI_TIMEPRECISION, nullptr, nullptr); }},
        {"VeriNetAlias", 0xC000008A, 0, 0, [](ItemBuilder &) { return new VeriNetAlias(E("a"), B::Nodes({E("b"), E("c")})); },
         [](ItemBuilder &) { return new VeriNetAlias(nullptr, nullptr); }},
        {"VeriContinuousAssign", 0xC000003B, 0, 0,
         [](ItemBuilder &) {
             return new VeriContinuousAssign(new VeriStrength(VERI_PULL0, VERI_PULL1), B::Nodes({B::Int(2)}),
                                             B::Nodes({new VeriNetRegAssign(E("a"), E("b"))}));
         },
         [](ItemBuilder &) { return new VeriContinuousAssign(nullptr, nullptr, nullptr); }},
        {"VeriAlwaysConstruct", 0xC000003E, 0, VERI_ALWAYS_FF,
         [](ItemBuilder &) {
             VeriAlwaysConstruct *always = new VeriAlwaysConstruct(S());
             always->SetQualifier(VERI_ALWAYS_FF);
             return always;
         },
         [](ItemBuilder &) {
             VeriAlwaysConstruct *always = new VeriAlwaysConstruct(nullptr);
             always->SetQualifier(VERI_ALWAYS_FF);
             return always;
         }},
        {"VeriInitialConstruct", 0xC0000011, 0, 0, [](ItemBuilder &) { return new VeriInitialConstruct(S()); },
         [](ItemBuilder &) { return new VeriInitialConstruct(nullptr); }},

        // ---- Instantiations and generate constructs ----
        {"VeriModuleInstantiation", 0xC000003A, 0, 0,
         [](ItemBuilder &b) {
             return new VeriModuleInstantiation(Strings::dup("sub"), new VeriStrength(VERI_STRONG0, VERI_STRONG1),
                                                B::Nodes({B::Int(1)}), Inst(b, "u1"), B::Nodes({Inst(b, "u2")}));
         },
         [](ItemBuilder &) {
             return new VeriModuleInstantiation(static_cast<VeriName *>(nullptr), nullptr, nullptr, nullptr, nullptr);
         }},
        {"VeriGateInstantiation", 0xC0000042, 0, 0,
         [](ItemBuilder &b) {
             return new VeriGateInstantiation(VERI_NAND, new VeriStrength(VERI_STRONG0, VERI_STRONG1), B::Nodes({B::Int(1)}),
                                              Inst(b, "g1"), B::Nodes({Inst(b, "g2")}));
         },
         [](ItemBuilder &) { return new VeriGateInstantiation(VERI_BUF, nullptr, nullptr, static_cast<Array *>(nullptr)); }},
        {"VeriGenerateConstruct", 0xC0000022, 0, 0,
         [](ItemBuilder &) { return new VeriGenerateConstruct(B::Nodes({new VeriInitialConstruct(S())})); },
         [](ItemBuilder &) { return new VeriGenerateConstruct(nullptr); }},
        {"VeriGenerateConditional", 0xC000003C, 0, 0,
         [](ItemBuilder &b) {
             VeriScope *else_scope = b.NewScope();
             VeriModuleItem *else_if = new VeriGenerateConditional(E(), new VeriInitialConstruct(S()), nullptr,
                                                                   new VeriScope(else_scope, nullptr), nullptr);
             return new VeriGenerateConditional(E(), new VeriInitialConstruct(S()), else_if, b.NewScope(), else_scope);
         },
         [](ItemBuilder &) { return new VeriGenerateConditional(nullptr, nullptr, nullptr, nullptr, nullptr); }},
        {"VeriGenerateCase", 0xC0000031, 0, 0,
         [](ItemBuilder &b) {
             return new VeriGenerateCase(VERI_CASE, E(),
                                         B::Nodes({new VeriGenerateCaseItem(B::Nodes({B::Int(0)}), new VeriInitialConstruct(S()),
                                                                            b.NewScope())}));
         },
         [](ItemBuilder &) { return new VeriGenerateCase(VERI_CASE, nullptr, nullptr); }},
        {"VeriGenerateFor", 0xC0000048, 0, 0,
         [](ItemBuilder &b) {
             VeriScope *loop_scope = b.NewScope();
             VeriBlockId *label = Named<VeriBlockId>(b, "lbl", loop_scope);
             return new VeriGenerateFor(new VeriGenVarAssign(Strings::dup("i"), B::Int(0), 0), E(),
                                        new VeriGenVarAssign(Strings::dup("i"), B::Int(1), VERI_PLUS_ASSIGN), label,
                                        B::Nodes({new VeriInitialConstruct(S())}), new VeriScope(loop_scope, label), loop_scope);
         },
         [](ItemBuilder &) { return new VeriGenerateFor(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr); }},
        {"VeriGenerateBlock", 0xC0000015, 0, 0,
         [](ItemBuilder &b) {
             return new VeriGenerateBlock(Named<VeriBlockId>(b, "g"), B::Nodes({new VeriInitialConstruct(S())}), b.NewScope());
         },
         [](ItemBuilder &) { return new VeriGenerateBlock(nullptr, nullptr, nullptr); }},
        {"VeriBindDirective", 0xC000007A, 0, 0,
         [](ItemBuilder &b) {
             return new VeriBindDirective(Strings::dup("top"), B::Nodes({E("i1")}),
                                          new VeriModuleInstantiation(Strings::dup("chk"), nullptr, nullptr, Inst(b, "c1"), nullptr),
                                          b.NewScope());
         },
         [](ItemBuilder &) { return new VeriBindDirective(static_cast<char *>(nullptr), nullptr, nullptr, nullptr); }},

        // ---- Classes, covergroups, clocking blocks, modports, constraints ----
        {"VeriClass", 0xC0000064, VERI_CLASS, 0,
         [](ItemBuilder &b) {
             VeriTypeId *id = Named<VeriTypeId>(b, "cls");
             VeriScope *scope = b.NewScope(nullptr, id);
             VeriDataDecl *param = new VeriDataDecl(VERI_PARAMETER, nullptr, b.Param("N", B::Int(1), scope));
             return new VeriClass(id, B::Nodes({param}), B::Ref("base"),
                                  B::Nodes({new VeriDataDecl(VERI_REG, T(), b.Var("m", scope))}), scope, B::Nodes({E("ifc")}), 0);
         },
         [](ItemBuilder &) { return new VeriClass(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 0); }},
        {"VeriCovergroup", 0xC0000098, VERI_COVERGROUP, 0,
         [](ItemBuilder &b) {
             VeriTypeId *id = Named<VeriTypeId>(b, "cg");
             VeriScope *scope = b.NewScope(nullptr, id);
             VeriFunctionId *fid = Named<VeriFunctionId>(b, "sample", scope);
             VeriFunctionDecl *sample =
                 new VeriFunctionDecl(0, nullptr, fid, new Array(1), nullptr, nullptr, new VeriScope(scope, fid));
             return new VeriCovergroup(id, B::Nodes({Formal(b, scope, "x")}), E("clk"), sample,
                                       B::Nodes({new VeriCoverageOption(Dotted("option", "weight"), B::Int(2))}), scope);
         },
         [](ItemBuilder &) { return new VeriCovergroup(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr); }},
        {"VeriCoverageSpec", 0xC000009A, 0, 0,
         [](ItemBuilder &b) {
             VeriCoverageSpecId *label = Named<VeriCoverageSpecId>(b, "cp");
             return new VeriCoverageSpec(VERI_COVERPOINT, label, E("v"), E("en"),
                                         B::Nodes({new VeriBinDecl(0, VERI_BINS, b.Declare(new VeriBinsId(Strings::dup("b"))))}),
                                         b.NewScope(nullptr, label), T(VERI_BIT));
         },
         [](ItemBuilder &) { return new VeriCoverageSpec(VERI_CROSS, nullptr, static_cast<Array *>(nullptr), nullptr, nullptr, nullptr); }},
        {"VeriCoverageOption", 0xC0000099, 0, 0,
         [](ItemBuilder &) { return new VeriCoverageOption(Dotted("option", "at_least"), B::Int(1)); },
         [](ItemBuilder &) { return new VeriCoverageOption(nullptr, nullptr); }},
        {"VeriBinDecl", 0xC000009B, 0, 0,
         [](ItemBuilder &b) { return new VeriBinDecl(VERI_WILDCARD, VERI_ILLEGAL_BINS, b.Declare(new VeriBinsId(Strings::dup("b")))); },
         [](ItemBuilder &) { return new VeriBinDecl(0, VERI_BINS, nullptr); }},
        {"VeriClockingDecl", 0xC0000073, 0, 0,
         [](ItemBuilder &b) {
             VeriClockingId *id = Named<VeriClockingId>(b, "cb");
             VeriScope *scope = b.NewScope(nullptr, id);
             return new VeriClockingDecl(id, Control(), B::Nodes({new VeriClockingSigDecl(nullptr, nullptr, B::Nodes({b.Var("s", scope)}))}),
                                         scope);
         },
         [](ItemBuilder &) { return new VeriClockingDecl(nullptr, nullptr, nullptr, nullptr); }},
        {"VeriConstraintDecl", 0xC0000074, 0, 0,
         [](ItemBuilder &b) { return new VeriConstraintDecl(B::Ref(b.Var("c")), B::Nodes({E()}), b.UnitScope()); },
         [](ItemBuilder &) { return new VeriConstraintDecl(nullptr, nullptr, nullptr); }},
        {"VeriModport", 0xC000006B, 0, 0,
         [](ItemBuilder &b) {
             VeriModportId *id = Named<VeriModportId>(b, "mp");
             VeriScope *scope = b.NewScope(nullptr, id);
             return new VeriModport(B::Nodes({new VeriModportDecl(id, B::Nodes({new VeriDataDecl(VERI_INPUT, nullptr, b.Var("a", scope))}),
                                                                  scope)}));
         },
         [](ItemBuilder &) { return new VeriModport(nullptr); }},
        {"VeriModportDecl", 0xC000006C, 0, 0,
         [](ItemBuilder &b) {
             VeriModportId *id = Named<VeriModportId>(b, "mp");
             VeriScope *scope = b.NewScope(nullptr, id);
             return new VeriModportDecl(id, B::Nodes({new VeriDataDecl(VERI_OUTPUT, nullptr, b.Var("a", scope))}), scope);
         },
         [](ItemBuilder &) { return new VeriModportDecl(nullptr, nullptr, nullptr); }},
        {"VeriDefaultDisableIff", 0xC00000B6, 0, 0, [](ItemBuilder &) { return new VeriDefaultDisableIff(E("rst")); },
         [](ItemBuilder &) { return new VeriDefaultDisableIff(nullptr); }},
        {"VeriOperatorBinding", 0xC0000087, 0, 0,
         [](ItemBuilder &b) {
             return new VeriOperatorBinding(b.Declare(new VeriOperatorId(VERI_PLUS)), T(VERI_INT), B::Ref("add"),
                                            B::Nodes({T(VERI_INT), T(VERI_INT)}));
         },
         [](ItemBuilder &) { return new VeriOperatorBinding(nullptr, nullptr, nullptr, nullptr); }},

        // ---- Specify items and tables ----
        {"VeriSpecifyBlock", 0xC000001D, 0, 0,
         [](ItemBuilder &b) {
             VeriScope *scope = b.NewScope();
             return new VeriSpecifyBlock(B::Nodes({new VeriDataDecl(VERI_SPECPARAM, nullptr, b.Param("d", B::Int(1), scope))}), scope);
         },
         [](ItemBuilder &) { return new VeriSpecifyBlock(nullptr, nullptr); }},
        {"VeriPathDecl", 0xC0000001, 0, 0,
         [](ItemBuilder &) {
             return new VeriPathDecl(0, E("c"),
                                     new VeriPath(VERI_POSEDGE, B::Nodes({E("a")}), 0, VERI_LEADTO, B::Nodes({E("y")}), 0, E("d")),
                                     B::Nodes({B::Int(1), B::Int(2)}));
         },
         [](ItemBuilder &) { return new VeriPathDecl(1, nullptr, nullptr, nullptr); }},
        {"VeriSystemTimingCheck", 0xC0000021, 0, 0,
         [](ItemBuilder &) {
             return new VeriSystemTimingCheck(Strings::dup("width"),
                                              B::Nodes({new VeriTimingCheckEvent(E("clk"), VERI_POSEDGE, E("en"), nullptr), B::Int(2)}));
         },
         [](ItemBuilder &) { return new VeriSystemTimingCheck(Strings::dup("period"), nullptr); }},
        {"VeriPulseControl", 0xC000005E, 0, 0,
         [](ItemBuilder &) { return new VeriPulseControl(VERI_PULSESTYLE_ONDETECT, B::Nodes({E("y")})); },
         [](ItemBuilder &) { return new VeriPulseControl(VERI_PULSESTYLE_ONEVENT, nullptr); }},
        {"VeriTable", 0xC0000006, 0, 0, [](ItemBuilder &) { return new VeriTable(B::Strings({"0 : 1", "1 : 0"})); },
         [](ItemBuilder &) { return new VeriTable(nullptr); }},

        // ---- Statements ----
        {"VeriBlockingAssign", 0xC0000034, 0, 0,
         [](ItemBuilder &) { return new VeriBlockingAssign(E("a"), Control(), E("b"), VERI_PLUS_ASSIGN); },
         [](ItemBuilder &) { return new VeriBlockingAssign(nullptr, nullptr, nullptr, 0); }},
        {"VeriNonBlockingAssign", 0xC000001E, 0, 0,
         [](ItemBuilder &) { return new VeriNonBlockingAssign(E("q"), Control(), E("d")); },
         [](ItemBuilder &) { return new VeriNonBlockingAssign(nullptr, nullptr, nullptr); }},
        {"VeriGenVarAssign", 0xC0000018, 0, 0,
         [](ItemBuilder &b) { return new VeriGenVarAssign(b.Declare(new VeriGenVarId(Strings::dup("i"))), B::Int(0), 0); },
         [](ItemBuilder &) { return new VeriGenVarAssign(static_cast<char *>(nullptr), nullptr, 0); }},
        {"VeriAssign", 0xC0000051, 0, 0, [](ItemBuilder &) { return new VeriAssign(new VeriNetRegAssign(E("a"), E("b"))); },
         [](ItemBuilder &) { return new VeriAssign(nullptr); }},
        {"VeriDeAssign", 0xC0000045, 0, 0, [](ItemBuilder &) { return new VeriDeAssign(E("a")); },
         [](ItemBuilder &) { return new VeriDeAssign(nullptr); }},
        {"VeriForce", 0xC000004B, 0, 0, [](ItemBuilder &) { return new VeriForce(new VeriNetRegAssign(E("a"), E("b"))); },
         [](ItemBuilder &) { return new VeriForce(nullptr); }},
        {"VeriRelease", 0xC0000026, 0, 0, [](ItemBuilder &) { return new VeriRelease(E("a")); },
         [](ItemBuilder &) { return new VeriRelease(nullptr); }},
        {"VeriTaskEnable", 0xC0000035, 0, 0,
         [](ItemBuilder &) { return new VeriTaskEnable(B::Ref("t"), B::Nodes({E("a"), new VeriPortConnect(Strings::dup("b"), E("c"))})); },
         [](ItemBuilder &) { return new VeriTaskEnable(nullptr, nullptr); }},
        {"VeriSystemTaskEnable", 0xC0000044, 0, 0,
         [](ItemBuilder &) { return new VeriSystemTaskEnable(Strings::dup("display"), B::Nodes({E("a"), nullptr})); },
         [](ItemBuilder &) { return new VeriSystemTaskEnable(nullptr, nullptr); }},
        {"VeriDelayControlStatement", 0xC000002C, 0, 0,
         [](ItemBuilder &) { return new VeriDelayControlStatement(B::Int(5), S()); },
         [](ItemBuilder &) { return new VeriDelayControlStatement(nullptr, nullptr); }},
        {"VeriEventControlStatement", 0xC0000025, 0, 0,
         [](ItemBuilder &) { return new VeriEventControlStatement(B::Nodes({E("clk")}), S()); },
         [](ItemBuilder &) { return new VeriEventControlStatement(nullptr, nullptr); }},
        {"VeriConditionalStatement", 0xC000000C, 0, 0,
         [](ItemBuilder &) { return new VeriConditionalStatement(E(), S(), new VeriConditionalStatement(E(), S(), S())); },
         [](ItemBuilder &) { return new VeriConditionalStatement(nullptr, nullptr, nullptr); }},
        {"VeriCaseStatement", 0xC0000020, 0, 0,
         [](ItemBuilder &b) {
             return new VeriCaseStatement(VERI_CASEZ, E("s"),
                                          B::Nodes({new VeriCaseItem(B::Nodes({B::Int(0)}), S(), b.NewScope()),
                                                    new VeriCaseItem(nullptr, S())}));
         },
         [](ItemBuilder &) { return new VeriCaseStatement(VERI_RANDCASE, nullptr, nullptr); }},
        {"VeriForever", 0xC0000039, 0, 0, [](ItemBuilder &b) { return new VeriForever(S(), b.NewScope()); },
         [](ItemBuilder &) { return new VeriForever(nullptr, nullptr); }},
        {"VeriRepeat", 0xC0000038, 0, 0, [](ItemBuilder &b) { return new VeriRepeat(B::Int(3), S(), b.NewScope()); },
         [](ItemBuilder &) { return new VeriRepeat(nullptr, nullptr, nullptr); }},
        {"VeriWhile", 0xC000003F, 0, 0, [](ItemBuilder &b) { return new VeriWhile(E(), S(), b.NewScope()); },
         [](ItemBuilder &) { return new VeriWhile(nullptr, nullptr, nullptr); }},
        {"VeriDoWhile", 0xC0000072, 0, 0, [](ItemBuilder &b) { return new VeriDoWhile(E(), S(), b.NewScope()); },
         [](ItemBuilder &) { return new VeriDoWhile(nullptr, nullptr, nullptr); }},
        {"VeriFor", 0xC000002B, 0, 0,
         [](ItemBuilder &b) {
             VeriScope *scope = b.NewScope();
             return new VeriFor(B::Nodes({new VeriDataDecl(VERI_REG, T(VERI_INT), b.Var("i", scope))}), E(),
                                B::Nodes({new VeriBlockingAssign(E("i"), nullptr, nullptr, VERI_INC_OP)}), S(), scope);
         },
         [](ItemBuilder &) { return new VeriFor(static_cast<Array *>(nullptr), nullptr, nullptr, nullptr, nullptr); }},
        {"VeriForeach", 0xC000008D, 0, 0,
         [](ItemBuilder &b) {
             VeriScope *scope = b.NewScope();
             return new VeriForeach(B::Ref("arr"), B::Nodes({b.Var("i", scope), b.Var("j", scope)}), S(), scope);
         },
         [](ItemBuilder &) { return new VeriForeach(nullptr, nullptr, nullptr, nullptr); }},
        {"VeriWait", 0xC0000040, 0, 0, [](ItemBuilder &) { return new VeriWait(E(), S()); },
         [](ItemBuilder &) { return new VeriWait(nullptr, nullptr); }},
        {"VeriWaitOrder", 0xC000008C, 0, 0,
         [](ItemBuilder &) { return new VeriWaitOrder(B::Nodes({E("a"), E("b")}), S(), S()); },
         [](ItemBuilder &) { return new VeriWaitOrder(nullptr, nullptr, nullptr); }},
        {"VeriDisable", 0xC0000005, 0, 0, [](ItemBuilder &) { return new VeriDisable(B::Ref("blk")); },
         [](ItemBuilder &) { return new VeriDisable(nullptr); }},
        {"VeriEventTrigger", 0xC000001A, 0, 0,
         [](ItemBuilder &) { return new VeriEventTrigger(VERI_NB_RIGHTARROW, B::Ref("ev"), Control()); },
         [](ItemBuilder &) { return new VeriEventTrigger(VERI_RIGHTARROW, nullptr, nullptr); }},
        {"VeriSeqBlock", 0xC0000024, 0, 0,
         [](ItemBuilder &b) {
             VeriBlockId *id = Named<VeriBlockId>(b, "blk");
             VeriScope *scope = b.NewScope(nullptr, id);
             return new VeriSeqBlock(id, B::Nodes({new VeriDataDecl(VERI_REG, T(), b.Var("v", scope))}), B::Nodes({S(), S()}), scope);
         },
         [](ItemBuilder &) { return new VeriSeqBlock(nullptr, nullptr, nullptr, nullptr); }},
        {"VeriParBlock", 0xC0000043, 0, 0,
         [](ItemBuilder &b) {
             VeriBlockId *id = Named<VeriBlockId>(b, "blk");
             VeriScope *scope = b.NewScope(nullptr, id);
             return new VeriParBlock(id, B::Nodes({new VeriDataDecl(VERI_REG, T(), b.Var("v", scope))}), B::Nodes({S()}), scope,
                                     VERI_JOIN_ANY);
         },
         [](ItemBuilder &) { return new VeriParBlock(nullptr, nullptr, nullptr, nullptr, VERI_JOIN); }},
        {"VeriNullStatement", 0xC00000DC, 0, 0, [](ItemBuilder &) { return S(); }, [](ItemBuilder &) { return S(); }},
        {"VeriAssertion", 0xC0000069, 0, 0,
         [](ItemBuilder &) { return new VeriAssertion(VERI_ASSERT, VERI_PROPERTY, E("p"), S(), S(), 0); },
         [](ItemBuilder &) { return new VeriAssertion(VERI_COVER, 0, nullptr, nullptr, nullptr, 0); }},
        {"VeriJumpStatement", 0xC000006D, 0, 0, [](ItemBuilder &) { return new VeriJumpStatement(VERI_RETURN, E()); },
         [](ItemBuilder &) { return new VeriJumpStatement(VERI_BREAK, nullptr); }},
        {"VeriSequentialInstantiation", 0xC00000B7, 0, 0,
         [](ItemBuilder &b) { return new VeriSequentialInstantiation(B::Ref("chk"), Inst(b, "c1"), B::Nodes({Inst(b, "c2")})); },
         [](ItemBuilder &) { return new VeriSequentialInstantiation(nullptr, nullptr, nullptr); }},
        {"VeriArrayMethodCall", 0xC0000094, 0, 0,
         [](ItemBuilder &) { return new VeriArrayMethodCall(new VeriTaskEnable(Dotted("q", "sort"), nullptr), E("item")); },
         [](ItemBuilder &) { return new VeriArrayMethodCall(nullptr, nullptr); }},
        {"VeriInlineConstraintStmt", 0xC0000095, 0, 0,
         [](ItemBuilder &) {
             VeriInlineConstraintStmt *stmt =
                 new VeriInlineConstraintStmt(new VeriTaskEnable(B::Ref("randomize"), nullptr), B::Nodes({E("c")}));
             stmt->SetWithIdentifiers(B::Nodes({E("a")}));
             return stmt;
         },
         [](ItemBuilder &) { return new VeriInlineConstraintStmt(nullptr, nullptr); }},
        {"VeriRandsequence", 0xC00000A3, 0, 0,
         [](ItemBuilder &b) {
             VeriScope *scope = b.NewScope();
             VeriProductionId *id = b.Declare(new VeriProductionId(Strings::dup("p")), scope);
             VeriProductionItem *rule = new VeriProductionItem(0, nullptr, B::Nodes({E("q")}));
             return new VeriRandsequence(B::Ref("p"), B::Nodes({new VeriProduction(nullptr, id, nullptr, B::Nodes({rule}), nullptr)}),
                                         scope);
         },
         [](ItemBuilder &) { return new VeriRandsequence(nullptr, nullptr, nullptr); }},
        {"VeriCodeBlock", 0xC00000A4, 0, 0,
         [](ItemBuilder &b) {
             VeriScope *scope = b.NewScope();
             return new VeriCodeBlock(B::Nodes({new VeriDataDecl(VERI_REG, T(), b.Var("v", scope))}), B::Nodes({S()}), scope);
         },
         [](ItemBuilder &) { return new VeriCodeBlock(nullptr, nullptr, nullptr); }},

        // ---- Small nodes ----
        {"VeriCaseItem", 0xC0000027, 0, 0,
         [](ItemBuilder &b) { return new VeriCaseItem(B::Nodes({B::Int(1), B::Int(2)}), S(), b.NewScope()); },
         [](ItemBuilder &) { return new VeriCaseItem(nullptr, nullptr); }},
        {"VeriCaseOperatorItem", 0xC00000BA, 0, 0,
         [](ItemBuilder &) { return new VeriCaseOperatorItem(B::Nodes({B::Int(1)}), E("p")); },
         [](ItemBuilder &) { return new VeriCaseOperatorItem(nullptr, nullptr); }},
        {"VeriGenerateCaseItem", 0xC000001C, 0, 0,
         [](ItemBuilder &b) {
             VeriBlockId *owner = Named<VeriBlockId>(b, "branch");
             return new VeriGenerateCaseItem(B::Nodes({B::Int(1)}), new VeriInitialConstruct(S()), b.NewScope(nullptr, owner));
         },
         [](ItemBuilder &) { return new VeriGenerateCaseItem(nullptr, nullptr, nullptr); }},
        {"VeriClockingDirection", 0xC0000092, 0, 0,
         [](ItemBuilder &) { return new VeriClockingDirection(VERI_INPUT, VERI_NEGEDGE, Control()); },
         [](ItemBuilder &) { return new VeriClockingDirection(0, 0, nullptr); }},
        {"VeriStrength", 0xC000000E, 0, 0, [](ItemBuilder &) { return new VeriStrength(VERI_WEAK1, VERI_STRONG0); },
         [](ItemBuilder &) { return new VeriStrength(0, 0); }},
        {"VeriPath", 0xC000004A, 0, 0,
         [](ItemBuilder &) {
             return new VeriPath(VERI_NEGEDGE, B::Nodes({E("a"), E("b")}), VERI_PLUS, VERI_LEADTO, B::Nodes({E("y")}), VERI_MINUS, E("d"));
         },
         [](ItemBuilder &) { return new VeriPath(nullptr, 0, 0, nullptr); }},
        {"VeriNetRegAssign", 0xC0000049, 0, 0, [](ItemBuilder &) { return new VeriNetRegAssign(E("a"), E("b")); },
         [](ItemBuilder &) { return new VeriNetRegAssign(nullptr, nullptr); }},
        {"VeriDefParamAssign", 0xC000000A, 0, 0, [](ItemBuilder &) { return new VeriDefParamAssign(Dotted("u", "size"), B::Int(4)); },
         [](ItemBuilder &) { return new VeriDefParamAssign(nullptr, nullptr); }},
        {"VeriAttributeSpec", 0xC00000E8, 0, 0, [](ItemBuilder &) { return new VeriAttributeSpec(B::Ref("keep"), B::Int(1)); },
         [](ItemBuilder &) { return new VeriAttributeSpec(nullptr, nullptr); }},
        {"VeriAttributeInstance", 0xC00000E9, 0, 0, [](ItemBuilder &) { return new VeriAttributeInstance("keep", B::Int(1)); },
         [](ItemBuilder &) { return new VeriAttributeInstance(static_cast<Map *>(nullptr)); }},
        {"VeriDefaultConfig", 0xC000005B, 0, 0, [](ItemBuilder &) { return new VeriDefaultConfig(B::Strings({"a", "b"})); },
         [](ItemBuilder &) { return new VeriDefaultConfig(nullptr); }},
        {"VeriCellConfig", 0xC000005A, 0, 0,
         [](ItemBuilder &) { return new VeriCellConfig(B::Ref("c"), new VeriUseClause(Dotted("lib", "c"), 1, B::Nodes({nullptr}))); },
         [](ItemBuilder &) { return new VeriCellConfig(nullptr, static_cast<Array *>(nullptr)); }},
        {"VeriInstanceConfig", 0xC0000059, 0, 0,
         [](ItemBuilder &) { return new VeriInstanceConfig(Dotted("top", "u1"), B::Strings({"l1"})); },
         [](ItemBuilder &) { return new VeriInstanceConfig(nullptr, static_cast<VeriUseClause *>(nullptr)); }},
        {"VeriUseClause", 0xC000005C, 0, 0,
         [](ItemBuilder &) { return new VeriUseClause(Dotted("lib", "c"), 0, B::Nodes({new VeriPortConnect(Strings::dup("W"), B::Int(8))})); },
         [](ItemBuilder &) { return new VeriUseClause(nullptr, 0, nullptr); }},
        {"VeriProduction", 0xC00000A5, 0, 0,
         [](ItemBuilder &b) {
             VeriScope *scope = b.NewScope();
             return new VeriProduction(T(VERI_INT), b.Declare(new VeriProductionId(Strings::dup("p"))),
                                       B::Nodes({Formal(b, scope, "a")}),
                                       B::Nodes({new VeriProductionItem(1, E("n"), B::Nodes({E("q"), E("r")}))}), scope);
         },
         [](ItemBuilder &) { return new VeriProduction(nullptr, nullptr, nullptr, nullptr, nullptr); }},
        {"VeriProductionItem", 0xC00000A6, 0, 0,
         [](ItemBuilder &b) {
             VeriProductionItem *rule = new VeriProductionItem(1, E("n"), B::Nodes({E("q"), E("r")}));
             rule->SetWeight(B::Int(2));
             rule->SetCodeBlock(new VeriCodeBlock(nullptr, B::Nodes({S()}), b.NewScope()));
             return rule;
         },
         [](ItemBuilder &) { return new VeriProductionItem(0, nullptr, nullptr); }},
        {"VeriCompilerDirective", 0xC00000E3, 0, 0, [](ItemBuilder &) { return new VeriCompilerDirective("resetall"); },
         [](ItemBuilder &) { return new VeriCompilerDirective("celldefine"); }},
        {"VeriCompilerDirectiveUnsigned", 0xC00000E4, 0, 0,
         [](ItemBuilder &) { return new VeriCompilerDirectiveUnsigned("default_nettype", VERI_WIRE, 1); },
         [](ItemBuilder &) { return new VeriCompilerDirectiveUnsigned("unconnected_drive", 0, 0); }},
        {"VeriCompilerDirectiveDouble", 0xC00000E5, 0, 0,
         [](ItemBuilder &) { return new VeriCompilerDirectiveDouble("default_transition", 1.5); },
         [](ItemBuilder &) { return new VeriCompilerDirectiveDouble("default_transition", 0); }},
        {"VeriCompilerDirectiveString", 0xC00000E6, 0, 0,
         [](ItemBuilder &) { return new VeriCompilerDirectiveString("timescale", "1ns/1ps"); },
         [](ItemBuilder &) { return new VeriCompilerDirectiveString("default_decay_time", ""); }},
        {"VeriCompilerDirectiveExpr", 0xC00000E7, 0, 0,
         [](ItemBuilder &) { return new VeriCompilerDirectiveExpr("default_discipline", B::Ref("electrical")); },
         [](ItemBuilder &) { return new VeriCompilerDirectiveExpr("default_discipline", B::Ref("d")); }},

        // ---- Verilog-AMS ----
        {"VeriAmsAnalogEventExpr", 0xC00000BE, 0, 0,
         [](ItemBuilder &) { return new VeriAmsAnalogEventExpr(VERI_CROSS, B::Nodes({E("v"), B::Int(1)})); },
         [](ItemBuilder &) { return new VeriAmsAnalogEventExpr(0, nullptr); }},
        {"VeriAmsBuiltInFuncCall", 0xC00000BD, 0, 0,
         [](ItemBuilder &) { return new VeriAmsBuiltInFuncCall(VERI_DDT, B::Nodes({E("v")})); },
         [](ItemBuilder &) { return new VeriAmsBuiltInFuncCall(0, nullptr); }},
        {"VeriAmsInf", 0xC00000D4, 0, 0, [](ItemBuilder &) { return new VeriAmsInf(1); },
         [](ItemBuilder &) { return new VeriAmsInf(0); }},
        {"VeriDisciplinedType", 0xC00000D7, 0, 0,
         [](ItemBuilder &) { return new VeriDisciplinedType(VERI_WIRE, 0, new VeriRange(B::Int(3), B::Int(0)), B::Ref("electrical")); },
         [](ItemBuilder &) { return new VeriDisciplinedType(0, 0, nullptr, nullptr); }},
        {"VeriAmsBranchContribution", 0xC00000CE, 0, 0,
         [](ItemBuilder &) { return new VeriAmsBranchContribution(E("V"), E("x")); },
         [](ItemBuilder &) { return new VeriAmsBranchContribution(nullptr, nullptr); }},
        {"VeriAmsIndirectBranchAssign", 0xC00000CF, 0, 0,
         [](ItemBuilder &) { return new VeriAmsIndirectBranchAssign(E("V"), E("x")); },
         [](ItemBuilder &) { return new VeriAmsIndirectBranchAssign(nullptr, nullptr); }},
        {"VeriAmsParamsetStmt", 0xC00000D0, 0, 0,
         [](ItemBuilder &) { return new VeriAmsParamsetStmt(Strings::dup("p"), B::Int(1)); },
         [](ItemBuilder &) { return new VeriAmsParamsetStmt(nullptr, nullptr); }},
        {"VeriAmsAliasParamDecl", 0xC00000D6, 0, 0,
         [](ItemBuilder &b) { return new VeriAmsAliasParamDecl(b.Declare(new VeriPrototypeId(Strings::dup("a"))), B::Ref("p")); },
         [](ItemBuilder &) { return new VeriAmsAliasParamDecl(nullptr, nullptr); }},
        {"VeriAmsAnalogBlock", 0xC00000CB, 0, 0, [](ItemBuilder &) { return new VeriAmsAnalogBlock(S()); },
         [](ItemBuilder &) { return new VeriAmsAnalogBlock(nullptr); }},
        {"VeriAmsBranchDecl", 0xC00000CA, 0, 0,
         [](ItemBuilder &b) {
             return new VeriAmsBranchDecl(B::Nodes({E("p"), E("n")}),
                                          B::Nodes({b.Declare(new VeriAmsBranchId(Strings::dup("br")))}));
         },
         [](ItemBuilder &) { return new VeriAmsBranchDecl(nullptr, nullptr); }},
        {"VeriAmsConnectRule", 0xC00000CD, 0, 0,
         [](ItemBuilder &b) {
             return new VeriAmsConnectRule(b.Declare(new VeriAmsConnectRuleId(Strings::dup("cr"))),
                                           B::Nodes({new VeriAmsConnectResolution(B::Nodes({E("d1"), E("d2")}), B::Ref("d"))}));
         },
         [](ItemBuilder &) { return new VeriAmsConnectRule(nullptr, nullptr); }},
        {"VeriAmsDiscipline", 0xC00000C9, 0, 0,
         [](ItemBuilder &b) {
             return new VeriAmsDiscipline(b.Declare(new VeriAmsDisciplineId(Strings::dup("electrical"))),
                                          B::Nodes({new VeriAmsNatureBinding(Strings::dup("potential"), B::Ref("Voltage")),
                                                    new VeriAmsDomainBinding(VERI_CONTINUOUS),
                                                    new VeriAmsAttributeOverride(Dotted("potential", "abstol"), B::Int(1)),
                                                    new VeriAmsDisciplineAttr(B::Ref("a"), B::Int(2))}));
         },
         [](ItemBuilder &) { return new VeriAmsDiscipline(nullptr, nullptr); }},
        {"VeriAmsNature", 0xC00000C8, 0, 0,
         [](ItemBuilder &b) {
             return new VeriAmsNature(b.Declare(new VeriAmsNatureId(Strings::dup("Voltage"))), B::Ref("Base"),
                                      B::Nodes({new VeriAmsNatureAttr(B::Ref("abstol"), B::Int(1))}));
         },
         [](ItemBuilder &) { return new VeriAmsNature(nullptr, nullptr, nullptr); }},
        {"VeriAmsNatureBinding", 0xC00000D1, 0, 0,
         [](ItemBuilder &) { return new VeriAmsNatureBinding(Strings::dup("flow"), B::Ref("Current")); },
         [](ItemBuilder &) { return new VeriAmsNatureBinding(nullptr, nullptr); }},
        {"VeriAmsDomainBinding", 0xC00000D2, 0, 0, [](ItemBuilder &) { return new VeriAmsDomainBinding(VERI_DISCRETE); },
         [](ItemBuilder &) { return new VeriAmsDomainBinding(0); }},
        {"VeriAmsAttributeOverride", 0xC00000D3, 0, 0,
         [](ItemBuilder &) { return new VeriAmsAttributeOverride(Dotted("flow", "abstol"), B::Int(1)); },
         [](ItemBuilder &) { return new VeriAmsAttributeOverride(nullptr, nullptr); }},
        {"VeriAmsDisciplineAttr", 0xC00000E0, 0, 0,
         [](ItemBuilder &) { return new VeriAmsDisciplineAttr(B::Ref("a"), B::Int(1)); },
         [](ItemBuilder &) { return new VeriAmsDisciplineAttr(nullptr, nullptr); }},
        {"VeriAmsConnectInsertion", 0xC00000C6, 0, 0,
         [](ItemBuilder &) {
             return new VeriAmsConnectInsertion(B::Ref("cm"), VERI_MERGED, B::Nodes({B::Int(1)}), VERI_INPUT, B::Ref("d1"),
                                                VERI_OUTPUT, B::Ref("d2"));
         },
         [](ItemBuilder &) { return new VeriAmsConnectInsertion(nullptr, 0, nullptr, 0, nullptr, 0, nullptr); }},
        {"VeriAmsConnectResolution", 0xC00000C7, 0, 0,
         [](ItemBuilder &) { return new VeriAmsConnectResolution(B::Nodes({E("d1")}), B::Ref("d")); },
         [](ItemBuilder &) { return new VeriAmsConnectResolution(nullptr, nullptr); }},
        {"VeriAmsNatureAttr", 0xC00000DF, 0, 0, [](ItemBuilder &) { return new VeriAmsNatureAttr(B::Ref("units"), B::Int(1)); },
         [](ItemBuilder &) { return new VeriAmsNatureAttr(nullptr, nullptr); }},
        {"VeriAmsRangeConstraint", 0xC00000C5, 0, 0,
         [](ItemBuilder &) {
             VeriAmsRangeConstraint *range = new VeriAmsRangeConstraint(new VeriAmsInf(1), B::Int(10), 1, 0);
             range->SetRangeKind(VERI_FROM);
             return range;
         },
         [](ItemBuilder &) { return new VeriAmsRangeConstraint(nullptr, nullptr, 0, 0); }},
        {"VeriAmsConnectModule", 0xC00000CC, 730, 0,
         [](ItemBuilder &) {
             VeriAmsConnectModuleId *id = new VeriAmsConnectModuleId(Strings::dup("cm"));
             VeriScope *scope = new VeriScope(static_cast<VeriScope *>(nullptr), id);
             return new VeriAmsConnectModule(id, nullptr, nullptr, B::Nodes({new VeriAmsAnalogBlock(S())}), scope);
         },
         [](ItemBuilder &) { return new VeriAmsConnectModule(nullptr, nullptr, nullptr, nullptr, nullptr); }},
        {"VeriAmsParamSet", 0xC00000D5, VERI_MODULE, 0,   // the answer of its base, VeriModule
         [](ItemBuilder &) {
             VeriAmsParamsetId *id = new VeriAmsParamsetId(Strings::dup("ps"));
             VeriScope *scope = new VeriScope(static_cast<VeriScope *>(nullptr), id);
             return new VeriAmsParamSet(id, B::Ref("res"), nullptr,
                                        B::Nodes({new VeriAmsParamsetStmt(Strings::dup("r"), B::Int(1))}), scope);
         },
         [](ItemBuilder &) { return new VeriAmsParamSet(nullptr, nullptr, nullptr, nullptr, nullptr); }},
    };
}

TEST_F(ItemClassesTest, EveryClassAnswersItsIdAndBuildsWithAndWithoutChildren)
{
    VeriNode::SetAnalysisMode(6);
    for (const ClassCase &c : Cases()) {
        SCOPED_TRACE(c.name);
        for (const Factory *factory : {&c.full, &c.empty}) {
            ItemBuilder b;
            VeriTreeNode *node = (*factory)(b);
            ASSERT_NE(node, nullptr);
            EXPECT_EQ(node->GetClassId(), c.id);
            if (const VeriModuleItem *item = dynamic_cast<const VeriModuleItem *>(node)) {
                EXPECT_EQ(item->GetKeyword(), c.keyword);
                EXPECT_EQ(item->GetAlwaysKind(), c.always);
            }
            delete node;   // before the unit's identifiers go
        }
    }
}

} // namespace

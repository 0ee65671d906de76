// RTL elaboration of assertions, in procedural code and as module items, and of the items
// that only assertions use. Assertions are ignored with a warning unless asked for; then a
// constant immediate assertion of initial code is checked at elaboration, a non-constant one
// becomes a kept assertion cell, and a concurrent one is refused (when that error is lowered,
// its property becomes SVA cells feeding a directive cell). Property and sequence
// declarations build nothing (their instances are elaborated where assertions use them); a
// default disable condition is evaluated for its messages; clocking blocks build nothing.
#include "Array.h"
#include "Instance.h"
#include "Message.h"
#include "Netlist.h"
#include "Net.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriDataFlow.h"
#include "VeriElab_SysTasks.h"
#include "VeriElab_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriStatement.h"
#include "VeriStatement_Elab.h"
#include "VeriTokens.h"

namespace {

// The condition of the unit's default disable iff: among the items of the unit that the
// present scope lies in, or of a generate scope on the way to it.
const VeriExpression *DefaultDisable()
{
    for (const VeriScope *scope = VeriNode::_present_scope; scope; scope = scope->Upper()) {
        const VeriIdDef *owner = scope->Owner();
        const VeriModule *unit = owner ? owner->GetModule() : nullptr;
        if (!unit) continue;
        const Array *items = unit->GetItems();
        for (unsigned i = 0; items && i < items->Size(); i++) {
            const VeriModuleItem *item = static_cast<const VeriModuleItem *>(items->At(i));
            if (item && item->GetClassId() == ID_VeriDefaultDisableIff) return item->GetExpression();
        }
        return nullptr;
    }
    return nullptr;
}

unsigned DirectiveKind(unsigned keyword)
{
    switch (keyword) {
    case VERI_COVER: return 84;
    case VERI_ASSUME: return 85;
    case VERI_EXPECT: return 86;
    case VERI_RESTRICT: return 118;
    default: return 83;
    }
}

// A concurrent assertion whose error was lowered: its property as SVA cells on its clock
// (its own clocking event, the process's or the default clocking), under the default disable
// condition unless it has its own, feeding a directive cell named after its label. The
// directive has no output: the design's logic is what it was.
void BuildConcurrentAssertion(const VeriAssertion *assertion, VeriDataFlow *flow)
{
    const VeriExpression *property = assertion->GetPropertySpec();
    Netlist *netlist = VeriNode::PresentNetlist();
    if (!property || !netlist) return;
    Net *clock = nullptr;
    if (const VeriExpression *event = assertion->GetInferredClock()) {
        clock = elab_sva::EventNet(event, flow);
        if (!clock && MessagePrinter::ErrorCount()) return;
    }
    unsigned clocked = 0;
    Net *net = elab_sva::Property(property, clock, flow, &clocked);
    if (!net) {
        if (!MessagePrinter::ErrorCount())
            assertion->Warning("no netlist generated for %s", VeriNode::PrintToken(assertion->GetAssertCoverProperty()));
        return;
    }
    if (!clocked) {
        assertion->Error("SVA directive is not sensitive to any clock");
        return;
    }
    if (!assertion->IsAssertionFlag31()) {
        if (const VeriExpression *disable = DefaultDisable()) {
            Net *condition = elab_stmt::ConditionOf(disable, nullptr);
            if (!condition) return;
            net = netlist->SvaBinary(109, condition, net, assertion->Linefile());
            if (!net) return;
        }
    }
    Instance *cell = netlist->SvaDirective(DirectiveKind(assertion->GetAssertCoverProperty()), net, assertion->Linefile());
    if (cell && assertion->GetLabel() && assertion->GetLabel()->Name()) {
        char *name = Strings::concat(elab_util::ScopePrefix(), assertion->GetLabel()->Name());
        cell->SetName(name);
        Strings::free(name);
    }
}

} // namespace

const VeriExpression *elab_sva::DefaultDisableCondition() { return DefaultDisable(); }

void elab_stmt::ElaborateAssertion(const VeriStatement *stmt, VeriDataFlow *flow)
{
    if (Stopped(flow)) return;
    const VeriAssertion *assertion = static_cast<const VeriAssertion *>(stmt);
    const unsigned keyword = assertion->GetAssertCoverProperty();
    const char *shown = VeriNode::PrintToken(keyword ? keyword : (unsigned)VERI_ASSERT);
    const unsigned ignored = RuntimeVariables::GetInt("veri_ignore_assertion_statements");
    if (!assertion->IsImmediate() && !ignored) {
        elab_util::RefuseNonSynthesizable(stmt, "temporal assertion");
        if (!Stopped(flow)) BuildConcurrentAssertion(assertion, flow);
        return;
    }
    if (!flow || !flow->IsInitial() || keyword != VERI_ASSERT || !assertion->IsImmediate() || ignored) {
        stmt->Warning("'%s' statement is ignored for synthesis", shown);
        return;
    }
    const VeriExpression *condition = assertion->GetPropertySpec();
    if (!condition) return;
    Net *net = ConditionOf(condition, flow);
    if (Stopped(flow)) return;
    // Only a condition known to hold or to fail is checked here.
    if (net != VeriNode::Pwr() && net != VeriNode::Gnd()) stmt->Warning("'%s' statement is ignored for synthesis", shown);
    if (!net) {
        stmt->Warning("no netlist generated for %s", shown);
        return;
    }
    // An x or z condition builds nothing.
    if (VeriNode::IsConstantNet(net) && net != VeriNode::Pwr() && net != VeriNode::Gnd()) return;
    if (net != VeriNode::Pwr() && net != VeriNode::Gnd()) {
        // A condition on logic becomes an assertion cell, named after the assertion's label; a
        // directive cell, which has no output, so the sweep of dangling logic keeps it.
        Instance *cell = VeriNode::PresentNetlist()->SvaDirective(82, net, stmt->Linefile());
        if (cell && stmt->GetLabel() && stmt->GetLabel()->Name()) {
            char *name = Strings::concat(elab_util::ScopePrefix(), stmt->GetLabel()->Name());
            cell->SetName(name);
            Strings::free(name);
        }
        return;
    }
    const unsigned actions = RuntimeVariables::GetInt("veri_elaborate_assertion_action_block");
    const VeriStatement *action = net == VeriNode::Pwr() ? assertion->GetThenStatement() : assertion->GetElseStatement();
    if (actions && action) action->ElaborateInDataFlow(flow);
    else if (net == VeriNode::Gnd()) stmt->Warning("immediate assertion expression evaluates to zero");
}

unsigned elab_stmt::ElaborateAssertionItem(const VeriModuleItem *item)
{
    switch (item->GetClassId()) {
    case ID_VeriPropertyDecl:
    case ID_VeriSequenceDecl: return 1;
    // Reached when its error was lowered: a default or global clocking block gives the clock
    // of the sampled-value functions that have none of their own (found when they need it);
    // its clocking signals build nothing.
    case ID_VeriClockingDecl: return 1;
    case ID_VeriAssertion: ElaborateAssertion(static_cast<const VeriStatement *>(item), nullptr); return 1;
    case ID_VeriDefaultDisableIff:
        // The condition only gates assertions; its logic, read by none, is swept.
        if (!Stopped(nullptr) && item->GetExpression()) ConditionOf(item->GetExpression(), nullptr);
        return 1;
    default: return 0;
    }
}

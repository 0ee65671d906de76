// RTL elaboration of a force statement: at the top level of a process its value drives the
// target's nets through force cells, which win over the nets' other drivers. The cells are
// made when the unit's items are done, once every assignment has joined its nets.
#include <cstdint>
#include <vector>

#include "Array.h"
#include "Instance.h"
#include "Map.h"
#include "Message.h"
#include "Net.h"
#include "Netlist.h"
#include "VeriDataFlow.h"
#include "VeriElab_Util.h"
#include "VeriExpression.h"
#include "VeriMisc.h"
#include "VeriStatement.h"
#include "VeriStatement_Elab.h"
#include "VeriTreeNode.h"
#include "VeriValue_Elab.h"

namespace {

// A force of the unit being elaborated: its statement, the target's nets and the value's.
struct Force {
    const VeriStatement *stmt;
    VeriNonConstVal *target;
    VeriNonConstVal *value;
};
std::vector<Force> *s_forces = nullptr;
// Loops under elaboration.
unsigned s_loops = 0;
// The passes of every loop since the outermost loop under elaboration began.
uint64_t s_loop_passes = 0;
// While loops are elaborated: the case item conditions that could not match in an iteration
// (value 0) or could match in one (value 1), in the order first seen.
Map *s_loop_conditions = nullptr;

// Whether a net shares its ring of joined nets with a declared net, a port or a constant.
unsigned Joined(const Net *net)
{
    for (const Net *other = net->WiredNext(); other && other != net; other = other->WiredNext())
        if (other->IsUserDeclared() || other->GetPorts() || VeriNode::IsConstantNet(other)) return 1;
    return 0;
}

void Build(const Force &force)
{
    Netlist *netlist = VeriNode::PresentNetlist();
    const unsigned size = force.target->Size();
    // A net joined with another signal's net (an assignment between them) or with a constant
    // is one net for both: forcing it would force the other too.
    for (unsigned i = 0; i < size; i++) {
        const Net *forced = force.target->GetNet(i);
        if (!forced || (!VeriNode::IsConstantNet(forced) && !Joined(forced))) continue;
        const VeriNetRegAssign *assign = static_cast<const VeriForce *>(force.stmt)->GetAssign();
        elab_stmt::Refuse(assign && assign->GetLValue() ? static_cast<const VeriTreeNode *>(assign->GetLValue()) : force.stmt,
                          "a force of a net joined with another signal or a constant");
        return;
    }
    for (unsigned i = 0; netlist && i < size; i++) {
        Net *forced = force.target->GetNet(i);
        Net *from = force.value->GetNet(i);
        if (forced && from) VeriNode::ConnectNets(forced, netlist->Force(from, force.stmt->GetLinefile()), force.stmt->GetLinefile());
    }
}

} // namespace

void elab_stmt::ElaborateForce(const VeriStatement *stmt, VeriDataFlow *flow)
{
    if (Stopped(flow)) return;
    // Only a force outside conditions and loops is one continuous driver.
    if (!flow || flow->Parent() || s_loops) {
        stmt->Error("use of 'force' in this context is not supported for synthesis");
        return;
    }
    const VeriNetRegAssign *assign = static_cast<const VeriForce *>(stmt)->GetAssign();
    const VeriExpression *target = assign ? assign->GetLValue() : nullptr;
    const VeriExpression *source = assign ? assign->GetRValue() : nullptr;
    if (!target || !source || !s_forces) return;
    VeriNonConstVal *nets = elab_util::Nets(target->Evaluate(0, nullptr, nullptr, nullptr));
    if (!nets) return;
    const unsigned size = nets->Size();
    const int context = (int)(size > 0x7fffffffu ? 0x7fffffffu : size);
    VeriNonConstVal *value = elab_util::Nets(elab_util::Fit(source->Evaluate(context, nullptr, nullptr, nullptr), context));
    if (!value) {
        delete nets;
        return;
    }
    value->Resize(size);
    s_forces->push_back({stmt, nets, value});
}

elab_stmt::LoopNesting::LoopNesting()
{
    if (!s_loops++) s_loop_passes = 0;
}

uint64_t elab_stmt::NextNestedPass() { return ++s_loop_passes; }

elab_stmt::LoopNesting::~LoopNesting()
{
    if (--s_loops || !s_loop_conditions) return;
    // The outermost loop is done: an item condition that no iteration could match is told.
    Map *conditions = s_loop_conditions;
    s_loop_conditions = nullptr;
    MapIterator items;
    for (items.First(conditions); MapItem *item = items.Item(); items.Next())
        if (!item->Value()) static_cast<const VeriTreeNode *>(item->Key())->Warning("case condition never applies");
    delete conditions;
}

unsigned elab_stmt::NoteCaseCondition(const VeriTreeNode *condition, unsigned never)
{
    if (!s_loops || !condition) return 0;
    if (!s_loop_conditions) s_loop_conditions = new Map(POINTER_HASH);
    // (An entry keeps its place when overwritten.)
    const MapItem *known = s_loop_conditions->GetItem(condition);
    if (!known || (!never && !known->Value()))
        s_loop_conditions->Insert(condition, reinterpret_cast<void *>(static_cast<uintptr_t>(!never)), 1);
    return 1;
}

void *elab_stmt::StartForces()
{
    std::vector<Force> *outer = s_forces;
    s_forces = new std::vector<Force>();
    return outer;
}

void elab_stmt::EndForces(void *outer, unsigned build)
{
    for (const Force &force : *s_forces) {
        if (build && !MessagePrinter::ErrorCount()) Build(force);
        delete force.target;
        delete force.value;
    }
    delete s_forces;
    s_forces = static_cast<std::vector<Force> *>(outer);
}

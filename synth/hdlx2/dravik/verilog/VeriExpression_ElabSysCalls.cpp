// RTL elaboration of system function calls on non-constant arguments: bit counts and
// one-hot tests built as logic, the unknown test, $cast into its destination, texts of
// $sformatf and $typename, the bits of a real, conversions of constant reals, and the messages of the calls that build
// nothing here (math functions of nets, sampled values outside properties, unknown names).
// Constant calls are the constant evaluator's (VeriExprEval_StatSystem.cpp).
#include <cmath>
#include <string>

#include "Array.h"
#include "Instance.h"
#include "Message.h"
#include "Net.h"
#include "Netlist.h"
#include "Primitives.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include "VeriConstraint.h"
#include "VeriDataFlow.h"
#include "VeriElab_SysTasks.h"
#include "VeriElab_Util.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriMisc.h"
#include "VeriModule.h"
#include "VeriModuleItem.h"
#include "VeriScope.h"
#include "VeriStatement_Elab.h"
#include "VeriTokens.h"
#include "VeriUtil_Stat.h"
#include "VeriValue_Elab.h"
#include "VeriVisitor.h"
#include "veri_file.h"

namespace {

// The table's size; a token listed twice fails the switch below.
constexpr unsigned kBuiltCalls = 0
#define ELAB_SYS_CALL(token, builder) +1
#define ELAB_SYS_CALL_LATER(token) +1
#include "VeriElabSysCalls.def"
#undef ELAB_SYS_CALL_LATER
#undef ELAB_SYS_CALL
    ;

const VeriExpression *ArgumentAt(const Array *args, unsigned i)
{
    return args && i < args->Size() ? static_cast<const VeriExpression *>(args->At(i)) : nullptr;
}

// The first argument, self-determined, as nets; null when it is missing or gives nothing.
VeriNonConstVal *FirstArgumentNets(const VeriSystemFunctionCall *call, VeriDataFlow *flow)
{
    const VeriExpression *arg = ArgumentAt(call->GetArguments(), 0);
    return arg ? elab_util::Nets(arg->Evaluate(0, flow, nullptr, nullptr)) : nullptr;
}

// A constant bit other than 1 (0, x or z): never a 1 bit.
unsigned IsConstantUnlessOne(const Net *net)
{
    return net == VeriNode::Gnd() || net == VeriNode::X() || net == VeriNode::Z();
}

// The binary count of the 1 bits among nets[from, to): the halves summed recursively
// (depth log2 of the count) and added with an odd last net as carry-in; the result is one
// bit wider than the wider half, so no carry is lost.
VeriNonConstVal *SumBits(const Array *nets, unsigned from, unsigned to, const VeriTreeNode *at)
{
    if (to - from <= 1)
        return new VeriNonConstVal(to > from ? static_cast<Net *>(nets->At(from)) : VeriNode::Gnd());
    Net *carry = VeriNode::Gnd();
    if ((to - from) % 2) carry = static_cast<Net *>(nets->At(--to));
    const unsigned middle = from + (to - from) / 2;
    VeriNonConstVal *low = SumBits(nets, from, middle, at), *high = SumBits(nets, middle, to, at);
    const unsigned width = (low->Size() > high->Size() ? low->Size() : high->Size()) + 1;
    low->Resize(width);
    high->Resize(width);
    return VeriNonConstVal::Addition(low, high, carry, at);
}

VeriNonConstVal *SumOf(Array *bits, const VeriTreeNode *at)
{
    VeriNonConstVal *sum = SumBits(bits, 0, bits->Size(), at);
    delete bits;
    return sum;
}

VeriValue *CountOnes(const VeriSystemFunctionCall *call, VeriDataFlow *flow)
{
    VeriNonConstVal *value = FirstArgumentNets(call, flow);
    if (!value) return nullptr;
    // Only 1 bits count: constant x and z bits are left out as 0 bits are.
    Array *bits = new Array(value->Size());
    for (unsigned bit = 0; bit < value->Size(); bit++)
        if (Net *net = value->GetNet(bit); net && !IsConstantUnlessOne(net)) bits->InsertLast(net);
    delete value;
    return SumOf(bits, call);
}

// Counts the bits equal to any of the control bits; control bits must be constants (one
// count per distinct constant, summed).
VeriValue *CountBits(const VeriSystemFunctionCall *call, VeriDataFlow *flow)
{
    const Array *args = call->GetArguments();
    Net *controls[4] = {nullptr, nullptr, nullptr, nullptr};
    unsigned n_controls = 0;
    for (unsigned i = 1; args && i < args->Size(); i++) {
        const VeriExpression *arg = ArgumentAt(args, i);
        VeriNonConstVal *control = arg ? elab_util::Nets(arg->Evaluate(0, flow, nullptr, nullptr)) : nullptr;
        if (!control) return nullptr;
        Net *c = control->GetNet(0);
        delete control;
        if (c != VeriNode::Gnd() && c != VeriNode::Pwr() && c != VeriNode::X() && c != VeriNode::Z())
            return arg->RefuseEvaluation("a non-constant control bit of $countbits");
        unsigned seen = 0;
        for (unsigned k = 0; k < n_controls; k++) seen |= controls[k] == c;
        if (!seen) controls[n_controls++] = c;
    }
    if (!n_controls) return new VeriIntValue(0);
    VeriNonConstVal *value = FirstArgumentNets(call, flow);
    if (!value) return nullptr;
    // A bit equals at most one of the distinct controls: its matches are OR-ed, then summed.
    Array *matches = new Array(value->Size());
    unsigned warned = 0;
    for (unsigned bit = 0; bit < value->Size(); bit++) {
        Net *net = value->GetNet(bit), *match = VeriNode::Gnd();
        const unsigned constant =
            net == VeriNode::Gnd() || net == VeriNode::Pwr() || net == VeriNode::X() || net == VeriNode::Z();
        for (unsigned k = 0; k < n_controls; k++) {
            Net *c = controls[k];
            if (constant) {
                if (net == c) match = VeriNode::Pwr();
            } else if (c == VeriNode::X() || c == VeriNode::Z()) {
                // An x or z control never equals a bit of logic.
                if (!warned++)
                    call->Warning("system function call %s with %s argument is not supported for synthesis",
                                  VeriNode::PrintToken(call->GetFunctionType()), "x or z against non-constant");
            } else {
                match = call->OrNets(match, c == VeriNode::Pwr() ? net : call->InvertNet(net));
            }
        }
        if (match != VeriNode::Gnd()) matches->InsertLast(match);
    }
    delete value;
    return SumOf(matches, call);
}

// $onehot and $onehot0: pairs of (some bit set, several bits set) combined in a loop until
// one pair remains.
VeriValue *OneHot(const VeriSystemFunctionCall *call, VeriDataFlow *flow)
{
    VeriNonConstVal *value = FirstArgumentNets(call, flow);
    if (!value) return nullptr;
    // A constant x or z bit counts as a 0 bit, as for $countones.
    Array some(value->Size()), several(value->Size());
    for (unsigned bit = 0; bit < value->Size(); bit++) {
        Net *net = value->GetNet(bit);
        some.InsertLast(net && IsConstantUnlessOne(net) ? VeriNode::Gnd() : net);
        several.InsertLast(VeriNode::Gnd());
    }
    delete value;
    if (!some.Size()) {
        some.InsertLast(VeriNode::Gnd());
        several.InsertLast(VeriNode::Gnd());
    }
    while (some.Size() > 1) {
        Array next_some(some.Size() / 2 + 1), next_several(some.Size() / 2 + 1);
        for (unsigned i = 0; i < some.Size(); i += 2) {
            Net *s0 = static_cast<Net *>(some.At(i)), *v0 = static_cast<Net *>(several.At(i));
            if (i + 1 == some.Size()) {
                next_some.InsertLast(s0);
                next_several.InsertLast(v0);
                continue;
            }
            Net *s1 = static_cast<Net *>(some.At(i + 1)), *v1 = static_cast<Net *>(several.At(i + 1));
            next_some.InsertLast(call->OrNets(s0, s1));
            next_several.InsertLast(call->OrNets(call->OrNets(v0, v1), call->AndNets(s0, s1)));
        }
        some.Reset();
        several.Reset();
        for (unsigned i = 0; i < next_some.Size(); i++) {
            some.InsertLast(next_some.At(i));
            several.InsertLast(next_several.At(i));
        }
    }
    Net *none_twice = call->InvertNet(static_cast<Net *>(several.At(0)));
    if (call->GetFunctionType() == VERI_SYS_CALL_ONEHOT0) return new VeriNonConstVal(none_twice);
    return new VeriNonConstVal(call->AndNets(static_cast<Net *>(some.At(0)), none_twice));
}

VeriValue *IsUnknown(const VeriSystemFunctionCall *call, VeriDataFlow *flow)
{
    VeriNonConstVal *value = FirstArgumentNets(call, flow);
    if (!value) return nullptr;
    if (!value->IsConstant())
        call->Warning("system function call %s with %s argument is not supported for synthesis",
                      VeriNode::PrintToken(call->GetFunctionType()), "non-constant");
    const unsigned unknown = value->HasXZ();
    delete value;
    return new VeriNonConstVal(unknown ? VeriNode::Pwr() : VeriNode::Gnd());
}

// Math functions fold only on constants, which the constant evaluator already did, except
// for $clog2 of an argument that holds a constant in the data flow (a formal of an inlined
// function called with a constant): the index of the highest 1 bit, one more when other 1
// bits are below it, 0 for 0.
VeriValue *MathFunction(const VeriSystemFunctionCall *call, VeriDataFlow *flow)
{
    if (call->GetFunctionType() == VERI_SYS_CALL_CLOG2 && flow) {
        VeriNonConstVal *value = FirstArgumentNets(call, flow);
        const unsigned known = value && value->IsConstant() && !value->HasXZ();
        int result = 0;
        unsigned found = 0, below = 0;
        for (unsigned bit = known ? value->Size() : 0; bit-- > 0;) {
            if (value->GetNet(bit) != VeriNode::Pwr()) continue;
            if (found) {
                below = 1;
                break;
            }
            found = 1;
            result = (int)bit;
        }
        delete value;
        if (known) return elab_util::Nets(new VeriIntValue(result + (int)below));
    }
    call->Error("%s is not supported for synthesis", "non constant math functions");
    return nullptr;
}

// The unit that the present scope lies in.
const VeriModule *PresentUnit()
{
    for (const VeriScope *scope = VeriNode::_present_scope; scope; scope = scope->Upper()) {
        const VeriIdDef *owner = scope->Owner();
        if (const VeriModule *unit = owner ? owner->GetModule() : nullptr) return unit;
    }
    return nullptr;
}

// The clocking event of a default (or global) clocking block among the items of the unit
// that the present scope lies in; 'default clocking cb;' names a block declared elsewhere.
const VeriExpression *UnitClockingEvent(unsigned qualifier)
{
    if (const VeriModule *unit = PresentUnit()) {
        const Array *items = unit->GetItems();
        for (unsigned i = 0; items && i < items->Size(); i++) {
            const VeriModuleItem *item = static_cast<const VeriModuleItem *>(items->At(i));
            if (!item || item->GetClassId() != ID_VeriClockingDecl || !item->GetQualifier(qualifier)) continue;
            const VeriExpression *event = item->GetClockingEvent();
            const VeriIdDef *id = event ? nullptr : item->GetId();
            const VeriModuleItem *decl = id ? id->GetModuleItem() : nullptr;
            if (decl && decl != item) event = decl->GetClockingEvent();
            if (event) return event;
        }
        return nullptr;
    }
    return nullptr;
}

// The clock net of a sampling event: one edge of a signal's bit 0 (a falling edge is the
// rising edge of the inverse); an iff condition is the clock's enable where the caller takes
// one. Null after a message.
Net *SamplingClock(const VeriExpression *event, VeriDataFlow *flow, const VeriSystemFunctionCall *call, Net **enable)
{
    const VeriExpression *term = event;
    if (event->IsDelayOrEventControl()) {
        const Array *terms = event->GetEventControl();
        term = terms && terms->Size() == 1 ? static_cast<const VeriExpression *>(terms->At(0)) : nullptr;
        if (!term) {
            call->RefuseEvaluation("a sampling event of several terms");
            return nullptr;
        }
    }
    const unsigned edge = term->GetClassId() == ID_VeriEventExpression ? term->GetEdge() : 0;
    if (edge != VERI_POSEDGE && edge != VERI_NEGEDGE) {
        call->RefuseEvaluation("a sampling event that is not a rising or falling edge");
        return nullptr;
    }
    if (term->GetIffCondition() && !enable) {
        call->RefuseEvaluation("an iff condition of this sampling event");
        return nullptr;
    }
    const VeriExpression *signal = term->GetExpr();
    // The clock signal is read as a net, not as data of the process.
    VeriNonConstVal *nets = signal ? elab_util::Nets(signal->Evaluate(0, nullptr, nullptr, nullptr)) : nullptr;
    if (!nets || !nets->Size()) {
        delete nets;
        return nullptr;
    }
    Net *clock = nets->GetNet(0);
    delete nets;
    if (edge == VERI_NEGEDGE) clock = call->InvertNet(clock);
    if (term->GetIffCondition()) {
        Net *condition = elab_stmt::ConditionOf(term->GetIffCondition(), flow);
        if (!condition) return nullptr;
        *enable = call->AndNets(*enable, condition);
    }
    return clock;
}

// $past: the value delayed by flip-flops, once per tick; a gating bit other than 1 makes each
// stage keep its value at the ticks where the bit is 0 (the gated clock as a clock enable).
VeriNonConstVal *PastValue(VeriNonConstVal *nets, long long ticks, Net *clock, Net *enable,
                           const VeriSystemFunctionCall *call)
{
    if (enable == VeriNode::Pwr()) {
        for (long long tick = 0; tick < ticks; tick++) nets->CreateFlipFlops(clock, nullptr, nullptr, call);
        return nets;
    }
    Netlist *netlist = VeriNode::PresentNetlist();
    const LineFileWord at = call->Linefile();
    for (long long tick = 0; tick < ticks; tick++) {
        for (unsigned bit = 0; bit < nets->Size(); bit++) {
            Net *q = netlist->Dff(VeriNode::Gnd(), clock, VeriNode::X(), VeriNode::Gnd(), at);
            Instance *ff = q ? q->Driver() : nullptr;
            if (!ff) {
                delete nets;
                return nullptr;
            }
            ff->Reconnect(PrimDff::Get()->GetInput(), call->MuxNets(q, nets->GetNet(bit), enable));
            nets->SetNet(bit, q);
        }
    }
    return nets;
}

// Whether the expression reads a static variable that the process assigned (blocking) before
// this point: its sampled value is the one before the tick, which the data flow no longer holds.
class AssignedReadFinder : public VeriVisitor {
public:
    explicit AssignedReadFinder(const VeriDataFlow *flow) : _flow(flow) {}
    void VisitIdRef(VeriIdRef &node) override
    {
        const VeriIdDef *id = node.GetReferencedId();
        if (id && !_found && (id->IsVar() || id->IsNet()) && !id->IsAutomatic() && _flow->HasBlockingValue(id))
            _found = id;
    }
    const VeriIdDef *_found = nullptr;

private:
    const VeriDataFlow *_flow;
};

// The value one tick before, as flip-flops on the clock (held while the enable is 0): a copy,
// the nets given stay the caller's.
VeriNonConstVal *Delayed(const VeriNonConstVal *nets, Net *clock, Net *enable, const VeriSystemFunctionCall *call)
{
    VeriNonConstVal *copy = static_cast<VeriNonConstVal *>(nets->Copy());
    return copy ? PastValue(copy, 1, clock, enable, call) : nullptr;
}

// Sampled values in design logic, as registers on the clock: $rose and $fell compare bit 0
// with its value one tick before, $stable and $changed every bit; $sampled is the value.
VeriValue *SampledLogic(unsigned function, VeriNonConstVal *nets, Net *clock, Net *enable,
                        const VeriSystemFunctionCall *call)
{
    if (function == VERI_SYS_CALL_SAMPLED) return nets;
    if (function == VERI_SYS_CALL_ROSE || function == VERI_SYS_CALL_FELL || function == VERI_SYS_CALL_ROSE_GCLK ||
        function == VERI_SYS_CALL_FELL_GCLK) {
        VeriNonConstVal bit(nets->GetNet(0));
        delete nets;
        VeriNonConstVal *before = Delayed(&bit, clock, enable, call);
        if (!before) return nullptr;
        const unsigned rose = function == VERI_SYS_CALL_ROSE || function == VERI_SYS_CALL_ROSE_GCLK;
        Net *now = bit.GetNet(0), *then = before->GetNet(0);
        delete before;
        return new VeriNonConstVal(rose ? call->AndNets(now, call->InvertNet(then))
                                        : call->AndNets(call->InvertNet(now), then));
    }
    VeriNonConstVal *before = Delayed(nets, clock, enable, call);
    if (!before) {
        delete nets;
        return nullptr;
    }
    Net *same = VeriNode::Pwr();
    for (unsigned i = 0; i < nets->Size(); i++)
        same = call->AndNets(same, call->InvertNet(call->XorNets(nets->GetNet(i), before->GetNet(i))));
    delete before;
    delete nets;
    const unsigned changed = function == VERI_SYS_CALL_CHANGED || function == VERI_SYS_CALL_CHANGED_GCLK;
    return new VeriNonConstVal(changed ? call->InvertNet(same) : same);
}

// Sampled values and $past: in procedural code an error, after which (when the error is
// made a warning) they are built; outside processes they are built without it. The clock is
// the call's own sampling event, for the global-clock forms the unit's global clocking, else
// the clock of the property, of the process, else the unit's default clocking. In a property
// they are sampled-value cells ($past one per tick); in design logic registers: $past a
// flip-flop per tick (gated by its third argument and an iff condition of its event), the
// others compare the value with its value one tick before.
VeriValue *SampledValue(const VeriSystemFunctionCall *call, VeriDataFlow *flow)
{
    const unsigned function = call->GetFunctionType();
    const char *token = VeriNode::PrintToken(function);
    const unsigned is_past = function == VERI_SYS_CALL_PAST || function == VERI_SYS_CALL_PAST_GCLK;
    const unsigned global = function == VERI_SYS_CALL_PAST_GCLK || function == VERI_SYS_CALL_ROSE_GCLK ||
                            function == VERI_SYS_CALL_FELL_GCLK || function == VERI_SYS_CALL_STABLE_GCLK ||
                            function == VERI_SYS_CALL_CHANGED_GCLK;
    if (flow)
        elab_util::RefuseNonSynthesizable(call, token);
    long long count = 1;
    if (is_past) {
        const VeriExpression *ticks = ArgumentAt(call->GetArguments(), 1);
        if (ticks && !elab_util::ConstantInteger(ticks, &count)) {
            ticks->Error("constant expression is required here");
            count = 1;
        } else if (count < 1) {
            ticks->Error("number of ticks for $past must be 1 or greater");
            count = 1;
        } else if (count > (long long)RuntimeVariables::GetInt("veri_loop_limit")) {
            ticks->Error("%s is not supported for synthesis", "$past tick count above the loop limit");
            count = 1;
        }
    }
    const unsigned built = is_past || global || function == VERI_SYS_CALL_ROSE || function == VERI_SYS_CALL_FELL ||
                           function == VERI_SYS_CALL_STABLE || function == VERI_SYS_CALL_CHANGED ||
                           function == VERI_SYS_CALL_SAMPLED;
    if (!built) {
        // The remaining forms read the value at the next tick of the global clock.
        char *kind = Strings::concat("the future value of $", call->GetName());
        call->RefuseEvaluation(kind);
        Strings::free(kind);
        return nullptr;
    }
    const Array *args = call->GetArguments();
    const VeriExpression *event = global ? nullptr : ArgumentAt(args, is_past ? 3 : 1);
    if (global && ArgumentAt(args, is_past ? 2 : 1))
        return call->RefuseEvaluation("an argument after the value of a global clock function");
    Net *enable = VeriNode::Pwr();
    if (is_past && ArgumentAt(args, 2)) {
        enable = elab_stmt::ConditionOf(ArgumentAt(args, 2), flow);
        if (!enable) return nullptr;
    }
    Net *clock = nullptr;
    const VeriExpression *unit_event = nullptr;
    if (event && elab_sva::InProperty()) {
        // In a property the event is an assertion clock: SVA event cells.
        clock = elab_sva::EventNet(event, flow);
        if (!clock && MessagePrinter::ErrorCount()) return nullptr;
    } else if (event) {
        clock = SamplingClock(event, flow, call, &enable);
        if (!clock && MessagePrinter::ErrorCount()) return nullptr;
    } else if (global) {
        unit_event = UnitClockingEvent(VERI_GLOBAL);
    } else if (elab_sva::Clock()) {
        clock = elab_sva::Clock();
    } else if (flow && flow->Clock()) {
        clock = flow->Clock();
    } else {
        unit_event = UnitClockingEvent(VERI_DEFAULT);
    }
    if (unit_event) {
        clock = elab_sva::InProperty() ? elab_sva::EventNet(unit_event, flow)
                                       : SamplingClock(unit_event, flow, call, &enable);
        if (!clock && MessagePrinter::ErrorCount()) return nullptr;
    }
    // $sampled in design logic is the value itself: it needs a clock only in SystemVerilog 2005.
    const unsigned needs_clock = function != VERI_SYS_CALL_SAMPLED || elab_sva::InProperty() ||
                                 (PresentUnit() && PresentUnit()->GetAnalysisMode() == SYSTEM_VERILOG_2005);
    if (!clock && needs_clock) {
        char *name = Strings::concat("$", call->GetName());
        call->Error("clock for system call '%s' is missing in this context", name);
        Strings::free(name);
        return nullptr;
    }
    const VeriExpression *first = ArgumentAt(args, 0);
    if (first && flow && !elab_sva::InProperty()) {
        AssignedReadFinder finder(flow);
        finder.TraverseNode(const_cast<VeriExpression *>(first));
        if (finder._found) return first->RefuseEvaluation("a sampled value of a variable assigned before it in the process");
    }
    // An interface or an instance has no value of its own to sample (an interface read as a
    // whole is refused by the read).
    const VeriIdDef *first_id = first ? first->GetReferencedId() : nullptr;
    const unsigned whole_interface = first_id && first->GetClassId() == ID_VeriIdRef &&
                                     (first_id->IsInterfaceInstance() || first_id->IsInterfacePort() || first_id->IsInst());
    VeriValue *value = first && !whole_interface ? first->Evaluate(0, flow, nullptr, nullptr) : nullptr;
    if (whole_interface || (value && (value->IsScopeValue() || value->IsGenerateForValue()))) {
        // The call gives no value: refused, so that its target is not left undriven.
        call->Warning("system function call '%s' on interface port or instance is not supported for synthesis", token);
        delete value;
        return call->RefuseEvaluation("a sampled value of an interface or instance");
    }
    VeriNonConstVal *nets = elab_util::Nets(value);
    Netlist *netlist = VeriNode::PresentNetlist();
    if (!nets || !netlist || !nets->Size()) {
        delete nets;
        return nullptr;
    }
    const LineFileWord at = call->Linefile();
    // In a property each tick is a sampled-value cell on the property's clock.
    if (is_past && elab_sva::InProperty()) {
        if (enable != VeriNode::Pwr()) {
            delete nets;
            return call->RefuseEvaluation("a gated $past in a property");
        }
        for (long long tick = 0; tick < count; tick++) {
            for (unsigned i = 0; i < nets->Size(); i++) {
                Net *past = netlist->SvaBinary(114, nets->GetNet(i), clock, at);
                if (!past) {
                    delete nets;
                    return nullptr;
                }
                nets->SetNet(i, past);
            }
        }
        return nets;
    }
    if (is_past) return PastValue(nets, count, clock, enable, call);
    if (!elab_sva::InProperty()) return SampledLogic(function, nets, clock, enable, call);
    if (function == VERI_SYS_CALL_ROSE || function == VERI_SYS_CALL_FELL || function == VERI_SYS_CALL_ROSE_GCLK ||
        function == VERI_SYS_CALL_FELL_GCLK) {
        const unsigned rose = function == VERI_SYS_CALL_ROSE || function == VERI_SYS_CALL_ROSE_GCLK;
        Net *bit = netlist->SvaBinary(rose ? 111 : 112, nets->GetNet(0), clock, at);
        delete nets;
        return bit ? new VeriNonConstVal(bit) : nullptr;
    }
    if (function == VERI_SYS_CALL_SAMPLED) {
        for (unsigned i = 0; i < nets->Size(); i++) {
            Net *sampled = netlist->SvaBinary(110, nets->GetNet(i), clock, at);
            if (!sampled) {
                delete nets;
                return nullptr;
            }
            nets->SetNet(i, sampled);
        }
        return nets;
    }
    Net *all = VeriNode::Pwr();
    for (unsigned i = 0; all && i < nets->Size(); i++) {
        Net *stable = netlist->SvaBinary(113, nets->GetNet(i), clock, at);
        all = stable ? (i ? call->AndNets(all, stable) : stable) : nullptr;
    }
    delete nets;
    if (!all) return nullptr;
    const unsigned changed = function == VERI_SYS_CALL_CHANGED || function == VERI_SYS_CALL_CHANGED_GCLK;
    return new VeriNonConstVal(changed ? call->InvertNet(all) : all);
}

// $inferred_clock: the clock of the property under elaboration, else of the process, else
// the unit's default clocking (as SVA cells in a property).
VeriValue *InferredClock(const VeriSystemFunctionCall *call, VeriDataFlow *flow)
{
    Net *clock = elab_sva::Clock();
    if (!clock && flow) clock = flow->Clock();
    if (!clock) {
        if (const VeriExpression *event = UnitClockingEvent(VERI_DEFAULT)) {
            clock = elab_sva::InProperty() ? elab_sva::EventNet(event, flow) : SamplingClock(event, flow, call, nullptr);
            if (!clock && MessagePrinter::ErrorCount()) return nullptr;
        }
    }
    if (!clock) {
        call->Error("system function %s is not sensitive to clock", VeriNode::PrintToken(call->GetFunctionType()));
        return nullptr;
    }
    return new VeriNonConstVal(clock);
}

// $inferred_disable: the condition of the unit's default disable iff; none gives no value.
VeriValue *InferredDisable(const VeriSystemFunctionCall *, VeriDataFlow *flow)
{
    const VeriExpression *condition = elab_sva::DefaultDisableCondition();
    Net *net = condition ? elab_stmt::ConditionOf(condition, flow) : nullptr;
    return net ? new VeriNonConstVal(net) : nullptr;
}

// A string value of the text's characters, eight bits each (an empty text: one NUL).
VeriValue *StringValue(const char *text)
{
    std::string bits;
    for (const char *p = text; *p; p++)
        for (int bit = 7; bit >= 0; bit--) bits += ((unsigned char)*p >> bit) & 1 ? '1' : '0';
    if (bits.empty()) bits = "00000000";
    VeriConstValue *value = new VeriConstValue(bits.c_str(), 0);
    value->SetString();
    return value;
}

// The text of constant arguments; the text of a value on nets is no constant string.
VeriValue *FormattedText(const VeriSystemFunctionCall *call, VeriDataFlow *flow)
{
    const Array *args = call->GetArguments();
    for (unsigned i = 0; args && i < args->Size(); i++) {
        const VeriExpression *arg = ArgumentAt(args, i);
        VeriValue *value = arg ? arg->Evaluate(0, flow, nullptr, nullptr) : nullptr;
        const unsigned constant = !arg || (value && value->IsConstant());
        delete value;
        if (!constant) return value ? arg->RefuseEvaluation("a formatted value on nets") : nullptr;
    }
    char *text = elab_display::FormatDisplayText(call->GetArguments(), call->GetFunctionType(), flow, call);
    VeriValue *value = StringValue(text ? text : "");
    Strings::free(text);
    return value;
}

// The printed type of the first argument: line breaks removed, blanks single, none at the end.
VeriValue *TypeName(const VeriSystemFunctionCall *call, VeriDataFlow *)
{
    const VeriExpression *first = ArgumentAt(call->GetArguments(), 0);
    VeriConstraint *type = first ? first->EvaluateTypeInNewFrame() : nullptr;
    VeriDataType *data_type = type ? type->CreateDataType(call, 0) : nullptr;
    delete type;
    char *text = data_type ? data_type->PrettyPrintToString() : nullptr;
    delete data_type;
    if (!text) return call->RefuseEvaluation("$typename of this argument");
    unsigned long n = 0;
    for (const char *p = text; *p; p++) {
        if (*p == '\n' || (*p == ' ' && n && text[n - 1] == ' ')) continue;
        text[n++] = *p;
    }
    if (n && text[n - 1] == ' ') n--;
    text[n] = 0;
    VeriValue *value = StringValue(text);
    Strings::free(text);
    return value;
}

// The 64-bit pattern of a real argument ($shortrealtobits: the 32 bits of it in single
// precision). The argument is of a real type: a value that is not a real (on nets, or an
// integer that a real was rounded into) has lost the real's bits.
VeriValue *RealToBits(const VeriSystemFunctionCall *call, VeriDataFlow *flow)
{
    const VeriExpression *first = ArgumentAt(call->GetArguments(), 0);
    VeriValue *value = first ? first->Evaluate(0, flow, nullptr, nullptr) : nullptr;
    if (!value) return nullptr;
    if (!value->IsReal()) {
        delete value;
        return call->RefuseEvaluation(call->GetFunctionType() == VERI_SYS_CALL_SHORTREALTOBITS
                                          ? "$shortrealtobits of a value that is not a real"
                                          : "$realtobits of a value that is not a real");
    }
    char *bits = call->GetFunctionType() == VERI_SYS_CALL_SHORTREALTOBITS
                     ? BitStrings::ShortRealToBits((float)value->Real())
                     : BitStrings::RealToBits(value->Real());
    delete value;
    VeriValue *result = new VeriConstValue(bits, 0);
    Strings::free(bits);
    return result;
}

// $bitstoreal (64 bits) and $bitstoshortreal (32 bits) of a value that is constant where the
// data flow reads it (bits an initial block computes): the real of those bits. A value on
// nets would need real logic; x or z bits have no real.
VeriValue *BitsToReal(const VeriSystemFunctionCall *call, VeriDataFlow *flow)
{
    const VeriExpression *first = ArgumentAt(call->GetArguments(), 0);
    VeriValue *value = first ? first->Evaluate(0, flow, nullptr, nullptr) : nullptr;
    if (!value) return nullptr;
    const unsigned single = call->GetFunctionType() == VERI_SYS_CALL_BITSTOSHORTREAL;
    if (value->IsReal() || !value->IsConstant() || value->HasXZ()) {
        delete value;
        return call->RefuseEvaluation(single ? "$bitstoshortreal of a value that is not constant"
                                             : "$bitstoreal of a value that is not constant");
    }
    VeriNonConstVal *nets = elab_util::Nets(value);
    if (!nets) return nullptr;
    const unsigned width = single ? 32 : 64;
    nets->ClearSigned();
    nets->Resize(width);
    std::string bits;
    for (unsigned bit = width; bit-- > 0;) bits += nets->GetNet(bit) == VeriNode::Pwr() ? '1' : '0';
    delete nets;
    return new VeriRealValue(single ? (double)BitStrings::BitsToShortReal(bits.c_str()) : BitStrings::BitsToReal(bits.c_str()));
}

// $rtoi and $itor of a value that is constant where the data flow reads it (a real variable
// an initial block computes): the converted constant; any other argument is refused.
VeriValue *RealToInteger(const VeriSystemFunctionCall *call, VeriDataFlow *flow)
{
    const VeriExpression *first = ArgumentAt(call->GetArguments(), 0);
    VeriValue *value = first ? first->Evaluate(0, flow, nullptr, nullptr) : nullptr;
    if (!value) return nullptr;
    if (!value->IsConstant() || value->HasXZ()) {
        delete value;
        return call->RefuseEvaluation("this conversion of a value that is not constant");
    }
    VeriValue *result = nullptr;
    if (call->GetFunctionType() == VERI_SYS_CALL_ITOR) {
        const double real = value->IsReal()  ? value->Real()
                            : value->IsSigned() ? (double)value->LongInteger()
                                                : (double)(uint64_t)value->LongInteger();
        result = new VeriRealValue(real);
    } else {
        // Toward zero, the low 32 bits of the integer.
        const double real = value->IsReal() ? std::trunc(value->Real()) : (double)value->LongInteger();
        const int64_t whole = real >= 9.2e18 || real <= -9.2e18 ? 0 : (int64_t)real;
        result = new VeriIntValue((int)(uint32_t)(uint64_t)whole);
    }
    delete value;
    return result;
}

// $cast into an enumeration: the answer is whether the source's value is one of the
// literals' values (compared at the wider of the two widths), and the destination takes the
// value only then.
VeriValue *CastIntoEnum(const VeriSystemFunctionCall *call, const VeriExpression *target,
                        const VeriExpression *source, const VeriConstraint *type, VeriDataFlow *flow)
{
    const Array *literals = type->GetEnumLiterals();
    const unsigned n = type->NumOfBits();
    if (!flow) {
        elab_stmt::Refuse(call, "the $cast function into an enumeration outside a process");
        return nullptr;
    }
    if (!literals || !literals->Size() || !n) {
        elab_stmt::Refuse(call, "this $cast function into an enumeration");
        return nullptr;
    }
    VeriNonConstVal *value = elab_util::Nets(source->Evaluate(0, flow, nullptr, nullptr));
    if (!value) return nullptr;
    if (!source->IsSignedExpr()) value->ClearSigned();
    const unsigned width = value->Size() > n ? value->Size() : n;
    value->Resize(width);
    Net *valid = VeriNode::Gnd();
    for (unsigned i = 0; i < literals->Size(); i++) {
        VeriIdDef *literal = static_cast<VeriIdDef *>(literals->At(i));
        VeriIdRef ref(literal);
        ref.SetLinefile(call->GetLinefile());
        VeriNonConstVal *bits = literal ? elab_util::Nets(ref.Evaluate((int)n, nullptr, nullptr, nullptr)) : nullptr;
        if (!bits) {
            delete value;
            elab_stmt::Refuse(call, "this $cast function into an enumeration");
            return nullptr;
        }
        bits->Resize(n);
        if (type->IsSigned()) bits->SetSigned();
        else bits->ClearSigned();
        bits->Resize(width);
        Net *same = VeriNode::Pwr();
        for (unsigned b = 0; b < width && same != VeriNode::Gnd(); b++)
            same = call->AndNets(same, call->InvertNet(call->XorNets(value->GetNet(b), bits->GetNet(b))));
        delete bits;
        valid = call->OrNets(valid, same);
    }
    VeriNonConstVal *old = elab_util::Nets(target->Evaluate(0, flow, nullptr, nullptr));
    if (!old) {
        delete value;
        return nullptr;
    }
    old->Resize(n);
    Array *nets = new Array(n);
    for (unsigned b = n; b-- > 0;) nets->InsertLast(call->MuxNets(old->GetNet(b), value->GetNet(b), valid));
    delete old;
    delete value;
    VeriNonConstVal *written = new VeriNonConstVal(nets);
    written->SetFlagBit2();
    if (!target->EvaluateTarget(flow, written, 0)) return nullptr;
    Array *answer = new Array(1);
    answer->InsertLast(valid);
    return new VeriNonConstVal(answer);
}

VeriValue *Cast(const VeriSystemFunctionCall *call, VeriDataFlow *flow)
{
    const Array *args = call->GetArguments();
    const VeriExpression *target = ArgumentAt(args, 0), *source = ArgumentAt(args, 1);
    const VeriIdDef *target_id = target ? target->GetReferencedId() : nullptr;
    VeriConstraint *type = target && source && !(target_id && target_id->IsClassOrInterfaceType())
                               ? target->EvaluateTypeInNewFrame()
                               : nullptr;
    if (type && type->IsEnumConstraint()) {
        VeriValue *answer = CastIntoEnum(call, target, source, type, flow);
        delete type;
        return answer;
    }
    delete type;
    return elab_cast::CastInto(args, flow, call, 0) ? new VeriIntValue(1) : nullptr;
}

} // namespace

const VeriExpression *elab_sva::GlobalClockingEvent() { return UnitClockingEvent(VERI_GLOBAL); }

unsigned elab_cast::CastInto(const Array *args, VeriDataFlow *flow, const VeriTreeNode *at, unsigned is_task)
{
    const VeriExpression *target = ArgumentAt(args, 0), *source = ArgumentAt(args, 1);
    if (!target || !source) return 0;
    const VeriIdDef *target_id = target->GetReferencedId(), *source_id = source->GetReferencedId();
    if (is_task ? source_id && source_id->IsClassOrInterfaceType()
                : (target_id && target_id->IsClassOrInterfaceType()) || (source_id && source_id->IsClassOrInterfaceType())) {
        if (is_task) at->Warning("expression not valid for synthesis");
        else at->Warning("object handle as arguments to %s are not valid for synthesis", VeriNode::PrintToken(VERI_SYS_CALL_CAST));
        return 0;
    }
    const unsigned n = target->ElaboratedSize(flow);
    if (!n) {
        target->RefuseEvaluation("this $cast destination");
        return 0;
    }
    if (!is_task) {
        // Into an enumeration the function answers whether the value is one of its literals
        // and assigns only then; the answer is not built, so the call is refused.
        VeriConstraint *type = target->EvaluateTypeInNewFrame();
        const unsigned is_enum = type && type->IsEnumConstraint();
        delete type;
        if (is_enum) {
            elab_stmt::Refuse(at, "the $cast function into an enumeration");
            return 0;
        }
    }
    VeriValue *value = source->Evaluate(0, flow, nullptr, nullptr);
    if (!value) return 0;
    if (n < value->Size() && !value->IsOnehot() && value->IsWithinSize(n, 0))
        at->Warning("expression size %d truncated to fit in target size %d",
                    (int)(is_task ? source->ElaboratedSize(flow) : value->MinimumSize()), (int)n);
    VeriNonConstVal *nets = elab_util::Nets(value);
    if (!nets) return 0;
    nets->Resize(n);
    nets->ClearFlagBits2And3();
    nets->SetFlagBit2();
    return target->EvaluateTarget(flow, nets, 0);
}

VeriValue *VeriSystemFunctionCall::EvaluateOnNets(int context, VeriDataFlow *flow) const
{
    static_assert(kBuiltCalls == 69, "the table of elaborated system functions changed size");
    VeriValue *value = nullptr;
    switch (_function_type) {
#define ELAB_SYS_CALL(token, builder) \
    case token: value = builder(this, flow); break;
#define ELAB_SYS_CALL_LATER(token)
#include "VeriElabSysCalls.def"
#undef ELAB_SYS_CALL_LATER
#undef ELAB_SYS_CALL
    // The refused tokens come after every builder: none of them falls into one.
#define ELAB_SYS_CALL(token, builder)
#define ELAB_SYS_CALL_LATER(token) case token:
#include "VeriElabSysCalls.def"
#undef ELAB_SYS_CALL_LATER
#undef ELAB_SYS_CALL
        return RefuseEvaluation("this system function call");
    default: {
        char *name = Strings::concat("$", _name);
        if (_function_type) Error("system function call '%s' is not supported", name);
        else Error("unknown system function call '%s' not supported", name);
        Strings::free(name);
        return nullptr;
    }
    }
    return elab_util::Fit(value, context);
}

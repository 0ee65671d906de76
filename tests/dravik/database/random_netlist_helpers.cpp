/*
 * Builds a netlist in two stages: it first plans the cells on nets that already exist, and only
 * then makes the instances, in shuffled order if asked. A pool of readable nets links the plans: a
 * cell picks its inputs there before its own outputs are added, so no cell reads a net planned
 * after it and the logic has no loops. Random choices draw from one generator, so a shape and seed
 * give the same netlist again, while adding, removing or moving a draw changes what follows it.
 * BuildRandomNetlist is the entry and places the result in the library "work".
 */
#include "random_netlist_helpers.h"

#include <string>
#include <vector>

#include "Array.h"
#include "Cell.h"
#include "Instance.h"
#include "Libset.h"
#include "Library.h"
#include "Net.h"
#include "Netlist.h"
#include "Port.h"
#include "Primitives.h"

namespace {

// A small fixed generator (the same sequence on every platform).
class Rng {
public:
    // The added 1 gives seed 0 a state of 1. A state of zero would stay zero through the shifts
    // and xors, and each draw would then be 0.
    explicit Rng(uint64_t seed) : _state(seed * 0x9e3779b97f4a7c15ull + 1) {}
    uint64_t Next()
    {
        _state ^= _state << 13;
        _state ^= _state >> 7;
        _state ^= _state << 17;
        return _state;
    }
    // A bound of 0 answers 0 without a division and without using up a draw; a bound of 1 also
    // answers 0 but does advance the generator.
    unsigned Below(unsigned n) { return n ? (unsigned)(Next() % n) : 0; }
    // With 0 the answer is always no and from 100 on always yes. A draw is taken in either case.
    unsigned Percent(unsigned p) { return Below(100) < p; }

private:
    uint64_t _state;
};

// One planned cell: a kind, its input nets, its output nets (made before any instance, so
// that the instances can be added in any order).
struct Plan {
    // Three codings share this number. Gates and registers use their Kind, which is below 16.
    // Operators use Kind * 16 + width, so an adder of width 3 is 12 * 16 + 3 = 195. The constants
    // use K_GATES + 100 and + 101, that is 109 and 110, below the smallest operator code of 194.
    unsigned kind;
    // The position gives the meaning: Instantiate matches entry i to a port, or to a part of an
    // operand, by the kind. AddCell and AddBus must therefore fill it in the same order.
    std::vector<Net *> in;
    std::vector<Net *> out;
};

// The order carries meaning. Random kinds are drawn as ranges (K_GATES gates, three registers from
// K_DFF, eight operators from K_ADDER), and the multiplexer is the last gate so that a chain can
// leave it out by drawing below K_GATES - 1. Gates and registers must stay below 16.
enum Kind {
    K_AND, K_OR, K_XOR, K_NAND, K_NOR, K_XNOR, K_INV, K_BUF, K_MUX,
    K_GATES,  // the kinds above are gates
    K_DFF = K_GATES, K_DFFRS, K_DLATCH,
    K_ADDER, K_LESS, K_EQUAL, K_REDUCE_AND, K_NTO1, K_PRIO, K_SHIFT, K_SELECTOR,
};

Prim *GateView(unsigned kind)
{
    switch (kind) {
    case K_AND: return PrimAnd::Get();
    case K_OR: return PrimOr::Get();
    case K_XOR: return PrimXor::Get();
    case K_NAND: return PrimNand::Get();
    case K_NOR: return PrimNor::Get();
    case K_XNOR: return PrimXnor::Get();
    case K_INV: return PrimInv::Get();
    case K_BUF: return PrimBuf::Get();
    case K_MUX: return PrimMux::Get();
    case K_DFF: return PrimDff::Get();
    case K_DFFRS: return PrimDffrs::Get();
    default: return PrimDlatch::Get();
    }
}

unsigned InputCount(unsigned kind)
{
    switch (kind) {
    case K_INV:
    case K_BUF: return 1;
    case K_MUX: return 3;
    case K_DFF:
    case K_DFFRS:
    case K_DLATCH: return 4;
    default: return 2;
    }
}

const LineFileWord kBusLocation = 1;  // a user bus needs a source location

class Builder {
public:
    Builder(Netlist *netlist, const RandomNetlistShape &shape) : _n(netlist), _shape(shape), _rng(shape.seed) {}

    void Build()
    {
        // The inputs come first because Pick reads the pool: a shape with cells, a chain or buses
        // needs at least one input.
        for (unsigned i = 0; i < _shape.inputs; i++) {
            std::string name = std::string("in") + std::to_string(i);
            _pool.push_back(InputPort(name.c_str()));
        }
        // The clock stays out of the pool, so it isn't picked as data, and a sequential shape has
        // it even if no register is drawn.
        if (_shape.sequential) _clock = InputPort("clk");
        _gnd = NewNet();
        _pwr = NewNet();
        _plans.push_back({K_GATES + 100, {}, {_gnd}});  // constants, made below
        _plans.push_back({K_GATES + 101, {}, {_pwr}});
        for (unsigned c = 0; c < _shape.cells; c++) AddCell();
        if (_shape.chain) AddChain();
        for (unsigned b = 0; b < _shape.buses; b++) AddBus(b);
        // Unread cones: cells whose outputs stay out of the pool.
        unsigned extra = _shape.cells * _shape.dangling / 100;
        // While this loop runs the extra cells may read each other, which gives whole unread cones
        // and not just single cells. Cutting the pool back to its earlier size hides their outputs
        // from the output ports.
        size_t observed = _pool.size();
        for (unsigned c = 0; c < extra; c++) AddCell();
        _pool.resize(observed);
        for (unsigned o = 0; o < _shape.outputs && !_pool.empty(); o++) {
            std::string name = std::string("out") + std::to_string(o);
            // Nets of the chain never enter the pool, so output 0 is given its end; otherwise
            // nothing would read the chain. The other outputs may pick the same net twice.
            Net *net = o == 0 && _chain_end ? _chain_end : _pool[_pool.size() - 1 - _rng.Below((unsigned)_pool.size())];
            Port *port = _n->AddPort(new Port(name.c_str(), DIR_OUT, 0));
            net->ConnectPort(port);
        }
        std::vector<size_t> order(_plans.size());
        for (size_t i = 0; i < order.size(); i++) order[i] = i;
        if (_shape.shuffle) {
            // Swapping each place from the back with a random one at or before it gives a full
            // shuffle. Any order works, because the nets that join the instances already exist.
            for (size_t i = order.size(); i > 1; i--) std::swap(order[i - 1], order[_rng.Below((unsigned)i)]);
        }
        for (size_t i : order) Instantiate(_plans[i]);
    }

private:
    Net *NewNet() { return _n->AddNet(new Net(nullptr, 0)); }

    Net *InputPort(const char *name)
    {
        Port *port = _n->AddPort(new Port(name, DIR_IN, 0));
        Net *net = _n->AddNet(new Net(name, 0));
        net->ConnectPort(port);
        return net;
    }

    // A random readable net: mostly recent ones (deep logic), sometimes a constant.
    Net *Pick()
    {
        // The constants aren't in the pool; this is the one way random inputs reach them.
        if (_rng.Percent(_shape.constants)) return _rng.Below(2) ? _gnd : _pwr;
        unsigned size = (unsigned)_pool.size();
        // Two picks out of three come from the newest 24 nets: with 100 nets in the pool, indices
        // 76 to 99. The third kind of pick covers the whole pool, so older nets gain fanout.
        unsigned window = size < 24 ? size : 24;
        if (_rng.Below(3)) return _pool[size - 1 - _rng.Below(window)];
        return _pool[_rng.Below(size)];
    }

    void AddCell()
    {
        unsigned kind;
        // Rolls 0 to 11 give registers and 12 to 21 operators. Without sequential cells the
        // operator branch takes 0 to 21, so operators become more frequent, not gates alone.
        unsigned roll = _rng.Below(100);
        if (_shape.sequential && roll < 12) {
            kind = K_DFF + _rng.Below(3);
        } else if (_shape.operators && roll < 22) {
            kind = K_ADDER + _rng.Below(8);
        } else {
            kind = _rng.Below(K_GATES);
        }
        Plan plan{kind, {}, {}};
        if (kind < K_GATES || kind <= K_DLATCH) {
            for (unsigned i = 0; i < InputCount(kind); i++) plan.in.push_back(Pick());
            // Flip-flops get the common clock in place of the random net at position 1, while a
            // latch keeps its random net as the gate.
            if (kind == K_DFF || kind == K_DFFRS) plan.in[1] = _clock;
            plan.out.push_back(NewNet());
        } else {
            unsigned width = 2 + _rng.Below(3);
            // The 4-to-1 multiplexer takes 2 selects and 4 data bits whatever the width. The
            // priority selector has one extra net in front, and the shifter has one in front and a
            // 2-bit amount at the end: width 3 makes 1 + 3 + 2 = 6.
            unsigned ins = kind == K_NTO1 ? 2 + 4 : (kind == K_PRIO ? 1 + 2 * width : 2 * width);
            if (kind == K_SELECTOR) ins = 2 * width;
            if (kind == K_REDUCE_AND) ins = width + 1;
            if (kind == K_SHIFT) ins = 1 + width + 2;
            for (unsigned i = 0; i < ins; i++) plan.in.push_back(Pick());
            unsigned outs = (kind == K_ADDER) ? width + 1 : (kind == K_SHIFT ? width : 1);
            for (unsigned i = 0; i < outs; i++) plan.out.push_back(NewNet());
            // Only the plan gets the coded number; the local kind stays plain for the gate test
            // below.
            plan.kind = kind * 16 + width;
        }
        _plans.push_back(plan);
        for (Net *out : plan.out) _pool.push_back(out);
        if (_rng.Percent(_shape.duplicates) && kind < K_GATES) {
            Plan copy{kind, plan.in, {NewNet()}};
            // The two-input gates are symmetric, so the swapped copy still computes the same
            // function and tests that duplicates are found in either input order.
            if (copy.in.size() == 2 && _rng.Below(2)) std::swap(copy.in[0], copy.in[1]);
            _plans.push_back(copy);
            _pool.push_back(copy.out[0]);
        }
    }

    // A user net bus whose bits are driven by cells of one kind with shared controls.
    void AddBus(unsigned number)
    {
        // The last entry is already in the operator coding, with a width of 1 that its
        // instantiation doesn't use.
        static const unsigned kinds[] = {K_AND, K_OR, K_XOR, K_INV, K_BUF, K_MUX, K_DFF, K_DLATCH, K_NTO1 * 16 + 1};
        unsigned kind = kinds[_rng.Below(sizeof kinds / sizeof kinds[0])];
        // Without a clock input a flip-flop could not be connected, so registers become AND gates
        // in combinational shapes.
        if (!_shape.sequential && (kind == K_DFF || kind == K_DLATCH)) kind = K_AND;
        unsigned width = 4 + _rng.Below(5);
        std::string name = std::string("bus") + std::to_string(number);
        NetBus *bus = _n->AddNetBus(new NetBus(name.c_str(), (int)width - 1, 0, kBusLocation));
        Net *select = Pick();
        Net *gate = Pick();
        std::vector<Net *> selects = {Pick(), Pick()};
        for (unsigned i = 0; i < width; i++) {
            Plan plan{kind, {}, {NewNet()}};
            if (kind == K_NTO1 * 16 + 1) {
                plan.in = {selects[0], selects[1], Pick(), Pick(), Pick(), Pick()};
            } else if (kind == K_MUX) {
                plan.in = {Pick(), Pick(), select};
            } else if (kind == K_DFF) {
                plan.in = {Pick(), _clock, Pick(), Pick()};
            } else if (kind == K_DLATCH) {
                plan.in = {Pick(), gate, Pick(), Pick()};
            } else {
                for (unsigned k = 0; k < InputCount(kind); k++) plan.in.push_back(Pick());
            }
            // The first planned bit takes the top index: with width 4 the plans go to 3, 2, 1, 0.
            bus->SetNet(plan.out[0], (int)(width - 1 - i));
            _plans.push_back(plan);
        }
        // The bits join the pool only after the whole bus is planned, so no bit reads another bit
        // of its own bus.
        for (unsigned i = 0; i < width; i++) _pool.push_back(_plans[_plans.size() - width + i].out[0]);
    }

    void AddChain()
    {
        Net *current = Pick();
        for (unsigned i = 0; i < _shape.chain; i++) {
            Plan plan;
            if (_shape.mux_chain) {
                // The running net is always a data input, swapped at random between the two, and
                // never the select.
                plan = {K_MUX, {current, Pick(), Pick()}, {NewNet()}};
                if (_rng.Below(2)) std::swap(plan.in[0], plan.in[1]);
            } else {
                unsigned kind = _rng.Below(K_GATES - 1);  // no multiplexer
                plan = {kind, {current}, {NewNet()}};
                if (InputCount(kind) == 2) plan.in.push_back(Pick());
            }
            _plans.push_back(plan);
            current = plan.out[0];
        }
        _chain_end = current;
    }

    // The caller owns the returned array; Instantiate deletes its operands at the end.
    static Array *Nets(const std::vector<Net *> &nets, size_t from, size_t count)
    {
        Array *a = new Array((unsigned)count);
        for (size_t i = 0; i < count; i++) a->InsertLast(nets[from + i]);
        return a;
    }

    void Instantiate(const Plan &p)
    {
        if (p.kind == K_GATES + 100 || p.kind == K_GATES + 101) {
            Prim *view = p.kind == K_GATES + 100 ? static_cast<Prim *>(PrimGnd::Get()) : PrimPwr::Get();
            Instance *inst = _n->AddInst(new Instance(nullptr, view, 0));
            inst->Connect(view->GetOutput(), p.out[0]);
            return;
        }
        if (p.kind < 16) {
            Prim *view = GateView(p.kind);
            Instance *inst = _n->AddInst(new Instance(nullptr, view, 0));
            Port *ports[4] = {nullptr, nullptr, nullptr, nullptr};
            if (p.kind == K_INV || p.kind == K_BUF) {
                ports[0] = view->GetInput();
            } else if (p.kind == K_MUX) {
                ports[0] = view->GetInput1();
                ports[1] = view->GetInput2();
                ports[2] = view->GetControl();
            } else if (p.kind >= K_DFF) {
                // Positions 2 and 3 are set and reset for the set/reset flip-flop, and
                // asynchronous value and condition for the other registers.
                ports[0] = view->GetInput();
                ports[1] = view->GetControl();
                ports[2] = p.kind == K_DFFRS ? view->GetSet() : view->GetAsyncValue();
                ports[3] = p.kind == K_DFFRS ? view->GetReset() : view->GetAsyncCond();
            } else {
                ports[0] = view->GetInput1();
                ports[1] = view->GetInput2();
            }
            for (size_t i = 0; i < p.in.size(); i++) inst->Connect(ports[i], p.in[i]);
            inst->Connect(view->GetOutput(), p.out[0]);
            return;
        }
        unsigned kind = p.kind / 16;
        unsigned w = p.kind % 16;
        Array out(4);
        for (Net *net : p.out) out.InsertLast(net);
        Net *single = p.out[0];
        Array *a = nullptr, *b = nullptr, *c = nullptr;
        switch (kind) {
        case K_ADDER: {
            a = Nets(p.in, 0, w);
            b = Nets(p.in, w, w);
            Array sum(w);
            // Output 0 is the carry, so the sum bits start at 1. With width 3 the plan has four
            // outputs.
            for (unsigned i = 0; i < w; i++) sum.InsertLast(p.out[1 + i]);
            Net *cout = p.out[0];
            _n->AddAdder(_gnd, a, b, &sum, &cout, 0);
            break;
        }
        case K_LESS:
            a = Nets(p.in, 0, w);
            b = Nets(p.in, w, w);
            _n->AddLessThan(_gnd, a, b, &single, 0);
            break;
        case K_EQUAL:
            a = Nets(p.in, 0, w);
            b = Nets(p.in, w, w);
            _n->AddEqual(a, b, &single, 0);
            break;
        case K_REDUCE_AND:
            a = Nets(p.in, 0, w + 1);
            _n->AddReduceAnd(a, &single, 0);
            break;
        case K_NTO1:
            a = Nets(p.in, 0, 2);
            b = Nets(p.in, 2, 4);
            _n->AddNto1Mux(a, b, &single, 0);
            break;
        case K_PRIO:
            a = Nets(p.in, 1, w);
            b = Nets(p.in, 1 + w, w);
            _n->AddPrioSelector(p.in[0], a, b, &single, 0);
            break;
        case K_SELECTOR:
            a = Nets(p.in, 0, w);
            b = Nets(p.in, w, w);
            _n->AddSelector(a, b, &single, 0);
            break;
        case K_SHIFT:
            a = Nets(p.in, 1, w);
            c = Nets(p.in, 1 + w, 2);
            _n->AddShiftLeft(0, p.in[0], a, c, &out, 0);
            break;
        default: break;
        }
        // Operands that a kind doesn't use are still null, and deleting null does nothing.
        delete a;
        delete b;
        delete c;
    }

    Netlist *_n;
    RandomNetlistShape _shape;
    Rng _rng;
    // Kept in order of creation, since Pick takes the end of it as the newest logic.
    std::vector<Net *> _pool;
    std::vector<Plan> _plans;
    Net *_clock = nullptr;
    Net *_gnd = nullptr;
    Net *_pwr = nullptr;
    Net *_chain_end = nullptr;
};

} // namespace

// An existing "work" library is reused, so several netlists can share one database under different
// names. The builder is temporary; the netlist lives on in its cell.
Netlist *BuildRandomNetlist(const char *name, const RandomNetlistShape &shape)
{
    Library *library = Libset::Global()->GetLibrary("work", 1);
    if (!library) library = Libset::Global()->AddLibrary(new Library("work", 0));
    Cell *cell = library->AddCell(new Cell(name, 0));
    Netlist *netlist = cell->AddNetlist(new Netlist("rtl", 0));
    Builder(netlist, shape).Build();
    return netlist;
}

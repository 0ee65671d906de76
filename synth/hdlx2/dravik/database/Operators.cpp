/*
 * Builds the gate-level bodies of word-wide operators and places instances of them in a netlist. A
 * typical Netlist::Add call checks its operands, finds or creates the INTERFACE view of a cell in
 * the operator library whose name spells out the shape, then makes an instance and connects its
 * ports to the caller's nets. The view's constructor adds the ports first and, where the operator
 * has a body and elaboration is on, makes nets for them, builds gates or nested operators and
 * connects the results. Arrays given to the Add calls hold the most significant bit first, while
 * constructor bodies work with bit 0 first, so they reverse arrays around nested operators. Views
 * are shared by their instances, and common shapes are also held in a fixed table.
 */
#include "Operators.h"

#include "Array.h"
#include "Cell.h"
#include "DatabaseUtil.h"
#include "Instance.h"
#include "KernelAssert.h"
#include "Library.h"
#include "Map.h"
#include "Net.h"
#include "Port.h"
#include "Primitives.h"
#include "Set.h"
#include "RuntimeVariables.h"
#include "Strings.h"
#include <cstdlib>
#include <cstring>
#include "TypeRange.h"

namespace {

// Gives null for a null array or an index past the end, so a body can go on when a bit is absent;
// the gate or connect call then receives a null net.
Net *At(const Array *nets, unsigned i) { return nets && i < nets->Size() ? static_cast<Net *>(nets->At(i)) : nullptr; }

// A new array with the elements in the opposite order (most significant first <-> bit order).
Array *Reversed(const Array *nets)
{
    // A null array counts as empty. The result is a new array that the caller deletes, while the
    // nets in it are shared with the source.
    unsigned n = nets ? nets->Size() : 0;
    Array *out = new Array(n);
    for (unsigned i = n; i-- > 0;) out->InsertLast(nets->At(i));
    return out;
}

// One net in all positions is how the bodies make a constant word: ground repeated 4 times is
// 0000. The caller deletes the array.
Array *Repeat(Net *net, unsigned count)
{
    Array *out = new Array(count);
    for (unsigned i = 0; i < count; i++) out->InsertLast(net);
    return out;
}

// The count least significant bits of a bit-order array, extended with fill when shorter.
Array *Cut(const Array *nets, unsigned count, Net *fill)
{
    // Works in both directions: 6 bits cut to 4 lose bits 4 and 5, and 3 bits cut to 4 get fill in
    // bit 3. With the sign net as fill this is a sign extension, with ground a zero extension.
    Array *out = new Array(count);
    for (unsigned i = 0; i < count; i++) out->InsertLast(i < nets->Size() ? nets->At(i) : fill);
    return out;
}

unsigned PreserveUserNets() { return RuntimeVariables::GetInt("db_preserve_user_nets"); }

} // namespace

// ---- Operator ----

Operator::Operator() : Netlist("INTERFACE", 0) {}

namespace {

// The views of the operators made most often (adders, comparators, shifters, multiplexers,
// reductions, one-operand buses), kept by cell type and widths: an operator of a shape met
// before skips building its cell name and the two look-ups by name. An entry answers only
// while its view is still the INTERFACE view of a cell of the operator library; a view that
// is deleted takes its entry out.
class ViewCache {
public:
    // The slot is picked by hash and two shapes can land on the same one, so the full key is
    // compared first. The view is then read for its owner and name, which is why a deleted view
    // has to leave the table before the next look-up.
    Netlist *Find(unsigned type, unsigned a, unsigned b, unsigned c) const
    {
        const Slot &slot = _slots[SlotOf(type, a, b, c)];
        if (!slot.view || slot.type != type || slot.a != a || slot.b != b || slot.c != c) return nullptr;
        // A view without a cell, or with a cell outside the operator library, counts as a miss,
        // and the caller goes back to the look-up by name.
        const Cell *cell = slot.view->Owner();
        if (!cell || cell->Owner() != Library::Operators() || !Strings::equal(slot.view->Name(), "INTERFACE"))
            return nullptr;
        return slot.view;
    }
    // There is one entry per slot, so a new shape replaces whatever was there; the old shape then
    // costs a look-up by name next time and nothing more. A null view, from a failed creation, is
    // not stored.
    void Keep(unsigned type, unsigned a, unsigned b, unsigned c, Netlist *view)
    {
        if (view) _slots[SlotOf(type, a, b, c)] = {type, a, b, c, view};
    }
    // Goes through the whole table, because a view does not tell the key it was stored under.
    void Forget(const Netlist *view)
    {
        for (Slot &slot : _slots)
            if (slot.view == view) slot = Slot{};
    }

private:
    static constexpr unsigned kSlots = 256;
    // A null view marks an empty slot, so an all-zero key does not match a slot that was never
    // filled.
    struct Slot {
        unsigned type = 0, a = 0, b = 0, c = 0;
        Netlist *view = nullptr;
    };
    // Mixes in the key parts one after the other, so the order of the widths matters and 8 by 4
    // usually gets another slot than 4 by 8. The slot comes from the upper half of the hash, since
    // the low bits of a product depend on just the low bits of its factors.
    static unsigned SlotOf(unsigned type, unsigned a, unsigned b, unsigned c)
    {
        unsigned h = type * 0x9E3779B1u;
        h = (h ^ a) * 0x85EBCA77u;
        h = (h ^ b) * 0xC2B2AE3Du;
        h = (h ^ c) * 0x27D4EB2Fu;
        return (h >> 16) % kSlots;
    }
    Slot _slots[kSlots];
};

// Trivially destructible, so that views deleted at exit still find it.
ViewCache g_views;

} // namespace

// Find reads through the stored pointer, so the entry has to go before the memory of the view
// does.
Operator::~Operator() { g_views.Forget(this); }

// The constructors ask this when a view is first made. With the setting on they stop after the
// ports; a view that exists already keeps the form it was made in.
unsigned Operator::Elaborate() const { return RuntimeVariables::GetInt("db_do_not_elaborate_operators") ? 0 : 1; }

// Adds the ports from the highest bit down: width 3 gives a[2], a[1], a[0] on a bus declared
// [2:0]. Counted from the front, bit i therefore has weight width - 1 - i, and ConnectVector and
// MakeBusNets rely on that order. A width of 0 adds nothing and returns null.
PortBus *Operator::AddPortBus(const char *name, unsigned width, unsigned direction)
{
    if (!width) return nullptr;
    PortBus *bus = AddPortBus(new PortBus(name, (int)width - 1, 0, direction, 0));
    for (unsigned i = width; i-- > 0;) {
        char *bit_name = DbFormat("%s[%u]", name, i);
        Port *port = AddPort(new Port(bit_name, direction, 0));
        Strings::free(bit_name);
        if (bus) bus->AddPort(port);
    }
    return bus;
}

// Gives the port a net of the same name inside the operator, for the gates of the body to use.
// Call it once per port, since each call makes another net.
Net *Operator::MakePortNet(Port *port)
{
    DRAVIK_ASSERT(port);
    if (!port) return nullptr;
    Net *net = AddNet(new Net(port->Name(), 0));
    net->ConnectPort(port);
    return net;
}

Net *Operator::MakeCinNet() { return MakePortNet(GetCin()); }

namespace {

// Makes one net per port of a bus and turns the order round: accessor bit 0 is the most
// significant port and its net goes to position width - 1, so nets[0] has weight 1. The member
// pointer says which bus is read. If a port is missing, the array is dropped and null is returned,
// which At reads as null nets. The caller deletes the array.
Array *MakeBusNets(Operator *cell, Port *(Netlist::*bit)(unsigned) const, unsigned width)
{
    Array *nets = new Array(width);
    // Filled with nulls first, so that Insert has a position to set while the loop works from the
    // back.
    for (unsigned i = 0; i < width; i++) nets->InsertLast(nullptr);
    for (unsigned i = 0; i < width; i++) {
        Port *port = (cell->*bit)(i);
        DRAVIK_ASSERT(port);
        if (!port) {
            delete nets;
            return nullptr;
        }
        nets->Insert(width - 1 - i, cell->MakePortNet(port));
    }
    return nets;
}

} // namespace

Array *Operator::MakeInput1Nets(unsigned width) { return MakeBusNets(this, &Netlist::GetInput1Bit, width); }
Array *Operator::MakeInput2Nets(unsigned width) { return MakeBusNets(this, &Netlist::GetInput2Bit, width); }
Array *Operator::MakeInputNets(unsigned width) { return MakeBusNets(this, &Netlist::GetInputBit, width); }

namespace {

// Puts a computed net on an output port and gives it the name of that port. A null net or port
// leaves things as they are.
void ConnectToPort(Operator *cell, Net *net, Port *port)
{
    DRAVIK_ASSERT(port);
    if (!port || !net) return;
    // A net that already has a port, as when an input runs straight to an output, would be shared
    // by both and renamed. With db_preserve_user_nets on, a buffer gives the output a net of its
    // own.
    if (net->NumOfPorts() && PreserveUserNets()) net = cell->Buf(net, 0);
    net->ConnectPort(port);
    net->SetName(port->Name());
}

} // namespace

// Takes nets in bit order and undoes the reversal of MakeBusNets: accessor bit 0, the most
// significant output, gets nets[count - 1]. Just the low count bits are used, so a longer array
// loses its top, as the lsize + 1 quotient bits of an unsigned division do.
void Operator::ConnectOutputNets(const Array *nets, unsigned count)
{
    for (unsigned i = 0; i < count; i++) ConnectToPort(this, At(nets, count - 1 - i), GetOutputBit(i));
}

void Operator::ConnectOutputNet(Net *net) { ConnectToPort(this, net, GetOutput()); }

// Widens a bit-order array by putting fill above its top bit. It takes over nets: the array is
// deleted when a wider one is made and handed back as it is when count already reaches width, so
// callers must go on with the returned pointer.
Array *Operator::ExtendNets(Array *nets, Net *fill, unsigned count, unsigned width)
{
    if (count >= width) return nets;
    Array *out = new Array(width);
    for (unsigned i = 0; i < width; i++) out->InsertLast(i < count ? At(nets, i) : fill);
    delete nets;
    return out;
}

// Halves the range until single nets are left, which keeps the gate depth near log2(count): 5 nets
// split into 2 and 3, and the 3 into 1 and 2, three levels in all. A single net comes back without
// a gate. An empty range gives null, and the caller has to choose a value for it.
Net *Operator::ReduceTree(const Array *nets, unsigned from, unsigned count, unsigned type)
{
    if (!count) return nullptr;
    if (count == 1) return At(nets, from);
    Net *left = ReduceTree(nets, from, count / 2, type);
    Net *right = ReduceTree(nets, from + count / 2, count - count / 2, type);
    switch (type) {
    case PRIM_AND: return And(left, right, 0);
    case PRIM_OR: return Or(left, right, 0);
    case PRIM_XOR: return Xor(left, right, 0);
    default: DRAVIK_ASSERT(0); return nullptr;
    }
}

// XORs the bits in pairs, ORs the differences in a tree and inverts, so the result is 1 when no
// pair differs: 101 against 100 has the difference 001, the OR is 1 and the result 0.
Net *Operator::CreateEqual(const Array *first, const Array *second, unsigned count)
{
    // An empty comparison is true.
    if (!count) return CreatePwr(0);
    Array diff(count);
    for (unsigned k = 0; k < count; k++) diff.InsertLast(Xor(At(first, k), At(second, k), 0));
    // With one pair the lower half would be empty and ReduceTree would return null for it, so the
    // lone difference is used directly.
    Net *r = count == 1 ? At(&diff, 0)
                        : Or(ReduceTree(&diff, 0, count / 2, PRIM_OR), ReduceTree(&diff, count / 2, count - count / 2, PRIM_OR), 0);
    return Inv(r, 0);
}

// Array multiplier in carry-save form, with operands and result in bit order. Row k adds the
// partial products of a[k]; s and c hold the running sums and carries, and s moves down one column
// per row, so the bit that leaves column 0 is product bit k. A last carry chain joins s and c into
// the bits from n up. out is emptied and refilled with osize nets, and the carry out of the top
// bit is returned.
Net *Operator::CreateMultiplier(const Array *a, unsigned asize, const Array *b, unsigned bsize, Array *out,
                                unsigned osize, unsigned is_signed, Net *g)
{
    // The product is exactly as wide as both operands together. Other widths, and an empty
    // product, return null with out untouched.
    DRAVIK_ASSERT(asize + bsize == osize);
    if (asize + bsize != osize || !osize) return nullptr;
    unsigned n = asize > bsize ? asize : bsize;
    // A zero-width operand has no sign bit: it extends with zeros.
    Net *asign = asize ? At(a, asize - 1) : g;
    Net *bsign = bsize ? At(b, bsize - 1) : g;
    // Both operands are brought to the larger width n, by their sign net when signed and by ground
    // otherwise, so the array of cells is square.
    Array ax(n), bx(n), s(n), c(n);
    for (unsigned k = 0; k < n; k++) {
        ax.InsertLast(k < asize ? At(a, k) : (is_signed ? asign : g));
        bx.InsertLast(k < bsize ? At(b, k) : (is_signed ? bsign : g));
        s.InsertLast(g);
        c.InsertLast(g);
    }
    out->Reset();
    for (unsigned i = 0; i < osize; i++) out->InsertLast(nullptr);
    for (unsigned k = 0; k < n; k++) {
        for (unsigned l = 0; l < n; l++) {
            Net *sum;
            // The top bit of a signed operand has negative weight. At weight 2n - 2 the two sign
            // bits a and b contribute a*b - a - b, which equals minus (a OR b). Modulo 2**(2n)
            // that is made from a OR b at this weight, its inverse one place higher, and the
            // constant 1 put into s[n - 1] after the loops.
            if (is_signed && k == n - 1 && l == n - 1) {
                sum = Or(At(&ax, n - 1), At(&bx, n - 1), 0);
                c.Insert(n - 1, Inv(sum, 0));
            } else {
                Net *p;
                // A product with one sign bit has to be subtracted. Instead, the product with the
                // other operand's bits inverted is added; what is still missing is made up by
                // adding both sign bits at weight n - 1 after the loops.
                if (is_signed && l == n - 1) p = And(Inv(At(&ax, k), 0), At(&bx, l), 0);
                else if (is_signed && k == n - 1) p = And(At(&ax, k), Inv(At(&bx, l), 0), 0);
                else p = And(At(&ax, k), At(&bx, l), 0);
                Net *carry = nullptr;
                sum = Fadd(At(&s, l), p, At(&c, l), &carry, 0);
                c.Insert(l, carry);
            }
            // Column 0 is finished with this row. The other sums drop one column, because the next
            // row has twice the weight.
            if (l == 0) out->Insert(k, sum);
            else s.Insert(l - 1, sum);
        }
        // The old top sum has moved down, and nothing comes in from above, so the top column
        // starts the next row at zero.
        s.Insert(n - 1, g);
    }
    Net *carry = g;
    if (is_signed) {
        // Adds the two sign bits at weight n - 1. For the 1-bit operands -1 and -1, the cell above
        // gives 1 with carry 0; here 1 + 1 + 1 makes product bit 0 equal 1 with carry 1, and 1 + 0
        // + 1 in the last chain makes bit 1 equal 0, so the product is 01.
        Net *corrected = Fadd(asign, bsign, At(out, n - 1), &carry, 0);
        out->Insert(n - 1, corrected);
        s.Insert(n - 1, CreatePwr(0));
    }
    // Ripple addition of what is left in s and c. With unequal widths osize is below 2n and the
    // chain stops early: widths 5 and 3 give n = 5 and three more bits.
    for (unsigned i = 0; i + n < osize; i++) {
        Net *next = nullptr;
        out->Insert(n + i, Fadd(At(&s, i), At(&c, i), carry, &next, 0));
        carry = next;
    }
    return carry;
}

// Barrel shifter towards bit 0, in place on a bit-order array: stage j moves the word by 2**j when
// amount[j] is 1, and fill enters at the open end. A negative signed amount moves the word the
// other way. Stages that could shift out the whole word are not all built; a test on the amount
// bits left over replaces the word with fill.
void Operator::CreateShifter(Array *data, unsigned n, const Array *amount, unsigned s, unsigned is_signed, Net *fill)
{
    unsigned p = 0;
    // A signed amount is its low bits minus the weight of its top bit, so the early stages may
    // shift too far down and the last one moves back up. The p places below bit 0 keep the bits
    // that leave in between. For n = 4 and s = 3, p is 4: amount -1 (111) goes down by 3 and up by
    // 4, a net move of 1 up.
    if (is_signed && s) {
        unsigned j = 0;
        while (j != s - 1 && (1ull << j) < n) j++;
        p = 1u << j;
    }
    Array w(n + p);
    for (unsigned i = 0; i < p; i++) w.InsertLast(fill);
    for (unsigned i = 0; i < n; i++) w.InsertLast(At(data, i));
    unsigned total = n + p;
    unsigned stopped = s; // amount bit at which the stages ended early
    for (unsigned j = 0; j < s; j++) {
        unsigned long long t = 1ull << (j < 63 ? j : 63);
        if (is_signed && (t >= p || j == s - 1)) {
            // This stage moves up and reads w[m - t], so it runs from the top down to read each
            // place before it is overwritten. It is the last stage built, either for the sign bit
            // itself or for the first bit whose step reaches p.
            for (unsigned m = total; m-- > 0;)
                w.Insert(m, Mux(At(&w, m), m < t ? fill : At(&w, m - (unsigned)t), At(amount, j), 0));
            stopped = j;
            break;
        }
        // For an unsigned amount, a step of the full width leaves nothing but fill, so no stage is
        // built for this bit or the ones above it. They go to the range test after the loop.
        if (t >= n) {
            stopped = j;
            break;
        }
        // Runs upwards, opposite to the signed stage, because w[m + t] must still hold its value
        // from before this stage.
        for (unsigned m = 0; m < total; m++)
            w.Insert(m, Mux(At(&w, m), m + t < total ? At(&w, m + (unsigned)t) : fill, At(amount, j), 0));
    }
    for (unsigned k = 0; k < n; k++) data->Insert(k, At(&w, p + k));
    if (stopped < s) {
        // Signed bits above the last stage must repeat amount[stopped] for the amount to be in
        // range; unsigned ones must be 0, and XOR with ground passes them on unchanged. Width 4
        // with a 5-bit signed amount stops at bit 2, which covers -4 to 3: amount 4 (00100) has
        // bit 3 unlike bit 2 and gives fill, while -1 (11111) passes.
        Net *ref = is_signed ? At(amount, stopped) : CreateGnd(0);
        Array x(s);
        for (unsigned k = is_signed ? stopped + 1 : stopped; k < s; k++) x.InsertLast(Xor(ref, At(amount, k), 0));
        if (x.Size()) {
            unsigned cnt = x.Size();
            Net *ov = cnt == 1 ? At(&x, 0)
                               : Or(ReduceTree(&x, 0, cnt / 2, PRIM_OR), ReduceTree(&x, cnt / 2, cnt - cnt / 2, PRIM_OR), 0);
            for (unsigned k = 0; k < n; k++) data->Insert(k, Mux(At(data, k), fill, ov, 0));
        }
    }
}

// Rotates towards bit 0, in place. A rotation by n changes nothing, so stage j moves by 2**j
// modulo n and the width need not be a power of two: for n = 5, stage 3 stands for 8 and rotates
// by 3. The top bit of a signed amount has negative weight and rotates the other way.
void Operator::CreateRotator(Array *data, unsigned n, const Array *amount, unsigned s, unsigned is_signed)
{
    // Also keeps the modulo operations below from dividing by zero.
    if (!n) return;
    for (unsigned j = 0; j < s; j++) {
        unsigned t = (unsigned)((j < 63 ? (1ull << j) : 0) % n);
        if (j >= 63) {
            // 2**j modulo n for large j.
            unsigned long long v = 1 % n;
            // Reducing after each doubling keeps v below n, where a plain shift by 64 or more
            // would be undefined.
            for (unsigned i = 0; i < j; i++) v = (v * 2) % n;
            t = (unsigned)v;
        }
        // The stage is built in a second array, because the rotation wraps round: written in
        // place, some sources would be overwritten before they are read.
        Array e(n);
        for (unsigned m = 0; m < n; m++) {
            // Adding n before subtracting t keeps the unsigned difference from wrapping below
            // zero; t is less than n here.
            unsigned from = (is_signed && j == s - 1) ? (m + n - t) % n : (m + t) % n;
            e.InsertLast(Mux(At(data, m), At(data, from), At(amount, j), 0));
        }
        for (unsigned m = 0; m < n; m++) data->Insert(m, e.At(m));
    }
}

// Starts from the enable net and doubles the outputs with each select bit, splitting a net into
// one for the bit at 0 and one for the bit at 1. In the end there are 2**count outputs in bit
// order, and output v is active for select value v. For select 10, the enable reaches output 0
// after bit 0 and output 2 after bit 1.
void Operator::CreateDecoder(Net *enable, const Array *select, unsigned count, Array *out)
{
    Array inv(count);
    for (unsigned k = 0; k < count; k++) inv.InsertLast(Inv(At(select, k), 0));
    out->Reset();
    out->InsertLast(enable);
    unsigned m = 1;
    for (unsigned k = 0; k < count; k++) {
        for (unsigned i = 0; i < m; i++) out->InsertLast(nullptr);
        for (unsigned i = 0; i < m; i++) {
            // The upper copy is made first, because the next line overwrites out[i], from which
            // both are made.
            out->Insert(m + i, And(At(out, i), At(select, k), 0));
            out->Insert(i, And(At(out, i), At(&inv, k), 0));
        }
        m *= 2;
    }
}

// Passes the data net whose offset from the start of the range equals the select value, with data
// and select in bit order. The lower part takes the largest power of two below count, and the
// select bit of that weight chooses between the parts: 5 inputs split into 4 and 1 on select[2]. A
// part with one input has no gate and ignores the lower select bits.
Net *Operator::CreateMuxTree(const Array *data, unsigned from, unsigned count, const Array *select)
{
    if (!count) return nullptr;
    if (count == 1) return At(data, from);
    if (count == 2) return Mux(At(data, from), At(data, from + 1), At(select, 0), 0);
    unsigned m = 1, q = 0;
    while (m < count) {
        m *= 2;
        q++;
    }
    Net *low = CreateMuxTree(data, from, m / 2, select);
    Net *high = CreateMuxTree(data, from + m / 2, count - m / 2, select);
    return Mux(low, high, At(select, q - 1), 0);
}

// ---- Adder ----

OperAdder::OperAdder(unsigned lsize, unsigned rsize)
    : _lsize(lsize), _rsize(rsize), _osize(lsize > rsize ? lsize : rsize)
{
    // The ports are added before the elaboration test, so that an instance can be connected
    // whether or not the view has a body.
    AddPort(new Port("cin", DIR_IN, 0));
    AddPortBus("a", lsize, DIR_IN);
    AddPortBus("b", rsize, DIR_IN);
    AddPortBus("o", _osize, DIR_OUT);
    AddPort(new Port("cout", DIR_OUT, 0));
    if (!Elaborate()) return;
    Array *a = MakeInput1Nets(lsize);
    Array *b = MakeInput2Nets(rsize);
    // The narrower operand gets ground above its top bit, which treats it as unsigned.
    if (lsize != rsize) {
        Net *g = CreateGnd(0);
        a = ExtendNets(a, g, lsize, _osize);
        b = ExtendNets(b, g, rsize, _osize);
    }
    Net *carry = MakeCinNet();
    Array o(_osize);
    // Ripple chain: the carry of bit k goes into bit k + 1, and the last one becomes cout. The
    // result is as wide as the wider operand, so an overflow shows in cout alone: 15 + 1 in 4 bits
    // gives 0000 with cout 1.
    for (unsigned k = 0; k < _osize; k++) {
        Net *next = nullptr;
        o.InsertLast(Fadd(At(a, k), At(b, k), carry, &next, 0));
        carry = next;
    }
    ConnectOutputNets(&o, _osize);
    if (carry) {
        carry->ConnectPort(GetCout());
        carry->SetName("cout");
    }
    delete a;
    delete b;
}

// ---- Two-operand buses ----

OperBinaryBus::OperBinaryBus(unsigned lsize, unsigned rsize, unsigned osize) : OperBinaryBus(lsize, rsize, osize, "b") {}

OperBinaryBus::OperBinaryBus(unsigned lsize, unsigned rsize, unsigned osize, const char *second_name)
    : _lsize(lsize), _rsize(rsize), _osize(osize)
{
    AddPortBus("a", lsize, DIR_IN);
    AddPortBus(second_name, rsize, DIR_IN);
    AddPortBus("o", osize, DIR_OUT);
}

// Computes a - b as a + ~b + 1, with the 1 supplied as carry in: 5 - 3 in 4 bits is 0101 + 1100 +
// 1, which leaves 0010 once the carry is dropped. The inverter and the adder are nested operators
// and take the most significant bit first, so the nets are reversed on the way in and out.
OperMinus::OperMinus(unsigned size) : OperBinaryBus(size, size, size)
{
    if (!Elaborate()) return;
    Array *a = MakeInput1Nets(size);
    Array *b = MakeInput2Nets(size);
    Array *am = Reversed(a), *bm = Reversed(b);
    Array inverted, sum;
    AddWideInv(bm, &inverted, 0);
    AddAdder(CreatePwr(0), am, &inverted, &sum, nullptr, 0);
    Array *o = Reversed(&sum);
    ConnectOutputNets(o, size);
    delete a; delete b; delete am; delete bm; delete o;
}

OperMult::OperMult(unsigned lsize, unsigned rsize, unsigned is_signed, unsigned with_body)
    : OperBinaryBus(lsize, rsize, lsize + rsize), _signed(is_signed)
{
    // Without a body the cell has just its ports, which is how an oversized multiplier can still
    // get an instance.
    if (!Elaborate() || !with_body || !_osize) return;
    Net *g = CreateGnd(0);
    Array *a = MakeInput1Nets(lsize);
    Array *b = MakeInput2Nets(rsize);
    Array out;
    CreateMultiplier(a, lsize, b, rsize, &out, _osize, is_signed, g);
    ConnectOutputNets(&out, _osize);
    delete a;
    delete b;
    OptimizeInstances();
    RemoveDanglingLogic(0);
}

// ---- Division, modulo, remainder ----

namespace {

// One division array serves the three kinds. The quotient reads the collected quotient bits; the
// other two read the last remainder, where the modulo form takes the sign of the divisor and the
// remainder form that of the dividend.
enum DivisionKind { DIVISION_QUOTIENT, DIVISION_MODULO, DIVISION_REMAINDER };

// -x in as many bits as x (bit order): adder of all-zero, the inverted bits and carry 1.
Array *Negate(Operator *cell, const Array *x, Net *g)
{
    // Filled from the top bit down, which is the order AddAdder takes. The most negative value
    // comes back as itself: 1000 becomes 0111 + 1 = 1000.
    Array inv;
    for (unsigned i = x->Size(); i-- > 0;) inv.InsertLast(cell->Inv(At(x, i), 0));
    Array *zeros = Repeat(g, x->Size());
    Array sum;
    cell->AddAdder(cell->CreatePwr(0), zeros, &inv, &sum, nullptr, 0);
    delete zeros;
    return Reversed(&sum);
}

// Per bit: choose ? y : x.
Array *Choose(Operator *cell, const Array *x, const Array *y, Net *choose)
{
    Array *out = new Array(x->Size());
    for (unsigned i = 0; i < x->Size(); i++) out->InsertLast(cell->Mux(At(x, i), At(y, i), choose, 0));
    return out;
}

// |x| for a signed x (bit order).
Array *Magnitude(Operator *cell, const Array *x, Net *g)
{
    // An empty operand has no sign bit to read, so it is copied. The caller gets a new array in
    // either case and deletes it.
    if (!x->Size()) return new Array(*x);
    // The most negative value keeps its bits, and read as unsigned they are the right magnitude:
    // -8 is 1000, and 1000 is 8.
    Net *sign = At(x, x->Size() - 1);
    // Both ways compute the same value. This one uses word-wide instances, which take the most
    // significant bit first; the one below uses an adder and a multiplexer per bit.
    if (RuntimeVariables::GetInt("db_infer_wide_operators")) {
        Array *xm = Reversed(x);
        Array neg, out;
        cell->AddUnaryMinus(xm, &neg, 0);
        cell->AddWideMux(xm, &neg, sign, &out, 0);
        delete xm;
        return Reversed(&out);
    }
    Array *neg = Negate(cell, x, g);
    Array *out = Choose(cell, x, neg, sign);
    delete neg;
    return out;
}

} // namespace

// Restoring long division on magnitudes. From the highest place down, the divisor shifted by i is
// subtracted from the running remainder when it fits, and quotient bit i records whether it did;
// signs are put back at the end. For 7 / 2 in 3 and 2 bits, 16 and 8 do not fit, 4 fits and leaves
// 3, and 2 fits and leaves 1, so the quotient is 0011 and the remainder 1.
OperDivision::OperDivision(unsigned lsize, unsigned rsize, unsigned osize, unsigned is_signed, unsigned kind,
                           unsigned with_body)
    : OperBinaryBus(lsize, rsize, osize), _signed(is_signed)
{
    if (!Elaborate() || !with_body) return;
    Array *a = MakeInput1Nets(lsize);
    Array *b = MakeInput2Nets(rsize);
    Net *g = CreateGnd(0);
    Net *one = CreatePwr(0);
    // Operand signs; a zero-width operand counts as non-negative.
    Net *asign = is_signed && lsize ? At(a, lsize - 1) : g;
    Net *bsign = is_signed && rsize ? At(b, rsize - 1) : g;
    Array *r = is_signed ? Magnitude(this, a, g) : new Array(*a);
    Array *d = is_signed ? Magnitude(this, b, g) : new Array(*b);
    // One bit more than the dividend, because a signed quotient can need it: -8 / -1 is 8, which
    // does not fit in 4 signed bits. A divisor of 0 fits at every step, so the quotient bits are
    // then all 1 before the sign is applied, and the remainder stays the magnitude of the
    // dividend.
    Array q(lsize + 1);
    for (unsigned i = 0; i <= lsize; i++) q.InsertLast(nullptr);
    for (unsigned i = lsize + 1; i-- > 0;) {
        // x becomes the divisor times 2**i through i ground bits below it. The divisor copy and
        // the remainder copy are then padded with ground to a common width, since the less-than
        // operator expects equal widths.
        Array x(rsize + i);
        for (unsigned k = 0; k < i; k++) x.InsertLast(g);
        x.Append(d);
        Array y(*r);
        while (x.Size() < y.Size()) x.InsertLast(g);
        while (y.Size() < x.Size()) y.InsertLast(g);
        Array *xm = Reversed(&x), *ym = Reversed(&y);
        Net *lt = nullptr;
        // lt means y < x. The ground carry-in makes equal values count as not less, so bit is 1
        // when x fits, including when it fits exactly.
        AddLessThan(g, ym, xm, &lt, 0);
        Net *bit = Inv(lt, 0);
        q.Insert(i, bit);
        // y + ~x + 1 is y - x. The difference is built whether or not x fits, and the quotient bit
        // then chooses between it and the old y.
        Array xinv;
        for (unsigned k = 0; k < xm->Size(); k++) xinv.InsertLast(Inv(At(xm, k), 0));
        Array zm;
        AddAdder(one, ym, &xinv, &zm, nullptr, 0);
        Array *z = Reversed(&zm);
        Array *next = Choose(this, &y, z, bit);
        delete r;
        // The remainder starts as the dividend and does not grow, so its bits above lsize are 0
        // and can be cut off.
        r = Cut(next, lsize, g);
        delete next; delete z; delete xm; delete ym;
    }
    Array *result = nullptr;
    if (kind == DIVISION_QUOTIENT) {
        if (is_signed) {
            // The quotient is negative when the operand signs differ. A quotient of zero negates
            // to zero and needs no case of its own.
            Net *sign = Xor(asign, bsign, 0);
            Array *neg = Negate(this, &q, g);
            result = Choose(this, &q, neg, sign);
            delete neg;
        } else {
            result = new Array(q);
        }
    } else {
        // With a non-zero divisor the remainder is smaller than the divisor, so it fits in rsize
        // bits.
        Array *p = Cut(r, rsize, g);
        if (is_signed) {
            Net *sign = asign;
            // The modulus takes the sign of the divisor. When the signs differ and something is
            // left over, it becomes |b| minus the remainder: -7 mod 3 leaves 1, 3 - 1 is 2, and
            // the positive divisor keeps it at 2, while 7 mod -3 gives -2. The remainder kind
            // skips this and follows the dividend, so -7 rem 3 is -1.
            if (kind == DIVISION_MODULO) {
                Net *diff_sign = Xor(asign, bsign, 0);
                Array *pm = Reversed(p);
                Net *nonzero = nullptr;
                AddReduceOr(pm, &nonzero, 0);
                DRAVIK_ASSERT(diff_sign && nonzero);
                // A remainder of 0 has to stay 0. Without the second condition it would turn into
                // |b|, which is outside the range of a modulus.
                Net *adjust = And(diff_sign, nonzero, 0);
                Array *dm = Reversed(d);
                Array pinv, tm;
                for (unsigned k = 0; k < pm->Size(); k++) pinv.InsertLast(Inv(At(pm, k), 0));
                AddAdder(CreatePwr(0), dm, &pinv, &tm, nullptr, 0);
                Array *t = Reversed(&tm);
                Array *adjusted = Choose(this, p, t, adjust);
                delete p;
                p = adjusted;
                delete t; delete dm; delete pm;
                sign = bsign;
            }
            Array *neg = Negate(this, p, g);
            Array *signed_p = Choose(this, p, neg, sign);
            delete p;
            delete neg;
            p = signed_p;
        }
        result = p;
    }
    ConnectOutputNets(result, osize);
    delete result; delete r; delete d; delete a; delete b;
}

// A signed quotient gets one output bit more than the dividend, for the most negative value
// divided by -1. An unsigned quotient by a non-zero divisor is at most the dividend and needs no
// extra bit.
OperDiv::OperDiv(unsigned lsize, unsigned rsize, unsigned is_signed, unsigned with_body)
    : OperDivision(lsize, rsize, is_signed ? lsize + 1 : lsize, is_signed, DIVISION_QUOTIENT, with_body) {}

OperMod::OperMod(unsigned lsize, unsigned rsize, unsigned is_signed, unsigned with_body)
    : OperDivision(lsize, rsize, rsize, is_signed, DIVISION_MODULO, with_body) {}

OperRem::OperRem(unsigned lsize, unsigned rsize, unsigned is_signed, unsigned with_body)
    : OperDivision(lsize, rsize, rsize, is_signed, DIVISION_REMAINDER, with_body) {}

// ---- Power ----

Array *OperPow::MultiplyAll(const Array *factors, LineFileWord linefile)
{
    // Multiplies neighbours in pairs and calls itself on the products, so 5 factors become 3, then
    // 2, then 1. Factors hold the most significant bit first. The list must have at least one
    // entry, because the recursion ends at one; that one is copied, so the caller deletes the
    // result whatever the count was.
    if (factors->Size() == 1) return new Array(*static_cast<Array *>(factors->At(0)));
    Array next;
    for (unsigned i = 0; i < factors->Size(); i += 2) {
        const Array *x = static_cast<Array *>(factors->At(i));
        Array *product = new Array;
        if (i + 1 < factors->Size()) AddMult(_signed, x, static_cast<Array *>(factors->At(i + 1)), product, linefile);
        else product->Append(x);
        // The front holds the most significant bits. They can go, since the low _osize bits of a
        // product do not depend on factor bits above that width.
        if (product->Size() > _osize) product->Remove(0, product->Size() - _osize);
        next.InsertLast(product);
    }
    Array *result = MultiplyAll(&next, linefile);
    // The pair products are no longer needed, as the result is an array of its own.
    for (unsigned i = 0; i < next.Size(); i++) delete static_cast<Array *>(next.At(i));
    return result;
}

// Power by repeated squaring: square k is a**(2**k), exponent bit k chooses between it and 1, and
// the chosen factors are multiplied. 3**5 has the exponent 101 and becomes 3 * 1 * 81 = 243.
// Squares, factors and product hold the most significant bit first, while a and b are in bit
// order.
OperPow::OperPow(unsigned lsize, unsigned rsize, unsigned osize, unsigned is_signed, unsigned rsigned,
                 unsigned with_body)
    : OperBinaryBus(lsize, rsize, osize), _signed(is_signed), _rsigned(rsigned)
{
    if (!Elaborate() || !with_body || !osize) return;
    Array *a = MakeInput1Nets(lsize);
    Array *b = MakeInput2Nets(rsize);
    Net *g = CreateGnd(0);
    Net *one = CreatePwr(0);
    unsigned infer = RuntimeVariables::GetInt("db_infer_wide_operators");
    // Squares, most significant first, each cut to osize bits.
    Array squares;
    Array *c = Reversed(a);
    if (c->Size() > osize) c->Remove(0, c->Size() - osize);
    squares.InsertLast(c);
    // Each square is the previous one times itself, so its width doubles until osize limits it.
    // Bits above osize cannot affect the result and are cut from the front.
    for (unsigned k = 1; k < rsize; k++) {
        Array *prev = static_cast<Array *>(squares.At(k - 1));
        Array *sq = new Array;
        AddMult(is_signed, prev, prev, sq, 0);
        if (sq->Size() > osize) sq->Remove(0, sq->Size() - osize);
        squares.InsertLast(sq);
    }
    Array factors;
    for (unsigned k = 0; k < rsize; k++) {
        Array h(*static_cast<Array *>(squares.At(k)));
        // As a signed number, a lone bit 1 means -1, so the constant 1 needs at least two bits.
        // The sign bit is doubled to make room for it.
        if (is_signed && h.Size() == 1) h.InsertLast(h.At(0));
        Array kk(h.Size());
        // The constant 1 in the width of the square: ground everywhere but in the last place,
        // which is the lowest bit.
        for (unsigned j = 0; j < h.Size(); j++) kk.InsertLast(j + 1 == h.Size() ? one : g);
        Array *f = new Array;
        if (infer) {
            AddWideMux(&kk, &h, At(b, k), f, 0);
        } else {
            for (unsigned j = 0; j < h.Size(); j++) f->InsertLast(Mux(At(&kk, j), At(&h, j), At(b, k), 0));
        }
        factors.InsertLast(f);
    }
    // An exponent of width 0 is the empty product 1.
    Array *product = nullptr;
    if (factors.Size()) {
        product = MultiplyAll(&factors, 0);
    } else {
        product = new Array;
        product->InsertLast(one);
    }
    // Bit order, exactly osize bits: a narrower product is extended (sign-extended for a
    // signed base, since every factor is then a signed value).
    Array *pb = Reversed(product);
    Net *fill = is_signed && pb->Size() && factors.Size() ? At(pb, pb->Size() - 1) : g;
    Array *t = Cut(pb, osize, fill);
    // A negative exponent gives 0, unless the base is 1 or, when signed, -1. Those two keep the
    // product already built: read as unsigned, the exponent is b + 2**rsize, which has the same
    // parity as b, so (-1)**-3 still comes out as -1. z is 1 where the zero has to be chosen.
    if (rsigned && rsize) {
        Net *z = At(b, rsize - 1);
        Array *am = Reversed(a);
        Array onev(lsize);
        for (unsigned j = 0; j < lsize; j++) onev.InsertLast(j + 1 == lsize ? one : g);
        Net *ne1 = nullptr;
        AddNotEqual(am, &onev, &ne1, 0);
        z = And(z, ne1, 0);
        if (is_signed) {
            Array *ones = Repeat(one, lsize);
            Net *ne2 = nullptr;
            AddNotEqual(am, ones, &ne2, 0);
            z = And(z, ne2, 0);
            delete ones;
        }
        delete am;
        Array *zero = Repeat(g, osize);
        if (infer) {
            Array *tm = Reversed(t);
            Array out;
            AddWideMux(tm, zero, z, &out, 0);
            delete t;
            t = Reversed(&out);
            delete tm;
        } else {
            Array *masked = Choose(this, t, zero, z);
            delete t;
            t = masked;
        }
        delete zero;
    }
    ConnectOutputNets(t, osize);
    delete t; delete pb; delete product;
    // squares and factors hold pointers to arrays made in this constructor, so these are freed one
    // by one.
    for (unsigned i = 0; i < squares.Size(); i++) delete static_cast<Array *>(squares.At(i));
    for (unsigned i = 0; i < factors.Size(); i++) delete static_cast<Array *>(factors.At(i));
    delete a;
    delete b;
}

// ---- Comparisons ----

OperLessThan::OperLessThan(unsigned lsize, unsigned rsize) : _lsize(lsize), _rsize(rsize)
{
    DRAVIK_ASSERT(_lsize == _rsize);
    AddPort(new Port("cin", DIR_IN, 0));
    AddPortBus("a", lsize, DIR_IN);
    AddPortBus("b", rsize, DIR_IN);
    AddPort(new Port("o", DIR_OUT, 0));
    if (!Elaborate()) return;
    Array *a = MakeInput1Nets(lsize);
    Array *b = MakeInput2Nets(rsize);
    Net *c = MakeCinNet();
    unsigned w = lsize < rsize ? lsize : rsize;
    // Goes from the lowest bit up: where the bits differ, the bit of b is the verdict so far, and
    // where they agree, the earlier verdict stays. The highest differing bit thus decides. For a =
    // 101 and b = 110 with cin 0, the verdict is 0 after bit 0, 1 after bit 1, and stays 1. Equal
    // operands pass cin on, so cin 0 means a < b and cin 1 means a <= b.
    for (unsigned k = 0; k < w; k++) c = Mux(c, At(b, k), Xor(At(a, k), At(b, k), 0), 0);
    ConnectOutputNet(c);
    delete a;
    delete b;
}

// Serves both equal and not equal; inverted adds an inverter behind CreateEqual. Operands of size
// 0 count as equal, so the output is then constant 1, or 0 when inverted.
OperCompare::OperCompare(unsigned size, unsigned inverted) : _size(size)
{
    AddPortBus("a", size, DIR_IN);
    AddPortBus("b", size, DIR_IN);
    AddPort(new Port("o", DIR_OUT, 0));
    if (!Elaborate()) return;
    Array *a = MakeInput1Nets(size);
    Array *b = MakeInput2Nets(size);
    Net *r = CreateEqual(a, b, size);
    if (inverted) r = Inv(r, 0);
    r->ConnectPort(GetOutput());
    delete a;
    delete b;
}

// ---- Shifts and rotations ----

OperShiftRotate::OperShiftRotate(unsigned size, unsigned amount_size, unsigned is_signed, unsigned has_cin,
                                 unsigned left, unsigned rotate)
    : _size(size), _amount_size(amount_size), _signed(is_signed), _has_cin(has_cin)
{
    if (has_cin) AddPort(new Port("cin", DIR_IN, 0));
    AddPortBus("a", size, DIR_IN);
    AddPortBus("amount", amount_size, DIR_IN);
    AddPortBus("o", size, DIR_OUT);
    if (!Elaborate()) return;
    Array *d = MakeInput1Nets(size);
    Array *amount = MakeInput2Nets(amount_size);
    // CreateShifter and CreateRotator move towards bit 0. A left operator turns the data round
    // before and after: 0001 becomes 1000, one place down is 0100, and turned back that is 0010.
    // The meaning of a signed amount turns round with it.
    if (left) {
        Array *rev = Reversed(d);
        delete d;
        d = rev;
    }
    // The carry-in net supplies the value for the places a shift leaves open. A rotation leaves
    // none open and uses no such net.
    if (rotate) CreateRotator(d, size, amount, amount_size, is_signed);
    else CreateShifter(d, size, amount, amount_size, is_signed, MakeCinNet());
    if (left) {
        Array *rev = Reversed(d);
        delete d;
        d = rev;
    }
    ConnectOutputNets(d, size);
    delete d;
    delete amount;
    OptimizeInstances();
    RemoveDanglingLogic(0);
}

// ---- Reductions ----

OperReduce::OperReduce(unsigned size, unsigned gate_type, unsigned inverted) : _size(size)
{
    AddPortBus("a", size, DIR_IN);
    AddPort(new Port("o", DIR_OUT, 0));
    if (!Elaborate()) return;
    Array *in = MakeInputNets(size);
    Net *r = ReduceTree(in, 0, size, gate_type);
    // The empty reduction is the gate's identity: 1 for AND, 0 for OR and XOR.
    if (!r) r = gate_type == PRIM_AND ? CreatePwr(0) : CreateGnd(0);
    // NAND, NOR and XNOR of a word are one inverter behind the plain tree. Inverting gates inside
    // the tree would compute something else.
    if (inverted) r = Inv(r, 0);
    ConnectOutputNet(r);
    delete in;
}

// ---- Selectors ----

OperSelectorBase::OperSelectorBase(unsigned size, unsigned priority) : _size(size), _prio(priority)
{
    if (priority) AddPort(new Port("cin", DIR_IN, 0));
    AddPortBus("sel", size, DIR_IN);
    AddPortBus("data", size, DIR_IN);
    AddPort(new Port("o", DIR_OUT, 0));
    if (!Elaborate()) return;
    Array *s = MakeInput1Nets(size);
    Array *d = MakeInput2Nets(size);
    Net *r = nullptr;
    // A multiplexer chain from bit 0 up: a later selected bit overrides an earlier one, so the
    // highest selected bit wins, and cin comes through when none is selected. For sel = 0110 the
    // output is data[2].
    if (priority) {
        r = MakeCinNet();
        for (unsigned k = 0; k < size; k++) r = Mux(r, At(d, k), At(s, k), 0);
    } else if (size) {
        // AND-OR form without priority: if more than one select bit is 1, their data bits are ORed
        // together, and if none is, the output is 0.
        Array t(size);
        for (unsigned k = 0; k < size; k++) t.InsertLast(And(At(d, k), At(s, k), 0));
        r = size == 1 ? At(&t, 0) : Or(ReduceTree(&t, 0, size / 2, PRIM_OR), ReduceTree(&t, size / 2, size - size / 2, PRIM_OR), 0);
    }
    if (r) ConnectOutputNet(r);
    delete s;
    delete d;
}

// The output count 2**size has to fit in an unsigned, so a size of 32 or more gives no outputs and
// no body. Without an enable the decoder tree starts from constant 1; with one, an enable of 0
// holds the outputs at 0.
OperDecoderBase::OperDecoderBase(unsigned size, unsigned enabled)
    : _size(size), _osize(size < 32 ? 1u << size : 0), _enabled(enabled)
{
    if (enabled) AddPort(new Port("en", DIR_IN, 0));
    AddPortBus("i", size, DIR_IN);
    AddPortBus("o", _osize, DIR_OUT);
    if (!Elaborate() || !_osize) return;
    Net *en = enabled ? MakePortNet(GetControl()) : CreatePwr(0);
    Array *s = MakeInputNets(size);
    Array out;
    CreateDecoder(en, s, size, &out);
    ConnectOutputNets(&out, _osize);
    delete s;
    OptimizeInstances();
    RemoveDanglingLogic(0);
}

OperNto1Mux::OperNto1Mux(unsigned select_size, unsigned num_branches)
    : _select_size(select_size), _num_branches(num_branches)
{
    AddPortBus("sel", select_size, DIR_IN);
    AddPortBus("data", num_branches, DIR_IN);
    AddPort(new Port("o", DIR_OUT, 0));
    if (!Elaborate()) return;
    Array *s = MakeInput1Nets(select_size);
    Array *d = MakeInput2Nets(num_branches);
    // The data nets are in bit order here, so select value v passes data[v], counted from the low
    // end of the bus.
    Net *r = CreateMuxTree(d, 0, num_branches, s);
    if (r) ConnectOutputNet(r);
    delete s;
    delete d;
}

// ---- Bus-wide gates ----

OperWideBinary::OperWideBinary(unsigned type, unsigned size) : OperBinaryBus(size, size, size), _type(type)
{
    if (!Elaborate()) return;
    Array *a = MakeInput1Nets(size);
    Array *b = MakeInput2Nets(size);
    Array o(size);
    for (unsigned k = 0; k < size; k++) {
        Net *x = At(a, k), *y = At(b, k), *r = nullptr;
        switch (type) {
        case OPER_WIDE_AND: r = And(x, y, 0); break;
        case OPER_WIDE_OR: r = Or(x, y, 0); break;
        case OPER_WIDE_XOR: r = Xor(x, y, 0); break;
        case OPER_WIDE_NAND: r = Nand(x, y, 0); break;
        case OPER_WIDE_NOR: r = Nor(x, y, 0); break;
        case OPER_WIDE_XNOR: r = Xnor(x, y, 0); break;
        default: DRAVIK_ASSERT(0); break;
        }
        o.InsertLast(r);
    }
    ConnectOutputNets(&o, size);
    delete a;
    delete b;
}

OperUnaryBus::OperUnaryBus(unsigned size, unsigned type) : _size(size), _type(type)
{
    AddPortBus("i", size, DIR_IN);
    AddPortBus("o", size, DIR_OUT);
    if (!Elaborate()) return;
    Array *in = MakeInputNets(size);
    // Computes 0 + ~in + 1, the form OperMinus uses, with zero as the first operand.
    if (type == OPER_UNARY_MINUS) {
        Array *im = Reversed(in);
        Array inverted, sum;
        AddWideInv(im, &inverted, 0);
        Array *zeros = Repeat(CreateGnd(0), size);
        AddAdder(CreatePwr(0), zeros, &inverted, &sum, nullptr, 0);
        Array *o = Reversed(&sum);
        ConnectOutputNets(o, size);
        delete o; delete zeros; delete im;
    } else {
        Array o(size);
        for (unsigned k = 0; k < size; k++) o.InsertLast(type == OPER_WIDE_INV ? Inv(At(in, k), 0) : Buf(At(in, k), 0));
        ConnectOutputNets(&o, size);
    }
    delete in;
}

OperWideTristate::OperWideTristate(unsigned size) : _size(size)
{
    AddPortBus("i", size, DIR_IN);
    AddPort(new Port("c", DIR_IN, 0));
    AddPortBus("o", size, DIR_OUT);
    if (!Elaborate()) return;
    Array *in = MakeInputNets(size);
    Net *c = MakePortNet(GetControl());
    Array o(size);
    for (unsigned k = 0; k < size; k++) o.InsertLast(Tristate(At(in, k), c, 0));
    ConnectOutputNets(&o, size);
    delete in;
}

OperWideMux::OperWideMux(unsigned size) : _size(size)
{
    AddPortBus("d0", size, DIR_IN);
    AddPortBus("d1", size, DIR_IN);
    AddPort(new Port("cond", DIR_IN, 0));
    AddPortBus("o", size, DIR_OUT);
    if (!Elaborate()) return;
    Array *d0 = MakeInput1Nets(size);
    Array *d1 = MakeInput2Nets(size);
    Net *c = MakePortNet(GetControl());
    Array o(size);
    // A condition of 1 passes d1. One condition net serves the whole word.
    for (unsigned k = 0; k < size; k++) o.InsertLast(Mux(At(d0, k), At(d1, k), c, 0));
    ConnectOutputNets(&o, size);
    delete d0;
    delete d1;
}

OperWideSelect::OperWideSelect(unsigned select_size, unsigned size, unsigned num_branches, unsigned type)
    : _select_size(select_size), _size(size), _num_branches(num_branches), _type(type)
{
    AddPortBus("sel", select_size, DIR_IN);
    AddPortBus("data", num_branches * size, DIR_IN);
    if (type == OPER_WIDE_PRIO_SELECTOR) AddPortBus("carry_in", size, DIR_IN);
    AddPortBus("o", size, DIR_OUT);
    if (!Elaborate()) return;
    Array *s = MakeInput1Nets(select_size);
    Array *d = MakeInput2Nets(num_branches * size);
    Array *cin = type == OPER_WIDE_PRIO_SELECTOR ? MakeInputNets(size) : nullptr;
    Array *sm = Reversed(s);
    Array o(size);
    // Makes one narrow selector instance per data bit. The branches lie one after another, so bit
    // b of branch v is at v * size + b. The highest branch goes first, as the nested operators
    // expect: with 4 branches of 8 bits, bit 3 uses places 27, 19, 11 and 3.
    for (unsigned b = 0; b < size; b++) {
        // Built afresh for each bit, because AddNto1Mux may shorten the data array it is given.
        Array data(num_branches);
        for (unsigned v = num_branches; v-- > 0;) data.InsertLast(At(d, v * size + b));
        Net *out = nullptr;
        if (type == OPER_WIDE_NTO1_MUX) AddNto1Mux(sm, &data, &out, 0);
        else if (type == OPER_WIDE_SELECTOR) AddSelector(sm, &data, &out, 0);
        else AddPrioSelector(At(cin, b), sm, &data, &out, 0);
        o.InsertLast(out);
    }
    ConnectOutputNets(&o, size);
    delete sm; delete s; delete d; delete cin;
}

// The ports stand in the order in which the constructor adds them: sel, data, carry_in, o. This
// accessor and the next turn that order into offsets, so a change to the AddPortBus calls must be
// matched in both. A priority selector with 2 branches of 8 bits has carry_in from port 18 and o
// from port 26. The other kinds have no carry_in and get null.
Port *OperWideSelect::GetInputBit(unsigned bit) const
{
    return _type == OPER_WIDE_PRIO_SELECTOR ? BusBit(_select_size + _num_branches * _size, _size, bit) : nullptr;
}

Port *OperWideSelect::GetOutputBit(unsigned bit) const
{
    unsigned start = _select_size + _num_branches * _size + (_type == OPER_WIDE_PRIO_SELECTOR ? _size : 0);
    return BusBit(start, _size, bit);
}

// ---- Bus-wide registers ----

OperWideRegister::OperWideRegister(unsigned size, unsigned type) : _size(size), _type(type)
{
    // The set/reset kinds and the async-value kinds have ports of the same shape, so the type
    // changes just the port names and the primitive used per bit.
    unsigned rs = type == OPER_WIDE_DFFRS || type == OPER_WIDE_DLATCHRS;
    AddPortBus("d", size, DIR_IN);
    AddPortBus(rs ? "set" : "async_val", size, DIR_IN);
    AddPortBus(rs ? "reset" : "async_cond", size, DIR_IN);
    AddPort(new Port("clock", DIR_IN, 0));
    AddPortBus("q", size, DIR_OUT);
    if (!Elaborate()) return;
    Array *d = MakeInputNets(size);
    Array *x = MakeInput1Nets(size);
    Array *y = MakeInput2Nets(size);
    Net *clock = MakePortNet(GetClock());
    Array q(size);
    for (unsigned k = 0; k < size; k++) {
        // The clock net is shared by the whole word, while both asynchronous controls are separate
        // for each bit.
        Net *dk = At(d, k), *xk = At(x, k), *yk = At(y, k), *r = nullptr;
        switch (type) {
        case OPER_WIDE_DFF: r = Dff(dk, clock, xk, yk, 0); break;
        case OPER_WIDE_DLATCH: r = Dlatch(dk, clock, xk, yk, 0); break;
        case OPER_WIDE_DFFRS: r = Dffrs(dk, clock, xk, yk, 0); break;
        default: r = Dlatchrs(dk, clock, xk, yk, 0); break;
        }
        q.InsertLast(r);
    }
    ConnectOutputNets(&q, size);
    delete d; delete x; delete y;
}

// ---- RAM ports ----

OperRamPort::OperRamPort(unsigned type, unsigned address_size, unsigned data_size, const TypeRange *type_range,
                         Array *offsets)
    : _type(type), _address_size(address_size), _data_size(data_size),
      _type_range(type_range ? type_range->Copy() : nullptr), _structure_offsets(offsets)
{
    // The number of bits in the whole memory, which becomes the width of the Ram port: 10 address
    // bits and 8 data bits give 8192 and Ram[8191:0]. With up to 32 address bits the shifted value
    // fits in 64 bits for any data width. Above that 2**63 stands in, whose top index still fits
    // the signed 64-bit bound.
    uint64_t size;
    if (address_size <= 32) {
        size = (uint64_t)data_size << address_size;
    } else {
        Warning("huge RAMs will be inferred due to large address size");
        size = 0x8000000000000000ull;
    }
    // A declared type gives its own bit count, which can be smaller than the address range
    // suggests, as for 1000 words behind 10 address bits, so it replaces the estimate.
    if (_type_range && address_size < 64) size = _type_range->NumBits();
    if (type == OPER_CLOCKED_WRITE_PORT) AddPort(new Port("clk", DIR_IN, 0));
    unsigned read = type == OPER_READ_PORT;
    AddPort(new Port(read ? "read_enable" : "write_enable", DIR_IN, 0));
    AddPortBus(read ? "read_address" : "write_address", address_size, DIR_IN);
    AddPortBus(read ? "read_data" : "write_data", data_size, read ? DIR_OUT : DIR_IN);
    // The memory is an input of a read port and an output of a write port; AddRamPort connects the
    // memory net accordingly.
    AddPort(new WidePort("Ram", (int64_t)(size - 1), 0, read ? DIR_IN : DIR_OUT, 0));
}

// Copies the type range and the offsets as well, because each object deletes its own in the
// destructor.
OperRamPort::OperRamPort(const OperRamPort &from, Map *old_to_new)
    : Operator(from, old_to_new), _type(from._type), _address_size(from._address_size), _data_size(from._data_size),
      _type_range(from._type_range ? from._type_range->Copy() : nullptr),
      _structure_offsets(from._structure_offsets ? new Array(*from._structure_offsets) : nullptr)
{
}

// The constructor copies the type range it is given but keeps the offsets array itself, so whoever
// creates a port must hand over an array it will not delete. Both are released here.
OperRamPort::~OperRamPort()
{
    delete _type_range;
    delete _structure_offsets;
}

// Holds the memory within one operator, so it has no Ram port, unlike the separate read and write
// ports. It has ports and no gates.
OperDualPortRam::OperDualPortRam(unsigned address_size, unsigned data_size)
    : _address_size(address_size), _data_size(data_size)
{
    AddPort(new Port("write_enable", DIR_IN, 0));
    AddPortBus("write_address", address_size, DIR_IN);
    AddPortBus("write_data", data_size, DIR_IN);
    AddPortBus("read_address", address_size, DIR_IN);
    AddPortBus("read_data", data_size, DIR_OUT);
}

// ---- Creation helpers ----

namespace {

// A generated name of texts, numbers and characters, built without a formatting call (the
// cells and instances of operators are named at every creation).
class NameText {
public:
    NameText() { _local[0] = 0; }
    // The reason why copying is deleted below: two copies would free the same heap text.
    ~NameText() { Strings::free(_heap); }
    NameText(const NameText &) = delete;
    NameText &operator=(const NameText &) = delete;

    NameText &Add(const char *text)
    {
        const unsigned long n = Strings::len(text);
        // The comparison is strict to leave a place for the terminating zero, which memcpy takes
        // along. Once a name has moved to the heap it stays there and further texts are joined to
        // it, so _length is not kept up from then on.
        if (!_heap && _length + n < sizeof(_local)) {
            memcpy(_local + _length, text, n + 1);
            _length += n;
            return *this;
        }
        char *joined = Strings::concat(_heap ? _heap : _local, text);
        Strings::free(_heap);
        _heap = joined;
        return *this;
    }
    // Callers cast unsigned widths to unsigned long. A plain unsigned would convert equally well
    // to this overload and to the char one, and the call would not compile.
    NameText &Add(unsigned long value)
    {
        // Digits are written backwards from the end. 24 places hold the 20 digits of the largest
        // 64-bit value and the terminator, and the do loop writes one digit even for 0.
        char digits[24];
        char *p = digits + sizeof(digits) - 1;
        *p = 0;
        do {
            *--p = (char)('0' + value % 10);
            value /= 10;
        } while (value);
        return Add(p);
    }
    NameText &Add(char c)
    {
        const char text[2] = {c, 0};
        return Add(text);
    }
    // The name, valid while this lives.
    const char *Text() const { return _heap ? _heap : _local; }
    // The name, the caller's to free.
    char *Take()
    {
        // The heap text changes owner, so the pointer is cleared to keep the destructor from
        // freeing it too.
        if (_heap) {
            char *text = _heap;
            _heap = nullptr;
            return text;
        }
        char *text = Strings::allocate(_length);
        memcpy(text, _local, _length + 1);
        return text;
    }

private:
    char _local[64];
    unsigned long _length = 0;
    char *_heap = nullptr;
};

// The view "INTERFACE" of the named cell (the name is freed), made by make() when missing.
template <class Make>
Netlist *OperatorView(char *name, Make make)
{
    // Shapes are told apart by the name alone: a later request with the same name gets the
    // existing view and make() does not run. Settings that make() reads therefore count at the
    // first request for a name.
    Library *library = Library::Operators();
    Cell *cell = library->GetCell(name, 1);
    if (!cell) cell = library->AddCell(new Cell(name, 0));
    // Freed after both uses, the look-up and the new cell. Callers hand the text over and must not
    // use it afterwards.
    Strings::free(name);
    DRAVIK_ASSERT(cell);
    if (!cell) return nullptr;
    Netlist *view = cell->GetNetlist("INTERFACE", 1);
    if (!view) {
        view = make();
        cell->AddNetlist(view);
    }
    return view;
}

// The same, for an operator of cell type type and widths a, b, c: name() gives the cell name
// (the caller's to free) when the view is not kept.
template <class Name, class Make>
Netlist *KeptOperatorView(unsigned type, unsigned a, unsigned b, unsigned c, Name name, Make make)
{
    // name() runs on a miss alone, so a kept shape is answered without building any text. The key
    // has to cover whatever the name tells apart, or two shapes would share an entry.
    if (Netlist *view = g_views.Find(type, a, b, c)) return view;
    Netlist *view = OperatorView(name(), make);
    g_views.Keep(type, a, b, c, view);
    return view;
}

// Numbers instances by cell type within the netlist; the count is read before it is advanced, so
// the instance gets the old value. A null view gives null before the count moves. The connect
// helpers below accept a null instance, so callers can go on to them without a test of their own.
Instance *NewInstance(Netlist *netlist, Netlist *view, const char *prefix, unsigned type, LineFileWord linefile)
{
    if (!view) return nullptr;
    const unsigned long count = netlist->CellTypeCount(type);
    netlist->NextCellTypeCount(type);
    // "<prefix>_<count>": a shared text, written only when the name is read, where one is kept.
    Instance *inst;
    if (char *shared = CountedNames::WordPlace(prefix, count)) {
        // The shared name is put on before AddInst, which would give a nameless instance an "i%u"
        // name.
        inst = new Instance(nullptr, view, linefile);
        inst->AdoptName(shared);
        inst = netlist->AddInst(inst);
    } else {
        NameText name;
        name.Add(prefix).Add('_').Add(count);
        inst = netlist->AddInst(new Instance(name.Text(), view, linefile));
    }
    DRAVIK_ASSERT(inst);
    return inst;
}

// Net i goes to accessor bit i, counted from the most significant, so the array must have its most
// significant bit first. A shorter array leaves the last ports unconnected, and a longer one runs
// into the assertion.
void ConnectVector(Instance *inst, Port *(Netlist::*bit)(unsigned) const, const Array *nets)
{
    if (!inst || !nets) return;
    Netlist *view = inst->View();
    for (unsigned i = 0; i < nets->Size(); i++) {
        Port *port = (view->*bit)(i);
        DRAVIK_ASSERT(port);
        if (port) inst->Connect(port, At(nets, i));
    }
}

// The length comes from the view, not from out. Places that are null or past the end get new nets,
// which are stored back, so a caller can pass an empty array and read the outputs from it
// afterwards. Nets that are already there are driven as they are. A null out leaves the outputs
// open.
void ConnectOutputs(Instance *inst, Array *out)
{
    if (!inst || !out || !inst->Owner()) return;
    Netlist *view = inst->View();
    Netlist *owner = inst->Owner();
    unsigned width = view->OutputSize();
    // With wide-operator inference the output nets are gathered into a net bus, unless a
    // net cannot join one (in a bus already, of another netlist, or declared by the user).
    NetBus *bus = nullptr;
    unsigned bus_ok = 1;
    if (RuntimeVariables::GetInt("db_infer_wide_operators") && width)
        bus = owner->AddNetBus(new NetBus(nullptr, (int)width - 1, 0, 0));
    for (unsigned i = 0; i < width; i++) {
        Net *net = At(out, i);
        if (!net) {
            net = owner->AddNet(new Net(nullptr, 0));
            out->Insert(i, net);
        }
        if (bus && bus_ok) {
            // The test goes net by net, so the bus may already hold some nets when one fails. No
            // more are added after that and the bus is deleted at the end, while the loop still
            // connects the remaining outputs.
            if (net->Bus() || net->Owner() != owner || net->IsUserDeclared()) bus_ok = 0;
            else bus->AddNet(net);
        }
        Port *port = view->GetOutputBit(i);
        DRAVIK_ASSERT(port);
        inst->Connect(port, net);
    }
    if (bus && !bus_ok) delete bus;
}

// A null *out is replaced by a new net, which the caller gets back. A null out leaves the port
// open, which is how OperMinus and the division skip the adder's carry.
void ConnectSingle(Instance *inst, Port *port, Net **out)
{
    if (!inst || !out || !inst->Owner()) return;
    if (!*out) *out = inst->Owner()->AddNet(new Net(nullptr, 0));
    DRAVIK_ASSERT(port);
    inst->Connect(port, *out);
}

// A null net leaves the port open, so callers can pass on an absent clock or carry without a test.
void ConnectNet(Instance *inst, Port *port, Net *net)
{
    if (inst && net) inst->Connect(port, net);
}

char SignChar(unsigned is_signed) { return is_signed ? 's' : 'u'; }

// The operands' instance on a two-operand cell.
Instance *AddTwoOperand(Netlist *netlist, Netlist *view, const char *prefix, unsigned type, const Array *a,
                        const Array *b, Array *o, LineFileWord linefile)
{
    Instance *inst = NewInstance(netlist, view, prefix, type, linefile);
    ConnectVector(inst, &Netlist::GetInput1Bit, a);
    ConnectVector(inst, &Netlist::GetInput2Bit, b);
    ConnectOutputs(inst, o);
    return inst;
}

// The instance of the one-operand bus cell "<prefix>_<width>" on in.
template <class Cls>
Instance *AddOneOperand(Netlist *netlist, const char *prefix, unsigned type, const Array *in, Array *o,
                        LineFileWord linefile)
{
    // The width alone shapes these cells, so the other two parts of the key are 0.
    unsigned w = in->Size();
    Netlist *view = KeptOperatorView(
        type, w, 0, 0, [&] { return NameText().Add(prefix).Add('_').Add((unsigned long)w).Take(); },
        [&] { return new Cls(w); });
    Instance *inst = NewInstance(netlist, view, prefix, type, linefile);
    ConnectVector(inst, &Netlist::GetInputBit, in);
    ConnectOutputs(inst, o);
    return inst;
}

} // namespace

// The operands may differ in width; the shorter one is extended with zeros inside the cell, and o
// is as wide as the longer one. For 8 and 4 bits the cell is add_8u_4u. cin is required, so a
// plain sum passes a ground net, while cout may be null.
Instance *Netlist::AddAdder(Net *cin, const Array *a, const Array *b, Array *o, Net **cout, LineFileWord linefile)
{
    DRAVIK_ASSERT(cin && a && b);
    if (!cin || !a || !b) return nullptr;
    unsigned l = a->Size(), r = b->Size();
    Netlist *view = KeptOperatorView(
        OPER_ADDER, l, r, 0,
        [&] { return NameText().Add("add_").Add((unsigned long)l).Add("u_").Add((unsigned long)r).Add('u').Take(); },
        [&] { return new OperAdder(l, r); });
    Instance *inst = NewInstance(this, view, "add", OPER_ADDER, linefile);
    if (!inst) return nullptr;
    ConnectNet(inst, view->GetCin(), cin);
    ConnectVector(inst, &Netlist::GetInput1Bit, a);
    ConnectVector(inst, &Netlist::GetInput2Bit, b);
    ConnectOutputs(inst, o);
    ConnectSingle(inst, view->GetCout(), cout);
    return inst;
}

Instance *Netlist::AddMinus(const Array *a, const Array *b, Array *o, LineFileWord linefile)
{
    // Unequal widths are refused rather than extended, because the cell has one width for both
    // operands.
    DRAVIK_ASSERT(a && b && a->Size() == b->Size());
    if (!a || !b || a->Size() != b->Size()) return nullptr;
    unsigned w = a->Size();
    Netlist *view = OperatorView(DbFormat("sub_%u", w), [&] { return new OperMinus(w); });
    return AddTwoOperand(this, view, "sub", OPER_MINUS, a, b, o, linefile);
}

Instance *Netlist::AddUnaryMinus(const Array *in, Array *o, LineFileWord linefile)
{
    DRAVIK_ASSERT(in);
    if (!in) return nullptr;
    return AddOneOperand<OperUnaryMinus>(this, "unary_minus", OPER_UNARY_MINUS, in, o, linefile);
}

namespace {

// The size guard of the bodies that grow with the product of their widths (multiplier, long
// division, power): unless operators are left unelaborated, a size at or above
// 2 ** db_max_multiplier_size (31 for 32 and more) gives VDB-1042 at the caller and 0 (no body).
unsigned ArrayBodyFits(unsigned long long size, LineFileWord linefile)
{
    // Letting any size through builds nothing large here, since Elaborate() is 0 under the same
    // setting and the constructors stop after the ports.
    if (RuntimeVariables::GetInt("db_do_not_elaborate_operators")) return 1;
    unsigned limit = RuntimeVariables::GetInt("db_max_multiplier_size");
    if (limit >= 32) limit = 31;
    // Tests for size below 2**limit: with limit 10, 1023 shifts to 0 and fits, while 1024 shifts
    // to 1 and is refused.
    if (!(size >> limit)) return 1;
    DesignObj where("dummy", linefile);
    where.Error("multiplier size is larger than 2**%d bits", (int)limit);
    return 0;
}

// A division-family operator (quotient, modulus, remainder) of a by b; prefix names
// both the cell and the instance. A long division is lsize + 1 subtractions of up to
// lsize + rsize bits: its size is the multiplier's, the summed operand widths.
template <class Division>
Instance *AddDivisionOperator(Netlist *netlist, const char *prefix, unsigned type, unsigned is_signed,
                              const Array *a, const Array *b, Array *o, LineFileWord linefile)
{
    DRAVIK_ASSERT(a && b);
    if (!a || !b) return nullptr;
    unsigned l = a->Size(), r = b->Size();
    // Asked on every call, so an oversized operator is reported at each place that uses it, even
    // if its view exists already. An instance is made all the same; a view first created by such a
    // call has ports and no body.
    unsigned with_body = ArrayBodyFits((unsigned long long)l + r, linefile);
    char s = SignChar(is_signed);
    Netlist *view = OperatorView(DbFormat("%s_%u%c_%u%c", prefix, l, s, r, s),
                                 [&] { return new Division(l, r, is_signed, with_body); });
    return AddTwoOperand(netlist, view, prefix, type, a, b, o, linefile);
}

} // namespace

Instance *Netlist::AddMult(unsigned is_signed, const Array *a, const Array *b, Array *o, LineFileWord linefile)
{
    DRAVIK_ASSERT(a && b);
    if (!a || !b) return nullptr;
    unsigned l = a->Size(), r = b->Size();
    // Summed in 64 bits, where two 32-bit widths cannot overflow.
    unsigned with_body = ArrayBodyFits((unsigned long long)l + r, linefile);
    char s = SignChar(is_signed);
    Netlist *view = OperatorView(DbFormat("mult_%u%c_%u%c", l, s, r, s),
                                 [&] { return new OperMult(l, r, is_signed, with_body); });
    return AddTwoOperand(this, view, "mult", OPER_MULT, a, b, o, linefile);
}

Instance *Netlist::AddDiv(unsigned is_signed, const Array *a, const Array *b, Array *o, LineFileWord linefile)
{
    return AddDivisionOperator<OperDiv>(this, "div", OPER_DIV, is_signed, a, b, o, linefile);
}

Instance *Netlist::AddMod(unsigned is_signed, const Array *a, const Array *b, Array *o, LineFileWord linefile)
{
    return AddDivisionOperator<OperMod>(this, "mod", OPER_MOD, is_signed, a, b, o, linefile);
}

Instance *Netlist::AddRem(unsigned is_signed, const Array *a, const Array *b, Array *o, LineFileWord linefile)
{
    return AddDivisionOperator<OperRem>(this, "rem", OPER_REM, is_signed, a, b, o, linefile);
}

// The result width is a parameter here, not derived from the operands, so it is part of the cell
// name: an unsigned 8-bit base with a 3-bit exponent and 16 result bits uses pow_8u_3u_16.
Instance *Netlist::AddPow(unsigned base_signed, unsigned exponent_signed, const Array *base, const Array *exponent,
                          Array *o, unsigned osize, LineFileWord linefile)
{
    DRAVIK_ASSERT(base && exponent);
    if (!base || !exponent) return nullptr;
    unsigned l = base->Size(), r = exponent->Size();
    // The body squares the base r - 1 times, each square cut to osize bits, and chooses r
    // factors of up to osize bits: its size is the larger of the widest square's multiplier
    // and the exponent and output widths summed. One guard for all, so that a body whose
    // squares are refused is not built at all.
    unsigned long long square = 0;
    if (r >= 2 && l && osize) {
        // w << (r - 2) is the operand width of the last square, doubled by each earlier one and
        // limited to osize. For l = 8, r = 3 and osize = 16, 8 << 1 reaches 16, so square is 16
        // and size is the larger of 32 and 19. Testing r - 2 against 32 first keeps the shifted
        // value within 64 bits.
        unsigned long long w = l < osize ? l : osize;
        square = r - 2 >= 32 || (w << (r - 2)) >= osize ? osize : w << (r - 2);
    }
    unsigned long long size = 2 * square > (unsigned long long)r + osize ? 2 * square : (unsigned long long)r + osize;
    unsigned with_body = ArrayBodyFits(size, linefile);
    Netlist *view = OperatorView(
        DbFormat("pow_%u%c_%u%c_%u", l, SignChar(base_signed), r, SignChar(exponent_signed), osize),
        [&] { return new OperPow(l, r, osize, base_signed, exponent_signed, with_body); });
    return AddTwoOperand(this, view, "pow", OPER_POW, base, exponent, o, linefile);
}

namespace {

// The sign letter stands after both widths in the name, but what it changes is how the top bit of
// the amount is read. cin is null for rotations, and the port look-up is then skipped.
template <class Cls>
Instance *AddShiftOrRotate(Netlist *netlist, const char *word, unsigned type, unsigned is_signed, Net *cin,
                           const Array *a, const Array *amount, Array *o, LineFileWord linefile)
{
    unsigned w = a->Size(), s = amount->Size();
    char c = SignChar(is_signed);
    // The flag is reduced to 1 or 0, so that any non-zero value finds the same kept view.
    Netlist *view = KeptOperatorView(
        type, w, s, is_signed ? 1 : 0,
        [&] {
            return NameText().Add(word).Add('_').Add((unsigned long)w).Add(c).Add('_').Add((unsigned long)s).Add(c).Take();
        },
        [&] { return new Cls(w, s, is_signed); });
    Instance *inst = NewInstance(netlist, view, word, type, linefile);
    if (!inst) return nullptr;
    if (cin) ConnectNet(inst, view->GetCin(), cin);
    ConnectVector(inst, &Netlist::GetInput1Bit, a);
    ConnectVector(inst, &Netlist::GetInput2Bit, amount);
    ConnectOutputs(inst, o);
    return inst;
}

} // namespace

Instance *Netlist::AddShiftLeft(unsigned is_signed, Net *cin, const Array *a, const Array *amount, Array *o,
                                LineFileWord linefile)
{
    DRAVIK_ASSERT(cin && a && amount);
    if (!cin || !a || !amount) return nullptr;
    return AddShiftOrRotate<OperShiftLeft>(this, "shift_left", OPER_SHIFT_LEFT, is_signed, cin, a, amount, o, linefile);
}

// cin fills the places left open, so one cell does a logical shift with ground and an arithmetic
// one with the sign net of a. is_signed concerns the amount: when set, a negative amount shifts
// left.
Instance *Netlist::AddShiftRight(unsigned is_signed, Net *cin, const Array *a, const Array *amount, Array *o,
                                 LineFileWord linefile)
{
    DRAVIK_ASSERT(cin && a && amount);
    if (!cin || !a || !amount) return nullptr;
    return AddShiftOrRotate<OperShiftRight>(this, "shift_right", OPER_SHIFT_RIGHT, is_signed, cin, a, amount, o,
                                            linefile);
}

Instance *Netlist::AddRotateLeft(unsigned is_signed, const Array *a, const Array *amount, Array *o,
                                 LineFileWord linefile)
{
    DRAVIK_ASSERT(a && amount);
    if (!a || !amount) return nullptr;
    return AddShiftOrRotate<OperRotateLeft>(this, "rotate_left", OPER_ROTATE_LEFT, is_signed, nullptr, a, amount, o,
                                            linefile);
}

Instance *Netlist::AddRotateRight(unsigned is_signed, const Array *a, const Array *amount, Array *o,
                                  LineFileWord linefile)
{
    DRAVIK_ASSERT(a && amount);
    if (!a || !amount) return nullptr;
    return AddShiftOrRotate<OperRotateRight>(this, "rotate_right", OPER_ROTATE_RIGHT, is_signed, nullptr, a, amount,
                                             o, linefile);
}

// cin settles the case of equal operands: ground gives a < b and power gives a <= b. Bits are
// compared as unsigned numbers.
Instance *Netlist::AddLessThan(Net *cin, const Array *a, const Array *b, Net **out, LineFileWord linefile)
{
    DRAVIK_ASSERT(cin && a && b);
    if (!cin || !a || !b) return nullptr;
    unsigned l = a->Size(), r = b->Size();
    Netlist *view = KeptOperatorView(
        OPER_LESS_THAN, l, r, 0,
        [&] {
            return NameText().Add("LessThan_").Add((unsigned long)l).Add("u_").Add((unsigned long)r).Add('u').Take();
        },
        [&] { return new OperLessThan(l, r); });
    Instance *inst = NewInstance(this, view, "LessThan", OPER_LESS_THAN, linefile);
    if (!inst) return nullptr;
    ConnectNet(inst, view->GetCin(), cin);
    ConnectVector(inst, &Netlist::GetInput1Bit, a);
    ConnectVector(inst, &Netlist::GetInput2Bit, b);
    ConnectSingle(inst, view->GetOutput(), out);
    return inst;
}

Instance *Netlist::AddEqual(const Array *a, const Array *b, Net **out, LineFileWord linefile)
{
    DRAVIK_ASSERT(a && b && a->Size() == b->Size());
    if (!a || !b || a->Size() != b->Size()) return nullptr;
    // A bit compared with itself on a constant net is always equal: drop the pair.
    Array ka(a->Size()), kb(b->Size());
    for (unsigned i = 0; i < a->Size(); i++) {
        Net *x = At(a, i), *y = At(b, i);
        // A pair on one net that is not constant stays in, although it is equal too. If no pairs
        // are left, w is 0 and the cell equal_0 gives constant 1.
        if (x && x == y && x->IsConstant()) continue;
        ka.InsertLast(x);
        kb.InsertLast(y);
    }
    unsigned w = ka.Size();
    Netlist *view = OperatorView(DbFormat("equal_%u", w), [&] { return new OperEqual(w); });
    Instance *inst = NewInstance(this, view, "equal", OPER_EQUAL, linefile);
    if (!inst) return nullptr;
    ConnectVector(inst, &Netlist::GetInput1Bit, &ka);
    ConnectVector(inst, &Netlist::GetInput2Bit, &kb);
    ConnectSingle(inst, view->GetOutput(), out);
    return inst;
}

Instance *Netlist::AddNotEqual(const Array *a, const Array *b, Net **out, LineFileWord linefile)
{
    DRAVIK_ASSERT(a && b && a->Size() == b->Size());
    if (!a || !b || a->Size() != b->Size()) return nullptr;
    // No pairs are dropped here, so the cell has the full operand width.
    unsigned w = a->Size();
    Netlist *view = OperatorView(DbFormat("not_equal_%u", w), [&] { return new OperNotEqual(w); });
    Instance *inst = NewInstance(this, view, "not_equal", OPER_NOT_EQUAL, linefile);
    if (!inst) return nullptr;
    ConnectVector(inst, &Netlist::GetInput1Bit, a);
    ConnectVector(inst, &Netlist::GetInput2Bit, b);
    ConnectSingle(inst, view->GetOutput(), out);
    return inst;
}

namespace {

// kind goes into both names: 8 nets with "and" use the cell reduce_and_8, and its instances are
// called reduce_and_ and a number.
template <class Cls>
Instance *AddReduce(Netlist *netlist, const char *kind, unsigned type, const Array *nets, Net **output,
                    LineFileWord linefile)
{
    DRAVIK_ASSERT(nets);
    if (!nets) return nullptr;
    unsigned w = nets->Size();
    Netlist *view = KeptOperatorView(
        type, w, 0, 0, [&] { return NameText().Add("reduce_").Add(kind).Add('_').Add((unsigned long)w).Take(); },
        [&] { return new Cls(w); });
    NameText prefix;
    prefix.Add("reduce_").Add(kind);
    Instance *inst = NewInstance(netlist, view, prefix.Text(), type, linefile);
    if (!inst) return nullptr;
    ConnectVector(inst, &Netlist::GetInputBit, nets);
    ConnectSingle(inst, view->GetOutput(), output);
    return inst;
}

} // namespace

Instance *Netlist::AddReduceAnd(const Array *nets, Net **output, LineFileWord linefile)
{
    return AddReduce<OperReduceAnd>(this, "and", OPER_REDUCE_AND, nets, output, linefile);
}
Instance *Netlist::AddReduceOr(const Array *nets, Net **output, LineFileWord linefile)
{
    return AddReduce<OperReduceOr>(this, "or", OPER_REDUCE_OR, nets, output, linefile);
}
Instance *Netlist::AddReduceXor(const Array *nets, Net **output, LineFileWord linefile)
{
    return AddReduce<OperReduceXor>(this, "xor", OPER_REDUCE_XOR, nets, output, linefile);
}
Instance *Netlist::AddReduceNand(const Array *nets, Net **output, LineFileWord linefile)
{
    return AddReduce<OperReduceNand>(this, "nand", OPER_REDUCE_NAND, nets, output, linefile);
}
Instance *Netlist::AddReduceNor(const Array *nets, Net **output, LineFileWord linefile)
{
    return AddReduce<OperReduceNor>(this, "nor", OPER_REDUCE_NOR, nets, output, linefile);
}
Instance *Netlist::AddReduceXnor(const Array *nets, Net **output, LineFileWord linefile)
{
    return AddReduce<OperReduceXnor>(this, "xnor", OPER_REDUCE_XNOR, nets, output, linefile);
}

Instance *Netlist::AddWideBinary(unsigned kind, const Array *a, const Array *b, Array *o, LineFileWord linefile)
{
    // Indexed by kind - OPER_WIDE_AND, so the words must stand in the order of the enumerators,
    // and the range check has to come before the look-up.
    static const char *const words[] = {"and", "or", "xor", "nand", "nor", "xnor"};
    DRAVIK_ASSERT(a && b && a->Size() == b->Size() && kind >= OPER_WIDE_AND && kind <= OPER_WIDE_XNOR);
    if (!a || !b || a->Size() != b->Size() || kind < OPER_WIDE_AND || kind > OPER_WIDE_XNOR) return nullptr;
    const char *word = words[kind - OPER_WIDE_AND];
    unsigned w = a->Size();
    Netlist *view = OperatorView(DbFormat("%s_%u", word, w), [&] { return new OperWideBinary(kind, w); });
    return AddTwoOperand(this, view, word, kind, a, b, o, linefile);
}

Instance *Netlist::AddWideBuffer(const Array *in, Array *o, LineFileWord linefile)
{
    DRAVIK_ASSERT(in);
    if (!in) return nullptr;
    return AddOneOperand<OperWideBuffer>(this, "buf", OPER_WIDE_BUFFER, in, o, linefile);
}

Instance *Netlist::AddWideInv(const Array *in, Array *o, LineFileWord linefile)
{
    DRAVIK_ASSERT(in);
    if (!in) return nullptr;
    return AddOneOperand<OperWideInv>(this, "inv", OPER_WIDE_INV, in, o, linefile);
}

Instance *Netlist::AddWideTristate(Net *enable, const Array *in, Array *o, LineFileWord linefile)
{
    DRAVIK_ASSERT(enable && in);
    if (!enable || !in) return nullptr;
    unsigned w = in->Size();
    Netlist *view = OperatorView(DbFormat("tri_%u", w), [&] { return new OperWideTristate(w); });
    Instance *inst = NewInstance(this, view, "tri", OPER_WIDE_TRISTATE, linefile);
    ConnectVector(inst, &Netlist::GetInputBit, in);
    if (inst) ConnectNet(inst, view->GetControl(), enable);
    ConnectOutputs(inst, o);
    return inst;
}

Instance *Netlist::AddWideMux(const Array *d0, const Array *d1, Net *cond, Array *o, LineFileWord linefile)
{
    DRAVIK_ASSERT(d0 && d1 && d0->Size() == d1->Size());
    if (!d0 || !d1 || d0->Size() != d1->Size()) return nullptr;
    unsigned w = d0->Size();
    Netlist *view = OperatorView(DbFormat("mux_%u", w), [&] { return new OperWideMux(w); });
    Instance *inst = NewInstance(this, view, "mux", OPER_WIDE_MUX, linefile);
    ConnectVector(inst, &Netlist::GetInput1Bit, d0);
    ConnectVector(inst, &Netlist::GetInput2Bit, d1);
    if (inst) ConnectNet(inst, view->GetControl(), cond);
    ConnectOutputs(inst, o);
    return inst;
}

Instance *Netlist::AddWideNto1Mux(const Array *sel, const Array *data, Array *o, unsigned branches,
                                  LineFileWord linefile)
{
    // Exactly 2**select branches are required, so 3 branches with 2 select bits are refused. The
    // width test stands before the shift in the chain, because shifting an unsigned by 32 or more
    // is undefined.
    unsigned ok = sel && data && branches && sel->Size() < 32 && branches == (1u << sel->Size());
    DRAVIK_ASSERT(ok);
    if (!ok) return nullptr;
    unsigned s = sel->Size(), w = data->Size() / branches;
    // The name gives the total data width instead of the branch width. As the select width fixes
    // the number of branches, the shape is still settled: 2 select bits and 32 data bits mean 4
    // branches of 8.
    Netlist *view = OperatorView(DbFormat("wide_mux_%u_%u", s, data->Size()),
                                 [&] { return new OperWideNto1Mux(s, w, branches); });
    return AddTwoOperand(this, view, "mux", OPER_WIDE_NTO1_MUX, sel, data, o, linefile);
}

Instance *Netlist::AddWideSelector(const Array *sel, const Array *data, Array *o, unsigned branches,
                                   LineFileWord linefile)
{
    // There has to be one select bit per branch, with data holding that many words of equal width:
    // 3 selects, 3 branches and 24 data bits give w = 8. Testing branches first also guards the
    // division.
    unsigned ok = sel && data && branches && data->Size() == sel->Size() * (data->Size() / branches);
    DRAVIK_ASSERT(ok);
    if (!ok) return nullptr;
    unsigned s = sel->Size(), w = data->Size() / branches;
    Netlist *view = OperatorView(DbFormat("wide_select_%u_%u", s, data->Size()),
                                 [&] { return new OperWideSelector(s, w); });
    return AddTwoOperand(this, view, "select", OPER_WIDE_SELECTOR, sel, data, o, linefile);
}

Instance *Netlist::AddWidePrioSelector(const Array *carry_in, const Array *sel, const Array *data, Array *o,
                                       LineFileWord linefile)
{
    // The word width is taken from carry_in, and data must hold one such word per select bit.
    unsigned ok = carry_in && sel && data && data->Size() == sel->Size() * carry_in->Size();
    DRAVIK_ASSERT(ok);
    if (!ok) return nullptr;
    unsigned s = sel->Size(), w = carry_in->Size();
    Netlist *view = OperatorView(DbFormat("wide_prio_select_%u_%u", s, data->Size()),
                                 [&] { return new OperWidePrioSelector(s, w); });
    Instance *inst = NewInstance(this, view, "prio_select", OPER_WIDE_PRIO_SELECTOR, linefile);
    ConnectVector(inst, &Netlist::GetInput1Bit, sel);
    ConnectVector(inst, &Netlist::GetInput2Bit, data);
    ConnectVector(inst, &Netlist::GetInputBit, carry_in);
    ConnectOutputs(inst, o);
    return inst;
}

Instance *Netlist::AddSelector(const Array *sel, const Array *data, Net **out, LineFileWord linefile)
{
    DRAVIK_ASSERT(sel && data && sel->Size() == data->Size());
    if (!sel || !data || sel->Size() != data->Size()) return nullptr;
    unsigned w = sel->Size();
    Netlist *view = OperatorView(DbFormat("Select_%u", w), [&] { return new OperSelector(w); });
    Instance *inst = NewInstance(this, view, "Select", OPER_SELECTOR, linefile);
    ConnectVector(inst, &Netlist::GetInput1Bit, sel);
    ConnectVector(inst, &Netlist::GetInput2Bit, data);
    if (inst) ConnectSingle(inst, view->GetOutput(), out);
    return inst;
}

// Both vectors start with the most significant bit, and the cell lets the highest selected bit
// win, so the first select in the array that is 1 decides. cin comes through when none is 1, and
// the port stays open if cin is null.
Instance *Netlist::AddPrioSelector(Net *cin, const Array *sel, const Array *data, Net **out, LineFileWord linefile)
{
    DRAVIK_ASSERT(sel && data && sel->Size() == data->Size());
    if (!sel || !data || sel->Size() != data->Size()) return nullptr;
    unsigned w = sel->Size();
    Netlist *view = OperatorView(DbFormat("PrioSelect_%u", w), [&] { return new OperPrioSelector(w); });
    Instance *inst = NewInstance(this, view, "PrioSelect", OPER_PRIO_SELECTOR, linefile);
    if (!inst) return nullptr;
    ConnectNet(inst, view->GetCin(), cin);
    ConnectVector(inst, &Netlist::GetInput1Bit, sel);
    ConnectVector(inst, &Netlist::GetInput2Bit, data);
    ConnectSingle(inst, view->GetOutput(), out);
    return inst;
}

namespace {

unsigned IsConstantBit(const Net *net) { return net && (net->IsPwr() || net->IsGnd()); }

Net *Traced(const Net *net)
{
    if (!net) return nullptr;
    Set visited(POINTER_HASH);
    return net->TraceThroughBuffers(&visited);
}

// Looks through buffers, so a bit counts as constant when the net the buffers lead back to is tied
// to power or ground.
unsigned AnyTracedConstant(const Array *bits)
{
    for (unsigned i = 0; i < bits->Size(); i++)
        if (IsConstantBit(Traced(At(bits, i)))) return 1;
    return 0;
}

} // namespace

// Removes select bits on constant nets together with the data that can then no longer be chosen,
// and changes both arrays in place. With sel = {x, 1} and data = {d3, d2, d1, d0}, values 2 and 0
// cannot occur, which leaves {x} and {d3, d1}. Returns the number of select bits removed; 0 means
// the arrays are as they were.
unsigned OperNto1Mux::ReduceConstantSelect(Array *sel, Array *data)
{
    if (!sel || !data || !AnyTracedConstant(sel)) return 0;
    unsigned n = sel->Size(), size = data->Size(), count = 0;
    Array kept(n);
    for (unsigned k = 0; k < n; k++) {
        Net *bit = At(sel, k);
        if (!IsConstantBit(bit)) {
            kept.InsertLast(bit);
            continue;
        }
        count++;
        // Both arrays start at the top: select element k has the weight 2**(n - 1 - k), and data
        // element e belongs to select value size - 1 - e.
        unsigned weight = n - 1 - k;
        unsigned long long value = bit->IsPwr() ? 1 : 0;
        for (unsigned e = 0; e < size; e++) {
            unsigned long long v = size - 1 - e;
            // The element is just set to null here, so that positions still match select values
            // while further constant bits are handled. The gaps are closed after the loop.
            if (weight < 64 && ((v >> weight) & 1) != value) data->Insert(e, nullptr);
        }
    }
    if (!count) return 0;
    Array survivors(size);
    for (unsigned e = 0; e < size; e++)
        if (data->At(e)) survivors.InsertLast(data->At(e));
    data->Reset();
    data->Append(&survivors);
    sel->Reset();
    sel->Append(&kept);
    return count;
}

Instance *Netlist::AddNto1Mux(Array *sel, Array *data, Net **out, LineFileWord linefile)
{
    DRAVIK_ASSERT(sel && data);
    if (!sel || !data) return nullptr;
    // Works on the caller's own arrays, which may come back shorter. The sizes are read after this
    // call, so the cell has the reduced shape.
    OperNto1Mux::ReduceConstantSelect(sel, data);
    unsigned s = sel->Size(), n = data->Size();
    Netlist *view = KeptOperatorView(
        OPER_NTO1_MUX, s, n, 0,
        [&] { return NameText().Add("Mux_").Add((unsigned long)s).Add("u_").Add((unsigned long)n).Add('u').Take(); },
        [&] { return new OperNto1Mux(s, n); });
    NameText name;
    name.Add("Mux_").Add(CellTypeCount(OPER_NTO1_MUX));
    // The number is used up on both paths, although the multiplexer primitive further down does
    // not take the name.
    NextCellTypeCount(OPER_NTO1_MUX);
    if (s) {
        Instance *inst = view ? AddInst(new Instance(name.Text(), view, linefile)) : nullptr;
        ConnectVector(inst, &Netlist::GetInput1Bit, sel);
        ConnectVector(inst, &Netlist::GetInput2Bit, data);
        if (inst) ConnectSingle(inst, view->GetOutput(), out);
        return inst;
    }
    // Every select bit was constant: one data input is left, passed by a multiplexer
    // primitive whose condition is constant zero.
    DRAVIK_ASSERT(data->Size() == 1);
    DRAVIK_ASSERT(out);
    if (data->Size() != 1 || !out) return nullptr;
    Net *cond = CreateGnd(0);
    Net *zero = CreateGnd(0);
    Net *result = Mux(At(data, 0), zero, cond, linefile);
    Instance *mux = result ? result->Driver() : nullptr;
    if (!mux) return nullptr;
    // A net supplied by the caller has to be the output, so the net made by the primitive is taken
    // off and deleted, and the port is connected to *out instead.
    if (*out) {
        Port *port = mux->View()->GetOutput();
        mux->Disconnect(port);
        delete result;
        mux->Connect(port, *out);
    } else {
        *out = result;
    }
    return mux;
}

// Sorts out decoder inputs that are constant, also through buffers. select gets the other inputs
// as their traced nets, and new_outs the outputs that can still be active, both ordered for the
// smaller decoder. Outputs that cannot occur go to ground. With in = {a, 1}, values 2 and 0 are
// out, select is {a} and new_outs is {o3, o1}. Returns the number of constant inputs; out is
// unchanged when that is 0.
unsigned OperDecoder::ReduceConstantInputs(const Array *in, Array *out, Array *select, Array *new_outs,
                                           Netlist *netlist, Instance *instance)
{
    if (!in || !in->Size() || !out || !select || !new_outs || in->Size() >= 32) return 0;
    if (!AnyTracedConstant(in)) return 0;
    unsigned n = in->Size();
    unsigned total = 1u << n;
    // One flag per input value; the trailing parentheses set them all to false. A value is ruled
    // out as soon as one of its bits contradicts a constant input.
    bool *impossible = new bool[total]();
    unsigned count = 0;
    for (unsigned j = 0; j < n; j++) {
        Net *traced = Traced(At(in, j));
        if (!IsConstantBit(traced)) {
            select->InsertLast(traced);
            continue;
        }
        count++;
        unsigned weight = n - 1 - j;
        unsigned value = traced->IsPwr() ? 1 : 0;
        for (unsigned v = 0; v < total; v++)
            if (((v >> weight) & 1) != value) impossible[v] = true;
    }
    if (instance) instance->Detach();
    DRAVIK_ASSERT(netlist);
    if (!netlist) {
        delete[] impossible;
        return 0;
    }
    Net *gnd = netlist->CreateGnd(0);
    while (out->Size() < total) out->InsertLast(nullptr);
    for (unsigned e = 0; e < total; e++) {
        Net *net = At(out, e);
        // The outputs start with the highest value, so element e belongs to input value total - 1
        // - e.
        if (impossible[total - 1 - e]) {
            if (net) {
                Net *merged = net->Merge(gnd, 0);
                if (instance) {
                    gnd = merged->ResolveWired();
                    out->Insert(e, gnd);
                }
            } else {
                out->Insert(e, gnd);
            }
            continue;
        }
        if (!net) {
            net = netlist->AddNet(new Net(nullptr, 0));
            out->Insert(e, net);
        }
        new_outs->InsertLast(net);
    }
    delete[] impossible;
    return count;
}

// A null return does not have to mean failure: when the inputs are all constant, the outputs are
// tied to power and ground directly and no decoder is needed.
Instance *Netlist::AddDecoder(const Array *in, Array *out, LineFileWord linefile)
{
    DRAVIK_ASSERT(in && in->Size() < 32);
    if (!in || in->Size() >= 32) return nullptr;
    Array select, new_outs;
    unsigned reduced = OperDecoder::ReduceConstantInputs(in, out, &select, &new_outs, this, nullptr);
    if (reduced && !select.Size()) {
        // Every input is constant: exactly one output is active.
        DRAVIK_ASSERT(new_outs.Size() == 1);
        if (new_outs.Size() == 1) At(&new_outs, 0)->Merge(CreatePwr(0), 0);
        return nullptr;
    }
    DRAVIK_ASSERT(!reduced || in->Size() == select.Size() + reduced);
    unsigned w = in->Size() - reduced;
    Netlist *view = OperatorView(DbFormat("Decoder_%u", w), [&] { return new OperDecoder(w); });
    Instance *inst = NewInstance(this, view, "Decoder", OPER_DECODER, linefile);
    if (!inst) return nullptr;
    ConnectVector(inst, &Netlist::GetInputBit, reduced ? &select : in);
    ConnectOutputs(inst, reduced ? &new_outs : out);
    if (reduced || !out || !in->Size()) return inst;
    // An adder's whole result as input: values below its minimum sum never occur.
    Instance *adder = At(in, 0) ? At(in, 0)->Driver() : nullptr;
    if (!adder || adder->Type() != OPER_ADDER || adder->Owner() != this) return inst;
    Netlist *add_view = adder->View();
    unsigned osize = add_view->OutputSize();
    // The input must be the adder's result bit for bit, with cout at the top and the sum bits
    // below it. Any other mix of nets would not share the lower bound of the sum.
    if (in->Size() != osize + 1 || At(in, 0) != adder->GetNet(add_view->GetCout())) return inst;
    for (unsigned i = 0; i < osize; i++)
        if (At(in, i + 1) != adder->GetNet(add_view->GetOutputBit(i))) return inst;
    // The smallest possible sum counts the operand bits and the carry-in that are tied to power
    // and takes the others as 0. For a 2-bit adder with b = 10 and cin at ground the minimum is 2,
    // so decoder outputs 0 and 1 cannot become active.
    unsigned long long minimum = 0;
    for (unsigned i = 0; i < add_view->Input1Size(); i++) {
        Net *bit = adder->GetNet(add_view->GetInput1Bit(i));
        if (bit && bit->IsPwr()) minimum += 1ull << (add_view->Input1Size() - 1 - i);
    }
    for (unsigned i = 0; i < add_view->Input2Size(); i++) {
        Net *bit = adder->GetNet(add_view->GetInput2Bit(i));
        if (bit && bit->IsPwr()) minimum += 1ull << (add_view->Input2Size() - 1 - i);
    }
    Net *cin = adder->GetNet(add_view->GetCin());
    if (cin && cin->IsPwr()) minimum++;
    unsigned outputs = view->OutputSize();
    Net *gnd = nullptr;
    // Output k is element outputs - 1 - k. It is disconnected from the decoder before its net is
    // merged with ground, or the decoder would drive the ground net.
    for (unsigned k = 0; k < minimum && k < outputs; k++) {
        unsigned e = outputs - 1 - k;
        inst->Disconnect(view->GetOutputBit(e));
        Net *net = At(out, e);
        if (!gnd) gnd = CreateGnd(0);
        DRAVIK_ASSERT(gnd);
        if (!net) continue;
        gnd = net->Merge(gnd, 0)->ResolveWired();
        out->Insert(e, gnd);
    }
    return inst;
}

// Constant inputs are not taken out here, unlike in AddDecoder, so the cell has the full input
// width.
Instance *Netlist::AddEnabledDecoder(Net *enable, const Array *in, Array *out, LineFileWord linefile)
{
    DRAVIK_ASSERT(in && in->Size() < 32);
    if (!in || in->Size() >= 32) return nullptr;
    unsigned w = in->Size();
    Netlist *view = OperatorView(DbFormat("EnabledDecoder_%u", w), [&] { return new OperEnabledDecoder(w); });
    Instance *inst = NewInstance(this, view, "EnabledDecoder", OPER_ENABLED_DECODER, linefile);
    if (!inst) return nullptr;
    ConnectNet(inst, view->GetControl(), enable);
    ConnectVector(inst, &Netlist::GetInputBit, in);
    ConnectOutputs(inst, out);
    return inst;
}

namespace {

// Common path of the four register calls: x and y are the asynchronous value and condition, or set
// and reset, told apart by position alone. The three vectors must have the same width. Cell and
// instance use different words, so the cell wide_dff_8 has instances called dff_ and a number.
template <class Cls>
Instance *AddWideRegister(Netlist *netlist, const char *cell_word, const char *inst_word, unsigned type,
                          const Array *d, const Array *x, const Array *y, Net *clock, Array *q, LineFileWord linefile)
{
    unsigned ok = d && x && y && d->Size() == x->Size() && d->Size() == y->Size();
    DRAVIK_ASSERT(ok);
    if (!ok) return nullptr;
    unsigned w = d->Size();
    Netlist *view = OperatorView(DbFormat("%s_%u", cell_word, w), [&] { return new Cls(w); });
    Instance *inst = NewInstance(netlist, view, inst_word, type, linefile);
    if (!inst) return nullptr;
    ConnectVector(inst, &Netlist::GetInputBit, d);
    ConnectVector(inst, &Netlist::GetInput1Bit, x);
    ConnectVector(inst, &Netlist::GetInput2Bit, y);
    ConnectNet(inst, view->GetClock(), clock);
    ConnectOutputs(inst, q);
    return inst;
}

} // namespace

Instance *Netlist::AddWideDff(const Array *d, const Array *async_val, const Array *async_cond, Net *clock, Array *q,
                              LineFileWord linefile)
{
    return AddWideRegister<OperWideDff>(this, "wide_dff", "dff", OPER_WIDE_DFF, d, async_val, async_cond, clock, q,
                                        linefile);
}

Instance *Netlist::AddWideDffrs(const Array *d, const Array *set, const Array *reset, Net *clock, Array *q,
                                LineFileWord linefile)
{
    return AddWideRegister<OperWideDffrs>(this, "wide_dffrs", "dffrs", OPER_WIDE_DFFRS, d, set, reset, clock, q,
                                          linefile);
}

// The latch gate travels in the clock position and ends on the clock port of the cell.
Instance *Netlist::AddWideDlatch(const Array *d, const Array *async_val, const Array *async_cond, Net *gate,
                                 Array *q, LineFileWord linefile)
{
    return AddWideRegister<OperWideDlatch>(this, "wide_dlatch", "dlatch", OPER_WIDE_DLATCH, d, async_val, async_cond,
                                           gate, q, linefile);
}

Instance *Netlist::AddWideDlatchrs(const Array *d, const Array *set, const Array *reset, Net *gate, Array *q,
                                   LineFileWord linefile)
{
    return AddWideRegister<OperWideDlatchrs>(this, "wide_dlatchrs", "dlatchrs", OPER_WIDE_DLATCHRS, d, set, reset,
                                             gate, q, linefile);
}

namespace {

// A structure, union or record level of a RAM type: the structure offsets select one of
// its members.
unsigned IsRecordLevel(const TypeRange *type) { return type->IsStruct() || type->IsUnion() || type->IsRecord(); }

// The cell-name suffix of a RAM port: the bounds of each array level, and the record
// type and member names chosen by the structure offsets.
void AppendTypeSuffix(char **name, const TypeRange *type, const Array *offsets, const Net *ram)
{
    // Goes from the outermost level inwards. An array [0:7] of [3:0] words adds _0_7_3_0. A record
    // level with offsets adds its type name and the chosen member, then goes on in the type of
    // that member. This way memories of equal widths but different layouts get cells of their own.
    unsigned records = 0;
    while (type) {
        char *part = nullptr;
        const TypeRange *next = nullptr;
        if (IsRecordLevel(type) && offsets) {
            // The offsets hold one entry per record level, outermost first. The suffix ends when
            // they run out or when an index has no member.
            if (records >= offsets->Size()) break;
            Map *members = type->Members();
            // The array entries are integers stored as pointer values, not addresses of objects.
            unsigned index = (unsigned)(uintptr_t)offsets->At(records);
            MapItem *member = members && index < members->Size() ? members->GetItemAt(index) : nullptr;
            if (!member) break;
            const char *type_name = type->TypeName() ? type->TypeName() : (ram ? ram->Name() : nullptr);
            const char *member_name = static_cast<const char *>(member->Key());
            if (type_name && member_name) part = DbFormat("_%s_%s", type_name, member_name);
            records++;
            next = static_cast<const TypeRange *>(member->Value());
        } else {
            // Without offsets a record level has no chosen member, so it appears as _0_0.
            part = DbFormat("_%d_%d", IsRecordLevel(type) ? 0 : type->LeftBound(), IsRecordLevel(type) ? 0 : type->RightBound());
            next = type->ElementType();
        }
        if (part) {
            // The text is replaced through the pointer and the old one freed, so the caller's
            // variable goes on owning the name.
            char *joined = Strings::concat(*name, part);
            Strings::free(*name);
            Strings::free(part);
            *name = joined;
        }
        type = next;
    }
}

Array *CopyOffsets(const Array *offsets) { return offsets ? new Array(*offsets) : nullptr; }

template <class Cls>
Instance *AddRamPort(Netlist *netlist, const char *cell_word, const char *inst_word, unsigned type, Net *clock,
                     Net *enable, const Array *address, const Array *data, Array *out_data, Net *ram,
                     LineFileWord linefile, const TypeRange *type_range, const Array *offsets)
{
    // A non-null out_data marks a read port, where the memory net goes to the input of the view
    // and the data nets are its outputs. For a write port both are the other way round. The data
    // width in the cell name comes from whichever vector is in use.
    const Array *data_vector = out_data ? out_data : data;
    unsigned ok = enable && address && data_vector && ram && ram->IsRamNet();
    DRAVIK_ASSERT(ok);
    if (!ok) return nullptr;
    unsigned a = address->Size(), d = data_vector->Size();
    char *name = DbFormat("%s_%u_%u", cell_word, a, d);
    if (type_range) AppendTypeSuffix(&name, type_range, offsets, ram);
    // The new port keeps the offsets array and deletes it later, so it gets a copy. The copy is
    // made inside the lambda, which runs just when a view has to be created, so none is left over
    // otherwise.
    Netlist *view = OperatorView(name, [&] { return new Cls(a, d, type_range, CopyOffsets(offsets)); });
    Instance *inst = NewInstance(netlist, view, inst_word, type, linefile);
    if (!inst) return nullptr;
    ConnectNet(inst, view->GetClock(), clock);
    ConnectNet(inst, view->GetControl(), enable);
    ConnectVector(inst, &Netlist::GetInput1Bit, address);
    if (out_data) {
        ConnectOutputs(inst, out_data);
        ConnectNet(inst, view->GetInput(), ram);
    } else {
        ConnectVector(inst, &Netlist::GetInput2Bit, data);
        ConnectNet(inst, view->GetOutput(), ram);
    }
    return inst;
}

} // namespace

Instance *Netlist::AddReadPort(Net *enable, const Array *address, Array *data, Net *ram, LineFileWord linefile,
                               const TypeRange *type_range, const Array *offsets)
{
    return AddRamPort<OperReadPort>(this, "ReadPort", "read_port", OPER_READ_PORT, nullptr, enable, address, nullptr,
                                    data, ram, linefile, type_range, offsets);
}

Instance *Netlist::AddWritePort(Net *enable, const Array *address, const Array *data, Net *ram, LineFileWord linefile,
                                const TypeRange *type_range, const Array *offsets)
{
    return AddRamPort<OperWritePort>(this, "WritePort", "write_port", OPER_WRITE_PORT, nullptr, enable, address, data,
                                     nullptr, ram, linefile, type_range, offsets);
}

Instance *Netlist::AddClockedWritePort(Net *clock, Net *enable, const Array *address, const Array *data, Net *ram,
                                       LineFileWord linefile, const TypeRange *type_range, const Array *offsets)
{
    return AddRamPort<OperClockedWritePort>(this, "ClockedWritePort", "clk_write_port", OPER_CLOCKED_WRITE_PORT,
                                            clock, enable, address, data, nullptr, ram, linefile, type_range, offsets);
}

Instance *Netlist::AddDualPortRam(Net *write_enable, const Array *write_address, const Array *write_data,
                                  const Array *read_address, Array *read_data, LineFileWord linefile)
{
    // read_data may be empty, in which case ConnectOutputs creates its nets; otherwise it has to
    // be as wide as write_data. Both addresses must have the same width, since the cell has one
    // address size.
    unsigned ok = write_enable && write_address && write_data && read_address && read_data &&
                  read_address->Size() == write_address->Size() &&
                  (!read_data->Size() || read_data->Size() == write_data->Size());
    DRAVIK_ASSERT(ok);
    if (!ok) return nullptr;
    unsigned a = write_address->Size(), d = write_data->Size();
    Netlist *view = OperatorView(DbFormat("DualPortRam_%u_%u", a, d), [&] { return new OperDualPortRam(a, d); });
    Instance *inst = NewInstance(this, view, "ram", OPER_DUAL_PORT_RAM, linefile);
    if (!inst) return nullptr;
    ConnectNet(inst, view->GetControl(), write_enable);
    // The accessor groups are used by role: first operand for the write address, plain input for
    // the write data, second operand for the read address. The addresses have equal widths, so
    // swapping them would go unnoticed by any check.
    ConnectVector(inst, &Netlist::GetInput1Bit, write_address);
    ConnectVector(inst, &Netlist::GetInputBit, write_data);
    ConnectVector(inst, &Netlist::GetInput2Bit, read_address);
    ConnectOutputs(inst, read_data);
    return inst;
}

// ---- Case selector ----

namespace {

// Number of select-width values of the choices (a range has two).
unsigned ValueCount(const Array *item)
{
    // An entry in a choice list is null for a single value and non-null for a range. A null list
    // has no values.
    unsigned count = 0;
    for (unsigned c = 0; item && c < item->Size(); c++) count += item->At(c) ? 2 : 1;
    return count;
}

} // namespace

// Has ports and no gates. It keeps its own copy of the choice layout, because the width of
// select_values and the later port look-ups depend on it. The layout {single}, {single, range}
// needs 1 + 3 = 4 values, so a 4-bit select has 16 select_values ports.
OperWideCaseSelector::OperWideCaseSelector(unsigned is_signed, unsigned select_size, unsigned data_size,
                                           const Array *case_items)
    : _select_size(select_size), _data_size(data_size), _select_values_size(0),
      _num_branches(case_items ? case_items->Size() : 0), _signed(is_signed), _case_item_expr_range(new Array)
{
    DRAVIK_ASSERT(select_size && data_size && case_items);
    unsigned values = 0;
    for (unsigned i = 0; i < _num_branches; i++) {
        const Array *item = static_cast<const Array *>(case_items->At(i));
        // A missing item becomes an empty array, so positions still match branch numbers and later
        // readers need no null test.
        _case_item_expr_range->InsertLast(item ? new Array(*item) : new Array);
        values += ValueCount(item);
    }
    _select_values_size = select_size * values;
    // Invalid arguments leave the operator without ports. The layout array exists by then, so the
    // destructor also works for such an object.
    if (!select_size || !data_size || !case_items) return;
    AddPortBus("select", select_size, DIR_IN);
    AddPortBus("select_values", _select_values_size, DIR_IN);
    AddPortBus("data_values", _num_branches * data_size, DIR_IN);
    AddPortBus("default_value", data_size, DIR_IN);
    AddPortBus("out_value", data_size, DIR_OUT);
}

// The inner arrays are copied one by one, because the destructor deletes them and two objects must
// not share them.
OperWideCaseSelector::OperWideCaseSelector(const OperWideCaseSelector &from, Map *old_to_new)
    : Operator(from, old_to_new), _select_size(from._select_size), _data_size(from._data_size),
      _select_values_size(from._select_values_size), _num_branches(from._num_branches), _signed(from._signed),
      _case_item_expr_range(new Array)
{
    for (unsigned i = 0; i < from._case_item_expr_range->Size(); i++)
        _case_item_expr_range->InsertLast(new Array(*static_cast<Array *>(from._case_item_expr_range->At(i))));
}

OperWideCaseSelector::~OperWideCaseSelector()
{
    for (unsigned i = 0; i < _case_item_expr_range->Size(); i++) delete static_cast<Array *>(_case_item_expr_range->At(i));
    delete _case_item_expr_range;
}

unsigned OperWideCaseSelector::NumOfChoices(unsigned item) const
{
    const Array *choices = item < _case_item_expr_range->Size() ? static_cast<Array *>(_case_item_expr_range->At(item)) : nullptr;
    return choices ? choices->Size() : 0;
}

// Finds the select_values ports of one choice by counting the values before it. With the layout
// {single}, {single, range} and a 4-bit select, choice 1 of item 1 starts at value 2, so first
// gets ports 8 to 11 and second 12 to 15. second stays empty for a single value. Returns 0 for an
// item or choice out of range.
unsigned OperWideCaseSelector::GetChoicePorts(unsigned item, unsigned choice, Array *first, Array *second) const
{
    if (!_case_item_expr_range->Size() || !first || !second || item >= _case_item_expr_range->Size()) return 0;
    first->Reset();
    second->Reset();
    unsigned offset = 0;
    for (unsigned i = 0; i < item; i++) offset += ValueCount(static_cast<Array *>(_case_item_expr_range->At(i)));
    const Array *choices = static_cast<Array *>(_case_item_expr_range->At(item));
    if (choice >= choices->Size()) return 0;
    for (unsigned c = 0; c < choice; c++) offset += choices->At(c) ? 2 : 1;
    for (unsigned j = 0; j < _select_size; j++) first->InsertLast(GetInput1Bit(offset * _select_size + j));
    if (choices->At(choice))
        for (unsigned j = 0; j < _select_size; j++) second->InsertLast(GetInput1Bit((offset + 1) * _select_size + j));
    return 1;
}

Instance *Netlist::AddWideCaseSelector(unsigned is_signed, const Array *select, const Array *case_item_conditions,
                                       const Array *data_values, const Array *default_value, Array *output,
                                       const Array *layout, LineFileWord linefile)
{
    unsigned ok = select && select->Size() && default_value && default_value->Size() && case_item_conditions &&
                  data_values && output && layout && layout->Size();
    DRAVIK_ASSERT(ok);
    if (!ok) return nullptr;
    unsigned num_branches = layout->Size();
    // data_values holds the branches one after another in the order of layout. A remainder, or a
    // width unlike that of the default, means the vectors do not belong together, and the call is
    // refused.
    unsigned data_size = data_values->Size() / num_branches;
    DRAVIK_ASSERT(data_size && (data_values->Size() % num_branches == 0));
    DRAVIK_ASSERT(data_size == default_value->Size());
    if (!data_size || data_values->Size() % num_branches || data_size != default_value->Size()) return nullptr;
    unsigned cond_size = select->Size();
    // Data positions equal to the default in every branch need no selection.
    Array keep_data, keep_default;
    Array skipped(data_size);
    for (unsigned i = 0; i < data_size; i++) {
        unsigned same = 1;
        // Compares nets, not values: two separate nets that both carry 0 count as different.
        for (unsigned j = 0; same && j < num_branches; j++) same = At(data_values, i + j * data_size) == At(default_value, i);
        // default_value serves as a mark here; later code just tests whether the entry is null.
        skipped.InsertLast(same ? default_value : nullptr);
        if (!same) keep_default.InsertLast(default_value->At(i));
    }
    // Keeps the branch-by-branch order and leaves the skipped positions out, so the cell sees an
    // ordinary, narrower data vector.
    for (unsigned j = 0; j < num_branches; j++)
        for (unsigned i = 0; i < data_size; i++)
            if (!skipped.At(i)) keep_data.InsertLast(data_values->At(i + j * data_size));
    unsigned width = keep_default.Size();
    Instance *inst = nullptr;
    Array local;
    if (width) {
        // For each non-empty item the name gets its number of choices and then one digit per
        // choice, 1 for a range: {single}, {single, range} adds _10_201. Alongside, vectors counts
        // the select-width values, one per choice and one more per range, here 4. Times the select
        // width, this must be the size of the conditions.
        char *name = DbFormat("wide_case_select_%u_%u_%u", cond_size, width, num_branches);
        unsigned vectors = 0;
        for (unsigned j = 0; j < num_branches; j++) {
            const Array *item = static_cast<const Array *>(layout->At(j));
            if (!item || !item->Size()) continue;
            char *part = DbFormat("_%u", item->Size());
            vectors += item->Size();
            for (unsigned c = 0; c < item->Size(); c++) {
                unsigned number = (unsigned)(uintptr_t)item->At(c);
                char *digit = DbFormat("%s%u", part, number);
                Strings::free(part);
                part = digit;
                vectors += number;
            }
            char *joined = Strings::concat(name, part);
            Strings::free(name);
            Strings::free(part);
            name = joined;
        }
        DRAVIK_ASSERT((vectors * cond_size) == case_item_conditions->Size());
        Netlist *view = OperatorView(name, [&] { return new OperWideCaseSelector(is_signed, cond_size, width, layout); });
        if (!view) return nullptr;
        // Named from the unnamed-instance counter: the "i%u" number AddInst gives, less one.
        inst = AddInst(new Instance(nullptr, view, linefile));
        if (!inst) return nullptr;
        // For example, i7 becomes case_select_6. A name of any other form gives the number 0.
        unsigned number = 0;
        if (inst->Name() && inst->Name()[0] == 'i') number = (unsigned)strtoul(inst->Name() + 1, nullptr, 10);
        char *inst_name = DbFormat("case_select_%u", number ? number - 1 : 0);
        inst->SetName(inst_name);
        Strings::free(inst_name);
        ConnectVector(inst, &Netlist::GetInputBit, select);
        ConnectVector(inst, &Netlist::GetInput1Bit, case_item_conditions);
        ConnectVector(inst, &Netlist::GetInput2Bit, &keep_data);
        ConnectVector(inst, &Netlist::GetDefaultBit, &keep_default);
        // When no position was skipped, the outputs of the cell are the complete result. Otherwise
        // they go to local and are put in place below.
        if (width == data_size) {
            ConnectOutputs(inst, output);
            return inst;
        }
        ConnectOutputs(inst, &local);
    }
    // local has the kept positions without gaps, so next moves on just when one of them is used.
    // If every position was skipped, no instance was made: the outputs become the default nets and
    // null is returned.
    unsigned next = 0;
    for (unsigned i = 0; i < data_size; i++) {
        Net *net = skipped.At(i) ? At(default_value, i) : At(&local, next++);
        DRAVIK_ASSERT(net);
        if (!net) continue;
        // A net the caller already has is merged with the result, so what is connected to it stays
        // connected. An open place takes the result net itself.
        if (i < output->Size() && output->At(i)) At(output, i)->Merge(net, 0);
        else if (i < output->Size()) output->Insert(i, net);
        else output->InsertLast(net);
    }
    return inst;
}

// ---- SVA ----

OperSvaBinary::OperSvaBinary(unsigned kind, unsigned lsize, unsigned rsize) : OperSva(kind), _lsize(lsize), _rsize(rsize)
{
    // The right operand is either as wide as the left one or a single bit, which is then paired
    // with every bit of the left one.
    DRAVIK_ASSERT(_lsize && (_rsize == _lsize || _rsize == 1));
    AddPortBus("a0", lsize, DIR_IN);
    AddPortBus("a1", rsize, DIR_IN);
    AddPortBus("o", lsize, DIR_OUT);
    if (!Elaborate()) return;
    // Two operator kinds map to a primitive for the single bits. For any other kind the
    // constructor stops here, with ports and no body.
    unsigned primitive = kind == 142 ? 110 : (kind == 143 ? 113 : 0);
    DRAVIK_ASSERT(primitive);
    if (!primitive) return;
    Array *a = MakeInput1Nets(lsize);
    Array *b = MakeInput2Nets(rsize);
    Array o(lsize);
    for (unsigned k = 0; k < lsize; k++) o.InsertLast(SvaBinary(primitive, At(a, k), At(b, rsize == 1 ? 0 : k), 0));
    ConnectOutputNets(&o, lsize);
    delete a;
    delete b;
}

Instance *Netlist::AddSvaOperator(unsigned kind, const Array *left, const Array *right, Array *o, LineFileWord linefile)
{
    DRAVIK_ASSERT(left && right && (right->Size() == 1 || right->Size() == left->Size()));
    if (!left || !right || !(right->Size() == 1 || right->Size() == left->Size())) return nullptr;
    // A kind without a name is refused, because the word is needed for both the cell and the
    // instance name.
    const char *word = PrimSva::KindName(kind);
    if (!word) return nullptr;
    unsigned l = left->Size(), r = right->Size();
    Netlist *view = OperatorView(DbFormat("%s_%u_%u", word, l, r), [&] { return new OperSvaBinary(kind, l, r); });
    // Tested here because this function makes its instance itself; NewInstance, which tests the
    // view for most other operators, is not used.
    if (!view) return nullptr;
    // Named from the unnamed-instance counter: the "i%u" number AddInst gives, less one.
    Instance *inst = AddInst(new Instance(nullptr, view, linefile));
    if (!inst) return nullptr;
    unsigned number = inst->Name() && inst->Name()[0] == 'i' ? (unsigned)strtoul(inst->Name() + 1, nullptr, 10) : 0;
    char *name = DbFormat("%s_%u", word, number ? number - 1 : 0);
    inst->SetName(name);
    Strings::free(name);
    ConnectVector(inst, &Netlist::GetInput1Bit, left);
    ConnectVector(inst, &Netlist::GetInput2Bit, right);
    ConnectOutputs(inst, o);
    return inst;
}

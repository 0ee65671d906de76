// RTL elaboration services of the tree nodes: the elaboration globals, the one-bit gate
// builders with constant folding, the classification and matching of nets, the joining
// of two nets and the cell names of units elaborated with parameter values.
#include <cctype>
#include <cstring>

#include "Array.h"
#include "DesignObj.h"
#include "Instance.h"
#include "Net.h"
#include "Netlist.h"
#include "Port.h"
#include "PortRef.h"
#include "RuntimeVariables.h"
#include "Map.h"
#include "Set.h"
#include "Strings.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriLibrary.h"
#include "VeriModule.h"
#include "VeriScope.h"
#include "VeriTreeNode.h"
#include "veri_file.h"

Netlist *VeriNode::_present_netlist = nullptr;
Net *VeriNode::_gnd = nullptr;
Net *VeriNode::_pwr = nullptr;
Net *VeriNode::_x = nullptr;
Net *VeriNode::_z = nullptr;

void db_node_static_object_type::SaveGlobals(db_node_static_object_type *holder)
{
    if (!holder) return;
    holder->_netlist = VeriNode::_present_netlist;
    holder->_gnd = VeriNode::_gnd;
    holder->_pwr = VeriNode::_pwr;
    holder->_x = VeriNode::_x;
    holder->_z = VeriNode::_z;
}

void db_node_static_object_type::RestoreGlobals(const db_node_static_object_type *holder)
{
    if (!holder) return;
    VeriNode::_present_netlist = holder->_netlist;
    VeriNode::_gnd = holder->_gnd;
    VeriNode::_pwr = holder->_pwr;
    VeriNode::_x = holder->_x;
    VeriNode::_z = holder->_z;
}

namespace {

RuntimeInt s_preserve_x("veri_preserve_x");
RuntimeInt s_preserve_user_nets("veri_preserve_user_nets");

unsigned PreserveX() { return s_preserve_x.Get(); }

// a is the inverse of b: one is the output of an inverter of the other.
unsigned AreComplements(const Net *a, const Net *b)
{
    if (!a || !b) return 0;
    return a->InverterInput() == b || b->InverterInput() == a;
}

// The cell type that computes the complement of a gate of this type from the same inputs
// (0: none).
unsigned ComplementType(unsigned type)
{
    switch (type) {
    case PRIM_AND: return PRIM_NAND;
    case PRIM_NAND: return PRIM_AND;
    case PRIM_OR: return PRIM_NOR;
    case PRIM_NOR: return PRIM_OR;
    case PRIM_XOR: return PRIM_XNOR;
    case PRIM_XNOR: return PRIM_XOR;
    case OPER_REDUCE_AND: return OPER_REDUCE_NAND;
    case OPER_REDUCE_NAND: return OPER_REDUCE_AND;
    case OPER_REDUCE_OR: return OPER_REDUCE_NOR;
    case OPER_REDUCE_NOR: return OPER_REDUCE_OR;
    case OPER_REDUCE_XOR: return OPER_REDUCE_XNOR;
    case OPER_REDUCE_XNOR: return OPER_REDUCE_XOR;
    case OPER_EQUAL: return OPER_NOT_EQUAL;
    case OPER_NOT_EQUAL: return OPER_EQUAL;
    default: return 0;
    }
}

// Whether the gates ga and gb (of views with the same ports) have one output each and read
// the same nets in the same order; with deeper, inputs may also be outputs of two gates
// that do so (an inverter or an XOR made twice for one operand).
unsigned ReadTheSameNets(const Instance *ga, const Instance *gb, unsigned deeper);

unsigned SameNet(const Net *a, const Net *b, unsigned deeper)
{
    if (a == b) return 1;
    if (!deeper || !a || !b) return 0;
    const Instance *ga = a->Driver(), *gb = b->Driver();
    if (!ga || !gb || ga->Type() != gb->Type()) return 0;
    const unsigned type = ga->Type();
    const unsigned gate = type == PRIM_INV || type == PRIM_BUF || type == PRIM_AND || type == PRIM_OR ||
                          type == PRIM_XOR || type == PRIM_XNOR || type == PRIM_NAND || type == PRIM_NOR;
    return gate && ReadTheSameNets(ga, gb, 0);
}

unsigned ReadTheSameNets(const Instance *ga, const Instance *gb, unsigned deeper)
{
    const Netlist *va = ga->View(), *vb = gb->View();
    const unsigned ports = va->NumOfPorts();
    if (ports != vb->NumOfPorts()) return 0;
    unsigned outputs = 0;
    for (unsigned i = 0; i < ports; i++) {
        const Port *pa = va->GetPortAt(i), *pb = vb->GetPortAt(i);
        if (!pa || !pb || pa->GetDir() != pb->GetDir()) return 0;
        if (pa->GetDir() == DIR_OUT) {
            outputs++;
            continue;
        }
        if (pa->GetDir() != DIR_IN || !SameNet(ga->GetNet(pa), gb->GetNet(pb), deeper)) return 0;
    }
    return outputs == 1;
}

// a and b are the one-bit outputs of complementary gates reading the same values in the
// same order (c == d beside c != d, an OR beside a NOR), or one inverts the other or a gate
// that does what the other does. The drivers are read once: only an inverter's output has
// an inverter input, so gates of no complementary types and no inverter answer at once.
unsigned AreComplementGates(const Net *a, const Net *b)
{
    if (!a || !b) return 0;
    const Instance *ga = a->Driver(), *gb = b->Driver();
    const unsigned ta = ga ? ga->Type() : 0, tb = gb ? gb->Type() : 0;
    if (ta == PRIM_INV || ta == OPER_WIDE_INV || tb == PRIM_INV || tb == OPER_WIDE_INV) {
        const Net *not_a = a->InverterInput(), *not_b = b->InverterInput();
        if (not_a == b || not_b == a) return 1;
        // An inverter of a gate made again for the same operands (!(p && q) beside p && q).
        if ((not_a && SameNet(not_a, b, 1)) || (not_b && SameNet(not_b, a, 1))) return 1;
    }
    if (!ga || !gb || ga == gb || !ComplementType(ta) || ComplementType(ta) != tb) return 0;
    return ReadTheSameNets(ga, gb, 1);
}

// The select of the multiplexer (bit-level, or one bit of a word-level one) that drives
// net, with the multiplexer and the bit; null when none does.
const Net *MuxSelectOf(const Net *net, const Instance **mux, unsigned *bit)
{
    const PortRef *ref = net ? net->DriverRef() : nullptr;
    const Instance *inst = ref ? ref->GetInst() : nullptr;
    if (!inst) return nullptr;
    *mux = inst;
    *bit = 0;
    if (inst->Type() == PRIM_MUX) return inst->GetControl();
    if (inst->Type() != OPER_WIDE_MUX) return nullptr;
    // The outputs are the view's last ports.
    const Netlist *view = inst->View();
    const unsigned p = view->IndexOfPort(ref->GetPort()), n = view->NumOfPorts(), w = view->OutputSize();
    if (p + w < n || p >= n) return nullptr;
    *bit = p + w - n;
    return inst->GetControl();
}

// The data input of side (0: the one taken where the select is 0) of the bit of a
// multiplexer that MuxSelectOf found.
Net *MuxDataOf(const Instance *mux, unsigned bit, unsigned side)
{
    if (mux->Type() == PRIM_MUX) return side ? mux->GetInput2() : mux->GetInput1();
    return side ? mux->GetInput2Net(bit) : mux->GetInput1Bit(bit);
}

} // namespace

// ---- Gates ----

// AND and OR fold alike: the dominant value (0, 1) wins, the identity (1, 0) passes the
// other net, z with the identity, x or z gives x, complements give the dominant value, and
// an x without veri_preserve_x is a don't care that becomes the dominant value.
Net *VeriTreeNode::FoldAndOr(Net *a, Net *b, unsigned is_and) const
{
    Net *dominant = is_and ? _gnd : _pwr, *identity = is_and ? _pwr : _gnd;
    if (a == dominant || b == dominant) return dominant;
    if ((a == _z && (b == identity || b == _x || b == _z)) || (b == _z && (a == identity || a == _x))) return _x;
    if (a == identity) return b;
    if (b == identity || a == b) return a;
    if (AreComplements(a, b)) return dominant;
    if ((a == _x || b == _x) && !PreserveX()) return dominant;
    return is_and ? _present_netlist->And(a, b, Linefile()) : _present_netlist->Or(a, b, Linefile());
}

Net *VeriTreeNode::AndNets(Net *a, Net *b) const { return FoldAndOr(a, b, 1); }

Net *VeriTreeNode::OrNets(Net *a, Net *b) const { return FoldAndOr(a, b, 0); }

// XOR and XNOR fold alike, with the results complemented.
Net *VeriTreeNode::FoldXorXnor(Net *a, Net *b, unsigned is_xor) const
{
    Net *same = is_xor ? _gnd : _pwr, *different = is_xor ? _pwr : _gnd;
    if (a == _z || b == _z) return _x;
    if ((a == _x || b == _x) && !PreserveX()) return _x;
    if (a == b) return same;
    if (a == same) return b;
    if (b == same) return a;
    if (a == different) return InvertNet(b);
    if (b == different) return InvertNet(a);
    if (AreComplements(a, b)) return different;
    return is_xor ? _present_netlist->Xor(a, b, Linefile()) : _present_netlist->Xnor(a, b, Linefile());
}

Net *VeriTreeNode::XorNets(Net *a, Net *b) const { return FoldXorXnor(a, b, 1); }

Net *VeriTreeNode::XnorNets(Net *a, Net *b) const { return FoldXorXnor(a, b, 0); }

Net *VeriTreeNode::InvertNet(Net *a) const
{
    if (a == _gnd) return _pwr;
    if (a == _pwr) return _gnd;
    if (a == _z) return _x;
    if (a == _x && !PreserveX()) return _x;
    if (Net *input = a ? a->InverterInput() : nullptr) return input;
    return _present_netlist->Inv(a, Linefile());
}

Net *VeriTreeNode::BufNet(Net *a) const { return _present_netlist->Buf(a, Linefile()); }

Net *VeriTreeNode::MuxNets(Net *d0, Net *d1, Net *s, unsigned settled) const
{
    if (d0 == d1) return d0;
    if (s == _x) return _x;
    if (s == _gnd) return d0;
    if (s == _pwr) return d1;
    const unsigned preserve_x = PreserveX();
    if (d0 == _x && !preserve_x) return d1;
    if (d1 == _x && !preserve_x) return d0;
    if (!s_preserve_user_nets.Get()) {
        // An input made by a multiplexer under this select (or its complement) passes the
        // one input that side of the select reaches: code that writes a value under c and
        // again under !c keeps nothing from before.
        if (!settled) {
            unsigned settled0 = 0, settled1 = 0;
            Net *t0 = PassedUnderSelect(d0, s, 0, &settled0), *t1 = PassedUnderSelect(d1, s, 1, &settled1);
            if (t0 != d0 || t1 != d1) return MuxNets(t0, t1, s, settled0 && settled1);
        }
        if (d0 == _gnd && d1 == _pwr) return s;
        if (d0 == _pwr && d1 == _gnd) return InvertNet(s);
        // A constant input with the select or its complement on the other: the complements
        // are asked only then.
        if (d1 == _pwr || d1 == _gnd) {
            const unsigned d0_is_not_s = d0 != s && AreComplements(d0, s);
            if (d1 == _pwr && d0 == s) return s;
            if (d1 == _pwr && d0_is_not_s) return _pwr;
            if (d1 == _gnd && d0 == s) return _gnd;
            if (d1 == _gnd && d0_is_not_s) return d0;
        }
        if (d0 == _gnd || d0 == _pwr) {
            const unsigned d1_is_not_s = d1 != s && AreComplements(d1, s);
            if (d1_is_not_s && d0 == _gnd) return _gnd;
            if (d1 == s && d0 == _gnd) return s;
            if (d1_is_not_s && d0 == _pwr) return d1;
            if (d1 == s && d0 == _pwr) return _pwr;
        }
    }
    return _present_netlist->Mux(d0, d1, s, Linefile());
}

// ---- Classification and matching ----

Net *VeriNode::PassedUnderSelect(Net *net, const Net *select, unsigned side, unsigned *settled)
{
    if (settled) *settled = 1;
    if (!select || IsConstantNet(select)) return net;
    for (unsigned step = 0; net; step++) {
        if (step == 64) {
            if (settled) *settled = 0;
            break;
        }
        const Instance *mux = nullptr;
        unsigned bit = 0;
        const Net *t = MuxSelectOf(net, &mux, &bit);
        if (!t) break;
        unsigned taken = side;
        if (t != select) {
            if (!AreComplementGates(t, select)) break;
            taken = !side;
        }
        Net *next = MuxDataOf(mux, bit, taken);
        if (!next || next == net) break;
        net = next;
    }
    return net;
}

unsigned VeriNode::IsDrivenByFlipFlop(const Net *net)
{
    const Instance *driver = net ? net->Driver() : nullptr;
    const unsigned type = driver ? driver->Type() : 0;
    return type == PRIM_DFF || type == OPER_WIDE_DFF;
}

namespace {

// The net on the last input port of the instance's view.
Net *LastInputNet(const Instance *inst)
{
    const Netlist *view = inst->View();
    for (unsigned i = view->NumOfPorts(); i-- > 0;) {
        Port *port = view->GetPortAt(i);
        if (port && port->GetDir() == DIR_IN) return inst->GetNet(port);
    }
    return nullptr;
}

// One reduction step of the matching: the net the driver passes on (with *flip set when
// it inverts), or null when the driver ends the reduction. *or_gate is set to the
// instance for an OR gate (and, on side a, for a gated-clock AND) instead.
Net *ReduceStep(const Net *net, unsigned side_a, unsigned *flip, const Instance **gate)
{
    *flip = 0;
    *gate = nullptr;
    if (!net || net->Linefile()) return nullptr;
    const Instance *driver = net->Driver();
    if (!driver) return nullptr;
    switch (driver->Type()) {
    case PRIM_INV: *flip = 1; return driver->GetInput();
    case PRIM_BUF: return driver->GetInput();
    case OPER_WIDE_INV: *flip = 1; return LastInputNet(driver);
    case OPER_WIDE_BUFFER: return LastInputNet(driver);
    case OPER_EQUAL:
    case OPER_NOT_EQUAL: {
        const Netlist *view = driver->View();
        if (view->Input1Size() != 1 || view->Input2Size() != 1) return nullptr;
        Net *left = driver->GetInput1Bit(0);
        Net *right = driver->GetInput2Net(0);
        for (unsigned side = 0; side < 2; side++) {
            Net *constant = side ? left : right;
            Net *other = side ? right : left;
            unsigned is_one = VeriNode::NetsMatch(constant, VeriNode::Pwr(), 0);
            unsigned is_zero = !is_one && VeriNode::NetsMatch(constant, VeriNode::Gnd(), 0);
            if (!is_one && !is_zero) continue;
            // x == 0 and x != 1 invert; x == 1 and x != 0 pass.
            *flip = (driver->Type() == OPER_EQUAL) == (is_zero != 0);
            return other;
        }
        return nullptr;
    }
    case PRIM_MUX: {
        // c ? 1 : 0 is c; c ? 0 : 1 is its inverse.
        const Net *data0 = driver->GetInput1(), *data1 = driver->GetInput2();
        if (data0 == VeriNode::Gnd() && data1 == VeriNode::Pwr()) return driver->GetControl();
        if (data0 == VeriNode::Pwr() && data1 == VeriNode::Gnd()) {
            *flip = 1;
            return driver->GetControl();
        }
        return nullptr;
    }
    case PRIM_OR: *gate = driver; return nullptr;
    case PRIM_AND:
        if (side_a && driver->GetAtt(" GATE_TYPE")) *gate = driver;
        return nullptr;
    default: return nullptr;
    }
}

unsigned NetsMatchWithSenses(const Net *a, unsigned sense_a, const Net *b, unsigned sense_b, unsigned depth);

// Reduces one side as far as it goes; answers the gate met (OR, or AND on side a), if any.
const Net *Reduce(const Net *net, unsigned side_a, unsigned *sense, const Instance **gate)
{
    Set visited(POINTER_HASH);
    while (net && visited.Insert(net)) {
        unsigned flip = 0;
        Net *next = ReduceStep(net, side_a, &flip, gate);
        if (*gate || !next) return net;
        *sense ^= flip;
        net = next;
    }
    return net;
}

unsigned NetsMatchWithSenses(const Net *a, unsigned sense_a, const Net *b, unsigned sense_b, unsigned depth)
{
    if (!depth) return 0;
    const Instance *gate_a = nullptr, *gate_b = nullptr;
    a = Reduce(a, 1, &sense_a, &gate_a);
    if (gate_a) {
        return NetsMatchWithSenses(gate_a->GetInput1(), sense_a, b, sense_b, depth - 1) ||
               NetsMatchWithSenses(gate_a->GetInput2(), sense_a, b, sense_b, depth - 1);
    }
    b = Reduce(b, 0, &sense_b, &gate_b);
    if (gate_b) {
        return NetsMatchWithSenses(a, sense_a, gate_b->GetInput1(), sense_b, depth - 1) ||
               NetsMatchWithSenses(a, sense_a, gate_b->GetInput2(), sense_b, depth - 1);
    }
    if (!a || !b) return 0;
    if (a == b) return sense_a == sense_b;
    if (sense_a != sense_b)
        return (a == VeriNode::Pwr() && b == VeriNode::Gnd()) || (a == VeriNode::Gnd() && b == VeriNode::Pwr());
    const PortRef *ref_a = a->DriverRef();
    const PortRef *ref_b = b->DriverRef();
    if (!ref_a || !ref_b) return 0;
    const Instance *inst_a = ref_a->GetInst();
    const Instance *inst_b = ref_b->GetInst();
    if (inst_a->Type() == CELL_TYPE_USER || inst_a->Type() != inst_b->Type()) return 0;
    if (ref_a->GetPort() != ref_b->GetPort()) return 0;
    Set visited(POINTER_HASH);
    return inst_a->IsStructurallyEquivalent(inst_b, &visited, 10);
}

} // namespace

unsigned VeriNode::NetsMatch(const Net *a, const Net *b, unsigned inverted)
{
    // The OR and AND steps branch; their depth is bounded like the structural comparison.
    return NetsMatchWithSenses(a, inverted ? 1 : 0, b, 0, 64);
}

unsigned VeriNode::AnyNetMatches(const Array *nets, const Net *net, unsigned mode)
{
    if (!nets || !net) return 0;
    Set tried(POINTER_HASH);
    for (unsigned i = nets->Size(); i-- > 0;) {
        const Net *e = static_cast<const Net *>(nets->At(i));
        if (!e || !tried.Insert(e)) continue;
        if (mode != 1 && NetsMatch(e, net, 0)) return 1;
        if (mode != 0 && NetsMatch(e, net, 1)) return 1;
    }
    return 0;
}

// ---- Joining ----

Net *VeriNode::ConnectNets(Net *target, Net *source, LineFileWord linefile)
{
    if (!target || !source) return target;
    Netlist *present = _present_netlist;
    if (!present) return target->Merge(source, linefile);
    if (target->Owner() == present && source->Owner() == present && !present->GetAtt(" package"))
        return target->Merge(source, linefile);
    // Different netlists, or a package's: a buffer drives the target.
    Net *out = present->Buf(source, linefile);
    Instance *buffer = out->Driver();
    Port *port = buffer->View()->GetOutput();
    buffer->Disconnect(port);
    present->RemoveNet(out);
    delete out;
    buffer->Connect(port, target);
    return target;
}

// ---- Cell names ----

namespace {

// The text of a parameter value in a cell name: the expression's text, blanks as "_"; in the
// non-escaped form every character that is not alphanumeric as "_". The printed form of a
// data type may span lines (a struct): a run of white space with a line break in it is
// one "_".
char *ValueText(const VeriExpression *value, unsigned non_escaped)
{
    char *text = value->IsDataType() ? nullptr : value->ToString();
    if (!text) text = value->PrettyPrintToString();
    if (!text) return Strings::dup("");
    auto is_space = [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; };
    size_t n = strlen(text);
    while (n && is_space(text[n - 1])) text[--n] = 0;
    // Mode 2 keeps the text exact (a key that tells "a b" from "a_b").
    if (non_escaped == 2) return text;
    char *out = text;
    for (const char *c = text; *c;) {
        if (!is_space(*c)) {
            const unsigned replace = non_escaped == 1 && !std::isalnum(static_cast<unsigned char>(*c));
            *out++ = replace ? '_' : *c;
            c++;
            continue;
        }
        const char *end = c;
        unsigned line_break = 0;
        while (is_space(*end)) line_break |= *end++ != ' ';
        if (line_break) *out++ = '_';
        else
            for (; c < end; c++) *out++ = '_';
        c = end;
    }
    *out = 0;
    return text;
}

void Append(char **name, const char *a, const char *b = nullptr, const char *c = nullptr, const char *d = nullptr)
{
    char *longer = Strings::concat(*name, a, b, c, d);
    Strings::free(*name);
    *name = longer;
}

} // namespace

char *VeriNode::CreateUnitCellName(const char *unit_name, const Map *overrides, const VeriModule *unit,
                                   unsigned non_escaped)
{
    char *name = Strings::dup(unit_name ? unit_name : "");
    unsigned written = 0;
    const Array *params = unit ? unit->GetParameters() : nullptr;
    for (unsigned i = 0; overrides && params && i < params->Size(); i++) {
        const VeriIdDef *param = static_cast<const VeriIdDef *>(params->At(i));
        const VeriExpression *value =
            param && param->Name() ? static_cast<const VeriExpression *>(overrides->GetValue(param->Name())) : nullptr;
        if (!value || value->IsSameConstant(param->GetInitialValue())) continue;
        char *text = ValueText(value, non_escaped);
        if (non_escaped == 1) Append(&name, "_", param->Name(), "_", text);
        else Append(&name, written ? "," : "(", param->Name(), "=", text);
        Strings::free(text);
        written++;
    }
    // Hierarchical overrides (keys "inst param") that go on to the unit's instances, as
    // their path and value text.
    MapIterator iter;
    for (iter.First(overrides); MapItem *entry = iter.Item(); iter.Next()) {
        const char *key = static_cast<const char *>(entry->Key());
        const VeriExpression *value = static_cast<const VeriExpression *>(entry->Value());
        if (!key || !value || !strchr(key, ' ')) continue;
        char *path = Strings::dup(key);
        for (char *c = path; *c; c++)
            if (*c == ' ') *c = non_escaped == 1 ? '_' : '.';
        char *text = ValueText(value, non_escaped);
        if (non_escaped == 1) Append(&name, "_", path, "_", text);
        else Append(&name, written ? "," : "(", path, "=", text);
        Strings::free(text);
        Strings::free(path);
        written++;
    }
    if (written && non_escaped != 1) Append(&name, ")");
    // A long name (a struct type value) is replaced, the same long name always the same way.
    if (non_escaped != 2 && RuntimeVariables::GetInt("veri_do_not_create_long_module_names")) {
        if (const char *shorter = veri_file::ShortenLongName(name, unit_name ? unit_name : "")) {
            Strings::free(name);
            name = Strings::dup(shorter);
        }
    }
    return name;
}

char *VeriNode::UniquifyCellName(const char *name, const VeriModule *unit, unsigned (*taken)(const char *, void *),
                                 void *data)
{
    VeriLibrary *library = unit ? unit->GetLibrary() : nullptr;
    // A nested unit (no library) is named apart from what its enclosing scope declares.
    VeriScope *enclosing = unit && !library && unit->LocalScope() ? unit->LocalScope()->Upper() : nullptr;
    auto in_use = [&](const char *candidate) {
        if (library) {
            const VeriModule *other = library->GetModule(candidate, 1, 0);
            if (other && other != unit) return 1u;
        } else if (enclosing) {
            const VeriIdDef *other = enclosing->FindLocal(candidate);
            if (other && other != unit->GetId()) return 1u;
        }
        return taken && taken(candidate, data) ? 1u : 0u;
    };
    if (!name || !in_use(name)) return Strings::dup(name ? name : "");
    char *candidate = Strings::concat(name, "_c");
    for (unsigned n = 1; in_use(candidate); n++) {
        Strings::free(candidate);
        char number[16];
        snprintf(number, sizeof number, "%u", n);
        candidate = Strings::concat(name, "_c", number);
    }
    return candidate;
}

/*
 * Builds small netlists for elaboration tests and turns finished ones into equivalence cases.
 * NewTop sets both _top and the elaboration globals, and the other helpers work on whichever
 * netlist was set last. A test creates operands, runs an operation, passes the result to Output
 * and then calls Case, which writes the netlist as it stands at that moment. The reference text,
 * usually from RefModule, must use the netlist's owner name, because Case records that name as the
 * top.
 */
#include "rtl_helpers.h"

#include "Array.h"
#include "Cell.h"
#include "Instance.h"
#include "Map.h"
#include "Message.h"
#include "Net.h"
#include "Netlist.h"
#include "Port.h"
#include "VeriExpression.h"
#include "VeriTreeNode.h"
#include "VeriValue_Elab.h"

void RtlFixture::SetUp()
{
    ResetDatabaseForTest();
    NewTop("top");
}

// The globals point to nets of the last netlist, so they are cleared before the database is reset.
void RtlFixture::TearDown()
{
    for (VeriTreeNode *node : _nodes) delete node;
    _nodes.clear();
    db_node_static_object_type none;
    db_node_static_object_type::RestoreGlobals(&none);
    ResetDatabaseForTest();
}

// The earlier netlist is not deleted here, but the helpers no longer reach it, so finish its Case
// first.
Netlist *RtlFixture::NewTop(const std::string &name)
{
    _top = NewUserNetlist(name.c_str());
    db_node_static_object_type globals(_top, _top->Gnd(), _top->Pwr(), _top->X(), _top->Z());
    db_node_static_object_type::RestoreGlobals(&globals);
    return _top;
}

// The node has no operands and merely carries the call; one token can serve for different gates.
// It lives until TearDown, even across NewTop.
const VeriTreeNode *RtlFixture::Op(unsigned token)
{
    VeriBinaryOperator *node = new VeriBinaryOperator(token, nullptr, nullptr);
    node->SetLinefile(0);
    _nodes.push_back(node);
    return node;
}

VeriNonConstVal *RtlFixture::Bits(const std::string &bits, unsigned is_signed)
{
    VeriConstValue constant(bits.c_str(), is_signed);
    VeriNonConstVal *value = constant.Copy()->ToNonConstVal();
    return value;
}

VeriNonConstVal *RtlFixture::Input(const std::string &name, unsigned width, unsigned is_signed)
{
    VeriNonConstVal *value = new VeriNonConstVal(AddBusPorts(_top, name.c_str(), width, DIR_IN));
    if (is_signed) value->SetSigned();
    return value;
}

Net *RtlFixture::Signal(const std::string &name) { return _top->AddNet(new Net(name.c_str(), 0)); }

// Deletes the value on both paths; a null or zero-width value creates no port.
void RtlFixture::Output(VeriValue *value, const std::string &name)
{
    const unsigned width = value ? value->Size() : 0;
    if (!width) {
        delete value;
        return;
    }
    PortBus *bus = _top->AddPortBus(new PortBus(name.c_str(), (int)width - 1, 0, DIR_OUT, 0));
    // Runs from width - 1 down to 0 without unsigned wraparound, so a width of 3 adds y[2], y[1],
    // y[0], in the order of the bus range. A null net leaves its port unconnected.
    for (unsigned bit = width; bit-- > 0;) {
        std::string port_name = name + "[" + std::to_string(bit) + "]";
        Port *port = _top->AddPort(new Port(port_name.c_str(), DIR_OUT, 0));
        bus->AddPort(port);
        Net *net = value->GetNet(bit);
        if (net) net->ConnectPort(port);
    }
    delete value;
}

unsigned RtlFixture::Count(unsigned type) const
{
    unsigned count = 0;
    InstTableIterator inst_iter;
    for (inst_iter.First(_top->GetInsts()); InstTableItem *item = inst_iter.Item(); inst_iter.Next())
        count += static_cast<Instance *>(item->Value())->Type() == type;
    return count;
}

// Constant drivers are left out so that fetching a constant net does not look like a new gate.
unsigned RtlFixture::Cells() const
{
    unsigned count = 0;
    InstTableIterator inst_iter;
    for (inst_iter.First(_top->GetInsts()); InstTableItem *item = inst_iter.Item(); inst_iter.Next()) {
        const unsigned type = static_cast<Instance *>(item->Value())->Type();
        count += type != PRIM_GND && type != PRIM_PWR && type != PRIM_X && type != PRIM_Z;
    }
    return count;
}

// Bits are compared with the present globals, so a constant net of another netlist shows as '.'. A
// null value gives empty text.
std::string RtlFixture::Text(const VeriValue *value)
{
    std::string text;
    for (unsigned bit = value ? value->Size() : 0; bit-- > 0;) {
        const Net *net = value->GetNet(bit);
        text += net == VeriNode::Gnd() ? '0' : net == VeriNode::Pwr() ? '1' : net == VeriNode::X() ? 'x'
                : net == VeriNode::Z() ? 'z' : '.';
    }
    return text;
}

EquivCase RtlFixture::Case(const std::string &gold_text, unsigned steps)
{
    const std::string name = _top->Owner()->Name();
    EquivCase c;
    c.name = name;
    c.top = name;
    c.gold = _dir.File(name + "_gold.v");
    c.gate = _dir.File(name + "_gate.v");
    c.steps = steps;
    c.sv = true;
    WriteFile(c.gold, gold_text);
    // A failed write is reported without ending the test, and the case is still returned.
    EXPECT_TRUE(WriteVerilog(_top, c.gate, 0)) << name;
    return c;
}

// Widths must be at least 1, since width - 1 is unsigned; width 1 gives "[0:0]". Any direction
// other than 'i' declares an output.
std::string RefModule(const std::string &name, const std::vector<RefPort> &ports, const std::string &body)
{
    std::string list, decls;
    for (const RefPort &p : ports) {
        list += (list.empty() ? "" : ", ") + p.name;
        decls += std::string(p.direction == 'i' ? "  input " : "  output ") + (p.is_signed ? "signed " : "") + "[" +
                 std::to_string(p.width - 1) + ":0] " + p.name + ";\n";
    }
    return "module " + name + "(" + list + ");\n" + decls + body + "\nendmodule\n";
}

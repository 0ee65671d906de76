// Fixture of the RTL value tests: a user netlist that is the present netlist of RTL
// elaboration, operator nodes to hand the value operations, values over constant nets and
// over port nets, output ports for a result, cell counts, and the written netlist with a
// one-line reference module for the Yosys and Icarus judges.
#ifndef HDLX2_TEST_RTL_HELPERS_H
#define HDLX2_TEST_RTL_HELPERS_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "netlist_equiv_helpers.h"

class Array;
class Net;
class Netlist;
class VeriTreeNode;
class VeriValue;
class VeriNonConstVal;

class RtlFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new user netlist, made the present netlist (its constant nets the globals).
    Netlist *NewTop(const std::string &name);
    Netlist *Top() const { return _top; }
    // An operator node for the operations (owned by the fixture); no location.
    const VeriTreeNode *Op(unsigned token);
    // A net value of constant nets from "01xz" text, most significant first.
    static VeriNonConstVal *Bits(const std::string &bits, unsigned is_signed = 0);
    // An input port bus of the present netlist and a net value of its nets.
    VeriNonConstVal *Input(const std::string &name, unsigned width, unsigned is_signed = 0);
    // One more non-constant net of the present netlist (no port).
    Net *Signal(const std::string &name);
    // An output port bus y of the value's nets; consumes the value.
    void Output(VeriValue *value, const std::string &name = "y");
    // Instances of a cell type, and of every type but the constant drivers.
    unsigned Count(unsigned type) const;
    unsigned Cells() const;
    // The value's bits as text: 0, 1, x, z, and '.' for other nets.
    static std::string Text(const VeriValue *value);

    // Writes the present netlist (gate-level bodies) and the reference module text; the
    // case proves them equal.
    EquivCase Case(const std::string &gold_text, unsigned steps = 0);

    ToolDir _dir;

private:
    Netlist *_top = nullptr;
    std::vector<VeriTreeNode *> _nodes;
};

// Module text "module NAME(a, b, y); input [..] a; ...; BODY endmodule" of port lists: each
// port a name, a width and a direction ('i', 'o'), signed when asked.
struct RefPort {
    std::string name;
    unsigned width;
    char direction;
    unsigned is_signed = 0;
};
std::string RefModule(const std::string &name, const std::vector<RefPort> &ports, const std::string &body);

#endif

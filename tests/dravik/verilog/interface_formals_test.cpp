// Interface actuals connected to an instance's view member by member: each member takes the
// view port named after the formal, the separator and the member (one separator per nesting
// level), a modport limits the members to its items, arrays of interfaces go element by
// element (an instance of an instance array takes its slice), and what does not fit is
// reported: a missing member port, an array of another length, one interface on an array.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Array.h"
#include "Instance.h"
#include "Net.h"
#include "Netlist.h"
#include "Port.h"
#include "RuntimeVariables.h"
#include "VeriExpression.h"
#include "VeriId.h"
#include "VeriModule.h"
#include "VeriScope.h"
#include "VeriValue_Elab.h"
#include "lex_helpers.h"
#include "netlist_equiv_helpers.h"
#include "rtl_helpers.h"
#include "veri_file.h"

namespace {

class InterfaceFormals : public RtlFixture {
protected:
    void SetUp() override
    {
        RtlFixture::SetUp();
        ResetReader();
        const char *text =
            "interface bus_if; logic req; logic [7:0] data; logic x; modport dst(input req, input data); endinterface\n"
            "interface outer_if; bus_if n(); logic v; endinterface\n"
            "module sink_dst(bus_if.dst b); endmodule\n"
            "module sink_all(bus_if b); endmodule\n"
            "module sink_array(bus_if.dst b [1:0]); endmodule\n"
            "module sink_outer(outer_if o); endmodule\n"
            "module top; bus_if u(); endmodule\n";
        MessageCollector analysis;
        ASSERT_TRUE(veri_file::Analyze(WriteTempFile("interface_formals.sv", text).c_str(), SYSTEM_VERILOG, "work", 0));
        _bus = veri_file::GetModule("bus_if", 1, "work");
        _outer = veri_file::GetModule("outer_if", 1, "work");
        VeriModule *top = veri_file::GetModule("top", 1, "work");
        ASSERT_TRUE(_bus && _outer && top);
        _u = top->LocalScope()->FindLocal("u");
        ASSERT_TRUE(_u);
        _actual = new VeriIdRef(_u);
        _actual->SetLinefile(0);
    }
    void TearDown() override
    {
        _u->AssignValue(nullptr);
        delete _actual;
        RuntimeVariables::SetString("db_interface_modport_field_separator", ".");
        ResetReader();
        RtlFixture::TearDown();
    }
    VeriIdDef *Formal(const char *unit, const char *name) const
    {
        VeriModule *module = veri_file::GetModule(unit, 1, "work");
        return module && module->LocalScope() ? module->LocalScope()->FindLocal(name) : nullptr;
    }
    // An interface value of fresh input nets named after the prefix; x has no value.
    VeriScopeValue *Bus(const std::string &prefix)
    {
        VeriScopeValue *value = new VeriScopeValue(_bus->LocalScope());
        value->SetValue(_bus->LocalScope()->FindLocal("req"), Input(prefix + "req", 1));
        value->SetValue(_bus->LocalScope()->FindLocal("data"), Input(prefix + "data", 8));
        value->SetValue(_bus->LocalScope()->FindLocal("x"), nullptr);
        return value;
    }
    // An array of interface values over the indices, left to right.
    VeriGenerateForValue *Buses(const std::vector<int> &indices)
    {
        VeriGenerateForValue *array = new VeriGenerateForValue(nullptr);
        for (int index : indices) array->AddIteration(index, Bus("e" + std::to_string(index) + "_"));
        return array;
    }

    VeriModule *_bus = nullptr;
    VeriModule *_outer = nullptr;
    VeriIdDef *_u = nullptr;
    VeriIdRef *_actual = nullptr;
};

// The name of the input port of the top the net of a view port comes from ("" for none).
std::string Source(const Instance *inst, const Netlist *view, const std::string &port)
{
    const Port *found = view->GetPort(port.c_str());
    const Net *net = found ? inst->GetNet(found) : nullptr;
    return net && net->Name() ? net->Name() : "";
}

TEST_F(InterfaceFormals, MembersTakeTheirPortsOrAreReported)
{
    struct Row {
        const char *name;
        const char *unit;      // the formal's unit
        const char *formal;
        const char *separator;
        std::vector<std::string> view;       // view ports (a name ending in "[8]" a bus of 8)
        int actual;                          // 0 one interface, 1 an outer interface, N > 1 an array of N,
                                             // -1 nothing connected
        unsigned array_size, array_index;
        std::vector<std::pair<std::string, std::string>> sources;  // view port -> top input net
        std::vector<std::string> messages;
        unsigned position;                   // the counter after the connection
    };
    const Row rows[] = {
        {"modport_members", "sink_dst", "b", ".", {"b.req", "b.data[8]"}, 0, 0, 0,
         {{"b.req", "u_req_0"}, {"b.data[7]", "u_data_7"}, {"b.data[0]", "u_data_0"}}, {}, 9},
        {"separator", "sink_dst", "b", "__", {"b__req", "b__data[8]"}, 0, 0, 0,
         {{"b__req", "u_req_0"}, {"b__data[3]", "u_data_3"}}, {}, 9},
        {"member_port_missing", "sink_all", "b", ".", {"b.req", "b.data[8]"}, 0, 0, 0,
         {{"b.req", "u_req_0"}, {"b.data[5]", "u_data_5"}},
         {"E VERI-1010 cannot find port 'b.x' on this module"}, 9},
        {"member_without_value_takes_its_place", "sink_all", "b", ".", {"b.req", "b.data[8]", "b.x"}, 0, 0, 0,
         {{"b.req", "u_req_0"}, {"b.x", ""}}, {}, 10},
        {"nested_interface", "sink_outer", "o", ".", {"o.n.req", "o.n.data[8]", "o.n.x", "o.v"}, 1, 0, 0,
         {{"o.n.req", "u_req_0"}, {"o.n.data[6]", "u_data_6"}, {"o.v", "v_0"}}, {}, 11},
        {"nested_interface_separator", "sink_outer", "o", "__", {"o__n__req", "o__n__data[8]", "o__n__x", "o__v"}, 1, 0, 0,
         {{"o__n__req", "u_req_0"}, {"o__v", "v_0"}}, {}, 11},
        {"array_elements", "sink_array", "b", ".", {"b[1].req", "b[1].data[8]", "b[0].req", "b[0].data[8]"}, 2, 0, 0,
         {{"b[1].req", "e1_req_0"}, {"b[1].data[2]", "e1_data_2"}, {"b[0].req", "e0_req_0"}, {"b[0].data[2]", "e0_data_2"}},
         {}, 18},
        {"slice_of_an_instance_array", "sink_array", "b", ".", {"b[1].req", "b[1].data[8]", "b[0].req", "b[0].data[8]"}, 4, 2, 1,
         {{"b[1].req", "e3_req_0"}, {"b[0].req", "e2_req_0"}}, {}, 18},
        {"array_of_other_length", "sink_array", "b", ".", {"b[1].req", "b[1].data[8]", "b[0].req", "b[0].data[8]"}, 4, 0, 0,
         {{"b[1].req", ""}}, {"E VERI-1903 width 4 of actual differs from width 2 of formal port 'b'"}, 0},
        {"nothing_connected_passes_the_formals_ports", "sink_array", "b", ".",
         {"b[1].req", "b[1].data[8]", "b[0].req", "b[0].data[8]", "c"}, -1, 0, 0, {{"b[1].req", ""}}, {}, 18},
        {"one_interface_on_an_array", "sink_array", "b", ".", {"b[1].req", "b[1].data[8]", "b[0].req", "b[0].data[8]"}, 0, 0, 0,
         {{"b[1].req", ""}}, {"E VERI-1293 unpacked dimension mismatch between actual expression u and formal port 'b'"}, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        RuntimeVariables::SetString("db_interface_modport_field_separator", row.separator);
        NewTop(std::string("top_") + row.name);
        Netlist *view = NewUserNetlist((std::string("view_") + row.name).c_str());
        for (const std::string &port : row.view) {
            const size_t bus = port.find("[8]");
            if (bus != std::string::npos && bus + 3 == port.size()) delete AddBusPorts(view, port.substr(0, bus).c_str(), 8, DIR_IN);
            else view->AddPort(new Port(port.c_str(), DIR_IN, 0));
        }
        Instance *inst = Top()->AddInst(new Instance((std::string("i_") + row.name).c_str(), view, 0));
        VeriIdDef *formal = Formal(row.unit, row.formal);
        ASSERT_TRUE(formal);
        VeriValue *value = nullptr;
        if (row.actual == 1) {
            VeriScopeValue *outer = new VeriScopeValue(_outer->LocalScope());
            outer->SetValue(_outer->LocalScope()->FindLocal("n"), Bus("u_"));
            outer->SetValue(_outer->LocalScope()->FindLocal("v"), Input("v", 1));
            value = outer;
        } else if (row.actual < 0) {
            value = nullptr;
        } else if (row.actual > 1) {
            std::vector<int> indices;
            for (int k = row.actual - 1; k >= 0; k--) indices.push_back(k);
            value = Buses(indices);
        } else {
            value = Bus("u_");
        }
        _u->AssignValue(value);
        unsigned position = 0;
        MessageCollector messages;
        VeriPortOpen open;
        const VeriExpression *actual = row.actual < 0 ? static_cast<const VeriExpression *>(&open) : _actual;
        actual->ElaborateFormalActual(inst, formal, row.array_size, row.array_index, &position, nullptr, nullptr);
        EXPECT_EQ(messages.Take(), row.messages);
        EXPECT_EQ(position, row.position);
        for (const auto &source : row.sources) EXPECT_EQ(Source(inst, view, source.first), source.second) << source.first;
    }
}

} // namespace

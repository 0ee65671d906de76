// A bus device as generated IP writes it: bus records with default patterns, an input port
// with a default value, a type parameter and a localparam in the header, a localparam type
// from a port member, flops with a cast reset value, alerts per parameter bit in generate
// branches, and assertion macros with defaulted clock and reset arguments.
package tlx_bus_pkg;
  typedef struct packed { logic a_valid; logic [31:0] a_address; logic [31:0] a_data; logic d_ready; } tl_h2d_t;
  typedef struct packed { logic d_valid; logic [31:0] d_data; logic d_error; logic a_ready; } tl_d2h_t;
  localparam tl_h2d_t TL_H2D_DEFAULT = '{d_ready: 1'b1, default: '0};
  localparam tl_d2h_t TL_D2H_DEFAULT = '{a_ready: 1'b1, default: '0};
endpackage
`define TLX_ASSERT(__name, __prop, __clk = clk_i, __rst = !rst_ni) \
  __name: assert property (@(posedge __clk) disable iff (__rst) (__prop)) else $error("%m: %s", `"__name`");
`define TLX_ASSERT_KNOWN(__name, __sig, __clk = clk_i, __rst = !rst_ni) \
  `TLX_ASSERT(__name, !$isunknown(__sig), __clk, __rst)
module tlx_flop #(parameter int Width = 1, parameter logic [Width-1:0] ResetValue = '0) (
  input logic clk_i, rst_ni, input logic [Width-1:0] d_i, output logic [Width-1:0] q_o);
  always_ff @(posedge clk_i or negedge rst_ni) if (!rst_ni) q_o <= ResetValue; else q_o <= d_i;
endmodule
module tlx_dev
  import tlx_bus_pkg::*;
#(
  parameter int NumAlerts = 2,
  parameter logic [NumAlerts-1:0] AlertAsyncOn = {NumAlerts{1'b1}},
  parameter type data_t = logic [31:0],
  localparam int DW = $bits(data_t)
) (
  input  logic    clk_i,
  input  logic    rst_ni,
  input  tl_h2d_t tl_i = TL_H2D_DEFAULT,
  output tl_d2h_t tl_o,
  output logic [NumAlerts-1:0] alert_o,
  output data_t   data_o
);
  localparam type addr_t = logic [$bits(tl_i.a_address)-1:0];
  addr_t addr;
  data_t data_q;
  assign addr = tl_i.a_address;
  tlx_flop #(.Width(DW), .ResetValue(DW'(32'hcafe))) u_data (
    .clk_i, .rst_ni, .d_i(tl_i.a_valid ? data_t'(tl_i.a_data) : data_q), .q_o(data_q));
  always_comb begin
    tl_o = TL_D2H_DEFAULT;
    tl_o.d_valid = tl_i.a_valid;
    tl_o.d_data  = 32'(data_q);
    tl_o.d_error = addr[1:0] != 2'b00;
  end
  for (genvar a = 0; a < NumAlerts; a++) begin : g_alert
    if (AlertAsyncOn[a]) begin : g_async
      logic [1:0] sync_q;
      always_ff @(posedge clk_i or negedge rst_ni) if (!rst_ni) sync_q <= '0; else sync_q <= {sync_q[0], tl_o.d_error};
      assign alert_o[a] = sync_q[1];
    end else begin : g_sync
      assign alert_o[a] = tl_o.d_error;
    end
  end
  assign data_o = data_q;
  `TLX_ASSERT_KNOWN(TlDValidKnown_A, tl_o.d_valid)
  `TLX_ASSERT(AlertNoReset_A, alert_o == '0, clk_i, 1'b0)
endmodule
module tlx_dev_top;
  import tlx_bus_pkg::*;
  logic clk, rst_n;
  tl_d2h_t rsp;
  logic [1:0] al;
  logic [15:0] d16;
  tlx_dev #(.AlertAsyncOn(2'b01), .data_t(logic [15:0])) u_dev (.clk_i(clk), .rst_ni(rst_n), .tl_o(rsp), .alert_o(al), .data_o(d16));
endmodule

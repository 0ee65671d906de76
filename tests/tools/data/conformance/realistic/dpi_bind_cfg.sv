// A verification harness around a small codec: a C reference model reached through pure
// and context imports, imported tasks, open arrays, chandles and strings, formals given by
// their type alone, functions and tasks exported back to C, checkers bound into the design
// module and into one instance with wildcard connections, timing cells with pulse style and
// cancelled-pulse specifications, and configurations choosing cells per instance and through
// a nested configuration.
package dbc_model;
  import "DPI-C" pure function int unsigned ref_crc(input int unsigned seed, input byte unsigned data []);
  import "DPI-C" pure function real ref_gain(input real x, input int shift);
  import "DPI-C" context function chandle ref_open(input string name, input int depth);
  import "DPI-C" context function void ref_close(input chandle h);
  import "DPI-C" context function int ref_push(input chandle h, input bit [31:0] word, output int level);
  import "DPI-C" context task ref_wait_idle(input chandle h, input int max_cycles);
  import "DPI-C" function void ref_fill(inout logic [7:0] buffer [], input int n);
  import "DPI-C" function string ref_name(input chandle h);
  import "DPI-C" ref_log2 = function int log2_of(input longint unsigned v);
  import "DPI-C" function void ref_matrix(input int m [][], output int trace);
  import "DPI-C" pure function real ref_scale(real, int);
  import "DPI-C" context task ref_step(input chandle, output int);
endpackage

module dbc_codec #(parameter int W = 16) (
  input  logic         clk,
  input  logic         rst_n,
  input  logic         in_valid,
  input  logic [W-1:0] in_data,
  output logic         out_valid,
  output logic [W-1:0] out_data
);
  logic [W-1:0] state;
  always_ff @(posedge clk or negedge rst_n)
    if (!rst_n) begin
      state <= '0;
      out_valid <= 1'b0;
    end else begin
      out_valid <= in_valid;
      if (in_valid) state <= state ^ {in_data[W-2:0], in_data[W-1]};
    end
  assign out_data = state;

  export "DPI-C" function peek_state;
  export "DPI-C" c_reset = task force_reset;

  function automatic int peek_state();
    return int'(state);
  endfunction

  task automatic force_reset(input int cycles);
    repeat (cycles) @(posedge clk);
  endtask
endmodule

module dbc_timing_cell (output q, input d, input en);
  assign q = d & en;
  specify
    specparam tpd = 1.2, ten = 0.8;
    pulsestyle_onevent q;
    showcancelled q;
    (d => q) = (tpd, tpd);
    (en => q) = ten;
    if (en) (d => q) = tpd;
  endspecify
endmodule

module dbc_timing_cell_fast (output q, input d, input en);
  assign q = d & en;
  specify
    pulsestyle_ondetect q;
    noshowcancelled q;
    (d, en *> q) = 0.4;
  endspecify
endmodule

module dbc_checker #(parameter int W = 16) (
  input logic         clk,
  input logic         rst_n,
  input logic         in_valid,
  input logic [W-1:0] in_data,
  input logic         out_valid,
  input logic [W-1:0] out_data
);
  import dbc_model::*;
  chandle model;
  int level, errors;
  byte unsigned seen [];

  initial begin
    model = ref_open($sformatf("%m"), 16);
    if (model == null) $fatal(1, "no model");
    $display("model %s, log2(4096)=%0d", ref_name(model), log2_of(64'd4096));
  end

  always @(posedge clk)
    if (rst_n && in_valid) begin
      seen = new [seen.size() + 1] (seen);
      seen[seen.size() - 1] = in_data[7:0];
      if (ref_push(model, 32'(in_data), level) < 0) errors++;
    end

  final begin
    $display("crc %h over %0d bytes, %0d errors", ref_crc(32'hffff_ffff, seen), seen.size(), errors);
    ref_close(model);
  end

  property p_follow;
    @(posedge clk) disable iff (!rst_n) in_valid |=> out_valid;
  endproperty
  a_follow: assert property (p_follow);
endmodule

module dbc_lane_check (input logic clk, input logic out_valid, input logic [15:0] out_data);
  c_nonzero: cover property (@(posedge clk) out_valid && out_data != 0);
endmodule

module dbc_top (input logic clk, input logic rst_n, input logic [15:0] din, input logic dv);
  logic [15:0] d0, d1;
  logic v0, v1;
  wire t0, t1;
  dbc_codec u_c0 (.clk, .rst_n, .in_valid(dv), .in_data(din), .out_valid(v0), .out_data(d0));
  dbc_codec u_c1 (.clk, .rst_n, .in_valid(v0), .in_data(d0), .out_valid(v1), .out_data(d1));
  dbc_timing_cell u_t0 (.q(t0), .d(v1), .en(rst_n));
  dbc_timing_cell u_t1 (.q(t1), .d(t0), .en(rst_n));
endmodule

// Every codec gets a checker; only the second codec's output lanes are covered.
bind dbc_codec dbc_checker #(.W(W)) u_chk (.*);
bind dbc_top.u_c1 dbc_lane_check u_lanes (.clk, .out_valid, .out_data);

module dbc_tb;
  import dbc_model::*;
  logic clk = 0, rst_n = 0, dv = 0;
  logic [15:0] din = '0;
  int trace;
  int m [][];
  logic [7:0] buffer [];
  always #5 clk = !clk;
  dbc_top dut (.*);
  initial begin
    m = new [2];
    foreach (m[i]) m[i] = {i, i + 1};
    ref_matrix(m, trace);
    buffer = new [8];
    ref_fill(buffer, 8);
    #20 rst_n = 1;
    repeat (4) begin
      @(negedge clk);
      dv = 1;
      din = {buffer[0], buffer[1]};
    end
    ref_wait_idle(null, 100);
    $display("gain %f", ref_gain(2.5, 1) * ref_scale(0.5, 3));
    ref_step(null, trace);
    $finish;
  end
endmodule

config dbc_fast_cells;
  design work.dbc_top;
  default liblist work;
  cell dbc_timing_cell use work.dbc_timing_cell_fast;
endconfig

config dbc_cfg;
  design work.dbc_tb;
  default liblist work;
  instance dbc_tb.dut use work.dbc_fast_cells:config;
endconfig

config dbc_cfg_mixed;
  design work.dbc_top;
  default liblist work;
  instance dbc_top.u_t1 use work.dbc_timing_cell_fast;
  instance dbc_top.u_c0 liblist work;
endconfig

// A library of typed containers and reductions in the style of generic SystemVerilog IP:
// local type parameters derived from others, a generate case over a type, let shorthands with
// typed and defaulted formals used in procedural code and assertions, interfaces exporting
// typedefs read through ports, array queries over several dimensions, nested and replicated
// assignment patterns, and streaming of queues and dynamic arrays with ranges.
package tc_pkg;
  typedef struct packed {
    logic [3:0] id;
    logic [11:0] value;
  } item_t;

  typedef enum logic [1:0] {R_SUM, R_MAX, R_XOR, R_CNT} reduce_e;

  let lo_nib(x) = x[3:0];
  let clamp(int v, int lo = 0, int hi = 255) = v < lo ? lo : v > hi ? hi : v;
  let both(a, b) = a && b;
endpackage

interface tc_port #(parameter type T = logic [7:0], parameter int N = 4) (input logic clk);
  typedef T elem_t;
  typedef elem_t [N-1:0] vec_t;
  localparam int ELEM_W = $bits(T);
  vec_t data;
  logic valid;
  modport src (output data, valid, input clk);
  modport dst (input data, valid, clk);
endinterface

module tc_reduce #(
  parameter type T = logic [15:0],
  parameter int N = 8,
  parameter tc_pkg::reduce_e OP = tc_pkg::R_SUM,
  localparam type ACC_T = logic [$bits(T)+$clog2(N)-1:0]
) (
  input  logic clk,
  input  T     in [N],
  output ACC_T out
);
  import tc_pkg::*;
  ACC_T acc;
  always_comb begin
    acc = '0;
    for (int i = 0; i < N; i++)
      unique case (OP)
        R_SUM: acc += ACC_T'(in[i]);
        R_MAX: if (ACC_T'(in[i]) > acc) acc = ACC_T'(in[i]);
        R_XOR: acc ^= ACC_T'(in[i]);
        R_CNT: acc += ACC_T'(in[i] != '0);
      endcase
  end
  always_ff @(posedge clk) out <= acc;
endmodule

module tc_pack #(parameter type T = tc_pkg::item_t, parameter int DEPTH = 8) (
  input  logic            clk,
  input  logic            push,
  input  T                item,
  input  logic            flush,
  output logic [$bits(T)*DEPTH-1:0] flat,
  output int              count
);
  import tc_pkg::*;
  T q [$];
  T arr [];
  logic [7:0] bytes [];

  // The encoding of an item depends on what kind of type it is.
  case (type(T))
    type(item_t): begin : g_item
      function automatic logic [$bits(T)-1:0] encode(T v);
        return {v.id, v.value};
      endfunction
    end
    type(logic [7:0]), type(byte unsigned): begin : g_byte
      function automatic logic [$bits(T)-1:0] encode(T v);
        return v;
      endfunction
    end
    default: begin : g_other
      function automatic logic [$bits(T)-1:0] encode(T v);
        return {<<{v}};
      endfunction
    end
  endcase

  always_ff @(posedge clk) begin
    if (flush) begin
      arr = new [q.size()];
      foreach (q[i]) arr[i] = q[i];
      flat <= '0;
      flat <= {>>{arr}};
      bytes = {>>8{q with [0 +: (q.size() < 2 ? q.size() : 2)]}};
      q.delete();
    end else if (push) begin
      if (q.size() == DEPTH) void'(q.pop_front());
      q.push_back(item);
    end
    count <= q.size();
  end

  initial begin
    T probe;
    probe = '0;
    if ($bits(g_item.encode(probe)) != $bits(T)) $error("encode width");
  end
endmodule

module tc_sink (tc_port.dst p, output int hits);
  typedef p.elem_t e_t;
  localparam int W = $bits(e_t);
  e_t last;
  initial hits = 0;
  always @(posedge p.clk)
    if (p.valid) begin
      last <= p.data[0];
      foreach (p.data[i]) if (p.data[i] inside {'0, '1}) hits++;
    end
  initial if (W != p.ELEM_W) $error("width %0d", W);
endmodule

module tc_top (input logic clk, input logic rst_n);
  import tc_pkg::*;
  logic [15:0] words [8];
  logic [18:0] sum;
  logic [7:0] octets [3];
  logic [9:0] mx;
  item_t it;
  logic [$bits(item_t)*4-1:0] flat;
  int count, hits;
  int grid [2][3][4];
  logic [1:0][2:0][3:0] cube;

  tc_reduce #(.N(8)) u_sum (.clk, .in(words), .out(sum));
  tc_reduce #(.T(logic [7:0]), .N(3), .OP(R_MAX)) u_max (.clk, .in(octets), .out(mx));
  tc_pack #(.DEPTH(4)) u_pack (.clk, .push(rst_n), .item(it), .flush(!rst_n), .flat, .count);

  tc_port #(.T(logic [5:0]), .N(2)) port (.clk);
  tc_sink u_sink (.p(port), .hits);

  always_comb begin
    grid = '{default: '{default: '{default: 1}}};
    grid[1] = '{2{'{4{7}}}};
    grid[0][2] = '{0: 5, 3: 9, default: -1};
    cube = '{default: 4'hf};
    cube[1] = '{3'd2{4'h3}};
    it = '{id: lo_nib(8'ha5), value: 12'(clamp(300))};
    words = '{default: 16'h0101};
    octets = '{8'd1, 8'd2, 8'(clamp(-4, .hi(10)))};
  end

  initial begin
    if ($dimensions(grid) != 3 || $unpacked_dimensions(grid) != 3) $error("grid dims");
    if ($size(grid, 3) != 4 || $high(grid, 2) != 2 || $low(grid, 1) != 0) $error("grid sizes");
    if ($dimensions(cube) != 3 || $increment(cube, 1) != 1 || $left(cube, 3) != 3) $error("cube");
    if ($bits(cube) != 24 || $size(cube[0]) != 3) $error("cube bits");
  end

  a_sum: assert property (@(posedge clk) both(rst_n, sum != 0) |-> ##1 sum >= 8);
  c_clamp: cover property (@(posedge clk) clamp(int'(mx), 2, 9) == 9);
endmodule

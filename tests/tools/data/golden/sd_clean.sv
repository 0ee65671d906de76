// Valid declarations, subprograms, instances, generates, tables and timing checks: silent.
package pkg;
  function automatic int twice(int x); return 2 * x; endfunction
  class base;
    int v;
    function new(int x = 0); v = x; endfunction
    virtual function int get(); return v; endfunction
  endclass
  class derived extends base;
    function new(int x); super.new(x); endfunction
    virtual function int get(); return v + 1; endfunction
    static function int make(); return 1; endfunction
  endclass
  class with_args extends base(3);
    function new(); endfunction
  endclass
endpackage
interface bus(input logic clk);
  logic req, gnt;
  modport master(output req, input gnt);
  modport slave(input req, output gnt);
endinterface
module s #(parameter W = 1, V = 2) (input [W-1:0] x);
endmodule
module fsm(input clk, rst, go, output logic done);
  typedef enum logic [1:0] {IDLE, RUN, STOP} state_t;
  state_t state;
  always_ff @(posedge clk or posedge rst)
    if (rst) state <= IDLE;
    else case (state)
      IDLE: if (go) state <= RUN;
      RUN: state <= STOP;
      default: state <= IDLE;
    endcase
  assign done = state == STOP;
endmodule
module top(input clk, a, b, c, input [3:0] d);
  import pkg::*;
  wire o1, o2, p;
  wire (strong0, strong1) sw = a;
  trireg (medium) tr;
  assign (weak0, weak1) o1 = a;
  buf b1(o1, o2, a);
  and #(1, 2) g(o1, a, b);
  bufif1 #(1, 2, 3) bf(o1, a, b);
  pullup (strong1) pu(p);
  pulldown (pull0) pd(p);
  tran t(a, b);
  s #(.W(4), .V(1)) u1(d);
  s #(4, 1) u2(d);
  s #(4) u3(d);
  genvar i;
  for (i = 0; i < 4; i = i + 1) begin : gl
    localparam L = i;
    wire w = d[i];
  end
  if (1) begin : gi
    localparam P = 1;
  end
  sequence req_ack; a ##[1:3] b; endsequence
  property handshake; @(posedge clk) a |-> req_ack; endproperty
  assert property (handshake);
  property again; a |=> again; endproperty
  assert property (@(posedge clk) again);
  let both(x, y) = x && y;
  wire both_ab = both(a, b);
  clocking cb @(posedge clk); input a, b; endclocking
  covergroup cg @(posedge clk); coverpoint d; endgroup
  function int f(input int q); int r; r = q; return r; endfunction
  task automatic tk(ref int q); q = 1; endtask
  function automatic int fr(ref int a); return a; endfunction
  function void fv(); int fv; endfunction
  task automatic tc(const ref int a); endtask
  specify
    $setup(a, posedge clk, 1);
    $hold(posedge clk, a, 1);
    $width(posedge clk, 5);
    $period(posedge clk, 10);
  endspecify
endmodule
primitive latch(output reg q, input d, en);
  table
    0 1 : ? : 0 ;
    1 1 : ? : 1 ;
    ? 0 : ? : - ;
  endtable
endprimitive
primitive mux(output o, input s, a, b);
  table
    0 1 ? : 1 ;
    0 0 ? : 0 ;
    1 ? 1 : 1 ;
    1 ? 0 : 0 ;
    ? 1 1 : 1 ;
    ? 0 0 : 0 ;
  endtable
endprimitive
// Properties may refer to themselves.
module recursive_properties(input a, clk);
  property p1; a |=> p1; endproperty
  property p2(x); x and nexttime p2(x); endproperty
  assert property (@(posedge clk) p1);
  cover property (@(posedge clk) p2(a));
endmodule

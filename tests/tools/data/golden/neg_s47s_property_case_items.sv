// hdlx2: -m sv2017 --var-usage
// The values of a property case are resolved and checked against its selector; the property
// of each item is resolved in its scope.
module pc_clean(input logic clk, input logic [1:0] sel, input logic a, b);
  localparam logic [1:0] TWO = 2'd2;
  property p_sel;
    @(posedge clk) case (sel) 2'd0: a; 2'd1, TWO: b |-> a; default: 1; endcase
  endproperty
  assert property (p_sel);
endmodule
module pc_undeclared(input logic clk, input logic [1:0] sel, input logic a);
  assert property (@(posedge clk) case (sel) 2'd0: a; no_such_value: a; default: 1; endcase);
endmodule
typedef struct { int f; } pc_pair_t;
module pc_unpacked_item(input logic clk, input logic [1:0] sel, input logic a);
  pc_pair_t pr;
  assert property (@(posedge clk) case (sel) pr: a; default: 1; endcase);
endmodule
module pc_string_item(input logic clk, input logic [1:0] sel, input logic a);
  string s;
  property p_s; @(posedge clk) case (sel) 2'd1: a; s: a; endcase endproperty
  assert property (p_s);
endmodule

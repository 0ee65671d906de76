// Less common forms: named ports in a header, net data types, indexed concatenations,
// property case, constraint sets, inline constraints, array methods named by keywords and
// checker instances in procedural code.
module named_ports (.a(x), .b(y));
  input x;
  output y;
  assign y = x;
endmodule

module net_types (input wire logic [3:0] a, output logic [1:0] y);
  wire logic [3:0] w = a;
  assign y = {w, a}[1:0];
endmodule

module props (input logic clk, input logic [1:0] s, input logic a, input logic b);
  property p_case;
    @(posedge clk) case (s) 2'd0 : a; 2'd1 : b; default : 1; endcase
  endproperty
  assert property (p_case);
endmodule

class pkt;
  rand int x, y;
  constraint c { x > 0 -> { y < 4; y > 0; } }
endclass

module inline_c;
  pkt p = new;
  int arr [4];
  int r;
  initial begin
    void'(p.randomize() with { x < 10; });
    r = arr.and();
  end
endmodule

checker chk (logic clk, logic v);
  assert property (@(posedge clk) v);
endchecker

module seq_inst (input logic clk, input logic a);
  always @(posedge clk) begin
    chk c1 (clk, a);
  end
endmodule

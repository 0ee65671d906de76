// '0 '1 'x 'z fill their context's width: in assignments, concatenation operands cannot use
// them bare, but comparisons, conditions, ports and parameter values can.
module lx_unbased_ctx #(parameter logic [7:0] P = '1) (output logic [11:0] y);
  logic [63:0] q;
  logic signed [5:0] s;
  assign y = P == 8'hff ? '1 : 'z;
  initial begin
    q = 'X;
    q = 'Z;
    s = '1;
    if (q == '0) q = 'x;
    q = q & '1;
    q = s ? '0 : '1;
    q[7:0] = '1;
  end
  lx_unbased_leaf u (.a('0), .b('1));
endmodule
module lx_unbased_leaf (input logic [3:0] a, input logic [9:0] b);
endmodule

// mode: v95
module ol_v95_portref (a[3:0], a[7:4], , b[0]);
  input [7:0] a;
  output [1:0] b;
  assign b = {a[7], a[0]};
endmodule
module ol_v95_portref_empty ();
endmodule
module ol_v95_portref_tb;
  reg [3:0] lo, hi;
  wire [1:0] y;
  ol_v95_portref u (lo, hi, , y[0]);
  ol_v95_portref_empty e ();
  initial begin
    lo = 4'b0001; hi = 4'b1000;
    #1 if (y[0] !== 1'b1) $display("FAILED part-select ports");
    else $display("PASSED");
  end
endmodule

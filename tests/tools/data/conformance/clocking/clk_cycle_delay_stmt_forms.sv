// Cycle delays as statements and as intra-assignment delays of clocking drives, counted in
// the default clocking's cycles: constants, parameters, parenthesised expressions.
module k45_cycle_delays (input logic clk, input logic [3:0] n);
  localparam int WAIT = 3;
  logic a, b;
  logic [7:0] q;
  default clocking dcb @(posedge clk);
    output a, b, q;
  endclocking
  initial begin
    ##1;
    ##WAIT dcb.a <= 1'b1;
    ##(n + 1) dcb.b <= 1'b0;
    dcb.q <= ##2 8'h5a;
    dcb.q[3:0] <= ##(WAIT - 1) n;
    repeat (2) ##1;
    fork
      ##4 dcb.a <= 1'b0;
      begin ##0 dcb.b <= 1'b1; end
    join
  end
endmodule

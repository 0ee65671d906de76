module ol_spec_edge (clk, d, mode, q, qb);
  input clk, d, mode;
  output q, qb;
  reg q;
  assign qb = ~q;
  always @(posedge clk) q <= d;
  specify
    (posedge clk => (q +: d)) = (3, 4);
    (negedge clk *> (qb -: d)) = 2;
    (clk => (q : d)) = 5;
    if (mode) (clk => q) = 1;
    if (!mode && d) (posedge clk => (qb : d)) = (2, 2);
    ifnone (clk => q) = 6;
    if (mode == 1'b0) (d => qb) = 1;
  endspecify
endmodule
module ol_spec_edge_tb;
  reg clk, d, mode;
  wire q, qb;
  ol_spec_edge u (clk, d, mode, q, qb);
  initial begin
    clk = 0; d = 1; mode = 1;
    #5 clk = 1;
    #10 if (q !== 1 || qb !== 0) $display("FAILED");
    else $display("PASSED");
  end
endmodule

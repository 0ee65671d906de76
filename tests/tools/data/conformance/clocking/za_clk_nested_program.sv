// Clocking blocks in a program with default clocking, program blocks driving and waiting on
// clocking events, and clocking event names in sequences.
program za_clk_prog (input logic clk, input logic [3:0] q, output logic [3:0] d);
  default clocking za_pc @(posedge clk);
    input #1step q;
    output #1 d;
  endclocking
  sequence za_s_q;
    @(za_pc) q == 4'd3 ##1 q == 4'd4;
  endsequence
  initial begin
    za_pc.d <= 4'd3;
    ##1 za_pc.d <= 4'd4;
    @(za_pc iff za_pc.q == 4'd4);
    wait (za_s_q.triggered);
    $finish;
  end
  assert property (@(za_pc) za_pc.q != 4'hf);
endprogram
module za_clk_nested_program (input logic clk);
  logic [3:0] q, d;
  za_clk_prog u_p (.clk(clk), .q(q), .d(d));
  always_ff @(posedge clk) q <= d;
endmodule

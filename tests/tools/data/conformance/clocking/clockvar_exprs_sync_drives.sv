// Clocking signals bound to expressions (a slice, a concatenation, a hierarchical name), cycle
// delays as statements and intra-assignment cycle delays on synchronous drives.
module ck_clockvar_exprs (input logic clk, input logic [15:0] word, output logic [3:0] nib, output logic a, b);
  logic [7:0] inner;
  clocking cb @(posedge clk);
    input low = word[7:0];
    input both = {word[15:8], inner};
    input peek = ck_clockvar_exprs.inner[0];
    output nib;
    output pair = {a, b};
  endclocking
  default clocking cb;
  int n;
  initial begin
    ##1;
    ##(n + 2);
    cb.nib <= ##2 cb.low[3:0];
    cb.pair <= ##1 2'b10;
    cb.nib[1:0] <= 2'b01;
    ##1 cb.nib <= 4'hf;
    @(cb.both);
    wait (cb.peek);
  end
endmodule

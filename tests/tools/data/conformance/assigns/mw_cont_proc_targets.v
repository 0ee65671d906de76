// Continuous assignments to concatenations with part and bit selects, several assignments in
// one statement with a strength and a delay, procedural assignments to concatenations of
// registers with an indexed part select, and net declarations with an assignment.
module mw_cont_proc_targets (a, b, sel, carry, sum, hi, lo, q);
  input [3:0] a, b;
  input [1:0] sel;
  output carry;
  output [3:0] sum;
  output [1:0] hi, lo;
  output [7:0] q;
  wire [4:0] wide = a + b;
  wire #3 pass = |a, fail = &b;
  wire (strong0, weak1) [3:0] mild = a ^ b;
  reg [7:0] q;
  reg [3:0] r1, r2;
  integer i;
  assign {carry, sum} = a + b;
  assign (pull1, strong0) #(2, 3) hi = a[3:2], lo = {b[1], b[0]};
  always @(a or b or sel) begin
    {r1, r2} = {b, a};
    {q[7:4], q[3:0]} = {r2, r1};
    for (i = 0; i < 4; i = i + 1)
      q[i] = mild[i] ^ pass ^ fail ^ wide[4];
  end
endmodule

// mode: v95
// A gate-level ripple-carry adder built from primitives with unit delays, checked
// exhaustively by a bench that waits out the ripple and compares against the sum operator.
module zy_v95_fa (s, co, a, b, ci);
  output s, co;
  input a, b, ci;
  wire t1, t2, t3;
  xor #1 (t1, a, b);
  xor #1 (s, t1, ci);
  and #1 (t2, a, b);
  and #1 (t3, t1, ci);
  or #1 (co, t2, t3);
endmodule

module zy_v95_gate_adder_bench;
  reg [3:0] a, b;
  reg ci;
  wire [3:0] s;
  wire [4:0] c;
  integer i, errors;
  assign c[0] = ci;
  zy_v95_fa f0 (s[0], c[1], a[0], b[0], c[0]);
  zy_v95_fa f1 (s[1], c[2], a[1], b[1], c[1]);
  zy_v95_fa f2 (s[2], c[3], a[2], b[2], c[2]);
  zy_v95_fa f3 (s[3], c[4], a[3], b[3], c[3]);
  initial begin
    errors = 0;
    for (i = 0; i < 512; i = i + 1) begin
      {ci, a, b} = i;
      #12;
      if ({c[4], s} !== a + b + ci) begin
        errors = errors + 1;
        $display("FAILED %h + %h + %b = %h", a, b, ci, {c[4], s});
      end
    end
    if (errors == 0) $display("PASSED");
  end
endmodule

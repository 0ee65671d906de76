// Loops with odd forms: a for whose initial and step assignments are to other variables or
// bits, a real loop variable, while with an x condition, forever left by a disable in a
// nested block, and loops over memories from the top address down.
module zy_proc_loops_odd;
  integer i, j;
  real r;
  reg [3:0] v;
  reg [7:0] mem [7:0];
  reg [1:0] c;
  initial begin
    j = 0;
    for (i = 10; j < 3; j = j + 1) i = i - 1;
    if (i !== 7) $display("FAILED 1");
    for (v[0] = 0; v[0] == 0; v[0] = 1) j = j + 1;
    for (r = 0.0; r < 1.0; r = r + 0.25) j = j + 1;
    if (j !== 8) $display("FAILED 2 %0d", j);
    c = 2'bx1;
    while (c[1]) j = 100;             // x is false
    if (j !== 8) $display("FAILED 3");
    begin : out
      forever begin : inner
        j = j - 1;
        if (j == 2) disable out;
      end
    end
    for (i = 7; i >= 0; i = i - 1) mem[i] = i << 4;
    i = 8;
    while (i > 0) begin
      i = i - 1;
      if (mem[i] !== i * 16) $display("FAILED 4 %0d", i);
    end
    $display("PASSED");
  end
endmodule

// A signed shift-and-add multiplier written with arithmetic shifts, $signed and sign
// extension by replication, checked against the * operator over a sweep of operands.
module zy_rtl_shift_add_multiply;
  function signed [15:0] smul;
    input signed [7:0] a;
    input signed [7:0] b;
    integer k;
    reg signed [15:0] acc, addend;
    begin
      acc = 0;
      addend = {{8{a[7]}}, a};
      for (k = 0; k < 7; k = k + 1) begin
        if (b[k]) acc = acc + addend;
        addend = addend <<< 1;
      end
      if (b[7]) acc = acc - addend;         // the sign bit weighs -2**7
      smul = acc;
    end
  endfunction
  integer x, y, bad;
  reg signed [7:0] sa, sb;
  reg signed [15:0] want;
  initial begin
    bad = 0;
    for (x = -128; x < 128; x = x + 17)
      for (y = -128; y < 128; y = y + 13) begin
        sa = x; sb = y;
        want = sa * sb;
        if (smul(sa, sb) !== want) bad = bad + 1;
        if ((want >>> 8) !== $signed(want[15:8])) bad = bad + 1;
      end
    if (bad) $display("FAILED %0d", bad);
    else $display("PASSED");
  end
endmodule

// Function and task formals of every kind: real, realtime, time and integer inputs and
// outputs, ANSI formals with signed ranges, non-ANSI inputs interleaved with local
// declarations, and an automatic task with output reg formals.
module zy_tf_port_kinds_mixed;
  function real mean;
    input real a;
    real sum;
    input real b;
    integer unused;
    begin
      sum = a + b;
      mean = sum / 2.0;
    end
  endfunction
  function time delta(input time t0, input time t1);
    delta = t1 > t0 ? t1 - t0 : t0 - t1;
  endfunction
  function integer clamp(input integer v, input integer lo, input integer hi);
    clamp = v < lo ? lo : v > hi ? hi : v;
  endfunction
  function signed [4:0] widen(input reg signed [3:0] v);
    widen = v;
  endfunction
  task split_real(input realtime v, output integer whole, output real frac);
    begin
      whole = $rtoi(v);
      frac = v - whole;
    end
  endtask
  task automatic nibbles(input [7:0] v, output reg [3:0] hi, output reg [3:0] lo);
    begin
      hi = v[7:4];
      #1 lo = v[3:0];
    end
  endtask
  integer w;
  real f;
  reg [3:0] h, l;
  initial begin
    if (mean(1.0, 2.0) != 1.5) $display("FAILED 1");
    if (delta(10, 4) !== 6) $display("FAILED 2");
    if (clamp(-5, 0, 9) !== 0 || clamp(12, 0, 9) !== 9) $display("FAILED 3");
    if (widen(-4'sd8) !== -5'sd8) $display("FAILED 4");
    split_real(2.75, w, f);
    if (w !== 2 || f != 0.75) $display("FAILED 5");
    nibbles(8'h9c, h, l);
    if (h !== 4'h9 || l !== 4'hc) $display("FAILED 6");
    $display("PASSED");
  end
endmodule

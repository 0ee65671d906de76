// mode: v95
module ol_v95_tfports;
  function real half;
    input x;
    real x;
    half = x / 2.0;
  endfunction
  function integer absval;
    input v;
    integer v;
    absval = v < 0 ? -v : v;
  endfunction
  task stamp;
    input a;
    output b;
    integer a;
    time b;
    b = a * 10;
  endtask
  time t;
  initial begin
    if (half(3.0) != 1.5) $display("FAILED real input declared after the input");
    if (absval(-2) !== 2) $display("FAILED integer input declared after the input");
    stamp(3, t);
    if (t !== 30) $display("FAILED time output");
    $display("PASSED");
  end
endmodule

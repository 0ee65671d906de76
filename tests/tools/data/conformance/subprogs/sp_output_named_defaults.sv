// A task and a function with output and inout arguments beside defaulted inputs, called
// with named bindings that leave the defaults and with positional calls skipping them.
module sp_ond_top;
  task automatic split(input int v, output int hi, output int lo, input int shift = 4);
    hi = v >> shift;
    lo = v & ((1 << shift) - 1);
  endtask
  function automatic bit step(inout int acc, input int by = 1, input int limit = 10);
    acc += by;
    return acc > limit;
  endfunction
  int h, l, acc;
  bit over;
  initial begin
    split(.v(8'hA5), .hi(h), .lo(l));
    split(8'hA5, h, l, 2);
    split(.lo(l), .hi(h), .v(3), .shift(1));
    over = step(acc);
    over = step(acc, , 3);
    over = step(.acc(acc), .limit(5));
  end
endmodule

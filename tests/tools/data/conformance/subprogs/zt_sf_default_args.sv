// Argument defaults that refer to earlier arguments and to module items, directions carried
// from one formal to the next, and named binding that skips defaulted formals.
module zt_sf_default_args;
  int base = 10;
  function automatic int span(int lo, int hi = lo + 8, int step = (hi - lo) / 4);
    return (hi - lo) / (step ? step : 1);
  endfunction
  function automatic void split(input int v, output int q, r, input int d = 3);
    q = v / d;
    r = v % d;
  endfunction
  task automatic fill(ref int dst [$], input int n = base, int val = n * 2);
    repeat (n) dst.push_back(val);
  endtask
  int a, b, c;
  int q [$];
  initial begin
    a = span(1);
    a = span(1, 17);
    a = span(.lo(0), .step(2));
    a = span(.hi(40), .lo(4));
    split(17, b, c);
    split(.v(20), .d(6), .q(b), .r(c));
    fill(q);
    fill(q, 2);
    fill(.dst(q), .val(7));
    fill(q, , 1);
  end
endmodule

// Functions returning an unpacked array type, a struct, an enum, a queue and a class handle,
// with the results used directly in expressions and selects.
module sp_aggregate_returns;
  typedef int quad_t [4];
  typedef struct { int lo, hi; } span_t;
  typedef enum { IDLE, BUSY } mode_t;
  typedef int iq_t [$];
  class box; int v = 9; endclass
  function automatic quad_t ramp(int base);
    foreach (ramp[i]) ramp[i] = base + i;
  endfunction
  function automatic span_t span(int a, int b); return '{lo: a, hi: b}; endfunction
  function automatic mode_t mode_of(bit b); return b ? BUSY : IDLE; endfunction
  function automatic iq_t upto(int n); for (int i = 0; i < n; i++) upto.push_back(i); endfunction
  function automatic box make(); make = new; endfunction
  int r;
  quad_t qd;
  initial begin
    qd = ramp(2);
    r = qd[3] + span(1, 2).hi + int'(mode_of(1)) + upto(4).size() + make().v;
  end
endmodule

// Functions returning queues, dynamic arrays and structs through typedefs: built with
// push_back on the function's own name, returned as an empty concatenation, concatenated at
// the call, and a task with an output formal of a queue type.
module zr_qr_top;
  typedef int iq_t [$];
  typedef byte bd_t [];
  typedef struct { int lo, hi; } span_t;
  function automatic iq_t upto(int n);
    for (int i = 0; i < n; i++) upto.push_back(i);
  endfunction
  function automatic iq_t none();
    return {};
  endfunction
  function automatic bd_t bytes_of(int v);
    return {>>{v}};
  endfunction
  function automatic span_t span(iq_t q);
    iq_t lo = q.min(), hi = q.max();
    return '{lo[0], hi[0]};
  endfunction
  task automatic fill(output iq_t q, input int n);
    q = upto(n);
  endtask
  iq_t q;
  bd_t b;
  span_t s;
  initial begin
    q = upto(3);
    q = {upto(1), none(), upto(2)};
    b = bytes_of(32'h01020304);
    s = span(q);
    fill(q, 4);
    $display("%p %p %p", q, b, s);
  end
endmodule

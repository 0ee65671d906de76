// hdlx2: -m sv2017 --var-usage
// A queue is written at an index from 0 to one past its end: a constant negative index, or
// '$ + n' with n above 1, is warned about. Reads, in-range writes and dynamic arrays are not.
module s41_queue_write_index_clean;
  int q[$];
  int d[];
  int v;
  initial begin
    q[0] = 1;
    q[$] = 2;
    q[$+1] = 3;
    q[$-1] = 4;
    d[0] = 5;
    v = q[$+2];
  end
endmodule
module neg_s41_queue_write_index;
  localparam int N = -2;
  int q[$];
  initial begin
    q[-1] = 1;
    q[$+2] = 3;
    q[N] = 4;
    q[-1] <= 5;
  end
endmodule

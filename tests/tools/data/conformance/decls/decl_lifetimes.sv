module de_lifetimes;
  static int s_cnt;
  int arr [3];
  const int C = 3;
  localparam int C0 = 2;
  localparam int LP = C0 + 1;
  function automatic int f(int x);
    static int calls;
    int local_v = x * 2;
    calls++;
    return local_v + calls;
  endfunction
  task static t();
    int persistent;
    automatic int fresh = 1;
    persistent += fresh;
  endtask
  initial begin : named
    static int in_block = 5;
    automatic int tmp;
    tmp = in_block + f(1);
    s_cnt = tmp;
  end
  always @(s_cnt) begin
    var int v = 0;
    v++;
  end
endmodule

// Constants, static and automatic variables in blocks, with initialisers and a const of a class handle.
module dc_const_lifetimes;
  class k_c; int v; endclass
  const int LIMIT = 10;
  const k_c handle = new;
  initial begin
    static int seen = 0;
    automatic int step = 2;
    const automatic int local_c = LIMIT + step;
    seen += local_c;
    handle.v = seen;
  end
endmodule

// const and var declarations, static and automatic variables in blocks, functions and tasks,
// variables declared in unnamed and named blocks, and initialisers of each lifetime.
module zv_cvl_top;
  const int LIMIT = 4;
  var logic [1:0] v;
  var x_implicit;
  static int s_count;
  function automatic int bump(int by);
    static int total = 0;
    int local_one = by;
    total += local_one;
    return total;
  endfunction
  task static ticker();
    automatic int step = 1;
    s_count += step;
  endtask
  initial begin
    automatic int k = LIMIT;
    for (int j = 0; j < k; j++) begin
      automatic int inner = j * 2;
      static int keep;
      keep += inner;
    end
    begin : named
      const byte c = 8'd3;
      var bit [3:0] w = c;
      v = w[1:0];
    end
    ticker();
    x_implicit = bump(2) == bump(0);
    $display("%0d %b %0d", s_count, v, named.c);
  end
endmodule

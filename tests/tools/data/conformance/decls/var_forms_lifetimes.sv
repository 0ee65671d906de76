// var declarations with and without a data type, const variables, static and automatic
// variables in blocks and subprograms, and initialisers of each.
module de_var_forms;
  var v1;
  var [7:0] v8 = 8'h0f;
  var logic signed [3:0] vs;
  var int vi = 5;
  var enum bit {VA, VB} ve;
  const int ci = 7;
  const var logic [1:0] cv = 2'b10;
  int si = 1;
  task automatic t(output int o);
    static int calls = 0;
    automatic int local_v = calls;
    const int step = 2;
    calls += step;
    o = local_v;
  endtask
  function static int f();
    int kept;
    automatic int fresh = 1;
    kept += fresh;
    return kept;
  endfunction
  initial begin : blk
    automatic int a = ci;
    static var logic [1:0] b = cv;
    int o;
    t(o);
    vi = f() + a + b + si + int'(ve) + v8 + vs + v1;
  end
endmodule

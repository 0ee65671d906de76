// Data declarations with every order-preserving combination of const, var and a lifetime,
// in a module, a function, a task and a block, with implicit and explicit types.
module q4_ddq_top;
  const var logic [1:0] c = 2'b01;
  var static int s;
  const static int cs = 3;
  const var static bit [3:0] cvs = 4'd2;
  var [1:0] vi;
  var signed [2:0] vs;
  function automatic int f();
    const automatic int ca = 2;
    var automatic logic va;
    const var int cv = 1;
    var static byte sb;
    return ca + cv;
  endfunction
  task automatic t(output int o);
    const var automatic int k = 4;
    var static shortint ss;
    o = k + ss;
  endtask
  initial begin : blk
    const int local_c = 5;
    var automatic int av = local_c;
    automatic int plain = av;
    s = f() + plain + cs + cvs + c;
    t(s);
  end
endmodule

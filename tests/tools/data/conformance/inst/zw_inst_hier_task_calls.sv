// Tasks and functions called through instance names and upward module names, and a
// hierarchical name as a task argument.
module zw_i5_mem;
  logic [7:0] m [0:3];
  task automatic put(input int a, input logic [7:0] v); m[a] = v; endtask
  function automatic logic [7:0] get(int a); return m[a]; endfunction
endmodule
module zw_i5_user;
  initial zw_i5_top.mem.put(1, 8'h5a);
endmodule
module zw_i5_top;
  zw_i5_mem mem ();
  zw_i5_user user ();
  logic [7:0] r;
  initial begin
    mem.put(0, 8'h11);
    r = mem.get(0);
    mem.put(2, mem.m[0]);
  end
endmodule

// Typedef'd virtual-interface formals by output, ref and inout, given variables.
interface k45q14_if (input logic clk); logic d; endinterface
typedef virtual k45q14_if k45q14_vi;
module k45q14_top;
  logic clk;
  k45q14_if bus (clk);
  k45q14_vi keep = bus;
  task automatic get(output k45q14_vi v);
    v = keep;
  endtask
  task automatic swap(ref k45q14_vi a, ref k45q14_vi b);
    k45q14_vi t = a;
    a = b;
    b = t;
  endtask
  function automatic void fill(inout k45q14_vi v);
    if (v == null) v = keep;
  endfunction
  initial begin
    k45q14_vi x, y;
    get(x);
    swap(x, y);
    fill(y);
  end
endmodule

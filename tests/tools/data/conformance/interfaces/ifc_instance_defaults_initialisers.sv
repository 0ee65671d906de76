// Interface instances as defaults of virtual-interface formals (typed directly and by a
// typedef), as initial values of properties of a class declared in the module, and given
// through a conditional, an array element and a hierarchical path.
interface k45q11_if (input logic clk); logic d; endinterface
typedef virtual k45q11_if k45q11_vi;
module k45q11_top;
  logic clk, c;

  k45q11_if bus (clk), bus2 (clk);
  k45q11_if arr [2] (clk);
  k45q11_vi v;
  function automatic void use_vif(k45q11_vi x = bus);
    v = x;
  endfunction
  function automatic void use_dvif(virtual k45q11_if x = bus2);
    v = x;
  endfunction
  class k45q11_local;
    k45q11_vi lv = bus;
    virtual k45q11_if dv = bus2;
  endclass
  k45q11_local l = new();
  initial begin
    use_vif();
    use_dvif();
    use_vif(c ? bus : bus2);
    use_vif(arr[1]);
    v = k45q11_top.bus;
    v = arr[0];
  end
endmodule

// Virtual interfaces of parameterised interfaces: positional and named parameters, type
// parameters, modport forms, class members typed by the class's own parameter, and
// assignments from instances given the same parameters in other forms.
interface zt_vip_bus #(parameter int W = 8, parameter type T = logic [W-1:0]) (input logic clk);
  T data;
  modport mp(input data);
endinterface
module zt_vip_top;
  logic clk;
  zt_vip_bus #(16) b16 (clk);
  zt_vip_bus #(.W(16)) b16n (clk);
  zt_vip_bus b8 (clk);
  zt_vip_bus #(.T(byte)) bb (clk);
  class agent_c #(int W = 8);
    virtual zt_vip_bus #(W) vif;
    virtual zt_vip_bus #(W).mp mon;
    function new(virtual zt_vip_bus #(W) v); vif = v; mon = v; endfunction
  endclass
  virtual zt_vip_bus #(16) v16 = b16;
  virtual zt_vip_bus #(.W(16)).mp m16;
  virtual zt_vip_bus v8;
  virtual zt_vip_bus #(.T(byte)) vb;
  agent_c #(16) a16;
  initial begin
    v16 = b16n;
    m16 = b16;
    v8 = b8;
    vb = bb;
    a16 = new(b16);
  end
endmodule

// hdlx2: -m sv2017 --var-usage
// 'this' names the class around it and 'super' its base; outside a class they name nothing.
// A base given by a type parameter is taken as it stands.
class ks_base; int v; function void f(); endfunction endclass
class ks_derived extends ks_base;
  int w;
  function void f(); super.f(); this.w = super.v; endfunction
  function ks_derived self(); return this; endfunction
endclass
class ks_generic #(type T = ks_base) extends T;
  function void g(); super.f(); endfunction
endclass
module ks_clean; ks_derived d; initial begin d = new; d.f(); end endmodule

module ks_this_outside; int x; initial x = this.x; endmodule
module ks_super_outside; int y; initial begin y = super.y; end endmodule
module ks_this_alone; initial $display("%p", this); endmodule

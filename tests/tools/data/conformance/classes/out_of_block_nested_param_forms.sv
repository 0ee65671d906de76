// Out-of-block definitions of a parameterised class's methods and of its nested class's
// methods and static task: return types through the class scope, the class named with and
// without its parameters, and calls through a specialisation.
class r44_ob_o #(int P = 1);
  class inner;
    extern function int f();
    extern static task t(output int v);
  endclass
  extern function inner make();
  typedef int val_t;
  extern function val_t get();
endclass
function int r44_ob_o::inner::f(); return P; endfunction
task r44_ob_o::inner::t(output int v); v = 1; endtask
function r44_ob_o::inner r44_ob_o::make(); inner i = new(); return i; endfunction
function r44_ob_o::val_t r44_ob_o#(P)::get(); return P; endfunction
module r44_ob_m;
  r44_ob_o #(3) o = new();
  int v;
  initial begin v = o.make().f() + o.get(); r44_ob_o#(3)::inner::t(v); end
endmodule

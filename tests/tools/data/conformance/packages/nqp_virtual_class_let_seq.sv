// Packages of verification items: a virtual class with a pure method implemented in a
// module, an enum variable, a task, a let and a sequence, the package reached through a
// wildcard import.
package nqp_vitems;
  virtual class base; pure virtual function void f(); endclass
  typedef enum logic {OFF, ON} sw_t;
  sw_t pkg_state = OFF;
  task automatic wait_n(int n); repeat (n) #1; endtask
  let mx(a, b) = a > b ? a : b;
  sequence s_rise(x); !x ##1 x; endsequence
endpackage
module nqp_vitems_use;
  import nqp_vitems::*;
  class impl extends base; virtual function void f(); endfunction endclass
  initial begin
    impl i = new;
    i.f();
    wait_n(mx(2, 3));
    pkg_state = ON;
  end
endmodule

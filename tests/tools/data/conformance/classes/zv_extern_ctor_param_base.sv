// An extern constructor of a parameterised subclass defined outside the class, calling
// the constructor of its specialised base with arguments.
class zv_ec_base #(type T = int);
  T first;
  function new(T f);
    first = f;
  endfunction
endclass

class zv_ec_sub #(type T = int, int K = 2) extends zv_ec_base #(T);
  T more[K];
  extern function new(T f, T rest = T'(1));
  extern virtual function T sum();
endclass

function zv_ec_sub::new(T f, T rest = T'(1));
  super.new(f);
  foreach (more[i]) more[i] = rest;
endfunction

function zv_ec_sub::T zv_ec_sub::sum();
  sum = first;
  foreach (more[i]) sum += more[i];
endfunction

module zv_ec_top;
  zv_ec_sub #(int, 3) s = new(10);
  initial $display("%0d", s.sum());
endmodule

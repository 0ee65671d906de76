// Typed constructor calls of a derived class and of a specialised parameterised class into a base handle.
module cl_typed_new;
  class base_c;
    int v;
  endclass
  class der_c extends base_c;
    function new(); v = 1; endfunction
  endclass
  class pder_c #(int P = 1) extends base_c;
    function new(int extra = 0); v = P + extra; endfunction
  endclass
  base_c h, k;
  initial begin
    h = der_c::new;
    k = pder_c#(2)::new(3);
  end
endmodule

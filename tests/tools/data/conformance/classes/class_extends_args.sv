// A class passing constructor arguments in its extends clause, and one passing them through its own constructor.
module cl_extends_args;
  class base_c;
    int w;
    function new(int w); this.w = w; endfunction
  endclass
  class der_c extends base_c(8);
  endclass
  class def_c extends base_c;
    function new(int w = 3); super.new(w); endfunction
  endclass
  der_c d;
  def_c e;
  initial begin
    d = new;
    e = new(5);
  end
endmodule

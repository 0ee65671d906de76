// Class constants: global constants with initialisers, instance constants assigned once
// in the constructor, static constants read through the class scope.
module zt_cl_const_props;
  class cfg_c;
    const int id;
    const string tag = "cfg";
    static const int MAX = 16;
    localparam int WIDTH = 8;
    logic [WIDTH-1:0] data;
    function new(int i);
      id = i;
    endfunction
    function int limit(); return MAX - id; endfunction
  endclass
  cfg_c c;
  int n;
  initial begin
    c = new(3);
    n = c.id + cfg_c::MAX + c.limit() + cfg_c::WIDTH;
    c.data = cfg_c::WIDTH'(n);
    $display("%s", c.tag);
  end
endmodule

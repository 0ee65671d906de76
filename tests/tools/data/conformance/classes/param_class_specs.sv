// Parameterised classes specialised by value and type, with a static member per specialisation and a typedef of one.
module cl_param_specs;
  class stack_c #(type T = int, int DEPTH = 4);
    static int instances;
    T items [$:DEPTH-1];
    function void push(T v); items.push_back(v); endfunction
  endclass
  typedef stack_c #(byte, 2) bstack_t;
  stack_c s_default;
  stack_c #(string) s_str;
  bstack_t s_byte;
  int n;
  initial begin
    s_default = new;
    s_str = new;
    s_byte = new;
    s_str.push("x");
    s_byte.push(8'd1);
    n = stack_c#(string)::instances + bstack_t::instances;
  end
endmodule

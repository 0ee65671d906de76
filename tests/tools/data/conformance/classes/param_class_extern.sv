module cl_param_ext;
  class Stack #(type T = int, int DEPTH = 8);
    local T items [$];
    extern function void push(T v);
    extern function T pop();
    extern static function int capacity();
  endclass
  function void Stack::push(T v);
    if (items.size() < DEPTH) items.push_back(v);
  endfunction
  function Stack::T Stack::pop();
    return items.pop_back();
  endfunction
  function int Stack::capacity();
    return DEPTH;
  endfunction
  typedef Stack #(byte, 4) byte_stack_t;
  Stack #(.T(logic [7:0]), .DEPTH(2)) s8;
  byte_stack_t bs;
  Stack s_default;
  int n;
  initial begin
    s8 = new;
    bs = new();
    s_default = new;
    s8.push(8'h5);
    bs.push(3);
    n = s8.pop();
    n = Stack #(int, 16)::capacity();
    n = byte_stack_t::capacity();
  end
endmodule

module cl_param;
  class Stack #(type T = int, int DEPTH = 8);
    T items [$];
    function void push(T v);
      if (items.size() < DEPTH) items.push_back(v);
    endfunction
    function T pop();
      return items.pop_back();
    endfunction
    static function int depth();
      return DEPTH;
    endfunction
  endclass
  class Pair #(type A = int, type B = A);
    A first;
    B second;
  endclass
  typedef Stack #(string, 4) str_stack_t;
  Stack #(int) si;
  Stack #(.T(logic [7:0]), .DEPTH(2)) sb;
  str_stack_t ss;
  Pair #(int, real) pr;
  int n;
  initial begin
    si = new;
    si.push(3);
    n = si.pop();
    sb = new();
    ss = new;
    ss.push("a");
    n = Stack #(int, 16)::depth();
    pr = new;
    pr.second = 1.5;
  end
endmodule

// Functions returning structs, unpacked arrays through a typedef, queues, strings, classes and enums.
module sp_return_types;
  typedef struct { int a, b; } pair_t;
  typedef int four_t [4];
  typedef int q_t [$];
  typedef enum { OFF, ON } sw_t;
  class box_c; int v; endclass
  function pair_t mk_pair(int a); return '{a, a + 1}; endfunction
  function four_t mk_four(); return '{default: 7}; endfunction
  function q_t mk_q(int n); for (int i = 0; i < n; i++) mk_q.push_back(i); endfunction
  function string mk_str(); return "s"; endfunction
  function box_c mk_box(); mk_box = new; endfunction
  function sw_t flip(sw_t s); return s == ON ? OFF : ON; endfunction
  function logic signed [7:0] neg(logic signed [7:0] v); return -v; endfunction
  pair_t p;
  four_t f;
  q_t q;
  initial begin
    p = mk_pair(1);
    f = mk_four();
    q = mk_q(3);
    $display(mk_str(), mk_box().v, flip(ON), neg(8'sd3));
  end
endmodule

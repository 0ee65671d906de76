// Out-of-block bodies of nested and parameterised classes: constructors with defaults,
// extern constraints, return types through the class scope, super calls.
class zs_on_base #(int N = 4);
  typedef logic [N-1:0] data_t;
  localparam int HALF = N / 2;
  rand data_t d;
  extern function new(int seed = HALF);
  extern virtual function data_t peek();
  extern constraint c_small;
  class node;
    data_t val;
    extern function data_t twice();
  endclass
endclass

function zs_on_base::new(int seed = HALF);
  d = data_t'(seed);
endfunction
function zs_on_base::data_t zs_on_base::peek();
  return d;
endfunction
constraint zs_on_base::c_small { d < N * 2; }
function zs_on_base::data_t zs_on_base::node::twice();
  return val << 1;
endfunction

class zs_on_ext #(int M = 8) extends zs_on_base #(M);
  extern virtual function data_t peek();
endclass
function zs_on_ext::data_t zs_on_ext::peek();
  return super.peek() + data_t'(HALF + M);
endfunction

module zs_on_top;
  zs_on_ext #(6) e = new;
  zs_on_base #(3)::node n = new;
  initial $display("%0d %0d", e.peek(), n.twice());
endmodule

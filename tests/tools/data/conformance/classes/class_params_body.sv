// Class-body parameters and localparams, type parameters with defaults from earlier ones and $bits of them.
module cl_params_body;
  class fmt_c #(int W = 8, type T = logic [W-1:0]);
    parameter int DEPTH = 2 * W;
    localparam int HALF = W / 2;
    T data [DEPTH];
    function int bits(); return $bits(T) + HALF; endfunction
  endclass
  fmt_c #(4) f;
  int n;
  initial begin
    f = new;
    n = f.bits() + fmt_c#(4)::DEPTH;
  end
endmodule

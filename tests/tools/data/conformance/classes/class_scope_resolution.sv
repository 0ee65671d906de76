// Class scope resolution to enums, typedefs, parameters and nested classes declared in a class.
module cl_scope_res;
  class outer_c #(int P = 2);
    typedef enum { RED, GREEN } col_t;
    typedef logic [P-1:0] vec_t;
    localparam int Q = P + 1;
    class inner_c;
      int x = Q;
    endclass
  endclass
  outer_c#()::col_t c = outer_c#()::GREEN;
  outer_c#(4)::vec_t v;
  outer_c#()::inner_c i;
  int n;
  initial begin
    i = new;
    n = outer_c#(3)::Q + i.x + $bits(v);
  end
endmodule

package pk_scope;
  typedef struct packed { logic a; logic [2:0] b; } rec_t;
  class Obj; static int n; endclass
  localparam rec_t INIT = '{a: 1, b: 3};
endpackage
module pk_scope_user;
  pk_scope::rec_t r = pk_scope::INIT;
  pk_scope::Obj o;
  logic [$bits(pk_scope::rec_t)-1:0] flat;
  initial begin
    pk_scope::Obj::n = 1;
    flat = r;
  end
endmodule

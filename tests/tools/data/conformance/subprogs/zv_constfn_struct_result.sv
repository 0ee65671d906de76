// A constant function returning a struct, with a local array, a loop left by break, a case,
// a while loop and system functions, used whole, through a member of its result and through
// a member of a parameter in constant expressions.
module zv_cfs_top;
  typedef struct { int a; int b; } ab_t;
  function automatic ab_t mk(int v);
    ab_t r;
    int tbl [4];
    for (int i = 0; i < 4; i++) begin
      tbl[i] = i * v;
      if (i == 2) break;
    end
    case (v)
      1: r.a = 1;
      default: r.a = tbl[2];
    endcase
    r.b = $clog2(v + 1) + $bits(r);
    while (r.b > 10) r.b -= 10;
    return r;
  endfunction
  localparam ab_t P = mk(3);
  localparam int Q = mk(3).a;
  localparam int R = P.b;
  logic [Q:0] v;
  initial $display("%p %0d %0d %0d", P, Q, R, $bits(v));
endmodule

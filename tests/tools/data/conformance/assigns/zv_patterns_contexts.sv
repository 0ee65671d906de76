// Assignment patterns in every context: declarations, parameters, arguments, returns, case
// items, comparisons, nested with replication, as targets, and typed patterns.
module zv_pcx_top;
  typedef struct { int x, y; } pt_t;
  typedef int quad_t [4];
  localparam pt_t ORIGIN = '{0, 0};
  parameter quad_t Q = '{4{1}};
  pt_t p = '{x: 1, y: 2};
  int a, b;
  function automatic pt_t mk(pt_t base = '{default: 9});
    return '{base.x + 1, base.y};
  endfunction
  initial begin
    p = mk('{3, 4});
    p = mk();
    '{a, b} = p;
    '{b, a} = pt_t'{5, 6};
    if (p == '{4, 4}) a = 0;
    if (Q != '{1, 1, 1, 1}) b = 0;
    case (p)
      '{0, 0}: a = 1;
      ORIGIN, '{1, 1}: a = 2;
      default: a = 3;
    endcase
    $display("%p %0d %0d %p", p, a, b, quad_t'{0: 1, default: 2});
  end
endmodule

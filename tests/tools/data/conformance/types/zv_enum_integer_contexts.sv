// Enums in the contexts that take their integer value: conditional operands of one enum type,
// ordering against another enum's name, integer arguments, array indices, loop bounds, case
// items written as integers, inside ranges, casts between enum types and arithmetic.
module zv_eic_top;
  typedef enum {A, B, C} e_t;
  typedef enum {X, Y} f_t;
  e_t e, e2 = C;
  f_t f;
  e_t arr [2] = '{A, B};
  int tbl [3], n;
  bit c;
  function automatic int take(int v); return v; endfunction
  initial begin
    e = c ? A : e2;
    e = c ? arr[0] : arr[1];
    if (e < Y) n++;
    n = take(e);
    tbl[B] = 1;
    tbl[e] = 2;
    for (int i = 0; i < C; i++) n++;
    case (e)
      0: n = 0;
      B: n = 1;
      3'd2: n = 2;
    endcase
    if (e inside {[0:1], C}) n++;
    e = e_t'(f);
    f = f_t'(e == A);
    n = e + f;
    $display("%0d", n);
  end
endmodule

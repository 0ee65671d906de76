// Deferred immediate assertions inside a function called from always_comb, and immediate
// assertions with action blocks inside class methods.
class r44_da_chk;
  int errors;
  function void check_range(int v, int lo, int hi);
    a_lo: assert (v >= lo) else errors++;
    a_hi: assert (v <= hi) else begin
      errors++;
      $warning("%0d above %0d", v, hi);
    end
  endfunction
endclass
module r44_da_top (input logic [7:0] a, b, output logic [8:0] s);
  function automatic logic [8:0] add(logic [7:0] x, y);
    a_no_x: assert #0 (!$isunknown({x, y}));
    a_fin: assert final (x + y <= 9'h1fe) else $error("overflow");
    return x + y;
  endfunction
  always_comb s = add(a, b);
  initial begin
    r44_da_chk c = new();
    c.check_range(5, 0, 4);
  end
endmodule

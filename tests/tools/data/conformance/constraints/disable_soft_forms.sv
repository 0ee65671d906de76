// mode: sv2012
// soft constraints in implications, in foreach and on a dist, and disable soft of a whole array and of scalars.
module ze_disable_soft;
  class s_c;
    rand int x, y;
    rand bit [3:0] v [4];
    constraint prefs {
      soft x dist { [0:9] := 1, [10:99] :/ 1 };
      (x > 50) -> soft y == 0;
      foreach (v[i]) soft v[i] == i;
    }
  endclass
  class t_c extends s_c;
    constraint override { disable soft v; v[1] == 9; disable soft y; y > 3; }
  endclass
  t_c o;
  initial begin
    o = new;
    void'(o.randomize());
    void'(o.randomize() with { disable soft x; x == 7; });
  end
endmodule

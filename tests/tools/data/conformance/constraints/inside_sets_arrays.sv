// inside with value lists, ranges, open bounds, an unpacked array as a set, its negation and
// inside in an implication, all in constraints.
module cr_inside_sets;
  class pick;
    int allowed [] = '{2, 4, 8};
    rand int v, w, x;
    rand byte b;
    constraint c1 { v inside { 1, [5:7], allowed }; }
    constraint c2 { !(w inside { [$:0], [100:$] }); }
    constraint c3 { b inside { [-4:4] } -> x inside { allowed[0], allowed[1] }; }
    constraint c4 { x inside { v, w, v + w }; }
  endclass
  pick p;
  initial begin
    p = new;
    void'(p.randomize());
  end
endmodule

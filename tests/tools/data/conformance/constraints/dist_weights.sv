// dist with := and :/ weights on values and ranges, a default weight-free item and weights from variables.
module cn_dist_weights;
  class d_c;
    rand int a, b;
    rand bit [3:0] c;
    int w = 3;
    constraint ka { a dist { 0 := 1, [1:10] :/ 4, 11 := w }; }
    constraint kb { b dist { [0:3] := 2, [4:7] :/ w + 1 }; }
    constraint kc { c dist { 4'h0, 4'hf := 5 }; }
  endclass
  d_c o;
  initial begin
    o = new;
    void'(o.randomize());
  end
endmodule

// Nested foreach loops over two arrays, dist under an implication and under if, and unique inside a conditional block.
module ze_nested_foreach;
  class n_c;
    rand bit [3:0] a [3], b [2];
    rand bit mode;
    rand bit [7:0] x, y, z;
    constraint pairs { foreach (a[i]) foreach (b[j]) a[i] != b[j]; }
    constraint weights { mode -> x dist { 0 := 1, [1:255] :/ 3 }; if (!mode) y dist { [0:9] := 1, 10 := 5 }; }
    constraint apart { if (mode) { unique { x, y, z }; } else z == 0; }
  endclass
  n_c o = new;
  initial void'(o.randomize());
endmodule

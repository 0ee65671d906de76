// Library map text read with the sources: library declarations with one or several
// patterns, quoted or not, with '...', '?' and '..', an include-directory list, and an
// included map file. No pattern names a file of the corpus, so every unit stays in the
// work library.
library lmap_rtl_lib lmap_nowhere/rtl/*.v;
library lmap_gate_lib lmap_nowhere/gates/*.vg, lmap_nowhere/gates/extra/*.vg -incdir lmap_nowhere/inc;
library lmap_quoted_lib "lmap_nowhere/quoted dir/*.v";
library lmap_deep_lib lmap_nowhere/.../cell?.v, ../lmap_nowhere/*.vlib;
include lmap_extra.map;
module lmap_top (input a, output y);
  assign y = ~a;
endmodule

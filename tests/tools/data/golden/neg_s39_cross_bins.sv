// The bins of a cross select through binsof the items of that cross or bins of them; a
// with clause names no cross, and a cross named as a bin value is the enclosing one. A
// variable crossed through its labelled coverpoint may be named either way.
module s39_cross_bins_clean;
  logic clk;
  logic [1:0] a, b, v;
  covergroup cg @(posedge clk);
    pa: coverpoint a { bins lo = {0}; bins hi = {3}; }
    pb: coverpoint b;
    coverpoint v;
    x: cross pa, pb {
      bins one = binsof(pa);
      bins both = binsof(pa.lo) && binsof(pb);
      bins values = binsof(pa) intersect {1} || !binsof(pb) intersect {[0:1]};
      bins by_variable = binsof(a);
      ignore_bins top = binsof(pa.hi);
      bins all = x with (pa > pb);
      bins filtered = binsof(pa) with (pa < 2);
    }
    y: cross v, pa { bins mixed = binsof(v) && binsof(pa.lo); }
    z: cross a, b { bins plain = binsof(a) && binsof(b); }
  endgroup
endmodule
module neg_s39_cross_bins;
  logic clk;
  logic [1:0] a, b, c;
  covergroup cg @(posedge clk);
    pa: coverpoint a { bins lo = {0}; }
    pb: coverpoint b;
    pc: coverpoint c { bins lo = {0}; }
    x: cross pa, pb;
    y: cross pa, pb {
      bins other_point = binsof(pc);
      bins other_bin = binsof(pc.lo);
      bins other_variable = binsof(pa) && binsof(c);
      bins other_cross = x with (pa > 1);
      bins named_cross = binsof(pa) with (pa > y);
    }
  endgroup
endmodule

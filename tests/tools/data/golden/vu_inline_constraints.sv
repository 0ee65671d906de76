// hdlx2: -m sv2017 --var-usage
// Inline constraints follow the rules of constraint blocks; identifiers named as randomize
// arguments count as random.
class packet;
  rand bit [7:0] len;
  randc bit [3:0] tag;
  bit [7:0] plain;
endclass
module tb;
  packet p = new;
  int ok;
  initial begin
    ok = p.randomize() with { len dist {1 := 1, 2 := 3}; };
    ok = p.randomize() with { plain dist {1 := 1}; };
    ok = p.randomize(plain) with { plain dist {1 := 1}; };
    ok = p.randomize() with { tag dist {1 := 1}; };
    ok = p.randomize() with { solve plain before len; };
    ok = p.randomize(plain) with { solve plain before len; };
  end
endmodule

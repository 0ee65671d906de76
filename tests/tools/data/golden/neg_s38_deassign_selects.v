// hdlx2: -m v2001
// A procedural continuous assignment holds a whole variable, so deassign names a whole
// variable too: a bit-select, a part-select or a concatenation with a select is refused.
module s38_deassign_clean;
  reg [3:0] v;
  reg a;
  initial begin
    assign v = 4'h1;
    deassign v;
    assign {a, v} = 5'h3;
    deassign {a, v};
    force v = 4'h2;
    release v;
  end
endmodule
module neg_s38_deassign_selects;
  reg [3:0] v;
  reg a;
  initial begin
    deassign v[0];
    deassign v[2:1];
    deassign {a, v[3]};
  end
endmodule

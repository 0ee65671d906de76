// Implications whose consequent is a set holding further implications and ifs, weights
// given by expressions, and an implication under a foreach inside an if.
module cn_nis_top;
  class cn_nis_pkt;
    rand bit [3:0] kind, len;
    rand bit [1:0] lanes [4];
    rand bit wide;
    int w_short = 3;
    constraint c_nest {
      wide -> { len > 4; kind == 2 -> { len < 12; if (len[0]) kind != 3; } }
      !wide -> len inside {[1:4]};
    }
    constraint c_weights { kind dist { [0:1] := w_short * 2, 2 := w_short + 1, [3:15] :/ 1 }; }
    constraint c_lanes { if (wide) { foreach (lanes[i]) i > 1 -> lanes[i] == lanes[i - 1]; } }
  endclass
  cn_nis_pkt p = new;
  initial if (!p.randomize()) $error("randomize");
endmodule

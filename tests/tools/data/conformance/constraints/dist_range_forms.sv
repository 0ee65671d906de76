// dist items of every form: single values and ranges with := and :/, an open-ended range,
// expressions as weights, and dist inside an implication and a foreach.
module cr_dist_forms;
  class pkt;
    rand bit [7:0] len;
    rand bit [3:0] kind;
    rand int lanes [4];
    int w = 3;
    constraint c_len { len dist { 0 := 1, [1:15] :/ 5, [16:$] := w, 255 :/ w * 2 }; }
    constraint c_kind { kind != 0 -> kind dist { [1:3] := 1, 4 := 10 }; }
    constraint c_lanes { foreach (lanes[i]) lanes[i] dist { [0:9] :/ 1, [10:19] :/ i + 1 }; }
  endclass
  pkt p;
  initial begin
    p = new;
    void'(p.randomize());
  end
endmodule

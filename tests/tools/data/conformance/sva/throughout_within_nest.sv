// throughout and within nested inside each other, with intersect over repetitions and a disable iff around them.
module ze_tw_nest (input logic clk, rst, busy, start, done, err);
  assert property (@(posedge clk) disable iff (rst)
    start |-> (!err throughout (busy [*1:$] ##1 done)) within (start ##[1:20] done));
  assert property (@(posedge clk) start |-> (busy [*2:$]) intersect (##[2:8] done));
  cover property (@(posedge clk) ((start ##1 busy) within (busy [*4])) and (!err throughout busy [*4]));
endmodule

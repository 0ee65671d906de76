interface if_lane;
  logic [3:0] d;
  modport src (output d);
  modport dst (input d);
endinterface
module if_lane_src (if_lane.src p);
  assign p.d = 4'h1;
endmodule
module if_lane_arr_user (if_lane.dst ports [4]);
  logic [3:0] x;
  assign x = ports[0].d | ports[3].d;
endmodule
module if_arrays;
  if_lane lanes [4] ();
  if_lane more [0:1] ();
  genvar i;
  for (i = 0; i < 4; i++) begin : g
    if_lane_src s (lanes[i]);
  end
  if_lane_arr_user u (lanes);
  assign more[0].d = 0;
endmodule

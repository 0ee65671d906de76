// Interface arrays with descending and ascending ranges: a whole array to a port array of
// its size, a part of it to a smaller port array, an element picked by a constant
// expression, and a port array handed on element by element in a loop.
interface zu_ar_lane;
  logic [1:0] sym;
  modport tx (output sym);
endinterface

module zu_ar_drive (zu_ar_lane.tx t);
  assign t.sym = 2'b10;
endmodule

module zu_ar_quad (zu_ar_lane q [3:0]);
  for (genvar i = 0; i < 4; i++) begin : each
    zu_ar_drive d (.t(q[i].tx));
  end
endmodule

module zu_ar_pair (zu_ar_lane p [0:1]);
  assign p[0].sym = 2'b01;
  assign p[1].sym = 2'b11;
endmodule

localparam int ZU_AR_PICK = 5;

module zu_ar_top;
  zu_ar_lane wide [7:0] ();
  zu_ar_lane up [0:5] ();
  zu_ar_quad lowq (.q(wide[3:0]));
  zu_ar_quad highq (.q(wide[7:4]));
  zu_ar_pair pr (.p(up[2:3]));
  zu_ar_drive one (.t(up[ZU_AR_PICK - 1]));
  initial #1 $display("%b %b", wide[6].sym, up[3].sym);
endmodule

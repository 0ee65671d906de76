// Interface ports declared in a body (non-ANSI) as arrays, with and without a modport, two
// names in one declaration, and genvars declared several to a statement iterating over them.
interface q4_nia_ch;
  logic [3:0] d;
  modport rd (input d);
endinterface
module q4_nia_user (lanes, side, a, b);
  q4_nia_ch.rd lanes [4];
  q4_nia_ch side [0:1];
  q4_nia_ch a, b;
  genvar i, j;
  logic [3:0] x [4];
  for (i = 0; i < 4; i++) begin : rd_g
    assign x[i] = lanes[i].d;
  end
  for (j = 0; j < 2; j++) begin : side_g
    assign side[j].d = a.d ^ b.d;
  end
endmodule
module q4_nia_top;
  q4_nia_ch l [4] ();
  q4_nia_ch s [2] ();
  q4_nia_ch a (), b ();
  q4_nia_user u (.lanes(l), .side(s), .a, .b);
endmodule

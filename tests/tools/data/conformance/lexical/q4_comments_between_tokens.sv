// Comments between the tokens of every kind of construct: after unit keywords and names,
// inside parameter and port lists, between a delay's '#' and its value, inside attribute
// instances, between the parts of selects, casts and patterns, inside case items, event
// controls and instance connections, and a line comment ending a directive-free line.
module q4_cbt_leaf /* params */ #(/* first */ parameter int W /* width */ = 4)
  (/* ports */ input logic [W-1:0] /* a */ a, // the input
   output logic /* y */ y /* last */);
  assign /* lhs */ y = /* rhs */ ^a;
endmodule
module
  /* name next */ q4_cbt_top;
  logic [3:0] a;
  logic y, clk;
  int i;
  (* /* inside */ keep /* after name */ = /* value */ 1 *) logic k;
  q4_cbt_leaf /* ovr */ #(/* W */ .W(/* v */ 4)) /* inst */ u (/* c1 */ .a(/* x */ a), .y /* implicit */);
  always @(/* edge */ posedge /* sig */ clk /* end */) begin
    # /* delay */ 1 i = a[/* msb */ 3 /* colon */ : /* lsb */ 0];
    i = int /* cast */ '(/* val */ a);
    a = '{/* p0 */ 1'b1, /* p1 */ 1'b0, 1'b1, 1'b0 /* p3 */};
    case (/* sel */ a)
      /* item */ 4'd0 /* colon */ : /* stmt */ i = 0;
      default /* d */ : ;
    endcase
  end
endmodule

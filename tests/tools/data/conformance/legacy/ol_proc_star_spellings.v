module ol_ev_spell;
  reg a, b;
  reg [1:0] y1, y2, y3, y4, y5, y6, y7;
  always @ (*) y1 = {a, b};
  always @( *) y2 = {a, b};
  always @(* ) y3 = {a, b};
  always @ ( * ) y4 = {a, b};
  always @*y5 = {a, b};
  always @ * y6 = {a, b};
  always @(/* all */ *) y7 = {a, b};
  initial begin
    a = 1; b = 0;
    #1 if (y1 !== 2 || y2 !== 2 || y3 !== 2 || y4 !== 2 || y5 !== 2 || y6 !== 2 || y7 !== 2) $display("FAILED");
    else $display("PASSED");
  end
endmodule

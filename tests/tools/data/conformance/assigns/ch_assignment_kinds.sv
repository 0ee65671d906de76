module assignment_kinds_m;
  logic [3:0] a, b; wire [3:0] w; int i; logic [7:0] wide;
  assign #1 w = a;
  assign (pull0, pull1) w = b;
  initial begin
    a = 4'h1; b <= #2 4'h2; {a, b} = 8'hff; wide[7:4] = a;
    assign a = 4'h3; deassign a;
    force w = 4'h0; release w; force a = b; release a;
    i = 0; i += (i++);
    a <= #1ns 4'h4;
    {a[3], a[2:0]} = 4'b1000;
    '{a, b} = '{4'h1, 4'h2};
  end
endmodule

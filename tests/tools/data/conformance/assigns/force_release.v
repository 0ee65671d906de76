module as_force;
  reg r;
  wire w;
  wire [3:0] v;
  assign w = r;
  initial begin
    force w = 1'b0;
    force r = 1'b1;
    force v[1:0] = 2'b10;
    #5 release w;
    release r;
    release v[1:0];
    assign r = 1'b0;
    deassign r;
  end
endmodule

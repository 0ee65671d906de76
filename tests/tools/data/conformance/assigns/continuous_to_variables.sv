// Continuous assignments to variables, to a part of a variable, with strengths and three delays on a net, and force and assign on selects.
module as_cont_vars;
  logic a;
  int v;
  logic [3:0] part;
  wire [3:0] w1, w2, w3;
  logic [3:0] pv;
  assign a = 1;
  assign v = 5;
  assign part[1:0] = 2'b11;
  assign (weak0, weak1) w1 = 4'h3;
  assign #(1, 2, 3) w2 = 4'h3;
  initial begin
    force w3[1] = 1'b1;
    release w3[1];
    force pv = 4'h1;
    release pv;
    assign pv = 4'h2;
    deassign pv;
  end
endmodule

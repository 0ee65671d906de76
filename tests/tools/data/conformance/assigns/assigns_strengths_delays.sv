// Continuous assignments with strengths and delays of every shape, procedural
// continuous assignments, force and release of nets, variables and hierarchical names.
module asd_leaf (output wire o);
  assign (pull1, pull0) o = 1'b1;
endmodule
module asd_top (input logic a, b);
  wire w0, w1, w2, w3;
  logic r;
  assign (strong1, weak0) #(1:2:3, 4:5:6) w0 = a & b;
  assign (weak1, highz0) #3 w1 = a;
  assign (supply0, strong1) #(2, 3, 4) w2 = b;
  assign #(1.5) w3 = a ^ b;
  wire wl;
  asd_leaf u (.o(wl));
  initial begin
    assign r = a;
    #1 deassign r;
    force w0 = 1'b0;
    force u.o = 1'b0;
    force r = 1'b1;
    #1 release w0;
    release u.o;
    release r;
  end
endmodule

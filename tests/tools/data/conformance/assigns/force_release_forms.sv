// force and release of nets, variables, bit- and part-selects of nets, concatenations of nets,
// and procedural assign and deassign of variables, with expressions on the right.
module as_force_forms (input logic a, b);
  wire [3:0] n;
  logic [3:0] v;
  logic r;
  assign n = {a, b, a, b};
  initial begin
    force n = 4'b0000;
    force n[1] = a & b;
    force n[3:2] = {b, a};
    force v = n + 1;
    force r = 1'b1;
    #1 release n[1];
    release n[3:2];
    release n;
    release v;
    release r;
    assign v = {4{a}};
    assign r = b;
    #1 deassign v;
    deassign r;
  end
endmodule

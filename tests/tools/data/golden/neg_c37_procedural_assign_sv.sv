// A procedural continuous assignment stays in force after the statement, so neither its
// target nor its value may be an automatic variable, for 'assign' and 'force' alike; a net is
// no target of 'assign'.
module c37_procedural_assign_sv_clean(input logic d);
  logic v;
  wire w;
  initial begin
    assign v = d;
    deassign v;
    force w = v;
    release w;
  end
endmodule
module neg_c37_procedural_assign_sv(input logic d);
  logic v;
  wire w;
  task automatic t(input logic a);
    logic tmp;
    tmp = a;
    assign v = tmp;
    force w = tmp;
    assign tmp = a;
    force {v, tmp} = 2'b0;
  endtask
  initial assign w = d;
endmodule

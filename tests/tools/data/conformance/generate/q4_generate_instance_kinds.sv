// Every instance kind inside generate constructs: gates and switches in a loop, a primitive
// in a case branch, a module with a defparam in a conditional, an interface and a program
// in a loop, and a checker in a nested generate block.
primitive q4_gik_inv (output y, input a);
  table
    0 : 1;
    1 : 0;
  endtable
endprimitive
module q4_gik_leaf #(parameter int P = 0) (input logic a, output logic y);
  assign y = a ^ P[0];
endmodule
interface q4_gik_ifc;
  logic s;
endinterface
program q4_gik_prg (input logic c);
endprogram
checker q4_gik_chk (logic c);
  c_c: cover property (@(posedge c) 1);
endchecker
module q4_gik_top #(parameter int MODE = 1, parameter int N = 2);
  wire [N-1:0] a, y, z;
  wire clk;
  for (genvar i = 0; i < N; i++) begin : g
    and ga (y[i], a[i], clk);
    nmos gm (z[i], a[i], clk);
    q4_gik_ifc bus ();
    q4_gik_prg prg (.c(clk));
    if (i == 0) begin : first
      q4_gik_chk chk (clk);
    end
  end
  case (MODE)
    1: begin : prim
      q4_gik_inv u (y[0], clk);
    end
    default: begin : none
    end
  endcase
  if (N > 1) begin : two
    q4_gik_leaf u (.a(a[1]), .y());
    defparam u.P = 1;
  end
endmodule

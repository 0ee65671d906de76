// Module items of every kind in one body: elaboration tasks with and without arguments and a
// finish number, a nested module and interface, a program declared inside, default clocking
// and disable, a net alias of several nets, final blocks, a specparam, a generate region, a
// defparam of two assignments, a bind into the nested module and an empty item.
module q4_mik_top;
  $info;
  $warning("w %0d", 1);
  $info("plain");
  if (0) $error("never");
  if (0) $fatal(1, "never %s", "x");
  if (0) $fatal;
  logic clk, a, b;
  wire [3:0] n1, n2, n3;
  alias n1 = n2 = n3;
  specparam SP = 2;
  module q4_mik_inner #(parameter int P = 1) (input logic i, output logic o);
    assign o = i ^ P[0];
  endmodule
  interface q4_mik_nifc;
    logic s;
  endinterface
  program q4_mik_nprg;
    initial $display("in program");
  endprogram
  default clocking cb @(posedge clk);
    input a;
  endclocking
  default disable iff (b);
  generate
    q4_mik_inner #(2) u0 (.i(a), .o(b));
    q4_mik_inner u1 (.i(b), .o());
  endgenerate
  defparam u1.P = 3, u0.P = 4;
  q4_mik_nifc u_if ();
  q4_mik_nprg u_p ();
  ;
  final $display("done");
  final begin : fin
    $display("%b", n1);
  end
endmodule

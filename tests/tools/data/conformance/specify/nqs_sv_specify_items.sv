// A specify block in a SystemVerilog module with typed ports: paths from packed vectors and
// selects, an edge path on both edges, specparams of a range and of a real value, timing
// checks on logic signals, and a module-level specparam used in a path.
module nqs_sv_cell (input logic clk, input logic [7:0] a, output logic [7:0] y, output logic z);
  specparam [7:0] NQS_MASK = 8'h0f;
  specparam tPD = 1.5;
  logic ntf;
  always_ff @(posedge clk) y <= a & NQS_MASK;
  assign z = a[7];
  specify
    specparam tSU = 0.25, tRise = tPD * 2;
    (posedge clk *> (y +: a)) = (tRise, tPD);
    (a[7] => z) = tPD;
    (edge clk *> (z +: a[7])) = (1, 2, 3);
    (a[3:0] *> y[3:0]) = 2;
    $setup(a, posedge clk, tSU, ntf);
    $hold(posedge clk, a, tSU);
  endspecify
endmodule

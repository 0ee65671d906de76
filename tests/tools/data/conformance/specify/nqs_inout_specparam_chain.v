// A cell with non-ANSI ports: paths from and to an inout, specparams computed from earlier
// ones, a single min:typ:max delay, and checks with a timestamp condition, edge-control
// lists, and conditions comparing with a literal by == and ===.
module nqs_inout_cell (a, io, clk, d, y);
  input a, clk, d;
  inout io;
  output y;
  reg ntf;
  assign y = a ^ io;
  specify
    specparam tA = 1, tB = tA + 1, tC = (tA + tB) / 2;
    (a => y) = (1:2:3);
    (io => y) = tC;
    (a => io) = (tA, tB, tC);
    (posedge clk => (y : d)) = (tA, tB);
    $setuphold(posedge clk, d, 1, 1, ntf, clk && d);
    $setuphold(posedge clk &&& a, edge [01, 10] d, 1, 1, ntf);
    $recovery(posedge a, negedge clk, tB, ntf);
    $width(posedge clk &&& (a == 1'b1), tA, 0, ntf);
    $hold(posedge clk &&& (a === 1'b0), d, tA);
    $setup(d &&& ~a, posedge clk &&& ~a, tB);
  endspecify
endmodule

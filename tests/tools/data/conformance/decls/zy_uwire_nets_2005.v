// mode: sv2005
// uwire nets (one driver each), scalar, vector and signed, from declaration assignments,
// continuous assignments with delays and port connections, and uwire as an ANSI port kind.
// Verilog 2000 mode reads "uwire" as a name, so the file is analysed in a mode that reserves it.
module zy_uwire_cell(input uwire a, output uwire [1:0] y);
  assign y = {a, ~a};
endmodule

module zy_uwire_nets_2005;
  uwire one = 1'b1;
  uwire [1:0] pair;
  uwire signed [3:0] s;
  uwire #(1, 2) late;
  uwire (strong0, weak1) weakly = one;
  assign s = -4'sd2;
  assign late = one;
  zy_uwire_cell c (.a(one), .y(pair));
  initial #3 if (pair !== 2'b10 || s !== -4'sd2 || late !== 1'b1) $display("FAILED");
  initial #4 $display("PASSED");
endmodule

// mode: v95
// Module headers whose ports are expressions: a named port made of a concatenation, a named
// port that is a part-select, an unnamed concatenated port, and one net reached through two
// ports; instances connect them by position and by their external names.
module zy_ihpe_cell (.word({hi, lo}), .top_bits(bus[7:4]), {c1, c0}, .same1(s), .same2(s));
  input [1:0] hi, lo;
  input [7:0] bus;
  output c1, c0;
  inout s;
  assign {c1, c0} = hi ^ lo;
endmodule

module zy_inst_header_port_exprs;
  wire [3:0] w = 4'b1001;
  wire [3:0] t = 4'hc;
  wire [1:0] c_pos, c_named;
  wire shared;
  zy_ihpe_cell by_position (w, t, c_pos, shared, shared);
  zy_ihpe_cell by_name (.word(w), .top_bits(t), .same1(shared), .same2());
  initial #1 if (c_pos !== 2'b11) $display("FAILED");
  initial #2 $display("PASSED");
endmodule

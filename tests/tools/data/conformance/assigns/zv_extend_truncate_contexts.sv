// Assignments that extend and truncate: signed and unsigned sources into wider and narrower
// targets, in assignment-like contexts (initialisers, parameter values, arguments, returns and
// port connections), and with unsized and unbased unsized literals.
module zv_etc_sub #(parameter logic [3:0] P = 8'hff) (input logic [3:0] i, output logic [7:0] o);
  assign o = i;
endmodule

module zv_etc_top;
  logic signed [3:0] sn = -4'sd3;
  logic [3:0] un = 4'hc;
  logic [7:0] wide;
  logic [1:0] narrow;
  logic [7:0] out;
  function automatic logic [2:0] cut(logic [7:0] v); return v; endfunction
  function automatic logic [15:0] grow(logic signed [3:0] v); return v; endfunction
  zv_etc_sub #(.P(2'b11)) u (.i(wide), .o(out));
  int i = 8'shff;
  initial begin
    wide = sn;
    wide = un;
    narrow = wide;
    wide = cut(8'hff) + grow(sn);
    wide = -1;
    wide = 'x;
    narrow = 'h1_ff;
    $display("%h %b %h %0d", wide, narrow, out, i);
  end
endmodule

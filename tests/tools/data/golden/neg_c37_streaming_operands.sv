// A streaming concatenation is the whole side of an assignment or the operand of a cast;
// as the operand of another operator it must be cast first.
module c37_streaming_clean(input logic [7:0] a, output logic [7:0] b, output logic eq);
  typedef logic [7:0] byte_t;
  logic [7:0] c;
  always_comb begin
    b = {<<{a}};
    {<<4{c}} = a;
    eq = byte_t'({<<{a}}) == b;
  end
endmodule
module neg_c37_streaming_operands(input logic [7:0] a, b, output logic o, output logic [7:0] y);
  always_comb begin
    o = 1'b0;
    if ({<<{a}} == b) o = 1'b1;
    if (b != {>>{a}}) o = 1'b1;
    y = ~{<<{a}};
    y = {<<{a}} ? a : b;
    y = {<<{a}} + 8'd1;
  end
endmodule

// Parameters and types of an interface named through an interface port in the constant
// expressions of the module that holds the port: a localparam, a packed range, a
// generate condition and $bits of a signal reached through the port.
interface zw_f1_bus #(parameter int W = 8, parameter int N = 2);
  typedef logic [W-1:0] word_t;
  word_t data [N];
  logic valid;
endinterface
module zw_f1_user(zw_f1_bus p, output logic [p.W-1:0] first);
  localparam int WIDTH = p.W;
  localparam int BITS = $bits(p.data[0]);
  typedef p.word_t local_word_t;
  local_word_t held;
  assign first = p.data[0];
  if (p.N > 1) begin : many
    assign held = p.data[1];
  end else begin : one
    assign held = '0;
  end
  logic [WIDTH + BITS - 1:0] both;
endmodule
module zw_f1_top(output logic [15:0] f);
  zw_f1_bus #(.W(16), .N(3)) bus ();
  zw_f1_user u (.p(bus), .first(f));
endmodule

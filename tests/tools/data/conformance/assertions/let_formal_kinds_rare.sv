// Let declarations with the rarer formal forms: an empty port list, attributes on formals,
// implicit types given by a sign or by packed dimensions alone, a typedef name with packed
// dimensions, a specialised class type and virtual interfaces as formal types.
interface lf_bus #(parameter int W = 4);
  logic [W-1:0] d;
endinterface

module lf_top (input logic clk, input logic [7:0] x, y);
  typedef logic [1:0] pair_t;
  class lf_box #(int N = 1);
    bit [N-1:0] v;
  endclass

  lf_bus #(4) bus ();
  virtual lf_bus #(4) vb = bus;
  lf_box #(3) box = new;

  let always_one() = 1'b1;
  let pick((* kept *) int a, (* kept *) int b) = (a > b) ? a : b;
  let sext(signed [3:0] v) = v + 1;
  let low_nibble([7:0] w) = w[3:0];
  let pair_or(pair_t [1:0] p) = p[0] | p[1];
  let box_bits(lf_box #(3) h) = h.v;
  let bus_word(virtual interface lf_bus #(4) b) = b.d;
  let bus_msb(virtual lf_bus i) = i.d[0];
  let bus_lsb(virtual lf_bus #(4) i) = i.d[0];

  logic [7:0] r;
  logic [3:0] s4;
  pair_t pp [2];
  logic [1:0] p2;
  always_comb begin
    r = pick(x, y);
    s4 = sext(x[3:0]);
    r[0] = always_one() & s4[0];
    r[4:1] = low_nibble(y) ^ bus_word(vb);
    pp = '{x[1:0], y[1:0]};
    p2 = pair_or({pp[0], pp[1]});
    r[5] = p2[0] ^ box_bits(box);
    r[6] = bus_lsb(vb) | bus_msb(vb);
  end
endmodule

// Handles of one specialisation written in several forms (positional and named values, defaults
// left out or given, constant expressions, typedefs of the parameter types and of the
// specialisation) assigned to one another.
typedef byte r44_e7_byte_t;
class r44_e7_d; endclass
typedef r44_e7_d r44_e7_d_t;
class r44_e7_c #(int W = 8, type T = byte, string S = "s");
  T v;
endclass
typedef r44_e7_c #(8) r44_e7_c8;
module r44_e7_m;
  r44_e7_c #(8) a;
  r44_e7_c #(4 + 4) b;
  r44_e7_c #(.W(8)) c;
  r44_e7_c d;
  r44_e7_c #() e;
  r44_e7_c8 f;
  r44_e7_c #(8, r44_e7_byte_t) g;
  r44_e7_c #(8, byte, "s") h;
  r44_e7_c #(.T(byte), .W(2 * 4)) i;
  r44_e7_c #(1, r44_e7_d) j;
  r44_e7_c #(1, r44_e7_d_t) k;
  localparam int P = 8;
  r44_e7_c #(P) l;
  initial begin
    a = new();
    b = a; c = b; d = c; e = d; f = e; g = f; h = g; i = h; l = i;
    j = new();
    k = j;
  end
endmodule

// Type parameter overrides: a value parameter of the type parameter's type, a class
// specialisation as the type, an enum type, an unpacked array type, the type of an
// expression, and a positional list that mixes value and type parameters.
class zw_i16_box #(int N = 1);
  bit [N-1:0] v;
endclass
typedef enum logic [1:0] { ZW_I16_IDLE, ZW_I16_BUSY } zw_i16_state_t;
module zw_i16_hold #(parameter type T = int, parameter T INIT = T'(0), parameter int N = 1) (output T q);
  T regs [N];
  assign q = INIT;
endmodule
module zw_i16_keep #(parameter type T = logic);
  T item;
endmodule
module zw_i16_top;
  byte b;
  zw_i16_state_t s;
  logic [5:0] six;
  typedef logic [3:0] quad_t [2];
  zw_i16_hold #(.T(byte), .INIT(-8'sd3)) hb (.q(b));
  zw_i16_hold #(zw_i16_state_t, ZW_I16_BUSY, 2) hs (.q(s));
  zw_i16_hold #(.T(type(six)), .INIT(6'h3f)) hx (.q(six));
  zw_i16_keep #(.T(zw_i16_box #(4))) kc ();
  zw_i16_keep #(quad_t) ka ();
  initial hx.regs[0] = hx.INIT;
endmodule

// Events initialised from another event and from null; enumerations with x and z values,
// ranges of names with and without values, and a variable of an anonymous enumeration;
// variables typed by an expression's type; a type parameter compared in a generate
// conditional and a case on types; typed nets of a user type and a packed struct; a typed
// trireg with a charge decay; vector nets with vectored and scalared; negative ranges; and
// casts to types, widths, signing and const.
module mw_enum_event_type_forms #(parameter type T = int) (input var logic data_in);
  event done;
  event done_too = done;
  event empty = null;
  enum {red, yellow, green} light1, light2;
  enum integer {IDLE, XX = 'x, S1 = 'b01, S2 = 'b10} state, next;
  enum bit [3:0] {bronze = 'h1, silver, gold = 'h5} medal;
  typedef enum {add = 10, sub[5], jmp[6:8]} E1;
  enum {register[2] = 1, register[2:4] = 10} vr;
  var enum bit {clear, error} status;
  logic [7:0] a, b;
  var type(a + b) c, d;
  localparam type TT = type(bit [12:0]);
  trireg (large) logic #(0, 0, 0) cap1;
  typedef logic [31:0] addressT;
  wire addressT w1;
  wire struct packed { logic ecc; logic [7:0] data; } memsig;
  shortint s1, s2 [0:9];
  var [15:0] vw;
  var reg r;
  logic [-1:4] bneg;
  tri1 scalared [63:0] bus64;
  tri vectored [31:0] data;
  if (type(T) == type(int)) begin : is_int
    logic x;
  end
  case (type(T))
    type(int): begin : which logic y; end
    type(byte), type(shortint): begin : which logic z; end
    default: begin : which logic q; end
  endcase
  initial begin
    int i;
    i = int'(2.0 * 3.0) + shortint'({8'hFA, 8'hCE}) + signed'(a) + 17'(a - 2) + const'(b);
  end
endmodule


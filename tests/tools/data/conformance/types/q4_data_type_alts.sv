// Every data type alternative in a variable declaration: vector and atom types with and
// without signing and packed dimensions, the non-integer types, packed and unpacked structs
// and unions (signed, tagged, with rand and void members), enums over each kind of base
// type, string, chandle, event, virtual interfaces with and without the keyword, parameters
// and a modport, scoped and dimensioned type names, class and type-reference types.
package q4_dta_pkg;
  typedef logic [3:0] nib_t;
  class box #(type T = int);
    T v;
  endclass
endpackage
interface q4_dta_ifc #(parameter int W = 1);
  logic [W-1:0] d;
  modport rd (input d);
endinterface
module q4_dta_top;
  import q4_dta_pkg::box, q4_dta_pkg::nib_t;
  bit b0; logic signed l0; reg unsigned [1:0][3:0] r0;
  byte unsigned by; shortint si; int signed i0; longint unsigned li; integer ig; time tm;
  shortreal sr; real rl; realtime rt;
  struct packed signed { logic [3:0] hi; bit [3:0] lo; } [1:0] ps;
  struct { rand int a; byte b [2]; } us;
  union packed unsigned { logic [7:0] w; struct packed { logic [3:0] x, y; } p; } pu;
  union tagged { void none; int num; logic [3:0] nib; } tu;
  union { int i; shortreal f; } uu;
  enum { E0, E1 } e0;
  enum bit signed { B0 = -1, B1 = 0 } e1;
  enum logic [2:0] { L0 = 3'd1, L1 = 3'd4 } [1:0] e2;
  enum byte unsigned { Y0, Y1[2], Y2[3:4] = 8'd9 } e3;
  enum nib_t { N0, N1 } e4;
  enum int unsigned { U0 = 5 } e5;
  string s;
  chandle ch;
  event ev;
  virtual interface q4_dta_ifc #(4) vi0;
  virtual q4_dta_ifc vi1;
  virtual q4_dta_ifc.rd vi2;
  virtual interface q4_dta_ifc #(.W(2)).rd vi3;
  q4_dta_pkg::nib_t [1:0] nn;
  box bx;
  box #(byte) bb;
  q4_dta_pkg::box #(.T(shortint)) bs;
  type(nn) tn;
  type(logic [5:0]) t6;
  var type(i0 + 1) ti;
endmodule

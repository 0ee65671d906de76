// hdlx2: -m sv2017 --var-usage=static
// The members of a packed union that is not tagged must all be of one size; a tagged or an
// unpacked union may mix sizes. Member types written in different forms but of equal size,
// parameter-sized members and members reached through typedefs stay clean.
package s37_union_pkg;
  typedef enum logic [7:0] {IDLE, BUSY} state_t;
  typedef struct packed { logic [3:0] hi, lo; } nibbles_t;
endpackage
module s37_union_clean #(parameter int W = 8);
  import s37_union_pkg::*;
  typedef union packed { logic [7:0] raw; byte signed value; nibbles_t halves; state_t state; } byte_u;
  union packed { logic [W-1:0] a; bit [7:0] b; } by_param;
  union tagged packed { logic [3:0] narrow; logic [15:0] wide; } tagged_mix;
  union { logic [3:0] narrow; int wide; real r; } unpacked_mix;
  typedef struct packed { byte_u low; union packed { shortint s; logic [1:0][7:0] pair; } high; } word_t;
  word_t word;
endmodule
module neg_s37_union_sizes;
  typedef union packed { logic [3:0] a; logic [7:0] b; } two_u;
  union packed { byte a; byte b; int c; byte d; } three;
  typedef struct packed { logic flag; union packed { logic [1:0] x; logic [2:0] y; } inner; } nested_t;
  localparam int N = 3;
  union packed { logic [N:0] a; logic [N-1:0] b; } by_param;
endmodule

// hdlx2: -m sv2017 --var-usage=static
// The members of a packed union that is not tagged must all be of one size; a tagged or an
// unpacked union may mix sizes. Member types written in different forms but of equal size,
// parameter-sized members, members sized by $clog2 and members reached through typedefs
// stay clean, as does a member of a struct whose size a constant function gives.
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
  localparam int SETS = 16;
  localparam int TAG_W = 32 - $clog2(SETS) - 4;
  function automatic int bytes_of(int n); return n * 8; endfunction
  typedef struct packed { logic [TAG_W-1:0] tag; logic [$clog2(SETS)-1:0] set; logic [3:0] rest; } addr_t;
  union packed { addr_t f; logic [31:0] raw; } by_clog2;
  union packed { struct packed { logic [bytes_of(2)-1:0] a; byte b; } s; logic [23:0] raw; } by_function;
endmodule
module neg_s37_union_sizes;
  typedef union packed { logic [3:0] a; logic [7:0] b; } two_u;
  union packed { byte a; byte b; int c; byte d; } three;
  typedef struct packed { logic flag; union packed { logic [1:0] x; logic [2:0] y; } inner; } nested_t;
  localparam int N = 3;
  union packed { logic [N:0] a; logic [N-1:0] b; } by_param;
  union packed { logic [$clog2(16):0] a; logic [3:0] b; } by_clog2;
endmodule

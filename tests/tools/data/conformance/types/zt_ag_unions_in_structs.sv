// Packed unions inside packed structs and the reverse, unions of packed arrays, members
// read by every view, and $bits of each level.
module zt_ag_unions_in_structs;
  typedef union packed {
    logic [31:0] word;
    logic [3:0][7:0] bytes;
    struct packed { logic [15:0] hi; logic [15:0] lo; } halves;
  } view_t;
  typedef struct packed {
    logic [3:0] kind;
    view_t body;
  } msg_t;
  typedef struct {
    union { int i; shortreal f; } val;
    bit is_float;
  } num_t;
  msg_t m;
  num_t x;
  int n;
  initial begin
    m.body.word = 32'h1122_3344;
    m.body.bytes[0] = 8'hff;
    m.body.halves.hi = m.body.halves.lo;
    m.kind = m.body.bytes[3][3:0];
    n = $bits(m) + $bits(view_t) + $bits(m.body.halves);
    x.val.i = 5;
    x.is_float = 0;
    x.val.f = 1.5;
    n = x.is_float ? int'(x.val.f) : x.val.i;
    m = '{kind: 4'h1, body: 32'h0};
  end
endmodule

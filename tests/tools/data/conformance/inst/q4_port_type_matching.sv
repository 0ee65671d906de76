// Port connections across types the language allows: a packed struct on a vector port and
// the reverse, an enum on a logic port, an int on a 32-bit port, unpacked arrays on ports
// of equivalent array types with other ranges, real and string variable ports, a
// concatenation on an output, an expression on an input and a shortreal on a real port.
module q4_ptm_leaf (input logic [7:0] v, output logic [7:0] o, input logic [1:0] e,
                    input logic [31:0] w, input int arr [0:2], output int oarr [3],
                    input real r, input string s, output logic [3:0] lo, hi);
  assign o = v;
  always_comb foreach (oarr[i]) oarr[i] = arr[i] + int'(r) + s.len();
  assign {hi, lo} = v;
endmodule
module q4_ptm_top;
  typedef struct packed { logic [3:0] a, b; } pair_t;
  typedef enum logic [1:0] { X, Y } xy_t;
  pair_t p, q;
  xy_t e;
  int n;
  int src [3], dst [1:3];
  shortreal sr;
  string name;
  logic [3:0] l, h, l2, h2;
  logic [7:0] bus;
  q4_ptm_leaf u (.v(p), .o(q), .e(e), .w(n), .arr(src), .oarr(dst), .r(sr), .s(name), .lo(l), .hi(h));
  q4_ptm_leaf u2 (.v(bus + 8'd1), .o({l2, h2}), .e(2'b01), .w(32'(n)), .arr('{1, 2, 3}), .oarr(), .r(1.5),
                  .s("x"), .lo(), .hi());
endmodule

// Drivers the variable-usage pass must accept: distinct elements and members driven by a
// continuous assignment and by a procedure, bit ranges by two assignments, locals and
// output arguments assigned before use in always_comb, and loops filling arrays.
module k45w (input logic clk, x, y, input logic [3:0] a, b);
  logic [3:0] arr [2];
  assign arr[0] = a;
  always_comb arr[1] = b;
  typedef struct { logic [3:0] p; logic [3:0] q; } pq_t;
  pq_t s;
  assign s.p = a;
  always_comb s.q = b;
  logic [7:0] v;
  assign v[3:0] = a;
  assign v[7:4] = b;
  logic [7:0] w;
  assign w[0] = x;
  always_comb w[7:1] = {a, b[2:0]};
  logic [3:0] t1, y1, y2;
  always_comb begin
    automatic logic [3:0] tmp;
    tmp = a ^ b;
    y1 = tmp;
  end
  function automatic void get2(output logic [3:0] o);
    o = a + b;
  endfunction
  always_comb begin
    get2(t1);
    y2 = t1;
  end
  typedef struct packed { logic [1:0] hi; logic [1:0] lo; } hl_t;
  hl_t hl, hl_out;
  always_comb begin
    hl.hi = a[3:2];
    hl.lo = a[1:0];
    hl_out = hl;
  end
  logic [3:0] m [4];
  always_comb begin
    for (int i = 0; i < 4; i++) m[i] = a + i;
  end
  logic [3:0] mo;
  always_comb mo = m[0] | m[3];
  logic q1, q2;
  always_ff @(posedge clk) begin
    q1 <= x;
    q2 <= q1;
  end
  logic [3:0] cnt;
  always @(posedge clk) begin : blk
    int unsigned k;
    k = cnt;
    cnt <= k + 1;
  end
endmodule

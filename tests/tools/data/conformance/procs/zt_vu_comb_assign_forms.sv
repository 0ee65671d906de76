// always_comb blocks whose variables are all written before they are read: through loop
// bodies, every case branch, task and function output arguments, concatenation targets,
// $cast, block-local initialisers and whole-then-part writes.
module zt_vu_comb_assign_forms(input logic [3:0] a, input logic [1:0] sel, input int code,
                               output logic [3:0] y0, y1, y2, output logic [7:0] y3, output int y4);
  typedef enum {RED, GREEN, BLUE} col_e;
  task automatic split(input logic [3:0] v, output logic [1:0] hi, lo);
    hi = v[3:2];
    lo = v[1:0];
  endtask
  function automatic void twice(input logic [3:0] v, output logic [3:0] r);
    r = v << 1;
  endfunction
  always_comb begin
    logic [3:0] acc;
    for (int i = 0; i < 4; i++) begin
      acc[i] = a[i] ^ sel[0];
    end
    y0 = acc;
  end
  always_comb begin
    logic [3:0] pick;
    case (sel)
      2'd0: pick = a;
      2'd1: pick = ~a;
      2'd2: pick = {a[1:0], a[3:2]};
      default: pick = '0;
    endcase
    y1 = pick;
  end
  always_comb begin
    logic [1:0] h, l;
    logic [3:0] t;
    split(a, h, l);
    twice({h, l}, t);
    y2 = t;
  end
  always_comb begin
    logic [3:0] p, q;
    {p, q} = {a, ~a};
    y3 = {q, p};
  end
  always_comb begin
    col_e c;
    automatic int base = code * 2;
    if (!$cast(c, code)) c = RED;
    y4 = base + c;
  end
endmodule

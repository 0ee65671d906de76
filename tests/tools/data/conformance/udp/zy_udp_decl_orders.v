// mode: v95
// UDP headers with the reg declared before the output, inputs declared one a line and in a
// list, initial values written as a bare 0 and as 1'bx, table rows written without blanks,
// a latch whose current state decides, and instances with one and two delays.
primitive zy_udp_latch (q, en, d);
  reg q;
  output q;
  input en;
  input d;
  initial q = 0;
  table
    1 0:?:0;
    1 1:?:1;
    0 ?:?:-;
    x 0:0:0;
    x 1:1:1;
  endtable
endprimitive

primitive zy_udp_toggle (q, clk, rst);
  output q;
  input clk, rst;
  reg q;
  initial q = 1'bx;
  table
    (01)0:0:1;
    (01)0:1:0;
    (01)0:x:x;
    (10)0:?:-;
    (0x)0:?:-;
    (x1)0:?:-;
    ?1:?:0;
    ?(10):?:-;
    ?(?1):?:0;
  endtable
endprimitive

module zy_udp_decl_orders (q, t, en, d, clk, rst);
  output q, t;
  input en, d, clk, rst;
  zy_udp_latch #5 l0 (q, en, d);
  zy_udp_toggle #(2, 3) t0 (t, clk, rst);
  zy_udp_latch (weak0, weak1) (n, en, t);
endmodule

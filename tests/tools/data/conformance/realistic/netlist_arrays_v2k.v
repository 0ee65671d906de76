// A mapped netlist in Verilog-2001 as a technology mapper writes it for a small library: user
// primitives for a mux, a scan flop with asynchronous clear and a latch (edge and level rows,
// "no change" outputs, an initial statement), arrays of gate and primitive instances whose
// vector connections are split per instance, gates with strengths and rise/fall/turn-off
// delays, supply nets, escaped names with brackets kept from the source hierarchy, an
// assign-free ripple adder of cells and a top with named connections of concatenations.
`timescale 1ns/10ps
primitive nl_mux21 (y, s, a, b);
    output y;
    input  s, a, b;
    table
    // s a b : y
       0 0 ? : 0;
       0 1 ? : 1;
       1 ? 0 : 0;
       1 ? 1 : 1;
       x 0 0 : 0;
       x 1 1 : 1;
    endtable
endprimitive

`timescale 1ns/10ps
primitive nl_sdff_r (q, clk, d, si, se, rn, notifier);
    output q;
    reg    q;
    input  clk, d, si, se, rn, notifier;
    initial q = 1'b0;
    table
    // clk  d  si se rn nt : q : q+
       ?    ?  ?  ?  0  ?  : ? : 0;
       (01) 0  ?  0  1  ?  : ? : 0;
       (01) 1  ?  0  1  ?  : ? : 1;
       (01) ?  0  1  1  ?  : ? : 0;
       (01) ?  1  1  1  ?  : ? : 1;
       (01) 0  0  ?  1  ?  : ? : 0;
       (01) 1  1  ?  1  ?  : ? : 1;
       (x1) 0  ?  0  1  ?  : 0 : 0;
       (x1) 1  ?  0  1  ?  : 1 : 1;
       (?0) ?  ?  ?  1  ?  : ? : -;
       (1x) ?  ?  ?  1  ?  : ? : -;
       ?    *  ?  ?  1  ?  : ? : -;
       ?    ?  *  ?  1  ?  : ? : -;
       ?    ?  ?  *  1  ?  : ? : -;
       ?    ?  ?  ?  (?1) ? : ? : -;
       ?    ?  ?  ?  ?  *  : ? : x;
    endtable
endprimitive

`timescale 1ns/10ps
primitive nl_latch_h (q, en, d);
    output q;
    reg    q;
    input  en, d;
    table
    // en d : q : q+
       1  0 : ? : 0;
       1  1 : ? : 1;
       0  ? : ? : -;
       x  0 : 0 : 0;
       x  1 : 1 : 1;
    endtable
endprimitive

`timescale 1ns/10ps
module nl_fa (a, b, ci, s, co);
    input  a, b, ci;
    output s, co;
    wire   n1, n2, n3;
    xor #(0.12, 0.10) x1 (n1, a, b);
    xor #(0.12, 0.10) x2 (s, n1, ci);
    and (strong0, pull1) #0.08 a1 (n2, a, b);
    and #0.08 a2 (n3, n1, ci);
    or  #(0.09:0.10:0.14, 0.07:0.09:0.12) o1 (co, n2, n3);
endmodule

`timescale 1ns/10ps
module nl_add8 (a, b, ci, s, co);
    input  [7:0] a, b;
    input        ci;
    output [7:0] s;
    output       co;
    wire   [8:0] c;
    assign c[0] = ci;
    // One cell per bit: the carry vector is split across the array.
    nl_fa fa [7:0] (.a(a), .b(b), .ci(c[7:0]), .s(s), .co(c[8:1]));
    buf #0.05 bco (co, c[8]);
endmodule

`timescale 1ns/10ps
module nl_regbank (clk, rn, se, si, d, q, so);
    input        clk, rn, se, si;
    input  [3:0] d;
    output [3:0] q;
    output       so;
    reg          notifier;
    wire   [3:0] scan_in = {q[2:0], si};
    nl_sdff_r #(0.2, 0.25) r [3:0] (q, clk, d, scan_in, se, rn, notifier);
    assign so = q[3];
    specify
        (posedge clk => (q[0] +: d[0])) = (0.2, 0.25);
        (negedge rn => (q[0] +: 1'b0)) = (0.15, 0.15);
        $setuphold(posedge clk, d[0], 0.05, 0.02, notifier);
        $recovery(posedge rn, posedge clk, 0.1, notifier);
    endspecify
endmodule

`timescale 1ns/10ps
module nl_top (clk, rst_n, scan_en, scan_in, op_a, op_b, sum, carry, latched, \bus_out[0] , scan_out);
    input        clk, rst_n, scan_en, scan_in;
    input  [7:0] op_a, op_b;
    output [7:0] sum;
    output       carry;
    output [1:0] latched;
    output       \bus_out[0] ;
    output       scan_out;

    supply0      gnd;
    supply1      vdd;
    wire   [7:0] \u_add/s_int ;
    wire         \u_add/co_int ;
    wire   [3:0] \u_regs/q ;
    wire   [1:0] sel_n;
    tri    [1:0] shared;

    nl_add8 u_add (.a(op_a), .b(op_b), .ci(gnd), .s(\u_add/s_int ), .co(\u_add/co_int ));
    nl_regbank u_regs (
        .clk(clk), .rn(rst_n), .se(scan_en), .si(scan_in),
        .d({\u_add/co_int , \u_add/s_int [7:5]}), .q(\u_regs/q ), .so(scan_out)
    );
    nl_mux21 m [1:0] (latched, {\u_regs/q [3], sel_n[0]}, \u_add/s_int [1:0], \u_add/s_int [3:2]);
    not #(0.03) inv [1:0] (sel_n, \u_regs/q [1:0]);
    bufif1 (strong0, strong1) #(0.1, 0.1, 0.2) drv [1:0] (shared, \u_add/s_int [5:4], sel_n);
    nl_latch_h l0 (\bus_out[0] , clk, shared[0]);
    nand (weak0, weak1) pu (carry, vdd, \u_add/co_int );
    buf b [7:0] (sum, \u_add/s_int );
endmodule

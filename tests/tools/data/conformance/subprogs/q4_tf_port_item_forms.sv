// Subroutine formals in every form: directions carried over and given again, var, const
// ref, implicit types with signing and ranges, unpacked dimensions, defaults, attributes,
// formals without a name in a prototype, old-style declarations of several names with
// dimensions and initial values, a function returning a void, a packed struct and an
// implicit signed range, and end labels.
module q4_tpf_top;
  typedef struct packed { logic [3:0] a, b; } pair_t;
  function automatic logic [7:0] f_ansi((* dir = "in" *) input logic [3:0] a, b, output int n,
                                        inout var byte c, const ref int r [4], input signed [2:0] s = 3'sd1,
                                        input [1:0] u = 2'b10, ref bit [1:0] m [2][3]);
    n = r[0] + s + u;
    c++;
    return {a, b};
  endfunction : f_ansi
  function signed [4:0] f_old;
    input [3:0] x, y;
    input integer k;
    output [1:0] o [2];
    reg [1:0] t;
    integer cnt = 0;
    t = x[1:0] ^ y[1:0];
    o[0] = t;
    o[1] = ~t;
    f_old = $signed({1'b0, x}) - k;
  endfunction
  function pair_t f_pair(logic [3:0] a, b);
    return '{a, b};
  endfunction
  function void f_void(input int unsigned q [$]);
  endfunction
  task automatic t_ports(input int a = 1, output logic [1:0] o, ref int r);
    o = a[1:0];
    r += a;
  endtask : t_ports
  task t_old;
    input a;
    output [1:0] b, c;
    inout integer d;
    b = {a, a};
    c = ~b;
    d = d + 1;
  endtask
  int r4 [4], n, rr;
  byte c;
  bit [1:0] m [2][3];
  logic [1:0] o2 [2], ob, oc;
  integer d;
  logic [7:0] res;
  initial begin
    res = f_ansi(4'h1, 4'h2, n, c, r4, .m(m));
    res = f_ansi(.a(4'h3), .b(4'h4), .n(n), .c(c), .r(r4), .s(), .m(m));
    res[4:0] = f_old(4'h5, 4'h6, 3, o2);
    {res[7:4], res[3:0]} = f_pair(4'h7, 4'h8);
    f_void('{1, 2});
    t_ports(, ob, rr);
    t_ports(.o(ob), .r(rr));
    t_old(1'b1, ob, oc, d);
  end
endmodule

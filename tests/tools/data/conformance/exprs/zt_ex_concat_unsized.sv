// Concatenations of sized parts, replication with a constant count, fill literals in
// context and unsized constants in assignments.
module zt_ex_concat_unsized;
  localparam int N = 3;
  logic [7:0] a = 8'h5a;
  logic [3:0] b = 4'h3;
  logic [23:0] c;
  logic [15:0] d;
  logic [63:0] e;
  initial begin
    c = {a, b, 4'b1010, a};
    d = {N{b}} ;             // 12 bits zero-extended to 16
    d = {{2{a[3:0]}}, a};
    e = '1;
    e = '0;
    e = 'x;
    e = 'z;
    d = '1 + 1;              // context width 16
    c = {a, {2{b}}, 4'(a)};
    {d, a} = c;              // concatenation as a target
    e = {32'hdead_beef, {2{16'h1234}}};
  end
endmodule

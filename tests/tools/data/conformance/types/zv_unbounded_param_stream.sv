// Unbounded parameters with $isunbounded, a bounded queue of unbounded size, streams into
// packed arrays of structs, and nested casts of sizes and types.
module zv_ups_top #(parameter int P = $, parameter type T = int);
  localparam bit U = $isunbounded(P);
  typedef struct packed { bit [3:0] a; } s_t;
  s_t [1:0] sa;
  int q[$:P];
  logic [3:0] v;
  bit [7:0] bb;
  bit [15:0] bh;
  initial begin
    bb = 8'(s_t'(4'h3));
    {>>{sa}} = 8'h12;
    v = {<<2{v}};
    sa = {<<{sa}};
    sa[0].a = 1;
    $display("%0d %b", U, $isunbounded(P));
    v = 4'(int'(shortint'(-1)));
    bh = {<<byte{16'h1234}};
  end
endmodule

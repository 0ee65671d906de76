// Context-determined widths: carries kept by a wider target, operands extended before the
// operation, comparisons self-determined against the wider side, and casts that fix width.
module zt_ex_width_context;
  logic [7:0] a = 8'hff, b = 8'h01;
  logic [8:0] sum9;
  logic [15:0] sum16;
  logic [7:0] sum8;
  logic c;
  logic [3:0] n = 4'hf;
  int i;
  initial begin
    sum9 = a + b;               // 9'h100: the carry is kept
    sum8 = a + b;               // 8'h00
    sum16 = a * b + n;
    {c, sum8} = a + b;          // 9-bit context from the concatenation
    c = (a + b) > 8'hff;        // compared at 9 bits: 1
    c = 8'(a + b) == 0;         // cast to 8 bits first
    sum16 = ~a;                 // a extended to 16 before ~
    sum16 = {~a};               // self-determined: 16'h0000
    i = n - 5'd16;              // unsigned 5-bit result extended
    sum9 = (a >> 1) + (b << 7);
    sum16 = a[7:4] * a[3:0];
    c = &(a + b);
    i = $bits(a + sum16) + $bits({a, b}) + $bits(a == b);
  end
endmodule

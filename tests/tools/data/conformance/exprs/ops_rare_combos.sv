// Operator corners: wildcard equality with unknown digits, 'inside' with open ranges and
// arrays, implication and equivalence, power with signed operands, a zero replication
// beside other items, a conditional on an unknown value, and 'let' with defaults.
module orc_top;
  logic [3:0] v = 4'b10x1;
  int arr [3] = '{1, 5, 9};
  int signed si = -3;
  logic [7:0] a = 8'h5a, b;
  bit p = 1, q = 0;
  logic c = 1'bx;
  let clamp(x, lo = 0, hi = 7) = x < lo ? lo : x > hi ? hi : x;
  let both(x, y) = x && y;
  initial begin
    $display("%b %b", v ==? 4'b1??1, v !=? 4'b0zz0);
    $display("%b %b %b", 6 inside {[0:$]}, si inside {[$:-1], arr}, a inside {8'h5a, [8'h60:8'h70]});
    $display("%b %b", p -> q, p <-> q);
    $display("%0d %0d %0d", si ** 2, 2 ** -1, (-2) ** 3);
    b = {a[3:0], {0{1'b1}}, a[7:4]};
    $display("%h %h", b, c ? 8'hf0 : 8'h0f);
    $display("%0d %0d %b", clamp(12), clamp(-4, .hi(3)), both(p, !q));
  end
endmodule

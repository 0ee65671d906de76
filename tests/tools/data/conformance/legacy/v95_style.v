// mode: v95
module lg_v95 (a, b, c, y);
  input a, b, c;
  output y;
  wire t;
  reg r;
  and g1 (t, a, b);
  or  g2 (y, t, c);
  always @(a or b)
    r = a ^ b;
  function f;
    input x;
    f = ~x;
  endfunction
  task tk;
    input x;
    output yy;
    yy = x;
  endtask
endmodule

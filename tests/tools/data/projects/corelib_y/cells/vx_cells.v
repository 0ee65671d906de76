// Vendor cell models: gate-level, one module a cell, some with specify blocks.
`timescale 1ns / 10ps
`celldefine
module VX_AND2 (A, B, Y);
  input A, B;
  output Y;
  and g (Y, A, B);
  specify
    (A => Y) = (0.05, 0.06);
    (B => Y) = (0.05, 0.06);
  endspecify
endmodule
`endcelldefine
`celldefine
module VX_OR2 (A, B, Y);
  input A, B;
  output Y;
  or g (Y, A, B);
  specify
    (A => Y) = 0.07;
    (B => Y) = 0.07;
  endspecify
endmodule
`endcelldefine
`celldefine
module VX_XOR2 (A, B, Y);
  input A, B;
  output Y;
  xor g (Y, A, B);
endmodule
`endcelldefine
`celldefine
module VX_DFF (D, CK, Q);
  input D, CK;
  output Q;
  reg notifier;
  vx_udp_dff u (Q, D, CK, notifier);
  specify
    (posedge CK => (Q +: D)) = (0.1, 0.1);
    $setup(D, posedge CK, 0.02, notifier);
    $hold(posedge CK, D, 0.01, notifier);
  endspecify
endmodule
`endcelldefine
primitive vx_udp_dff (q, d, ck, n);
  output q;
  reg q;
  input d, ck, n;
  table
    // d ck  n : q : q+
       0 (01) ? : ? : 0;
       1 (01) ? : ? : 1;
       ? (?0) ? : ? : -;
       * ?    ? : ? : -;
       ? ?    * : ? : x;
  endtable
endprimitive

// specparams as module items used in expressions of the module, in delays of continuous
// assignments and gates, with ranges, and PATHPULSE specparams naming ports.
module sp_specparam_items (input a, b, output y, z);
  specparam t_and = 3, t_or = 2.5;
  specparam [7:0] code = 8'h1f;
  specparam tmm = 1:2:3;
  specparam PATHPULSE$a$y = (1, 2);
  specparam PATHPULSE$b$z = 1;
  assign #t_and y = a & b;
  or #(t_or, tmm) g (z, a, b);
  initial $display("%h %d", code, t_and);
  specify
    (a => y) = t_and;
    (b => z) = (t_or, t_or);
  endspecify
endmodule

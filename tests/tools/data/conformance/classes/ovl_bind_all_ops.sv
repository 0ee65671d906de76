// mode: sv2009
// Operator bindings for a fixed-point record: every binary and unary operator that may be
// bound to a function, the comparison operators, and the assignment from another type.
package fxp_ops;
  typedef struct { int mant; int exp; } fxp;
  function fxp fx_div (fxp a, fxp b); fx_div.mant = a.mant / b.mant; fx_div.exp = a.exp - b.exp; endfunction
  function fxp fx_mod (fxp a, fxp b); fx_mod.mant = a.mant % b.mant; fx_mod.exp = a.exp; endfunction
  function fxp fx_pow (fxp a, int n); fx_pow.mant = a.mant ** n; fx_pow.exp = a.exp * n; endfunction
  function fxp fx_inc (fxp a); fx_inc.mant = a.mant + 1; fx_inc.exp = a.exp; endfunction
  function fxp fx_dec (fxp a); fx_dec.mant = a.mant - 1; fx_dec.exp = a.exp; endfunction
  function fxp fx_from_int (int v); fx_from_int.mant = v; fx_from_int.exp = 0; endfunction
  function bit fx_gt (fxp a, fxp b); return a.mant > b.mant; endfunction
  function bit fx_lt (fxp a, fxp b); return a.mant < b.mant; endfunction
  function bit fx_ge (fxp a, fxp b); return a.mant >= b.mant; endfunction
  function bit fx_le (fxp a, fxp b); return a.mant <= b.mant; endfunction
  function bit fx_ne (fxp a, fxp b); return a.mant != b.mant || a.exp != b.exp; endfunction
  bind / function fxp fx_div (fxp, fxp);
  bind % function fxp fx_mod (fxp, fxp);
  bind ** function fxp fx_pow (fxp, int);
  bind ++ function fxp fx_inc (fxp);
  bind -- function fxp fx_dec (fxp);
  bind = function fxp fx_from_int (int);
  bind > function bit fx_gt (fxp, fxp);
  bind < function bit fx_lt (fxp, fxp);
  bind >= function bit fx_ge (fxp, fxp);
  bind <= function bit fx_le (fxp, fxp);
  bind != function bit fx_ne (fxp, fxp);
endpackage

// Default values of extern method formals: the body may repeat the prototype's default or
// leave it out (calls may then still omit the argument), a different one warns, and one that
// only the body gives is refused.
class neg_c35_ext;
  extern function int f(int a = 1, int b = 2, int c = 3, int d);
endclass
function int neg_c35_ext::f(int a = 1, int b = 4, int c, int d = 7);
  return a + b + c + d;
endfunction
module neg_c35_extern_defaults;
  neg_c35_ext o = new;
  initial $display(o.f(.d(1)));
endmodule

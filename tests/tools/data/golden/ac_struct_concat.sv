// A concatenation into an unpacked struct is read as an assignment pattern.
typedef struct { int a; int b; } ac_pair_t;
module ac_struct_take(input ac_pair_t p);
endmodule
module ac_struct_concat;
  int x, y;
  ac_pair_t s;
  ac_pair_t init = {1, 2};
  function automatic ac_pair_t make(input ac_pair_t v);
    return {v.b, v.a};
  endfunction
  ac_struct_take u_take(.p({x, y}));
  initial begin
    s = {x, y};
    s = make({y, x});
  end
endmodule

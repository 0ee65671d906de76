// Macro arguments holding inline constraint blocks with commas inside braces, a default argument that is a concatenation, and nested macro calls as arguments.
`define ZEM_DO_WITH(OBJ, CONS) \
  begin \
    if (!OBJ.randomize() with CONS) $error(`"randomize of OBJ failed`"); \
  end
`define ZEM_PAIR(A, B = {1, 2}) A = B;
`define ZEM_MAX(a, b) ((a) > (b) ? (a) : (b))
module ze_macro_braces;
  class it_c; rand int a, b; rand bit [3:0] q [2]; endclass
  it_c o = new;
  int x [2];
  int y;
  initial begin
    `ZEM_DO_WITH(o, { a inside {1, 2, 3}; b dist { 0 := 1, [1:5] :/ 2 }; q[0] != q[1]; })
    `ZEM_PAIR(x)
    `ZEM_PAIR(x, '{3, 4})
    y = `ZEM_MAX(x[0], `ZEM_MAX(x[1], 7));
    y = `ZEM_MAX({x[0], x[1]} >> 1, (y + 2));
  end
endmodule

// A function's name followed by a select stands for a call without arguments: one whose
// formals have no defaults is refused, and one that could be called so is only warned
// about. Inside its own body the name is the return value and may be selected freely. The
// first module does only that and stays silent.
module s45_function_name_select_clean;
  function automatic logic [7:0] swap(input logic [7:0] a);
    begin : body
      swap = a;
      swap[0] = a[7];
      if (swap[1]) swap[7:4] = 4'h0;
    end
  endfunction
  logic [7:0] r;
  initial r = swap(8'h3);
endmodule
module s45_function_name_bit_select;
  function automatic int twice(int a); return 2 * a; endfunction
  int x;
  initial x = twice[0];
endmodule
module s45_function_name_part_select;
  function automatic logic [7:0] mask(input logic [7:0] a); return a & 8'h0f; endfunction
  wire [3:0] low = mask[3:0];
endmodule
module s45_function_name_select_callable;
  function automatic int three(); return 3; endfunction
  int x;
  initial x = three[1];
endmodule

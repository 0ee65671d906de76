// Conditional operator with an x or z condition, nested right-associative chains, branches of
// different widths, and conditionals as lvalue-free selects of unpacked arrays.
module ex_cond_x (input logic c, d, output logic [7:0] y, w);
  logic [3:0] nib;
  int arr_a [2], arr_b [2], arr_c [2];
  assign w = c ? 8'hff : nib;
  initial begin
    y = 1'bx ? 8'h0f : 8'hf0;
    y = 1'bz ? nib : 8'h00;
    y = c ? 8'd1 : d ? 8'd2 : c ^ d ? 8'd3 : 8'd4;
    y = (c ? nib : 4'b0) + 1;
    arr_c = c ? arr_a : arr_b;
    y = c ? (d ? 1 : 2) : (d ? 3 : 4);
  end
endmodule

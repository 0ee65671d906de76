// Generate loops and conditions controlled by constant functions of the parameters: a tree of
// reduction levels whose count and widths come from a function, a condition from a function
// returning a one-bit range, and a case on a function's value.
module zy_gen_constfn_bounds #(parameter N = 8) (input [N-1:0] d, output y);
  function integer levels(input integer n);
    integer k;
    begin
      levels = 0;
      for (k = 1; k < n; k = k * 2) levels = levels + 1;
    end
  endfunction
  function [0:0] is_pow2(input integer n);
    is_pow2 = n > 0 && (n & (n - 1)) == 0;
  endfunction
  function integer width_at(input integer level);
    width_at = N >> level;
  endfunction
  localparam L = levels(N);
  genvar l, b;
  generate
    for (l = 0; l <= L; l = l + 1) begin : lvl
      wire [width_at(l)-1:0] v;
      if (l == 0) begin : leaf
        assign v = d;
      end else begin : node
        for (b = 0; b < width_at(l); b = b + 1) begin : pair
          assign v[b] = lvl[l-1].v[2*b] ^ lvl[l-1].v[2*b+1];
        end
      end
    end
    if (is_pow2(N)) begin : exact
      assign y = lvl[L].v[0];
    end else begin : ragged
      assign y = ^d;
    end
    case (levels(N) % 2)
      0: begin : even_levels wire e = 1'b1; end
      default: begin : odd_levels wire e = 1'b0; end
    endcase
  endgenerate
endmodule

module zy_gen_constfn_bounds_top;
  wire y8, y6;
  zy_gen_constfn_bounds #(8) u8 (8'b1011_0001, y8);
  zy_gen_constfn_bounds #(6) u6 (6'b11_0001, y6);
  initial #1 if (y8 !== 1'b0 || y6 !== 1'b1) $display("FAILED");
  initial #2 $display("PASSED");
endmodule

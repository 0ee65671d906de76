// Verilog 2001 generate regions with genvar loops, named blocks, if and case generates,
// localparams in generate blocks, attributes on items and statements, and @* sensitivity.
module zv_vga_top (input [3:0] a, output [3:0] y, output reg z);
  genvar g;
  generate
    for (g = 0; g < 4; g = g + 1) begin : bit_loop
      localparam INV = g % 2;
      (* keep = 1 *) wire t;
      if (INV) begin : inv
        assign t = ~a[g];
      end else begin : pass
        assign t = a[g];
      end
      assign y[g] = t;
    end
  endgenerate
  generate
    case (4)
      4: begin : four always @* z = ^a; end
      default: begin : other always @* z = 1'b0; end
    endcase
  endgenerate
  initial (* stmt_attr *) $display("%b", bit_loop[1].inv.t);
endmodule

// mode: v2001
module v2001_forms_m #(parameter integer W = 4, parameter [3:0] Q = 4'h1) (input wire [W-1:0] a, output reg signed [W-1:0] y, inout tri z);
  localparam L = W + 1;
  genvar g;
  generate for (g = 0; g < W; g = g + 1) begin : gl wire t = a[g]; end endgenerate
  generate if (W > 2) begin : gi end else begin : ge end endgenerate
  generate case (W) 1: begin : c1 end default: begin : cd end endcase endgenerate
  always @* y = a >>> 1;
  reg [7:0] mem [0:3][0:1];
  function automatic integer fact(input integer n); fact = n <= 1 ? 1 : n * fact(n - 1); endfunction
  initial $display("%0d", fact(3), mem[0][1][3:0]);
  wire [W-1:0] x = a ** 2;
  (* full_case, parallel_case *) always @* case (a) default: ; endcase
  (* keep = "true" *) reg kr;
endmodule

module ol_gen_unnamed;
  parameter N = 4, P = 1;
  reg [N-1:0] a;
  wire [N-1:0] y, z, u;
  wire q;
  genvar i, j;
  for (i = 0; i < N; i = i + 1) assign y[i] = ~a[i];
  generate
    for (i = N - 1; i >= 0; i = i - 1) begin
      assign z[i] = a[N - 1 - i];
    end
    for (j = 1; j < N; j = j * 2) begin : pow
      function [3:0] twice;
        input [3:0] v;
        twice = v * 2 + j;
      endfunction
      wire [3:0] t = twice(a);
      initial #1 $display("%m %0d", j);
    end
  endgenerate
  if (P) assign q = a[0]; else assign q = a[1];
  generate
    genvar k;
    for (k = 0; k < N; k = k + 1) begin : g
      if (k % 2) begin
        assign u[k] = a[k];
      end else begin
        assign u[k] = ~a[k];
      end
    end
  endgenerate
  case (N)
    default: begin : only
      wire d;
    end
  endcase
  initial begin
    a = 4'b0011;
    #2;
    if (y !== 4'b1100 || z !== 4'b1100) $display("FAILED unnamed loops");
    if (pow[2].t !== 4'd8) $display("FAILED %d", pow[2].t);
    if (pow[1].twice(1) !== 3) $display("FAILED generate function");
    if (u !== 4'b0110) $display("FAILED generate if inside a loop");
    if (q !== 1'b1) $display("FAILED generate if without begin");
    $display("PASSED");
  end
endmodule

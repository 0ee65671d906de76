// Unsized fill literals as operands, port connections, defaults and case items.
module lx_fill_leaf (input logic [7:0] d = '1, output logic [7:0] q);
  assign q = d;
endmodule
module lx_fill_ctx;
  logic [7:0] q0, q1;
  logic [15:0] w;
  lx_fill_leaf u0 (.d('0), .q(q0));
  lx_fill_leaf u1 (.q(q1));
  initial begin
    w = {8'h00, '1} ^ 'x;
    case (w)
      '0: w = 'z;
      '1, 'x: w = '0;
      default: ;
    endcase
  end
endmodule

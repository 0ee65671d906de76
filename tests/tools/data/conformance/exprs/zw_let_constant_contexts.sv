// let bodies over constants in constant places: a localparam value, a packed range, a
// generate condition and a case generate selector; and lets as an index, a cast operand, a
// port actual and the argument of $bits.
module zw_l6_sink(input logic [3:0] d);
endmodule
module zw_l6_top #(parameter int N = 6) (input logic [7:0] a, output logic [3:0] y);
  let half(v) = v / 2;
  let mask_w(v) = v - 1;
  let pick(x, i) = x[i];
  let nib(x) = x[3:0];
  localparam int H = half(N);
  logic [mask_w(H):0] part;
  if (half(N) > 2) begin : big
    assign part = '1;
  end else begin : tiny
    assign part = '0;
  end
  case (half(N))
    3: begin : three assign y = nib(a); end
    default: begin : other assign y = '0; end
  endcase
  wire b = pick(a, H);
  wire [3:0] c = 4'(nib(a) + 1);
  zw_l6_sink s (.d(nib(a)));
  localparam int WB = $bits(nib(a));
endmodule

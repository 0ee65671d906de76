(* top_marker *)
module lg_v2001 (
  (* keep *) input wire [3:0] a,
  input wire b,
  output reg [3:0] y,
  output wire z
);
  (* full_case, parallel_case *)
  always @(a or b) begin
    case (a)
      4'd0: y = 4'd1;
      4'd1: y = {3'b0, b};
      default: y = a;
    endcase
  end
  assign z = b & (* mark *) a[0];
  wire [3:0] w = a ~^ 4'b1010;
  reg signed [7:0] s;
  initial s = -8'sd5 >>> 1;
  generate
    genvar i;
    for (i = 0; i < 2; i = i + 1) begin : g
      wire t = a[i];
    end
  endgenerate
endmodule

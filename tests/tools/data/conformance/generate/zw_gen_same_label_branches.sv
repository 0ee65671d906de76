// One block name in each branch of an if and of a case generate: only the branch taken
// exists, so a reference by that name reaches whichever branch elaboration keeps.
module zw_g3_mode #(parameter int KIND = 1) (input logic [7:0] a, output logic [7:0] y);
  if (KIND == 0) begin : stage
    assign y = a;
    localparam int DEPTH = 0;
  end else if (KIND == 1) begin : stage
    assign y = ~a;
    localparam int DEPTH = 1;
  end else begin : stage
    assign y = a + 8'd1;
    localparam int DEPTH = 2;
  end
  case (KIND)
    0: begin : pick logic [7:0] r; assign r = a; end
    1, 2: begin : pick logic [7:0] r; assign r = ~a; end
    default: begin : pick logic [7:0] r; assign r = '0; end
  endcase
  localparam int D = stage.DEPTH;
  wire [7:0] seen = pick.r;
endmodule

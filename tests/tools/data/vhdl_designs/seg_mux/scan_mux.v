// Digit scanner: walks the anodes and picks the digit's nibble.
module scan_mux #(
  parameter DIGITS = 4,
  parameter REFRESH_BITS = 16,
  parameter ANODE_LOW = 1
) (
  input  wire                  clk,
  input  wire                  rst,
  input  wire [4*DIGITS-1:0]   value,
  output reg  [DIGITS-1:0]     an,
  output wire [3:0]            nibble
);
  reg [REFRESH_BITS-1:0] div;
  reg [$clog2(DIGITS)-1:0] sel;
  always @(posedge clk) begin
    if (rst) begin
      div <= 0;
      sel <= 0;
    end else begin
      div <= div + 1'b1;
      if (&div) sel <= (sel == DIGITS - 1) ? 0 : sel + 1'b1;
    end
  end
  always @* begin
    an = {DIGITS{ANODE_LOW ? 1'b1 : 1'b0}};
    an[sel] = ANODE_LOW ? 1'b0 : 1'b1;
  end
  assign nibble = value[4*sel +: 4];
endmodule

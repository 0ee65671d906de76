// Verilog 95 case, casex and casez with z, x and ? items, a default first and a multi-item branch.
module lg95_cases (sel, y);
  input [2:0] sel;
  output [1:0] y;
  reg [1:0] y;
  always @(sel) begin
    case (sel)
      default: y = 2'b00;
      3'b000, 3'b111: y = 2'b01;
      3'bxxx: y = 2'bxx;
    endcase
    casex (sel)
      3'b1x?: y = 2'b10;
    endcase
    casez (sel)
      3'b0?z: y = 2'b11;
      3'bz1z: y = 2'b01;
    endcase
  end
endmodule

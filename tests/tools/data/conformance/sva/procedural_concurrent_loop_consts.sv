// Concurrent assertions inside an always block's for loop, with the loop variable taken as a
// constant in each, and inside a case item, clocked by the block's event.
module r44_pc_top (input logic clk, input logic [3:0] req, gnt, input logic [1:0] mode);
  always @(posedge clk) begin
    for (int i = 0; i < 4; i++) begin
      a_gnt: assert property (req[i] |-> ##[0:3] gnt[i]);
    end
    case (mode)
      2'd0: a_quiet: assert property (gnt == '0);
      2'd1: c_any: cover property (|gnt ##1 ~|gnt);
      default: ;
    endcase
  end
endmodule

(* keep_hierarchy = "yes", dont_touch *)
module ol_decl_attrs ((* clock *) input clk, input [1:0] sel, output reg [3:0] y);
  (* ram_style = "block" *) reg [7:0] mem [0:15];
  (* mark = 1 *) wire w;
  assign w = clk & (* inline *) 1'b1;
  always @(posedge clk) begin
    (* full_case, parallel_case *)
    case (sel)
      2'd0: y <= 4'd1;
      2'd1: y <= 4'd2;
      2'd2: y <= 4'd4;
      2'd3: y <= 4'd8;
    endcase
  end
  (* cellname = "inv" *) not n1 (nw, w);
  initial begin
    #1 $display("PASSED");
  end
endmodule

(* top_attr = 1 *)
module lex_attributes ((* keep *) input wire clk, input wire d, output reg q);
  (* full_case, parallel_case *)
  reg [1:0] sel;
  (* dont_touch = "true" *) wire w;
  (* ram_style = "block", mark *) reg [7:0] mem [0:15];
  always @(posedge clk) begin
    (* parallel_case *) case (sel)
      2'd0: q <= d;
      default: q <= 1'b0;
    endcase
  end
  assign w = d & (* op_attr *) clk;
  wire w2;
  (* gate_attr *) and g1 (w2, d, clk);
endmodule

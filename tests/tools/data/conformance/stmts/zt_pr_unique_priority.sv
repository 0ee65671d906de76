// unique, unique0 and priority forms of if and case, with else branches, default items
// and nested levels.
module zt_pr_unique_priority(input logic [3:0] sel, input logic [1:0] mode, output logic [7:0] y);
  always_comb begin
    y = 8'h00;
    unique if (sel == 4'd0) y = 8'h01;
    else if (sel == 4'd1) y = 8'h02;
    else y = 8'hff;
    unique0 if (mode == 2'b00) y[0] = 1'b1;
    else if (mode == 2'b11) y[1] = 1'b1;
    priority if (sel[3]) y[7] = 1'b1;
    else if (sel[2]) y[6] = 1'b1;
    else begin
      unique case (mode)
        2'b00, 2'b01: y[5] = 1'b1;
        2'b10: y[4] = 1'b1;
        default: y[3] = 1'b1;
      endcase
    end
    unique0 case (1'b1)
      sel[0]: y[2] = 1'b0;
      sel[1]: y[2] = 1'b1;
    endcase
    priority casez (sel)
      4'b1???: y[1] = 1'b0;
      4'b01??: y[1] = 1'b1;
      default: ;
    endcase
  end
endmodule

// unique, unique0 and priority on if chains and case statements, with and without default.
module st_unique_prio (input logic [1:0] s, output logic [3:0] y);
  always_comb begin
    unique if (s == 0) y = 1;
    else if (s == 1) y = 2;
    else y = 3;
    unique0 if (s[0]) y = 4;
    priority if (s[1]) y = 5;
    else y = 6;
    unique case (s)
      2'd0, 2'd1: y = 7;
      2'd2: y = 8;
      2'd3: y = 9;
    endcase
    unique0 casez (s)
      2'b1?: y = 10;
    endcase
    priority casex (s)
      2'b0x: y = 11;
      default: y = 12;
    endcase
  end
endmodule

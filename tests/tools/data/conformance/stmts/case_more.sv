module st_case_more (input logic [3:0] s, input logic [1:0] t, output logic [3:0] y);
  typedef enum logic [1:0] { A, B, C } e_t;
  e_t e;
  always_comb begin
    y = 0;
    unique case (t)
      2'd0: y = 1;
      2'd1, 2'd2: y = 2;
      2'd3: y = 3;
    endcase
    unique0 case (s)
      4'd1: y = 4;
      4'd2: y = 5;
    endcase
    priority casez (s)
      4'b1???: y = 6;
      4'b?1??: y = 7;
      default: y = 8;
    endcase
    unique case (s) inside
      [4'd0:4'd3], 4'd9: y = 1;
      4'b1?1?: y = 2;
      default: y = 0;
    endcase
    case (1'b1)
      s[0]: y = 1;
      s[1]: y = 2;
      default: ;
    endcase
    e = e_t'(t);
    case (e)
      A: y = 1;
      B: y = 2;
      C: y = 3;
      default: y = 0;
    endcase
    unique if (t == 0) y = 1;
    else if (t == 1) y = 2;
    else y = 3;
    priority if (s[3]) y = 4;
    else if (s[2]) y = 5;
    unique0 if (s[0]) y = 6;
  end
endmodule

module st_case (input logic [3:0] s, output logic [3:0] y);
  always_comb begin
    case (s)
      4'd0, 4'd1: y = 1;
      4'd2: y = 2;
      default: y = 0;
    endcase
    casez (s)
      4'b1???: y = 8;
      4'b01??: y = 4;
      default ;
    endcase
    casex (s)
      4'b1x0z: y = 3;
      default y = 0;
    endcase
    case (s) inside
      [0:3]: y = 1;
      4'b1?00, [10:12]: y = 2;
      default: y = 3;
    endcase
    unique case (s)
      0: y = 0;
      default: y = 1;
    endcase
    unique0 case (s)
      1: y = 1;
    endcase
    priority casez (s)
      4'b1???: y = 1;
      4'b0???: y = 0;
    endcase
    unique if (s == 0) y = 0;
    else if (s == 1) y = 1;
    else y = 2;
    priority if (s[0]) y = 1;
    unique0 if (s[1]) y = 2;
    case (1'b1)
      s[0]: y = 0;
      s[1]: y = 1;
    endcase
  end
endmodule

// unique, unique0 and priority on if-else chains and on case, casez, casex and case inside,
// with and without default, nested in one another.
module st_unique_forms (input logic [2:0] s, input logic a, output logic [3:0] y);
  always_comb begin
    unique if (s == 0) y = 1;
    else if (s == 1) y = 2;
    else y = 3;
    unique0 if (a) y = 4;
    priority if (s[2]) y = 5;
    else if (s[1]) y = 6;
    unique case (s)
      0, 1: y = 7;
      default: y = 8;
    endcase
    unique0 case (s)
      2: y = 9;
    endcase
    priority casez (s)
      3'b1??: y = 10;
      3'b01?: y = 11;
      default: ;
    endcase
    unique casex (s)
      3'b1xx: y = 12;
      3'b0xx: y = 13;
    endcase
    priority case (s) inside
      [0:3]: unique0 if (a) y = 14;
      default: y = 15;
    endcase
  end
endmodule

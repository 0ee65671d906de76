// unique, unique0 and priority forms of if and case, case inside with ranges, tolerance-free
// wildcards and arrays, casex and casez with x and z and ? items, and an empty case item list.
module zv_cqi_top;
  logic [3:0] s = 4'b10x1;
  int n, arr [2] = '{7, 8};
  initial begin
    unique if (s[0]) n = 1; else if (s[1]) n = 2; else n = 3;
    unique0 if (s == 0) n = 0; else if (s == 1) n = 1;
    priority if (s[3]) n = 4; else n = 5;
    unique case (s) 4'b0000: n = 0; 4'b1111: n = 1; default: n = 2; endcase
    unique0 case (n) 1, 2: n++; endcase
    priority casez (s) 4'b1???: n = 1; 4'b01??: n = 2; endcase
    case (n) inside
      [0:3], 5: n = 10;
      [6:$]: n = 11;
      arr: n = 12;
      4'b1?1?: n = 13;
      default: n = 14;
    endcase
    unique case (s) inside
      [4'd0:4'd7]: n = 1;
      [4'd8:4'd15]: n = 2;
    endcase
    casex (s) 4'bx0x1: n = 3; 4'b1z??: n = 4; default ; endcase
    casez (s) 4'bz0z1, 4'b?1??: n = 5; endcase
    priority case (1'b1) s[0]: n = 6; s[1]: n = 7; endcase
    $display("%0d", n);
  end
endmodule

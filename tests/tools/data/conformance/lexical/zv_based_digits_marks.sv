// Based literals with underscores in every place a digit may stand, '?' for z, signed bases,
// upper-case base letters and spaces between size, base and digits.
module zv_bdm_top;
  logic [15:0] a, b, c, d;
  logic signed [11:0] s;
  initial begin
    a = 16'b1010_1010__0101_0101;
    b = 16'hde_ad;
    c = 16 'O 1_7_7;
    d = 16'B????_0000_zzzz_1xX1;
    s = 12'sh8_0_0;
    s = -12'SD 5;
    casez (a)
      16'b1???_????_????_???? : b = 'h1;
      16'b0???_????_????_????: b = 'h2;
      default: b = 'd0;
    endcase
    a = 'h FF;
    c = 'o 7_7;
    d = 'b 1 ;
    $display("%h %h %o %b %0d", a, b, c, d, s);
  end
endmodule

// Signed based literals with x, z and ? digits in every base.
module lx_signed_xz;
  logic signed [3:0] a;
  logic signed [11:0] b;
  logic [7:0] c;
  initial begin
    a = 4'sb1x0z;
    a = 4'SB?01?;
    b = 12'shx_f;
    b = 12'So7z7;
    c = 8'sd255;
    c = 8'd1_2;
    c = 'sb1;
    casez (c)
      8'b1???_????: a = -4'sd1;
      8'b0zzz_zzz1: a = 4'sd7;
      default: a = 4'sh?;
    endcase
  end
endmodule

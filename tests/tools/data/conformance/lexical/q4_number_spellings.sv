// Number spellings of every form: sized and unsized decimals with x, z and ? digits, signed
// bases in both letter cases for each radix, blanks between size, base and digits,
// underscores in every position a digit may take, reals with and without a fraction and with
// signed exponents in both cases, unbased unsized literals, and time literals of each unit.
module q4_nsp_top;
  logic [7:0] a [0:23];
  real r [0:7];
  realtime t [0:6];
  initial begin
    a[0] = 'dx;
    a[1] = 8'dZ;
    a[2] = 4'd?;
    a[3] = 'Dz__;
    a[4] = 8'SH7_f;
    a[5] = 8'sO17_7;
    a[6] = 6'Sb1_0_1;
    a[7] = 8'Sd1_27;
    a[8] = 8 'h FF;
    a[9] = 8'b 1010_1010;
    a[10] = 'o 7;
    a[11] = 16'hF_F_FF_;
    a[12] = 1_000;
    a[13] = 8'bxx_zz_??_10;
    a[14] = 'hX;
    a[15] = 8'HzZ;
    a[16] = '0;
    a[17] = '1;
    a[18] = 'x;
    a[19] = 'Z;
    a[20] = 'X;
    a[21] = 'z;
    a[22] = 32'd4294967295;
    a[23] = 'sd255;
    r[0] = 1_000.5e1_0;
    r[1] = 1E3;
    r[2] = 2.5e+2;
    r[3] = 3.0E-1;
    r[4] = 0.5;
    r[5] = 1e-0_1;
    r[6] = 12_3.4_5;
    r[7] = 9E+00;
    t[0] = 1s;
    t[1] = 2ms;
    t[2] = 3us;
    t[3] = 4.5ns;
    t[4] = 10ps;
    t[5] = 100fs;
    t[6] = 1_0ns;
  end
endmodule

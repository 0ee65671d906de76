// Unions read and written by every member: packed unions of equal-width members in
// arithmetic, unpacked unions of mixed members, tagged unions matched in case and if.
typedef union packed { logic [15:0] w; logic [1:0][7:0] b; shortint s; } zs_ut_word_t;
typedef union tagged { void none; int num; logic [7:0] raw; } zs_ut_opt_t;

module zs_ut_top;
  zs_ut_word_t u;
  zs_ut_opt_t o;
  union { int i; real r; bit [63:0] bits; } mix;
  int n;
  initial begin
    u.w = 16'h1234;
    u.b[0] = u.b[1] + 8'h1;
    u.s = u.s - 1;
    n = u.w + u.s + u.b[1];
    mix.r = 2.5;
    mix.bits = mix.bits ^ 64'h1;
    mix.i = n;
    o = tagged num (n);
    case (o) matches
      tagged none : n = 0;
      tagged num .v : n = v + 1;
      tagged raw .r : n = r;
    endcase
    if (o matches tagged num .k &&& k > 2) n = k;
    o = tagged none;
  end
endmodule

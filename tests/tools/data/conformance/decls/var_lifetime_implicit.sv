// Variable declarations led by 'var': with a lifetime and no type, a signing or range
// only, a user type, a user type with a range, a specialised class; and the
// 'const var lifetime' order.
module vli_top;
  typedef logic [5:0] six_t;
  class vli_c #(int N = 1);
    int n = N;
  endclass
  var static v0;
  var signed [3:0] v1 = -2;
  var signed v2;
  var six_t v3;
  var six_t [1:0] v4;
  var vli_c #(3) v5;
  const var static int v6 = 7;
  var automatic_flag;
  initial begin
    var automatic int t = 1;
    v0 = 1'b1;
    v3 = 6'h2a;
    v4 = {v3, ~v3};
    v5 = new;
    t += v6 + v1;
    v2 = v4[0][0];
  end
endmodule

// Size, sign and type casts with parameters; real conversions; string element access.
module zs_cw_top #(parameter int W = 6);
  logic [W-1:0] v;
  logic signed [7:0] s;
  real r;
  int i;
  string str = "abc";
  byte ch;
  initial begin
    v = W'(3);
    v = (W-1)'(1) << 1;
    s = signed'(8'hf0);
    i = unsigned'(s) + int'(r);
    r = real'(i) / 3.0 + $itor(i) + $bitstoreal($realtobits(r));
    i = $rtoi(r) + $clog2(W);
    ch = str[1];
    str[0] = "x";
    str = {str.toupper(), $sformatf("%0d", i)};
    i = str.atoi() + str.len();
    v = type(v)'(s);
  end
endmodule

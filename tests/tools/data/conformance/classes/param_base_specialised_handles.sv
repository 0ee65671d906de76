// Handles of derived classes whose base specialisation is computed from their own parameters, assigned to base handles of the matching specialisation and cast back.
module ze_pbase_handles;
  class b_c #(int W = 8);
    bit [W-1:0] v;
  endclass
  class d_c #(int N = 4) extends b_c #(N * 2);
    int extra;
  endclass
  class t_c #(type T = int) extends b_c #($bits(T));
  endclass
  b_c #(16) h16;
  b_c #(8) h8;
  b_c #(32) h32;
  d_c #(8) d8 = new;
  d_c d4 = new;
  t_c #(int) ti = new;
  initial begin
    h16 = d8;
    h8 = d4;
    h32 = ti;
    if (!$cast(d8, h16)) $display("no");
  end
endmodule

// Enum methods first/last/next/prev/num/name with and without arguments, name ranges in
// both directions, a typed base with explicit values, and casts to and from the enum.
module zv_emw_top;
  typedef enum logic [2:0] {IDLE = 3'd1, RUN = 3'd3, STOP = 3'd6} st_t;
  typedef enum {C[3], D[4:2], E[1:1] = 10} seq_t;
  typedef enum bit signed [7:0] {NEG = -8'sd2, POS = 8'sd2} sgn_t;
  st_t st;
  seq_t sq;
  sgn_t sg;
  int n;
  initial begin
    st = st.first();
    st = st.next(2);
    st = st.prev();
    st = st.last().prev(1);
    n = st.num();
    sq = D2;
    sq = sq.next();
    sq = seq_t'(1);
    sq = E1;
    sg = sgn_t'(-2);
    n = int'(sg) + sg.num();
    if (!$cast(st, 3'd3)) $display("bad");
    $display("%s %s %s %0d %0d", st.name(), sq.name(), sg.name, sq, n);
    st = st_t'(3'd6);
    $display("%s", st.name());
  end
endmodule

module ty_fwd_param #(parameter type DATA_T = logic [7:0], parameter int N = 2) (input DATA_T din [N], output DATA_T dout);
  typedef DATA_T pair_t [2];
  typedef struct packed { DATA_T value; logic valid; } item_t;
  typedef item_t items_t [N];
  items_t items;
  pair_t pr;
  always_comb begin
    foreach (items[i]) items[i] = '{value: din[i], valid: 1'b1};
    pr = '{din[0], din[N-1]};
    dout = items[0].valid ? items[0].value : pr[1];
  end
endmodule
module ty_fwd_user;
  logic [15:0] a [3], y;
  int b [2], z;
  ty_fwd_param #(.DATA_T(logic [15:0]), .N(3)) u16 (.din(a), .dout(y));
  ty_fwd_param #(int) uint (.din(b), .dout(z));
endmodule

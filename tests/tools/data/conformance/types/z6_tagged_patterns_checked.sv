// Tagged patterns checked against the value they match: in case items (guarded too), in if
// conditions after &&&, nested members and structure patterns of a member; queue insert with
// its index and item.
module z6_tagged_patterns_checked;
  typedef struct packed { bit [3:0] hi; bit [3:0] lo; } pair_t;
  typedef union tagged {
    void None;
    int Num;
    pair_t Pair;
    union tagged { void Off; bit [7:0] On; } Inner;
  } val_t;
  val_t v;
  int r, q[$];
  bit ok;
  initial begin
    v = tagged Inner (tagged On 8'h5a);
    case (v) matches
      tagged None: r = 0;
      tagged Num .n &&& (n > 3): r = n;
      tagged Num .n: r = -n;
      tagged Pair '{.h, 4'd1}: r = h;
      tagged Inner (tagged On .b): r = b;
      tagged Inner (tagged Off): r = 1;
      default: r = 2;
    endcase
    if (v matches tagged Num .k &&& k > 1) r = k;
    if (r > 0 &&& v matches tagged Inner (tagged On .c)) r = c;
    ok = (v matches tagged Pair .p) ? p.hi == 4'd0 : 1'b0;
    q.insert(0, r);
    q.insert(q.size(), 7);
  end
endmodule

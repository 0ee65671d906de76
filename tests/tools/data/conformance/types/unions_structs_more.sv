module ty_us_more;
  typedef union packed { logic [15:0] word; logic [1:0][7:0] bytes; struct packed { logic [7:0] hi, lo; } parts; } w_u;
  typedef struct packed signed { logic [3:0] a; logic [3:0] b; } s_signed;
  typedef struct { int id; string name; real weight; } rec_t;
  typedef union tagged { int Int; real Real; struct { int x, y; } Pt; } val_u;
  w_u w;
  s_signed ss;
  rec_t rec, recs [2];
  val_u val;
  int n;
  initial begin
    w.word = 16'h1234;
    w.bytes[0] = 8'hff;
    w.parts.hi = 8'h0;
    ss = 8'sh80;
    n = ss < 0;
    rec = '{1, "one", 1.5};
    recs = '{'{2, "two", 2.0}, '{default: 0, name: "z"}};
    rec.name = {rec.name, "!"};
    val = tagged Int 5;
    val = tagged Pt '{1, 2};
    case (val) matches
      tagged Int .i: n = i;
      tagged Pt '{.px, .py}: n = px + py;
      tagged Real .*: n = 0;
    endcase
    if (val matches tagged Pt '{x: .qx, y: 2}) n = qx;
  end
endmodule

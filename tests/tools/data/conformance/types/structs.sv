module ty_structs;
  typedef struct packed { logic [3:0] hi; logic [3:0] lo; } byte_t;
  typedef struct { int a; real b; string c; } rec_t;
  typedef struct packed signed { logic [7:0] x; logic [7:0] y; } spt_t;
  struct packed { bit valid; byte_t data; } anon;
  byte_t bt;
  rec_t rc;
  rec_t ra [3];
  spt_t sp;
  initial begin
    bt = 8'hA5;
    bt.hi = 4'h1;
    rc = '{a: 1, b: 2.0, c: "s"};
    rc = '{1, 2.0, "t"};
    ra[0].a = 5;
    anon.data.lo = 3;
    anon = '{valid: 1, data: 8'h00};
    sp = '{default: 0};
  end
endmodule

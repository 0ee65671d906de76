// Anonymous structs and unions, signed packed structs, nested packed structs, struct members of queues and strings, and member defaults from earlier members.
module ty_struct_forms;
  typedef struct packed { logic a; } s1_t;
  typedef struct packed { s1_t x; s1_t y; } s2_t;
  typedef struct { string name; int q [$]; } rec_t;
  typedef struct { int a = 1; int b = a + 1; } dflt_t;
  typedef struct packed { logic [3:0] hi, lo; } b_t;
  struct { int a; } anon;
  struct packed signed { logic [3:0] a; } sp;
  union { int i; bit [31:0] b; } un;
  s2_t s;
  rec_t r;
  dflt_t d;
  b_t [1:0] w;
  initial begin
    anon.a = 1;
    sp = -1;
    un.b = 0;
    s.x.a = 1;
    r.q.push_back(1);
    r.name = "x";
    w[1].hi = 1;
    w[0] = w[1];
    w = 16'h0;
  end
endmodule

// Literal examples of structures and arrays: positional, by member, by type and default
// patterns, nested replications of patterns, bit-stream casts of a struct into a queue of
// bit arrays and back, and nets of a typedef and a trireg of logic.
module zv_lse_top;
  typedef struct {int a; shortreal b;} ab;
  ab c, d;
  ab abarr[1:0] = '{'{1, 1.0}, '{2, 2.0}};
  ab abkey[1:0] = '{'{a:1, b:1.0}, '{int:2, shortreal:2.0}};
  int n[1:2][1:3] = '{'{0,1,2},'{3{4}}};
  int n6[1:2][1:6] = '{2{'{3{4, 5}}}};
  typedef struct { shortint address; logic [3:0] code; byte command [2]; } Control;
  typedef bit Bits [36:1];
  Control p, q;
  Bits stream[$];
  typedef logic [31:0] addressT;
  wire addressT w1;
  trireg (large) logic #(0,0,0) cap1;
  initial begin
    c = '{0, 0.0};
    c = '{a:0, b:0.0};
    c = '{default:0};
    d = ab'{int:1, shortreal:1.0};
    stream = {stream, Bits'(p)};
    q = Control'(stream[0]);
    stream = stream[1:$];
  end
endmodule

// Nested unpacked structs with member defaults overridden by patterns, structs holding
// arrays, queues and strings, struct members of enum type, struct comparison, and structs as
// module ports and function results.
module ty_struct_port (input struct packed { logic [3:0] x; logic y; } sp, output logic z);
  assign z = sp.y ^ sp.x[0];
endmodule
module ty_struct_nest_dflt;
  typedef enum {OFF, ON} sw_t;
  typedef struct { int v = 3; sw_t sw = ON; } inner_t;
  typedef struct { inner_t in; int arr [2]; int q [$]; string tag; } outer_t;
  outer_t o, p;
  struct packed { logic [3:0] x; logic y; } pk;
  logic z;
  ty_struct_port u (.sp(pk), .z(z));
  function automatic outer_t mk(int n);
    mk.in.v = n;
    mk.arr = '{n, n + 1};
    mk.q = {n};
    mk.tag = "made";
  endfunction
  initial begin
    o = mk(2);
    p = '{in: '{v: 5, sw: OFF}, arr: '{default: 0}, q: {}, tag: ""};
    if (o.in == p.in) o.tag = "same";
    o.q.push_back(o.arr[1]);
    pk = '{x: 4'h9, y: 1'b1};
  end
endmodule

// hdlx2: -m sv2017
// A structure whose member names the structure itself, by value, through a nested structure or
// through a queue, holds itself: an error at the member, not an endless walk of the members.
typedef struct { sh_t a; int b; } sh_t;
typedef union packed { sh_u a; logic [1:0] b; } sh_u;
typedef struct { struct { sh_n a; } in; int b; } sh_n;
typedef struct { sh_q q[$]; int b; } sh_q;
module struct_holds_itself_take(input sh_t p, input sh_u u);
endmodule
module struct_holds_itself;
  int x, y;
  sh_n n;
  sh_q q;
  struct_holds_itself_take u_take(.p({x, y}), .u(2'b01));
  initial q.q.push_back(q);
endmodule

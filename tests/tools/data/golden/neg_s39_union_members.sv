// Members that share their bits cannot be randomised or initialised one by one: rand in a
// packed struct or union or an unpacked union is refused (in an unpacked structure holding a
// union it is warned about), and so is an initial value in an unpacked structure holding a
// union. A virtual interface is no member of an untagged union.
interface s39_member_bus; logic a; endinterface
module s39_union_members_clean;
  typedef struct { rand int a; int b = 2; } plain_t;
  typedef union { int i; bit [31:0] b; } word_t;
  typedef union tagged { virtual s39_member_bus v; int i; } handle_t;
  typedef struct { int a; word_t w; } holder_t;
  plain_t p;
  holder_t h;
endmodule
module neg_s39_union_members;
  typedef struct packed { rand logic [3:0] a; logic [3:0] b; } packed_t;
  typedef union { rand int a; int b; } shared_t;
  typedef union { virtual s39_member_bus v; int i; } vif_t;
  typedef struct { int a = 1; union { int x; int y; } u; } initialised_t;
  typedef struct { randc bit [1:0] a; union { int x; int y; } u; } random_t;
endmodule

// Forward typedefs of every kind (class, parameterised class, enum, struct, union, plain) used
// in a class before their definitions, with static members and constructors reached early.
typedef class r44_e23_c;
typedef class r44_e23_p;
typedef enum r44_e23_e;
typedef struct r44_e23_s;
typedef union r44_e23_u;
typedef r44_e23_any;
class r44_e23_user;
  r44_e23_c h;
  r44_e23_p #(8) ph;
  r44_e23_e e;
  r44_e23_s s;
  r44_e23_any a;
  function void f();
    h = r44_e23_c::make();
    ph = new();
    if (r44_e23_c::COUNT > 0) h = new();
  endfunction
endclass
class r44_e23_c;
  static int COUNT;
  static function r44_e23_c make(); r44_e23_c c = new(); COUNT++; return c; endfunction
endclass
class r44_e23_p #(int W = 4);
  logic [W-1:0] v;
endclass
typedef enum {E23_A, E23_B} r44_e23_e;
typedef struct { int x; } r44_e23_s;
typedef union packed { logic [3:0] a; logic [3:0] b; } r44_e23_u;
typedef int r44_e23_any;
module r44_e23_m;
  r44_e23_user u = new();
  initial u.f();
endmodule

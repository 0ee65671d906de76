// Packed and unpacked structs and unions: signed and unsigned packed structs, nested packed
// members selected by part, a packed union of equal-width members, member
// defaults, and arrays of structs.
module ty_struct_union_forms;
  typedef struct packed signed { logic [3:0] hi; logic [3:0] lo; } sb_t;
  typedef struct packed unsigned { sb_t a; bit b; } outer_t;
  typedef union packed { logic [8:0] raw; outer_t o; } pu_t;
  typedef struct { int x = 1; real y = 2.0; string name; } us_t;
  typedef union { int i; shortreal f; } uu_t;
  sb_t s;
  outer_t o;
  pu_t p;
  us_t u [2];
  uu_t v;
  logic [8:0] flat;
  initial begin
    s = 8'shf0;
    o = '{a: s, b: 1'b1};
    p.raw = 9'h1ff;
    flat = p.o;
    o.a.hi = p.o.a.lo;
    flat[3:0] = o[4:1];
    u[0] = '{x: 3, y: 4.5, name: "n"};
    u[1] = '{default: 0, name: "d"};
    v.f = 1.5;
    if (s < 0 && o.b) flat = s + 1;
  end
endmodule

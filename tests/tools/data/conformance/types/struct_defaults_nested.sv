// Unpacked structs with member defaults, nested structs and arrays of structs.
module ty_struct_nested;
  typedef struct { int x = 1; int y = 2; } pt_t;
  typedef struct { pt_t a; pt_t b; string tag = "seg"; } seg_t;
  seg_t s;
  seg_t arr [2];
  pt_t p = '{default: 0};
  initial begin
    s.a.x = 5;
    arr[1].b = '{y: 7, x: 3};
    arr[0] = '{a: p, b: '{10, 20}, tag: "z"};
    p = arr[1].b;
  end
endmodule

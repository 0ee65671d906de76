// A struct given a concatenation or a positional pattern: each unpacked array member must
// have the shape of the array it is paired with, as a variable must; nested structs are
// followed, keyed patterns and matching shapes pass.
module m;
  typedef struct { int a[4]; int b; } s_t;
  typedef struct { s_t inner; byte c[2][3]; } o_t;
  s_t s;
  o_t o;
  int x4[4], x8[8], y;
  byte b23[2][3], b32[3][2], b2[2];
  initial begin
    s = '{x4, y};
    s = {x4, y};
    s = '{a: x4, b: y};
    o = '{s, b23};
    s = '{x8, y};
    s = {x8, y};
    o = '{'{x8, y}, b23};
    o = '{s, b32};
    o = '{s, b2};
  end
endmodule

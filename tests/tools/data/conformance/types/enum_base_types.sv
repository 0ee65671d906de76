// Enums over every integral base, anonymous enums in declarations and enum casts.
module ty_enum_bases;
  enum bit [1:0] { B0, B1 } eb;
  enum byte { Y0 = -2, Y1 } ey;
  enum integer unsigned { I0 = 'h10, I1 } ei;
  enum logic signed [4:0] { L0 = -5'sd3, L1 } el;
  typedef enum { NA, NB, NC } plain_t;
  plain_t p;
  initial begin
    eb = B1;
    ey = Y0;
    ei = I1;
    el = L0;
    p = plain_t'(2);
    if (!$cast(p, 1)) p = NA;
    p = plain_t'(p + 1);
  end
endmodule

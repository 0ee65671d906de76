// Enum item ranges A[N] and A[N:M] counting up and down, with values, base types of every
// kind and methods walking them.
module de_enum_ranges;
  typedef enum {R[3]} e3_t;
  typedef enum logic [3:0] {S[2:4] = 5, T[1:0], U} e_mix_t;
  typedef enum bit [2:0] {D[4:2]} e_down_t;
  typedef enum int unsigned {W[0:1] = 10, X = 20} e_int_t;
  typedef enum byte {B[2] = -2} e_byte_t;
  e3_t a;
  e_mix_t m;
  e_down_t d;
  e_int_t w;
  e_byte_t b;
  initial begin
    a = R0;
    a = R2;
    m = S2;
    m = S4;
    m = T1;
    m = T0;
    m = U;
    d = D4;
    d = D2;
    w = W1;
    b = B1;
    for (e_mix_t i = m.first(); i != m.last(); i = i.next()) $display("%s %0d", i.name(), i);
    $display("%0d %0d", m.num(), a.prev(2));
  end
endmodule

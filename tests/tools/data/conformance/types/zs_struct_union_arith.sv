// Packed structs in arithmetic and as case expressions; unions accessed by every member.
typedef struct packed { logic [3:0] hi; logic [3:0] lo; } zs_pair_t;
typedef union packed { zs_pair_t p; logic [7:0] raw; byte s; } zs_view_t;
typedef union { int i; shortreal f; bit [31:0] b; } zs_any_t;

module zs_su_top (input zs_pair_t a, b, output logic [8:0] sum, output logic hit);
  zs_view_t v;
  zs_any_t u;
  zs_pair_t sh;
  assign sum = a + b;
  assign sh = a << 1;
  always_comb begin
    v.raw = a ^ b;
    v.p.hi = v.s[3:0];
    case (a)
      8'h00: hit = 0;
      zs_pair_t'{4'h1, 4'h2}: hit = 1;
      b: hit = v.p == b;
      default: hit = a > b;
    endcase
    u.i = int'(sum);
    u.b = u.b | 32'h1;
    u.f = 1.5;
    hit |= u.i[0] ^ v.raw[7];
  end
endmodule

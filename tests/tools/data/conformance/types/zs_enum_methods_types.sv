// Enum methods and enum names with ranges, enums in structs and packed arrays, $bits and
// $typename of types, enum values from casts of their own methods.
typedef enum bit [2:0] {ZS_E[3], ZS_F = 5, ZS_G} zs_en_t;
typedef struct packed { zs_en_t kind; logic [4:0] pad; } zs_ens_t;

module zs_em_top;
  zs_en_t e = ZS_E0;
  zs_ens_t s;
  zs_en_t arr [3] = '{ZS_E1, ZS_F, ZS_G};
  string nm;
  int n;
  initial begin
    e = e.first();
    e = e.next(2);
    e = e.last().prev();
    n = e.num() + $bits(zs_en_t) + $bits(zs_ens_t);
    nm = e.name();
    nm = $typename(s);
    s = '{kind: ZS_E2, pad: '0};
    s.kind = zs_en_t'(s.kind + 1);
    if (s.kind == ZS_F && arr[1] inside {ZS_F, ZS_G}) n++;
    foreach (arr[i]) arr[i] = arr[i].next();
    for (zs_en_t k = k.first(); k != k.last(); k = k.next()) n += int'(k);
  end
endmodule

// Packed arrays of structs: element and member selects, slices assigned, comparisons of
// whole packed aggregates with integers, arithmetic on members, part selects of members.
typedef struct packed { logic v; logic [6:0] d; } zs_pe_t;

module zs_pa_top (input zs_pe_t [3:0] in, output zs_pe_t [1:0] out, output logic any);
  zs_pe_t [3:0] r;
  logic [31:0] flat;
  always_comb begin
    r = in;
    r[1:0] = in[3:2];
    r[2].d = r[0].d + in[1].d[3:0];
    flat = r;
    any = |flat || (r == 32'h0) || (r[3] > 8'h7f) || r[1].v;
    out = r[3:2];
    out[0].d[2:0] = 3'b101;
    for (int i = 0; i < 4; i++) if (r[i].v && r[i].d inside {[1:9]}) any = 1;
  end
endmodule

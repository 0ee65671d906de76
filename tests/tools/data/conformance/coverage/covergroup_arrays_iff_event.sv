// An array of covergroup instances, a sampling event with iff, a coverpoint on a struct member and a sequence as sampling event.
module ze_cg_arrays (input logic clk, en, input logic [3:0] v);
  typedef struct packed { bit [1:0] kind; bit [1:0] sub; } pair_t;
  pair_t p;
  assign p = v;
  sequence s_two; @(posedge clk) en ##1 en; endsequence
  covergroup cg_lane (int id) @(posedge clk iff en);
    option.per_instance = 1;
    cp_kind: coverpoint p.kind;
    cp_sub: coverpoint p.sub iff (id > 0);
  endgroup
  covergroup cg_seq @(s_two);
    coverpoint v[0];
  endgroup
  cg_lane lanes [4];
  cg_seq gs = new;
  initial foreach (lanes[i]) lanes[i] = new(i);
endmodule

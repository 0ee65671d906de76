// Matching and equivalent types: typedef chains, a package's anonymous-struct typedef used by
// two modules, packed arrays of equal width assigned, and type comparisons of them.
package zv_teq_pkg;
  typedef struct packed { logic [3:0] tag; logic [11:0] data; } pkt_t;
  typedef pkt_t pkt_alias_t;
endpackage

module zv_teq_src (output zv_teq_pkg::pkt_t p);
  assign p = '{tag: 4'h1, data: 12'habc};
endmodule

module zv_teq_top;
  import zv_teq_pkg::*;
  typedef bit [15:0] w16_t;
  typedef w16_t w16b_t;
  pkt_alias_t pa;
  w16b_t w;
  logic [0:15] rev;
  zv_teq_src s (.p(pa));
  initial begin
    w = pa;
    rev = w;
    if (type(pkt_t) == type(pkt_alias_t) && type(w16_t) == type(w16b_t)) $display("match");
    if (type(bit [15:0]) == type(w16_t) && type(logic [15:0]) != type(w16_t)) $display("eq");
    $display("%h %h", w, rev);
  end
endmodule

// Covergroups, coverpoints, crosses and bins; classes with constraints.
class pkt;
  rand bit [7:0] len;
  rand bit [1:0] kind;
  constraint c_len { len < 64; len > 2; }
  constraint c_kind { kind dist {0 := 1, [1:3] :/ 2}; }
  constraint c_impl { (kind == 0) -> (len < 8); }
  constraint c_proto;
endclass
module cov (input logic clk, input logic [3:0] v, input logic [1:0] k);
  covergroup cg @(posedge clk);
    option.per_instance = 1;
    cp_v: coverpoint v {
      bins low = {[0:3]};
      bins mid[] = {4, 5, [6:7]};
      illegal_bins bad = {15};
      bins tr = (1 => 2 => 3);
      bins others = default;
    }
    cp_k: coverpoint k;
    x: cross cp_v, cp_k;
  endgroup
  cg inst = new;
endmodule

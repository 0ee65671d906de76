// solve ... before naming the object's own members through this and an inherited one through super, next to bare names.
module ze_solve_handles;
  class base_c;
    rand bit [3:0] size;
  endclass
  class pkt_c extends base_c;
    rand bit mode;
    rand bit [7:0] len;
    constraint c_order { solve this.mode before len, super.size; }
    constraint c_more { solve super.size before this.len; }
    constraint c_vals { mode -> len > 8; len > size; }
  endclass
  pkt_c p = new;
  initial void'(p.randomize());
endmodule

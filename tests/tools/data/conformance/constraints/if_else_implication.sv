// Constraint sets with if-else, nested implications, and constraints on members of a rand object.
module cn_if_else;
  class inner_c;
    rand int v;
  endclass
  class outer_c;
    rand bit [1:0] kind;
    rand int len;
    rand inner_c sub = new;
    constraint k {
      if (kind == 0) len == 1;
      else if (kind == 1) { len > 1; len < 5; }
      else len inside {[5:9]};
      kind != 3 -> (len > 0 -> sub.v == len);
    }
  endclass
  outer_c o;
  initial begin
    o = new;
    void'(o.randomize());
  end
endmodule

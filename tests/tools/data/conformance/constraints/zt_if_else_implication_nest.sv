// Nested if/else and implication in constraints: an else-if chain, an implication whose
// right side is a block, an if inside a foreach, and a bi-directional equivalence.
module c46_ifelse;
  typedef enum bit [1:0] {RD, WR, RMW, NOP} op_e;
  class op;
    rand op_e kind;
    rand bit [7:0] len;
    rand bit locked;
    rand bit [7:0] data[4];
    constraint c_kind {
      if (kind == RD) len inside {[1:16]};
      else if (kind == WR) { len inside {[1:64]}; len % 4 == 0; }
      else if (kind == RMW) len == 1;
      else len == 0;
    }
    constraint c_lock { locked -> { kind == RMW; len == 1; } }
    constraint c_data { foreach (data[i]) if (kind == NOP) data[i] == 0; else if (i == 0) data[i] != 0; }
    constraint c_eq { (kind == RMW) <-> locked; }
  endclass

  op o = new();
  initial repeat (3) if (o.randomize()) $display("%s %0d %b", o.kind.name(), o.len, o.locked);
endmodule

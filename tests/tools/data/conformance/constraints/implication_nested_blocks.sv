// Implications whose consequent is a block holding if-else, foreach and another implication; inside with an array variable.
module ze_impl_blocks;
  class n_c;
    rand bit [1:0] kind;
    rand int len;
    rand bit [3:0] bytes [4];
    int legal [] = '{1, 2, 4, 8};
    constraint nest {
      kind != 0 -> {
        if (kind == 1) len inside {legal};
        else { len > 8; len < 64; }
        foreach (bytes[i]) (i < len) -> bytes[i] != 0;
        kind == 3 -> (len % 2 == 0 -> bytes[0] == 4'hf);
      }
      !(len inside {[20:30]});
    }
  endclass
  n_c o;
  initial begin
    o = new;
    void'(o.randomize());
  end
endmodule

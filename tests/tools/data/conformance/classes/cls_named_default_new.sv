// A constructor called with a named argument left empty (its default applies), a task of an
// object returned by a function called without parentheses, randomize with an identifier
// list called as a statement, and a fork that declares a variable and runs nothing.
module cls_ndn_top;
  class cls_ndn_cfg;
    int depth, width;
    rand bit [3:0] a, b;
    function new(int depth = 4, int width = 8);
      this.depth = depth;
      this.width = width;
    endfunction
    task run;
      #1 depth--;
    endtask
  endclass
  class cls_ndn_pool;
    cls_ndn_cfg items [2];
    function cls_ndn_cfg get(int i);
      return items[i];
    endfunction
  endclass
  cls_ndn_cfg c;
  cls_ndn_pool pool;
  initial begin
    c = new(.depth());
    pool = new;
    pool.items[0] = c;
    pool.items[1] = new(.width(), .depth(2));
    pool.get(0).run;
    c.randomize with (a) { a > b; };
    fork
      int unused_slot;
    join
  end
endmodule

// Rarer alternatives of the covergroup grammar: an end label, an empty bins body, attribute
// instances in a bins body, default bins with iff, wildcard transition bins, sized bins from
// a set expression, a cross with iff and an empty body, a cross bin naming the cross itself,
// a set expression with matches, and block events on a named block and a class method.
module cv_grammar_rare (input logic clk, en, input logic [3:0] a, b);
  int picks [$] = '{1, 3, 5};
  class worker;
    function void step(); endfunction
  endclass
  worker w = new;
  covergroup cg_rare @(posedge clk);
    cp_empty : coverpoint a;
    cp_plain : coverpoint b;
    cp_attr : coverpoint a {
      (* note = "first" *)
      bins low = {[0:3]};
      bins dflt = default iff (en);
      wildcard bins wtr = (4'b1??0 => 4'b0000);
      bins sized[2] = picks;
    }
    x_en : cross cp_empty, cp_plain iff (en);
    x_self : cross cp_attr, cp_plain {
      bins all_of_it = x_self;
      bins pairs = '{ '{0, 1}, '{1, 2} } matches 1;
    }
  endgroup : cg_rare
  covergroup cg_blocks @@(begin run_blk or end w.step);
    coverpoint a;
  endgroup
  cg_rare c1 = new;
  cg_blocks c2 = new;
  initial begin : run_blk
    w.step();
  end
endmodule

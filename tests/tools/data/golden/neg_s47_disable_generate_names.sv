// A disable statement ends a task or a procedural block. A genvar and a generate block (the
// block of a generate loop, or a named block of a generate region) are neither. The first
// module disables a task, a named block, a labelled loop and a block inside a generate loop:
// it stays silent.
module s47_disable_clean;
  task automatic t;
    begin : body
      disable body;
    end
  endtask
  for (genvar i = 0; i < 2; i++) begin : g
    initial begin : inner
      disable inner;
    end
  end
  initial begin : outer
    L: for (int k = 0; k < 2; k++) begin
      disable L;
    end
    disable t;
    disable outer;
  end
endmodule
module s47_disable_genvar;
  genvar gv;
  initial disable gv;
endmodule
module s47_disable_loop_genvar_inside;
  for (genvar i = 0; i < 2; i++) begin : g
    initial disable i;
  end
endmodule
module s47_disable_generate_loop_block;
  for (genvar i = 0; i < 2; i++) begin : g
  end
  initial disable g;
endmodule
module s47_disable_generate_region_block;
  generate
    begin : blk
    end
  endgenerate
  initial disable blk;
endmodule

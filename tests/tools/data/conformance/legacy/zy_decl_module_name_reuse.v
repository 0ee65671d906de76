// The definition name space apart from the module scope: a function, a task, a named block, a
// generate block and an instance named like the module that holds them or like another
// module, and a port named like a module.
module zy_dmnr_other (input zy_decl_module_name_reuse, output o);
  assign o = zy_decl_module_name_reuse;
endmodule

module zy_decl_module_name_reuse (input zy_dmnr_other, output [1:0] y);
  function zy_decl_module_name_reuse;
    input v;
    zy_decl_module_name_reuse = ~v;
  endfunction
  task zy_dmnr_other_task;
    begin : zy_dmnr_other_block
    end
  endtask
  genvar k;
  generate
    for (k = 0; k < 2; k = k + 1) begin : zy_dmnr_gen
      zy_dmnr_other zy_dmnr_other_inst (.zy_decl_module_name_reuse(zy_dmnr_other), .o(y[k]));
    end
  endgenerate
  wire inverted = zy_decl_module_name_reuse(zy_dmnr_other);
  initial begin : zy_decl_module_name_reuse_blk
    zy_dmnr_other_task;
    #1 if (inverted !== ~zy_dmnr_other) $display("FAILED");
    $display("PASSED");
  end
endmodule

// mode: v95
// One name in several name spaces: a module whose port has the module's name, an instance named
// like its module, a task and a named block of one name in different scopes, and a variable
// of a child module named like the parent's.
module zy_decl_ns_leaf (zy_decl_ns_leaf, o);
  input zy_decl_ns_leaf;
  output o;
  assign o = zy_decl_ns_leaf;
endmodule

module zy_decl_namespace_reuse;
  wire a, o1, o2;
  reg o;
  zy_decl_ns_leaf zy_decl_ns_leaf (a, o1);
  zy_decl_ns_leaf zy_decl_namespace_reuse (.zy_decl_ns_leaf(o1), .o(o2));
  task step;
    begin : step_body
      reg o;
      o = 1'b1;
    end
  endtask
  initial begin : step_body
    o = 1'b0;
    step;
    if (step.step_body.o !== 1'b1 || o !== 1'b0) $display("FAILED");
  end
  initial begin : outer
    begin : step_body
      #1 $display("PASSED");
    end
  end
endmodule

// Hierarchical references down into instances and generate blocks, and up by module name.
module in_hr_leaf;
  int v;
  initial v = in_hr_top.top_v + 1;
  task bump; v++; endtask
endmodule
module in_hr_top;
  int top_v = 1;
  in_hr_leaf u ();
  for (genvar i = 0; i < 2; i++) begin : g
    in_hr_leaf w ();
  end
  initial begin
    #1 top_v = u.v + g[1].w.v;
    u.bump();
    in_hr_top.g[0].w.bump;
  end
endmodule

// Variables declared in named begin and fork blocks and read from outside by their
// hierarchical names, named blocks nested in loops, and a task's locals read from outside.
module zy_proc_block_locals;
  integer total;
  task acc;
    input integer v;
    integer last_seen;
    begin
      last_seen = v;
      total = total + v;
    end
  endtask
  initial begin : main
    integer k;
    reg [7:0] tmp;
    total = 0;
    for (k = 0; k < 4; k = k + 1) begin : body
      reg [3:0] sq;
      sq = k * k;
      acc(sq);
    end
    tmp = body.sq;
    fork : par
      integer a;
      reg b;
      a = 1;
      #1 b = 1'b1;
    join
    if (par.a !== 1 || par.b !== 1'b1) $display("FAILED 1");
  end
  initial begin
    #5;
    if (main.k !== 4 || main.body.sq !== 4'd9) $display("FAILED 2");
    if (acc.last_seen !== 9 || total !== 14) $display("FAILED 3");
    if (zy_proc_block_locals.main.tmp !== 8'd9) $display("FAILED 4");
    $display("PASSED");
  end
endmodule

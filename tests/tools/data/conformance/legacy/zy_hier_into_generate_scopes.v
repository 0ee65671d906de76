// Statements that reach into generate scopes by hierarchical names: disable of a named block
// of one iteration, an event of an iteration triggered and waited for, force and release of
// an iteration's net, a task of an iteration called, and %m printed from inside the loop.
module zy_hier_into_generate_scopes;
  genvar i;
  for (i = 0; i < 2; i = i + 1) begin : g
    event ev;
    wire w = 1'b0;
    reg r;
    initial begin : blk
      r = 1'b1;
      #10 r = 1'bx;
    end
    always @(ev) $display("%m got its event");
    task clear;
      r = 1'b0;
    endtask
  end
  initial begin
    #1 disable g[1].blk;
    disable g[0].blk;
    -> g[0].ev;
    force g[1].w = 1'b1;
    #1 if (g[1].w !== 1'b1) $display("FAILED 1");
    release g[1].w;
    g[0].clear;
    wait (g[0].r === 1'b0);
    #10 if (g[1].r !== 1'b1) $display("FAILED 2");
    $display("PASSED");
  end
endmodule

// Parameters, localparams, events and variables of every kind declared in named blocks, in
// tasks and in functions, used where they are declared and read by hierarchical names.
module zy_decl_block_parameters;
  function [7:0] scaled(input [7:0] v);
    parameter FACTOR = 3;
    localparam [7:0] BIAS = 8'd1;
    scaled = v * FACTOR + BIAS;
  endfunction
  task pulse;
    parameter WIDTH = 2;
    localparam real FRACTION = 0.5;
    event fired;
    time started;
    realtime rt;
    begin
      started = $time;
      #(WIDTH * FRACTION);
      -> fired;
      rt = $realtime;
    end
  endtask
  initial begin : blk
    parameter STEPS = 4;
    localparam LAST = STEPS - 1;
    integer i;
    event go;
    reg [LAST:0] seen;
    for (i = 0; i < STEPS; i = i + 1) seen[i] = 1'b1;
    -> go;
    pulse;
    if (scaled(8'd2) !== 8'd7 || seen !== 4'hf) $display("FAILED 1");
  end
  initial begin
    #2;
    if (blk.LAST !== 3 || pulse.WIDTH !== 2 || pulse.started !== 0) $display("FAILED 2");
    $display("PASSED");
  end
endmodule

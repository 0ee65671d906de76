// An automatic task entered by several processes at once, each keeping its own arguments and
// locals across its delays, against a static task whose locals the calls share; and an
// automatic function called from a continuous assignment.
module zy_tf_automatic_concurrent;
  reg [7:0] outs [0:2];
  reg [7:0] shared_last;
  task automatic hold_and_copy(input [7:0] v, input integer d, output [7:0] o);
    reg [7:0] keep;
    begin
      keep = v;
      #(d);
      o = keep;
    end
  endtask
  task static_copy(input [7:0] v, input integer d);
    reg [7:0] keep;
    begin
      keep = v;
      #(d);
      shared_last = keep;
    end
  endtask
  function automatic [7:0] twice(input [7:0] v);
    twice = v << 1;
  endfunction
  wire [7:0] tw = twice(outs[0]);
  initial begin
    fork
      hold_and_copy(8'd1, 3, outs[0]);
      hold_and_copy(8'd2, 1, outs[1]);
      hold_and_copy(8'd3, 2, outs[2]);
      static_copy(8'd10, 2);
      #1 static_copy(8'd20, 2);
    join
    if (outs[0] !== 8'd1 || outs[1] !== 8'd2 || outs[2] !== 8'd3) $display("FAILED 1");
    if (shared_last !== 8'd20) $display("FAILED 2");
    #1 if (tw !== 8'd2) $display("FAILED 3");
    $display("PASSED");
  end
endmodule

// mode: v95
module ol_fwd_sub;
  parameter P = 1;
  reg [3:0] v;
endmodule
module ol_fwd_top;
  reg [3:0] count, seen;
  defparam later.P = 5;
  initial begin
    count = 0;
    seen = 1;
    seen = use_later(2);
    do_later;
    later.v = 3;
    #1;
    if (count !== 2) $display("FAILED function and task declared later");
    if (seen !== 3) $display("FAILED function reading a module variable");
    if (later.P !== 5 || later.v !== 3) $display("FAILED instance declared later");
    $display("PASSED");
  end
  function [3:0] use_later;
    input [3:0] x;
    begin
      count = count + 1;
      use_later = x + seen;
    end
  endfunction
  task do_later;
    count = count + 1;
  endtask
  ol_fwd_sub later ();
endmodule

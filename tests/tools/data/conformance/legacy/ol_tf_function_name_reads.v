module ol_tf_fnreads;
  reg [7:0] r;
  integer k;
  function [7:0] f;
    input [7:0] x;
    begin
      f = x;
      f = f + 1;
      begin : inner
        if (f > 10) disable inner;
        f = f * 2;
      end
    end
  endfunction
  function integer g;
    input integer n;
    g = n <= 1 ? 1 : n * g(n - 1);
  endfunction
  task t;
    input [7:0] a;
    reg [7:0] local_r;
    begin
      local_r = a;
      r = local_r;
    end
  endtask
  function [3:0] cf;
    input integer w;
    case (w)
      1: cf = 1;
      2, 3: cf = 2;
      default: cf = cf2(w);
    endcase
  endfunction
  function [3:0] cf2;
    input integer w;
    cf2 = w / 2;
  endfunction
  localparam L = cf(9);
  reg [L:0] sized;
  initial begin
    r = f(3);
    if (r !== 8) $display("FAILED function name read back in its body");
    r = f(20);
    if (r !== 21) $display("FAILED disable of a block inside a function");
    k = g(4);
    if (k !== 24) $display("FAILED static recursion");
    t(5);
    if (t.local_r !== 5) $display("FAILED task local through its name");
    if (L !== 4) $display("FAILED constant function calling a later one");
    $display("PASSED");
  end
endmodule

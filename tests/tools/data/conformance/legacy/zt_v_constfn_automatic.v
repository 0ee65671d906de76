// Verilog-2001 constant functions in port widths and parameters, automatic recursive
// functions and tasks with reentrant calls.
module zt_v_constfn_automatic(d, q);
  parameter DEPTH = 20;
  function integer log2up;
    input integer value;
    integer v;
    begin
      v = value - 1;
      for (log2up = 0; v > 0; log2up = log2up + 1) v = v >> 1;
    end
  endfunction
  function automatic integer fact;
    input integer n;
    fact = n <= 1 ? 1 : n * fact(n - 1);
  endfunction
  localparam AW = log2up(DEPTH);
  input [AW-1:0] d;
  output [AW:0] q;
  reg [log2up(fact(4)):0] tiny;
  assign q = {1'b0, d} + 1;
  task automatic countdown;
    input integer n;
    output integer steps;
    integer rest;
    begin
      if (n <= 0) steps = 0;
      else begin
        countdown(n - 1, rest);
        steps = rest + 1;
      end
    end
  endtask
  integer s;
  initial begin
    countdown(5, s);
    tiny = s;
  end
endmodule

// Verilog-2001 constant functions in port widths and parameters, automatic recursive
// functions and tasks with reentrant calls.
module zt_v_constfn_automatic(d, q);
  parameter ENTRIES = 20;
  function integer addr_bits;
    input integer count;
    integer left;
    begin
      addr_bits = 0;
      left = count - 1;
      while (left > 0) begin
        left = left / 2;
        addr_bits = addr_bits + 1;
      end
    end
  endfunction
  function automatic integer fact;
    input integer n;
    fact = n <= 1 ? 1 : n * fact(n - 1);
  endfunction
  localparam AW = addr_bits(ENTRIES);
  input [AW-1:0] d;
  output [AW:0] q;
  reg [addr_bits(fact(4)):0] tiny;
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

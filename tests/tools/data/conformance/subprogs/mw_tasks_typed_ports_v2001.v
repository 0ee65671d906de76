// Verilog 2001 task and function ports of every type: an output register with a range, integer,
// real and time inputs and an inout; a one-bit ranged function, a signed function with a
// signed input and an automatic recursive integer function.
module mw_tasks_typed_ports_v2001;
  task move;
    output reg [3:0] o;
    input integer i;
    input real r;
    input time tm;
    inout [1:0] io;
    begin
      o = i + tm;
      io = r;
    end
  endtask
  function [0:0] pick;
    input a;
    pick = a;
  endfunction
  function signed [3:0] neg;
    input signed [3:0] a;
    neg = -a;
  endfunction
  function automatic integer fact;
    input integer n;
    fact = n <= 1 ? 1 : n * fact(n - 1);
  endfunction
  reg [3:0] o;
  reg [1:0] io;
  initial begin
    io = 2'b01;
    move(o, 1, 2.0, 10, io);
    o = pick(1'b1) + neg(4'sd2) + fact(3);
  end
endmodule

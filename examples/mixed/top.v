// A Verilog top over a VHDL entity: the instance names the entity as a module.
module top(input a, b, output y);
  leaf u (.a(a), .b(b), .y(y));
endmodule

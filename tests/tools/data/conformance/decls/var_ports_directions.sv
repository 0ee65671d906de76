// Ports of kind var: a direction given, or carried over from the port before; a first
// port without direction or var is an inout net.
module var_in_carried(input var logic a, var logic [3:0] b, output var int y);
  assign y = a + b;
endmodule

module var_out_then_in(output var logic [1:0] q, input var bit s);
  assign q = {s, s};
endmodule

// var with the type left out: logic, of the direction carried over.
module var_implicit(input a, var b, var [2:0] c, output var [3:0] y);
  assign y = {a, b} + c;
endmodule

module first_port_net(logic n, input e);
  assign n = e ? 1'b1 : 1'bz;
endmodule

interface var_if(input var logic clk);
  logic v;
endinterface

program var_prog(input var logic go, output var logic done);
  initial done = go;
endprogram

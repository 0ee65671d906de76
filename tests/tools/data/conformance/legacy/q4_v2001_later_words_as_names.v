// Words that only SystemVerilog reserves used as names in Verilog: nets, variables, ports,
// instances, parameters, functions, tasks, blocks and events named like the later keywords.
module q4_vlw_leaf (logic, bit, int);
  input logic, bit;
  output int;
  assign int = logic ^ bit;
endmodule
module q4_vlw_top;
  parameter byte = 2, string = 3;
  parameter shortint = byte + string;
  wire logic, bit, int, longint;
  wire [3:0] packed, union, struct, enum;
  reg alias, final, unique, priority, inside, chandle;
  reg [7:0] class [0:1];
  integer this, super, null, void;
  event assert, cover, property;
  q4_vlw_leaf interface (.logic(logic), .bit(bit), .int(int));
  q4_vlw_leaf program (logic, bit, longint);
  function type;
    input static;
    type = ~static;
  endfunction
  task virtual;
    output ref;
    ref = 1'b1;
  endtask
  always @(logic or bit) begin : always_comb
    unique = type(logic);
    virtual(priority);
    final = unique & priority;
  end
  initial begin : context
    this = shortint;
    class[0] = 8'd1;
    -> assert;
  end
endmodule

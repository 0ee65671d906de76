// mode: sv2009
// case and if/else inside properties, and recursive properties with arguments.
module za_prop_case_if_recursive (input logic clk, a, b, c, input logic [1:0] mode);
  default clocking @(posedge clk); endclocking
  property za_p_mode;
    case (mode)
      2'd0: a |-> b;
      2'd1, 2'd2: a |=> c;
      default: 1'b1;
    endcase
  endproperty
  property za_p_branch;
    if (mode == 2'd3) a |-> ##1 b
    else if (mode[0]) c
    else (b |=> a);
  endproperty
  property za_p_forever(x);
    x and (1'b1 |=> za_p_forever(x));
  endproperty
  property za_p_count(local input int k);
    if (k > 0) (a |=> za_p_count(k - 1)) else b;
  endproperty
  property za_p_ping;
    a |=> za_p_pong;
  endproperty
  property za_p_pong;
    b |=> za_p_ping;
  endproperty
  assert property (za_p_mode);
  assert property (za_p_branch);
  assert property (za_p_forever(c || !a));
  assert property (za_p_count(3));
  assert property (za_p_ping);
endmodule

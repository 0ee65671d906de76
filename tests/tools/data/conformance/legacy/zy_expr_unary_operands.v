// Unary operators on every kind of primary: concatenations, function and system function
// calls, parenthesised expressions, signed literals and hierarchical selects, and unary
// operators as right operands of binary ones.
module zy_euo_sub;
  reg [7:0] x;
  initial x = 8'h0f;
endmodule

module zy_expr_unary_operands;
  reg [7:0] a, b, r;
  reg [15:0] w;
  zy_euo_sub u ();
  function [7:0] same(input [7:0] v);
    same = v;
  endfunction
  initial begin
    a = 8'd6; b = 8'd2;
    #1;
    r = a - -b;               if (r !== 8'd8) $display("FAILED 1");
    r = a + ~b;               if (r !== 8'd3) $display("FAILED 2");
    r = a * -1;               if (r !== 8'hfa) $display("FAILED 3");
    r = a & ~&b;              if (r !== 8'd0) $display("FAILED 4");
    w = ~{a, b};              if (w !== 16'hf9fd) $display("FAILED 5");
    r = &{a, b};              if (r !== 8'd0) $display("FAILED 6");
    r = -{a};                 if (r !== 8'hfa) $display("FAILED 7");
    r = ~same(a);             if (r !== 8'hf9) $display("FAILED 8");
    r = !$signed(a);          if (r !== 8'd0) $display("FAILED 9");
    r = -(a + b);             if (r !== 8'hf8) $display("FAILED 10");
    r = - 8'sd3;              if (r !== 8'hfd) $display("FAILED 11");
    r = ~u.x[3:0];            if (r !== 8'hf0) $display("FAILED 12");
    r = ^u.x;                 if (r !== 8'd0) $display("FAILED 13");
    r = a < -b ? -a : ~b;     if (r !== 8'hfa) $display("FAILED 14");
    $display("PASSED");
  end
endmodule

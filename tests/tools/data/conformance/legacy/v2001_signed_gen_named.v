// Verilog 2001 signed arithmetic with $signed and >>>, automatic functions and tasks with ANSI
// formals, and a name inside a named generate conditional read from outside it.
module lg_signed_gen_named (a, b, c);
  input [3:0] a;
  input signed [3:0] b;
  output [4:0] c;
  wire signed [4:0] sa = $signed({1'b0, a});
  assign c = sa + b >>> 1;
  function automatic [3:0] f(input [3:0] x, input integer n);
    f = x << n;
  endfunction
  task automatic t(input [3:0] x, output [3:0] y);
    y = f(x, 1);
  endtask
  generate
    if (1) begin : named_if
      wire w;
    end
  endgenerate
  wire ww = named_if.w;
endmodule

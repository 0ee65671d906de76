// Concatenations and replications nested, of strings, with a zero count beside others and as targets.
module ex_concat_forms;
  localparam int N = 0;
  logic [3:0] a, b;
  logic [7:0] w;
  logic [15:0] d;
  string s;
  initial begin
    w = {a, b};
    {a, b} = 8'hA5;
    d = {2{a, {2{b[1:0]}}}};
    w = {{N{1'b1}}, w};
    s = {"ab", "cd"};
    s = {2{s}};
    {w[7], w[6:0]} = {1'b0, 7'h7f};
  end
endmodule

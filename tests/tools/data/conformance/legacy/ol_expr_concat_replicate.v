// mode: v95
module ol_expr_concat;
  reg [3:0] a, b;
  reg [15:0] w;
  reg [1:0] hi;
  reg [5:0] lo;
  initial begin
    a = 4'hA; b = 4'h5;
    w = {a, b, a, b};
    if (w !== 16'hA5A5) $display("FAILED concatenation");
    w = {4{a}};
    if (w !== 16'hAAAA) $display("FAILED replication");
    w = {2{a, b}};
    if (w !== 16'hA5A5) $display("FAILED replication of a list");
    w = {{2{{2{b[0]}}, 2'b00}}, {8{1'b0}}};
    if (w !== 16'hCC00) $display("FAILED nested replication %h", w);
    w = {{12{a[3]}}, a};
    if (w !== 16'hFFFA) $display("FAILED sign extension by replication");
    {hi, lo} = 8'b10_110011;
    if (hi !== 2'b10 || lo !== 6'b110011) $display("FAILED concatenation as target");
    w = {a[1:0], 3'b101, b[3]};
    if (w !== 16'b0000_0000_0010_1010) $display("FAILED parts of vectors %b", w);
    $display("PASSED");
  end
endmodule

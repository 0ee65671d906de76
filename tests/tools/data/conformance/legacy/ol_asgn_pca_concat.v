// mode: v95
module ol_asgn_pcacat;
  reg a, b;
  reg [3:0] v;
  initial begin
    a = 0; b = 0; v = 0;
    assign {a, b} = 2'b10;
    #1 if (a !== 1 || b !== 0) $display("FAILED assign to a concatenation");
    deassign a;
    deassign b;
    a = 0;
    if (a !== 0) $display("FAILED deassign");
    assign v = {a, b, 2'b11};
    #1 b = 1;
    #1 if (v !== 4'b0111) $display("FAILED procedural continuous assign follows its operands %b", v);
    deassign v;
    $display("PASSED");
  end
endmodule

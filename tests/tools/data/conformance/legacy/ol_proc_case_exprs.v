// mode: v95
module ol_proc_caseexpr;
  reg a, b;
  reg [1:0] y;
  reg [8*3:1] s;
  real r;
  initial begin
    a = 1; b = 0;
    case ({a, b})
      {1'b0, 1'b0}: y = 0;
      {1'b1, 1'b0}: y = 2;
      default: y = 3;
    endcase
    if (y !== 2) $display("FAILED concatenation items");
    s = "abc";
    case (s)
      "xyz": y = 0;
      "abc": y = 1;
    endcase
    if (y !== 1) $display("FAILED string items");
    r = 1.5;
    case (r)
      1.0: y = 0;
      1.5: y = 3;
    endcase
    if (y !== 3) $display("FAILED real items");
    case (a & b)
      1'b0: ;
      default: y = 0;
    endcase
    $display("PASSED");
  end
endmodule

// case ... inside with ranges, '$' bounds, wildcard items and lists; casez and casex with
// '?' digits.
module zt_pr_case_inside_ranges(input logic [7:0] v, input logic [3:0] op, output int cls);
  localparam logic [7:0] LIM = 8'd200;
  always_comb begin
    case (v) inside
      [0:9]: cls = 0;
      10, 20, [30:39]: cls = 1;
      [LIM:$]: cls = 2;
      8'b0100_????: cls = 3;
      [$:LIM - 1]: cls = 4;
    endcase
    unique case (op) inside
      4'b00??: cls += 10;
      [4'd4:4'd7]: cls += 20;
      default: cls += 30;
    endcase
    casez (op)
      4'b1??0: cls += 1;
      4'b?1?1: cls += 2;
      default: ;
    endcase
    casex (v[3:0])
      4'b1x0z: cls += 3;
      4'bxx11: cls += 4;
      default: cls += 5;
    endcase
  end
endmodule

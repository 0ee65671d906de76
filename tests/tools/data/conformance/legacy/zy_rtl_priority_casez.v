// A priority encoder written three ways - casez with ? rows, a for loop that keeps the last
// hit, and a chain of conditional operators - compared over every input.
module zy_rtl_priority_casez;
  function [2:0] by_casez(input [7:0] r);
    casez (r)
      8'b1???????: by_casez = 3'd7;
      8'b01??????: by_casez = 3'd6;
      8'b001?????: by_casez = 3'd5;
      8'b0001????: by_casez = 3'd4;
      8'b00001???: by_casez = 3'd3;
      8'b000001??: by_casez = 3'd2;
      8'b0000001?: by_casez = 3'd1;
      default: by_casez = 3'd0;
    endcase
  endfunction
  function [2:0] by_loop(input [7:0] r);
    integer k;
    begin
      by_loop = 0;
      for (k = 0; k < 8; k = k + 1) if (r[k]) by_loop = k;
    end
  endfunction
  function [2:0] by_cond(input [7:0] r);
    by_cond = r[7] ? 7 : r[6] ? 6 : r[5] ? 5 : r[4] ? 4 : r[3] ? 3 : r[2] ? 2 : r[1] ? 1 : 0;
  endfunction
  integer i;
  reg [7:0] req;
  initial begin
    for (i = 0; i < 256; i = i + 1) begin
      req = i;
      if (by_casez(req) !== by_loop(req) || by_loop(req) !== by_cond(req))
        $display("FAILED %b", req);
    end
    $display("PASSED");
  end
endmodule

// mode: v95
// The return variable of a function written by bit- and part-selects, inside a nested named
// block, through a loop, read back before the end, and a function whose name is also used as
// the name of a block elsewhere in the module.
module zy_tf_return_variable_forms;
  function [7:0] reverse;
    input [7:0] v;
    integer k;
    begin
      for (k = 0; k < 8; k = k + 1)
        reverse[7 - k] = v[k];
    end
  endfunction
  function [7:0] halves;
    input [3:0] hi;
    input [3:0] lo;
    begin : fill
      halves[7:4] = hi;
      halves[3:0] = lo;
      if (halves == 8'h00) halves[0] = 1'b1;
    end
  endfunction
  function [3:0] saturate;
    input [4:0] v;
    begin
      saturate = v[3:0];
      begin : check
        if (v[4]) saturate = 4'hf;
      end
      saturate = saturate | 4'b0000;
    end
  endfunction
  function [15:0] nested_call;
    input [7:0] v;
    nested_call = {reverse(v), halves(v[3:0], v[7:4])};
  endfunction
  initial begin
    if (reverse(8'b0000_0011) !== 8'b1100_0000) $display("FAILED 1");
    if (halves(4'h0, 4'h0) !== 8'h01 || halves(4'ha, 4'h5) !== 8'ha5) $display("FAILED 2");
    if (saturate(5'h13) !== 4'hf || saturate(5'h03) !== 4'h3) $display("FAILED 3");
    if (nested_call(8'h12) !== 16'h4821) $display("FAILED 4 %h", nested_call(8'h12));
    $display("PASSED");
  end
endmodule

// mode: v95
module ol_v95_fnrange;
  function [7:0] reverse;
    input [7:0] v;
    integer i;
    begin
      for (i = 0; i < 8; i = i + 1) reverse[i] = v[7 - i];
    end
  endfunction
  function [0:3] nib_up;
    input [3:0] v;
    nib_up = v;
  endfunction
  function [15:0] widen;
    input [7:0] lo;
    input [7:0] hi;
    widen = {hi, lo};
  endfunction
  task pulse;
    output o;
    begin
      o = 1;
      #2 o = 0;
    end
  endtask
  reg p;
  initial begin
    if (reverse(8'b0000_0011) !== 8'b1100_0000) $display("FAILED bit reversal");
    if (nib_up(4'b0001) !== 4'b0001) $display("FAILED ascending function range");
    if (widen(8'h34, 8'h12) !== 16'h1234) $display("FAILED two inputs");
    pulse(p);
    if (p !== 0 || $time !== 2) $display("FAILED static task with timing");
    $display("PASSED");
  end
endmodule

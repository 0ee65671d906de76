// Randcase in a function choosing a return value, with a zero weight and weights from the
// arguments, nested in another randcase branch, and randcase items that are blocks.
module st_rfn_top;
  function automatic int pick(int w_lo, int w_hi);
    randcase
      w_lo: return 1;
      w_hi: begin
        randcase
          1: return 2;
          3: return 3;
        endcase
      end
      0: return -1;
    endcase
    return 0;
  endfunction
  int n;
  initial repeat (4) n += pick(2, 5);
endmodule

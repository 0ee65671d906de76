// randcase with constant and expression weights, a zero weight, nested randcase items and a
// begin-end block item.
module st_randcase_nested;
  int hits [4];
  int w = 2;
  initial repeat (8)
    randcase
      1 : hits[0]++;
      w : randcase
            w - 1 : hits[1]++;
            3 : hits[2]++;
          endcase
      0 : hits[3] = -1;
      w * 2 + 1 : begin
        hits[3]++;
        w = (w + 1) % 4;
      end
    endcase
endmodule

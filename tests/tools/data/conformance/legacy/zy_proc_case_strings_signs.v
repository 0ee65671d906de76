// case over strings held in regs, with items of other lengths padded on the left; case items
// of mixed signs and widths against a signed expression (one unsigned item makes the compare
// unsigned); and a one-hot case on a constant expression whose items are bits.
module zy_proc_case_strings_signs;
  reg [8*3:1] s;
  reg signed [3:0] sv;
  integer k;
  initial begin
    s = "abc";
    case (s)
      "ab": k = 2;
      {"a", "bc"}: k = 1;
      default: k = 0;
    endcase
    if (k !== 1) $display("FAILED 1");
    s = "ab";                          // stored as {8'h00, "ab"}
    case (s)
      "ab": k = 2;
      default: k = 0;
    endcase
    if (k !== 2) $display("FAILED 2");
    sv = -1;
    case (sv)
      -2: k = 3;
      4'sb1111: k = 4;
      default: k = 0;
    endcase
    if (k !== 4) $display("FAILED 3");
    case (sv)
      8'hff: k = 5;                    // unsigned item: sv is zero extended to 8'h0f
      default: k = 6;
    endcase
    if (k !== 6) $display("FAILED 4");
    case (1'b1)
      s[24], s[23]: k = 7;
      s[2]: k = 8;
      default: k = 9;
    endcase
    if (k !== 8) $display("FAILED 5");
    $display("PASSED");
  end
endmodule

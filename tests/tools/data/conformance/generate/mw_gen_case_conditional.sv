// Case generate on a type-derived value and on a string parameter, conditional generates
// without begin-end on a single item and with an unnamed else chain inside a named block,
// and a named end label on every block.
module mw_gen_case_conditional #(parameter string KIND = "fast", parameter type T = logic [7:0])
  (input T a, b, output T y);
  localparam int W = $bits(T);
  case (W)
    8: begin : w8
      assign y = a + b;
    end : w8
    16, 32: begin : wbig
      assign y = a - b;
    end : wbig
    default: begin : wother
      assign y = a ^ b;
    end : wother
  endcase
  if (KIND == "fast") begin : mode
    if (W > 4) begin : big
      logic [W-1:0] spare;
    end : big
    else begin : narrow
      logic spare;
    end : narrow
  end : mode
  else begin : mode
    logic none;
  end : mode
  if (W == 8) logic eight; else logic not_eight;
endmodule

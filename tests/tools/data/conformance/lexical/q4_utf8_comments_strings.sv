// UTF-8 text where text beyond ASCII may stand: letters and symbols in line and block
// comments, in string literals and in an attribute string, every name in plain ASCII.
// Grüße, naïve café, µs, ≤ ≥ → ✓
module q4_utf_top;
  /* Block comment: 数据路径 — δt */
  (* note = "Größe" *) logic [3:0] v;
  string s = "Temperatur: 25 °C";
  initial $display("%s ✓", s);
endmodule

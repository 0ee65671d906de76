// A tagged union expression as a positional port actual.
typedef union tagged {
  void Invalid;
  int Valid;
} tpa_maybe_t;
module tpa_leaf (input tpa_maybe_t v, output int o);
  assign o = (v matches tagged Valid .n) ? n : -1;
endmodule
module tpa_top (output int o1, o2);
  tpa_leaf u_valid (tagged Valid (3), o1);
  tpa_leaf u_none (tagged Invalid, o2);
endmodule

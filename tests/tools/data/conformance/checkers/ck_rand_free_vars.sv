// Free variables of checkers: rand and const rand variables, assumed constraints over them,
// and assertions that quantify over a free index.
checker k45_data_integrity (logic [31:0] in_data, out_data, logic in_v, out_v, event clk);
  rand const bit [4:0] idx;
  rand bit [31:0] any_word;
  bit [31:0] tracked;
  m_idx: assume property (@clk idx < 5'd30);
  m_word: assume property (@clk $stable(any_word) or any_word[0]);
  always_ff @clk if (in_v) tracked <= in_data;
  a_bit: assert property (@clk out_v |-> out_data[idx] == tracked[idx]);
  c_any: cover property (@clk in_v && in_data == any_word);
endchecker

module k45_ck_rand_use (input logic clk, input logic [31:0] a, b, input logic av, bv);
  k45_data_integrity u_chk (a, b, av, bv, posedge clk);
endmodule

// Constant functions whose bodies use the statement forms a constant function may hold:
// local blocks with declarations, repeat, while with break and continue, case inside,
// foreach over a local array, and a void function called from one of them.
module zw_c5_top;
  function automatic int popcount(logic [31:0] v);
    int n = 0;
    foreach (v[i]) if (v[i]) n++;
    return n;
  endfunction
  function automatic int first_gap(int limit);
    int i = 0;
    while (1) begin
      i++;
      if (i % 3 == 0) continue;
      if (i > limit) break;
    end
    return i;
  endfunction
  function automatic int classify(int v);
    case (v) inside
      [0:9]: return 1;
      [10:99]: return 2;
      default: return 3;
    endcase
  endfunction
  function automatic void bump(ref int v); v += 2; endfunction
  function automatic int sum_table();
    int table_ [4] = '{1, 2, 3, 4};
    int s = 0;
    begin : inner
      int k;
      for (k = 0; k < 4; k++) s += table_[k];
    end
    repeat (2) s = s * 2;
    return s;
  endfunction
  localparam int P = popcount(32'hf0f0);
  localparam int G = first_gap(10);
  localparam int C = classify(42);
  localparam int S = sum_table();
  logic [P-1:0] bits_p;
  logic [C:0] bits_c;
  int r = 0;
  initial bump(r);
endmodule

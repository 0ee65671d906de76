// Loop variables of many types and origins: for loops declaring typed and signed variables,
// initialising existing variables in pairs, steps by assignment, compound and increment
// forms and function calls; foreach through class members and hierarchical names.
module zv_lvf_top;
  class bag; int items [3] = '{1, 2, 3}; endclass
  bag b = new;
  int i, j, total;
  int data [4];
  function automatic int next_of(int v); return v + 2; endfunction
  initial begin
    for (bit [3:0] n = 4'hf; n > 4'h8; n--) total++;
    for (byte signed s = -3; s < 3; s += 2) total += s;
    for (i = 0, j = 8; i < j; i = next_of(i), j -= 1) total++;
    for (int k = 0; k < 3; ++k) total++;
    for (longint unsigned u = 0; u < 2; u = u + 1) total++;
    for (enum {X, Y, Z} e = X; e != Z; e = e.next()) total++;
    foreach (b.items[k]) total += b.items[k];
    foreach (zv_lvf_top.data[k]) data[k] = k;
    $display("%0d %p", total, data);
  end
endmodule

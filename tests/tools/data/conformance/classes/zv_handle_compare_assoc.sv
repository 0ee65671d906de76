// Handles compared with ==, != and null, and used as keys and values of associative arrays.
module zv_handle_keys;
  class key_c;
    int n;
  endclass

  class val_c #(type T = int);
    T payload;
  endclass

  key_c k1 = new(), k2 = new(), none;
  int by_key[key_c];
  val_c #(string) table_h[key_c];
  initial begin
    key_c it;
    by_key[k1] = 1;
    by_key[k2] = 2;
    table_h[k1] = new();
    table_h[k1].payload = "one";
    if (k1 != k2 && none == null && !(k1 == null) && null != k2)
      $display("distinct %0d", by_key.num());
    if (by_key.first(it)) $display("%0d", it == k1 || it == k2);
    if (table_h.exists(k1) && table_h[k1] != null) $display("%s", table_h[k1].payload);
    by_key.delete(k2);
    $display("%0d %0d", by_key.exists(k2), by_key[k1]);
  end
endmodule

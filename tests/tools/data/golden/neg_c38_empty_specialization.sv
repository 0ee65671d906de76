// `C#()` names the specialisation with every parameter at its default, and an empty position
// (`C#(, 16)`) leaves that parameter at its default: calls, types and array shapes through
// them take the defaults' types. The first module uses them with fitting values and stays
// silent.
class c38_store #(type T = string, int W = 8);
  static function void put(T value); endfunction
  static function void fill(logic [W-1:0] rows [W]); endfunction
  static function T fetch(); T r; return r; endfunction
  typedef T item_t;
  typedef logic [W-1:0] word_t;
endclass
module c38_empty_specialization_clean;
  logic [7:0] rows8 [8];
  logic [15:0] rows16 [16];
  c38_store#()::item_t item;
  c38_store#()::word_t word;
  c38_store#(, 16)::word_t wide;
  c38_store#() handle;
  string text;
  initial begin
    item = "abc";
    text = c38_store#()::fetch();
    c38_store#()::put("s");
    c38_store#()::put(text);
    c38_store#()::fill(rows8);
    c38_store#(, 16)::fill(rows16);
    c38_store#(, 16)::put(item);
    c38_store#(int)::put(5);
    word = 8'hff;
    wide = 16'hffff;
    handle = new;
  end
endmodule
module neg_c38_empty_specialization;
  logic [7:0] rows8 [8];
  c38_store#()::item_t item;
  int count;
  initial begin
    item = 5;
    c38_store#()::put(count);
    c38_store#(, 16)::put(3);
    c38_store#(, 16)::fill(rows8);
    count = c38_store#()::fetch();
  end
endmodule

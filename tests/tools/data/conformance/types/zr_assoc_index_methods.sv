// Associative arrays keyed by classes, enums, strings, packed vectors and ints: the traversal
// methods take a variable of the index type, exists/delete/num on each, and dynamic arrays
// of handles and of dynamic arrays resized keeping their contents.
module zr_ai_top;
  class key_c; int id; endclass
  typedef enum { AI_A, AI_B } e_t;
  int by_obj [key_c];
  int by_enum [e_t];
  int by_str [string];
  byte by_vec [bit [3:0]];
  int by_int [int];
  key_c k = new, it;
  e_t ek;
  string s;
  bit [3:0] vk;
  int ik;
  key_c objs [];
  int rows [][];
  initial begin
    by_obj[k] = 1;
    if (by_obj.first(it) && by_obj.exists(k)) by_obj.delete(it);
    by_enum[AI_B] = 2;
    void'(by_enum.first(ek));
    by_str["a"] = 1;
    if (by_str.first(s)) do $display(s); while (by_str.next(s));
    by_str.delete("a");
    by_vec[4'h1] = 8'h1;
    void'(by_vec.last(vk));
    by_int[-3] = 3;
    if (by_int.last(ik) && by_int.prev(ik)) ik = 0;
    objs = new[3];
    foreach (objs[i]) objs[i] = new;
    objs = new[5](objs);
    rows = new[2];
    rows[0] = new[3];
    rows[1] = '{1, 2};
    $display("%0d %0d %0d %0d", by_obj.num(), by_enum.num(), objs.size(), rows[1][1]);
  end
endmodule

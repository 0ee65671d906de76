// Unpacked structs with strings and dynamic arrays kept in class queues and associative arrays, built by keyed, positional and default patterns, and string concatenations with casts.
module ze_struct_records;
  typedef struct { int id; string name; bit [7:0] data []; } rec_t;
  typedef enum bit [1:0] { LOW, MID, HIGH } lvl_e;
  class store_c;
    rec_t recs [$];
    rec_t by_name [string];
    lvl_e levels [3] = '{LOW, MID, HIGH};
    function rec_t make(int id, string name);
      return '{id: id, name: name, data: '{8'h1, 8'h2}};
    endfunction
    function void fill();
      recs.push_back(make(1, "a"));
      recs.push_back('{2, "b", '{}});
      by_name["c"] = '{default: 0, name: "c", data: '{}};
      recs = {recs, make(3, "d")};
      foreach (levels[i]) if (levels[i] > MID) levels[i] = lvl_e'(levels[i] - 1);
    endfunction
    function string names();
      foreach (recs[i]) names = {names, recs[i].name, (i < recs.size() - 1) ? "," : ""};
      names = {names, string'(8'h21)};
    endfunction
  endclass
  store_c s = new;
  byte b = "x";
  string t;
  initial begin
    s.fill();
    t = {s.names(), string'(b), {2{"-"}}};
    if (s.recs[0].data.size() == 2 && s.by_name["c"].id == 0) $display(t);
  end
endmodule

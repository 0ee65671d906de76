// Containers of a scoreboard: an associative array of queues of structs holding handles, an
// associative array of associative arrays, a queue of queues, sorting keys by a member of the
// first element under each, and max with a with clause over a member of a member.
package c46_sbc_pkg;
  class txn;
    int id;
    bit [7:0] data;
    function int key();
      return id;
    endfunction
  endclass
  typedef struct { txn t; time at; } stamped_s;
  class store;
    stamped_s pending[int][$];
    int hits[string][int];
    txn by_two[int][string];
    int qq[$][$];
    function void push(txn t);
      stamped_s s = '{t: t, at: $time};
      pending[t.key()].push_back(s);
      hits["push"][t.id]++;
      by_two[t.id]["last"] = t;
      qq.push_back('{t.id});
      qq[0].push_back(t.data);
    endfunction
    function int oldest_key();
      int keys[$];
      foreach (pending[k]) if (pending[k].size()) keys.push_back(k);
      keys.sort() with (pending[item][0].at);
      return keys.size() ? keys[0] : -1;
    endfunction
    function int total();
      int n;
      foreach (hits[s, i]) n += hits[s][i];
      foreach (qq[i, j]) n += qq[i][j];
      return n + pending.num() + by_two.size();
    endfunction
    function bit [7:0] max_data(int k);
      stamped_s m[$] = pending[k].max() with (item.t.data);
      return m.size() ? m[0].t.data : 0;
    endfunction
  endclass
endpackage

module c46_sbc_top;
  import c46_sbc_pkg::*;
  store s = new();
  txn t = new();
  initial begin
    t.id = 3;
    s.push(t);
    $display("%0d %0d %0d", s.oldest_key(), s.total(), s.max_data(3));
  end
endmodule

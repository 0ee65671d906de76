// User methods named like the built-in methods of arrays (size, delete, find, sort), a member
// named item used inside `with` clauses, containers of containers of handles, constructors
// called with named arguments, casts between class types, and methods returning container
// typedefs.
package zc_cmn_pkg;
  typedef int int_q_t[$];
  typedef string names_t[];

  class zc_bag;
    protected int m_vals[$];
    int item;

    function new(int item = 0, int n = 0);
      this.item = item;
      repeat (n) m_vals.push_back(item);
    endfunction

    function int size();
      return m_vals.size();
    endfunction

    function void delete(int index = -1);
      if (index < 0) m_vals.delete();
      else m_vals.delete(index);
    endfunction

    function int_q_t find(int v);
      return m_vals.find_index(x) with (x == v);
    endfunction

    function void sort();
      m_vals.sort();
    endfunction

    function void push(int v);
      m_vals.push_back(v);
    endfunction
  endclass

  class zc_tagged_bag extends zc_bag;
    string tag;
    function new(string tag = "t", int item = 1);
      super.new(.n(2), .item(item));
      this.tag = tag;
    endfunction
  endclass

  class zc_shelf;
    zc_bag bags[$];
    zc_bag by_name[string][$];
    zc_bag grid[2][3];
    mailbox #(zc_bag) boxes[];
    int counts[$][$];

    function new();
      boxes = new[2];
      foreach (boxes[i]) boxes[i] = new();
      foreach (grid[r, c]) grid[r][c] = new(r * 3 + c);
    endfunction

    function void add(string name, zc_bag b);
      bags.push_back(b);
      by_name[name].push_back(b);
      counts.push_back('{b.size(), b.item});
    endfunction

    // Bags holding more than n values, their item fields, and the largest.
    function int_q_t items_over(int n);
      zc_bag big[$] = bags.find(item) with (item.size() > n);
      int_q_t out;
      foreach (big[i]) out.push_back(big[i].item);
      return out;
    endfunction

    function names_t names();
      names_t out = new[by_name.num()];
      int k = 0;
      foreach (by_name[name]) out[k++] = name;
      return out;
    endfunction

    function int total_items();
      return bags.sum() with (item.item);
    endfunction
  endclass
endpackage

module zc_cmn_bench;
  import zc_cmn_pkg::*;

  initial begin
    zc_shelf s = new();
    zc_tagged_bag t = new(.tag("red"), .item(4));
    zc_bag b = new(3, 5);
    zc_bag up;
    zc_tagged_bag down;
    int_q_t found;
    names_t ns;

    s.add("plain", b);
    s.add("red", t);
    up = zc_bag'(t);
    if ($cast(down, up)) down.tag = "blue";
    found = s.bags[0].find(3);
    s.bags[1].delete(0);
    s.by_name["red"][0].sort();
    s.grid[1][2].push(9);
    void'(s.boxes[0].try_put(b));
    ns = s.names();
    $display("%0d %0d %0d %0d %p %0d", s.bags[0].size(), found.size(), s.items_over(1).size(), s.total_items(),
             ns, s.counts[1][0]);
  end
endmodule

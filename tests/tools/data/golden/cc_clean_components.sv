// More testbench styles: parameterised bases, static members, extern methods, interface
// classes, covergroups with arguments, randsequence, array methods and $cast: silent.
package env_pkg;
  interface class printable;
    pure virtual function string to_string();
  endclass

  typedef class scoreboard;

  class component;
    static int instances;
    protected string m_name;
    local int m_id;
    component m_parent;
    function new(string name, component parent = null);
      m_name = name;
      m_parent = parent;
      m_id = instances++;
    endfunction
    function string get_name();
      return m_name;
    endfunction
    static function int count();
      return instances;
    endfunction
    virtual task run_phase();
    endtask
    extern virtual function void report(int verbosity = 0);
  endclass

  function void component::report(int verbosity = 0);
    if (verbosity > 0) $display("%s #%0d", m_name, m_id);
  endfunction

  class packet implements printable;
    rand bit [3:0] addr;
    rand bit [7:0] payload[];
    rand bit       parity;
    constraint c_size { payload.size() inside {[1:8]}; solve addr before payload; }
    constraint c_addr { addr dist { 0 := 2, [1:14] :/ 10, 15 := 1 }; }
    function string to_string();
      return $sformatf("addr=%0d len=%0d", addr, payload.size());
    endfunction
    function void post_randomize();
      parity = ^addr;
    endfunction
  endclass

  class agent #(type REQ = packet) extends component;
    REQ queue[$];
    scoreboard sb;
    function new(string name, component parent = null);
      super.new(name, parent);
    endfunction
    virtual task run_phase();
      REQ r;
      repeat (3) begin
        r = new();
        void'(r.randomize());
        queue.push_back(r);
      end
    endtask
    function int total_bytes();
      int sum = 0;
      foreach (queue[i]) sum += queue[i].payload.size();
      return sum;
    endfunction
  endclass

  class scoreboard extends component;
    int expected[int];
    int matched, mismatched;
    function new(string name, component parent = null);
      super.new(name, parent);
    endfunction
    function void check(int key, int value);
      if (expected.exists(key) && expected[key] == value) matched++;
      else mismatched++;
    endfunction
    virtual function void report(int verbosity = 0);
      super.report(verbosity);
      $display("%0d matched, %0d mismatched", matched, mismatched);
    endfunction
  endclass

  class packet_agent extends agent #(packet);
    covergroup cg_len(int max) with function sample(int len);
      coverpoint len { bins few = {[1:max/2]}; bins many = {[max/2+1:max]}; }
    endgroup
    function new(string name, component parent = null);
      super.new(name, parent);
      cg_len = new(8);
    endfunction
    virtual task run_phase();
      super.run_phase();
      foreach (queue[i]) cg_len.sample(queue[i].payload.size());
    endtask
  endclass
endpackage

module env_top;
  import env_pkg::*;
  packet_agent pa;
  component base_handle;
  scoreboard sb;
  int picked[$];
  int values[] = '{5, 1, 9, 3};
  event done;
  initial begin
    pa = new("pa");
    sb = new("sb", pa);
    base_handle = pa;
    if (!$cast(pa, base_handle)) $error("cast failed");
    picked = values.find(x) with (x > 2);
    picked.sort();
    randsequence (main)
      main : first second;
      first : { $display("first"); };
      second : { $display("second"); };
    endsequence
    randcase
      1: $display("one");
      2: $display("two");
    endcase
    fork
      pa.run_phase();
      begin
        @(done);
        sb.report(1);
      end
    join_any
    -> done;
    $display("%0d components", component::count());
  end
endmodule

// Transaction-level plumbing built on interface classes: parameterised put/get/peek/analysis
// interfaces, an interface class that extends several others, imp classes that forward to a
// parent through a second type parameter, ports that bind to any implementation, FIFOs that
// implement more than one interface, and an analysis broadcast to several subscribers.
package tlm_ifc_pkg;
  interface class put_if #(type T = int);
    pure virtual task put(T t);
    pure virtual function bit try_put(T t);
  endclass

  interface class get_if #(type T = int);
    pure virtual task get(output T t);
    pure virtual function bit try_get(output T t);
  endclass

  interface class peek_if #(type T = int);
    pure virtual task peek(output T t);
  endclass

  interface class get_peek_if #(type T = int) extends get_if #(T), peek_if #(T);
    pure virtual function int unsigned used();
  endclass

  interface class write_if #(type T = int);
    pure virtual function void write(T t);
  endclass

  // A FIFO that several sides use through different interfaces.
  class tlm_fifo #(type T = int) implements put_if #(T), get_peek_if #(T);
    local mailbox #(T) m_box;
    local int unsigned m_size;
    function new(int unsigned size = 0);
      m_size = size;
      m_box = new(size);
    endfunction
    virtual task put(T t);
      m_box.put(t);
    endtask
    virtual function bit try_put(T t);
      return m_box.try_put(t) != 0;
    endfunction
    virtual task get(output T t);
      m_box.get(t);
    endtask
    virtual function bit try_get(output T t);
      return m_box.try_get(t) != 0;
    endfunction
    virtual task peek(output T t);
      m_box.peek(t);
    endtask
    virtual function int unsigned used();
      return m_box.num();
    endfunction
  endclass

  // An imp forwards the interface calls to a method of its parent.
  class write_imp #(type T = int, type IMP = int) implements write_if #(T);
    local IMP m_parent;
    function new(IMP parent);
      m_parent = parent;
    endfunction
    virtual function void write(T t);
      m_parent.write(t);
    endfunction
  endclass

  class put_port #(type T = int);
    local put_if #(T) m_if;
    string name;
    function new(string name);
      this.name = name;
    endfunction
    function void connect(put_if #(T) target);
      if (m_if != null) $warning("%s: connected twice", name);
      m_if = target;
    endfunction
    task put(T t);
      if (m_if == null) $fatal(1, "%s: not connected", name);
      m_if.put(t);
    endtask
  endclass

  class analysis_port #(type T = int) implements write_if #(T);
    local write_if #(T) m_subs[$];
    function void connect(write_if #(T) sub);
      m_subs.push_back(sub);
    endfunction
    function int size();
      return m_subs.size();
    endfunction
    virtual function void write(T t);
      foreach (m_subs[i]) m_subs[i].write(t);
    endfunction
  endclass
endpackage

package tlm_env_pkg;
  import tlm_ifc_pkg::*;

  class packet;
    bit [7:0] id;
    bit [31:0] payload;
    function new(bit [7:0] id = 0, bit [31:0] payload = 0);
      this.id = id;
      this.payload = payload;
    endfunction
    function packet clone();
      clone = new this;
    endfunction
  endclass

  class producer;
    put_port #(packet) out = new("producer.out");
    task run(int n);
      for (int i = 0; i < n; i++) begin
        packet p = new(8'(i), $urandom);
        out.put(p);
      end
    endtask
  endclass

  class consumer;
    get_peek_if #(packet) in;
    analysis_port #(packet) ap = new();
    task run(int n);
      packet p, q;
      repeat (n) begin
        in.peek(q);
        in.get(p);
        if (p != q) $error("peek and get disagree");
        ap.write(p.clone());
      end
    endtask
  endclass

  class coverage_sub;
    write_imp #(packet, coverage_sub) imp;
    int unsigned ids [bit [7:0]];
    function new();
      imp = new(this);
    endfunction
    function void write(packet p);
      ids[p.id]++;
    endfunction
  endclass

  class checker_sub;
    write_imp #(packet, checker_sub) imp;
    bit [7:0] expect_id;
    int unsigned errors;
    function new();
      imp = new(this);
    endfunction
    function void write(packet p);
      if (p.id != expect_id) errors++;
      expect_id = p.id + 1;
    endfunction
  endclass
endpackage

module tb_tlm_iface_imps;
  import tlm_ifc_pkg::*;
  import tlm_env_pkg::*;

  initial begin
    producer prod = new();
    consumer cons = new();
    tlm_fifo #(packet) fifo = new(4);
    coverage_sub cov = new();
    checker_sub chk = new();
    put_if #(packet) as_put;
    get_if #(packet) as_get;
    write_if #(packet) fanout;

    prod.out.connect(fifo);
    cons.in = fifo;
    cons.ap.connect(cov.imp);
    cons.ap.connect(chk.imp);
    as_put = fifo;
    if (!$cast(as_get, as_put)) $error("the fifo gives no get side");
    fanout = cons.ap;

    fork
      prod.run(20);
      cons.run(20);
    join
    begin
      packet last = new(8'd20, 0);
      fanout.write(last);
    end
    $display("fifo holds %0d, %0d ids seen, %0d order errors, %0d subscribers", fifo.used(), cov.ids.num(),
             chk.errors, cons.ap.size());
  end
endmodule

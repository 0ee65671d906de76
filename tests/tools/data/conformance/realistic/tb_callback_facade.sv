// mode: sv2009
// Callback facades of a driver layer: a callback pool parameterised by the object and the
// callback type, kept in a static associative array keyed by object handles with a queue of
// callbacks per object plus a queue for every object of the type, callbacks added, ordered,
// disabled and removed, and a macro that runs a method call given as its argument (commas and
// parentheses inside) over every enabled callback, with a variant that stops at the first
// callback asking to drop the transaction.
`define CBF_DO(T, CB, OBJ, CALL) \
  begin \
    CB m_cb_q [$]; \
    cbf_pool #(T, CB)::get_all(OBJ, m_cb_q); \
    foreach (m_cb_q[m_i]) if (m_cb_q[m_i].enabled) m_cb_q[m_i].CALL; \
  end

`define CBF_DO_UNTIL(T, CB, OBJ, CALL, STOP) \
  begin \
    CB m_cb_q [$]; \
    cbf_pool #(T, CB)::get_all(OBJ, m_cb_q); \
    foreach (m_cb_q[m_i]) begin \
      if (!m_cb_q[m_i].enabled) continue; \
      if (m_cb_q[m_i].CALL == STOP) break; \
    end \
  end

package cbf_pkg;
  typedef class cbf_driver;

  virtual class cbf_callback;
    string name;
    bit enabled = 1;
    int order;
    function new(string name, int order = 0);
      this.name = name;
      this.order = order;
    endfunction
  endclass

  class cbf_pool #(type T = int, type CB = cbf_callback);
    local static CB m_by_obj [T][$];
    local static CB m_for_all [$];

    static function void add(T obj, CB cb, bit at_front = 0);
      if (obj == null) begin
        if (at_front) m_for_all.push_front(cb);
        else m_for_all.push_back(cb);
      end else if (at_front) m_by_obj[obj].push_front(cb);
      else m_by_obj[obj].push_back(cb);
    endfunction

    static function bit remove(T obj, CB cb);
      int at [$];
      if (obj == null) begin
        at = m_for_all.find_first_index(c) with (c == cb);
        if (at.size()) m_for_all.delete(at[0]);
      end else if (m_by_obj.exists(obj)) begin
        at = m_by_obj[obj].find_first_index(c) with (c == cb);
        if (at.size()) m_by_obj[obj].delete(at[0]);
        if (m_by_obj[obj].size() == 0) m_by_obj.delete(obj);
      end
      return at.size() != 0;
    endfunction

    static function void get_all(T obj, ref CB into [$]);
      into = m_for_all;
      if (obj != null && m_by_obj.exists(obj)) into = {into, m_by_obj[obj]};
      into.sort(c) with (c.order);
    endfunction

    static function int count(T obj = null);
      return m_for_all.size() + ((obj != null && m_by_obj.exists(obj)) ? m_by_obj[obj].size() : 0);
    endfunction
  endclass

  class cbf_txn;
    bit [31:0] addr, data;
    bit corrupt;
  endclass

  typedef enum {CBF_KEEP, CBF_DROP} cbf_verdict_e;

  virtual class cbf_driver_cb extends cbf_callback;
    function new(string name, int order = 0);
      super.new(name, order);
    endfunction
    virtual task pre_tx(cbf_driver drv, cbf_txn tx);
    endtask
    virtual function void post_tx(cbf_driver drv, cbf_txn tx, int unsigned cycles);
    endfunction
    virtual function cbf_verdict_e filter(cbf_txn tx);
      return CBF_KEEP;
    endfunction
  endclass

  class cbf_driver;
    string name;
    int unsigned sent, dropped;
    function new(string name);
      this.name = name;
    endfunction
    task send(cbf_txn tx);
      int unsigned cycles = 3;
      bit drop;
      `CBF_DO(cbf_driver, cbf_driver_cb, this, pre_tx(this, tx))
      begin
        cbf_driver_cb q [$];
        cbf_pool #(cbf_driver, cbf_driver_cb)::get_all(this, q);
        foreach (q[i]) if (q[i].enabled && q[i].filter(tx) == CBF_DROP) drop = 1;
      end
      `CBF_DO_UNTIL(cbf_driver, cbf_driver_cb, this, filter(tx), CBF_DROP)
      if (drop) begin
        dropped++;
        return;
      end
      #(cycles * 1ns);
      sent++;
      `CBF_DO(cbf_driver, cbf_driver_cb, this, post_tx(this, tx, cycles))
    endtask
  endclass

  class cbf_corrupter extends cbf_driver_cb;
    int unsigned every = 3, seen;
    function new(string name = "corrupter");
      super.new(name, 10);
    endfunction
    virtual task pre_tx(cbf_driver drv, cbf_txn tx);
      if (++seen % every == 0) begin
        tx.corrupt = 1;
        tx.data ^= 32'h1;
      end
    endtask
  endclass

  class cbf_dropper extends cbf_driver_cb;
    bit [31:0] bad_addr;
    function new(bit [31:0] bad_addr);
      super.new("dropper", -1);
      this.bad_addr = bad_addr;
    endfunction
    virtual function cbf_verdict_e filter(cbf_txn tx);
      return tx.addr == bad_addr ? CBF_DROP : CBF_KEEP;
    endfunction
  endclass

  class cbf_logger extends cbf_driver_cb;
    function new();
      super.new("logger", 100);
    endfunction
    virtual function void post_tx(cbf_driver drv, cbf_txn tx, int unsigned cycles);
      $display("%s sent %h/%h in %0d cycles%s", drv.name, tx.addr, tx.data, cycles, tx.corrupt ? " (corrupted)" : "");
    endfunction
  endclass
endpackage

module cbf_tb;
  import cbf_pkg::*;
  typedef cbf_pool #(cbf_driver, cbf_driver_cb) drv_pool_t;
  initial begin
    cbf_driver d0 = new("d0"), d1 = new("d1");
    cbf_corrupter c = new;
    cbf_dropper dr = new(32'h40);
    cbf_logger lg = new;
    drv_pool_t::add(null, lg);
    drv_pool_t::add(d0, c);
    drv_pool_t::add(d1, dr, 1);
    for (int i = 0; i < 6; i++) begin
      cbf_txn t = new;
      t.addr = i * 32'h10;
      t.data = i;
      d0.send(t);
      d1.send(t);
      if (i == 3) c.enabled = 0;
    end
    void'(drv_pool_t::remove(d1, dr));
    $display("d0 %0d/%0d d1 %0d/%0d, pool %0d %0d", d0.sent, d0.dropped, d1.sent, d1.dropped,
             drv_pool_t::count(d0), drv_pool_t::count());
  end
endmodule

// Subscriber classes declared by a macro that pastes a suffix into the class and method names, calling the owner through a type parameter whose actual is the class being declared.
`define ZEI_IMP_DECL(SFX) \
  class ze_imp_imp``SFX #(type T = int, type IMP = int) extends ze_imp_port_base #(T); \
    local IMP m_imp; \
    function new(string name, IMP imp); super.new(name); m_imp = imp; endfunction \
    virtual function void write(T t); m_imp.write``SFX(t); endfunction \
  endclass
package ze_imp_pkg;
  virtual class ze_imp_port_base #(type T = int);
    string name;
    function new(string name); this.name = name; endfunction
    pure virtual function void write(T t);
  endclass
  class ze_imp_analysis_port #(type T = int);
    local ze_imp_port_base #(T) m_subs [$];
    function void connect(ze_imp_port_base #(T) sub); m_subs.push_back(sub); endfunction
    function void write(T t); foreach (m_subs[i]) m_subs[i].write(t); endfunction
  endclass
  `ZEI_IMP_DECL(_exp)
  `ZEI_IMP_DECL(_act)
  class ze_imp_txn; int id; endclass
  class ze_imp_sb;
    ze_imp_imp_exp #(ze_imp_txn, ze_imp_sb) exp_imp;
    ze_imp_imp_act #(ze_imp_txn, ze_imp_sb) act_imp;
    ze_imp_txn pending [$];
    int matched;
    function new();
      exp_imp = new("exp", this);
      act_imp = new("act", this);
    endfunction
    function void write_exp(ze_imp_txn t); pending.push_back(t); endfunction
    function void write_act(ze_imp_txn t);
      if (pending.size() && pending[0].id == t.id) begin void'(pending.pop_front()); matched++; end
    endfunction
  endclass
endpackage
module ze_imp_tb;
  import ze_imp_pkg::*;
  ze_imp_analysis_port #(ze_imp_txn) mon_exp = new, mon_act = new;
  ze_imp_sb sb = new;
  initial begin
    ze_imp_txn t = new;
    mon_exp.connect(sb.exp_imp);
    mon_act.connect(sb.act_imp);
    t.id = 7;
    mon_exp.write(t);
    mon_act.write(t);
    $display(sb.matched);
  end
endmodule

// Transaction-level ports: one interface class of every method, port bases that connect a
// port to exports and imps, and imps parameterised by the class of their owner.
localparam int M44_TLM_BLOCKING_PUT_MASK = 1 << 0;
localparam int M44_TLM_BLOCKING_GET_MASK = 1 << 1;
localparam int M44_TLM_NB_PUT_MASK = 1 << 2;
localparam int M44_TLM_NB_GET_MASK = 1 << 3;
localparam int M44_TLM_ANALYSIS_MASK = 1 << 4;
localparam int M44_TLM_PEEK_MASK = 1 << 5;
localparam int M44_TLM_FIFO_MASK = M44_TLM_BLOCKING_PUT_MASK | M44_TLM_BLOCKING_GET_MASK | M44_TLM_NB_PUT_MASK |
                                    M44_TLM_NB_GET_MASK | M44_TLM_PEEK_MASK;

// Every TLM method; a port or imp overrides those of its mask.
virtual class m44_tlm_if #(type T = int, type T2 = T);
  virtual task put(input T t);
    `m44_error("TLM_IF", "put is not implemented")
  endtask
  virtual task get(output T2 t);
    `m44_error("TLM_IF", "get is not implemented")
  endtask
  virtual task peek(output T2 t);
    `m44_error("TLM_IF", "peek is not implemented")
  endtask
  virtual function bit try_put(input T t);
    return 0;
  endfunction
  virtual function bit try_get(output T2 t);
    return 0;
  endfunction
  virtual function bit can_put();
    return 0;
  endfunction
  virtual function bit can_get();
    return 0;
  endfunction
  virtual function void write(input T t);
    `m44_error("TLM_IF", "write is not implemented")
  endfunction
endclass

class m44_port_component_base extends m44_component;
  function new(string name, m44_component parent);
    super.new(name, parent);
  endfunction
  virtual function string get_type_name();
    return "m44_port_component";
  endfunction
endclass

// The base of ports, exports and imps: what it is connected to, checked at the end of
// elaboration against its minimum and maximum number of implementations.
virtual class m44_port_base #(type IF = m44_tlm_if) extends IF;
  typedef m44_port_base #(IF) this_type;
  protected string m_name;
  protected m44_component m_parent;
  protected m44_port_kind_e m_kind;
  protected int m_min_size, m_max_size;
  protected int m_if_mask;
  protected this_type m_provided_by [string];
  protected this_type m_provided_to [string];
  protected this_type m_imp_list [string];
  protected IF m_if;
  local int m_def_index;
  protected string m_name_of_first;

  function new(string name, m44_component parent, m44_port_kind_e kind, int min_size = 0, int max_size = 1);
    m_name = name;
    m_parent = parent;
    m_kind = kind;
    m_min_size = min_size;
    m_max_size = max_size;
  endfunction

  function string get_name();
    return m_name;
  endfunction

  virtual function string get_full_name();
    return m_parent == null ? m_name : {m_parent.get_full_name(), ".", m_name};
  endfunction

  function m44_component get_parent();
    return m_parent;
  endfunction

  virtual function string get_type_name();
    case (m_kind)
      M44_PORT: return "port";
      M44_EXPORT: return "export";
      default: return "implementation";
    endcase
  endfunction

  function bit is_port();
    return m_kind == M44_PORT;
  endfunction
  function bit is_export();
    return m_kind == M44_EXPORT;
  endfunction
  function bit is_imp();
    return m_kind == M44_IMPLEMENTATION;
  endfunction

  function int size();
    return m_imp_list.num();
  endfunction

  function int max_size();
    return m_max_size;
  endfunction

  virtual function void connect(this_type provider);
    if (provider == null) begin
      `m44_error("NULLCON", {get_full_name(), ": connect to a null port"})
      return;
    end
    if (provider == this) begin
      `m44_error("SELFCON", {get_full_name(), ": connect to itself"})
      return;
    end
    if ((m_if_mask & provider.m_if_mask) != m_if_mask) begin
      `m44_error("CONMSK", $sformatf("%s: provider %s lacks methods (mask 'h%0h of 'h%0h)", get_full_name(),
                                    provider.get_full_name(), provider.m_if_mask, m_if_mask))
      return;
    end
    if (is_imp()) begin
      `m44_error("IMPCON", {get_full_name(), ": an imp cannot connect to anything"})
      return;
    end
    m_provided_by[provider.get_full_name()] = provider;
    provider.m_provided_to[get_full_name()] = this;
  endfunction

  // Collects the imps reached through the connections, once, at the end of elaboration.
  virtual function void resolve_bindings();
    if (m_imp_list.num() != 0) return;
    if (is_imp()) m_imp_list[get_full_name()] = this;
    else
      foreach (m_provided_by[name]) begin
        this_type p = m_provided_by[name];
        p.resolve_bindings();
        foreach (p.m_imp_list[iname]) m_imp_list[iname] = p.m_imp_list[iname];
      end
    if (m_imp_list.num() < m_min_size)
      `m44_error("CONMIN", $sformatf("%s: %0d implementations, at least %0d needed", get_full_name(), m_imp_list.num(), m_min_size))
    if (m_max_size != -1 && m_imp_list.num() > m_max_size)
      `m44_error("CONMAX", $sformatf("%s: %0d implementations, at most %0d", get_full_name(), m_imp_list.num(), m_max_size))
    if (m_imp_list.num() == 1) void'(m_imp_list.first(m_name_of_first));
    if (m_name_of_first != "") m_if = m_imp_list[m_name_of_first];
  endfunction


  function void set_if(int index = 0);
    int i = 0;
    foreach (m_imp_list[name]) begin
      if (i++ == index) begin
        m_if = m_imp_list[name];
        return;
      end
    end
    `m44_error("IFIDX", $sformatf("%s: no implementation %0d", get_full_name(), index))
  endfunction

  function this_type get_if(int index = 0);
    int i = 0;
    foreach (m_imp_list[name])
      if (i++ == index) return m_imp_list[name];
    return null;
  endfunction
endclass

// Ports: calls go to the one imp reached.
class m44_blocking_put_port #(type T = int) extends m44_port_base #(m44_tlm_if #(T));
  function new(string name, m44_component parent, int min_size = 1, int max_size = 1);
    super.new(name, parent, M44_PORT, min_size, max_size);
    m_if_mask = M44_TLM_BLOCKING_PUT_MASK;
  endfunction
  virtual task put(input T t);
    m_if.put(t);
  endtask
endclass

class m44_blocking_get_port #(type T = int) extends m44_port_base #(m44_tlm_if #(T));
  function new(string name, m44_component parent, int min_size = 1, int max_size = 1);
    super.new(name, parent, M44_PORT, min_size, max_size);
    m_if_mask = M44_TLM_BLOCKING_GET_MASK;
  endfunction
  virtual task get(output T t);
    m_if.get(t);
  endtask
endclass

class m44_blocking_peek_port #(type T = int) extends m44_port_base #(m44_tlm_if #(T));
  function new(string name, m44_component parent, int min_size = 1, int max_size = 1);
    super.new(name, parent, M44_PORT, min_size, max_size);
    m_if_mask = M44_TLM_PEEK_MASK;
  endfunction
  virtual task peek(output T t);
    m_if.peek(t);
  endtask
endclass

// The analysis port broadcasts to every imp reached.
class m44_analysis_port #(type T = int) extends m44_port_base #(m44_tlm_if #(T));
  function new(string name, m44_component parent);
    super.new(name, parent, M44_PORT, 0, -1);
    m_if_mask = M44_TLM_ANALYSIS_MASK;
  endfunction
  virtual function string get_type_name();
    return "m44_analysis_port";
  endfunction
  virtual function void write(input T t);
    m44_tlm_if #(T) tif;
    for (int i = 0; i < size(); i++) begin
      tif = get_if(i);
      if (tif == null) `m44_fatal("NOTIF", {"no imp ", $sformatf("%0d", i), " of ", get_full_name()})
      tif.write(t);
    end
  endfunction
endclass

class m44_analysis_export #(type T = int) extends m44_port_base #(m44_tlm_if #(T));
  function new(string name, m44_component parent = null);
    super.new(name, parent, M44_EXPORT, 1, -1);
    m_if_mask = M44_TLM_ANALYSIS_MASK;
  endfunction
  virtual function void write(input T t);
    for (int i = 0; i < size(); i++) get_if(i).write(t);
  endfunction
endclass

// The imps: each forwards to the method of its owner.
class m44_analysis_imp #(type T = int, type IMP = int) extends m44_port_base #(m44_tlm_if #(T));
  local IMP m_imp;
  function new(string name, IMP imp);
    super.new(name, imp, M44_IMPLEMENTATION, 1, 1);
    m_imp = imp;
    m_if_mask = M44_TLM_ANALYSIS_MASK;
  endfunction
  virtual function string get_type_name();
    return "m44_analysis_imp";
  endfunction
  virtual function void write(input T t);
    m_imp.write(t);
  endfunction
endclass

class m44_blocking_put_imp #(type T = int, type IMP = int) extends m44_port_base #(m44_tlm_if #(T));
  local IMP m_imp;
  function new(string name, IMP imp);
    super.new(name, imp, M44_IMPLEMENTATION, 1, 1);
    m_imp = imp;
    m_if_mask = M44_TLM_BLOCKING_PUT_MASK;
  endfunction
  virtual task put(input T t);
    m_imp.put(t);
  endtask
endclass

class m44_get_peek_imp #(type T = int, type IMP = int) extends m44_port_base #(m44_tlm_if #(T));
  local IMP m_imp;
  function new(string name, IMP imp);
    super.new(name, imp, M44_IMPLEMENTATION, 1, 1);
    m_imp = imp;
    m_if_mask = M44_TLM_BLOCKING_GET_MASK | M44_TLM_PEEK_MASK | M44_TLM_NB_GET_MASK;
  endfunction
  virtual task get(output T t);
    m_imp.get(t);
  endtask
  virtual task peek(output T t);
    m_imp.peek(t);
  endtask
  virtual function bit try_get(output T t);
    return m_imp.try_get(t);
  endfunction
  virtual function bit can_get();
    return m_imp.can_get();
  endfunction
endclass

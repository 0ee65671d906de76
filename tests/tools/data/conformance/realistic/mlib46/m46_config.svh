// A configuration store keyed by instance path and field name: values of any type, virtual
// interfaces among them, found by glob patterns with the most specific setting winning, and
// a component base whose build reads its settings.

class m46_config #(type T = int);
  typedef struct {
    string scope;
    string field;
    T value;
    int rank;
    int order;
  } entry_s;

  local static entry_s m_entries[$];
  local static int m_order;

  static function void set(string scope, string field, T value);
    entry_s e;
    e.scope = scope;
    e.field = field;
    e.value = value;
    e.rank = m46_glob::specificity(scope);
    e.order = m_order++;
    m_entries.push_back(e);
  endfunction

  // The most specific match wins; of equal ones, the one set last.
  static function bit get(string path, string field, output T value);
    entry_s hits[$];
    hits = m_entries.find(e) with (e.field == field && m46_glob::match(e.scope, path));
    if (hits.size() == 0) return 0;
    hits.rsort(e) with ({e.rank, e.order});
    value = hits[0].value;
    return 1;
  endfunction

  static function bit exists(string path, string field);
    int idx[$] = m_entries.find_first_index(e) with (e.field == field && m46_glob::match(e.scope, path));
    return idx.size() != 0;
  endfunction

  static function void dump();
    foreach (m_entries[i])
      $display("  %s.%s = %p (rank %0d)", m_entries[i].scope, m_entries[i].field, m_entries[i].value,
               m_entries[i].rank);
  endfunction
endclass

typedef m46_config #(int) m46_int_config;
typedef m46_config #(string) m46_string_config;
typedef m46_config #(m46_bus_bfm::vif_t) m46_vif_config;

// A tree of named components: each knows its parent and children and builds top-down.
class m46_component extends m46_object;
  protected m46_component m_parent;
  protected m46_component m_children[string];
  int unsigned verbosity = 1;
  local static m46_component m_top = get_top();

  function new(string name, m46_component parent = null);
    super.new(name);
    m_parent = parent;
    if (parent != null) parent.m_children[name] = this;
  endfunction

  static function m46_component get_top();
    if (m_top == null) m_top = new("top");
    return m_top;
  endfunction

  virtual function string get_type_name();
    return "m46_component";
  endfunction

  virtual function string get_full_name();
    if (m_parent == null || m_parent == m_top) return get_name();
    return {m_parent.get_full_name(), ".", get_name()};
  endfunction

  virtual function void build();
    int v;
    if (m46_int_config::get(get_full_name(), "verbosity", v)) verbosity = v;
  endfunction

  // Builds this component, then its children in name order.
  function void build_tree();
    build();
    foreach (m_children[n]) m_children[n].build_tree();
  endfunction

  function int unsigned n_children();
    return m_children.num();
  endfunction
endclass

// A bus agent: reads its interface from the store and makes its model and sequencer.
class m46_bus_agent extends m46_component;
  m46_bus_bfm bfm;
  m46_sequencer #(m46_item) seqr;
  m46_bus_bfm::vif_t vif;
  bit active = 1;

  function new(string name, m46_component parent = null);
    super.new(name, parent);
  endfunction

  virtual function string get_type_name();
    return "m46_bus_agent";
  endfunction

  virtual function void build();
    int is_active;
    super.build();
    if (!m46_vif_config::get(get_full_name(), "vif", vif))
      `m46_err("AGENT", {"no interface for ", get_full_name()})
    if (m46_int_config::get(get_full_name(), "active", is_active)) active = is_active != 0;
    bfm = new({get_name(), "_bfm"}, vif);
    if (active) seqr = m46_sequencer #(m46_item)::type_id::create("seqr", );
  endfunction

  task run();
    if (!active) return;
    bfm.reset(.cycles(3));
    bfm.drive(seqr);
  endtask

  // Waits for a granted read to be answered within eight cycles.
  task expect_answer();
    expect (@(posedge vif.clk) vif.req && vif.gnt && !vif.we ##[1:8] vif.rvalid)
      `m46_note("AGENT", "read answered")
    else
      `m46_warn("AGENT", "read not answered")
  endtask
endclass

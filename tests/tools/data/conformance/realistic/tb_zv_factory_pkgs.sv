// A from-scratch object factory split over two packages: forward class typedefs, a
// parameterised registry whose static create() wrapper builds objects through type_id,
// string-keyed type and instance overrides, and field macros that call other macros and
// keep conditional sections (`ifdef/`else/`endif) inside their bodies.
`define ZVF_STRINGIFY(x) `"x`"
`define ZVF_TYPE_ID(T) \
  typedef zvf_base_pkg::zvf_registry #(T, `ZVF_STRINGIFY(T)) type_id; \
  static function type_id get_type(); return type_id::get(); endfunction \
  virtual function string get_type_name(); return `ZVF_STRINGIFY(T); endfunction
`define ZVF_FIELD_NOTE(NAME) \
`ifdef ZVF_VERBOSE_FIELDS \
  $display("field %s", `ZVF_STRINGIFY(NAME)); \
`else \
  field_count++; \
`endif
`define ZVF_FIELD_INT(NAME) \
  if (what == zvf_base_pkg::ZVF_COPY && rhs_h != null) NAME = rhs_h.NAME; \
  else if (what == zvf_base_pkg::ZVF_PRINT) text = {text, $sformatf(" %s=%0d", `ZVF_STRINGIFY(NAME), NAME)}; \
  else if (what == zvf_base_pkg::ZVF_COMPARE && rhs_h != null && NAME != rhs_h.NAME) mismatch++; \
  `ZVF_FIELD_NOTE(NAME)
`define ZVF_OBJECT_BEGIN(T) \
  `ZVF_TYPE_ID(T) \
  virtual function void do_fields(zvf_base_pkg::zvf_op_e what, zvf_base_pkg::zvf_object rhs, \
                                  inout string text, inout int mismatch); \
    T rhs_h; \
    if (rhs != null && !$cast(rhs_h, rhs)) return; \
    super.do_fields(what, rhs, text, mismatch);
`define ZVF_OBJECT_END endfunction

package zvf_base_pkg;
  typedef class zvf_object;
  typedef class zvf_factory;
  typedef enum { ZVF_COPY, ZVF_PRINT, ZVF_COMPARE } zvf_op_e;

  virtual class zvf_wrapper;
    pure virtual function zvf_object create_object(string name);
    pure virtual function string type_name();
  endclass

  class zvf_object;
    protected string m_name;
    protected int field_count;
    function new(string name = "");
      m_name = name;
    endfunction
    function string get_name(); return m_name; endfunction
    virtual function string get_type_name(); return "zvf_object"; endfunction
    virtual function void do_fields(zvf_op_e what, zvf_object rhs, inout string text, inout int mismatch);
    endfunction
    function string sprint();
      int m;
      sprint = get_type_name();
      do_fields(ZVF_PRINT, null, sprint, m);
    endfunction
    function bit compare(zvf_object rhs);
      string t;
      int m;
      do_fields(ZVF_COMPARE, rhs, t, m);
      return m == 0;
    endfunction
    function void copy(zvf_object rhs);
      string t;
      int m;
      do_fields(ZVF_COPY, rhs, t, m);
    endfunction
  endclass

  class zvf_factory;
    local static zvf_factory m_inst;
    local zvf_wrapper m_types [string];
    local string m_type_overrides [string];
    local string m_inst_overrides [string];
    local function new(); endfunction
    static function zvf_factory get();
      if (m_inst == null) m_inst = new();
      return m_inst;
    endfunction
    function void register(zvf_wrapper w);
      if (!m_types.exists(w.type_name())) m_types[w.type_name()] = w;
    endfunction
    function void set_type_override(string from, string to);
      m_type_overrides[from] = to;
    endfunction
    function void set_inst_override(string path, string to);
      m_inst_overrides[path] = to;
    endfunction
    // A path pattern with one trailing '*' matches every path starting with its stem.
    local function bit path_matches(string pattern, string path);
      int n = pattern.len();
      if (n > 0 && pattern[n-1] == "*") return path.substr(0, n - 2) == pattern.substr(0, n - 2);
      return pattern == path;
    endfunction
    function string resolve(string type_name, string path);
      string key, chosen = type_name;
      if (m_inst_overrides.first(key))
        do
          if (path_matches(key, path)) return m_inst_overrides[key];
        while (m_inst_overrides.next(key));
      for (int guard = 0; m_type_overrides.exists(chosen) && guard < 16; guard++) chosen = m_type_overrides[chosen];
      return chosen;
    endfunction
    function zvf_object create_by_name(string type_name, string path, string name);
      string final_name = resolve(type_name, path);
      if (!m_types.exists(final_name)) return null;
      return m_types[final_name].create_object(name);
    endfunction
  endclass

  class zvf_registry #(type T = zvf_object, string TNAME = "<unknown>") extends zvf_wrapper;
    typedef zvf_registry #(T, TNAME) this_type;
    local static this_type m_me;
    static function this_type get();
      if (m_me == null) begin
        m_me = new();
        zvf_factory::get().register(m_me);
      end
      return m_me;
    endfunction
    virtual function zvf_object create_object(string name);
      T obj = new(name);
      return obj;
    endfunction
    virtual function string type_name(); return TNAME; endfunction
    static function T create(string name, string path = "");
      zvf_object o = zvf_factory::get().create_by_name(TNAME, {path, ".", name}, name);
      if (o == null || !$cast(create, o)) begin
        create = new(name);
      end
    endfunction
  endclass
endpackage

package zvf_items_pkg;
  import zvf_base_pkg::*;
  typedef class zvf_burst;

  class zvf_txn extends zvf_object;
    rand int unsigned addr;
    rand int unsigned len;
    `ZVF_OBJECT_BEGIN(zvf_txn)
      `ZVF_FIELD_INT(addr)
      `ZVF_FIELD_INT(len)
    `ZVF_OBJECT_END
    function new(string name = "zvf_txn");
      super.new(name);
    endfunction
    constraint c_len { len inside {[1:16]}; }
    function zvf_burst as_burst();
      zvf_burst b;
      return $cast(b, this) ? b : null;
    endfunction
  endclass

  class zvf_burst extends zvf_txn;
    rand int unsigned beats;
    `ZVF_OBJECT_BEGIN(zvf_burst)
      `ZVF_FIELD_INT(beats)
    `ZVF_OBJECT_END
    function new(string name = "zvf_burst");
      super.new(name);
    endfunction
    constraint c_beats { beats == len * 2; }
  endclass
endpackage

module zvf_factory_tb;
  import zvf_base_pkg::*;
  import zvf_items_pkg::*;
  zvf_txn t1, t2;
  zvf_burst b;
  initial begin
    void'(zvf_txn::get_type());
    void'(zvf_burst::type_id::get());
    zvf_factory::get().set_type_override("zvf_txn", "zvf_burst");
    zvf_factory::get().set_inst_override("env.agent*", "zvf_txn");
    t1 = zvf_txn::type_id::create("t1", "env.mon");
    t2 = zvf_txn::type_id::create("t2", "env.agent0");
    if (t1.as_burst() != null) b = t1.as_burst();
    void'(t1.randomize());
    t2.copy(t1);
    if (!t2.compare(t1)) $display("differ: %s / %s", t1.sprint(), t2.sprint());
    $display("%s %s", t1.get_type_name(), $typename(b));
  end
endmodule

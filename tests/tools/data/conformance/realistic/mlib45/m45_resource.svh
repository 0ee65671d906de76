// Resources: a named value visible to the scopes that match its glob, with a precedence that
// orders several matching resources, and read and write counts for auditing.

typedef class m45_resource_pool;

virtual class m45_resource_base;
  protected string m_name;
  protected string m_scope_glob;
  int unsigned precedence;
  int unsigned read_count, write_count;
  protected bit m_read_only;

  static int unsigned default_precedence = 1000;

  function new(string name = "", string scope = "*");
    m_name = name;
    m_scope_glob = scope;
    precedence = default_precedence;
  endfunction

  pure virtual function string type_string();
  pure virtual function string value_image();

  function string get_name();
    return m_name;
  endfunction

  function string get_scope();
    return m_scope_glob;
  endfunction

  function bit match_scope(string scope);
    return m45_glob::match(m_scope_glob, scope);
  endfunction

  function void set_read_only();
    m_read_only = 1;
  endfunction

  function bit is_read_only();
    return m_read_only;
  endfunction

  function string image();
    return $sformatf("%s [%s] (%s) = %s  prec %0d r %0d w %0d", m_name, m_scope_glob, type_string(),
                     value_image(), precedence, read_count, write_count);
  endfunction
endclass

// A resource of one type. Each specialisation has its own static type handle, so a lookup can
// ask for resources of exactly this type.
class m45_resource #(type T = int) extends m45_resource_base;
  typedef m45_resource #(T) this_type;

  local static this_type m_type_handle;
  protected T m_value;

  function new(string name = "", string scope = "*");
    super.new(name, scope);
  endfunction

  static function this_type get_type();
    if (m_type_handle == null) m_type_handle = new("<type handle>");
    return m_type_handle;
  endfunction

  virtual function string type_string();
    return $typename(T);
  endfunction

  virtual function string value_image();
    return $sformatf("%p", m_value);
  endfunction

  function T read(string accessor = "");
    read_count++;
    return m_value;
  endfunction

  function bit write(T value, string accessor = "");
    if (m_read_only) return 0;
    write_count++;
    m_value = value;
    return 1;
  endfunction

  // The resource found for NAME in SCOPE, of this type, or null.
  static function this_type get_by_name(string scope, string name, bit rpterr = 1);
    m45_resource_base r = m45_resource_pool::get().lookup_name(scope, name, get_type(), rpterr);
    this_type t;
    if (r == null || !$cast(t, r)) return null;
    return t;
  endfunction

  static function this_type get_by_type(string scope);
    m45_resource_base r = m45_resource_pool::get().lookup_type(scope, get_type());
    this_type t;
    if (r == null || !$cast(t, r)) return null;
    return t;
  endfunction

  // Creates a resource and places it in the pool with the given precedence.
  static function this_type set(string scope, string name, T value, int unsigned prec = 1000);
    this_type r = new(name, scope);
    void'(r.write(value));
    r.precedence = prec;
    m45_resource_pool::get().set(r, get_type());
    return r;
  endfunction
endclass

typedef m45_resource #(int) m45_int_rsrc;
typedef m45_resource #(string) m45_string_rsrc;
typedef m45_resource #(bit [63:0]) m45_bit64_rsrc;
typedef m45_resource #(m45_object) m45_obj_rsrc;
typedef m45_resource #(m45_verbosity_e) m45_verb_rsrc;

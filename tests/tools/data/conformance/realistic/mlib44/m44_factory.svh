// The factory: proxies register by type and name when the package is elaborated (a static
// member initialised by a static function call), creation goes through the proxy of the
// requested type after type and instance overrides.
virtual class m44_object_proxy;
  pure virtual function string get_type_name();
  pure virtual function m44_object create_object(string name = "", string parent_path = "");
  virtual function m44_component create_component(string name, m44_component parent);
    return null;
  endfunction
endclass

class m44_factory_override;
  string full_inst_path;
  m44_object_proxy orig_type;
  m44_object_proxy ovrd_type;
  bit selected;

  function new(string full_inst_path = "", m44_object_proxy orig_type = null, m44_object_proxy ovrd_type = null);
    this.full_inst_path = full_inst_path;
    this.orig_type = orig_type;
    this.ovrd_type = ovrd_type;
  endfunction
endclass

class m44_factory;
  local static m44_factory m_inst;
  protected bit m_types [m44_object_proxy];
  protected m44_object_proxy m_type_names [string];
  protected m44_factory_override m_type_overrides [$];
  protected m44_factory_override m_inst_overrides [m44_object_proxy][$];
  local int unsigned m_override_depth;
  const int unsigned max_override_depth = 16;

  static function m44_factory get();
    if (m_inst == null) m_inst = new();
    return m_inst;
  endfunction

  function void register(m44_object_proxy obj);
    string name;
    if (obj == null) begin
      `m44_fatal("NULLWR", "attempting to register a null proxy")
      return;
    end
    name = obj.get_type_name();
    if (name != "" && name != "<unknown>") begin
      if (m_type_names.exists(name) && m_type_names[name] != obj)
        `m44_warning("TPRGED", {"type name '", name, "' already registered"})
      else m_type_names[name] = obj;
    end
    m_types[obj] = 1;
  endfunction

  function bit is_type_registered(m44_object_proxy obj);
    return m_types.exists(obj);
  endfunction

  function m44_object_proxy find_by_name(string type_name);
    if (m_type_names.exists(type_name)) return m_type_names[type_name];
    return null;
  endfunction

  function void set_type_override_by_type(m44_object_proxy original, m44_object_proxy replacement, bit replace = 1);
    foreach (m_type_overrides[i])
      if (m_type_overrides[i].orig_type == original) begin
        if (!replace) return;
        m_type_overrides[i].ovrd_type = replacement;
        return;
      end
    begin
      m44_factory_override ovr = new("*", original, replacement);
      m_type_overrides.push_front(ovr);
    end
  endfunction

  function void set_type_override_by_name(string original, string replacement, bit replace = 1);
    m44_object_proxy orig = find_by_name(original), ovrd = find_by_name(replacement);
    if (orig == null || ovrd == null) begin
      `m44_error("TYPNTF", $sformatf("cannot override '%s' by '%s': a type is not registered", original, replacement))
      return;
    end
    set_type_override_by_type(orig, ovrd, replace);
  endfunction

  function void set_inst_override_by_type(m44_object_proxy original, m44_object_proxy replacement, string full_inst_path);
    m44_factory_override ovr = new(full_inst_path, original, replacement);
    m_inst_overrides[original].push_back(ovr);
  endfunction

  // The proxy that creates a request for `requested` at `full_inst_path`: instance overrides
  // first, then type overrides, each followed again until a type maps to itself.
  function m44_object_proxy find_override_by_type(m44_object_proxy requested, string full_inst_path);
    m44_object_proxy found = null;
    if (++m_override_depth > max_override_depth) begin
      `m44_error("OVRDLP", {"override loop at ", requested.get_type_name()})
      m_override_depth = 0;
      return requested;
    end
    if (m_inst_overrides.exists(requested)) begin
      m44_factory_override ovrs [$] = m_inst_overrides[requested];
      foreach (ovrs[i])
        if (m44_glob_match(ovrs[i].full_inst_path, full_inst_path)) begin
          found = ovrs[i].ovrd_type;
          break;
        end
    end
    if (found == null)
      foreach (m_type_overrides[i])
        if (m_type_overrides[i].orig_type == requested) begin
          found = m_type_overrides[i].ovrd_type;
          break;
        end
    if (found != null && found != requested) found = find_override_by_type(found, full_inst_path);
    m_override_depth--;
    return found == null ? requested : found;
  endfunction

  function m44_object create_object_by_type(m44_object_proxy requested, string parent_inst_path = "", string name = "");
    string path = parent_inst_path == "" ? name : {parent_inst_path, ".", name};
    m_override_depth = 0;
    requested = find_override_by_type(requested, path);
    return requested.create_object(name, parent_inst_path);
  endfunction

  function m44_component create_component_by_type(m44_object_proxy requested, string parent_inst_path = "",
                                                  string name, m44_component parent);
    string path = parent_inst_path == "" ? name : {parent_inst_path, ".", name};
    m_override_depth = 0;
    requested = find_override_by_type(requested, path);
    return requested.create_component(name, parent);
  endfunction

  function void print_overrides();
    foreach (m_type_overrides[i])
      $display("type override %s -> %s", m_type_overrides[i].orig_type.get_type_name(),
               m_type_overrides[i].ovrd_type.get_type_name());
    foreach (m_inst_overrides[orig, i])
      $display("inst override %s at %s -> %s", orig.get_type_name(), m_inst_overrides[orig][i].full_inst_path,
               m_inst_overrides[orig][i].ovrd_type.get_type_name());
  endfunction
endclass

// The proxy of an object class, one instance for each specialisation.
class m44_object_registry #(type T = m44_object, string Tname = "<unknown>") extends m44_object_proxy;
  typedef m44_object_registry #(T, Tname) this_type;
  local static this_type me = get();
  local static bit m_registered = register_me();

  static function this_type get();
    if (me == null) me = new();
    return me;
  endfunction

  local static function bit register_me();
    m44_factory::get().register(get());
    return 1;
  endfunction

  virtual function string get_type_name();
    return Tname;
  endfunction

  virtual function m44_object create_object(string name = "", string parent_path = "");
    T obj;
    obj = new(name);
    return obj;
  endfunction

  static function T create(string name = "", m44_component parent = null, string contxt = "");
    m44_object obj;
    if (contxt == "" && parent != null) contxt = parent.get_full_name();
    obj = m44_factory::get().create_object_by_type(get(), contxt, name);
    if (!$cast(create, obj)) begin
      `m44_fatal("FCTTYP", $sformatf("factory did not return a %s for '%s'", Tname, name))
    end
  endfunction

  static function void set_type_override(m44_object_proxy override_type, bit replace = 1);
    m44_factory::get().set_type_override_by_type(get(), override_type, replace);
  endfunction

  static function void set_inst_override(m44_object_proxy override_type, string inst_path, m44_component parent = null);
    if (parent != null) inst_path = {parent.get_full_name(), ".", inst_path};
    m44_factory::get().set_inst_override_by_type(get(), override_type, inst_path);
  endfunction
endclass

// The proxy of a component class: creation takes a parent.
class m44_component_registry #(type T = m44_component, string Tname = "<unknown>") extends m44_object_proxy;
  typedef m44_component_registry #(T, Tname) this_type;
  local static this_type me = get();
  local static bit m_registered = register_me();

  static function this_type get();
    if (me == null) me = new();
    return me;
  endfunction

  local static function bit register_me();
    m44_factory::get().register(get());
    return 1;
  endfunction

  virtual function string get_type_name();
    return Tname;
  endfunction

  virtual function m44_object create_object(string name = "", string parent_path = "");
    `m44_error("NOCOMP", {"component ", Tname, " cannot be created as an object"})
    return null;
  endfunction

  virtual function m44_component create_component(string name, m44_component parent);
    T obj;
    obj = new(name, parent);
    return obj;
  endfunction

  static function T create(string name, m44_component parent, string contxt = "");
    m44_component obj;
    if (contxt == "" && parent != null) contxt = parent.get_full_name();
    obj = m44_factory::get().create_component_by_type(get(), contxt, name, parent);
    if (!$cast(create, obj))
      `m44_fatal("FCTTYP", $sformatf("factory did not return a component of type %s for '%s'", Tname, name))
  endfunction

  static function void set_type_override(m44_object_proxy override_type, bit replace = 1);
    m44_factory::get().set_type_override_by_type(get(), override_type, replace);
  endfunction
endclass

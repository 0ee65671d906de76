// The resource pool: resources by name and by type, each a queue kept in order of
// precedence (highest first, the earlier set first among equals), and a record of lookups.

typedef m45_resource_base m45_rsrc_q_t[$];

class m45_resource_pool;
  local static m45_resource_pool m_inst;

  // The static lookup tables: by name, and by the type handle of the resource's class.
  protected m45_rsrc_q_t m_by_name[string];
  protected m45_rsrc_q_t m_by_type[m45_resource_base];
  protected int unsigned m_lookups[string];
  protected string m_failed[$];
  static bit audit = 1;

  static function m45_resource_pool get();
    if (m_inst == null) m_inst = new();
    return m_inst;
  endfunction

  protected function void insert(ref m45_rsrc_q_t q, input m45_resource_base r);
    int at[$] = q.find_first_index(x) with (x.precedence < r.precedence);
    if (at.size() == 0) q.push_back(r);
    else q.insert(at[0], r);
  endfunction

  function void set(m45_resource_base r, m45_resource_base type_handle);
    if (!m_by_name.exists(r.get_name())) begin
      m45_rsrc_q_t empty;
      m_by_name[r.get_name()] = empty;
    end
    insert(m_by_name[r.get_name()], r);
    if (type_handle != null) insert(m_by_type[type_handle], r);
  endfunction

  // Moves a resource to the front of its name's queue by raising its precedence.
  function void set_priority_high(m45_resource_base r);
    m45_rsrc_q_t q = m_by_name[r.get_name()];
    r.precedence = q.size() == 0 ? r.precedence : q[0].precedence + 1;
    foreach (q[i]) if (q[i] == r) begin
      q.delete(i);
      break;
    end
    q.push_front(r);
    m_by_name[r.get_name()] = q;
  endfunction

  // The resources of a queue that match the scope, optionally of one type only.
  function m45_rsrc_q_t matching(const ref m45_rsrc_q_t q, input string scope, input m45_resource_base type_handle = null);
    m45_rsrc_q_t found;
    foreach (q[i])
      if (q[i].match_scope(scope) && (type_handle == null || type_matches(q[i], type_handle)))
        found.push_back(q[i]);
    return found;
  endfunction

  // Whether a resource is of the same specialisation as the type handle.
  protected function bit type_matches(m45_resource_base r, m45_resource_base type_handle);
    return r.type_string() == type_handle.type_string();
  endfunction

  function m45_resource_base lookup_name(string scope, string name, m45_resource_base type_handle = null,
                                         bit rpterr = 1);
    m45_rsrc_q_t found;
    string key = {scope, ".", name};
    m_lookups[key] = m_lookups.exists(key) ? m_lookups[key] + 1 : 1;
    if (!m_by_name.exists(name)) begin
      if (rpterr) m_failed.push_back(key);
      return null;
    end
    found = matching(m_by_name[name], scope, type_handle);
    if (found.size() == 0) begin
      if (rpterr) m_failed.push_back(key);
      return null;
    end
    return found[0];
  endfunction

  function m45_resource_base lookup_type(string scope, m45_resource_base type_handle);
    m45_rsrc_q_t found;
    if (!m_by_type.exists(type_handle)) return null;
    found = matching(m_by_type[type_handle], scope);
    return found.size() == 0 ? null : found[0];
  endfunction

  // Every resource whose name matches a glob, in name order.
  function m45_rsrc_q_t lookup_regex(string name_glob, string scope);
    m45_rsrc_q_t all;
    foreach (m_by_name[name])
      if (m45_glob::match(name_glob, name)) all = {all, matching(m_by_name[name], scope)};
    return all;
  endfunction

  function void dump(bit audit_only = 0);
    $display("=== resource pool: %0d names, %0d types ===", m_by_name.num(), m_by_type.num());
    foreach (m_by_name[name, i]) $display("  %s", m_by_name[name][i].image());
    if (audit && m_failed.size() > 0) begin
      $display("  failed lookups:");
      foreach (m_failed[i]) $display("    %s", m_failed[i]);
    end
  endfunction
endclass

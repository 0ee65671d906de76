// Hooks through which the assertions of the library's interfaces reach class-side checkers:
// an interface reports a failed property to whatever checker the bench installed.
package mlib46_hooks_pkg;
  typedef enum int {M46H_PROTOCOL, M46H_TIMEOUT, M46H_DATA} m46_hook_kind_e;

  virtual class m46_check_hook;
    pure virtual function void failed(m46_hook_kind_e kind, string where, string what);
    virtual function void passed(m46_hook_kind_e kind, string where);
    endfunction
  endclass

  // Counts failures when no checker is installed, so nothing is lost.
  class m46_counting_hook extends m46_check_hook;
    int unsigned n_failed[m46_hook_kind_e];

    virtual function void failed(m46_hook_kind_e kind, string where, string what);
      if (!n_failed.exists(kind)) n_failed[kind] = 0;
      n_failed[kind]++;
      $display("[%0t] hook %s at %s: %s", $time, kind.name(), where, what);
    endfunction
  endclass

  class m46_hooks;
    local static m46_check_hook m_hook;

    static function void install(m46_check_hook hook);
      m_hook = hook;
    endfunction

    static function m46_check_hook get();
      if (m_hook == null) begin
        m46_counting_hook fallback = new();
        m_hook = fallback;
      end
      return m_hook;
    endfunction

    static function void fail(m46_hook_kind_e kind, string where, string what);
      get().failed(kind, where, what);
    endfunction
  endclass
endpackage

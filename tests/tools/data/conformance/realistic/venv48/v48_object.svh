// The root of every named thing: a name, a serial number fixed at construction, and a kind.
virtual class v48_object implements v48_printable;
  local string m_name;
  protected static int unsigned m_serials;
  const int unsigned serial;

  function new(string name = "");
    m_name = name;
    serial = m_serials;
    m_serials++;
  endfunction

  pure virtual function string kind();

  function string get_name();
    return m_name;
  endfunction

  function void set_name(string name);
    this.m_name = name;
  endfunction

  virtual function string sprint();
    return $sformatf("%s(%s#%0d)", kind(), m_name, serial);
  endfunction

  static function int unsigned serials_made();
    return m_serials;
  endfunction
endclass

// A transaction: an object with an id and a start and end time.
virtual class v48_item extends v48_object;
  int unsigned tid;
  realtime t_begin, t_end;

  function new(string name = "item");
    super.new(name);
  endfunction

  function void stamp(bit at_end);
    if (at_end) t_end = $realtime;
    else t_begin = $realtime;
  endfunction

  function realtime latency();
    return t_end - t_begin;
  endfunction
endclass

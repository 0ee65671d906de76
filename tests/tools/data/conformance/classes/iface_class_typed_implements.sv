// mode: sv2012
// Parameterised interface classes where one's type parameters specialise two others in its extends, one defaulting to the other, and a class implementing it over an associative array.
module ze_ifc_typed;
  interface class keyed_put_if #(type K = int, type V = int);
    pure virtual function void store(K key, V value);
  endclass
  interface class reader_if #(type V = int);
    pure virtual function bit fetch(input string key, output V value);
  endclass
  interface class table_if #(type V = byte, type K = string) extends keyed_put_if #(K, V), reader_if #(V);
    pure virtual function int entries();
  endclass
  class table_c #(type V = byte) implements table_if #(V);
    local V m_rows [string];
    virtual function void store(string key, V value); m_rows[key] = value; endfunction
    virtual function bit fetch(input string key, output V value);
      if (!m_rows.exists(key)) return 0;
      value = m_rows[key];
      return 1;
    endfunction
    virtual function int entries(); return m_rows.num(); endfunction
  endclass
  table_c #(shortint) t = new;
  keyed_put_if #(string, shortint) w;
  shortint v;
  initial begin
    w = t;
    w.store("a", 5);
    if (t.fetch("a", v)) $display(t.entries(), v);
  end
endmodule

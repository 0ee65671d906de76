// A configuration table per value type: values stored under a path, found by the longest
// prefix of the asking path that holds one.
class v48_cfg #(type T = int);
  local static T m_values[string];
  static int unsigned lookups;

  static function void set(string path, T value);
    m_values[path] = value;
  endfunction

  static function bit get(string path, output T value);
    string at = path;
    lookups++;
    forever begin
      if (m_values.exists(at)) begin
        value = m_values[at];
        return 1;
      end
      if (at.len() == 0) return 0;
      at = parent_of(at);
    end
  endfunction

  static function bit has(string path);
    return m_values.exists(path);
  endfunction

  local static function string parent_of(string path);
    for (int i = path.len() - 1; i >= 0; i--)
      if (path[i] == ".") return path.substr(0, i - 1);
    return "";
  endfunction
endclass

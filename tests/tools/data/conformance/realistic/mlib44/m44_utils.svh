// Helpers over the registered classes and strings: creation through a type parameter's own
// registry, a locked counter of ids, string splitting and path matching by string methods,
// and packing of byte streams by the streaming operators.

// Creates and names objects of any registered class given as a type parameter.
class m44_creator #(type T = m44_object);
  typedef T created_t;
  static int unsigned made;

  static function T make(string name, m44_component parent = null);
    made++;
    return T::type_id::create(name, parent);
  endfunction

  static function m44_object_proxy proxy();
    return T::get_type();
  endfunction

  static function string name_of_type();
    return T::type_name();
  endfunction

  static function bit is_a(m44_object obj);
    T probe;
    return $cast(probe, obj);
  endfunction
endclass

// Unique ids for a run, handed out under a semaphore so concurrent threads never share one.
class m44_id_source;
  typedef enum bit [1:0] {M44_ID_FREE, M44_ID_TAKEN, M44_ID_RETIRED} id_state_e;
  local static semaphore m_lock = new(1);
  local static int unsigned m_next;
  local static id_state_e m_state [int unsigned];
  const string prefix;

  extern function new(string prefix = "id");
  extern task take(output int unsigned id);
  extern function id_state_e state_of(int unsigned id);
  extern static function int unsigned taken();
endclass

function m44_id_source::new(string prefix = "id");
  this.prefix = prefix;
endfunction

task m44_id_source::take(output int unsigned id);
  m_lock.get(1);
  id = m_next++;
  m_state[id] = M44_ID_TAKEN;
  m_lock.put(1);
endtask

function m44_id_source::id_state_e m44_id_source::state_of(int unsigned id);
  if (!m_state.exists(id)) return M44_ID_FREE;
  return m_state[id];
endfunction

function int unsigned m44_id_source::taken();
  return m_state.num();
endfunction

// A random stall profile whose constraint is written out of the class.
class m44_stall_profile;
  rand int unsigned min_stall, max_stall;
  rand bit [3:0] weights [4];
  rand m44_id_source::id_state_e start_state;
  constraint c_order;
  extern constraint c_weights;

  function void post_randomize();
    weights.shuffle();
  endfunction
endclass

constraint m44_stall_profile::c_order {
  min_stall <= max_stall;
  max_stall < 64;
  solve min_stall before max_stall;
}

constraint m44_stall_profile::c_weights {
  unique {weights};
  foreach (weights[i]) weights[i] inside {[1:12]};
  weights.sum() with (int'(item)) <= 40;
  start_state != m44_id_source::M44_ID_RETIRED;
}

// Strings: split at a separator, join, and match a dotted path against one with '*' levels.
function automatic void m44_split(string text, byte sep, ref string parts [$]);
  int start = 0;
  parts.delete();
  for (int i = 0; i <= text.len(); i++)
    if (i == text.len() || text.getc(i) == sep) begin
      parts.push_back(text.substr(start, i - 1));
      start = i + 1;
    end
endfunction

function automatic string m44_join(const ref string parts [$], input string sep = ".");
  string s;
  foreach (parts[i]) s = i == 0 ? parts[i] : {s, sep, parts[i]};
  return s;
endfunction

function automatic bit m44_path_match(string pattern, string path);
  string pp [$], tp [$];
  m44_split(pattern, ".", pp);
  m44_split(path, ".", tp);
  if (pp.size() != tp.size() && pp[$] != "*") return 0;
  foreach (pp[i]) begin
    if (i >= tp.size()) return 0;
    if (pp[i] == "*") continue;
    if (pp[i].icompare(tp[i]) != 0 && !m44_glob_match(pp[i], tp[i])) return 0;
  end
  return 1;
endfunction

function automatic int m44_to_int(string text, int fallback = -1);
  string t = text.tolower();
  if (t.len() > 2 && t.substr(0, 1) == "0x") return t.substr(2, t.len() - 1).atohex();
  foreach (t[i])
    if (!(t[i] inside {["0":"9"]})) return fallback;
  return t.atoi();
endfunction

// Byte streams to and from words, in both byte orders.
typedef byte unsigned m44_bytes_t[];

function automatic m44_bytes_t m44_words_to_bytes(const ref bit [31:0] words [$], input bit big_endian = 1);
  m44_bytes_t bytes;
  if (big_endian) bytes = {>>byte{words}};
  else bytes = {<<byte{words}};
  return bytes;
endfunction

function automatic void m44_bytes_to_words(const ref m44_bytes_t bytes, ref bit [31:0] words [$]);
  bit [31:0] w;
  words.delete();
  for (int i = 0; i + 3 < bytes.size(); i += 4) begin
    {>>{w}} = {bytes[i], bytes[i + 1], bytes[i + 2], bytes[i + 3]};
    words.push_back(w);
  end
endfunction

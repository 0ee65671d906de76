// Keyed pools and the global pools of events and barriers built on them. The methods of the
// parameterised pool are defined out of its body.
class m44_pool #(type KEY = int, type T = m44_object) extends m44_object;
  typedef m44_pool #(KEY, T) this_type;
  local static this_type m_global_pool;
  protected T pool [KEY];

  function new(string name = "pool");
    super.new(name);
  endfunction

  static function this_type get_global_pool();
    if (m_global_pool == null) m_global_pool = new("pool");
    return m_global_pool;
  endfunction

  static function T get_global(KEY key);
    this_type gpool = get_global_pool();
    return gpool.get(key);
  endfunction

  extern virtual function T get(KEY key);
  extern virtual function void add(KEY key, T item);
  extern virtual function int num();
  extern virtual function void delete(KEY key);
  extern virtual function int exists(KEY key);
  extern virtual function int first(ref KEY key);
  extern virtual function int next(ref KEY key);
  extern virtual function int last(ref KEY key);

  virtual function string get_type_name();
    return "m44_pool";
  endfunction
endclass

function m44_pool::T m44_pool::get(KEY key);
  if (!pool.exists(key)) begin
    T default_value;
    pool[key] = default_value;
  end
  return pool[key];
endfunction

function void m44_pool::add(KEY key, T item);
  pool[key] = item;
endfunction

function int m44_pool::num();
  return pool.num();
endfunction

function void m44_pool#(KEY, T)::delete(KEY key);
  if (!exists(key)) begin
    `m44_warning("POOLDEL", "delete of a key that is not in the pool")
    return;
  end
  pool.delete(key);
endfunction

function int m44_pool#(KEY, T)::exists(KEY key);
  return pool.exists(key);
endfunction

function int m44_pool::first(ref KEY key);
  return pool.first(key);
endfunction

function int m44_pool::next(ref KEY key);
  return pool.next(key);
endfunction

function int m44_pool::last(ref KEY key);
  return pool.last(key);
endfunction

// A pool whose missing entries are created on first use.
class m44_object_string_pool #(type T = m44_object) extends m44_pool #(string, T);
  typedef m44_object_string_pool #(T) this_type;
  local static this_type m_global_pool;

  function new(string name = "");
    super.new(name);
  endfunction

  static function this_type get_global_pool();
    if (m_global_pool == null) m_global_pool = new("global_pool");
    return m_global_pool;
  endfunction

  static function T get_global(string key);
    this_type gpool = get_global_pool();
    return gpool.get(key);
  endfunction

  virtual function T get(string key);
    if (!pool.exists(key)) pool[key] = new(key);
    return pool[key];
  endfunction

  virtual function void delete(string key);
    if (!exists(key)) return;
    pool.delete(key);
  endfunction
endclass

// An event that carries the object it was triggered with and counts its waiters.
class m44_event #(type T = m44_object) extends m44_object;
  local event m_event;
  local int m_num_waiters;
  local bit m_on;
  local time m_trigger_time;
  local T m_trigger_data;

  function new(string name = "");
    super.new(name);
  endfunction

  virtual task wait_on(bit delta = 0);
    if (m_on) begin
      if (delta) #0;
      return;
    end
    m_num_waiters++;
    @m_event;
  endtask

  virtual task wait_trigger();
    m_num_waiters++;
    @m_event;
  endtask

  virtual task wait_ptrigger_data(output T data);
    m_num_waiters++;
    wait (m_event.triggered);
    data = m_trigger_data;
  endtask

  virtual function void trigger(T data = null);
    m_on = 1;
    m_trigger_time = $realtime;
    m_trigger_data = data;
    ->m_event;
    m_num_waiters = 0;
  endfunction

  virtual function void reset(bit wakeup = 0);
    event e;
    if (wakeup) ->m_event;
    m_event = e;
    m_num_waiters = 0;
    m_on = 0;
    m_trigger_time = 0;
    m_trigger_data = null;
  endfunction

  function bit is_on();
    return m_on;
  endfunction

  function int get_num_waiters();
    return m_num_waiters;
  endfunction

  function time get_trigger_time();
    return m_trigger_time;
  endfunction
endclass

// A barrier releases its waiters when a threshold of them has arrived.
class m44_barrier extends m44_object;
  local int m_threshold;
  local int m_num_waiters;
  local bit m_at_threshold;
  local m44_event #(m44_object) m_event;

  function new(string name = "", int threshold = 0);
    super.new(name);
    m_event = new({"barrier_", name});
    m_threshold = threshold;
  endfunction

  virtual task wait_for();
    if (m_at_threshold) return;
    m_num_waiters++;
    if (m_num_waiters >= m_threshold) begin
      m_event.trigger();
      m_num_waiters = 0;
      #0;
      return;
    end
    m_event.wait_trigger();
  endtask

  virtual function void set_threshold(int threshold);
    m_threshold = threshold;
    if (m_threshold <= m_num_waiters) m_event.trigger();
  endfunction

  function int get_num_waiters();
    return m_num_waiters;
  endfunction
endclass

typedef m44_object_string_pool #(m44_event #(m44_object)) m44_event_pool;
typedef m44_object_string_pool #(m44_barrier) m44_barrier_pool;

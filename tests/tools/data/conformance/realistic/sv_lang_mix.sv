// Language features a verification environment leans on: tagged unions and matches, case
// inside, randcase and randsequence, semaphores, events and process control, argument
// defaults and binding by name, string and enum methods, array locators, queue slices and
// associative-array walks, and classes nested in classes.
package rl_mix_pkg;
  typedef enum logic [2:0] { ST_IDLE, ST_REQ[2], ST_WAIT = 3'd4, ST_DONE } state_e;

  typedef union tagged {
    void             Invalid;
    logic [31:0]     Word;
    struct packed { logic [15:0] hi, lo; } Halves;
  } value_u;

  typedef struct {
    string   name;
    int      weight = 1;
    byte     tags [$];
  } entry_t;

  typedef union packed { logic [31:0] w; logic [3:0][7:0] b; } word_u;

  function automatic int unsigned classify(value_u v);
    case (v) matches
      tagged Invalid:                 return 0;
      tagged Word .w &&& (w > 100):   return 1;
      tagged Word .w:                 return 2;
      tagged Halves '{hi: .h, lo: .l}: return h == l ? 3 : 4;
    endcase
  endfunction

  function automatic string band(int x, string unit = "ns", bit verbose = 0);
    case (x) inside
      [0:9]:          band = "small";
      [10:99], 1000:  band = "medium";
      default:        band = "large";
    endcase
    if (verbose) band = {band, " (", unit, ")"};
  endfunction

  class rl_pool;
    class rl_token;
      int id;
      function new(int id); this.id = id; endfunction
    endclass

    local semaphore m_sem;
    local rl_token m_free [$];
    event released;

    function new(int n = 2);
      m_sem = new(n);
      for (int i = 0; i < n; i++) begin
        rl_token t = new(i);
        m_free.push_back(t);
      end
    endfunction

    task acquire(output rl_token t, input int unsigned timeout = 100);
      fork
        m_sem.get(1);
        #(timeout) $warning("acquire timed out");
      join_any
      disable fork;
      t = m_free.pop_front();
    endtask

    function void release_token(rl_token t);
      m_free.push_back(t);
      m_sem.put();
      -> released;
    endfunction

    function int free_count();
      return m_free.size();
    endfunction
  endclass
endpackage

module rl_lang_mix;
  import rl_mix_pkg::*;

  state_e st;
  value_u v;
  word_u wu;
  entry_t table_q [$];
  int scores [string];
  int found [$];
  int matrix [3][4];
  rl_pool pool;
  process workers [3];

  initial begin
    entry_t e;
    string key, s;
    int total;
    rl_pool::rl_token tok;

    st = st.first();
    do st = st.next(); while (st != st.last());
    $display("%s has %0d values", $typename(st), st.num());
    if (!$cast(st, 3'd2)) $error("cast failed");

    v = tagged Word (32'd150);
    void'(classify(v));
    v = tagged Halves '{hi: 16'h1, lo: 16'h1};
    $display("class %0d", classify(v));
    wu.w = 32'h0102_0304;
    wu.b[0] = 8'hFF;

    e.name = "alpha";
    e.tags = '{1, 2, 3};
    table_q.push_back(e);
    e = '{name: "beta", weight: 3, tags: '{}};
    table_q.push_front(e);
    table_q.insert(1, '{"gamma", 5, '{9}});
    found = table_q.find_index with (item.weight > 2);
    $display("%p", table_q[1:$]);
    table_q = table_q[0:$-1];
    table_q.sort with (item.weight);
    total = table_q.sum with (item.weight);

    scores["x"] = 1;
    scores["y"] = 20;
    scores["z"] = 300;
    if (scores.first(key))
      do $display("%s -> %s", key, band(scores[key], .verbose(1)));
      while (scores.next(key));
    foreach (scores[k]) total += scores[k];
    foreach (matrix[i, j]) matrix[i][j] = i * j;

    s = $sformatf("%0d", total);
    s = s.toupper();
    if (s.len() > 2 && s.substr(0, 1) == "12") s.putc(0, "9");
    $display("%s %0d %0d", s, s.atoi(), s.compare("912"));

    randcase
      3: total += 1;
      1: total -= 1;
      total % 2: total = 0;
    endcase

    randsequence (main)
      main : first second | second first;
      first : { total++; };
      second : repeat (2) third;
      third : { $display("third %0d", total); } | { total--; };
    endsequence

    pool = new(2);
    for (int w = 0; w < 3; w++) begin
      fork
        automatic int id = w;
        begin
          rl_pool::rl_token t;
          workers[id] = process::self();
          pool.acquire(t, .timeout(50));
          #(10 * (id + 1));
          if (t != null) pool.release_token(t);
        end
      join_none
    end
    wait (workers[2] != null);
    @(pool.released);
    wait fork;
    foreach (workers[w]) if (workers[w].status() != process::FINISHED) workers[w].kill();
    $display("free %0d", pool.free_count());
  end
endmodule

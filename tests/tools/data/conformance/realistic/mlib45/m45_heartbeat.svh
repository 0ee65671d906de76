// The heartbeat monitor: the components it watches must each raise activity within every
// window; a window in which too few of them did is an error.

typedef enum {M45_HB_MODE_ALL, M45_HB_MODE_ANY, M45_HB_MODE_ONE} m45_hb_mode_e;

class m45_heartbeat extends m45_object;
  protected m45_component m_watched[$];
  protected bit m_beat_seen[m45_component];
  protected m45_hb_mode_e m_mode = M45_HB_MODE_ALL;
  protected time m_window = 1000;
  protected event m_stop_ev;
  protected bit m_running;
  int unsigned windows, failures;

  `m45_object_utils(m45_heartbeat)

  function new(string name = "heartbeat");
    super.new(name);
  endfunction

  function void set_mode(m45_hb_mode_e mode);
    m_mode = mode;
  endfunction

  function void add(m45_component c);
    m_watched.push_back(c);
    m_beat_seen[c] = 0;
  endfunction

  // A watched component reports activity.
  function void beat(m45_component c);
    if (m_beat_seen.exists(c)) m_beat_seen[c] = 1;
  endfunction

  protected function bit window_ok();
    int seen = 0;
    foreach (m_beat_seen[c]) if (m_beat_seen[c]) seen++;
    case (m_mode)
      M45_HB_MODE_ALL: return seen == m_watched.size();
      M45_HB_MODE_ANY: return seen > 0;
      M45_HB_MODE_ONE: return seen == 1;
    endcase
    return 0;
  endfunction

  // Runs the windows in a thread of its own until stop() is called.
  task start(time window = 0);
    if (m_running) return;
    if (window != 0) m_window = window;
    m_running = 1;
    fork
      begin : windows_loop
        fork
          forever begin
            #(m_window);
            windows++;
            if (!window_ok()) begin
              failures++;
              `m45_error("M45_HBFAIL", $sformatf("heartbeat %s: window %0d ended at %0t without the beats wanted (%s)",
                                                  get_name(), windows, $time, m_mode.name()))
            end
            foreach (m_beat_seen[c]) m_beat_seen[c] = 0;
          end
          @m_stop_ev;
        join_any
        disable fork;
        m_running = 0;
      end
    join_none
  endtask

  function void stop();
    -> m_stop_ev;
  endfunction

  // Waits until the monitor's threads have ended, for at most the time given.
  task wait_stopped(time limit);
    fork
      begin
        wait (!m_running);
      end
      #(limit);
    join_any
    disable fork;
  endtask
endclass

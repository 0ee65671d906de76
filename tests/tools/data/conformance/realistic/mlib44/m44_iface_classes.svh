// Interface classes the library's components may implement: anything that can be reset,
// anything with a printable summary, and a listener of typed items.
interface class m44_resettable;
  pure virtual function void do_reset(string kind);
  pure virtual function bit is_in_reset();
endclass

interface class m44_summarisable;
  typedef enum {M44_SUMMARY_SHORT, M44_SUMMARY_FULL} detail_e;
  pure virtual function string summary(detail_e detail);
endclass

interface class m44_listener #(type T = int);
  pure virtual function void notify(T item);
endclass

// Both at once, for report objects that reset.
interface class m44_stateful extends m44_resettable, m44_summarisable;
  pure virtual function int unsigned state_count();
endclass

// A counter that implements all of them: a handle of any of the interfaces reaches it.
class m44_event_counter #(type T = int) extends m44_object implements m44_stateful, m44_listener #(T);
  protected int unsigned m_count;
  protected bit m_in_reset;
  protected T m_last;

  function new(string name = "counter");
    super.new(name);
  endfunction

  virtual function void do_reset(string kind);
    m_in_reset = 1;
    m_count = 0;
    m_in_reset = 0;
  endfunction

  virtual function bit is_in_reset();
    return m_in_reset;
  endfunction

  virtual function string summary(m44_summarisable::detail_e detail);
    if (detail == m44_summarisable::M44_SUMMARY_SHORT) return $sformatf("%0d", m_count);
    return $sformatf("%s: %0d items, last %p", get_name(), m_count, m_last);
  endfunction

  virtual function int unsigned state_count();
    return m_count;
  endfunction

  virtual function void notify(T item);
    m_count++;
    m_last = item;
  endfunction
endclass

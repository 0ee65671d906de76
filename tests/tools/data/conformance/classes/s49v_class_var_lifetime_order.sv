// Class properties declared with 'var' and a static lifetime in both orders ('static var' as a
// class qualifier, 'var static' as the declaration's own lifetime), alone and with the access,
// random and const qualifiers; the print writes 'static var', which reads back.
class s49v_counter_base;
  static var int created;
  local static var bit [7:0] m_seed = 8'h5a;
  protected static var string m_tag;
  static const var int LIMIT = 16;
  rand var bit [3:0] pick;
  var int plain;
  var static int made_by_var;
  const var static int VAR_LIMIT = 8;
  local var static bit [1:0] m_phase;

  function new();
    created++;
    made_by_var += VAR_LIMIT;
    m_phase++;
    m_tag = $sformatf("c%0d", created);
    plain = created < LIMIT ? int'(m_seed) : 0;
  endfunction
endclass

class s49v_counter extends s49v_counter_base;
  static var s49v_counter last;
  var static s49v_counter first;
  function new();
    super.new();
    last = this;
    if (first == null) first = this;
    m_tag = {m_tag, "+"};
  endfunction
endclass

module s49v_class_var_lifetime_order;
  initial begin
    s49v_counter c = new;
    void'(c.randomize());
    $display("%0d %0d %0d %0d", s49v_counter_base::created, s49v_counter::last.pick, c.plain,
             s49v_counter::first.made_by_var + s49v_counter_base::made_by_var);
  end
endmodule

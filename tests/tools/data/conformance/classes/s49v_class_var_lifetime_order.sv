// Class properties declared with 'var' after the static qualifier, alone and with the access,
// random and const qualifiers; the print keeps 'static' ahead of 'var' so that it reads back.
class s49v_counter_base;
  static var int created;
  local static var bit [7:0] m_seed = 8'h5a;
  protected static var string m_tag;
  static const var int LIMIT = 16;
  rand var bit [3:0] pick;
  var int plain;

  function new();
    created++;
    m_tag = $sformatf("c%0d", created);
    plain = created < LIMIT ? int'(m_seed) : 0;
  endfunction
endclass

class s49v_counter extends s49v_counter_base;
  static var s49v_counter last;
  function new();
    super.new();
    last = this;
    m_tag = {m_tag, "+"};
  endfunction
endclass

module s49v_class_var_lifetime_order;
  initial begin
    s49v_counter c = new;
    void'(c.randomize());
    $display("%0d %0d %0d", s49v_counter_base::created, s49v_counter::last.pick, c.plain);
  end
endmodule

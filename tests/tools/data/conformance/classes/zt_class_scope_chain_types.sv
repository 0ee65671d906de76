// Types and constants reached through chains of class scopes: a typedef of a nested
// specialisation, an enum inside a class used by another class, and constants of the enum.
package c46_chain_pkg;
  class proto;
    typedef enum bit [1:0] {IDLE, REQ, ACK} phase_e;
    static const phase_e START = IDLE;
  endclass

  class stage #(type P = proto);
    typedef P proto_t;
    typedef P::phase_e phase_t;
    phase_t ph = P::START;
    function void step();
      ph = ph == P::ACK ? P::IDLE : phase_t'(ph + 1);
    endfunction
  endclass

  typedef stage #(proto) plain_stage;
endpackage

module c46_chain_top;
  import c46_chain_pkg::*;
  plain_stage s = new();
  plain_stage::phase_t seen[$];
  initial begin
    repeat (4) begin
      s.step();
      seen.push_back(s.ph);
    end
    $display("%p %s", seen, plain_stage::proto_t::START.name());
  end
endmodule

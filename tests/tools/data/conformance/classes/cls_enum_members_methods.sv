// Enumerations declared in a class and used through a handle and the class scope: stepping
// with first, next and last, counting with num, printing with name, and a cast back.
module cls_emm_top;
  class cls_emm_fsm;
    typedef enum bit [1:0] {IDLE, LOAD, RUN, DONE} state_e;
    state_e st = IDLE;
    function void advance(int by = 1); st = st.next(by); endfunction
  endclass
  cls_emm_fsm f = new;
  cls_emm_fsm::state_e s;
  int n;
  initial begin
    for (s = s.first(); s != s.last(); s = s.next()) n++;
    f.advance();
    f.advance(2);
    n += f.st.num() + cls_emm_fsm::state_e'(2);
    $display("%s %s", f.st.name(), s.prev().name());
    if (!$cast(s, n % 4)) $error("cast");
    if (f.st == cls_emm_fsm::DONE) f.st = cls_emm_fsm::IDLE;
  end
endmodule

// wait_order over events held by class handles and array elements, with a pass statement and
// a failure action, and events merged by assignment before it.
class r44_wo_phases;
  event begun, ended;
endclass
module r44_wo_top;
  event steps [3];
  event alias_e;
  r44_wo_phases ph = new();
  int ok;
  initial begin
    alias_e = steps[1];
    fork
      begin
        #1 ->ph.begun;
        #1 ->steps[0];
        #1 ->alias_e;
        #1 ->ph.ended;
      end
    join_none
    wait_order (ph.begun, steps[0], steps[1], ph.ended) ok = 1; else ok = -1;
  end
endmodule

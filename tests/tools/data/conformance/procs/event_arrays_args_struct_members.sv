// Events in arrays and as members of an unpacked struct, triggered and waited on by index,
// passed to tasks by value and by reference, and compared with null.
typedef struct {
  event start;
  event stop;
  int runs;
} r44_ea_chan_t;
module r44_ea_top;
  event lane [4];
  r44_ea_chan_t ch;
  task automatic wait_for(event e, output time at);
    @e;
    at = $time;
  endtask
  task automatic fire(ref event e, input int delay);
    #delay ->e;
  endtask
  time t0, t1;
  initial begin
    fork
      wait_for(lane[2], t0);
      fire(lane[2], 3);
      begin
        @(ch.start);
        ch.runs++;
        ->ch.stop;
      end
      #1 ->ch.start;
    join
    wait (ch.stop.triggered);
    if (lane[0] != null && lane[1] != lane[0]) ->>lane[0];
    foreach (lane[i]) ->>#(i) lane[i];
  end
endmodule

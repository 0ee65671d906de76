// disable naming a task (ending every running activation of it) and a named block inside
// it, and a randsequence without a start production (its first production starts).
module st_dtrd_top;
  int ticks, picks;
  task automatic ticker();
    begin : tick_loop
      forever #1 ticks++;
    end
  endtask
  initial begin
    fork
      ticker();
      #10 disable ticker;
    join
    fork
      ticker();
      #5 disable ticker.tick_loop;
    join
    randsequence ()
      first : second | third;
      second : { picks += 2; };
      third : { picks += 3; };
    endsequence
  end
endmodule

// hdlx2: -m v2001
// An always without any timing control loops at one time step; a delay or an event
// control in its body, or a task call, ends the warning.
module ss_always_loop(input a);
  reg x, y, z, w;
  task t; input i; begin w = i; end endtask
  always x = ~x;
  always #5 y = ~y;
  always @(a) z = ~z;
  always begin if (a) #1 w = 0; end
  always t(a);
  always begin end
endmodule

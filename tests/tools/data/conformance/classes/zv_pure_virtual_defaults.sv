// Pure virtual methods with default arguments, implemented with the same defaults and
// called with arguments left out.
module zv_pure_defaults;
  virtual class logger;
    pure virtual function void log(string m, int level = 1, bit nl = 1);
    pure virtual task flush(int n = 0);
  endclass

  class screen_log extends logger;
    int lines;
    virtual function void log(string m, int level = 1, bit nl = 1);
      if (level > 0) lines++;
    endfunction
    virtual task flush(int n = 0);
      lines -= n;
    endtask
  endclass

  logger lg;
  initial begin
    screen_log s = new();
    lg = s;
    lg.log("a");
    lg.log("b", 0);
    lg.log("c", .nl(0));
    lg.flush();
    lg.flush(1);
    $display("%0d", s.lines);
  end
endmodule

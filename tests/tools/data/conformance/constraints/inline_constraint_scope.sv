module cn_inline;
  class Bus;
    rand bit [15:0] addr;
    rand bit [7:0] data;
  endclass
  Bus b;
  bit [15:0] base = 16'h100;
  int lim = 4;
  initial begin
    b = new;
    void'(b.randomize() with { addr >= base; addr < base + lim; });
    void'(b.randomize() with { local::lim > 0 -> data < local::lim; });
  end
endmodule

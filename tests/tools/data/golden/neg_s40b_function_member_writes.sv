// hdlx2: -m sv2017 --var-usage
// A function reached through a class handle is called, never assigned, procedurally or
// with a non-blocking assignment.
// Calls, writes of data members, and a function setting its own return value are accepted.
class base;
  int x;
  function int f(); return 1; endfunction
  function int g(); g = 2; endfunction
endclass
class clean extends base;
  function int h(); h = this.f() + super.g(); this.x = 3; endfunction
endclass
module clean_user;
  base b = new;
  int y;
  initial begin
    y = b.f();
    b.x = y;
  end
endmodule
module writes_through_handle(input logic clk);
  base b = new;
  initial b.f = 1;
  always @(posedge clk) b.g <= 2;
endmodule
